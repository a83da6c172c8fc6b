#pragma once
// What the hours-of-play runs share: a new game's first session as a player plays it, and the
// skip of those runs in the sanitizer build, whose pace would take most of an hour for each.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

// Opens a test of hours of play: skipped in the sanitizer build, else the game's window and sound
// set to the dummy devices.
#if defined(__SANITIZE_ADDRESS__)
#define THORNVEIL_START_HOURS_OF_PLAY() GTEST_SKIP() << "hours of play run in the Release build"
#else
#define THORNVEIL_START_HOURS_OF_PLAY() ::thornveil::testing::UseDummyDevices()
#endif

namespace thornveil::testing {

inline void UseDummyDevices() {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// The terms accepted, the intro watched (about 90 s) or skipped, the first job seeker hired from
// its bubble and the king tapped once a minute, for `seconds` of game time.
inline std::string NewGameScript(bool isSkipped, int seconds) {
  std::string text = "6 click Load_Scene_Controller/TermOfUsePanel/Window/ConfirmButton\n";
  if (isSkipped) text += "15 click CutsceneCanvas/SkipButton\n";
  text += "20 watch tag WanderingWorkerBubble\n20 watch click HudCanvas/NewWorkerPanel/Window/Trade\n";
  for (int t = isSkipped ? 25 : 95; t < seconds; t += 60)
    text += std::to_string(t) + " focus king_throne\n" + std::to_string(t) + " tapobject king_throne\n";
  return text;
}

}  // namespace thornveil::testing
