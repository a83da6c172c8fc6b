// A first run, headless: the terms are accepted and the intro cut-scene plays to its end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/storage/Storage.hpp"
#include "tests/app/Game_Run.hpp"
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

TEST_F(IntroRunTest, AcceptingTheTermsPlaysTheIntroToItsEndAndStartsTheTutorial) {
  auto middle = Run("40", "middle");
  ASSERT_TRUE(middle.is_object());
  EXPECT_EQ(middle["sceneName"], "World1Cutscene");
  EXPECT_EQ(middle["intro"]["isUsing"], true);
  EXPECT_GT(middle["intro"]["cut"].get<int>(), 0);

  auto end = Run("200", "end");
  ASSERT_TRUE(end.is_object());
  EXPECT_EQ(end["intro"]["isUsing"], false);
  EXPECT_EQ(end["intro"]["watched"], true);
  EXPECT_EQ(end["intro"]["tutorialProgress"], 1);
}

// Quitting saves: the next start is the village, with the intro watched and the tutorial resumed.
TEST_F(IntroRunTest, TheRunAfterTheIntroStartsInTheVillageWithTheTutorialResumed) {
  ASSERT_TRUE(Run("200", "again").is_object());
  auto next = testing::RunGameSummary(
      {"--headless", "--seconds", "10", "--data-dir", (data_.Path() / "again").string()}, scratch_.Path());
  ASSERT_TRUE(next.is_object());
  EXPECT_EQ(next["sceneName"], "World1");
  EXPECT_EQ(next["intro"]["isUsing"], false);
  EXPECT_EQ(next["intro"]["watched"], true);
  EXPECT_EQ(next["intro"]["tutorialProgress"], 1);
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
