#include "game/autobattler/AutoBattlerButtonsPanel.hpp"

#include "game/autobattler/AutoBattlerController.hpp"

namespace thornveil {

void AutoBattlerButtonsPanel::ShowPanel(bool) {}

void AutoBattlerButtonsPanel::LifeBarUpdate(bool) {}

void AutoBattlerButtonsPanel::OnReadyButtonTap() {
  AutoBattlerController::roundDuration = 0.0f;
  if (AutoBattlerController* battle = AutoBattlerController::Instance.Get()) battle->BattleStart();
}

void AutoBattlerButtonsPanel::OnExitButtonTap() {
  AutoBattlerController* battle = AutoBattlerController::Instance.Get();
  if (!battle) return;
  if (battle->CurrentState() == AutoBattlerController::State::Battle) return battle->StopBattle();
  AutoBattlerController::roundDuration = 0.0f;
  battle->OnBackToNormalModeButtonTap();
}

}  // namespace thornveil
