#pragma once
// The release notes panel. So far its opening, its closing sequence (which hands over to the
// offline income waiting at the throne) and the event of its social rewards.
#include "engine/core/Event.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Button.hpp"
#include "game/presentation/panels/Base_Panel.hpp"

namespace thornveil {

class WhatNewPanel : public Base_Panel {
 public:
  static engine::InstanceSlot<WhatNewPanel> Instance;
  // The network number of a social reward taken from this panel.
  static engine::Event<int>& onFollowSocialMedia();
  // The panel closed or was skipped: the king's tap opens the offline income when some waits.
  static engine::Event<>& onAutoOpenPassiveIncomePanel();

  // Null: the first of btnsClose.
  engine::Handle<engine::Button> btnClose;

  void OnCloseButtonTap();
  // The closing sequence without the sound; used when the panel was already shown in this run.
  void SkipToShow();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  ~WhatNewPanel() override { Instance.Release(this); }

 private:
  engine::Subscriptions buttons_;
};

}  // namespace thornveil
