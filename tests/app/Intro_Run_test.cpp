// A first run, headless: the terms are accepted and the intro cut-scene plays; its skip button.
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

// Its end, and the next start from the folder it saved, are the scripted runs first_run and
// returning_run (fixtures/scripts).
TEST_F(IntroRunTest, AcceptingTheTermsStartsTheIntro) {
  auto middle = Run("40", "middle");
  ASSERT_TRUE(middle.is_object());
  EXPECT_EQ(middle["sceneName"], "World1Cutscene");
  EXPECT_EQ(middle["intro"]["isUsing"], true);
  EXPECT_GT(middle["intro"]["cut"].get<int>(), 0);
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
