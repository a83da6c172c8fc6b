#include "game/autobattler/BattleStandIn.hpp"

#include <algorithm>
#include <vector>

#include "engine/render/Camera.hpp"
#include "game/autobattler/AutoBattlerCard.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/autobattler/AutoBattlerData.hpp"
#include "game/autobattler/AutoBattlerDragger.hpp"
#include "game/autobattler/AutoBattlerHandler.hpp"
#include "game/autobattler/AutoBattlerPanel.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/input/RapidTapFix.hpp"

namespace thornveil {

using State = AutoBattlerController::State;

void BattleStandIn::Update() {
  const AutoBattlerController* battle = AutoBattlerController::Instance.Get();
  if (!battle || battle->CurrentState() != State::Placement) {
    _isPressed = false;
    _isFightPending = false;
    return;
  }
  if (_isFightPending) return TapFight(*AutoBattlerController::Instance.Get());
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
  TapFight(*battle);
}

void BattleStandIn::TapFight(AutoBattlerController& battle) {
  _isFightPending = false;
  // Fight on the cards' panel when it takes the tap; the round starts as it would without one.
  AutoBattlerPanel* panel = AutoBattlerPanel::Instance.Get();
  if (!panel || !panel->OnFightButtonTap()) {
    // Refused while the rapid-tap block of a press just before runs, the line-up complete: a
    // finger would tap Fight again once it is over; starting the round here would pass it by.
    if (panel && RapidTapFix::IsTapBlockingNow() && battle.IsAllUnitPlaced()) {
      _isFightPending = true;
      return;
    }
    battle.BattleStart();
  }
  if (battle.CurrentState() != State::Placement || outcome.Get() == Outcome::Ask) return;
  // Nobody to fight on one side: a run that was given its outcome still ends its match with it.
  if (outcome.Get() == Outcome::Win && !AutoBattlerController::isTrainingGround)
    battle.BattleEnded(false, true);
  else if (outcome.Get() == Outcome::Lose && !AutoBattlerController::isTrainingGround)
    battle.MatchLost();
  else
    battle.OnBackToNormalModeButtonTap();
}

bool BattleStandIn::DropFromCards(AutoBattlerController& battle) {
  AutoBattlerPanel* panel = AutoBattlerPanel::Instance.Get();
  AutoBattlerDragger* dragger = AutoBattlerDragger::Instance.Get();
  Scriptable_Object_Holder* holder = DataHolder::Data();
  const engine::Camera* camera = holder && holder->Camera() ? holder->Camera() : engine::Camera::Main();
  if (!panel || !dragger || !camera || panel->GetPlaceableAmount() <= 0) return false;
  for (const auto& handle : panel->CardObjects()) {
    AutoBattlerCard* card = handle.Get();
    AutoBattlerHandler* press = card ? card->GetAutoBattlerHandler() : nullptr;
    if (!press || card->IsBlankCard()) continue;
    while (press->amount > 0 && !battle.IsAllUnitPlaced()) {
      engine::GameObject* cell = nullptr;
      for (const auto& grid : battle._spawnPositions)
        if (battle.IsGridUsable(grid.Get())) {
          cell = grid.Get();
          break;
        }
      if (!cell) return true;
      const int before = press->amount;
      press->Tap(false, nullptr);
      if (!dragger->IsDragging()) return true;
      const glm::vec3 at = camera->WorldToScreenPoint(cell->transform().Position());
      dragger->OnDragStopAt({at.x, at.y});
      // A refusal (this kind's limit is full) moves on to the next card, as a player would
      // fill the other limit: the Fight button waits for both.
      if (press->amount >= before) break;
    }
  }
  return true;
}

void BattleStandIn::PlaceLineUp(AutoBattlerController& battle) {
  if (AutoBattlerController::HasFixedLineUp()) return battle.PlaceFixedLineUp(true);
  if (DropFromCards(battle)) return;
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
