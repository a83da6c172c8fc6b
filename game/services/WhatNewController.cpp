#include "game/services/WhatNewController.hpp"

#include <string>

#include "engine/loc/Localization.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/autobattler/AutoBattlerReportPanel.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/Dailyman_Text_Hint.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/camera/Camera_Lerp_Zoom.hpp"
#include "game/presentation/hud/Hider.hpp"
#include "game/presentation/input/RapidTapFix.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/services/WhatNewPanel.hpp"

namespace thornveil {

engine::InstanceSlot<WhatNewController> WhatNewController::Instance;

void WhatNewController::Start() {
  Instance.Claim(this);
  // Only the first case that applies runs. A boss return is cleared on the battle side, an
  // invader return by the invader leaving.
  const bool isFocus = AutoBattlerController::isFocusDungeon || AutoBattlerController::isFocusBosses ||
                       AutoBattlerController::isFocusInvader;
  if (AutoBattlerController::isFocusDungeon) {
    AutoBattlerController::isFocusDungeon = false;
    AfterBattleSetup();
    Invoke("OnEndDungeonFocus", AUTO_BATTLER_DUNGEON_WON_TIMER, [this] { OnEndDungeonFocus(); });
    FocusOn(AutoBattlerController::dungeonPosition);
  } else if (AutoBattlerController::isFocusBosses) {
    AfterBattleSetup();
    Invoke("OnEndBossFocus", AUTO_BATTLER_DUNGEON_WON_TIMER, [this] { OnEndBossFocus(); });
    FocusOn(AutoBattlerController::bossPosition);
  } else if (AutoBattlerController::isFocusInvader) {
    AfterBattleSetup();
    Invoke("OnEndInvaderFocus", AUTO_BATTLER_DUNGEON_WON_TIMER, [this] { OnEndInvaderFocus(); });
  }
  if (AutoBattlerController::isShowAutoBattlerReportPanel) {
    if (Hider* hider = Hider::Instance.Get()) hider->HideBubble();
    // A report pending without a fight to look back at (the release notes that would open it
    // are not shown yet) opens at once rather than never.
    if (!isFocus) ShowNow();
  }

  if (isShownThisRun) return;
  isShownThisRun = true;
  // The offline income panel is made first, so it has counted the time away by the time the
  // king is asked to open it.
  if (PanelSpawner::Instance)
    PanelSpawner::Instance->Spawn(PanelSpawner::PanelType::PassiveIncome,
                                  [] { WhatNewPanel::onAutoOpenPassiveIncomePanel().Raise(); });
  else
    WhatNewPanel::onAutoOpenPassiveIncomePanel().Raise();
  if (Dailyman_Text_Hint::Instance) Dailyman_Text_Hint::Instance->ShowFirstMessage();
}

// Every return from a fight brings its report, a fight left early too, so the report's close
// places the returning fighters and forgets the boss.
void WhatNewController::AfterBattleSetup() {
  RapidTapFix::Tap(RapidTapFix::TAP_BLOCK_TIMER);
  if (Tap_Blocker* blocker = Tap_Blocker::Instance.Get()) blocker->BlockNow(AFTER_BATTLE_TAP_BLOCK);
  AutoBattlerController::isWentToAutoBattler = true;
  AutoBattlerController::isShowAutoBattlerReportPanel = true;
  AutoBattlerReportPanel::isShowing = true;
}

void WhatNewController::FocusOn(const glm::vec3& position) {
  if (Camera_Lerp_To_Target* lerp = Camera_Lerp_To_Target::Instance.Get()) lerp->LerpTo(position, 0.0f, {}, true);
  if (Camera_Lerp_Zoom* zoom = Camera_Lerp_Zoom::Instance.Get())
    zoom->Zoom(FOCUS_ZOOM_TO, AUTO_BATTLER_DUNGEON_WON_TIMER, FOCUS_ZOOM_FROM, true);
}

void WhatNewController::OnEndDungeonFocus() { OnEndFocus(); }
void WhatNewController::OnEndBossFocus() { OnEndFocus(); }
void WhatNewController::OnEndInvaderFocus() { OnEndFocus(); }

void WhatNewController::OnEndFocus() {
  AutoBattlerController::isWentToAutoBattler = false;
  ShowNow();
}

void WhatNewController::ShowNow() {
  if (!AutoBattlerController::isShowAutoBattlerReportPanel) return;
  AutoBattlerController::isShowAutoBattlerReportPanel = false;
  if (Hider* hider = Hider::Instance.Get()) hider->HideBubble();
  PanelSpawner* spawner = PanelSpawner::Instance.Get();
  if (!spawner) return;
  spawner->Spawn(PanelSpawner::PanelType::AutoBattlerReportPanel, [] {
    AutoBattlerReportPanel* report = AutoBattlerReportPanel::Instance.Get();
    if (!report) return;
    const bool won = AutoBattlerController::isPlayerWinAutoBattler;
    report->SetupText(engine::Localization::GetTranslation(won ? "victory" : "you_lose"), "", "");
    // A lost fight shows no reward.
    static const std::vector<AutoBattlerSetupData::RewardData> NONE;
    Scriptable_Object_Holder* holder = DataHolder::Data();
    const auto& rewards = won && holder ? holder->GetCurrentAutoBattlerSetupData().rewardDatas : NONE;
    report->Setup(rewards, AutoBattlerController::deadUnits.Get(), AutoBattlerController::permanentDeadUnits.Get());
  });
}

}  // namespace thornveil
