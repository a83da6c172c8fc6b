/*
 * Leads from a button tap to the save-recovery panel through two waits: the spawner first provides
 * the panel, then the pending loads finish. Where the spawner or the loader is absent, the next
 * step runs at once.
 */
#include "game/services/EmailUsPanel.hpp"

#include "game/foundation/AddressableLoading.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/panels/SaveRecoveryPanel.hpp"

namespace thornveil {

engine::InstanceSlot<EmailUsPanel> EmailUsPanel::Instance;

void EmailUsPanel::Awake() {
  Base_Panel::Awake();
  Instance.Claim(this);
  if (_saveRecoveryButton) buttons_ += _saveRecoveryButton->AddListener([this] { OnSaveRecoveryButtonTap(); });
}

void EmailUsPanel::OnDestroy() {
  buttons_.Clear();
  Instance.Release(this);
  Base_Panel::OnDestroy();
}

void EmailUsPanel::OnSaveRecoveryButtonTap() {
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayButtonTap();
  // Captures nothing of this panel, so the callback stays valid if the panel is destroyed during
  // the wait.
  auto show = [] {
    if (!SaveRecoveryPanel::Instance) return;
    auto open = [] {
      // Looked up again because the panel may have gone while the loads finished.
      if (SaveRecoveryPanel::Instance) SaveRecoveryPanel::Instance->ShowPanel(1, false, false);
    };
    if (AddressableLoading::Instance)
      AddressableLoading::Instance->WaitForLoad(open);
    else
      open();
  };
  // The panel is created on first use; once created the spawner calls back at once.
  if (PanelSpawner::Instance)
    PanelSpawner::Instance->Spawn(PanelSpawner::PanelType::SaveRecovery, show);
  else
    show();
}

}  // namespace thornveil
