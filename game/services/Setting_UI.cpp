/*
 * Spawns the settings panel on a tap and opens it once AddressableLoading, if present, has
 * finished its wait.
 */
#include "game/services/Setting_UI.hpp"

#include "game/foundation/AddressableLoading.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/services/Setting_Panel.hpp"

namespace thornveil {

void Setting_UI::OnButtonTap() {
  if (!PanelSpawner::Instance) return;
  PanelSpawner::Instance->Spawn(PanelSpawner::PanelType::Setting, [] {
    if (!Setting_Panel::Instance) return;
    // Looks the panel up again, because it may be gone when the wait ends.
    auto open = [] {
      if (Setting_Panel::Instance) Setting_Panel::Instance->Setting_UI_onWorldButtonTap();
    };
    if (AddressableLoading::Instance)
      AddressableLoading::Instance->WaitForLoad(open);
    else
      open();
  });
}

}  // namespace thornveil
