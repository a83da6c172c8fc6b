#include "game/autobattler/BattleStandIn.hpp"

#include <algorithm>
#include <vector>

#include "game/autobattler/AutoBattlerController.hpp"
#include "game/autobattler/AutoBattlerData.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"

namespace thornveil {

using State = AutoBattlerController::State;

void BattleStandIn::Awake() {
  if (_fightButton) buttons_ += _fightButton->AddListener([this] { Fight(); });
  if (_leaveButton) buttons_ += _leaveButton->AddListener([this] { Leave(); });
}

void BattleStandIn::Update() {
  const AutoBattlerController* battle = AutoBattlerController::Instance.Get();
  if (!battle || battle->CurrentState() != State::Placement) {
    _isPressed = false;
    return;
  }
  if (_isPressed || outcome.Get() == Outcome::Ask) return;
  Fight();
}

void BattleStandIn::Fight() {
  AutoBattlerController* battle = AutoBattlerController::Instance.Get();
  if (!battle || battle->CurrentState() != State::Placement || battle->IsLeaving()) return;
  _isPressed = true;
  // Set anew at every round: the scene's start clears both.
  AutoBattlerController::isPlayerInfiniteDamage = outcome.Get() == Outcome::Win;
  AutoBattlerController::isEnemyInfiniteDamage = outcome.Get() == Outcome::Lose;
  PlaceLineUp(*battle);
  battle->BattleStart();
  if (battle->CurrentState() != State::Placement || outcome.Get() == Outcome::Ask) return;
  // Nobody to fight on one side: a run that was given its outcome still ends its match with it.
  if (outcome.Get() == Outcome::Win && !AutoBattlerController::isTrainingGround)
    battle->BattleEnded(false, true);
  else if (outcome.Get() == Outcome::Lose && !AutoBattlerController::isTrainingGround)
    battle->MatchLost();
  else
    battle->OnBackToNormalModeButtonTap();
}

void BattleStandIn::Leave() {
  AutoBattlerController* battle = AutoBattlerController::Instance.Get();
  if (!battle) return;
  if (battle->CurrentState() == State::Battle)
    battle->StopBattle();
  else
    battle->OnBackToNormalModeButtonTap();
}

void BattleStandIn::PlaceLineUp(AutoBattlerController& battle) {
  if (AutoBattlerController::HasFixedLineUp()) return battle.PlaceFixedLineUp(true);
  Scriptable_Object_Holder* holder = DataHolder::Data();
  const Save::Data* world = holder ? holder->SaveData() : nullptr;
  if (!world || !holder->GameDatabase) return;
  std::vector<const AutoBattlerData*> kinds;
  for (const auto& worker : world->save_Workers.datas)
    if (worker.IsAvailableToUseInAutoBattler())
      if (const AutoBattlerData* record = holder->GameDatabase->GetAutoBattlerData(
              worker.worker_Group_Type, worker.subClasses, worker.isAdvanced, worker.isHero))
        kinds.push_back(record);
  std::stable_sort(kinds.begin(), kinds.end(), [](const auto* a, const auto* b) { return a->index < b->index; });
  for (const AutoBattlerData* record : kinds) {
    engine::GameObject* cell = nullptr;
    for (const auto& grid : battle._spawnPositions)
      if (battle.IsGridUsable(grid.Get())) {
        cell = grid.Get();
        break;
      }
    if (!cell || !battle.SpawnUnit(true, cell, record->character, std::nullopt, false)) return;
  }
}

}  // namespace thornveil
