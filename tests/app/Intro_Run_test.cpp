// A first run, headless: the terms are accepted and the intro cut-scene plays; its skip button.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/storage/Storage.hpp"
#include "tests/support/Game_Run.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

class IntroRunTest : public ::testing::Test {
 protected:
  IntroRunTest() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    script_ = scratch_.Path() / "accept.txt";
    engine::Storage::Write(script_, "6 click Load_Scene_Controller/TermOfUsePanel/Window/ConfirmButton\n");
  }
  nlohmann::json Run(const char* seconds, const char* folder) {
    return testing::RunGameSummary({"--headless", "--seconds", seconds, "--data-dir", (data_.Path() / folder).string(),
                                    "--script", script_.string()},
                                   scratch_.Path());
  }
  testing::TempFolder scratch_, data_;
  std::filesystem::path script_;
};

// Its end, and the next start from the folder it saved, are the scripted runs first_run and
// returning_run (fixtures/scripts).
TEST_F(IntroRunTest, AcceptingTheTermsStartsTheIntro) {
  auto middle = Run("40", "middle");
  ASSERT_TRUE(middle.is_object());
  EXPECT_EQ(middle["sceneName"], "World1Cutscene");
  EXPECT_EQ(middle["intro"]["isUsing"], true);
  EXPECT_GT(middle["intro"]["cut"].get<int>(), 0);
}

// The exit summary carries what the player saw the actors do: each one's last animation state
// as the script left it, the chicken faded out after its death, and "+1" over the king.
TEST_F(IntroRunTest, TheIntroRecordsItsActorsLastStatesTheFadedChickenAndTheDeliveryOverTheKing) {
  auto middle = Run("40", "acting-middle");
  ASSERT_TRUE(middle.is_object());
  ASSERT_TRUE(middle["acting"]["actors"].is_object());
  EXPECT_EQ(middle["acting"]["actors"]["Chicken"]["alpha"], 1.0) << "still alive and seen mid-way";
  EXPECT_TRUE(middle["deliveries"].empty()) << "nothing delivered yet";

  auto end = Run("200", "acting-end");
  ASSERT_TRUE(end.is_object());
  const auto& actors = end["acting"]["actors"];
  const std::pair<const char*, const char*> last[] = {
      {"King", "think"}, {"Miner", "salute"}, {"Woodcutter", "salute"}, {"Chicken", "die"}};
  for (auto& [name, state] : last) EXPECT_EQ(actors[name]["state"], state) << name;
  EXPECT_EQ(actors["Chicken"]["alpha"], 0.0);
  EXPECT_EQ(actors["King"]["alpha"], 1.0);
  // The king last looked at the purple box on his left, the workers at the chicken on their right.
  EXPECT_EQ(actors["King"]["facesLeft"], true);
  EXPECT_EQ(actors["Miner"]["facesLeft"], false);
  const auto& popUps = end["deliveries"];
  ASSERT_EQ(popUps.size(), 1u);
  EXPECT_EQ(popUps[0]["text"], "+1");
  EXPECT_DOUBLE_EQ(popUps[0]["aboveKing"].get<double>(), 3.5);
  EXPECT_DOUBLE_EQ(popUps[0]["besideKing"].get<double>(), 0.0);
}

TEST_F(IntroRunTest, TheSkipButtonEndsTheIntroAndStartsTheTutorial) {
  engine::Storage::Write(script_,
                         "6 click Load_Scene_Controller/TermOfUsePanel/Window/ConfirmButton\n"
                         "15 click CutsceneCanvas/SkipButton\n");
  auto run = Run("20", "skip");
  ASSERT_TRUE(run.is_object());
  EXPECT_EQ(run["intro"]["isUsing"], false);
  EXPECT_EQ(run["intro"]["watched"], true);
  EXPECT_LT(run["intro"]["cut"].get<int>(), 40);
  EXPECT_EQ(run["intro"]["tutorialProgress"], 1);
}

}  // namespace
}  // namespace thornveil
