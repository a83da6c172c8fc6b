#pragma once
// A unit's reaction and fighting brain: its hit and skill points while it reacts to a god power
// or fights in a battle, its bar, the hits it takes and the heals it gets, the foe it turns on
// and chases. Its later steps are run by name after a delay: a new run of a name does not replace
// a pending one, and cancelling a name drops every pending run of it.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/ui/Color.hpp"
#include "game/autobattler/AutoBattlerData.hpp"
#include "game/beasts/BossInventory.hpp"
#include "game/godpowers/GodModeEnum.hpp"
#include "game/presentation/bubbles/Emoji_Bubble_Types.hpp"

namespace thornveil {

namespace engine {
class Collider;
namespace nav {
class NavMeshObstacle;
}
}  // namespace engine
class Base_Object;
class FloatingTextBubble;
class MaskSpriteUpdate;
class Pooling;
class SpriteOverlay;
class Worker;

class WorkerSense : public engine::Component {
 public:
  // What the sense asks of a fighter's ability component; the battle's fighter implements it.
  class FighterLink {
   public:
    virtual ~FighterLink() = default;
    virtual bool IsCasting() const = 0;
    virtual bool IsHiding() const = 0;
    virtual float Cooldown() const = 0;
    virtual float GetCooldownValue() const = 0;
    // What is left of a hit after the fighter's own reduction.
    virtual float GetDamageReduction(float damage, bool isAttackerRange) const = 0;
    virtual void OnDealDamage() = 0;
    virtual void OnKillAbility() = 0;
    virtual void OnDeadAbility() = 0;
    virtual void CastAbility() = 0;
    // A plain shot of the fighter landed.
    virtual void OnHitAbility() = 0;
    // The shots of the next split shot (0: the ability's own count) and whether the fighter lets
    // go of its opponent after it; then the split shot itself.
    virtual void SetupSplitShot(int amount, bool isSkipContinueOpponent) = 0;
    virtual void NormalSplitShot(WorkerSense* opponent, float attackDuration, float range, bool isDeadShot) = 0;
    // The fighter's record and the sense it acts for, set when a unit becomes a fighter.
    virtual void SetupFighter(const AutoBattlerData* data, WorkerSense* caster) = 0;
    // Casts the record's start ability once per battle; true when it did. onFinished runs once the
    // cast is over.
    virtual bool InitializeAbility(std::function<void()> onFinished) = 0;
    // A fighter whose start ability waits to strike the back line is left for last.
    virtual bool IsBacklineAttacker() const = 0;
    virtual void ResetAbility() = 0;
    // The line above the fighter naming what it does.
    virtual void ShowAbilityName(const std::string& text, bool isAttach, float scale) = 0;
  };

  // What the sense asks of a worker's fighting body (a hunter's). While the worker has one, the
  // body holds the worker's hit and skill points and shows its bar.
  class FightingBody {
   public:
    virtual ~FightingBody() = default;
    virtual float& BodySenseHp() = 0;
    virtual float& BodySenseSp() = 0;
    virtual float& BodySenseMaxSp() = 0;
    virtual float BodyMaxHp() const = 0;
    virtual float BodyAttackRange() const = 0;
    virtual bool IsBodyHuntFinished() const = 0;
    // The body's own bar; false when it has none, and the worker's bar serves.
    virtual bool ShowBodyHPBar(float hp, float maxHp, engine::Color color, bool isHero, int layer, float sp,
                               float maxSp, float cooldownValue, float offset) = 0;
    virtual bool HideBodyHPBar() = 0;
    virtual bool BodyHUDSetActive(bool isSpActive) = 0;
    // The body's bar becomes a fighter's (its pool and height).
    virtual void BodyHpBarToAutoBattler() = 0;
    // The body as a unit: its object, its orders and its death.
    virtual Base_Object& BodyUnit() = 0;
    // The damage of one of the body's shots.
    virtual float BodyAttackDamage() const = 0;
  };

