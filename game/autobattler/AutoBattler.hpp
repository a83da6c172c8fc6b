#pragma once
// A battle fighter's abilities. So far what the units' sense and the beasts' fight loop ask of it:
// whether it is casting or hiding, its cooldown, the share of a hit its defence lets through, the
// moments a hit, a kill and its own fall are told to it, its split shot, its start ability and
// the line naming what it does; the abilities themselves come with the battle.
#include <functional>
#include <string>

#include "engine/core/Object.hpp"
#include "game/autobattler/AutoBattlerData.hpp"
#include "game/units/WorkerSense.hpp"

namespace thornveil {

class AutoBattler : public engine::Component, public WorkerSense::FighterLink {
 public:
  const AutoBattlerData* data = nullptr;
  // The sense the abilities act for.
  engine::Handle<WorkerSense> caster;
  // Whether the start ability keeps the fighter back for the back line. Only the ability engine
  // knows; until then every fighter fights in the front line, and tests set it.
  bool isBacklineAttacker = false;
  bool isInitializeAbilityUsed = false;
  int initializeAbilityCount = 0, resetAbilityCount = 0;
  // The last line shown above the fighter.
  struct AbilityName {
    std::string text;
    bool isAttach = false;
    float scale = 0.0f;
  };
  AbilityName abilityName;
  bool isCasting = false;
  bool isHiding = false;
  float cooldown = 0.0f;
  float cooldownValue = 0.0f;
  // The share of a hit taken off, as a fraction; a ranged attacker's hit may be cut differently.
  float meleeReduction = 0.0f;
  float rangeReduction = 0.0f;
  int dealDamageCount = 0, killAbilityCount = 0, deadAbilityCount = 0, castCount = 0;
  // Shots of the next split shot (0: the ability's own count), and whether the fighter lets go of
  // its opponent after it.
  int splitShotAmount = 0;
  bool isSkipContinueOpponent = false;
  // The last split shot and on-hit abilities asked for.
  struct SplitShot {
    engine::Handle<WorkerSense> opponent;
    float attackDuration = 0.0f;
    float range = 0.0f;
    bool isDeadShot = false;
    int amount = 0;
  };
  SplitShot lastSplitShot;
  int splitShotCount = 0, hitAbilityCount = 0;

  void NormalSplitShot(WorkerSense* opponent, float attackDuration, float range, bool isDeadShot) override;
  void OnHitAbility() override { ++hitAbilityCount; }
  void SetupSplitShot(int amount, bool isSkip) override {
    splitShotAmount = amount;
    isSkipContinueOpponent = isSkip;
  }

  bool IsCasting() const override { return isCasting; }
  bool IsHiding() const override { return isHiding; }
  float Cooldown() const override { return cooldown; }
  float GetCooldownValue() const override { return cooldownValue; }
  float GetDamageReduction(float damage, bool isAttackerRange) const override;
  void OnDealDamage() override { ++dealDamageCount; }
  void OnKillAbility() override { ++killAbilityCount; }
  void OnDeadAbility() override { ++deadAbilityCount; }
  // Spends the skill points; the ability itself comes with the ability engine.
  void CastAbility() override;
  void SetupFighter(const AutoBattlerData* record, WorkerSense* sense) override;
  // Nothing to cast yet: answers false, once per battle as a cast would be.
  bool InitializeAbility(std::function<void()> onFinished) override;
  bool IsBacklineAttacker() const override { return isBacklineAttacker; }
  void ResetAbility() override;
  void ShowAbilityName(const std::string& text, bool isAttach, float scale) override;
  // The test cast of the battle's debug buttons; counted until the abilities cast.
  void TestChargeAttack() { ++testChargeAttackCount; }
  int testChargeAttackCount = 0;
};

}  // namespace thornveil
