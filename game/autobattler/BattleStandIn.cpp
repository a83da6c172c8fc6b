#include "game/autobattler/BattleStandIn.hpp"

#include "engine/core/Engine.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/autobattler/AutoBattlerReportPanel.hpp"
#include "game/beasts/InvaderSpawner.hpp"
#include "game/foundation/BuildIndex.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Writer.hpp"
#include "game/presentation/flow/Load_Scene_Controller.hpp"

namespace thornveil {

void BattleStandIn::Awake() {
  if (_winButton) buttons_ += _winButton->AddListener([this] { EndFight(true); });
  if (_loseButton) buttons_ += _loseButton->AddListener([this] { EndFight(false); });
}

void BattleStandIn::Start() {
  // The village may focus the fought group as soon as it is back.
  InvaderSpawner::isReadyToFocus = true;
  const bool ask = outcome.Get() == Outcome::Ask;
  if (_winButton) _winButton->gameObject().SetActive(ask);
  if (_loseButton) _loseButton->gameObject().SetActive(ask);
  if (!ask) EndFight(outcome.Get() == Outcome::Win);
}

void BattleStandIn::EndFight(bool isPlayerWin) {
  if (_isEnded) return;
  _isEnded = true;
  AutoBattlerController::isPlayerWinAutoBattler = isPlayerWin;
  AutoBattlerController::isShowAutoBattlerReportPanel = true;
  AutoBattlerReportPanel::isShowing = true;
  if (isPlayerWin) AutoBattlerController::OnPlayerWin();
  engine::Handle<BattleStandIn> self(this);
  auto next = [self] {
    if (!self) return;
    self->_isSaved = true;
    if (outcome.Get() == Outcome::Ask) self->LoadVillage();
  };
  // The rewards and the beaten mark are on disk before the scene changes.
  if (Save* save = SaveStatic::Save())
    save->SaveGameProgress(next);
  else
    next();
}

void BattleStandIn::Update() {
  // A fight decided at once (a headless or scripted run) leaves a fixed number of frames after
  // it ended, waiting for its save then if need be: otherwise the way back to the village would
  // hang on how fast the disk is, not on the run's game time.
  if (!_isEnded || _isLeaving || outcome.Get() == Outcome::Ask) return;
  if (++_framesSinceEnd < FRAMES_BEFORE_LEAVING) return;
  if (!_isSaved) Save_Writer::Instance().WaitForIdle();
  if (_isSaved && !_isLeaving) LoadVillage();
}

void BattleStandIn::LoadVillage() {
  _isLeaving = true;
  AutoBattlerController::isWentToAutoBattler = false;
  if (auto* loader = Load_Scene_Controller::Instance.Get()) loader->OnLoadScene();
  Owner().LoadSceneAsync(static_cast<int>(BuildIndex::Loading));
}

}  // namespace thornveil
