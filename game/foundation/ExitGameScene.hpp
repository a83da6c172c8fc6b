#pragma once
// The exit scene: quits the app a moment after it opens, once the save has gone out.
#include "engine/core/Object.hpp"

namespace thornveil {

class ExitGameScene : public engine::Component {
 public:
  static constexpr float TIME_TO_QUIT = 3.0f;
  void Start() override;
};

}  // namespace thornveil
