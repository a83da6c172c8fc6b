#pragma once
// The king's throne in the village: the king's registry sits on it, taps reach it through its
// collider, and it reports leaving the view so an arrow at the screen's edge points back to it.
#include "engine/core/Object.hpp"

namespace thornveil {

struct King_Stage {
  static constexpr float THRONE_SIZE = 4.0f;
  static constexpr float THRONE_TAP_RADIUS = 2.0f;
  static constexpr const char* KING_ANIMATOR = "anim_king_throne";
  static constexpr int WANDERING_SPOT_COUNT = 6;
  static constexpr float WANDERING_SPOT_RADIUS = 4.5f;
  // The throne at the village's centre; returns its object.
  static engine::GameObject* BuildThrone();
};

}  // namespace thornveil
