/*
 * Hands out copies of one template and takes them back for reuse. GetObjectFromPool prefers an
 * idle copy and falls back to SpawnMore; both record the copy as in use and arm its
 * Pooling_Returner, if it has one, which later calls Return. A copy moves between the using and
 * unused lists, held by handles because it can be destroyed elsewhere.
 */
#include "game/foundation/Pooling.hpp"

#include <algorithm>

#include "engine/assets/TemplateLibrary.hpp"
#include "game/foundation/Pooling_Returner.hpp"

namespace thornveil {

using namespace engine;

void Pooling::Awake() {
  _unusedObjects.clear();
  _usingObjects.clear();
  _temporaryObjects.clear();
  _takenCount = 0;
  _returnedCount = 0;
}

void Pooling::Spawn(glm::vec3 position, float scale) { SpawnAndReturnObject(position, scale); }

GameObject* Pooling::SpawnAndReturnObject(glm::vec3 position, float scale) {
  GameObject* copy = GetObjectFromPool();
  if (!copy) return nullptr;
  copy->transform().SetPosition(position);
  copy->transform().SetLocalScale(glm::vec3(scale));
  return copy;
}

void Pooling::Arm(GameObject& copy) {
  if (auto* r = copy.GetComponent<Pooling_Returner>()) r->Arm(this);
}

void Pooling::MarkUsing(GameObject* copy) {
  // Copies that died with something else (a scene's camera holding a looping sound) leave the
  // list here, so it does not grow with every scene load.
  std::erase_if(_usingObjects, [](const Handle<GameObject>& h) { return !h; });
  bool present = std::any_of(_usingObjects.begin(), _usingObjects.end(), [&](auto& h) { return h.Raw() == copy && h; });
  if (!present) _usingObjects.emplace_back(copy);
  // Counts each handout, even when the copy was already listed as in use.
  ++_takenCount;
}

GameObject* Pooling::GetObjectFromPool() {
  if (!_unusedObjects.empty()) {
    // Idle copies may have died or be about to; removing them can empty the list, hence the second
    // check.
    std::erase_if(_unusedObjects, [](const Handle<GameObject>& h) { return !h || h->IsDestroyPending(); });
    if (!_unusedObjects.empty()) {
      GameObject* copy = _unusedObjects.front().Get();
      _unusedObjects.erase(_unusedObjects.begin());
      MarkUsing(copy);
      copy->SetActive(true);
      Arm(*copy);
      return copy;
    }
  }
  return SpawnMore();
}

GameObject* Pooling::SpawnMore() {
  GameObject* copy = TemplateLibrary::Instantiate(_template.get(), Parent());
  if (!copy) return nullptr;
  Arm(*copy);
  MarkUsing(copy);
  return copy;
}

GameObject* Pooling::Parent() { return &gameObject(); }

// A copy that was not listed as in use is still hidden, reparented and kept as idle, but not
// counted as returned.
void Pooling::Return(GameObject* poolObject) {
  if (!poolObject) return;
  poolObject->SetActive(false);
  if (poolObject->Parent() != &gameObject()) poolObject->SetParent(&gameObject(), true);
  if (std::erase_if(_usingObjects, [&](const Handle<GameObject>& h) { return h.Raw() == poolObject; }) > 0)
    ++_returnedCount;
  // Returning a copy twice must not list it twice, or two callers could be handed the same object.
  bool idle = std::any_of(_unusedObjects.begin(), _unusedObjects.end(), [&](auto& h) { return h.Raw() == poolObject && h; });
  if (!idle) _unusedObjects.emplace_back(poolObject);
}

bool Pooling::IsCloseToAnyUsingPooling(glm::vec3 worldPosition) const {
  for (auto& h : _usingObjects) {
    if (!h) continue;
    // The limit itself is not close: 1.4 away gives true, exactly 1.5 does not.
    if (glm::distance(h->transform().Position(), worldPosition) < TOO_CLOSE_DISTANCE) return true;
  }
  return false;
}

}  // namespace thornveil
