/*
 * Holds a fighter's stats, abilities, looks and asset references as plain public fields with
 * defaults, and derives small answers from them when asked. Fields hands the stored members to a
 * visitor, which is how values can pass in or out of the record. The animator controller stays out
 * of that list: it is a cache filled on demand through its asset reference. The table at the end
 * gives each role its text name.
 */
#pragma once
// The record of one kind of fighter on the battle grid.
// thornveil:record
#include <array>
#include <string>

#include "game/autobattler/AutoBattlerData_Ability.hpp"
#include "game/autobattler/AutoBattlerData_Types.hpp"
#include "game/data/Base_Scriptable_Object.hpp"
#include "game/presentation/bubbles/Emoji_Bubble_Types.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

class AutoBattlerData : public Base_Scriptable_Object {
 public:
  enum class Role : int {
    Null = 0,
    Archer = 1,
    Fighter = 2,
    Tactical = 3,
    Tank = 4,
    Initiator = 5,
    Summoner = 6,
    Pierce = 7,
    Environment = 8,
    Healer = 9,
    Buffer = 10,
    Debuffer = 11
  };
  using Character = autobattler_data::Character;
  using Ability = autobattler_data::Ability;
  static constexpr float OFFSET_HELPER = 1.0f;
  // Starts the controller's load on the first ask; answers what is cached, so nothing until the
  // load is done.
  // Inline, as the units' fighter half calls these from a library that comes before the battle's.
  engine::AnimatorControllerPtr GetRuntimeAnimatorController() const {
    return LazyController(runtimeAnimatorController, runtimeAnimatorControllerAA, Life());
  }

  // Bosses are named one by one because their numbers do not form a single run: Rexx to Masque are
  // 31 to 34, Nian is 46. A character added to the enum is no boss until it is listed here.
  bool IsBoss() const {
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
  // Tests a run of numbers, 19 to 24 with both ends included, so it holds only while the dinos
  // stay together in Character. DinoFighterStyle2 (21) passes, BuffCasterSpeed (25) does not.
  bool IsDino() const {
    return character >= Character::DinoGathererStyle1 && character <= Character::DinoHarvesterStyle3;
  }
  // Summoners cast their start ability at once rather than after the usual short delay.
  bool IsSummoner() const { return initializeAbility == Ability::Rocks || initializeAbility == Ability::CallPet; }
  // The comparison is strict: a range of exactly 1.0 does not count as ranged, 1.5 does.
  bool IsRangeUnit() const { return range > 1.0f; }
  // An offset of 0.5 gives a cast offset of 1.5; a record that leaves offset at 0 still gets 1.0.
  float GetCastOffset() const { return offset + OFFSET_HELPER; }
  emoji_bubble::EmojiType GetRoleIcon() const {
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
      // Null, Fighter and Environment share the Fighter icon returned after the switch, as would a
      // number outside the enum.
      case Role::Null:
      case Role::Fighter:
      case Role::Environment:
        break;
    }
    return E::Fighter;
  }
  // One of the three zombies, each as likely, from the seeded random source.
  static Character GetRandomZombie();

  int index = 0;
  Role role = Role::Null;
  std::string textPop;
  bool isNormal = false;
  bool isPermanentDeadResist = false;
  int stars = 0;
  Character character = Character::None;
  float hp = 0.0f;
  float range = 0.0f;
  float damage = 0.0f;
  float aspd = 0.0f;
  float projectileSpeed = 0.0f;
  float moveSpeed = 0.0f;
  Ability chargeAbility = Ability::None;
  float chargeRate = 0.0f;
  float skillSpeed = 0.0f;
  float chargeCooldown = 0.0f;
  // IsSummoner goes by this field and not by role, while GetRoleIcon goes by role alone, so the
  // two can disagree about a fighter.
  Ability initializeAbility = Ability::None;
  Ability onHitAbility = Ability::None;
  Ability onKillAbility = Ability::None;
  Ability deadAbility = Ability::None;
  Ability passiveAbility = Ability::None;
  float offset = 0.0f;
  bool isBoxCollider = false;
  std::array<float, 3> colliderScale = {};
  std::array<float, 3> colliderCenter = {};
  std::array<float, 3> shadowScale = {};
  std::array<float, 3> shadowPosition = {};
  // Mutable because the const getter hands it to LazyController to be filled. Fields leaves it
  // out, as it is obtained through runtimeAnimatorControllerAA.
  mutable engine::AnimatorControllerPtr runtimeAnimatorController;
  engine::AssetReference runtimeAnimatorControllerAA;
  engine::AssetReference projectilePrefab;
  bool isReverseFacing = false;
  float chargeAttackFixer = 0.0f;
  std::array<float, 3> chargePosition = {};
  std::array<float, 3> attackPosition = {};
  worker_group::Classes _refClasses = worker_group::Classes::Miner;
  worker_group::SubClasses _refSubClasses = worker_group::SubClasses::None;
  bool _refIsAdvanced = false;
  bool _refIsHero = false;
  float actSmartNormalizeTime = 0.0f;
  bool isMoveLoveActSmart = false;
  engine::AssetReference slotClaimer;

