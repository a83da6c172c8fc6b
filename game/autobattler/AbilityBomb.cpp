/*
 * Places a bomb at its thrower, gathers the units its blast may act on and hands the bomb back to
 * its pool. The attacker is kept as a handle that is resolved at each use, so one that is gone by
 * the landing gives a null owner.
 */
#include "game/autobattler/AbilityBomb.hpp"

#include <algorithm>

#include "engine/physics/Physics.hpp"
#include "game/autobattler/AbilityEffect.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/Pooling_Returner.hpp"
#include "game/units/Base_Object.hpp"

namespace thornveil {

void AbilityBomb::Setup(Base_Object* attacker, glm::vec3 startPosition, bool isRenderShadow) {
  if (!gameObject().ActiveInHierarchy()) return;
  _attacker = engine::Handle<Base_Object>(attacker);
  // The start height is dropped: (2, 1.5, 3) puts the bomb at (2, 0, 3).
  transform().SetPosition({startPosition.x, 0.0f, startPosition.z});
  if (engine::GameObject* shadow = _shadow.Get()) shadow->SetActive(isRenderShadow);
}

std::vector<WorkerSense*> AbilityBomb::UnitsWithin(const WorkerSense& owner, glm::vec3 centre, float range,
                                                   WorkerSense::TeamTargeting team, WorkerSense::SelfTarget self) {
  std::vector<WorkerSense*> found;
  for (engine::Collider* hit :
       engine::Physics::OverlapSphere(centre, range, engine::LayerMask(SettingConst::LAYERMASK_DETECT))) {
    WorkerSense* unit = AbilityEffect::WorkerOf(*hit);
    // A unit may show the query more than one collider; it is taken once.
    if (!unit || std::find(found.begin(), found.end(), unit) != found.end()) continue;
    // Only accepted units are remembered, so a refused unit with two colliders is tested twice but
    // still never added.
    if (!owner.IsAutoBattlerTargetCompatable(WorkerSense::BypassDecorationCheck::NotBypass, unit, team,
                                             WorkerSense::SkipTerrainCheck::NotSkip, false, self))
      continue;
    found.push_back(unit);
  }
  return found;
}

WorkerSense* AbilityBomb::Owner() const {
  const Base_Object* attacker = _attacker.Get();
  return attacker ? attacker->GetWorkerSense() : nullptr;
}

void AbilityBomb::ReturnToPool() {
  // A bomb without a Pooling_Returner is left as it is.
  if (auto* returner = gameObject().GetComponent<Pooling_Returner>()) returner->ForceReturn();
}

}  // namespace thornveil
