// A headless run of the mid-game village in which the player taps a woodcutter: its group's
// request opens on the panel's action page, as the run summary reports it; a Yes sends the group
// to work for the price it named.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/storage/Storage.hpp"
#include "tests/support/Game_Run.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;

TEST(RequestPanelRun, TappingAWoodcutterShowsItsRequestWithDescriptionTimeAndPrice) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  testing::TempFolder data, scratch;
  const fs::path folder = testing::CopyFixtureSave("world0_midgame", data.Path() / "village");
  // The camera is panned over the centre spots first, so the worker stands on screen.
  const fs::path script =
      testing::WriteScript(scratch.Path(), "tap.script", "7 pan 1500 0\n8 tapobject Worker Group #2/WORKER_2\n");
  // A fixed seed: the random source places the workers, and the tap must find its worker on screen.
  auto run = testing::RunGame(testing::HeadlessArgs(12, 1, folder, {"--script", script.string()}), scratch.Path());
  ASSERT_TRUE(run.started);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const auto& summary = run.summary;
  ASSERT_TRUE(summary.is_object()) << run.out;
  const auto& panel = summary["requestPanel"];
  ASSERT_TRUE(panel.is_object()) << summary.dump();
  EXPECT_TRUE(panel["shown"].get<bool>());
  EXPECT_EQ(panel["subPanel"], "action");
  // The chosen tree, the estimate's amount and the reward are named.
  const std::string description = panel["description"];
  EXPECT_NE(description.find("Tree"), std::string::npos) << description;
  EXPECT_NE(description.find("Wood"), std::string::npos) << description;
  const std::string time = panel["time"];
  EXPECT_NE(time.find("minute"), std::string::npos) << time;
  EXPECT_GT(panel["price"].get<int>(), 0);
  const std::string answer = panel["answer"];
  EXPECT_TRUE(answer == "yes" || answer == "notEnough") << answer;
}

// The summary of a 12-second run of the mid-game village with the given script.
nlohmann::json RunVillage(const std::string& scriptText) {
  testing::TempFolder data, scratch;
  const fs::path folder = testing::CopyFixtureSave("world0_midgame", data.Path() / "village");
  const fs::path script = testing::WriteScript(scratch.Path(), "tap.script", scriptText);
  auto run = testing::RunGame(testing::HeadlessArgs(12, 1, folder, {"--script", script.string()}), scratch.Path());
  EXPECT_TRUE(run.started);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  return run.summary;
}

const nlohmann::json* GroupNamed(const nlohmann::json& summary, const std::string& name) {
  for (const auto& g : summary["groups"])
    if (g["name"] == name) return &g;
  return nullptr;
}

TEST(RequestPanelRun, YesPaysThePriceAndSendsTheGroupToWork) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  const std::string tap = "7 pan 1500 0\n8 tapobject Worker Group #2/WORKER_2\n";
  const auto opened = RunVillage(tap);
  const auto accepted = RunVillage(tap + "11 click HudCanvas/panel_request/Window/ActionPanel/Yes/Button\n");
  ASSERT_TRUE(opened.is_object());
  ASSERT_TRUE(accepted.is_object());
  ASSERT_EQ(opened["requestPanel"]["answer"], "yes") << opened["requestPanel"].dump();
  const std::string currency = opened["requestPanel"]["currency"];
  const int price = opened["requestPanel"]["price"];
  EXPECT_EQ(accepted["hud"]["storage"][currency].get<int>(), opened["hud"]["storage"][currency].get<int>() - price);
  EXPECT_FALSE(accepted["requestPanel"]["shown"].get<bool>());
  const nlohmann::json* group = GroupNamed(accepted, "Worker Group #2");
  ASSERT_NE(group, nullptr);
  EXPECT_FALSE((*group)["jobDone"].get<bool>()) << group->dump();
  EXPECT_GT((*group)["dropLeft"].get<int>(), 0) << group->dump();
  EXPECT_EQ(accepted["hud"]["cameraTarget"], "WORKER_2");
  const auto& clips = accepted["audio"]["effectClips"];
  EXPECT_NE(std::find(clips.begin(), clips.end(), "sfx_request_accept"), clips.end()) << clips.dump();
}

// A save whose order count is the largest int: accepting more requests keeps it there rather
// than wrapping it negative.
TEST(RequestPanelRun, TheOrderCountStopsAtTheLargestIntWhenRequestsAreAccepted) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  testing::TempFolder data, scratch;
  const fs::path folder = testing::CopyFixtureSave("world0_midgame", data.Path() / "village");
  nlohmann::json save = testing::ReadSave(folder);
  ASSERT_TRUE(save.is_object());
  save["requestOrder"] = 2147483647;
  ASSERT_TRUE(testing::WriteSave(folder, save));
  auto run = testing::RunGame(testing::HeadlessArgs(60, 1, folder, {"--auto-order"}), scratch.Path());
  ASSERT_TRUE(run.started);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  int orders = 0;
  for (const auto& group : run.summary["orders"]) orders += group.value("orders", 0);
  EXPECT_GT(orders, 0) << run.summary["orders"].dump();
  EXPECT_EQ(run.summary["requestOrder"], 2147483647);
}

}  // namespace
}  // namespace thornveil
