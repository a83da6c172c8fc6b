/*
 * Runs the seller's bubble, his countdown, the pointing hint and the tap that leads to the shop
 * offer. ShowBubble starts the countdown and schedules TapHint; Update runs while the component is
 * enabled and calls HideBubble when the time is up. A tap marks the hint as done, opens the shop
 * panel and, once loading is finished, passes the remaining time to showOffer. Move walks him and
 * his followers.
 */
#include "game/visitors/DoubleSpeedMan.hpp"

#include <algorithm>

#include "game/beasts/Invader.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/Get_Timer_By_Second.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/TimerUpdate.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/tutorial/HintTutorial.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/presentation/input/Touch_Tap.hpp"
#include "game/units/Object_Movement.hpp"

namespace thornveil {

using HintType = hint_tutorial::HintType;

namespace {
constexpr const char* TAP_HINT = "TapHint";

bool IsHintDone(HintType type) {
  const Save* s = SaveStatic::Save();
  // No save counts as not done, so the hint may still be shown.
  if (!s) return false;
  const auto& done = s->hintTutorialInventory.doneHintTypes;
  return std::find(done.begin(), done.end(), type) != done.end();
}
}  // namespace

void DoubleSpeedMan::Awake() {
  // Enabled stands for a running countdown: Update waits until ShowBubble switches the component
  // on, and HideBubble switches it off again.
  SetEnabled(false);
  if (_backdropObject) _backdropObject->SetActive(false);
  if (_bubbleObject) _bubbleObject->SetActive(false);
  tap_ = Touch_Tap::onDoubleSpeedManTap.Subscribe([this](engine::GameObject* tapped) { OnDoubleSpeedManTap(tapped); });
}

void DoubleSpeedMan::OnDestroy() { tap_.Reset(); }

void DoubleSpeedMan::ShowBubble(float timer) {
  _timer = std::max(0.0f, timer);
  if (_backdropObject) _backdropObject->SetActive(true);
  if (Resource_Scale_Animation* pop = _backdropScaleAnimation.Get()) pop->PlaySpawn();
  if (_bubbleObject) _bubbleObject->SetActive(true);
  SetEnabled(true);
  if (_timerText) _timerText->SetText(Get_Timer_By_Second::GetTimerBySecond(_timer, true, false));
  BubbleShowEvent();
  // A second ShowBubble restarts the wait for the hint instead of queuing another one.
  CancelInvoke(TAP_HINT);
  Invoke(TAP_HINT, HINT_TUTORIAL_WAIT_TO_HINT, [this] { TapHint(); });
}

void DoubleSpeedMan::HideBubble() {
  if (_backdropObject) _backdropObject->SetActive(false);
  if (_bubbleObject) _bubbleObject->SetActive(false);
  SetEnabled(false);
}

void DoubleSpeedMan::Update() {
  // Real time: the countdown in his bubble is the shop's, which the speed boost does not hurry.
  _timer = std::max(0.0f, TimerUpdate::UpdateWithoutSpeedMultiplier(_timer));
  if (_timer > 0.0f) {
    if (_timerText) _timerText->SetText(Get_Timer_By_Second::GetTimerBySecond(_timer, true, false));
    return;
  }
  HideBubble();
}

void DoubleSpeedMan::TapHint() {
  HintTutorial* hints = HintTutorial::Instance.Get();
  if (!hints || IsHintDone(HintType::DoubleSpeedMan)) return;
  const glm::vec3 at = transform().Position();
  if (Camera_Lerp_To_Target* lerp = Camera_Lerp_To_Target::Instance.Get())
    lerp->LerpTo(at + glm::vec3(0.0f, 0.0f, HINT_TUTORIAL_FOCUS_OFFSET), TAP_GLIDE_SECONDS);
  hints->ShowInWorld(at + glm::vec3(0.0f, 0.0f, HINT_TUTORIAL_HEIGHT), HintType::DoubleSpeedMan);
}

void DoubleSpeedMan::HideHint() {
  if (HintTutorial* hints = HintTutorial::Instance.Get())
    if (hints->IsAlreadyHadSameHintType(HintType::DoubleSpeedMan)) hints->DeleteHint(HintType::DoubleSpeedMan);
  // Recording the type as done also silences a TapHint that is still scheduled, as TapHint returns
  // early for a done type. It is written whether or not a hint was on screen, and listed once.
  if (Save* s = SaveStatic::Save()) {
    auto& done = s->hintTutorialInventory.doneHintTypes;
    if (std::find(done.begin(), done.end(), HintType::DoubleSpeedMan) == done.end())
      done.push_back(HintType::DoubleSpeedMan);
  }
}

void DoubleSpeedMan::OnDoubleSpeedManTap(engine::GameObject*) {
  CancelInvoke(TAP_HINT);
  HideHint();
  ++taps.Get();
  if (Camera_Lerp_To_Target* lerp = Camera_Lerp_To_Target::Instance.Get(); lerp && _bubbleObject)
    lerp->LerpTo(_bubbleObject->transform().Position(), TAP_GLIDE_SECONDS);
  PanelSpawner* spawner = PanelSpawner::Instance.Get();
  if (!spawner) return;
  // The panel and the loading may both answer later, when the seller could be gone, so the handle
  // is checked at each step.
  engine::Handle<DoubleSpeedMan> self(this);
  spawner->Spawn(PanelSpawner::PanelType::ShopInformation, [self] {
    if (!self) return;
    if (AddressableLoading* loading = AddressableLoading::Instance.Get())
      loading->WaitForLoad([self] {
        if (self) self->OpenOffer();
      });
    else
      self->OpenOffer();
  });
}

void DoubleSpeedMan::OpenOffer() {
  // The countdown shown is the bubble's at the moment the panel opens.
  if (auto& show = showOffer.Get()) show(_iapOtherData, _timer);
}

// Only the seller's own order carries the callback, so arrival is reported for him and not for the
// followers. With no unit or no command on him the callback is not passed on and will not run.
void DoubleSpeedMan::Move(glm::vec3 position, Object_Command::OnArrive callback) {
  if (Base_Object* unit = _baseObject.Get())
    if (Object_Command* command = unit->ObjectCommand())
      command->Move(position, callback, STOP_DISTANCE, nullptr, Object_Movement::BypassNavMesh::No,
                    Object_Movement::AgentWarp::Yes);
  for (auto& follower : Followers)
    if (Invader* escort = follower.Get())
      if (Object_Command* command = escort->ObjectCommand())
        command->Move(position, {}, STOP_DISTANCE, nullptr, Object_Movement::BypassNavMesh::No,
                      Object_Movement::AgentWarp::Yes);
}

}  // namespace thornveil
