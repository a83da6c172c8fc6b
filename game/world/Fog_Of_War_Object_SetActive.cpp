/*
 * Switches an object's sprites and remembers when they are locked on. Trigger entry, the nearby
 * check at spawn and the spreading reveal all end in SetRendererActive, which also has the linked
 * revealer record the uid and open its permanent hole. TemporaryReveal goes around that path: it
 * touches the sprites and the pop-in but sets no lock, raises no event and records nothing.
 */
#include "game/world/Fog_Of_War_Object_SetActive.hpp"

#include <unordered_set>

#include "engine/physics/Physics.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/world/Fog_Of_War_Revealer.hpp"
#include "game/world/Object_Resources.hpp"

namespace thornveil {

bool Fog_Of_War_Object_SetActive::IsActived() const {
  return !spriteRenderers.empty() && spriteRenderers.front() && spriteRenderers.front()->Enabled();
}

Object_Resources* Fog_Of_War_Object_SetActive::ObjectResource() const {
  const Fog_Of_War_Revealer* r = fog_Of_War_Revealer.Get();
  return r ? r->object_Resources.Get() : nullptr;
}

void Fog_Of_War_Object_SetActive::Start() {
  resetFog_ = Debugger::onResetFog().Subscribe([this] { OnResetFog(); });
  // The hide below refuses a force-hidden object, which must start hidden all the same.
  if (isForceHide)
    for (auto& r : spriteRenderers)
      if (r) r->SetEnabled(false);
  if (!isFogLaidOut) return;
  // Hide first, then look around: the nearby check can only turn the sprites back on if it runs
  // after this.
  SetRendererActive(false, false);
  if (isDetectNearbyRevealedWhenSpawned) DetectNearbyRevealed();
}

void Fog_Of_War_Object_SetActive::OnDestroy() { resetFog_.Reset(); }

void Fog_Of_War_Object_SetActive::SetRendererActive(bool isActive, bool isTurnOnOneTimeReveal) {
  // The lock refuses hides as well as shows. ReviveFromDead and OnResetFog clear it.
  if (isForceHide || _isRevealed) return;
  if (isActive && isTurnOnOneTimeReveal) isOneTimeReveal = true;
  for (auto& r : spriteRenderers)
    if (r) r->SetEnabled(isActive);
  if (isActive && isOneTimeReveal) _isRevealed = true;
  if (!isActive) return;
  PlayScaleAnimation();
  if (Fog_Of_War_Revealer* revealer = fog_Of_War_Revealer.Get()) {
    // The uid must be recorded before the revealer becomes revealable: its world-init step then
    // finds the uid in the save and treats the reveal as permanent at once. That step may call
    // back into this method through the node. The nested call ends there, because the uid is
    // already recorded and the revealable flag already set.
    revealer->PermanentReveal();
    if (!revealer->IsRevealable()) revealer->IsRevealable(true);  // runs its world-init step
  }
  onShow.Raise();
}

void Fog_Of_War_Object_SetActive::OnTriggerEnter(engine::Collider& other) {
  if (other.Tag() != "Worker" || isTurnRevealFoWOnlyWhenTargeted) return;
  // A special-bonus object (the museum) hands the reveal on to the fog objects around it.
  if (isSpecialBonusReveal) {
    RevealIfNeed();
    return;
  }
  SetRendererActive(true, false);
}

void Fog_Of_War_Object_SetActive::DetectNearbyRevealed() {
  for (engine::Collider* c : engine::Physics::OverlapSphere(transform().Position(), NEARBY_REVEALED_RADIUS)) {
    const auto* other = c->gameObject().GetComponent<Fog_Of_War_Object_SetActive>();
    if (other && other != this && other->IsActived()) {
      SetRendererActive(true, false);
      return;
    }
  }
}

void Fog_Of_War_Object_SetActive::RevealIfNeed() {
  // One visited set per spread: two special-bonus objects inside each other's reach would
  // otherwise hand the spread back and forth for ever.
  std::unordered_set<const Fog_Of_War_Object_SetActive*> visited;
  std::vector<Fog_Of_War_Object_SetActive*> pending{this};
  visited.insert(this);
  while (!pending.empty()) {
    Fog_Of_War_Object_SetActive* o = pending.back();
    pending.pop_back();
    if (!o->isTurnRevealFoWOnlyWhenTargeted) o->SetRendererActive(true, false);
    // Ordinary objects are shown but pass nothing on; the spread continues only through
    // special-bonus objects.
    if (!o->isSpecialBonusReveal) continue;
    // Reach follows the object's own vertical scale: a local y scale of 3 searches 3 units around
    // it.
    const float radius = o->transform().LocalScale().y;
    for (engine::Collider* c : engine::Physics::OverlapSphere(o->transform().Position(), radius, FOG_OBJECT_MASK)) {
      auto* next = c->gameObject().GetComponent<Fog_Of_War_Object_SetActive>();
      if (next && visited.insert(next).second) pending.push_back(next);
    }
  }
}

void Fog_Of_War_Object_SetActive::PlayScaleAnimation() {
  if (resource_Scale_Animation) resource_Scale_Animation();
}

// Lifts both refusals of SetRendererActive but leaves the sprites as they are until the next show
// or hide.
void Fog_Of_War_Object_SetActive::ReviveFromDead() {
  _isRevealed = false;
  isForceHide = false;
}

void Fog_Of_War_Object_SetActive::TemporaryReveal(bool isActive) {
  if (_isRevealed) return;
  // A permanent hole already uncovers this object, so a passing trail must not hide it again.
  if (const Fog_Of_War_Revealer* r = fog_Of_War_Revealer.Get(); r && r->IsRevealable()) return;
  for (auto& r : spriteRenderers)
    if (r) r->SetEnabled(isActive);
  PlayScaleAnimation();
}

void Fog_Of_War_Object_SetActive::OnResetFog() {
  _isRevealed = false;
  isOneTimeReveal = false;
  // The lock has to be cleared before this call, or the hide would be refused.
  SetRendererActive(false, false);
}

}  // namespace thornveil
