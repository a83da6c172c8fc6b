#pragma once
// The free-gem totem's panel. So far only its announcement that no ad could be shown, which
// sends the player to the shop's gem section.
#include "engine/core/Event.hpp"
#include "engine/core/Singleton.hpp"
#include "game/presentation/Base_Panel.hpp"

namespace thornveil {

class FreeGemPanel : public Base_Panel {
 public:
  static inline engine::InstanceSlot<FreeGemPanel> Instance;
  static inline engine::Event<> onAdUnavailable;

  void Awake() override {
    Base_Panel::Awake();
    Instance.Claim(this);
  }
  void OnDestroy() override {
    Instance.Release(this);
    Base_Panel::OnDestroy();
  }
  ~FreeGemPanel() override { Instance.Release(this); }
};

}  // namespace thornveil
