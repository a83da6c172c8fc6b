/*
 * Keeps a list with at most one arrow for each target. A visibility event adds an arrow when an
 * object goes out of view and removes it when the object returns, and LateUpdate places the arrows
 * after that. A destroyed arrow may stay in the list for a while, so the methods test both the
 * handle and its pending destruction before using an entry.
 */
#include "game/presentation/hud/TargetIndicatorController.hpp"

#include <algorithm>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/cutscenes/Cutscene.hpp"
#include "game/presentation/hud/TargetIndicator.hpp"

namespace thornveil {

using namespace engine;
using Type = Sorting_Group_Auto_Turn_On_Off::Type;

InstanceSlot<TargetIndicatorController> TargetIndicatorController::Instance;

void TargetIndicatorController::Awake() {
  Instance.Claim(this);
  // Removal works even while new arrows are held back. An object that goes out of view during that
  // time is not remembered for later; it needs a new event to get its arrow.
  visibility_ = Sorting_Group_Auto_Turn_On_Off::onVisibilityChanged.Subscribe([this](Type type, bool isInvisible, GameObject* target) {
    if (!target) return;
    if (!isInvisible)
      RemoveIndicator(target);
    else if (!IsHeldBack())
      AddIndicator(target, type);
  });
}

void TargetIndicatorController::OnDestroy() {
  visibility_.Reset();
  Instance.Release(this);
}

bool TargetIndicatorController::IsHeldBack() { return Cutscene::isUsing || Scene_Modes::isMuseumUsing; }

void TargetIndicatorController::AddIndicator(GameObject* target, Type type) {
  // IsAlreadyHad also prunes the list, so this test can destroy arrows whose targets have gone.
  if (!_canvas || !target || IsAlreadyHad(target) || IsHeldBack()) return;
  const TemplatePtr* chosen = nullptr;
  switch (type) {
    case Type::boss: chosen = &_bossIndicator; break;
    case Type::boar: chosen = &_boarIndicator; break;
    case Type::kingThrone: chosen = &_kingIndicator; break;
    case Type::none: return;
  }
  Scriptable_Object_Holder* holder = DataHolder::Data();
  // The main camera is used when there is no holder. A holder that returns no camera does not fall
  // through to it, and the call then ends without an arrow.
  Camera* cam = gameCamera ? gameCamera.Get() : holder ? holder->Camera() : Camera::Main();
  if (!cam || !*chosen) return;
  GameObject* arrowObject = TemplateLibrary::Instantiate(chosen->get(), &_canvas->gameObject(), false);
  if (!arrowObject) return;
  auto* arrow = arrowObject->GetComponent<TargetIndicator>();
  // A template without the component would leave an arrow that nothing moves or removes, so the
  // copy is destroyed at once.
  if (!arrow) {
    engine::Destroy(arrowObject);
    return;
  }
  // The target is set before the arrow enters the list, because LateUpdate treats a listed arrow
  // without a target as one to clear away.
  arrow->Initialize(target, cam, _canvas.Get());
  arrowObject->SetActive(true);
  _targetIndicators.emplace_back(arrow);
}

void TargetIndicatorController::RemoveIndicator(GameObject* target) {
  for (auto it = _targetIndicators.begin(); it != _targetIndicators.end(); ++it) {
    if (*it && (*it)->Target() == target) {
      engine::Destroy(&(*it)->gameObject());
      // Erasing invalidates the iterator, which is harmless because the loop ends here; one match
      // is enough as targets are not repeated.
      _targetIndicators.erase(it);
      return;
    }
  }
}

void TargetIndicatorController::DropGoneArrows() {
  std::erase_if(_targetIndicators, [](const Handle<TargetIndicator>& h) { return !h || h->IsDestroyPending(); });
}

bool TargetIndicatorController::IsAlreadyHad(GameObject* target) {
  for (auto& h : _targetIndicators)
    if (h && !h->Target()) engine::Destroy(&h->gameObject());
  // After this every remaining handle is live and has a target, so the search below can use them
  // without tests. A null target still gets this pruning and then the answer false.
  std::erase_if(_targetIndicators, [](const Handle<TargetIndicator>& h) { return !h || h->IsDestroyPending() || !h->Target(); });
  if (!target) return false;
  return std::any_of(_targetIndicators.begin(), _targetIndicators.end(),
                     [&](const Handle<TargetIndicator>& h) { return h->Target() == target; });
}

void TargetIndicatorController::RemoveAllIndicator() {
  DropGoneArrows();
  for (auto& h : _targetIndicators) engine::Destroy(&h->gameObject());
  _targetIndicators.clear();
}

void TargetIndicatorController::RemoveAllNullTargetIndicator() {
  DropGoneArrows();
  // Walking backwards by index means an erase shifts just the entries already visited.
  for (std::size_t i = _targetIndicators.size(); i-- > 0;) {
    auto& h = _targetIndicators[i];
    if (!h->Target()) {
      engine::Destroy(&h->gameObject());
      _targetIndicators.erase(_targetIndicators.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

std::vector<TargetIndicator*> TargetIndicatorController::Indicators() const {
  std::vector<TargetIndicator*> out;
  for (auto& h : _targetIndicators)
    if (h && !h->IsDestroyPending()) out.push_back(h.Get());
  return out;
}

void TargetIndicatorController::LateUpdate() {
  // Copies: an arrow whose target is gone asks for a clean-up, which edits the list.
  std::vector<Handle<TargetIndicator>> arrows = _targetIndicators;
  // Newest first. One arrow's clean-up can destroy others in this copy, hence the test before each
  // call.
  for (auto it = arrows.rbegin(); it != arrows.rend(); ++it)
    if (*it && !(*it)->IsDestroyPending()) (*it)->SetIndicatorPosition();
}

}  // namespace thornveil
