// Headless runs of the mid-game village: the request bubbles over its idle groups, as the run
// summary reports them, and a tap on a woodcutter that opens its group's request.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/storage/Storage.hpp"
#include "tests/support/Game_Run.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;

class RequestBubbleRun : public ::testing::Test {
 protected:
  RequestBubbleRun() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    folder_ = testing::CopyFixtureSave("world0_midgame", data_.Path() / "village");
  }
  nlohmann::json Run(const std::string& script) {
    // A fixed seed: the random source places the workers, and a tap must find its worker on screen.
    std::vector<std::string> args = testing::HeadlessArgs(10, 1, folder_);
    if (!script.empty())
      args.insert(args.end(), {"--script", testing::WriteScript(scratch_.Path(), "bubbles.script", script).string()});
    auto run = testing::RunGame(args, scratch_.Path());
    EXPECT_TRUE(run.started);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.summary;
  }
  static const nlohmann::json* Group(const nlohmann::json& summary, const std::string& name) {
    for (const auto& g : summary["groups"])
      if (g["name"] == name) return &g;
    return nullptr;
  }
  testing::TempFolder scratch_, data_;
  fs::path folder_;
};

// Every group at a centre spot offers a request in a bubble with its class icon (a hunter group
// with no beast to hunt excepted: beasts come later); a group queued at a temporary spot shows
// none. The builders are offered sites within their reach, so no bubble is red.
TEST_F(RequestBubbleRun, EveryGroupAtACentreSpotShowsItsRequestAndQueuedGroupsNone) {
  const auto summary = Run("");
  ASSERT_TRUE(summary.is_object());
  int centre = 0, queued = 0;
  for (const auto& g : summary["groups"]) {
    SCOPED_TRACE(g.dump());
    const auto& bubble = g["bubble"];
    ASSERT_TRUE(bubble.is_object());
    EXPECT_EQ(bubble["requestsOpened"], 0);
    if (g["idleSpot"] == "temporary") {
      ++queued;
      EXPECT_FALSE(bubble["shown"].get<bool>());
      continue;
    }
    if (g["idleSpot"] != "centre" || g["class"] == "Hunter") continue;
    ++centre;
    EXPECT_TRUE(bubble["shown"].get<bool>());
    std::string cls = g["class"];
    for (auto& c : cls) c = static_cast<char>(std::tolower(c));
    EXPECT_EQ(bubble["icon"], "icon_class_" + cls);
    EXPECT_FALSE(bubble["red"].get<bool>());
  }
  EXPECT_GE(centre, 6);
  EXPECT_GE(queued, 1);
}

// The camera is panned over the centre spots, then a woodcutter is tapped where it stands: its
// group's bubble hides and its request was opened once; the other bubbles stay.
TEST_F(RequestBubbleRun, TappingAWoodcutterOpensItsGroupsRequestOnce) {
  const auto summary = Run("7 pan 1500 0\n8 tapobject Worker Group #2/WORKER_2\n");
  ASSERT_TRUE(summary.is_object());
  const nlohmann::json* tapped = Group(summary, "Worker Group #2");
  const nlohmann::json* other = Group(summary, "Worker Group #0");
  ASSERT_TRUE(tapped && other);
  ASSERT_EQ((*tapped)["idleSpot"], "centre");
  EXPECT_FALSE((*tapped)["bubble"]["shown"].get<bool>());
  EXPECT_EQ((*tapped)["bubble"]["requestsOpened"], 1);
  EXPECT_TRUE((*other)["bubble"]["shown"].get<bool>());
  EXPECT_EQ((*other)["bubble"]["requestsOpened"], 0);
}

}  // namespace
}  // namespace thornveil
