/*
 * Holds the values that describe one kind of creature and passes them, name by name, to whatever
 * visitor Fields is given. For the body and the animation set the record keeps two members: the
 * asset reference, which is visited, and the loaded object, which is not. The const getters work
 * on the loaded objects, and LoadAddressableNow calls both getters ahead of need.
 */
#pragma once
// The record of one beast kind, boss or hunter body.
// thornveil:record
#include <array>
#include <string>
#include <vector>

#include "game/autobattler/AutoBattlerData_Types.hpp"
#include "game/beasts/BeastAttackType.hpp"
#include "game/beasts/BossDebuffType.hpp"
#include "game/beasts/BossType.hpp"
#include "game/data/Base_Scriptable_Object.hpp"
#include "game/museum/BossPieceData.hpp"

namespace thornveil {

class Beast_Data : public Base_Scriptable_Object {
 public:
  // The beast's ready-made body, asked for while it is missing.
  engine::TemplatePtr GetTemplate() const;
  engine::AnimatorControllerPtr GetAnimatorController() const;
  // Level 99 is the first that counts as a boss and 98 is still ordinary; bossType plays no part
  // in this test.
  bool IsBoss() const { return level > 98; }
  // Base icons for the world (flags ignored), then the body template and the animation set.
  void LoadAddressableNow(int world, bool isAdvanceHad, bool isHeroHad) override;
  // Nothing here resets beastTemplate or animatorController, so this override adds no release of
  // them to what the base does.
  void SetNullForAddressable() override { Base_Scriptable_Object::SetNullForAddressable(); }
  // Piece n (from 1) becomes uid + "_PIECE_" + n.
  void SetUIDToBossPiece();

  bool isSkipGoogleSync = false;
  autobattler_data::Character character = autobattler_data::Character::None;
  float hp = 0.0f;
  // A record that is given no attack kind stays a projectile attacker.
  BeastAttackType beastAttackType = BeastAttackType::projectile;
  int maxTarget = 0;
  float aoeRange = 0.0f;
  std::string summonUID;
  bool isPushAttack = false;
  bool isStunAttack = false;
  float atkRange = 0.0f;
  float heroRange = 0.0f;
  float atkDmg = 0.0f;
  float atkCd = 0.0f;
  int maxAttackerInit = 0;
  float projectilePower = 0.0f;
  float projectileStopDistance = 0.0f;
  bool isProjectileNoHeight = false;
  float moveSpeed = 0.0f;
  float wanderRange = 0.0f;
  float maxWanderPerMoveRange = 0.0f;
  std::array<float, 2> idleTimerMinMax = {};
  float debuffRange = 0.0f;
  std::vector<BossDebuffType> bossDebuffTypes;
  std::vector<float> bossDebuffValues;
  BossType bossType = BossType::None;
  // Mutable because GetTemplate is const and works on this member; Fields skips it, so a visitor
  // meets only beastTemplateAA.
  mutable engine::TemplatePtr beastTemplate;
  engine::AssetReference beastTemplateAA;
  int maxDrop = 0;
  bool isWandering = false;
  bool isWorker = false;
  bool isNotAttackBack = false;
  // Serves two choices: above 98 it marks a boss, and below that it picks the bar in
  // Beast_HUD::TypeFor, where values outside 1 to 5 are clamped. A change to a level can therefore
  // change the bar as well.
  int level = 0;
  mutable engine::AnimatorControllerPtr animatorController;
  engine::AssetReference animatorControllerAA;
  std::string objDrop;
  // The piece uids are built from uid, so SetUIDToBossPiece has to run again after uid or the
  // number of pieces changes.
  BossPieceData bossPieceData;
  std::vector<engine::AssetReference> preAttackSfxs;
  std::vector<engine::AssetReference> attackSfxs;
  std::vector<engine::AssetReference> projectileHitSfxs;
  std::vector<engine::AssetReference> deadSfxs;
  engine::AssetReference attackParticle;
  std::array<float, 3> chargeAttackPosition = {};
  // Starts at 1, unlike the numbers around it, so a fresh record has a nonzero size.
  float takeDamageParticleSize = 1.0f;
  float randomTakeDamagePosition = 0.0f;
  float actSmartNormalizeTime = 0.0f;
  bool isMoveLoveActSmart = false;
  float chargeAttackFixer = 0.0f;
  std::array<float, 3> attackPosition = {};

  template <class V>
  void Fields(V& v) {
    // The inherited fields come first, which matters to a visitor that depends on order.
    BaseFields(v);
    // The string is the key the visitor receives, independent of the member's C++ name. A new
    // member stays unknown to visitors until it gets a line in this list.
    v.Field("isSkipGoogleSync", isSkipGoogleSync);
    // Enum members go through Named instead of Field, and so does the list of enums in
    // bossDebuffTypes.
    v.Named("character", character);
    v.Field("hp", hp);
    v.Named("beastAttackType", beastAttackType);
    v.Field("maxTarget", maxTarget);
    v.Field("aoeRange", aoeRange);
    v.Field("summonUID", summonUID);
    v.Field("isPushAttack", isPushAttack);
    v.Field("isStunAttack", isStunAttack);
    v.Field("atkRange", atkRange);
    v.Field("heroRange", heroRange);
    v.Field("atkDmg", atkDmg);
    v.Field("atkCd", atkCd);
    v.Field("maxAttackerInit", maxAttackerInit);
    v.Field("projectilePower", projectilePower);
    v.Field("projectileStopDistance", projectileStopDistance);
    v.Field("isProjectileNoHeight", isProjectileNoHeight);
    v.Field("moveSpeed", moveSpeed);
    v.Field("wanderRange", wanderRange);
    v.Field("maxWanderPerMoveRange", maxWanderPerMoveRange);
    v.Field("idleTimerMinMax", idleTimerMinMax);
    v.Field("debuffRange", debuffRange);
    v.Named("bossDebuffTypes", bossDebuffTypes);
    v.Field("bossDebuffValues", bossDebuffValues);
    v.Named("bossType", bossType);
    v.Field("beastTemplateAA", beastTemplateAA);
    v.Field("maxDrop", maxDrop);
    v.Field("isWandering", isWandering);
    v.Field("isWorker", isWorker);
    v.Field("isNotAttackBack", isNotAttackBack);
    v.Field("level", level);
    v.Field("animatorControllerAA", animatorControllerAA);
    v.Field("objDrop", objDrop);
    // The pieces are passed as they stand, so a visitor that reads them out sees the numbered uids
    // only if SetUIDToBossPiece ran before.
    v.Field("bossPieceData", bossPieceData);
    v.Field("preAttackSfxs", preAttackSfxs);
    v.Field("attackSfxs", attackSfxs);
    v.Field("projectileHitSfxs", projectileHitSfxs);
    v.Field("deadSfxs", deadSfxs);
    v.Field("attackParticle", attackParticle);
    v.Field("chargeAttackPosition", chargeAttackPosition);
    v.Field("takeDamageParticleSize", takeDamageParticleSize);
    v.Field("randomTakeDamagePosition", randomTakeDamagePosition);
    v.Field("actSmartNormalizeTime", actSmartNormalizeTime);
    v.Field("isMoveLoveActSmart", isMoveLoveActSmart);
    v.Field("chargeAttackFixer", chargeAttackFixer);
    v.Field("attackPosition", attackPosition);
  }
};

}  // namespace thornveil
