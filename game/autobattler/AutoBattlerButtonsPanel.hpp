#pragma once
// The battle's button strip: exit, the training ground's Ready and round timer, the hearts left,
// and the developer buttons of debug builds.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class AutoBattlerButtonsPanel : public engine::Component {
 public:
  static constexpr float SHOW_HIDE_ANIMATE_TIMER = 0.5f;
  static inline engine::InstanceSlot<AutoBattlerButtonsPanel> Instance;

  void Start() override { Instance.Claim(this); }
  void OnDestroy() override { Instance.Release(this); }

  void ShowPanel(bool isShow);
  void LifeBarUpdate(bool isAnimateLife);
  // Starts the round; the placement panel's Fight comes here too.
  void OnReadyButtonTap();
  // Stops a running round, else leaves for the village.
  void OnExitButtonTap();
};

}  // namespace thornveil
