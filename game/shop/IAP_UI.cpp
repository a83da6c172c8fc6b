/*
 * Spawns a window on tap and opens it from the spawn callback, either directly or once loading is
 * done.
 */
#include "game/shop/IAP_UI.hpp"

#include "game/foundation/AddressableLoading.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/shop/IAP_Panel.hpp"

namespace thornveil {

void IAP_UI::OnButtonTap() {
  PanelSpawner* spawner = PanelSpawner::Instance.Get();
  if (!spawner) return;
  spawner->Spawn(PanelSpawner::PanelType::Shop, [] {
    if (!IAP_Panel::Instance.Get()) return;
    // Looks the window up again on running, since it may be gone after the wait.
    auto open = [] {
      if (IAP_Panel* shop = IAP_Panel::Instance.Get()) shop->OnShopButtonTap();
    };
    if (AddressableLoading* loading = AddressableLoading::Instance.Get())
      loading->WaitForLoad(open);
    else
      open();
  });
}

}  // namespace thornveil
