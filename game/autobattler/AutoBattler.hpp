#pragma once
// A battle fighter's abilities: when its charge fires, the cast every ability shares (wind-up,
// pulse, name), which routine each of its five slots launches, and the hooks the damage routine
// and the attack code call. The routines' own effects come with the abilities; until then each
// routine ends its cast and hands the fighter back to its search, counting its runs.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "game/autobattler/AbilityData.hpp"
#include "game/autobattler/AutoBattlerData.hpp"
#include "game/units/WorkerSense.hpp"

namespace thornveil {

class Take_Damage_Animation;
class Object_Command;

class AutoBattler : public engine::Component, public WorkerSense::FighterLink {
 public:
  static constexpr float MAXIMUM_MOXIE_STACK = 2.0f;
  static constexpr float BACKSTAP_CAST_DELAY = 0.55f;
  static constexpr float BACKSTAP_POSITION_RANDOM_RANGE = 1.0f;
  static constexpr float HEAL_ROUND_HEAL_FADE_TIMER = 0.5f;
  static constexpr float ASPD_PLUS_STACK_BUFF = 10.0f;
  static constexpr float BACKSTAGE_HIDE_TIMER = 0.15f;
  static constexpr float BACKSTAGE_SHOW_TIMER = 0.3f;
  static constexpr float SLOT_DISTANCE = 3.0f;
  // Seconds before the next charge cast may begin.
  static constexpr float CHARGE_COOLDOWN = 1.0f;
  // A walk towards an opponent out of reach is re-tested this often (game time).
  static constexpr float RANGE_CHECK_INTERVAL = 1.0f;
  // The action clip still to play after a pose frozen at its start.
  static constexpr float DEFAULT_POSE_POINT = 0.1f;

  using Callback = std::function<void(WorkerSense* opponent, float attackDuration)>;

  // Every ability routine, one run at a time each.
  enum class AbilityRoutine : int {
    TriShot,
    PierceShot,
    ReflectShield,
    Hunt,
    Taunt,
    TauntFront,
    AreaStunPushback,
    AttackSpeedBuff,
    SplitShot,
    Block,
    HealRound,
    BackStage,
    HealBeam,
    ThrowCarrot,
    ThrowEgg,
    ThrowHealSplash,
    SummonPet,
    TestAbility,
    ChargeForward,
    DoubleHit,
    Escape,
    Rocks,
    Madness,
    SideBuff,
    RockOnKiller,
    ShrinkFront,
    ShrinkRound,
    ShrinkBeam,
    DropRocks,
    Zombify,
    ThrowFireBomb,
    CallMediumChicken,
    ShieldRound,
    FreezeLine,
    Count
  };
  static constexpr int ROUTINE_COUNT = static_cast<int>(AbilityRoutine::Count);

  const AutoBattlerData* data = nullptr;
  // The sense the abilities act for.
  engine::Handle<WorkerSense> caster;
  bool isInitializeAbilityUsed = false;
  bool isCasting = false;
  float cooldown = 0.0f;
  bool isAspdPlusShow = false;
  bool isHiding = false;
  // Shots of the next split shot, the main one included; 0 or less: no limit.
  int splitShotAmount = 0;
  // The routines end without waiting and without taking on a foe again.
  bool isSkipContinueOpponent = false;
  // A Hunt struck: the next damage dealt heals the fighter.
  bool isHuntReady = false;
  engine::Handle<Take_Damage_Animation> scaleAnimation;
  // The row of the ability being dispatched; the routines read their numbers from it.
  AbilityData::Data _abilityData;

  // The last line asked to show above the fighter (shown when the cast-name pool is there).
  struct AbilityName {
    std::string text;
    bool isAttach = false;
    float scale = 0.0f;
  };
  AbilityName abilityName;
  int initializeAbilityCount = 0, resetAbilityCount = 0;
  int dealDamageCount = 0, killAbilityCount = 0, deadAbilityCount = 0, castCount = 0, hitAbilityCount = 0;
  int castReleaseCount = 0, chargeParticleCount = 0, castScalingCount = 0, cleaveCount = 0;
  // The last split shot asked for.
  struct SplitShotCall {
    engine::Handle<WorkerSense> opponent;
    float attackDuration = 0.0f;
    float range = 0.0f;
    bool isDeadShot = false;
    int amount = 0;
  };
  SplitShotCall lastSplitShot;
  int splitShotCount = 0;
  int testChargeAttackCount = 0;

