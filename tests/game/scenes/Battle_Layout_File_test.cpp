#include "game/scenes/Battle_Layout_File.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

// A layout of one number: its reader refuses one below 0, its rules one above 3.
struct Sample {
  int count = 0;
  template <class V>
  void Fields(V& v) {
    v.Field("count", count);
  }
};

bool ReadSample(std::string_view text, Sample& out, std::string& error) {
  Sample sample;
  if (engine::json::ReadResult r = engine::json::FromJson(text, sample); !r) {
    error = r.ToString();
    return false;
  }
  if (sample.count < 0) {
    error = "$.count: below 0";
    return false;
  }
  out = sample;
  return true;
}

std::vector<std::string> SampleRules(const Sample& sample) {
  if (sample.count <= 3) return {};
  return {"$.count: above 3", "$.count: " + std::to_string(sample.count) + " is too many"};
}

// Every way a layout file fails the data check names the file's kind and its path, the fault led
// by its JSON path; a layout its reader and its rules accept passes.
TEST(Battle_Layout_FileTest, TheCheckNamesTheKindThePathAndTheJsonPathOfEachFault) {
  testing::TempFolder assets;
  const std::string path = Battle_Layout_File::PathIn(assets.Path(), "sample.json");
  EXPECT_EQ(path, (assets.Path() / "battle" / "sample.json").string());
  struct Case {
    const char* name;
    std::optional<std::string> text;  // no file when empty
    std::vector<std::string> faults;
  } cases[] = {
      {"no file", std::nullopt, {"cannot be read"}},
      {"not JSON", "{\"count\": ", {"$: "}},
      {"refused by its reader", R"({"count": -1})", {"$.count: below 0"}},
      {"broken rules, each named", R"({"count": 5})", {"$.count: above 3", "$.count: 5 is too many"}},
      {"a sound layout", R"({"count": 2})", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(assets.Path() / "battle");
    if (c.text) {
      std::filesystem::create_directories(assets.Path() / "battle");
      std::ofstream(path, std::ios::binary) << *c.text;
    }
    const std::vector<DataCheck::Failure> failures =
        Battle_Layout_File::Check("battle-sample", assets.Path(), "sample.json", &ReadSample, SampleRules);
    ASSERT_EQ(failures.size(), c.faults.size());
    for (std::size_t i = 0; i < failures.size(); ++i) {
      EXPECT_EQ(failures[i].rule, "battle-sample");
      EXPECT_EQ(failures[i].row, path);
      EXPECT_EQ(failures[i].what.rfind(c.faults[i], 0), 0u) << failures[i].what;
    }
  }
  // With no rules of its own, only what the reader refuses fails.
  std::ofstream(path, std::ios::binary | std::ios::trunc) << R"({"count": 9})";
  EXPECT_TRUE(Battle_Layout_File::Check("battle-sample", assets.Path(), "sample.json", &ReadSample).empty());
}

}  // namespace
}  // namespace thornveil
