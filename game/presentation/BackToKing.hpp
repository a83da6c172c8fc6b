#pragma once
// The control that brings the camera back to the king.
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Button.hpp"

namespace thornveil {

class BackToKing : public engine::Component {
 public:
  static engine::InstanceSlot<BackToKing> Instance;

  // The back-to-king control in the HUD; its click brings the camera back.
  engine::Handle<engine::Button> btnBackToKing;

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

 private:
  engine::Subscription click_;
};

}  // namespace thornveil
