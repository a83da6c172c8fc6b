/*
 * Keeps the list of statues, tells other classes which worker classes are buffed, and points the
 * player at a first built statue. Awake lends out two lookups and listens for two events that both
 * lead to CheckTutorial. Statues are held by handle and may vanish, so the methods that
 * dereference the handles have the empty ones dropped first.
 */
#include "game/buildings/StatueController.hpp"

#include <algorithm>

#include "game/buildings/Statue.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/king/Dailyman_Text_Hint.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/camera/Camera_Lerp_Zoom.hpp"
#include "game/presentation/tutorial/HintTutorial.hpp"
#include "game/units/WorkerStatueBuff.hpp"
#include "game/units/Worker_Group_Hover.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

namespace {
// A statue counts as built once its resource node reads as dead; a statue without a node counts as
// unbuilt.
bool IsBuilt(const Statue& s) {
  const Object_Resources* node = s.ObjectResources();
  return node && node->IsDead();
}
}  // namespace

void StatueController::Awake() {
  Instance.Claim(this);
  // The lent lambda captures nothing and looks the controller up at each call, so if it outlives
  // the controller it answers null instead of reaching a destroyed object.
  Worker_Group_Hover::getReadyToOrderStatue = [](Worker_Group* group, bool isGetNewOne) -> Object_Resources* {
    StatueController* statues = Instance.Get();
    return statues ? statues->GetReadyToOrderStatue(group, isGetNewOne) : nullptr;
  };
  WorkerStatueBuff::isWorkerClassBuffActive = [](worker_group::Classes classes) {
    StatueController* statues = Instance.Get();
    return statues && statues->IsWorkerClassBuffActive(classes);
  };
  engine::Handle<StatueController> self(this);
  _subs += Dailyman_Text_Hint::onKingSpeechDone().Subscribe([self] {
    if (self) self->CheckTutorial();
  });
  _subs += World_Controller::onZoneSpawnDone().Subscribe([self] {
    if (self) self->CheckTutorial();
  });
}

void StatueController::OnDestroy() {
  _subs = engine::Subscriptions();
  Instance.Release(this);
}

void StatueController::DropGone() {
  std::erase_if(_statues, [](const engine::Handle<Statue>& h) { return !h; });
}

void StatueController::AddStatueToList(Statue* statue) {
  if (!statue) return;
  for (const auto& h : _statues)
    if (h.Get() == statue) return;
  _statues.emplace_back(statue);
}

int StatueController::GetUnlockedStatueCount() {
  DropGone();
  return static_cast<int>(
      std::count_if(_statues.begin(), _statues.end(), [](const engine::Handle<Statue>& h) { return IsBuilt(*h); }));
}

bool StatueController::IsWorkerClassBuffActive(worker_group::Classes classes) {
  DropGone();
  for (const auto& h : _statues)
    if (h->Classes() == classes) return h->Data().timeLeft > 0.0f;
  return false;
}

Object_Resources* StatueController::GetReadyToOrderStatue(Worker_Group* group, bool) {
  for (const AwaitToOrder& a : _awaitToOrders)
    if (a.wg.Get() == group && a.statue) return a.statue->ObjectResources();
  return nullptr;
}

void StatueController::CheckTutorial() {
  using HintType = hint_tutorial::HintType;
  Save* save = SaveStatic::Save();
  HintTutorial* hints = HintTutorial::Instance.Get();
  if (!save || !hints) return;
  const auto& done = save->hintTutorialInventory.doneHintTypes;
  if (std::find(done.begin(), done.end(), HintType::StatueTap) != done.end()) return;
  // The count stands first because it also drops dead handles, which the loop below relies on when
  // it dereferences each one.
  if (GetUnlockedStatueCount() == 0 || hints->IsAlreadyHadSameHintType(HintType::StatueTap)) return;
  for (const auto& h : _statues) {
    if (!IsBuilt(*h)) continue;
    const glm::vec3 at = h->transform().Position();
    // This is the controller's own offset of 11, not the 7 that Statue declares under the same
    // name; a statue at z 5 gets its hint at z 16.
    hints->ShowInWorld(at + glm::vec3(0.0f, 0.0f, STATUE_HINT_OFFSET), HintType::StatueTap);
    if (Camera_Lerp_To_Target* cam = Camera_Lerp_To_Target::Instance.Get()) cam->LerpTo(at, 1.0f);
    if (Camera_Lerp_Zoom* zoom = Camera_Lerp_Zoom::Instance.Get()) zoom->Zoom(STATUE_HINT_ZOOM, 1.0f);
    return;
  }
}

}  // namespace thornveil
