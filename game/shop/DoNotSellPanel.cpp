/*
 * Turns a tap on either choice button into a saved setting, an event and a closing panel; both
 * buttons share one path.
 */
#include "game/shop/DoNotSellPanel.hpp"

#include "game/foundation/Save.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"

namespace thornveil {

engine::InstanceSlot<DoNotSellPanel> DoNotSellPanel::Instance;

engine::Event<>& DoNotSellPanel::onDoNotSellSelect() {
  static engine::Event<> e;
  return e;
}

void DoNotSellPanel::Awake() {
  BasePanelStyle2::Awake();
  Instance.Claim(this);
  if (_optInButton) choices_ += _optInButton->AddListener([this] { OnOptInButtonTap(); });
  if (_optOutButton) choices_ += _optOutButton->AddListener([this] { OnOptOutButtonTap(); });
}

void DoNotSellPanel::OnDestroy() {
  choices_.Clear();
  Instance.Release(this);
  BasePanelStyle2::OnDestroy();
}

// The value is saved before the event is raised, so a listener that reads the setting sees the new
// choice.
void DoNotSellPanel::Select(int isDoNotSell) {
  Save::SetIsDoNotSell(isDoNotSell);
  onDoNotSellSelect().Raise();
  HidePanel();
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayButtonTap();
}

}  // namespace thornveil
