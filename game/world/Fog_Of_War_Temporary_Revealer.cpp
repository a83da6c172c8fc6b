/*
 * Moves a pair of holes along behind a followed object, one placement per timer interval.
 * TemporaryReveal stores the settings and starts the timer, Update counts it down, and Tick places
 * a hole and collects nearby fog objects into one of two lists. Two counters drive this: one picks
 * the hole and list, the other decides when a list is hidden. Neither is reset by a new start.
 */
#include "game/world/Fog_Of_War_Temporary_Revealer.hpp"

#include <algorithm>

#include "engine/physics/Physics.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/world/Fog_Of_War_Object_SetActive.hpp"

namespace thornveil {

void Fog_Of_War_Temporary_Revealer::TemporaryReveal(engine::GameObject* followObj, float revealScale, bool isStayStill,
                                                    float targetTimer, bool isRevealTree,
                                                    bool isNotTurnOffObjsRevealer) {
  _followObject = followObj;
  _timer = _timerMax = targetTimer;
  _isRevealObject = isRevealTree;
  _isTurnOff = false;
  if (followObj) transform().SetPosition(followObj->transform().Position());
  _isStayStill = isStayStill;
  // This matches half the width of a pooled hole: scale 100 gives 100 / 10 * 0.25 = 2.5, and a
  // hole 0.05 wide grows to 5 across.
  scale = revealScale / 10.0f * 0.25f;
  transform().SetLocalScale(glm::vec3(revealScale));
  SetWantsUpdate(true);
  for (auto& h : objsRevealer) {
    engine::GameObject* hole = h.Get();
    if (!hole) continue;
    hole->transform().SetLocalPosition(glm::vec3(0.0f));
    hole->transform().SetLocalScale(glm::vec3(1.0f));
    if (isNotTurnOffObjsRevealer) {
      hole->SetActive(true);
      // One tick per hole, so a moving revealer with two holes lays both immediately instead of
      // waiting for the timer.
      Tick();
    } else {
      hole->SetActive(false);
    }
  }
}

void Fog_Of_War_Temporary_Revealer::Update() {
  if (_timer <= 0.0f) return;  // an interval of 0 never ticks again
  _timer = std::max(0.0f, _timer - Game_Clock::Delta());
  // A remainder under a tenth of a millisecond is the rounding of the frame steps, not time left.
  if (_timer > TIMER_ROUNDING) return;
  // The full interval is restored, so a frame longer than several intervals still gives one tick.
  _timer = _timerMax;
  Tick();
}

bool Fog_Of_War_Temporary_Revealer::Holds(const Fog_Of_War_Object_SetActive* fog) const {
  auto in = [fog](const List& l) {
    return std::any_of(l.begin(), l.end(), [fog](const auto& h) { return h.Get() == fog; });
  };
  return in(_firstSetTemporaryRevealObjects) || in(_secondSetTemporaryRevealObjects);
}

void Fog_Of_War_Temporary_Revealer::Tick() {
  engine::GameObject* follow = _followObject.Get();
  if (_isTurnOff || !follow) return;
  const glm::vec3 at = follow->transform().Position();
  if (_revealStackCount < static_cast<int>(objsRevealer.size()))
    if (engine::GameObject* hole = objsRevealer[static_cast<std::size_t>(_revealStackCount)].Get()) {
      hole->transform().SetLocalScale(glm::vec3(1.0f));
      hole->transform().SetPosition(at);
      hole->SetActive(true);
    }
  if (_isRevealObject) {
    List& list = _revealStackCount == 0 ? _firstSetTemporaryRevealObjects : _secondSetTemporaryRevealObjects;
    for (engine::Collider* c : engine::Physics::OverlapSphere(at, scale, FOG_OBJECT_MASK)) {
      auto* fog = c->gameObject().GetComponent<Fog_Of_War_Object_SetActive>();
      // An object held by either list is skipped, so it is hidden together with the list that
      // first took it.
      if (!fog || Holds(fog) || !fog->isTemporaryRevealable || fog->isForceHide || fog->IsRevealed()) continue;
      list.emplace_back(fog);
      fog->TemporaryReveal(true);
    }
  }
  ++_revealStackCount;
  if (_revealStackCount > 1 || _isStayStill) _revealStackCount = 0;
  // For a moving revealer with both counters starting at 0, ticks 0 and 2 fill the first list,
  // hidden at the end of tick 2. Ticks 1 and 3 fill the second, hidden at the end of tick 3, and
  // the count starts over.
  const int cycle = _revealStackToTurnOffCount++;
  if (cycle == 2) {
    if (!_isStayStill) HideAll(_firstSetTemporaryRevealObjects);
  } else if (cycle == 3) {
    _revealStackToTurnOffCount = 0;
    if (!_isStayStill) HideAll(_secondSetTemporaryRevealObjects);
  }
}

void Fog_Of_War_Temporary_Revealer::HideAll(List& list) {
  // Objects revealed for good in the meantime ignore this call and stay shown.
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (Fog_Of_War_Object_SetActive* fog = it->Get()) fog->TemporaryReveal(false);
  list = List{};
}

// Hides both lists even for a stay-still revealer. The hole objects are left alone, so a caller
// who wants them gone must deactivate the revealer.
void Fog_Of_War_Temporary_Revealer::TurnOff() {
  _isTurnOff = true;
  HideAll(_firstSetTemporaryRevealObjects);
  HideAll(_secondSetTemporaryRevealObjects);
}

}  // namespace thornveil
