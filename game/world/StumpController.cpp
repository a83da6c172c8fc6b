/*
 * Keeps the list of felled nodes that wait for cleaning, and announces each new one through
 * onAddStump. Nodes are held by handle, so one destroyed without being taken off reads as empty,
 * and the queries that look at single stumps pass over it.
 */
#include "game/world/StumpController.hpp"

#include <algorithm>

#include "game/world/Object_Resources.hpp"

namespace thornveil {

using namespace engine;

InstanceSlot<StumpController> StumpController::Instance;

Event<Object_Resources*>& StumpController::onAddStump() {
  static Event<Object_Resources*> e;
  return e;
}

void StumpController::Awake() { Instance.Claim(this); }
void StumpController::OnDestroy() { Instance.Release(this); }

bool StumpController::IsListed(const Object_Resources* stump) const {
  return std::any_of(_stumps.begin(), _stumps.end(),
                     [&](const Handle<Object_Resources>& h) { return h && h.Get() == stump; });
}

void StumpController::AddStump(Object_Resources* stump) {
  // A null or already listed node raises no event, so registering the same stump again does no
  // harm.
  if (!stump || IsListed(stump)) return;
  _stumps.emplace_back(stump);
  // Raised after the insertion, so a listener that queries the controller already finds the stump.
  onAddStump().Raise(stump);
}

void StumpController::DeleteStump(Object_Resources* stump) {
  // Entries whose node is gone are swept out in the same pass.
  std::erase_if(_stumps, [&](const Handle<Object_Resources>& h) { return !h || h.Raw() == stump; });
}

bool StumpController::IsHadStump(bool isMarkCheck) const {
  if (!isMarkCheck) return !_stumps.empty();
  return std::any_of(_stumps.begin(), _stumps.end(),
                     [](const Handle<Object_Resources>& h) { return h && !h->IsMarked(); });
}

}  // namespace thornveil
