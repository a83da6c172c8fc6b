#include "game/autobattler/HealBomb.hpp"

#include <algorithm>

#include "engine/physics/Physics.hpp"
#include "game/autobattler/AbilityEffect.hpp"
#include "game/autobattler/HealBombParticlePooling.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/Pooling_Returner.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/Worker.hpp"

namespace thornveil {

using autobattler_data::Ability;

void HealBomb::Setup(Base_Object* attacker, glm::vec3 startPosition, bool isRenderShadow) {
  if (!gameObject().ActiveInHierarchy()) return;
  _attacker = engine::Handle<Base_Object>(attacker);
  transform().SetPosition({startPosition.x, 0.0f, startPosition.z});
  if (engine::GameObject* shadow = _shadow.Get()) shadow->SetActive(isRenderShadow);
}

std::vector<WorkerSense*> HealBomb::UnitsWithin(const WorkerSense& owner, glm::vec3 centre, float range,
                                                WorkerSense::TeamTargeting team, WorkerSense::SelfTarget self) {
  std::vector<WorkerSense*> found;
  for (engine::Collider* hit :
       engine::Physics::OverlapSphere(centre, range, engine::LayerMask(SettingConst::LAYERMASK_DETECT))) {
    WorkerSense* unit = AbilityEffect::WorkerOf(*hit);
    // A unit may show the query more than one collider; it is taken once.
    if (!unit || std::find(found.begin(), found.end(), unit) != found.end()) continue;
    if (!owner.IsAutoBattlerTargetCompatable(WorkerSense::BypassDecorationCheck::NotBypass, unit, team,
                                             WorkerSense::SkipTerrainCheck::NotSkip, false, self))
      continue;
    found.push_back(unit);
  }
  return found;
}

void HealBomb::OnReachTarget() {
  Base_Object* attacker = _attacker.Get();
  WorkerSense* owner = attacker ? attacker->GetWorkerSense() : nullptr;
  // Without its thrower the bomb does nothing and waits out its own time.
  if (!owner) return;
  const Game_Database* database = AbilityEffect::Database();
  const AbilityData::Data* row = database ? database->abilityData.GetAbilityData(Ability::HealBomb) : nullptr;
  const float range = row ? row->range : 0.0f;
  const glm::vec3 landing = transform().Position();
  for (WorkerSense* ally :
       UnitsWithin(*owner, landing, range, WorkerSense::TeamTargeting::SameTeam, WorkerSense::SelfTarget::Able)) {
    AbilityEffect::Heal(*ally, row ? row->fixedDamage : 0.0f);
  }
  if (HealBombParticlePooling* particles = HealBombParticlePooling::Instance.Get()) particles->Spawn(landing, range);
  if (auto* returner = gameObject().GetComponent<Pooling_Returner>()) returner->ForceReturn();
}

}  // namespace thornveil
