#include "game/autobattler/AutoBattlerReportPanel.hpp"

#include "game/autobattler/AutoBattlerController.hpp"
#include "game/beasts/BossController.hpp"
#include "game/beasts/InvaderSpawner.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/Dailyman_Controller.hpp"

namespace thornveil {

void AutoBattlerReportPanel::Awake() {
  Base_Panel::Awake();
  Instance.Claim(this);
  if (_okayButton) buttons_ += _okayButton->AddListener([this] { OnOkayButtonTap(); });
}

void AutoBattlerReportPanel::OnDestroy() {
  buttons_.Clear();
  Base_Panel::OnDestroy();
  Instance.Release(this);
}

void AutoBattlerReportPanel::Setup() {
  _isDungeon = AutoBattlerController::isFocusDungeon;
  _isBoss = AutoBattlerController::isFocusBosses;
  isShowing = true;
  ShowPanel();
}

void AutoBattlerReportPanel::OnOkayButtonTap() {
  // A second tap during the hide would settle the fight twice.
  if (!isShowing) return;
  isShowing = false;
  HidePanel();
  if (_isDungeon) Dailyman_Controller::ReadyToUnlock(Unlock_List::UnlockType::DungeonChest);
  if (_isBoss) Dailyman_Controller::ReadyToUnlock(Unlock_List::UnlockType::BossChest);

  const bool won = AutoBattlerController::isPlayerWinAutoBattler;
  Scriptable_Object_Holder* holder = DataHolder::Data();
  Save::Data* world = holder ? holder->SaveData() : nullptr;
  const int invaderId = AutoBattlerController::invaderId;
  if (won && invaderId > 0 && world) world->invaderInventory.Remove(invaderId);

  const int opponentAmount = holder ? holder->GetCurrentAutoBattlerSetupData().opponentAmount : 0;
  if (opponentAmount > 0) {
    if (InvaderSpawner* spawner = InvaderSpawner::Instance.Get()) {
      spawner->Scare(won);
      const Save* save = SaveStatic::Save();
      if (won && save && save->invaderWinCount <= 2) spawner->Spawn(-1, std::nullopt, true, 0);
    }
  } else if (AutoBattlerController::isFocusBosses) {
    AutoBattlerController::isFocusBosses = false;
    if (won)
      if (BossController* bosses = BossController::Instance.Get())
        bosses->OnBeastDead(BossController::GetBossByUID(BossController::currentBossUID.Get()));
  }
  BossController::currentBossUID = std::string();
  onSettled.Raise(won);
}

}  // namespace thornveil
