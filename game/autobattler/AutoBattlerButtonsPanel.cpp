/*
 * Connects the strip's buttons and toggles to the match: a tap goes through a handler here to the
 * running controller, while the developer toggles write the controller's static switches. Start
 * makes the subscriptions and OnDestroy clears them. The round clock is the controller's static
 * roundDuration, which Update advances during a fight and the Ready tap sets back to zero. The
 * controller calls ShowPanel and LifeBarUpdate as rounds start and end. Scene pieces are looked up
 * at the moment of use, so an absent one is passed over.
 */
#include "game/autobattler/AutoBattlerButtonsPanel.hpp"

#include <functional>

#include "engine/device/Device.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/autobattler/AutoBattlerDragger.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Get_Timer_By_Second.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/foundation/TimerUpdate.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/bubbles/Emoji_Bubble.hpp"
#include "game/presentation/input/RapidTapFix.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/units/Base_Object.hpp"

namespace thornveil {

namespace {

using Controller = AutoBattlerController;

void SetShown(const engine::Handle<engine::GameObject>& object, bool isShown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(isShown);
}

// An animator without a controller asset has no states to play, so it is skipped like a missing
// one.
void PlayState(const engine::Handle<engine::Animator>& animator, const char* state) {
  if (engine::Animator* a = animator.Get(); a && a->runtimeAnimatorController) a->Play(state);
}

}  // namespace

void AutoBattlerButtonsPanel::Start() {
  Instance.Claim(this);
  if (engine::Button* ready = _traningGroudReadyButton.Get())
    ready->gameObject().SetActive(Controller::isTrainingGround);
  const std::pair<engine::Button*, void (AutoBattlerButtonsPanel::*)()> buttons[] = {
      {_traningGroudReadyButton.Get(), &AutoBattlerButtonsPanel::OnReadyButtonTap},
      {_exitButton.Get(), &AutoBattlerButtonsPanel::OnExitButtonTap},
      {_cheatButton.Get(), &AutoBattlerButtonsPanel::OnCheatButtonTap},
      {_spawnPlayerUnitButton.Get(), &AutoBattlerButtonsPanel::OnSpawnPlayerUnitButtonTap},
      {_spawnOpponentUnitButton.Get(), &AutoBattlerButtonsPanel::OnSpawnOpponentUnitButtonTap},
      {_clearAllUnitButton.Get(), &AutoBattlerButtonsPanel::OnClearAllUnitButtonTap}};
  // The init capture copies the member pointer out of the table, which is gone once Start returns.
  // The callbacks also hold a raw this, which is why OnDestroy has to drop them.
  for (const auto& [button, tap] : buttons)
    if (button) _subscriptions += button->AddListener([this, tap = tap] { (this->*tap)(); });
  SetShown(_cheatPanelObject, false);
  using Write = std::function<void(bool)>;
  const std::pair<engine::Toggle*, Write> toggles[] = {
      {_enemyInfiniteDamageToggle.Get(), [](bool on) { Controller::isEnemyInfiniteDamage = on; }},
      {_playerInfiniteDamageToggle.Get(), [](bool on) { Controller::isPlayerInfiniteDamage = on; }},
      {_enemy1HitFullSpToggle.Get(), [](bool on) { Controller::isEnemy1HitFullSp = on; }},
      {_player1HitFullSpToggle.Get(), [](bool on) { Controller::isPlayer1HitFullSp = on; }},
      {_oneEnemyToggle.Get(), [](bool on) { Controller::isOneEnemy = on; }},
      {_oneLifeToggle.Get(), [](bool on) { Controller::isOneLife = on; }},
      {_colliderToggle.Get(),
       [](bool on) {
         Controller::isUseBattlefieldCollider = on;
         if (Controller* battle = Controller::Instance.Get()) battle->OnCheckBattlefieldCollider();
       }},
      {_knockbackToggle.Get(), [](bool on) { Controller::isTerrainStopKnockback = on; }}};
  // These listeners must be in place before the two SetIsOn calls below, which reach the
  // controller's switches through them.
  for (const auto& [toggle, write] : toggles)
    if (toggle) _subscriptions += toggle->onValueChanged.Subscribe(write);
  // Through the change handlers, so a toggle already in that state writes nothing.
  if (engine::Toggle* collider = _colliderToggle.Get()) collider->SetIsOn(!Controller::isFocusBosses);
  if (engine::Toggle* knockback = _knockbackToggle.Get()) knockback->SetIsOn(true);
}

void AutoBattlerButtonsPanel::OnDestroy() {
  _subscriptions.Clear();
  SetShown(_cheatPanelObject, false);
  Instance.Release(this);
}

void AutoBattlerButtonsPanel::Update() {
  const Controller* battle = Controller::Instance.Get();
  // The clock runs with the Battle state, which the controller enters one second before it starts
  // the fighters, so that second is counted too. It stands still during placement and endings.
  if (!battle || battle->CurrentState() != Controller::State::Battle) return;
  Controller::roundDuration = TimerUpdate::UpdateIncrease(Controller::roundDuration, 1.0f);
  if (engine::Text* text = _timerText.Get())
    text->SetText(Get_Timer_By_Second::GetTimeSpanBySecond(Controller::roundDuration, true));
}

void AutoBattlerButtonsPanel::TapFeedback() {
  RapidTapFix::Tap();
  if (Tap_Blocker* blocker = Tap_Blocker::Instance.Get()) blocker->BlockNow(RapidTapFix::TAP_BLOCK_TIMER);
  if (SFX_Controller* sfx = SFX_Controller::Instance.Get()) sfx->PlayButtonTap();
}

void AutoBattlerButtonsPanel::ShowPanel(bool isShow) {
  if (engine::Button* cheat = _cheatButton.Get()) cheat->gameObject().SetActive(engine::Device::Facts().isDebugBuild);
  // A hide still waiting from an earlier call would otherwise switch the panel off again after a
  // quick re-show.
  CancelInvoke("HidePanel");
  if (isShow) {
    SetShown(_panelObject, true);
    PlayState(_panelAnimator, "Show");
    PlayState(_panelExitAnimator, "Show");
    SetShown(_panelExitObject, true);
  } else {
    PlayState(_panelAnimator, "Hide");
    SetShown(_cheatPanelObject, false);
    // The object goes off only after the hide animation has had its half second. The callback
    // holds a handle because the strip may be destroyed in the meantime.
    engine::Handle<AutoBattlerButtonsPanel> self(this);
    Invoke("HidePanel", SHOW_HIDE_ANIMATE_TIMER, [self] {
      if (AutoBattlerButtonsPanel* panel = self.Get()) SetShown(panel->_panelObject, false);
    });
    // The training ground keeps its way out while its rounds run.
    if (!Controller::isTrainingGround) PlayState(_panelExitAnimator, "Hide");
  }
  // A one-way latch: the exit button's entry plays on the first call, whether that call shows or
  // hides the strip, and is not replayed.
  if (!_isShowExitButton) {
    _isShowExitButton = true;
    PlayState(_exitButtonAnimator, "Show");
  }
}

void AutoBattlerButtonsPanel::LifeBarUpdate(bool /*isAnimateLife*/) {
  const Controller* battle = Controller::Instance.Get();
  Scriptable_Object_Holder* holder = DataHolder::Data();
  const int lives = battle ? battle->life : 0;
  const int maximum = battle && holder ? holder->GetCurrentAutoBattlerSetupData().maximumLife : 0;
  // With a maximum of 3 and 1 life left, hearts 0 to 2 show and lost marks 1 and 2 lie over them.
  // Without a match both counts are 0.
  for (std::size_t i = 0; i < _lifeObjects.size(); ++i) SetShown(_lifeObjects[i], static_cast<int>(i) < maximum);
  for (std::size_t i = 0; i < _lostLifeObjects.size(); ++i) SetShown(_lostLifeObjects[i], static_cast<int>(i) >= lives);
}

void AutoBattlerButtonsPanel::OnReadyButtonTap() {
  // A tap during a drag is dropped before anything changes, so no round begins with a fighter in
  // hand.
  if (const AutoBattlerDragger* dragger = AutoBattlerDragger::Instance.Get(); dragger && dragger->IsDragging()) return;
  TapFeedback();
  Controller* battle = Controller::Instance.Get();
  if (battle) {
    for (const auto& handle : battle->opponentUnits)
      if (const WorkerSense* sense = handle.Get())
        if (Base_Object* body = sense->Body())
          if (Emoji_Bubble* bubble = body->EmojiBubble()) bubble->HideEmoji();
    // This is the same test with which BattleStart refuses a round, so a refused tap leaves the
    // timer panel as it was.
    if (battle->IsPlayable()) SetShown(_timerObjectPanel, Controller::isTrainingGround);
  }
  // Reset before BattleStart sets the Battle state, from which Update begins to add time.
  Controller::roundDuration = 0.0f;
  if (engine::Text* text = _timerText.Get()) text->SetText(Get_Timer_By_Second::GetTimeSpanBySecond(0.0f, true));
  if (battle) battle->BattleStart();
}

void AutoBattlerButtonsPanel::OnExitButtonTap() {
  // Unlike the other taps, this one is refused while an earlier tap still blocks. The sound waits
  // for the controller check, so a tap without a match is silent.
  if (RapidTapFix::IsTapBlockingNow()) return;
  RapidTapFix::Tap();
  if (Tap_Blocker* blocker = Tap_Blocker::Instance.Get()) blocker->BlockNow(RapidTapFix::TAP_BLOCK_TIMER);
  Controller* battle = Controller::Instance.Get();
  if (!battle) return;
  if (SFX_Controller* sfx = SFX_Controller::Instance.Get()) sfx->PlayButtonTap();
  if (battle->CurrentState() == Controller::State::Battle) return battle->StopBattle();
  Controller::roundDuration = 0.0f;
  battle->OnBackToNormalModeButtonTap();
}

void AutoBattlerButtonsPanel::OnCheatButtonTap() {
  TapFeedback();
  SetShown(_cheatPanelObject, true);
}

void AutoBattlerButtonsPanel::OnSpawnPlayerUnitButtonTap() {
  if (Controller* battle = Controller::Instance.Get()) battle->TestSpawnPlayerUnit();
}

void AutoBattlerButtonsPanel::OnSpawnOpponentUnitButtonTap() {
  if (Controller* battle = Controller::Instance.Get()) battle->TestSpawnOpponentUnit();
}

void AutoBattlerButtonsPanel::OnClearAllUnitButtonTap() {
  if (Controller* battle = Controller::Instance.Get()) battle->OnClearAllUnitButtonTap();
}

}  // namespace thornveil
