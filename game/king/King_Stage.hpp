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
  static constexpr float WANDERING_SPOT_RADIUS = 7.5f;
  // The king's speech bubble over the throne, in canvas units of its world canvas.
  static constexpr float SPEECH_WIDTH = 760.0f;
  static constexpr float SPEECH_HEIGHT = 360.0f;
  static constexpr float SPEECH_FONT_SIZE = 36.0f;
  static constexpr float SPEECH_TAP_RADIUS = 2.4f;
  // The throne at the village's centre; returns its object.
  static engine::GameObject* BuildThrone();

 private:
  // The speech bubble with its message and icon, hidden until the king has something to say.
  static void BuildSpeech(engine::GameObject& throne);
};

}  // namespace thornveil
