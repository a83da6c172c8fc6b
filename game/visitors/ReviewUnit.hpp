#pragma once
// The review visitor. So far only its answer to a tap: it stops its own work and the camera
// glides to it (its panel comes with the visitor itself).
#include "engine/core/Object.hpp"
#include "game/presentation/Tap_Receiver.hpp"

namespace thornveil {

class ReviewUnit : public engine::Component, public Tap_Receiver {
 public:
  static constexpr float TAP_GLIDE_SECONDS = 1.0f;
  void TapMe() override;
};

}  // namespace thornveil
