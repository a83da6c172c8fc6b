#pragma once
// The base of every unit that walks the map. It finds the unit's other components once, owns what
// it carries, its activity state and its timed effects, keeps the values the reactions and the
// fights share, and is how effects, damage and death reach each kind of unit.
#include <memory>

#include <glm/glm.hpp>

#include "engine/assets/Assets.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/units/Object_Buff.hpp"
#include "game/units/Object_Inventory.hpp"
#include "game/units/Object_State.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

class AnimationSfxEvent;
class BouncyAttack;
class Emoji_Bubble;
class Fog_Of_War_Object_SetActive;
class Object_Animation;
class Object_Command;
class Object_Facing;
class Object_Movement;
class Object_Plate;
class RunTrailParticle;
class Worker;
class WorkerSense;

class Base_Object : public engine::Component {
 public:
  static constexpr int BOSS_ATTACK_POSITION_RETRY_AMOUNT = 3;
  static constexpr float RANDOM_ATTACK_HEIGHT_OFFSET_MULTIPLIER = 1.5f;
  // One hit fills the skill points when a battle's test switch asks for it.
  static constexpr float FULL_SP_VALUE = 9999999.0f;

  Base_Object();
  ~Base_Object() override;

  // Set on the ready-made unit object.
  engine::Handle<engine::GameObject> _scalerTransform;
  engine::Handle<BouncyAttack> _bouncyAttack;
  engine::Handle<AnimationSfxEvent> _animationSfxEvent;
  engine::Handle<WorkerSense> _workerSense;
  engine::Handle<RunTrailParticle> _runTrailParticle;

  // Driven by its reaction brain rather than by its orders.
  bool isSenseUsing = false;
  bool isPanic = false;
  // The last move target while sense-using; the reactions walk the unit back to it.
  glm::vec3 latestPosition{0.0f};
  float senseHp = 0.0f;
  float senseSp = 0.0f;
  float senseMaxSp = 0.0f;
  engine::Handle<engine::GameObject> runTrailParticleObject;
  engine::Handle<engine::GameObject> zapFireParticleObject;
  glm::vec3 spawnPosition{0.0f};
  engine::Handle<Base_Object> TargetEnemy;
  // Where in the action clip an act-smart pose is held (0..1), and whether it uses walk love.
  float actSmartNormalizeTime = 0.0f;
  bool isMoveLoveActSmart = false;
  bool isPathNotFound = false;

  void OnDestroy() override;
  void Start() override;
  void Update() override;

  virtual void OnUpdate();
  virtual bool IsEnableAble() const;
  virtual bool IsDead() const;
  virtual bool IsBoss() const { return false; }
  virtual void OnDamageOverTimeDamaged(float damageOverTime, bool isTimeOut);
  virtual void OnPush(bool isFinishPush);
  virtual void OnBuffDone() {}
  // takeDamagePosition is null when the hit has no place.
  virtual void TakeDamage(const glm::vec3* takeDamagePosition, float dmg, Base_Object* attackers, Worker* worker,
                          int layer);
  virtual float GetRandomTakeDamageOffset() const { return 0.0f; }
  virtual glm::vec3 TakeDamagePosition() const;
  virtual Fog_Of_War_Object_SetActive* FogOfWarObjectSetActive() const { return nullptr; }
  virtual void IncreaseSp(float value);
  virtual float GetAttackDamage(float overrideBaseDamage) const;

  // Looked up on the unit's object once and kept; none when it has no such component.
  Object_Movement* ObjectMovement();
  // The unit's orders, added on first use.
  Object_Command* ObjectCommand();
  Object_Facing* ObjectFacing();
  Object_Animation* ObjectAnimation();
  Object_Plate* ObjectPlate();
  engine::GameObject* ScalerTransform() const { return _scalerTransform.Get(); }
  BouncyAttack* GetBouncyAttack() const { return _bouncyAttack.Get(); }
  Object_Inventory* ObjectInventory() { return _objectInventory.get(); }
  const Object_Inventory* ObjectInventory() const { return _objectInventory.get(); }
  Object_State* ObjectState() { return _objectState.get(); }
  const Object_State* ObjectState() const { return _objectState.get(); }
  Object_Buff* ObjectBuff() { return _objectBuff.get(); }
  const Object_Buff* ObjectBuff() const { return _objectBuff.get(); }
  AnimationSfxEvent* GetAnimationSfxEvent() const { return _animationSfxEvent.Get(); }
  WorkerSense* GetWorkerSense() const { return _workerSense.Get(); }
  RunTrailParticle* GetRunTrailParticle() const { return _runTrailParticle.Get(); }

  // Null when no emoji pool is in the scene.
  Emoji_Bubble* EmojiBubble();
  void OnEmojiHide() { _emojiBubble.Reset(); }

  // Adds the effect and wakes the unit's tick.
  void AddDamageOverTimeDebuff(Object_Buff::BuffType buffType, float damageOverTime, float damageOverTimeFrequency,
                               float timer);
  void RemoveDamageOverTimeDebuff();
  // Flies the sprite from the unit to its counter; quality 0..5 is the amount.
  void FireParticle(int quality, CurrencyType currencyType, engine::SpritePtr sprite);
  // A place near the unit, always nearer the screen's bottom, where an attacker stands; on the
  // walkable area when one of a few tries lands there.
  glm::vec3 GetRandomAttackPosition(float randomRange) const;
  void SpUpdate(float value);
  // After a fight: the first matching saved worker that could fight, in the current world first,
  // goes to the battle's revive list and leaves the save, or gets its hurt flag (kept by the
  // battle, whose stopped round clears only its own marks).
  void DeleteFromSave(worker_group::Classes classes, worker_group::SubClasses subClasses, bool isAdvanced, bool isHero);
  void AutoBattlerSetHurt(worker_group::Classes classes, worker_group::SubClasses subClasses, bool isAdvanced,
                          bool isHero, bool isHurt);

 protected:
  // A unit that shares its object with another unit (a hunter's fighting body beside its worker)
  // names its own orders rather than taking the first on the object.
  void UseObjectCommand(Object_Command* command);

 private:
  template <class T>
  T* Cached(engine::Handle<T>& slot);

  engine::Handle<Object_Facing> _objectFacing;
  engine::Handle<Object_Movement> _objectMovement;
  std::unique_ptr<Object_Inventory> _objectInventory;
  engine::Handle<Object_Animation> _objectAnimation;
  std::unique_ptr<Object_State> _objectState;
  engine::Handle<Object_Plate> _objectPlate;
  engine::Handle<Object_Command> _objectCommand;
  std::unique_ptr<Object_Buff> _objectBuff;
  engine::Handle<Emoji_Bubble> _emojiBubble;
  engine::Subscription _onDamageOverTime, _onPush, _onBuffDone;
};

}  // namespace thornveil
