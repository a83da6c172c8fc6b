/*
 * Sends one pooled spark to each listed worker of a class. Fire takes movers from
 * GetAvailableHoming, which keeps them in using_ while they fly. Each mover reports back through
 * ReachEndPosition, which returns it to free_ for a later shot.
 */
#include "game/units/Homing.hpp"

#include <algorithm>

#include "engine/assets/TemplateLibrary.hpp"
#include "game/units/WorkerHolder.hpp"

namespace thornveil {

glm::vec3 Homing::StartPoint() const { return startPosition ? startPosition->transform().Position() : transform().Position(); }

HomingMover* Homing::GetAvailableHoming() {
  // Movers destroyed while idle leave empty handles, which must go before the front one is
  // dereferenced.
  std::erase_if(free_, [](auto& h) { return !h; });
  if (!free_.empty()) {
    HomingMover* mover = free_.front().Get();
    free_.erase(free_.begin());
    // A reused mover still has the place, turn and scale of its last flight, so all three are
    // reset.
    mover->transform().SetPosition(StartPoint());
    mover->transform().SetLocalRotation(glm::quat(1, 0, 0, 0));
    mover->transform().SetLocalScale(glm::vec3(1.0f));
    using_.emplace_back(mover);
    return mover;
  }
  engine::GameObject* copy = engine::TemplateLibrary::Instantiate(homingTemplate.get(), &gameObject());
  if (!copy) return nullptr;
  copy->transform().SetPosition(StartPoint());
  copy->transform().SetLocalScale(glm::vec3(1.0f));
  auto* mover = copy->GetComponent<HomingMover>();
  // A template without a HomingMover can never report back, so its copy is destroyed at once.
  if (!mover) {
    engine::Destroy(copy);
    return nullptr;
  }
  using_.emplace_back(mover);
  return mover;
}

void Homing::Fire(worker_group::Classes classes) {
  WorkerHolder* holder = WorkerHolder::Instance.Get();
  // ListOf gives a pointer to the holder's own list, so the pruning below changes it for other
  // users too.
  WorkerHolder::List* list = holder ? holder->ListOf(classes) : nullptr;
  if (!list) return;
  // Pruned before the walk, and the walk goes over a copy, so nothing the sparks do can change
  // the list under it.
  std::erase_if(*list, [](auto& w) { return !w || w->IsDestroyPending(); });
  const WorkerHolder::List workers = *list;
  for (const auto& worker : workers) {
    HomingMover* mover = GetAvailableHoming();
    if (!mover) return;
    mover->Fire(&worker->gameObject(), StartPoint(), [this](HomingMover* m) { ReachEndPosition(m); });
  }
}

void Homing::ReachEndPosition(HomingMover* homingMover) {
  std::erase_if(using_, [&](auto& h) { return h.Raw() == homingMover; });
  // A second report from the same mover must not list it twice, or two shots could be given one
  // spark.
  bool idle = std::any_of(free_.begin(), free_.end(), [&](auto& h) { return h.Raw() == homingMover; });
  if (!idle) free_.emplace_back(homingMover);
}

}  // namespace thornveil
