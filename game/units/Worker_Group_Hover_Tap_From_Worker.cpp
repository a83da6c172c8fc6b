/*
 * Narrows a tap event heard by each live instance down to the one worker that was hit. The handler
 * drops taps on other objects, then logs the name and raises either the newcomer or the group
 * event. Camera, sound and haptics follow, and last the group's entry is removed from the world's
 * bubble reduction inventory. The two logs are static, so all instances append to the same lists,
 * which the summary writes out as JSON.
 */
#include "game/units/Worker_Group_Hover_Tap_From_Worker.hpp"

#include "engine/json/Json.hpp"
#include "game/foundation/AndroidManager.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/presentation/bubbles/BubbleReductionInventory.hpp"
#include "game/presentation/camera/Camera_Follow_Target.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/input/Touch_Tap.hpp"
#include "game/units/Wandering_Worker_Bubble.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"

namespace thornveil {

std::string Worker_Group_Hover_Tap_From_Worker::SummaryJson() {
  std::string out;
  engine::json::Writer w(out);
  w.BeginObject();
  w.Key("groups");
  w.BeginArray();
  for (const auto& name : tappedGroups.Get()) w.String(name);
  w.EndArray();
  w.Key("newcomers");
  w.BeginArray();
  for (const auto& name : tappedNewcomers.Get()) w.String(name);
  w.EndArray();
  w.EndObject();
  return out;
}

void Worker_Group_Hover_Tap_From_Worker::Awake() {
  // The lambda captures this, so the subscription must not outlive the component; OnDestroy
  // replaces it with an empty one.
  _tapSubscription = Touch_Tap::onWorkerTap.Subscribe([this](engine::GameObject* tapped) { OnWorkersTap(tapped); });
}

void Worker_Group_Hover_Tap_From_Worker::OnDestroy() { _tapSubscription = {}; }

void Worker_Group_Hover_Tap_From_Worker::OnWorkersTap(engine::GameObject* tapListener) {
  engine::GameObject* own = _tapObject ? _tapObject.Get() : &gameObject();
  if (!tapListener || tapListener != own) return;
  Worker* tappedWorker = worker.Get();
  if (!tappedWorker) return;
  // A visiting wiseman answers through his bubble only: a tap on his body does nothing.
  if (const auto& wiseman = Wandering_Worker_Bubble::getWiseman.Get(); wiseman && wiseman(tappedWorker).isUsing) return;
  // A pet answers its own tap, which comes with the pets; the camera and sound still follow.
  Worker_Group* group = tappedWorker->DynamicWorkerGroup();
  if (!isSpecialWorker) {
    // The hook is tested before it is called, since calling an empty std::function throws. With no
    // hook set, a worker that has a group counts as a group worker. The else branch may
    // dereference group because a null one always lands here.
    const bool newcomer = !group || (isNewComer.Get() && isNewComer.Get()(tappedWorker));
    if (newcomer) {
      tappedNewcomers.Get().push_back(tappedWorker->gameObject().Name());
      onNewWorkerTap.Raise(tappedWorker);
    } else {
      tappedGroups.Get().push_back(group->gameObject().Name());
      onWorkerTap.Raise(group);
    }
  }
  if (Camera_Follow_Target* camera = Camera_Follow_Target::Instance.Get())
    camera->Follow(&tappedWorker->gameObject(), false, false);
  if (SFX_Controller* sfx = SFX_Controller::Instance.Get())
    sfx->PlayWorkerResponse(tappedWorker->transform().Position());
  if (Save::isShake() > 0) AndroidManager::HapticFeedback();
  // The group is read again: a listener may have moved the worker to another group.
  group = tappedWorker->DynamicWorkerGroup();
  // A worker without a group has no entry to lift, as entries are keyed by the group's object
  // name.
  if (!group) return;
  Save* save = SaveStatic::Save();
  if (Save::Data* world = save ? save->GetWorldData(-1) : nullptr)
    world->bubbleReductionInventory.Remove(group->gameObject().Name(), BubbleReductionInventory::ReductionType::Worker,
                                           true);
}

}  // namespace thornveil
