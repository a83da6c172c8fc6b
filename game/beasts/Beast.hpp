#pragma once
// A creature of the village map, and the fighting body of a hunter (Hunter derives from it). It
// idles and wanders around the point where it settled, fights back when hunted, and at death
// leaves food piles for the hunters to carry home. Its fight loop is its Beast_Command.
#include <functional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/foundation/Fight_Target.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/museum/BossPieceData.hpp"
#include "game/units/Base_Object.hpp"

namespace thornveil {

class Beast_Command;
class Beast_Data;
class Beast_HUD;
class Beast_Projectile;
class Beast_Respawn;
class Red_Sprite;
class Worker;

class Beast : public Base_Object, public Fight_Target {
 public:
  static constexpr const char* ATTACK_STATE = "Action";
  static constexpr float BEAST_WANDER_CHANCE = 0.5f;
  static constexpr float BEAST_WANDER_RETRY_TIMER = 5.0f;
  static constexpr float BEAST_BURNING_LOOP_TIMER = 2.0f;
  // Piles of one death stand at least this far apart.
  static constexpr float DROP_MIN_SPACING = 1.0f;
  static constexpr int DROP_POSITION_RETRY = 30;

  // Raised at the end of a map beast's death.
  static inline auto& onDead = Fight_Target::onTargetDead;
  // Raised when a map beast is (re)initialised; the king lists it.
  static inline auto& onBeastSync = Scene_Events::onBeastSync;
  // The museum's bonus share on hits on the chicken kinds; the museum stands later.
  static inline engine::RunValue<std::function<float()>> chickenWeakenPercentage;
  // Counted once per kill, by its cause: a hunter's shot, or anything else.
  static inline engine::RunValue<int> killsByHunters = 0;
  static inline engine::RunValue<int> killsByOthers = 0;
  // Amount laid in piles for hunters, over the run.
  static inline engine::RunValue<int> huntDropAmount = 0;

  engine::Handle<engine::SpriteRenderer> spriteRenderer;
  engine::Handle<engine::SpriteRenderer> spriteRendererShadow;
  engine::Handle<Red_Sprite> red_Sprite;
  engine::Handle<Beast_HUD> beast_HUD;
  engine::Handle<engine::GameObject> takeDamagePosition;
  engine::Handle<Fog_Of_War_Object_SetActive> fog_Of_War_Object_SetActive;
  // The shot copied into the projectile pool.
  engine::TemplatePtr objProjectile;
  // The plain shot's picture: its side in world units and its place over the ground's drawing.
  static constexpr float SHOT_SIZE = 0.7f;
  static constexpr int SHOT_SORTING_ORDER = 30;

  const Beast_Data* beast_Data = nullptr;
  // An actor of a cut-scene: never a target of the map's hunts.
  bool isUseInCutscene = false;
  engine::Handle<Beast_Respawn> beast_Respawn;

  Beast();
  ~Beast() override;

  void Awake() override;
  void OnDestroy() override;

  // Built once from the position at the first request ("BEAST_x_y_z", each truncated toward
  // zero) and kept for the object's life, also across recycling.
  const std::string& UID() const override;
  // A boss keeps these in its saved record instead.
  float Hp() const override { return _hp; }
  virtual void Hp(float v) { _hp = v; }
  float MaxHp() const override { return _maxHp; }
  virtual void MaxHp(float v) { _maxHp = v; }
  virtual int MaxDrop() const { return _maxDrop; }
  virtual void MaxDrop(int v) { _maxDrop = v; }
  const Beast_Data* BeastData() const override { return beast_Data; }
  const std::shared_ptr<engine::Liveness>& LivenessToken() const override { return Base_Object::LivenessToken(); }
  Base_Object& FightUnit() override { return *this; }
  const Base_Object& FightUnit() const override { return *this; }
  const engine::GameObject* SpriteObject() const override {
    return spriteRenderer ? &spriteRenderer->gameObject() : nullptr;
  }
  Beast_Command* BeastCommand();

  // (Re)starts the beast; null keeps the current record. Without any record nothing changes.
  void Initialize(const Beast_Data* data = nullptr);
  // Turns to the target and strikes at it once; a null or destroyed target is ignored.
  void Attack(engine::GameObject* target);
  // Lends cut-scenes the set-up of their beast actors and the order to attack.
  static void RegisterCutsceneActing();

  bool IsDead() const override;
  bool IsBoss() const override;
  bool IsFullyHealed() const { return Hp() >= MaxHp(); }
  virtual bool IsHunterNewcomer() const { return false; }
  virtual bool IsHero() const { return false; }
  // Alive with nothing left to fight: no target, a target switched off or gone, or a dead one.
  bool IsFinishHunt() const;
  bool IsTargetEnemyDead();
  bool IsAbleToStartIdleAgain() const;
  Beast* TargetBeastEnemy() const;

