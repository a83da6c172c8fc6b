#include "game/autobattler/BattleStandIn.hpp"

#include "game/autobattler/AutoBattlerController.hpp"
#include "game/autobattler/AutoBattlerReportPanel.hpp"

namespace thornveil {

void BattleStandIn::Awake() {
  if (_winButton) buttons_ += _winButton->AddListener([this] { EndFight(true); });
  if (_loseButton) buttons_ += _loseButton->AddListener([this] { EndFight(false); });
}

void BattleStandIn::Start() {
  const bool ask = outcome.Get() == Outcome::Ask;
  if (_winButton) _winButton->gameObject().SetActive(ask);
  if (_loseButton) _loseButton->gameObject().SetActive(ask);
}

void BattleStandIn::Update() {
  if (_isEnded || outcome.Get() == Outcome::Ask) return;
  const AutoBattlerController* battle = AutoBattlerController::Instance.Get();
  if (battle && battle->CurrentState() == AutoBattlerController::State::Placement)
    EndFight(outcome.Get() == Outcome::Win);
}

void BattleStandIn::EndFight(bool isPlayerWin) {
  if (_isEnded) return;
  _isEnded = true;
  AutoBattlerController::isPlayerWinAutoBattler = isPlayerWin;
  AutoBattlerController::isShowAutoBattlerReportPanel = true;
  AutoBattlerReportPanel::isShowing = true;
  if (isPlayerWin) AutoBattlerController::OnPlayerWin();
  // The leaving save carries the rewards and the beaten mark.
  if (AutoBattlerController* battle = AutoBattlerController::Instance.Get()) battle->OnBackToNormalModeButtonTap();
}

}  // namespace thornveil