  // What the sense tells the battle and its panel of its fighters; the battle controller and
  // the battle panel implement it, each answering for its own part.
  class BattleLink {
   public:
    virtual ~BattleLink() = default;
    // A round whose losses are not kept.
    virtual bool IsSafeRound() const = 0;
    virtual void CheckBattleEnded(WorkerSense& lastDead, bool isBoss) = 0;
    virtual void AddDeadUnit(const AutoBattlerData& character, bool isAdd) = 0;
    virtual void AddPermanentDeadUnit(const AutoBattlerData& character, bool isAdd) = 0;
    // The fighters of each side and the battlefield's obstacles.
    virtual const std::vector<engine::Handle<WorkerSense>>& PlayerUnits() const = 0;
    virtual const std::vector<engine::Handle<WorkerSense>>& OpponentUnits() const = 0;
    virtual const std::vector<engine::Handle<WorkerSense>>& EnvironmentUnits() const = 0;
    // 1 placement, 2 fighting, 3 ending.
    virtual int BattleState() const = 0;
    virtual engine::GameObject* GetGridFromPosition(glm::vec3 position, bool isPlayerSide,
                                                    bool isUnclaimOnly) const = 0;
    virtual engine::GameObject* GetAnyGridFromPosition(glm::vec3 position, bool isUnclaimOnly,
                                                       const glm::vec3* startPosition, float minimumDistance,
                                                       bool isCheckUnitRender) const = 0;
    // Puts back every saved worker this battle took from the save, each once.
    virtual void ReviveAllNow() = 0;
    virtual void SetGridSlotColor(engine::GameObject& grid, bool isDark) = 0;
    // No shown fighter stands at the point.
    virtual bool IsPositionAvailableToSpawn(glm::vec3 position) const = 0;
    // The battle's pieces a fighter carries: its ability component (found or added), an
    // obstacle's terrain, a boss's slot claimer.
    virtual engine::Component* FindOrAddFighter(engine::GameObject& unit) = 0;
    virtual engine::Component* AddTerrain(engine::GameObject& unit) = 0;
    virtual engine::GameObject* CreateSlotClaimer(const AutoBattlerData& character, glm::vec3 position,
                                                  bool isPlayer) = 0;
  };
  class BattlePanelLink {
   public:
    virtual ~BattlePanelLink() = default;
    virtual void DeadAmountUpdate(const AutoBattlerData& character, bool isDead) = 0;
    virtual void BossHpBarUpdate(const BossInventory::Data& bossData) = 0;
    // A fighter's card comes back to the hand.
    virtual void IncreaseAmount(const AutoBattlerData& character) = 0;
    // The battle is over: the panel's timer stops and its panels hide.
    virtual void OnFightersEnded() = 0;
  };

  // Filters of a target test (values fixed: abilities pass them as numbers).
  enum class BypassDecorationCheck : int { NotBypass = 0, Bypass = 1 };
  enum class TeamTargeting : int { NotSameTeam = 0, SameTeam = 1 };
  enum class SkipTerrainCheck : int { NotSkip = 0, Skip = 1 };
  enum class SelfTarget : int { NotAble = 0, Able = 1 };

  static constexpr float RECHECK_FOE_TIMER = 1.0f;
  static constexpr float RECHECK_FOE_INCREMENT_TIMER = 2.0f;
  static constexpr float RECHECK_FOE_INCREMENT_MINUS = 0.3f;
  static constexpr float INFINITE_DAMAGE = 9999999.0f;
  static constexpr float MAX_DAMAGE_PER_HIT = 2147483648.0f;
  static constexpr float REFLECT_PROJECTILE_POWER = 30.0f;
  static constexpr float SENSE_STOP_DISTANCE = 0.1f;
  static constexpr float COLLIDER_REACH = 0.05f;
  static constexpr float HEAL_FADE_SECONDS = 1.0f;
  // A fallen fighter's pixel burst and red fade.
  static constexpr float DEAD_FLASH_SECONDS = 0.25f;
  static constexpr float DEAD_FLASH_SCALE = 0.65f;
  static constexpr int ACTION_OVERLAY_SORT_ORDER = 2;
  static constexpr float EMOJI_SCALE = 1.2f;
  static constexpr const char* RECHECK_TARGET_POSITION = "RecheckTargetPosition";
  static constexpr const char* FIND_OPPONENT = "FindOpponent";
  static constexpr const char* FIND_ZOMBIE = "FindZombie";
  static constexpr const char* FIND_HUMAN = "FindHuman";
  static constexpr const char* ON_READY_TO_SHOW_ICON = "OnReadyToShowIconHintMyRoleIcon";
  // A fighter this close to another one next to its foe looks for room around the foe.
  static constexpr float AUTO_BATTLER_FREE_SLOT_DETECT_SIZE = 2.0f;
  static constexpr float TIME_TO_FIND_FIRST_OPPONENT = 1.0f;
  static constexpr float INITIALIZE_ABILITY_DELAY = 0.1f;
  static constexpr float CROWD_PROBE_RADIUS = 0.05f;
  static constexpr int CROWD_PROBE_MASK = 256;
  static constexpr float FIGHTER_SCALE = 1.15f;
  static constexpr float FIGHT_RECHECK_START = 0.3f;
  static constexpr float ROLE_ICON_TIMER = 10000000000.0f;
  static constexpr int ROLE_ICON_LAYER = 10;
  static constexpr float ROLE_ICON_HEIGHT = 2.75f;
  static constexpr float ROLE_ICON_BASE_SCALE = 0.8f;
  static constexpr float ROLE_ICON_AGAIN_DELAY = 2.0f;
  static constexpr int SHADOW_SORTING_ORDER = 7;
  static constexpr int ENEMY_OVERLAY_SORT_ORDER = 1;
  static constexpr const char* FIGHTER_LAYER = "Detect";
  static constexpr const char* FIGHTER_TAG = "AutoBattler";

