/*
 * Hands out a worker class's animator controllers, pictures and sounds from its record. Each
 * controller getter passes its cached slot and its asset reference to LazyController, which is why
 * LoadAddressableNow can preload by simply calling the getters. AttackSfxs and GetAtlasSprite
 * return pointers into the record's own fields, so a pointer is good only while the record lives
 * and its lists stay unchanged.
 */
#include "game/units/Worker_Data.hpp"

#include "engine/core/Random.hpp"
#include "engine/ui/Image.hpp"
#include "game/foundation/AddressableParser.hpp"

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

const engine::AssetReference* Worker_Data::GetAtlasSprite(new_worker_classes::Type type) const {
  // The ranges follow the numeric values of the hire types, so renumbering them changes the
  // picture. Types 21 to 24 index the style list from zero: 23 gives entry 2, or null when the
  // list has only two entries.
  int t = static_cast<int>(type);
  if ((t >= 1 && t <= 6) || (t >= 25 && t <= 28)) return &illustrationClassAA;
  if (t >= 7 && t <= 12) return &illustrationClassAdvancedAA;
  if (t >= 13 && t <= 20) return &illustrationClassHeroAA;
  if (t >= 21 && t <= 24) {
    std::size_t i = static_cast<std::size_t>(t - 21);
    return i < illustrationClassStyleAAs.size() ? &illustrationClassStyleAAs[i] : nullptr;
  }
  return nullptr;
}

void Worker_Data::ParseIconClass(engine::Image* image) const {
  if (image && iconClass)
    image->sprite = iconClass;
  else
    AddressableParser::Parse(image, &iconClassAA);
}

void Worker_Data::LoadAddressableNow(int world, bool isAdvanceHad, bool isHeroHad) {
  Base_Scriptable_Object::LoadAddressableNow(world, isAdvanceHad, isHeroHad);
  // The results are dropped: calling the getter is what asks for a missing controller.
  GetAnimatorController();
  if (isAdvanceHad) GetAnimatorControllerAdvanced();
  if (isHeroHad) GetAnimatorControllerHero();
  for (auto& d : subClassAnimatorDatas) d.GetAnimatorController();
}

}  // namespace thornveil
