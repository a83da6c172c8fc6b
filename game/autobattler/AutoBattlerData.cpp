#include "game/autobattler/AutoBattlerData.hpp"

#include "engine/core/Random.hpp"

namespace thornveil {

engine::AnimatorControllerPtr AutoBattlerData::GetRuntimeAnimatorController() const {
  return LazyController(runtimeAnimatorController, runtimeAnimatorControllerAA, Life());
}

bool AutoBattlerData::IsBoss() const {
  switch (character) {
    case Character::Rexx:
    case Character::Henhen:
    case Character::Golle:
    case Character::Masque:
    case Character::Nian:
      return true;
    default:
      return false;
  }
}

bool AutoBattlerData::IsDino() const {
  return character >= Character::DinoGathererStyle1 && character <= Character::DinoHarvesterStyle3;
}

bool AutoBattlerData::IsSummoner() const {
  return initializeAbility == Ability::Rocks || initializeAbility == Ability::CallPet;
}

emoji_bubble::EmojiType AutoBattlerData::GetRoleIcon() const {
  using E = emoji_bubble::EmojiType;
  switch (role) {
    case Role::Archer:
      return E::Archer;
    case Role::Tactical:
      return E::Tactical;
    case Role::Tank:
      return E::Tank;
    case Role::Initiator:
      return E::Initiator;
    case Role::Summoner:
      return E::Summoner;
    case Role::Pierce:
      return E::Pierce;
    case Role::Healer:
      return E::Healer;
    case Role::Buffer:
      return E::Buffer;
    case Role::Debuffer:
      return E::Debuffer;
    case Role::Null:
    case Role::Fighter:
    case Role::Environment:
      break;
  }
  return E::Fighter;
}

AutoBattlerData::Character AutoBattlerData::GetRandomZombie() {
  static constexpr Character ZOMBIES[] = {Character::Zombie1, Character::Zombie2, Character::Zombie3};
  return ZOMBIES[engine::Random::Range(0, 3)];
}

}  // namespace thornveil
