#include "game/units/Worker_Data.hpp"

#include "engine/core/Random.hpp"

namespace thornveil {

engine::AnimatorControllerPtr Worker_Data::SubClassAnimatorData::GetAnimatorController() const {
  return LazyController(animatorController, animatorControllerAA, life_);
}

engine::AnimatorControllerPtr Worker_Data::GetAnimatorController() const {
  return LazyController(animatorController, animatorControllerAA, Life());
}
engine::AnimatorControllerPtr Worker_Data::GetAnimatorControllerAdvanced() const {
  return LazyController(animatorControllerAdvanced, animatorControllerAdvancedAA, Life());
}
engine::AnimatorControllerPtr Worker_Data::GetAnimatorControllerHero() const {
  return LazyController(animatorControllerHero, animatorControllerHeroAA, Life());
}

engine::AnimatorControllerPtr Worker_Data::GetSubClassAnimator(worker_group::SubClasses subClasses) const {
  for (auto& d : subClassAnimatorDatas)
    if (d.subClasses == subClasses) return d.GetAnimatorController();
  return nullptr;
}

const engine::AssetReference* Worker_Data::AttackSfxs() const {
  if (attackSfxs.empty()) return nullptr;
  return &attackSfxs[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(attackSfxs.size())))];
}

void Worker_Data::LoadAddressableNow(int world, bool isAdvanceHad, bool isHeroHad) {
  Base_Scriptable_Object::LoadAddressableNow(world, isAdvanceHad, isHeroHad);
  GetAnimatorController();
  if (isAdvanceHad) GetAnimatorControllerAdvanced();
  if (isHeroHad) GetAnimatorControllerHero();
  for (auto& d : subClassAnimatorDatas) d.GetAnimatorController();
}

}  // namespace thornveil
