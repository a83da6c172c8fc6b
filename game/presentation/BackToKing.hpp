#pragma once
// The control that brings the camera back to the king.
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class BackToKing : public engine::Component {
 public:
  static engine::InstanceSlot<BackToKing> Instance;

  void GoBackNow();
  // When the player leaves the village view the king's arrow goes with it.
  void ForceHide();

  void Awake() override;
  void OnDestroy() override;
  ~BackToKing() override { Instance.Release(this); }
  bool OnClick() override {
    GoBackNow();
    return true;
  }
  bool IsClickable() const override { return true; }
};

}  // namespace thornveil
