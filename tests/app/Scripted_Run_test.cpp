// The scripted-run suite: every fixtures/scripts/NAME.script is played headless beside
// NAME.expect.json (format in fixtures/scripts/README.md). Each scenario runs twice with the same
// seed in two data folders; the summaries must hold the expected members, and the two "state"
// checksums must agree. A new scenario is one new pair of files. Each scenario's state is also
// written to <build>/scripted-states/NAME.state, so scripts/test can hold the Release build's
// states against the sanitizer build's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/storage/Storage.hpp"
#include "tests/support/Game_Run.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

fs::path ScriptsFolder() { return fs::path(TEST_FIXTURES_DIR) / "scripts"; }

// Where a scenario's state is left for the comparison across builds.
fs::path StatesFolder() { return fs::path(TEST_BIN_DIR).parent_path() / "scripted-states"; }

constexpr const char* DEFAULT_DATE = "2026/03/02 08:00";

std::vector<std::string> ScenarioNames() {
  std::vector<std::string> names;
  std::error_code ec;
  for (auto& e : fs::directory_iterator(ScriptsFolder(), ec))
    if (e.path().extension() == ".script") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

struct Scenario {
  std::string name;
  json expect;  // the whole expect file
};

// Reads NAME.expect.json; on a fault returns false with the reason.
bool ReadScenario(const std::string& name, Scenario& out, std::string& error) {
  auto text = engine::Storage::Read(ScriptsFolder() / (name + ".expect.json"));
  if (!text) {
    error = name + ".expect.json is missing beside " + name + ".script";
    return false;
  }
  json j = json::parse(*text, nullptr, false);
  if (!j.is_object() || !j.contains("seconds") || !j["seconds"].is_number() || !j.contains("summary") ||
      !j["summary"].is_object()) {
    error = name + ".expect.json needs a number \"seconds\" and an object \"summary\"";
    return false;
  }
  if (j.contains("args") && (!j["args"].is_array() || std::any_of(j["args"].begin(), j["args"].end(),
                                                                   [](const json& a) { return !a.is_string(); }))) {
    error = name + ".expect.json: \"args\" is a list of texts";
    return false;
  }
  if ((j.contains("away") && !j["away"].is_number_unsigned()) || (j.contains("date") && !j["date"].is_string())) {
    error = name + ".expect.json: \"away\" is whole seconds and \"date\" a text";
    return false;
  }
  if (j.contains("fixture") &&
      (!j["fixture"].is_string() || !fs::is_directory(testing::FixtureSaves() / j["fixture"].get<std::string>()))) {
    error = name + ".expect.json: \"fixture\" names a folder of tests/app/fixtures/saves";
    return false;
  }
  if (j.contains("set") && (!j.contains("fixture") || !j["set"].is_object())) {
    error = name + ".expect.json: \"set\" is an object of save members, with a \"fixture\" to set them in";
    return false;
  }
  if (j.contains("fixture") && j.contains("after")) {
    error = name + ".expect.json: a scenario starts from a \"fixture\" or continues one \"after\", not both";
    return false;
  }
  if (j["summary"].contains("state")) {
    error = name +
            ".expect.json names \"state\": it changes with every new save member, the suite compares two runs instead";
    return false;
  }
  out = {name, std::move(j)};
  return true;
}

// The scenario and those it continues, earliest first.
bool Chain(const std::string& name, std::vector<Scenario>& chain, std::string& error) {
  for (std::string next = name; !next.empty();) {
    for (auto& s : chain)
      if (s.name == next) {
        error = "\"after\" goes round in a circle through " + next;
        return false;
      }
    Scenario s;
    if (!ReadScenario(next, s, error)) return false;
    if (!fs::exists(ScriptsFolder() / (next + ".script"))) {
      error = name + " continues " + next + ", which has no script";
      return false;
    }
    next = s.expect.value("after", std::string());
    chain.push_back(std::move(s));
  }
  std::reverse(chain.begin(), chain.end());
  return true;
}

// Every member of expected is in actual with the same value; objects compare member by member,
// everything else (arrays included) as a whole.
void CollectMismatches(const json& expected, const json& actual, const std::string& path,
                       std::vector<std::string>& out) {
  if (expected.is_object()) {
    if (!actual.is_object()) {
      out.push_back(path + ": expected an object, got " + actual.dump());
      return;
    }
    for (auto& [key, value] : expected.items()) {
      std::string at = path.empty() ? key : path + "." + key;
      if (!actual.contains(key))
        out.push_back(at + ": missing");
      else
        CollectMismatches(value, actual[key], at, out);
    }
    return;
  }
  if (expected != actual) out.push_back(path + ": expected " + expected.dump() + ", got " + actual.dump());
}

std::vector<std::string> Mismatches(const json& expected, const json& actual) {
  std::vector<std::string> out;
  CollectMismatches(expected, actual, "", out);
  return out;
}

class ScriptedRunTest : public ::testing::TestWithParam<std::string> {
 protected:
  ScriptedRunTest() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  // Plays the chain in one data folder; the last run's summary. Every run starts at a fixed local
  // time (its "date"), so no run depends on the day it is played on.
  json Play(const std::vector<Scenario>& chain, const fs::path& data) {
    json last;
    for (auto& s : chain) {
      if (s.expect.contains("fixture") && !StartFromFixture(s, data)) return {};
      if (s.expect.value("away", 0u) > 0 && fs::exists(data))
        testing::AwayFor(data, static_cast<int>(s.expect["away"].get<unsigned>()), scratch_.Path());
      std::vector<std::string> args{"--headless",
                                    "--seconds",
                                    s.expect["seconds"].dump(),
                                    "--seed",
                                    std::to_string(s.expect.value("seed", 1u)),
                                    "--data-dir",
                                    data.string(),
                                    "--date",
                                    s.expect.value("date", std::string(DEFAULT_DATE)),
                                    "--script",
                                    (ScriptsFolder() / (s.name + ".script")).string()};
      for (auto& a : s.expect.value("args", json::array())) args.push_back(a.get<std::string>());
      last = testing::RunGameSummary(args, scratch_.Path());
      if (!last.is_object()) {
        ADD_FAILURE() << s.name << " printed no summary";
        return {};
      }
    }
    return last;
  }
  // The data folder starts as a copy of the committed village, with the scenario's members set
  // in its save (each key a JSON pointer into the save, "/datas/0/invaderInventory/timeToSpawn").
  static bool StartFromFixture(const Scenario& s, const fs::path& data) {
    testing::CopyFixtureSave(s.expect["fixture"].get<std::string>(), data);
    if (!s.expect.contains("set")) return true;
    json save = testing::ReadSave(data);
    if (!save.is_object()) {
      ADD_FAILURE() << s.name << ": the fixture's save does not read";
      return false;
    }
    for (auto& [pointer, value] : s.expect["set"].items()) {
      json::json_pointer at;
      try {
        at = json::json_pointer(pointer);
      } catch (const json::exception& e) {
        ADD_FAILURE() << s.name << ": \"set\" key " << pointer << " is no JSON pointer: " << e.what();
        return false;
      }
      // Only members the save already has: a misspelt path must not pass as a new member.
      if (!save.contains(at)) {
        ADD_FAILURE() << s.name << ": the fixture's save has no member " << pointer;
        return false;
      }
      save[at] = value;
    }
    return testing::WriteSave(data, save);
  }
  testing::TempFolder scratch_, data_;
};

TEST_P(ScriptedRunTest, SummaryHoldsTheExpectedMembersAndTwoRunsAgreeOnTheState) {
  std::vector<Scenario> chain;
  std::string error;
  ASSERT_TRUE(Chain(GetParam(), chain, error)) << error;
  // The two runs play side by side, each in its own data folder.
  auto secondRun = std::async(std::launch::async, [&] { return Play(chain, data_.Path() / "second"); });
  json first = Play(chain, data_.Path() / "first");
  json second = secondRun.get();
  ASSERT_TRUE(first.is_object() && second.is_object());

  const json& expected = chain.back().expect["summary"];
  for (auto& m : Mismatches(expected, first)) ADD_FAILURE() << GetParam() << ": " << m;
  ASSERT_TRUE(first.contains("state") && first["state"].is_string()) << first.dump();
  EXPECT_EQ(first["state"], second["state"]) << "the same seed and script gave two states";
  std::error_code ec;
  fs::create_directories(StatesFolder(), ec);
  EXPECT_TRUE(engine::Storage::Write(StatesFolder() / (GetParam() + ".state"),
                                     first["state"].get<std::string>() + "\n"));
  for (auto& m : Mismatches(expected, second)) ADD_FAILURE() << GetParam() << " (second run): " << m;
}

std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
  std::string n = info.param;
  for (char& c : n)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return n;
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptedRunTest, ::testing::ValuesIn(ScenarioNames()), TestName);