  // How often a routine was started, and whether it still runs.
  int RoutineCalls(AbilityRoutine routine) const { return _routineCalls[static_cast<int>(routine)]; }
  bool IsRoutineRunning(AbilityRoutine routine) const;
  bool IsCastRunning() const { return IsRunning(_castRoutine); }
  // The battle exists and is no longer fighting.
  bool IsGameEnded() const;

  // ---- the casts ----
  void CastAbility() override;
  void Cast(const std::string& castAbilityName, Callback callback, bool isShowCastParticle, bool isSetParent,
            std::optional<float> overrideCastTime, bool isRangeCheck);
  bool InitializeAbility(std::function<void()> onFinished) override;
  void TestChargeAttack();

  // ---- the hooks ----
  void OnHitAbility() override;
  void OnKillAbility() override;
  void OnDeadAbility() override;
  void OnDealDamage() override;
  float GetDamageReduction(float damage, bool isAttackerRange) const override;
  bool IsBacklineAttacker() const override;
  float GetCooldownValue() const override;
  void ResetAbility() override;
  void SetupFighter(const AutoBattlerData* record, WorkerSense* sense) override;
  bool IsCasting() const override { return isCasting; }
  bool IsHiding() const override { return isHiding; }
  float Cooldown() const override { return cooldown; }
  void SetupSplitShot(int amount, bool isSkip) override {
    splitShotAmount = amount;
    isSkipContinueOpponent = isSkip;
  }

  // ---- what shows ----
  void ShowAbilityName(const std::string& text, bool isAttach, float scale) override;
  void PlayChargeAttackParticle();
  void PlayCastAbilityScaling();
  void PlayHideScaling(float hideTimer);
  void PlayShowScaling(float hideTimer);
  void OnAutoBattlerTap(engine::GameObject* tapObject);

