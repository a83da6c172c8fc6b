#pragma once
// The release notes panel. So far its opening and the event of its social rewards.
#include "engine/core/Event.hpp"
#include "engine/core/Singleton.hpp"
#include "game/presentation/Base_Panel.hpp"

namespace thornveil {

class WhatNewPanel : public Base_Panel {
 public:
  static engine::InstanceSlot<WhatNewPanel> Instance;
  // The network number of a social reward taken from this panel.
  static engine::Event<int>& onFollowSocialMedia();

  void Awake() override;
  void OnDestroy() override;
  ~WhatNewPanel() override { Instance.Release(this); }
};

}  // namespace thornveil
