// Headless runs of the mid-game village and its variants: loading the village announces nothing
// and leaves the HUD to the player; a village that has not heard of its hiring board hears of it
// at the start and a tap on each message moves the speech on; a village that has not joined the
// community is invited at the king and joins.
#include <gtest/gtest.h>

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

const fs::path SAVES = fs::path(TEST_SOURCE_ROOT) / "tests" / "app" / "fixtures" / "saves";
constexpr const char* SPEECH_BUBBLE = "king_throne/KingSpeechBubble";

class ProgressionRun : public ::testing::Test {
 protected:
  ProgressionRun() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }

  // A copy of a fixture village, so the run's saves stay out of the source tree.
  fs::path Village(const std::string& fixture, const std::string& name = "") {
    const fs::path folder = data_.Path() / (name.empty() ? fixture : name);
    fs::copy(SAVES / fixture, folder, fs::copy_options::recursive);
    return folder;
  }
  fs::path Script(const std::string& name, const std::string& text) {
    const fs::path path = scratch_.Path() / name;
    EXPECT_TRUE(engine::Storage::Write(path, text));
    return path;
  }
  json Play(const fs::path& folder, int seconds, const fs::path& script = {}, int seed = 5) {
    std::vector<std::string> args{std::string(TEST_BIN_DIR) + "/thornveil",
                                  "--headless",
                                  "--seconds",
                                  std::to_string(seconds),
                                  "--seed",
                                  std::to_string(seed),
                                  "--data-dir",
                                  folder.string()};
    if (!script.empty()) args.insert(args.end(), {"--script", script.string()});
    testing::ProcessRun run = testing::RunProcess(args, scratch_.Path());
    EXPECT_TRUE(run.started);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::string out = run.out;
    while (!out.empty() && out.back() == '\n') out.pop_back();
    const auto nl = out.rfind('\n');
    return json::parse(nl == std::string::npos ? out : out.substr(nl + 1), nullptr, false);
  }
  // The gems in the fixture's storage, as saved.
  static int SavedGems(const std::string& fixture) {
    auto text = engine::Storage::Read(SAVES / fixture / "qen");
    const json save = text ? json::parse(*text, nullptr, false) : json();
    return save.is_object() ? save["datas"][0]["inventory"]["gem_Inventory"].value("storageAmount", -1) : -1;
  }
  static bool Has(const json& list, const std::string& key) {
    for (const json& k : list)
      if (k == key) return true;
    return false;
  }

  testing::TempFolder scratch_, data_;
};

// Every key the village's workers ready is on record, so loading it announces nothing: a request
// answered Yes gives the lower bar back when its panel closes and has the camera follow the
// worker it sent. The same taps on a village the king has news for leave both held, zoomed on him.
TEST_F(ProgressionRun, TheMidGameVillageLoadsWithNothingToSayAndLeavesTheHudAndCameraToThePlayer) {
  // Seed 1 puts the woodcutter in view once the camera is panned over the centre spots.
  const fs::path script = Script("player.script",
                                 "7 pan 1500 0\n"
                                 "8 tapobject Worker Group #2/WORKER_2\n"
                                 "9 click HudCanvas/panel_request/Window/ActionPanel/Yes/Button\n");
  const json run = Play(Village("world0_midgame"), 12, script, 1);
  ASSERT_TRUE(run.is_object()) << "the run ended without its summary";
  const json& progression = run["progression"];
  EXPECT_EQ(progression["queuedMessages"], 0) << progression;
  EXPECT_EQ(progression["speaking"], false) << progression;
  EXPECT_EQ(progression["ready"], progression["unlocked"]) << "no key was readied that the village lacked";
  EXPECT_EQ(progression["isVIPJoin"], true);
  ASSERT_EQ(run["requestPanel"]["answer"], "yes") << run["requestPanel"];
  EXPECT_EQ(run["hud"]["lowerBar"], true) << run["hud"];
  EXPECT_EQ(run["hud"]["cameraTarget"], "WORKER_2") << run["hud"];

  const json held = Play(Village("world0_midgame_no_hiring"), 12, script, 1);
  ASSERT_TRUE(held.is_object());
  EXPECT_EQ(held["progression"]["speaking"], true) << held["progression"];
  EXPECT_EQ(held["hud"]["lowerBar"], false) << held["hud"];
  EXPECT_TRUE(held["hud"]["cameraTarget"].is_null()) << held["hud"];
  EXPECT_LT(held["camera"]["size"].get<double>(), run["camera"]["size"].get<double>()) << "zoomed in on the king";
}