  // ---- the routines ----
  void TriShot(WorkerSense* opponent, float attackDuration);
  void PierceShot(WorkerSense* opponent, float attackDuration);
  void ReflectShield(WorkerSense* opponent, float attackDuration);
  void Hunt(WorkerSense* opponent, float attackDuration);
  void Taunt(WorkerSense* opponent, float attackDuration);
  void TauntFront(WorkerSense* opponent, float attackDuration);
  void AreaStunPushback(WorkerSense* opponent, float attackDuration);
  void AttackSpeedBuff(WorkerSense* opponent, float attackDuration);
  void SplitShot(WorkerSense* opponent, float attackDuration);
  void Block(WorkerSense* opponent, float attackDuration);
  void HealRound(WorkerSense* opponent, float attackDuration);
  void BackStage(WorkerSense* opponent, float attackDuration);
  void HealBeam(WorkerSense* opponent, float attackDuration);
  void ThrowCarrot(WorkerSense* opponent, float attackDuration);
  // The living unit of the caster's side with the fewest hit points, the caster included; of equal
  // ones the earlier in the side's list. None when nobody of the side lives.
  WorkerSense* LowestHpAlly() const;
  // The end of the caster's column on the far side of the field, on the ground.
  glm::vec3 FarEnd() const;
  // A carrot or an egg (by its skin) down the caster's column at the cast row's speed.
  void LaunchThrownItem(autobattler_data::Ability skin);
  void ThrowEgg(WorkerSense* opponent, float attackDuration);
  void ThrowHealSplash(WorkerSense* opponent, float attackDuration);
  void SummonPet(WorkerSense* opponent, float attackDuration);
  void TestAbility(WorkerSense* opponent, float attackDuration);
  void ChargeForward(WorkerSense* opponent, float attackDuration);
  // The charge down the column, until it strikes or reaches the far end.
  engine::Routine ChargeForwardSequence(engine::Handle<WorkerSense> opponent);
  // Takes one rock from its pool at the point and sets it falling for the caster.
  void DropRock(glm::vec3 at, autobattler_data::Ability ability);
  void DoubleHit(WorkerSense* opponent, float attackDuration);
  void Escape(WorkerSense* opponent, float attackDuration);
  void Rocks(WorkerSense* opponent, float attackDuration);
  void Madness(WorkerSense* opponent, float attackDuration);
  void SideBuff(WorkerSense* opponent, float attackDuration);
  void RockOnKiller(WorkerSense* opponent, float attackDuration);
  void ShrinkFront(WorkerSense* opponent, float attackDuration);
  void ShrinkRound(WorkerSense* opponent, float attackDuration);
  void ShrinkBeam(WorkerSense* opponent, float attackDuration);
  void DropRocks(WorkerSense* opponent, float attackDuration);
  void Zombify(WorkerSense* opponent, float attackDuration);
  void ThrowFireBomb(WorkerSense* opponent, float attackDuration);
  void CallMediumChicken(WorkerSense* opponent, float attackDuration);
  void ShieldRound(WorkerSense* opponent, float attackDuration);
  void FreezeLine(WorkerSense* opponent, float attackDuration);
  // A split shot with a given radius (also a beast's passive shots), the on-hit Cleave and the
  // on-hit Madness.
  void NormalSplitShot(WorkerSense* opponent, float attackDuration, float range, bool isDeadShot) override;
  void Cleave();
  void Madness();
  // Brings a fighter still slipping backstage out again (the round is ending).
  void ReturnFromBackStage();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // The charge, start and on-kill casts; a value without a routine answers none.
  Callback ChargeRoutine(autobattler_data::Ability ability);
  Callback InitializeRoutine(autobattler_data::Ability ability);
  Callback OnKillRoutine(autobattler_data::Ability ability);
  // Looks the ability's row up and keeps it as the cast row; returns the cast name with "!!".
  std::string PrepareCast(autobattler_data::Ability ability);
  const AbilityData* Abilities() const;
  Object_Command* CasterCommand() const;
  // Ends the cast and takes the foe on again, or looks for another.
  void ContinueOpponent(WorkerSense* opponent);
  void PlayBackstab(glm::vec3 at);
  // The point this many slots ahead of the caster (behind when negative), on the ground.
  glm::vec3 SlotAhead(float slots) const;
  void Summon(AutoBattlerData::Character character, int count, float ahead);
  void ShowBackStageSprite(bool isShow);
  void ReturnBackStageTrail();
  engine::Routine HuntSequence(engine::Handle<WorkerSense> target, float attackDuration);
  engine::Routine BackStageSequence(engine::Handle<WorkerSense> opponent);
  engine::Routine EscapeSequence(engine::Handle<WorkerSense> opponent, float attackDuration);
  void StopCasterMovement(WorkerSense& sense) const;
  void ApplyMoxie(WorkerSense& sense);
  void PickUp(WorkerSense& sense);
  Take_Damage_Animation* ScaleAnimation();
  void RunRoutine(AbilityRoutine routine, WorkerSense* opponent, float attackDuration);
  // Starts a routine, stopping only its own previous run.
  void RunRoutine(AbilityRoutine routine, engine::Routine run);
  // The shared end of a routine: told to skip, it stops with the cast over; else a foe again.
  bool EndsAtSkip();
  // The side's units strictly closer than range to the centre that the caster may buff or strike.
  std::vector<WorkerSense*> SideWithin(bool isAllies, glm::vec3 centre, float range) const;
  engine::Routine ReflectShieldSequence(engine::Handle<WorkerSense> opponent, float attackDuration);
  engine::Routine DoubleHitSequence(engine::Handle<WorkerSense> opponent);
  engine::Routine TestAbilitySequence(float attackDuration);
  void AddMadnessStack();
  engine::Routine CastSequence(std::string castAbilityName, Callback callback, bool isShowCastParticle,
                               bool isSetParent, std::optional<float> overrideCastTime, bool isRangeCheck);
  engine::Routine RoutineSequence(engine::Handle<WorkerSense> opponent, float attackDuration);

  engine::Handle<engine::GameObject> _backStageTrail;
  engine::RoutineHandle _castRoutine;
  std::array<engine::RoutineHandle, ROUTINE_COUNT> _routines{};
  std::array<int, ROUTINE_COUNT> _routineCalls{};
  engine::Subscription _tapSubscription;
};

}  // namespace thornveil