  void TakeDamage(const glm::vec3* position, float dmg, Base_Object* attackers, Worker* worker, int layer) override;
  float AdditionalDamageValue(float value) const;
  void Heal(float healAmount);
  virtual void Dead(Worker* worker, bool isNoDrop);
  // A hunter's kill: piles around the beast for the worker; any other kill: the drop straight
  // into storage. Runs once per life; a boss piece too.
  void DropResources(Worker* worker);
  glm::vec3 RandomDropPosition(glm::vec3 centre) const;
  const std::vector<glm::vec3>& DropPositions() const { return _dropPositions; }

  float GetAttackDamage(float overrideBaseDamage) const override;
  float GetRandomTakeDamageOffset() const override;
  glm::vec3 TakeDamagePosition() const override;
  Fog_Of_War_Object_SetActive* FogOfWarObjectSetActive() const override { return fog_Of_War_Object_SetActive.Get(); }
  void OnDamageOverTimeDamaged(float damageOverTime, bool isTimeOut) override;
  void OnPush(bool isFinishPush) override;
  bool IsEnableAble() const override;

  virtual void SetupHP();
  virtual void RefreshColor();
  virtual void AdditionalInitialize() {}
  virtual float AttackSpeed() const;
  virtual float AttackRange() const;
  virtual float AttackCooldown() const;
  virtual float MovementSpeed() const;
  virtual void HideDebuffAura(bool /*isForce*/) {}
  virtual void SetHealthBarHeight() {}
  virtual void RunEnemyTakeDamage(const glm::vec3* position, bool isChargeAttack);
  // A plain shot's damage after the battle's ability table (its row for no ability may add to it
  // or replace it); the base without the table.
  static float WithAbilityTable(float damage);
  // A battle fighter's hit: it gains skill points of its fighter damage and its on-hit abilities
  // run. Nothing for other units.
  void OnFighterHit();
  void RunEnemiesTakeDamage(const std::vector<Beast*>& targets);
  virtual void PlayIdleWhenEnemyIsDead();
  virtual void OnSetupHpWhenDead() {}

  // Idling and wandering.
  void StartIdle();
  void MoveTo(glm::vec3 position, std::function<void()> callback, bool isWandering, float stopDistance,
              bool isFromDead);
  void OnMoved();
  void MoveAroundSpawnPosition();
  bool IsIdleCounting() const { return _isIdleCounting; }
  float IdleTimer() const { return _idleTimer; }
  bool IsStoreSpawnPosition() const { return _isStoreSpawnPosition; }

  // Burning panic while a damage-over-time debuff runs.
  void StartBurningPanicMove();
  void MoveAroundSpawnPositionBurning();
  void DoneBurningDebuff();
  void ForceStopForActingGodMode();

  void UpdateHpBar();
  void OnWaitToHideHPBar();

  // The projectile pool: in flight and parked.
  Beast_Projectile* GetAvailableProjectile();
  void ReturnProjectile(Beast_Projectile* projectile);
  void ClearProjectile();
  std::size_t ProjectilesInFlight() const { return _usedProjectiles.size(); }

  const std::vector<engine::Handle<Base_Object>>& Attackers() const { return _attackers; }
  // Taken by a group's job, so the king's searches pass it over.
  bool IsMarked() const override { return _isMarked; }
  void IsMarked(bool value) override { _isMarked = value; }
  bool IsUseInCutscene() const override { return isUseInCutscene; }
  float MoveSpeed() const { return _moveSpeed; }
  int DropLeft() const { return MaxDrop() - _currentDropped; }
  // World offset from the beast where its shots start.
  glm::vec3 AttackPosition() const { return _attackPosition; }
  engine::GameObject* AttackTarget() const { return _attackTarget.Get(); }
  int AttackCount() const { return _attackCount; }
  int DeadCount() const { return _deadCount; }

 protected:
  // A plain beast sets itself up when created; a hunter's body waits for its worker.
  virtual void OnCreate();
  void HideHealthBar();
  void ShowHealthBar(int layer);

  float _hp = 0.0f;

 public:
  // Set directly by tests and tools that stand a beast up without a record.
  mutable std::string _uid;
  float _maxHp = 0.0f;

 private:
  engine::Routine IdleRoutine();

  bool _isMarked = false;
  std::vector<engine::Handle<Base_Object>> _attackers;
  int _maxDrop = 0;
  int _currentDropped = 0;
  bool _isPieceDropped = false;
  std::vector<glm::vec3> _dropPositions;
  std::vector<engine::Handle<Beast_Projectile>> _usedProjectiles;
  std::vector<engine::Handle<Beast_Projectile>> _unusedProjectiles;
  std::function<void()> _movementCallback;
  float _idleTimer = 0.0f;
  bool _isIdleCounting = false;
  bool _isStoreSpawnPosition = false;
  engine::RoutineHandle _idleRoutine;
  float _moveSpeed = 0.0f;
  glm::vec3 _attackPosition{0.0f};
  engine::Handle<engine::GameObject> _attackTarget;
  int _attackCount = 0;
  int _deadCount = 0;
};

}  // namespace thornveil
