#pragma once
// Timed inputs for headless runs, one per line: "<seconds> <command> [args]".
//   3   click Load_Scene_Controller/TermOfUsePanel/Window/ConfirmButton   click an object by its scene path
//   2   tap 540 960                           tap a screen point (logical pixels)
//   3   key Escape                            press a key
//   4   pause 30                              the app is paused (minimised) for 30 s
//   5   unfocus 25                            the app loses focus for 25 s
//   6   touch 0 540 960 down                  a finger (id, x, y) goes down, moves or lifts
//   7   scroll -2                             wheel steps: pinch zoom (negative zooms out)
//   8   pan 120 -40                           a right drag by this many pixels
//   9   ad closed                             the next advert shown is closed early (rewarded,
//                                         closed or failed; nofill fails the next load)
//   9   store buy thornveil_gems_500      a purchase of that sku starts through the shop
//   10  store confirm                     the open store purchase is confirmed (cancel, fail)
//   9   tapobject King/Worker Group #0/WORKER_1  tap the screen point where that object stands,
//                                         through the map camera; the rest of the line is the
//                                         path (spaces and '#' included, so no comment after it)
//   8   focus World_Controller/RES_Builder_10_0_14   put the map camera over that object, stopping
//                                         glides and coasting; the rest of the line is the path
//   0   watch tag WisemanWorkerBubble    from then on, each time an object of that tag comes into
//                                         view, tap it once where it stands (as tapobject does)
//   0   watch click HudCanvas/X/Button    from then on, each time that object turns active, click
//                                         it once
//   5   scrollto HudCanvas/Shop/Scroll/Content/Gems   scroll the scroll view holding that object
//                                         so the object's top edge sits at the view's top
//   6   screenshot shots/gems.png         save a PNG of the frame drawn after this step
//   7   close                             tap the close button of every open window, as a player
//                                         shuts what the taps before left open
// Blank lines are ignored, and so is everything after a '#'. Times are seconds of game time.
// Times and durations are finite and at most MAX_SECONDS, the runner's own --seconds limit; every
// other number is finite and within the bounds below, so a step never asks for what a float or a
// finger id cannot hold.
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace thornveil::app {

struct ScriptStep {
  double at = 0.0;
  std::string command;
  std::vector<std::string> args;
  // The numeric arguments of tap, touch, scroll, pan, pause and unfocus, read and bounded once
  // here so running a step converts nothing (for touch the finger id, x and y).
  std::vector<double> numbers;
  int line = 0;
};

// The longest span a run, a script time or an away duration may name: beyond it the clock's
// stamps stop being dates a save can hold.
inline constexpr double MAX_SECONDS = 1e7;
// A tap or a finger lies at most this many logical pixels from the canvas corner, and a drag moves
// at most this far either way: a hundred canvases, far past any screen, still exact as a float.
inline constexpr double MAX_PIXELS = 1e5;
// Wheel steps of one scroll, either way: far more than one zoom from the closest to the farthest.
inline constexpr double MAX_SCROLL_STEPS = 1000;
// Finger ids run from 0 to this.
inline constexpr int MAX_FINGER_ID = 9;

struct Script {
  std::vector<ScriptStep> steps;
  // Parses a script; on a fault error names the line.
  static std::optional<Script> Parse(const std::string& text, std::string& error);
  // The commands a step may give.
  static const std::set<std::string>& Commands();
};

}  // namespace thornveil::app
