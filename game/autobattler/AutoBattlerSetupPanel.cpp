#include "game/autobattler/AutoBattlerSetupPanel.hpp"

#include "engine/core/Engine.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/beasts/Invader.hpp"
#include "game/beasts/InvaderBubble.hpp"
#include "game/foundation/BuildIndex.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/flow/Load_Scene_Controller.hpp"

namespace thornveil {

void AutoBattlerSetupPanel::Awake() {
  BasePanelStyle2::Awake();
  Instance.Claim(this);
}

void AutoBattlerSetupPanel::OnDestroy() {
  BasePanelStyle2::OnDestroy();
  Instance.Release(this);
}

void AutoBattlerSetupPanel::Setup(int lv, AutoBattlerSetListData::Group group, Invader* invader) {
  _invader = engine::Handle<Invader>(invader);
  _isLaunching = false;
  Scriptable_Object_Holder* holder = DataHolder::Data();
  const Save::Data* world = holder ? holder->SaveData() : nullptr;
  const bool noWorker = !world || world->save_Workers.GetAvailableWorkerCount() < 1;
  if (engine::GameObject* warning = _notEnoughWorkerObject.Get()) warning->SetActive(noWorker);
  for (std::size_t i = 0; i < _energyBars.size(); ++i)
    if (engine::GameObject* bar = _energyBars[i].Get()) bar->SetActive(static_cast<int>(i) < lv);
  for (std::size_t i = 0; i < _leaderIllustrations.size(); ++i)
    if (engine::GameObject* picture = _leaderIllustrations[i].Get())
      picture->SetActive(static_cast<int>(i) == static_cast<int>(group));
}

void AutoBattlerSetupPanel::OnBackButtonTap() {
  BasePanelStyle2::OnBackButtonTap();
  AutoBattlerController::invaderId = 0;
  AutoBattlerController::isFocusInvader = false;
  if (Invader* invader = _invader.Get())
    if (InvaderBubble* bubble = invader->GetInvaderBubble()) bubble->ShowBubble(true);
}

void AutoBattlerSetupPanel::OnFightButtonTap() {
  // A second tap while the save is under way would queue a second scene load.
  if (_isLaunching) return;
  _isLaunching = true;
  HidePanel();
  engine::Handle<AutoBattlerSetupPanel> self(this);
  auto next = [self] {
    if (self) self->LoadBattle();
  };
  if (Save* save = SaveStatic::Save())
    save->SaveGameProgress(next);
  else
    next();
}

void AutoBattlerSetupPanel::LoadBattle() {
  AutoBattlerController::isWentToAutoBattler = true;
  AutoBattlerController::isTrainingGround = false;
  if (auto* loader = Load_Scene_Controller::Instance.Get()) loader->OnLoadScene();
  Owner().LoadSceneAsync(static_cast<int>(BuildIndex::Loading));
}

}  // namespace thornveil
