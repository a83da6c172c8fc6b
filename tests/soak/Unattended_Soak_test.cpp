// The long unattended run: hours of automatic orders on the mid-game village with the king
// tapped once a minute, meant for the sanitizer build. It runs only when scripts/soak asks for it
// (THORNVEIL_SOAK_SECONDS names the span of game time); otherwise it skips.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/storage/Storage.hpp"
#include "tests/support/Run_Process.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path MIDGAME = fs::path(TEST_SOURCE_ROOT) / "tests" / "app" / "fixtures" / "saves" / "world0_midgame";

TEST(UnattendedSoak, HoursOfAutomaticOrdersGrowTheStorageWithoutLeaksOrAGrowingScene) {
  const char* span = std::getenv("THORNVEIL_SOAK_SECONDS");
  if (!span || !*span) GTEST_SKIP() << "scripts/soak runs this";
  const int seconds = std::atoi(span);
  ASSERT_GT(seconds, 0) << span;
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  testing::TempFolder data, scratch;
  const fs::path folder = data.Path() / "village";
  fs::copy(MIDGAME, folder, fs::copy_options::recursive);
  const json start = json::parse(*engine::Storage::Read(folder / "qen"), nullptr, false);
  ASSERT_TRUE(start.is_object());
  std::string text;
  // As a player would, the king's edge arrow is pressed first when something (a statue's focus)
  // has taken the camera away from the throne; with the king in view there is no arrow to press.
  for (int s = 60; s <= seconds; s += 60)
    text +=
        std::to_string(s - 2) + " click HudCanvas/arrow_king/Arrow\n" + std::to_string(s) + " tapobject king_throne\n";
  const fs::path script = scratch.Path() / "king.script";
  ASSERT_TRUE(engine::Storage::Write(script, text));

  const testing::ProcessRun run = testing::RunProcess(
      {std::string(TEST_BIN_DIR) + "/thornveil", "--headless", "--auto-order", "--seconds", std::to_string(seconds),
       "--seed", "5", "--data-dir", folder.string(), "--script", script.string()},
      scratch.Path());
  ASSERT_TRUE(run.started);
  EXPECT_EQ(run.exitCode, 0) << run.err.substr(run.err.size() > 4000 ? run.err.size() - 4000 : 0);
  EXPECT_EQ(run.err.find("LeakSanitizer"), std::string::npos) << "a leak was reported";
  EXPECT_EQ(run.err.find("runtime error"), std::string::npos) << "undefined behaviour was reported";
  EXPECT_EQ(run.err.find("king_throne stands off the screen"), std::string::npos) << "a king tap missed the throne";
  std::string out = run.out;
  while (!out.empty() && out.back() == '\n') out.pop_back();
  const auto nl = out.rfind('\n');
  const json summary = json::parse(nl == std::string::npos ? out : out.substr(nl + 1), nullptr, false);
  ASSERT_TRUE(summary.is_object()) << "no summary";

  const json& inventory = start["datas"][0]["inventory"];
  const int before = inventory["wood_Inventory"]["storageAmount"].get<int>() +
                     inventory["stone_Inventory"]["storageAmount"].get<int>() +
                     inventory["food_Inventory"]["storageAmount"].get<int>();
  const json& storage = summary["storage"];
  const int after = storage["Wood"].get<int>() + storage["Stone"].get<int>() + storage["Food"].get<int>();
  EXPECT_GT(after, before) << storage.dump();

  const json& hours = summary["sceneObjectsByHour"];
  const int end = summary["sceneObjects"].get<int>();
  std::printf("scene objects: by hour %s, at the end %d; storage %s; requestOrder %d\n", hours.dump().c_str(), end,
              storage.dump().c_str(), summary["requestOrder"].get<int>());
  if (!hours.empty()) {
    const int firstHour = hours[0].get<int>();
    EXPECT_LE(end * 10, firstHour * 11) << "more than 10 % more scene objects than after the first hour";
  }
}

}  // namespace
}  // namespace thornveil
