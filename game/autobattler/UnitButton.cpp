/*
 * Turns an accepted tap into an open unit panel: it spawns the panel, fills cards and title in the
 * spawn callback, and shows it last, after any wait that AddressableLoading imposes.
 */
#include "game/autobattler/UnitButton.hpp"

#include "game/autobattler/UnitPanel.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/input/RapidTapFix.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"

namespace thornveil {

void UnitButton::OnButtonTap() {
  if (RapidTapFix::IsTapBlockingNow()) return;
  // The block and the tap are registered before the spawner is looked up, so they hold even when
  // no panel can be spawned.
  if (Tap_Blocker::Instance) Tap_Blocker::Instance->BlockNow(0.5f);
  RapidTapFix::Tap();
  PanelSpawner* spawner = PanelSpawner::Instance.Get();
  if (!spawner) return;
  spawner->Spawn(PanelSpawner::PanelType::UnitPanel, [] {
    UnitPanel* panel = UnitPanel::Instance.Get();
    if (!panel) return;
    // Comes before the wait below, since SetupCard may start loading the card template.
    panel->SetupCard();
    Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
    Save::Data* world = holder ? holder->SaveData() : nullptr;
    // Every record of the world, hurt or not: the title counts what the cards count.
    const int count = world ? static_cast<int>(world->save_Workers.datas.size()) : 0;
    panel->SetupText(UnitPanel::Title(count), "", "", "");
    auto show = [] {
      // The panel is looked up afresh because this may run later, when the one found above could
      // be gone.
      if (UnitPanel* shown = UnitPanel::Instance.Get()) shown->ShowPanel();
    };
    if (AddressableLoading* loading = AddressableLoading::Instance.Get())
      loading->WaitForLoad(show);
    else
      show();
  });
}

}  // namespace thornveil