  // Text colours of the damage numbers (their controller's order).
  enum class NumberColor : int { None = 0, Player = 1, Enemy = 2, Heal = 3 };

  // ---- hooks the later subsystems install ----
  // Shows a floating number (amount, position, colour); the damage-number controller installs it.
  static inline engine::RunValue<std::function<void(float, glm::vec3, int)>> showDamageNumber;
  // Sends a share of a hit back at the attacker as a shot that hurts it on arrival; the reflect
  // shot pool installs it. False when no shot could be sent.
  static inline engine::RunValue<std::function<bool(WorkerSense&, WorkerSense&, float)>> fireReflectShot;
  // The battle and its panel, none outside a battle; each installs its own.
  static inline engine::RunValue<std::function<BattleLink*()>> battle;
  static inline engine::RunValue<std::function<BattlePanelLink*()>> battlePanel;
  static BattleLink* Battle();
  static BattlePanelLink* BattlePanel();
  static inline engine::RunValue<bool> isPlayerInfiniteDamage = false;
  static inline engine::RunValue<bool> isEnemyInfiniteDamage = false;
  // The boss the village is after now; the boss controller names it too.
  static inline engine::RunValue<std::string> currentBossUID;
  // The museum's zombie weakening as a share of a hit; the scene registration points it at the museum.
  static inline engine::RunValue<std::function<float()>> zombieWeakenPercentage;
  // Whether the worker sleeps in a healing house; the healing registry installs it.
  static inline engine::RunValue<std::function<bool(const Worker*)>> isWorkerSleepInHouse;
  // A worker's fighting body, none without one; the body kind installs it.
  static inline engine::RunValue<std::function<FightingBody*(const Worker&)>> fightingBodyOf;
  // The worker's fighting body through that hook; null without one.
  static FightingBody* FightingBodyOf(const Worker& worker);
  // Whether a worker's bar shows close to a point; the worker bar pool installs it.
  static inline engine::RunValue<std::function<bool(glm::vec3)>> isWorkerBarCloseTo;
  // The zombie outbreak's pools, its reacting units and its end; the zombie power's pieces
  // install them, and each answers none while its piece is missing.
  static inline engine::RunValue<std::function<Pooling*()>> zombieWorkerPool;
  static inline engine::RunValue<std::function<Pooling*()>> zombieHunterPool;
  static inline engine::RunValue<std::function<const std::vector<engine::Handle<WorkerSense>>*()>> excitedWorkers;
  static inline engine::RunValue<std::function<void()>> endZombie;

