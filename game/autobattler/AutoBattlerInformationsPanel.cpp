/*
 * Drives two timed banner scenes, each a coroutine over the same panel, round text and king's
 * head. Presenting a match first hides the pieces, then reveals them step by step, calls back
 * partway through and finally hands over to the placement bar and the button strip. Clearing a
 * stage moves the head along the markers in three legs, while the caller gets the time to wait as
 * a plain number.
 */
#include "game/autobattler/AutoBattlerInformationsPanel.hpp"

#include <algorithm>
#include <utility>

#include "engine/loc/Localization.hpp"
#include "game/autobattler/AutoBattlerButtonsPanel.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/foundation/TimerUpdate.hpp"

namespace thornveil {

namespace {

void SetShown(const engine::Handle<engine::GameObject>& object, bool isShown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(isShown);
}

void PlayState(const engine::Handle<engine::Animator>& animator, const char* state) {
  // An animator without a controller has no states to play, so it is skipped.
  if (engine::Animator* a = animator.Get(); a && a->runtimeAnimatorController) a->Play(state);
}

int MaximumStage() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  // Without a data holder the answer is 0, which the fill target in the stage-clear scene tests
  // for before it divides.
  return holder ? holder->GetCurrentAutoBattlerSetupData().maximumStage : 0;
}

}  // namespace

std::string AutoBattlerInformationsPanel::RoundText(int round) {
  return engine::Localization::GetTranslation("round") + " " + std::to_string(round);
}

void AutoBattlerInformationsPanel::ShowStage(const std::string& stageName, const std::string& stageDescription,
                                             int currentStage, int maxStage, std::function<void()> callback) {
  if (engine::Text* t = _stageNameText.Get()) t->SetText(stageName);
  if (engine::Text* t = _stageDescriptionText.Get()) t->SetText(stageDescription);
  // Stages count from 0 and rounds from 1, so stage 0 reads as round 1.
  if (engine::Text* t = _roundText.Get()) t->SetText(RoundText(currentStage + 1));
  // The pieces are hidden before the coroutine starts, so a replay over a half-shown banner begins
  // with none of them visible.
  SetShown(_panelObject, false);
  if (engine::RectTransform* head = _currentStageObject.Get()) head->gameObject().SetActive(false);
  SetShown(_stageObject, false);
  for (const auto& marker : _stageObjects) SetShown(marker, false);
  // A presentation stopped here drops its callback if it had not yet reached it.
  StopRoutine(_showCoroutine);
  _showCoroutine = StartRoutine(ShowCoroutine(maxStage, std::move(callback)));
}

engine::Routine AutoBattlerInformationsPanel::ShowCoroutine(int maxStage, std::function<void()> callback) {
  SetShown(_panelObject, true);
  PlayState(_stageInformationAnimator, "Appear");
  // A boss or an invader fought from the village is one fight: no stages to show.
  const bool isSkip = AutoBattlerController::isFocusBosses || AutoBattlerController::isFocusInvader;
  if (engine::Text* t = _roundText.Get()) t->gameObject().SetActive(!isSkip);
  if (engine::Animator* head = _kingHeadAnimator.Get()) {
    // The stage-clear scene switches this animator off, so it has to be on again before it can
    // play.
    head->SetEnabled(true);
    PlayState(_kingHeadAnimator, "Appear");
  }
  co_await engine::WaitSeconds{_delayToShowStage};
  if (engine::Animator* line = _lineAnimator.Get()) {
    // The speed is set before the line is shown again: 4 stages draw at full speed, 5 at a tenth.
    line->speed = maxStage >= MANY_STAGES ? 0.1f : 1.0f;
    line->gameObject().SetActive(false);
  }
  if (!isSkip) {
    SetShown(_stageObject, true);
    // The shorter of the stage count and the marker list ends the loop: 5 stages with 3 markers
    // show 3.
    for (int i = 0; i < maxStage && i < static_cast<int>(_stageObjects.size()); ++i) SetShown(_stageObjects[i], true);
    co_await engine::WaitSeconds{_delayToBetweenStage};
    if (engine::Animator* line = _lineAnimator.Get()) line->gameObject().SetActive(true);
    co_await engine::WaitSeconds{_delayToCurrentStage};
    if (engine::RectTransform* head = _currentStageObject.Get()) head->gameObject().SetActive(true);
  }
  co_await engine::WaitSeconds{_delayToRoundHint};
  // The callback runs while the banner is still up; the closing delay and the fade-out, 3 s by
  // default, pass before the panel goes.
  if (callback) callback();
  co_await engine::WaitSeconds{_delayToClose};
  PlayState(_backgroundAnimator, "Fade Out");
  co_await engine::WaitSeconds{_fadeOutTimer};
  SetShown(_panelObject, false);
  if (AutoBattlerController* battle = AutoBattlerController::Instance.Get()) battle->PlacementBarUpdate(false, false);
  if (AutoBattlerButtonsPanel* strip = AutoBattlerButtonsPanel::Instance.Get()) {
    strip->LifeBarUpdate(false);
    strip->ShowPanel(true);
  }
}

