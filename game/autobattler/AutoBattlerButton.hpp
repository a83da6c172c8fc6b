#pragma once
// The training ground's button in the village: a practice match of three lives with no rewards
// and no unit limits, reached as every battle is (screen out, save, then the loading scene).
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Button.hpp"

namespace thornveil {

class AutoBattlerButton : public engine::Component {
 public:
  static constexpr float LAUNCH_TAP_BLOCK = 30.0f;
  static constexpr float SCREEN_FADE_OUT_TIMER = 2.0f;
  // Seconds from the save's answer to the scene load.
  static constexpr float LOAD_SCENE_DELAY = 2.0f;
  static constexpr int TRAINING_UNIT_LIMIT = 99;
  static constexpr int TRAINING_LIVES = 3;

  engine::Handle<engine::Button> _button;

  void Start() override;
  void OnDestroy() override { tap_.Reset(); }

  void OnButtonTap();
  void OnGameSaved();
  void OnReadyToLoadScene();

 private:
  engine::Subscription tap_;
};

}  // namespace thornveil
