#pragma once
// What a finger does for the scripted and automatic players: taps an object where it stands on
// the screen, puts the map camera over an object, and shuts the open windows.
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"

namespace thornveil {
class Base_Panel;
}
namespace thornveil::engine {
class Button;
}

namespace thornveil::app {

enum class TapObjectResult { Tapped, Missing, OffScreen };

// Taps where an active object stands on screen, through the map camera, so the tap router
// decides what the tap hits as it would for a finger. An object off the screen is not tapped:
// no finger reaches it either.
TapObjectResult TapAt(engine::GameObject* o);
TapObjectResult TapObject(engine::Engine& engine, const std::string& path);

// Puts the map camera over an object as the game's own glides frame it (the scene's camera starts
// 1.5 units south of the throne), stopping any glide, follow or coasting that would carry it off.
bool FocusOn(engine::GameObject* o);

// Taps one button of every open window: the first shown button named in `preferred` (searched
// through the window), else the window's own close button, else its shown "Close". The names of
// the windows it shut. The windows in `leave` stay as they are.
std::vector<std::string> CloseOpenWindows(engine::Engine& engine, const std::vector<std::string>& preferred = {},
                                          const std::vector<const Base_Panel*>& leave = {});

// The first shown button called `name` under `root`, or null.
engine::Button* ShownButtonNamed(engine::GameObject& root, const std::string& name);

}  // namespace thornveil::app