float AutoBattlerInformationsPanel::StageClear() {
  StopRoutine(_stageClearCoroutine);
  _stageClearCoroutine = StartRoutine(StageClearCoroutine());
  // The sum follows the coroutine's waits and its three legs, two of them staggers; the defaults
  // give 2 + 1 + 2 + 2 * 0.15 = 5.3 s. A wait or leg added there has to be added here too.
  return _delayToShowStageClear + _moveTimer + _delayToHide + 2.0f * _moveStaggerTimer;
}

engine::Routine AutoBattlerInformationsPanel::StageClearCoroutine() {
  SetShown(_panelObject, true);
  PlayState(_stageInformationAnimator, "Stage Clear");
  PlayState(_kingHeadAnimator, "Stage Clear");
  // Its animation would hold the head where it is.
  if (engine::Animator* head = _kingHeadAnimator.Get()) head->SetEnabled(false);
  co_await engine::WaitSeconds{_delayToShowStageClear};

  const AutoBattlerController* battle = AutoBattlerController::Instance.Get();
  const int stage = battle ? battle->CurrentStage() : 0;
  const int maximumStage = MaximumStage();
  // The battle still reports the stage just won, so the coming round is stage + 2: of 3 stages,
  // winning stage 0 shows 2, and winning stage 2 stays at 3.
  if (engine::Text* t = _roundText.Get()) t->SetText(RoundText(std::min(stage + 2, maximumStage)));
  if (stage >= 0 && stage < static_cast<int>(_conqueredObjects.size())) SetShown(_conqueredObjects[stage], true);

  engine::RectTransform* head = _currentStageObject.Get();
  const glm::vec2 startPos = head ? head->anchoredPosition : glm::vec2(0.0f);
  const glm::vec2 staggerPos = startPos - glm::vec2(STAGGER_DISTANCE, 0.0f);
  const int count = static_cast<int>(_conqueredAnimators.size());
  // The head aims for the next stage's marker, or for this stage's own when the row ends: with 3
  // markers, stage 0 aims at 1 and stage 2 at 2.
  const int target = stage + 1 < count ? stage + 1 : stage;
  glm::vec2 endPos = startPos;
  if (target >= 0 && target < count)
    if (const engine::RectTransform* mark = _conqueredAnimators[target].Get()) endPos = mark->anchoredPosition;
  if (stage + 1 >= maximumStage) endPos.x += FINAL_WALK_DISTANCE;
  const glm::vec2 endStaggerPos = endPos + glm::vec2(STAGGER_DISTANCE, 0.0f);

  engine::Image* fill = _progressionImage.Get();
  // The bar moves from its present fill to the target below: of three stages, winning the first or
  // second gives a target of 0 and the third gives 1.
  const float currentFillAmount = fill ? fill->fillAmount : 0.0f;
  // Whole stages over all: the bar stays until the last stage is won, then fills.
  const float targetFillAmount = maximumStage > 0 ? static_cast<float>((stage + 1) / maximumStage) : 0.0f;

  struct Leg {
    glm::vec2 from, to;
    float seconds;
    bool isFilling;
  };
  // A step back, the long walk past the goal, then a return onto it. From x 100 to a goal at 300
  // the legs run 100 to 50, 50 to 350 and 350 to 300. The bar fills during the first leg alone.
  const Leg legs[] = {{startPos, staggerPos, _moveStaggerTimer, true},
                      {staggerPos, endStaggerPos, _moveTimer, false},
                      {endStaggerPos, endPos, _moveStaggerTimer, false}};
  for (const Leg& leg : legs) {
    // The won stage's mark appears as the long walk begins; the leg is recognised by its address,
    // as the loop has no index.
    if (&leg == &legs[1] && stage >= 0 && stage < count)
      if (engine::RectTransform* mark = _conqueredAnimators[stage].Get()) {
        mark->gameObject().SetActive(true);
        if (auto* animator = mark->gameObject().GetComponent<engine::Animator>();
            animator && animator->runtimeAnimatorController)
          animator->Play("Show");
      }
    // Each leg draws t = 1 before it ends, so the head arrives however long the frames are, and a
    // leg of zero seconds jumps there at once. The break skips the frame wait, so the next leg
    // starts in the same frame.
    for (float elapsed = 0.0f;;) {
      elapsed = TimerUpdate::UpdateIncreaseWithoutSpeedMultiplier(elapsed);
      const float t = leg.seconds > 0.0f ? std::clamp(elapsed / leg.seconds, 0.0f, 1.0f) : 1.0f;
      if ((head = _currentStageObject.Get())) head->anchoredPosition = leg.from + (leg.to - leg.from) * t;
      if (leg.isFilling && (fill = _progressionImage.Get()))
        fill->SetFillAmount(currentFillAmount + (targetFillAmount - currentFillAmount) * t);
      if (t >= 1.0f) break;
      co_await engine::WaitFrame{};
    }
  }
  co_await engine::WaitSeconds{_delayToHide};
  PlayState(_backgroundAnimator, "Fade Out");
  co_await engine::WaitSeconds{_fadeOutTimer};
  SetShown(_panelObject, false);
}

}  // namespace thornveil
