/*
 * Dresses and shows a fixed set of resting figures. Enter takes one figure per call and notes its
 * classes, and ResetAll hides them all and empties that list. A single figure cannot be given
 * back, so the list only grows between resets.
 */
#include "game/buildings/HotspringRestingVisual.hpp"

#include "game/data/Game_Database.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/units/Worker_Data.hpp"

namespace thornveil {

void HotspringRestingVisual::Enter(worker_group::Classes classes, worker_group::SubClasses subClasses) {
  for (std::size_t i = 0; i < objWorkers.size(); ++i) {
    engine::GameObject* o = objWorkers[i].Get();
    // Being active is the only sign that a figure is taken. With figure 0 shown and handle 1
    // empty, the next worker gets figure 2.
    if (!o || o->ActiveSelf()) continue;
    Dress(i, classes, subClasses);
    o->SetActive(true);
    _figures.push_back({classes, subClasses});
    return;
  }
}

void HotspringRestingVisual::Dress(std::size_t index, worker_group::Classes classes,
                                   worker_group::SubClasses subClasses) {
  const auto cls = static_cast<std::size_t>(classes);
  // Picture and animator are handled separately, so a figure lacking one still gets the other.
  if (index < lookWorkers.size() && cls < classLooks.size() && classLooks[cls])
    if (engine::SpriteRenderer* look = lookWorkers[index].Get()) look->ShowSprite(classLooks[cls].get());
  engine::Animator* anim = index < animWorkers.size() ? animWorkers[index].Get() : nullptr;
  if (!anim) return;
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  const Game_Database* db = holder ? holder->GameDatabase.get() : nullptr;
  const Worker_Data* worker = db ? db->GetWorkerByType(classes, subClasses) : nullptr;
  engine::AnimatorControllerPtr controller;
  if (worker)
    controller = subClasses == worker_group::SubClasses::None ? worker->GetAnimatorController()
                                                              : worker->GetSubClassAnimator(subClasses);
  // Without a controller the animator keeps the one it has.
  if (!controller) return;
  // The parameter and state below belong to this controller, so it goes in first.
  anim->runtimeAnimatorController = std::move(controller);
  anim->SetInteger("key", 0);
  anim->Play("Idle");
}

void HotspringRestingVisual::ResetAll() {
  _figures.clear();
  for (auto& figure : objWorkers)
    if (engine::GameObject* o = figure.Get()) o->SetActive(false);
  if (engine::GameObject* particle = _objParticle.Get()) particle->SetActive(false);
}

}  // namespace thornveil
