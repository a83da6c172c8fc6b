/*
 * Spawns the world map on a tap and opens it once loading is done, or at once without a loading
 * object. The panel is looked up only in the last callback, after the spawn.
 */
#include "game/world/Portal_UI.hpp"

#include "game/foundation/AddressableLoading.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/world/Portal_Panel.hpp"

namespace thornveil {

void Portal_UI::OnButtonTap() {
  Base_Button::OnButtonTap();
  PanelSpawner* spawner = PanelSpawner::Instance.Get();
  if (!spawner) return;
  spawner->Spawn(PanelSpawner::PanelType::Portal, [] {
    auto open = [] {
      if (Portal_Panel* panel = Portal_Panel::Instance.Get()) panel->Portal_UI_onWorldButtonTap();
    };
    if (AddressableLoading* loading = AddressableLoading::Instance.Get())
      loading->WaitForLoad(open);
    else
      open();
  });
}

}  // namespace thornveil