  engine::Handle<Worker> _worker;
  // Set on the ready-made unit; each may be missing.
  engine::Handle<SpriteOverlay> actionSpriteOverlay;
  engine::Handle<SpriteOverlay> enemySpriteOverlay;
  engine::Handle<MaskSpriteUpdate> actionMaskSpriteUpdate;
  engine::Handle<MaskSpriteUpdate> enemyMaskSpriteUpdate;
  // A fighter's body trigger and its small movement probe; switched off when it falls.
  engine::Handle<engine::Collider> myCollider;
  engine::Handle<engine::Collider> myMovementDetectCollider;
  engine::Handle<WorkerSense> foe;
  // The beast the unit is after, or empty.
  engine::Handle<engine::GameObject> _beast;
  bool isZombie = false;
  bool IsSleepZombie = false;
  bool isAutoBattler = false;
  bool isAutoBattlerPlayer = false;
  bool isSummon = false;
  // The fighter's ability component (a FighterLink) and its record; empty outside a battle.
  engine::Handle<engine::Component> autoBattler;
  const AutoBattlerData* autoBattlerData = nullptr;
  // The fighter shoots from afar, or is a boss with a saved record; given with its record.
  bool isRangeUnit = false;
  bool isBossUnit = false;
  float ColliderRange = 0.0f;
  // The fighter's attack-speed factor from its battle record.
  float aspd = 1.0f;
  // The fighter is casting an ability; its animation keys wait for the cast.
  bool isCasting = false;
  // Seconds to the next look for a target position; a push sets it back to 0.
  float recheckTimer = 0.0f;
  float _recheckIncrementTimer = RECHECK_FOE_INCREMENT_MINUS;
  int hudRefreshCount = 0;
  int recheckCount = 0;
  // The fighter's damage from its battle record; its hits add as many skill points.
  float damage = 1.0f;
  int castCount = 0;
  bool isTerrainKiller = false;
  // The steps a chase ends in, and the human's turn at 0 hit points; they come with the
  // reactions and the battle, and count their calls until then.
  int arrivalCalls = 0;
  // The grid slot the fighter was placed on, its slot claimer (a boss's), its terrain and carving
  // obstacle (a decoration unit's).
  engine::Handle<engine::GameObject> myGrid;
  engine::Handle<engine::GameObject> mySlotClaimer;
  engine::Handle<engine::Component> myTerrain;
  // A decoration's body: kinematic, without gravity, frozen.
  engine::Handle<engine::Rigidbody> myRigidBody;
  engine::Handle<engine::nav::NavMeshObstacle> myNavMeshObstacle;
  bool _onWaitInitializeAbility = false;
  int turnToZombieCalls = 0;
  std::string lastArrivalStep;

  // ---- hit and skill points ----
  // The values below live on the worker's fighting body while it has one, else on the unit.
  Base_Object* Body() const;
  Worker* TheWorker() const;
  FightingBody* FightingUnit() const;
  float GetHp() const;
  void SetHp(float hp);
  float GetSp() const;
  float GetMaxSp() const;
  void SpUpdate(float value);
  float GetMaxHp() const;
  // A hit's damage with the unit's damage buffs: a fighter's from its record, a zombie's from the
  // tuning values, anybody else's the worker's own.
  float GetDamage() const;
  void ResetHP(bool isZombieHp);
  void Heal(float amount, float percent, bool isSkipDeadCheck);
  // A hit; attacker may be none (damage over time, a reflected shot, the battle's end).
  void TakeDamage(float dmg, WorkerSense* attacker, bool isReflectDamage, bool isDeadShot);
  float AdditionalDamageValue(float value) const;
  // A hit of a fighter whose passive is Chill slows the unit for the ability's time.
  void OnTakeDamageWithDebuff(const WorkerSense& attacker);

  // ---- tests ----
  bool IsZombie() const { return isZombie; }
  bool IsAutoBattler() const { return isAutoBattler; }
  bool IsFighter() const { return isAutoBattler; }
  FighterLink* AutoBattler() const;
  bool IsDead(bool isFromGameEnding) const;
  bool IsBoss(bool isSkipSave) const;
  BossInventory::Data* BossData() const;
  bool IsDecorationUnit() const { return isAutoBattler && aspd <= 0.0f; }
  bool IsTerrainKiller() const { return isTerrainKiller; }
  bool IsOpponentTerrain() const { return foe && foe->IsDecorationUnit(); }
  bool IsReadyToCast() const;
  void CastAbility();
  bool IsAbleToFight() const;
  bool IsAbleToAct(bool isSkipHunterFightChecking, bool isSkipAlreadyActChecking) const;
  bool IsFighting() const;
  bool CheckStateToAct();
  WorkerSense* Foe() const { return foe.Get(); }

  // ---- foe and chase ----
  void ClearFoe();
  void ClearZombieInvoke();
  void ClearAutoBattlerInvoke();
  float GetAttackRange() const;
  float GetRePositionRange() const;
  // The next chase delay: a fighter's grows by 0.3 each call within [0.3, 2.0], a stunned one
  // waits its stun, any other unit 1 s.
  float RecheckFoeTimer();
  void RecheckIncrementTimer(float v) { _recheckIncrementTimer = v; }
  void RecheckTargetPosition();
  // The steps a chase ends in.
  void OnMoveToZombieFoes();
  void OnMoveAutoBattlerPreCheck();
  void OnMoveToAutoBattlerOpponents();
  void OnOpponentDead();

