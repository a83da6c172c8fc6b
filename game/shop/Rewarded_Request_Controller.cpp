/*
 * Keeps one countdown per saved world and does nothing else visible. The world's init event fills
 * the countdown when it is empty, Update runs it down, and on reaching zero it is filled again
 * only if the tuning asks for an instant restart. The countdown lives in the save data, so this
 * component holds no time of its own.
 */
#include "game/shop/Rewarded_Request_Controller.hpp"

#include "game/data/Game_Settings.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/foundation/TimerUpdate.hpp"
#include "game/units/Worker_Group_Hover.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

namespace {

Save::Data* CurrentWorld() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder ? holder->SaveData() : nullptr;
}

const GameSettingData* Tuning() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder && holder->GameSetting ? &holder->GameSetting->gameSettingData : nullptr;
}

}  // namespace

void Rewarded_Request_Controller::Awake() {
  Instance.Claim(this);
  init_ = World_Controller::onInit().Subscribe([this] { Initialize(); });
  // The hook is static and captures nothing: it looks the controller up on each call, so a call
  // after the controller is gone does nothing.
  Worker_Group_Hover::tryToTurnToRewardedRequestBubble = [](Worker_Group* group) {
    if (Rewarded_Request_Controller* controller = Instance.Get()) controller->TryToTurnToRewardedRequestBubble(group);
  };
}

void Rewarded_Request_Controller::OnDestroy() {
  init_ = {};
  Instance.Release(this);
}

void Rewarded_Request_Controller::Initialize() {
  Save::Data* world = CurrentWorld();
  const GameSettingData* tuning = Tuning();
  // A countdown still above 0 is kept, so a saved one carries on instead of starting over.
  if (!world || !tuning || world->rewardedRequestCooldown > 0.0f) return;
  world->rewardedRequestCooldown =
      world->isFirstRewardedRequestPass ? tuning->secondAndLaterRewardedRequest : tuning->firstRewardedRequest;
}

void Rewarded_Request_Controller::Update() {
  Save::Data* world = CurrentWorld();
  // A countdown at rest stops here, so the steps below the next check run only on the tick that
  // brings it from above 0 down to 0 or less.
  if (!world || world->rewardedRequestCooldown <= 0.0f) return;
  world->rewardedRequestCooldown = TimerUpdate::Update(world->rewardedRequestCooldown, 1.0f);
  if (world->rewardedRequestCooldown > 0.0f) return;
  const GameSettingData* tuning = Tuning();
  if (tuning && tuning->isRewardedRequestTimerRestartInstantly) {
    FindAvailableBubble();
    // This can refill the countdown only because it has just run out; Initialize refuses while
    // time is left.
    Initialize();
  }
}

void Rewarded_Request_Controller::FindAvailableBubble() {
  if (!IS_ACTIVE) return;
  _isFound = false;
  _availableGroups.clear();
}

// Switched off: every call is accepted and changes nothing.
void Rewarded_Request_Controller::TryToTurnToRewardedRequestBubble(Worker_Group*) {
  Save::Data* world = CurrentWorld();
  if (world && world->rewardedRequestCooldown > 0.0f) return;
}

}  // namespace thornveil