  // Passes members by non-const reference along with a key, so a visitor may read or overwrite
  // them; that is why the method is not const. Enums go through Named, the rest through Field. A
  // new member stays invisible to visitors until it gets a line here.
  template <class V>
  void Fields(V& v) {
    BaseFields(v);
    v.Field("index", index);
    v.Named("role", role);
    v.Field("textPop", textPop);
    v.Field("isNormal", isNormal);
    v.Field("isPermanentDeadResist", isPermanentDeadResist);
    v.Field("stars", stars);
    v.Named("character", character);
    v.Field("hp", hp);
    v.Field("range", range);
    v.Field("damage", damage);
    v.Field("aspd", aspd);
    v.Field("projectileSpeed", projectileSpeed);
    v.Field("moveSpeed", moveSpeed);
    v.Named("chargeAbility", chargeAbility);
    v.Field("chargeRate", chargeRate);
    v.Field("skillSpeed", skillSpeed);
    v.Field("chargeCooldown", chargeCooldown);
    v.Named("initializeAbility", initializeAbility);
    v.Named("onHitAbility", onHitAbility);
    v.Named("onKillAbility", onKillAbility);
    v.Named("deadAbility", deadAbility);
    v.Named("passiveAbility", passiveAbility);
    v.Field("offset", offset);
    v.Field("isBoxCollider", isBoxCollider);
    v.Field("colliderScale", colliderScale);
    v.Field("colliderCenter", colliderCenter);
    v.Field("shadowScale", shadowScale);
    v.Field("shadowPosition", shadowPosition);
    v.Field("runtimeAnimatorControllerAA", runtimeAnimatorControllerAA);
    v.Field("projectilePrefab", projectilePrefab);
    v.Field("isReverseFacing", isReverseFacing);
    v.Field("chargeAttackFixer", chargeAttackFixer);
    v.Field("chargePosition", chargePosition);
    v.Field("attackPosition", attackPosition);
    v.Named("_refClasses", _refClasses);
    v.Named("_refSubClasses", _refSubClasses);
    v.Field("_refIsAdvanced", _refIsAdvanced);
    v.Field("_refIsHero", _refIsHero);
    v.Field("actSmartNormalizeTime", actSmartNormalizeTime);
    v.Field("isMoveLoveActSmart", isMoveLoveActSmart);
    v.Field("slotClaimer", slotClaimer);
  }
};

}  // namespace thornveil

// Role is nested, so this specialization can only follow the whole class. It has one entry for
// each of the twelve roles; a new role needs its entry here too.
template <>
struct thornveil::engine::json::EnumNames<thornveil::AutoBattlerData::Role> {
  using E = thornveil::AutoBattlerData::Role;
  static constexpr std::pair<E, std::string_view> entries[] = {
      {E::Null, "Null"},         {E::Archer, "Archer"}, {E::Fighter, "Fighter"},
      {E::Tactical, "Tactical"}, {E::Tank, "Tank"},     {E::Initiator, "Initiator"},
      {E::Summoner, "Summoner"}, {E::Pierce, "Pierce"}, {E::Environment, "Environment"},
      {E::Healer, "Healer"},     {E::Buffer, "Buffer"}, {E::Debuffer, "Debuffer"},
  };
};