// The king speaks from the start and keeps the stage: the camera stays framed on him (the throne
// stands at the world's centre) past the village tutorial's hint, which would glide it away.
TEST_F(ProgressionRun, AVillageWithoutItsHiringBoardHearsOfItAtTheStart) {
  const json start = Play(Village("world0_midgame_no_hiring"), 12);
  ASSERT_TRUE(start.is_object());
  EXPECT_EQ(start["progression"]["speaking"], true) << start["progression"];
  EXPECT_EQ(start["progression"]["queuedMessages"], 2) << "both lines about the board wait";
  EXPECT_TRUE(Has(start["progression"]["unlocked"], "HIRING"));
  EXPECT_EQ(start["hud"]["lowerBar"], false) << "the king has the stage while he speaks";
  EXPECT_NEAR(start["camera"]["x"].get<double>(), 0.0, 0.01) << start["camera"];
  EXPECT_NEAR(start["camera"]["z"].get<double>(), 1.0, 0.01) << start["camera"];
}

// Left unheard at quit, the lines are saved; the next start shows them again, the first first:
// one tap pays the first line's 5 gems and leaves the second on show.
TEST_F(ProgressionRun, LinesLeftUnheardAtQuitAreSpokenAtTheNextStartFirstOneFirst) {
  const fs::path folder = Village("world0_midgame_no_hiring");
  ASSERT_TRUE(Play(folder, 5).is_object());
  const json next = Play(folder, 8, Script("one_tap.script", std::string("4 tapobject ") + SPEECH_BUBBLE + "\n"));
  ASSERT_TRUE(next.is_object());
  EXPECT_EQ(next["progression"]["speaking"], true) << next["progression"];
  EXPECT_EQ(next["progression"]["queuedMessages"], 1) << next["progression"];
  EXPECT_EQ(next["storage"]["Gem"].get<int>(), SavedGems("world0_midgame_no_hiring") + 5) << next["storage"];
  EXPECT_EQ(next["hud"]["lowerBar"], false);
}

// Tapping the bubble until it is gone: each tap pays its line's reward and shows the next; after
// the last, the HUD comes back. The board's first line pays 5 gems, the second nothing.
TEST_F(ProgressionRun, TappingTheSpeechBubbleUntilItIsGoneUnlocksTheBoardAndGivesTheHudBack) {
  const fs::path folder = Village("world0_midgame_no_hiring");
  std::string taps;
  for (int s = 3; s <= 9; s += 2) taps += std::to_string(s) + " tapobject " + SPEECH_BUBBLE + "\n";
  const json run = Play(folder, 14, Script("speech.script", taps));
  ASSERT_TRUE(run.is_object());
  const json& progression = run["progression"];
  EXPECT_TRUE(Has(progression["unlocked"], "HIRING")) << progression;
  EXPECT_EQ(progression["queuedMessages"], 0) << progression;
  EXPECT_EQ(progression["speaking"], false) << progression;
  EXPECT_EQ(run["hud"]["lowerBar"], true) << run["hud"];
  EXPECT_EQ(run["storage"]["Gem"].get<int>(), SavedGems("world0_midgame_no_hiring") + 5) << run["storage"];
}

// The invitation's bubble stands at the king only while nothing waits on his floor.
TEST_F(ProgressionRun, TheVIPBubbleShowsOnceTheKingsFloorIsCollected) {
  const json waiting = Play(Village("world0_midgame_no_vip"), 7);
  ASSERT_TRUE(waiting.is_object());
  EXPECT_GT(waiting["world"]["floorStorage"]["Wood"].get<int>(), 0);
  EXPECT_EQ(waiting["vip"]["bubble"], false) << waiting["vip"];
  const json collected =
      Play(Village("world0_midgame_no_vip", "collected"), 7, Script("collect.script", "5 tapobject king_throne\n"));
  ASSERT_TRUE(collected.is_object());
  EXPECT_EQ(collected["world"]["floorStorage"]["Wood"], 0);
  EXPECT_EQ(collected["vip"]["bubble"], true) << collected["vip"];
  EXPECT_EQ(collected["progression"]["isVIPJoin"], false) << "a bubble alone marks nothing seen";
}

// The king tapped at 5 s collects the floor, at 8 s (no piles left) opens the invitation; Join at
// 10 s opens the community page once and pays the join reward.
TEST_F(ProgressionRun, TheKingInvitesAVillageThatHasNotJoinedAndJoinPaysOnce) {
  const fs::path folder = Village("world0_midgame_no_vip");
  const json run = Play(folder, 20,
                        Script("vip.script",
                               "5 tapobject king_throne\n"
                               "8 tapobject king_throne\n"
                               "10 click HudCanvas/panel_vip/Window/JoinButton\n"
                               "10.05 click HudCanvas/panel_vip/Window/JoinButton\n"));
  ASSERT_TRUE(run.is_object());
  EXPECT_EQ(run["progression"]["isVIPJoin"], true);
  ASSERT_EQ(run["links"].size(), 1u) << run["links"];
  EXPECT_EQ(run["links"][0].get<std::string>().rfind("https://", 0), 0u) << run["links"];
  EXPECT_EQ(run["storage"]["Gem"].get<int>(), SavedGems("world0_midgame_no_vip") + 30) << run["storage"];
  EXPECT_EQ(run["vip"]["panelShown"], false) << "Join closes the invitation";
  EXPECT_EQ(run["vip"]["bubble"], false) << "a seen invitation is not offered again";
}

}  // namespace
}  // namespace thornveil
