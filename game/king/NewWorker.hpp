#pragma once
// A visiting recruit. So far only its answer to a tap: it stops its own work and the camera
// glides to it (the new-worker panel comes with the hiring feature).
#include "engine/core/Object.hpp"
#include "game/presentation/Tap_Receiver.hpp"

namespace thornveil {

class NewWorker : public engine::Component, public Tap_Receiver {
 public:
  static constexpr float TAP_GLIDE_SECONDS = 1.0f;
  void TapMe() override;
};

}  // namespace thornveil