// The checksum sees the save: the returning run from a folder whose save differs in one member
// prints another state than the same run from the untouched folder.
TEST_F(ScriptedRunTest, ARunFromASaveThatDiffersInOneMemberPrintsAnotherState) {
  std::vector<Scenario> first, returning;
  std::string error;
  ASSERT_TRUE(Chain("first_run", first, error)) << error;
  ASSERT_TRUE(Chain("returning_run", returning, error)) << error;
  ASSERT_TRUE(Play(first, data_.Path() / "same").is_object());
  fs::copy(data_.Path() / "same", data_.Path() / "changed", fs::copy_options::recursive);

  int edited = 0;
  for (const char* slot : {"qen", "qen_path_b"}) {  // both members of the main pair, whichever is newer
    const fs::path save = data_.Path() / "changed" / slot;
    if (!fs::exists(save)) continue;
    auto text = engine::Storage::Read(save);
    ASSERT_TRUE(text);
    auto doc = nlohmann::ordered_json::parse(*text, nullptr, false);
    ASSERT_TRUE(doc.is_object() && doc.contains("gem"));
    doc["gem"] = doc["gem"].get<int>() + 1;
    ASSERT_TRUE(engine::Storage::Write(save, doc.dump()));
    ++edited;
  }
  ASSERT_GT(edited, 0) << "the first run left no save";

  std::vector<Scenario> again{returning.back()};
  auto changedRun = std::async(std::launch::async, [&] { return Play(again, data_.Path() / "changed"); });
  json same = Play(again, data_.Path() / "same");
  json changed = changedRun.get();
  ASSERT_TRUE(same.is_object() && changed.is_object());
  EXPECT_EQ(changed["sceneName"], same["sceneName"]) << "the changed save must still load";
  EXPECT_NE(changed["state"], same["state"]);
}

// The suite's own comparison, on a small fixture: a subset passes, a difference anywhere fails.
TEST(ScriptedRunExpectations, AnExpectedMemberMatchesOnlyWhenEqualAtEveryLevel) {
  json actual = json::parse(R"({"sceneName":"World1","frames":600,"intro":{"isUsing":false,"cut":3},"list":[1,2]})");
  struct Case {
    const char* expected;
    std::size_t mismatches;
  } cases[] = {
      {R"({})", 0},
      {R"({"sceneName":"World1","intro":{"cut":3}})", 0},
      {R"({"list":[1,2]})", 0},
      {R"({"sceneName":"World2"})", 1},
      {R"({"intro":{"isUsing":true}})", 1},
      {R"({"intro":{"watched":true}})", 1},
      {R"({"list":[1]})", 1},
      {R"({"frames":{"x":1}})", 1},
      {R"({"gone":1,"intro":{"cut":4}})", 2},
  };
  for (auto& c : cases) EXPECT_EQ(Mismatches(json::parse(c.expected), actual).size(), c.mismatches) << c.expected;
}

}  // namespace
}  // namespace thornveil
