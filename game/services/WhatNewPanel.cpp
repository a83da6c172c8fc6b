/*
 * Closes the release notes and hands over to the offline income panel and the king's first
 * message. The close button leads to SkipToShow, which has the income panel spawned first, then
 * hides this panel and raises the event that asks for the income panel to open.
 */
#include "game/services/WhatNewPanel.hpp"

#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/king/Dailyman_Text_Hint.hpp"
#include "game/king/Passive_Income_Panel.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"

namespace thornveil {

using namespace engine;

InstanceSlot<WhatNewPanel> WhatNewPanel::Instance;

Event<int>& WhatNewPanel::onFollowSocialMedia() {
  // Built on the first call, so it exists however early someone subscribes.
  static Event<int> e;
  return e;
}

Event<>& WhatNewPanel::onAutoOpenPassiveIncomePanel() { return Scene_Events::onWhatNewAutoOpenPassiveIncomePanel; }

void WhatNewPanel::Awake() {
  Base_Panel::Awake();
  Instance.Claim(this);
}

void WhatNewPanel::Start() {
  Base_Panel::Start();
  Button* close = btnClose.Get();
  // Without a button of its own, the panel falls back to the first entry of btnsClose.
  if (!close && btnsClose && !btnsClose->empty()) close = btnsClose->front().Get();
  if (close) buttons_ += close->AddListener([this] { OnCloseButtonTap(); });
}

void WhatNewPanel::OnDestroy() {
  buttons_.Clear();
  Instance.Release(this);
  Base_Panel::OnDestroy();
}

void WhatNewPanel::OnCloseButtonTap() {
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayButtonTap();
  SkipToShow();
}

void WhatNewPanel::SkipToShow() {
  // The callbacks below may run after this panel is destroyed, so they hold a handle and test it
  // instead of using this.
  Handle<WhatNewPanel> self(this);
  auto close = [self] {
    Passive_Income_Panel* income = Passive_Income_Panel::Instance.Get();
    // When the offline income opens next, the bars stay hidden under it.
    const bool isIncomeNext = income && income->IsShowSpecialKingPiles();
    if (isIncomeNext && AddressableLoading::Instance) {
      AddressableLoading::Instance->WaitForLoad([self] {
        if (self) self->HidePanel(false, false, 0.5f, false, false);
      });
    } else if (self) {
      self->HidePanel(false, false, 0.5f, false, !isIncomeNext);
    }
    // Raised even if this panel is already gone, and without waiting for the load that may delay
    // the hiding.
    onAutoOpenPassiveIncomePanel().Raise();
  };
  if (PanelSpawner::Instance)
    PanelSpawner::Instance->Spawn(PanelSpawner::PanelType::PassiveIncome, close);
  else
    close();
  if (Dailyman_Text_Hint::Instance) Dailyman_Text_Hint::Instance->ShowFirstMessage();
}

}  // namespace thornveil
