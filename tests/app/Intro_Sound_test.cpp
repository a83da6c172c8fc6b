// A first run, headless: once the terms are accepted the intro is heard, effects and not only
// the music, through the recording back-end.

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

TEST(IntroSoundTest, AcceptingTheTermsOnAFreshFolderRecordsEffectsDuringTheIntro) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  testing::TempFolder scratch, data;
  const auto script = scratch.Path() / "accept.txt";
  engine::Storage::Write(script, "6 click Load_Scene_Controller/TermOfUsePanel/Window/ConfirmButton\n");
  auto run = testing::RunGameSummary(
      {"--headless", "--seconds", "20", "--data-dir", (data.Path() / "fresh").string(), "--script", script.string()},
      scratch.Path());
  ASSERT_TRUE(run.is_object());
  ASSERT_EQ(run["sceneName"], "World1Cutscene");
  ASSERT_EQ(run["intro"]["isUsing"], true) << "still inside the intro";
  const auto& audio = run["audio"];
  ASSERT_TRUE(audio.is_object());
  EXPECT_EQ(audio["music"], 1) << "the village music, started once";
  EXPECT_GE(audio["effects"].get<int>(), 1);
  for (auto& clip : audio["effectClips"]) EXPECT_EQ(clip.get<std::string>().rfind("sfx_", 0), 0u) << clip;
}

}  // namespace
}  // namespace thornveil
