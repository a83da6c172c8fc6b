#pragma once
// The loading overlay: up from its creation and from each scene switch, it blends out once the
// new scene has replayed its saved work and its screen fades in.
#include "engine/anim/Animator.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/CanvasGroup.hpp"

namespace thornveil {

class Loading_Screen_Dont_Destroy : public engine::Component {
 public:
  static constexpr float INVADER_SPAWN_TIME_OUT = 5.0f;
  // The overlay's canvas lies over every canvas of a world scene (its HUD, cut-scene buttons,
  // dialogs and top layer), so nothing of the world shows through while it loads. The loading
  // scene's own bar and panels lie one above it.
  static constexpr int SORTING_ORDER = 500;
  static constexpr int LOADING_BAR_SORTING_ORDER = SORTING_ORDER + 1;

  static engine::InstanceSlot<Loading_Screen_Dont_Destroy> Instance;
  static inline engine::RunValue<bool> isStillOnLoadingScreen = false;

  engine::Handle<engine::Animator> _animator;
  engine::Handle<engine::CanvasGroup> _canvasGroup;

  void Awake() override;
  void OnDestroy() override;
  void OnSceneStartLoading();
  void OnSceneLoaded();

 private:
  engine::Routine BlendOut();
  engine::RoutineHandle blend_;
  bool _isDuplicate = false;
  engine::Subscriptions subscriptions_;
};

}  // namespace thornveil