  // ---- the fighter ----
  void TurnToAutoBattler(bool isPlayer, autobattler_data::Character character, engine::GameObject* grid, bool isSummon);
  // Same, from a record the caller holds (tests, characters not in the database).
  void TurnToAutoBattler(bool isPlayer, const AutoBattlerData& character, engine::GameObject* grid, bool isSummon);
  // How often the fighter was started, for the round tests.
  int startAutoBattlerCalls = 0;
  void StartAutoBattler();
  void FindOpponent();
  // True when the foe is refused.
  bool CheckAutoBattlerOpponent(WorkerSense* newFoe);
  WorkerSense* AutoBattlerFoeCheck(const std::vector<engine::Handle<WorkerSense>>& opponents, bool isSkipBackline,
                                   bool isFromPathError) const;
  bool IsAutoBattlerTargetCompatable(BypassDecorationCheck bypassDecorationCheck, const WorkerSense* target,
                                     TeamTargeting teamTargeting, SkipTerrainCheck skipTerrainCheck,
                                     bool isFromPathError, SelfTarget selfTarget) const;
  void OnFinishedInitializeAbility(bool isSkipMove);
  void HintInitializeAbility();
  void SetGridColor(bool isReverse);
  void HintMyRoleIcon();
  void OnReadyToShowIconHintMyRoleIcon();
  void EndAutoBattler(bool isStopBattle);
  // The side's opponents: a player's are the opponent list, an opponent's the player list.
  const std::vector<engine::Handle<WorkerSense>>* OpponentList() const;
  void TurnToZombie(bool isFromKilled);
  // The reactions to the god powers; they come with the reactions and count their calls until
  // then. Shock starts a reaction to a power at a point; FireLit sets the unit on fire (a
  // zombie burns through FireLitZombie); DoneFireLit puts its fire out.
  void Shock(glm::vec3 worldPosition, GodModeEnum::Mode mode, bool isFright);
  void FireLit(glm::vec4 fadeColor, bool isKing, bool isShowShock);
  void FireLitZombie();
  void DoneFireLit();
  int shockCalls = 0;
  bool IsFright() const { return _isFright; }
  int fireLitCalls = 0;
  // The outbreak's end for this unit; the zombie power calls it when it clears up.
  void OnCompleteZombie();
  int completeZombieCalls = 0;
  // No reacting human is left standing (also without a reaction list).
  static bool IsAllHumanDead();
  // Both zombie pools hold no zombie, raised or turned; false while either pool is missing.
  static bool IsAllZombieDead();
  // The unit is a zombie the power raised, not a village unit that turned.
  bool IsRealZombie() const;
  // A village unit: in a group, or the commander, an explorer or the king.
  bool IsVillageUnit() const;

  // ---- effects ----
  // An emoji over the unit, unless a worker's bar shows close by (the two would overlap).
  void WantToShowEmoji(emoji_bubble::EmojiType emojiType, float timer);
  // Tints the unit's sprite through its action overlay for a while.
  void ActionSpriteOverlay(glm::vec4 color, float timer);
  // The text bubble that follows the unit, taken from its pool on first use; null without one.
  thornveil::FloatingTextBubble* FloatingTextBubble();

  // ---- bar ----
  void HideHpBar();
  void HUDSetActive(bool isSpActive);
  void UpdateHUD();
  void ShowHpBar(engine::Color color, bool isHero, int layer, float overrideHp, float overrideMaxHp);

 private:
  float Capped(float hp) const;
  float DistanceTo(const engine::GameObject& other) const;
  glm::vec3 CastPosition() const;
  void ShowNumber(float amount, NumberColor color) const;
  void OnFighterDead(WorkerSense* from);
  void OnZombieDead();
  void OnHumanDead();
  void TurnOn(WorkerSense& attacker);
  void ScheduleRecheck();
  void MoveTo(glm::vec3 position, const char* arrivalStep);
  void RunArrival(const char* arrivalStep);
  void ShowRoleIcon();
  void StopFighterMove();
  engine::Routine WaitInitializeAbility(float timer);
  bool IsBacklineFighter() const;
  // The battle's state through its link: -1 outside a battle, 2 while fighting.
  int BattleStateNow() const;

  engine::RoutineHandle _waitInitializeAbility;
  // A pooled body loses its village-only part the first time it fights, not every time.
  bool _isVillagePartRemoved = false;

  engine::Handle<thornveil::FloatingTextBubble> _floatingTextBubble;
  // Where the last power that shocked the unit struck, which power, and whether it frightened it.
  glm::vec3 _latestPowerPosition{0.0f};
  GodModeEnum::Mode _mode = GodModeEnum::Mode::None;
  bool _isFright = false;
  mutable BossInventory::Data* _bossData = nullptr;
  mutable std::string _bossDataUID;
};

}  // namespace thornveil
