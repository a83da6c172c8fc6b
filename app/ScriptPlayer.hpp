#pragma once
// Plays a script's timed steps into the engine as they fall due (see Script.hpp for the steps).
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "app/Script.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Engine.hpp"

namespace thornveil::app {

class ScriptPlayer {
 public:
  explicit ScriptPlayer(Script script) : script_(std::move(script)) {}

  // Runs the steps due by this much game time.
  void RunDue(engine::Engine& engine, double gameSeconds, engine::ManualWallClock* clock);

  // The pictures asked for by the steps run so far and not yet taken, oldest first; emptied.
  std::vector<std::string> TakeShots() { return std::exchange(shots_, {}); }

 private:
  // A standing step: acts once on each object of a tag that comes into view, or on each turn of
  // one object from hidden to active. Pool objects come back under the same tag, so the set is
  // what was in view last frame, not everything ever tapped.
  struct Watch {
    bool isTag = true;
    std::string target;
    std::vector<const engine::GameObject*> inView;
    bool wasActive = false;
  };
  // Scrolls the nearest scroll view above the object so the object shows at its top.
  static bool ScrollTo(engine::Engine& engine, const std::string& path);
  static void RunWatch(engine::Engine& engine, Watch& w);

  Script script_;
  std::size_t next_ = 0;
  std::vector<Watch> watches_;
  std::vector<std::string> shots_;
};

}  // namespace thornveil::app
