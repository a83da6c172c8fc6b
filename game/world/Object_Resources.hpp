#pragma once
// A resource node or building site on the map: trees, bushes, rocks and marble that gatherers
// fell, farm plots, and the sites builders and explorers raise. Its damage walks the state rows
// of its data row stage by stage; every change is written at once into the world's saved damage
// list under the node's uid, so the node comes back after a load exactly as it was left.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Assets.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/data/Healing_Place.hpp"
#include "game/foundation/Save_Damaged_Resources.hpp"
#include "game/units/Worker_Group_Types.hpp"
#include "game/world/Building_Part_Handle.hpp"

namespace thornveil {

namespace engine {
class SpriteRenderer;
}

class Action_Timer;
class Building_Built;
class Building_Upgrade;
class Fog_Of_War_Object_SetActive;
class House_Healing_Upgrade;
class Object_Buff;
class Object_Resources_Action_Position;
class Object_Resources_Clean_Detector;
class Object_Resources_Data;
class Object_Resources_Group;
class Object_Resources_Invisible_Built;
class Object_Resources_Obstacle;
class Object_Resources_Sprite_Changer;
class Pile;
class Portal;
class Resource_Scale_Animation;
class Resources_Drop_Data;
class Resource_Fire;
class Take_Damage_Animation;
class Worker;

class Object_Resources : public engine::Component, public Healing_Place {
 public:
  Object_Resources();
  ~Object_Resources() override;

  // --- scene links (set by the template or the scene) ---
  worker_group::Classes worker_Group_Type = worker_group::Classes::Woodcutter;
  const Object_Resources_Data* object_Resources_Data = nullptr;
  engine::Handle<Object_Resources_Obstacle> object_Resources_Obstacle;  // may be missing
  engine::Handle<Resource_Scale_Animation> _resourceScaleAnimation;
  engine::Handle<Resource_Fire> _resourceSense;                             // may be missing
  Building_Part_Handle<Building_Upgrade> building_Upgrade;                  // missing on the hotspring
  Building_Part_Handle<House_Healing_Upgrade> house_Healing_Upgrade;        // may be missing
  Building_Part_Handle<Building_Built> building_Built;                      // building sites only
  engine::Handle<Fog_Of_War_Object_SetActive> fog_Of_War_Object_SetActive;  // may be missing
  engine::Handle<Object_Resources_Clean_Detector> object_Resources_Clean_Detector;
  engine::Handle<Object_Resources_Group> _resourceGroup;
  engine::Handle<Object_Resources_Invisible_Built> object_Resources_Invisible_Built;
  engine::Handle<Object_Resources_Action_Position> object_Resources_Action_Position;
  engine::Handle<Object_Resources_Sprite_Changer> sprite_Changer;
  engine::Handle<Portal> portal;
  engine::Handle<Take_Damage_Animation> take_Damage_Animation;
  engine::Handle<engine::SpriteRenderer> spriteRenderer;
  engine::Handle<engine::SpriteRenderer> sub_SpriteRenderer;  // a look drawn apart; may be missing
  // Uid of the node in saves of uid version 1; wins over the built uid.
  std::string old_uid_v1;
  float actionProcessHeight = 5.0f;

  // --- events ---
  static engine::Event<Object_Resources*>& onResourceSync();
  static engine::Event<Object_Resources*>& onDead();
  static engine::Event<Object_Resources*>& onCleaned();
  // A stage whose end the damage passed and that nobody was paid for yet: (node, worker or null,
  // row index, amount). The drops and floor piles listen to it.
  static engine::Event<Object_Resources*, Worker*, int, int>& onStageDropped();
  engine::Event<> onHit;
  engine::Event<Object_Resources*> onClean;
  engine::Event<engine::SpritePtr, int> onSpriteChange;

  // --- life ---
  void Spawn(bool isReplenish, int spriteIndex);
  void SpawnState2(bool isReplenish, int spriteIndex);
  float GetStartDamage(int spriteIndex) const;
  void Initialize(float damage, Save_Damaged_Resources::Data* saveData, bool isFromFarmUpgrade, bool isForce,
                  float workPercentageLeft);
  void FarmUpdateLevelSprite(bool isRefreshSprite, int tier, const std::function<void(bool, int)>& callback,
                             bool isReplenish, int spriteIndex);
  void VisualizeSprite();
  void Gathering(float damage, Worker* worker, bool isDamageOverTime);
  void Cleaning(float dmg, Worker* worker, bool isDamageOverTime);
  void VisualizeCleaning(Worker* worker, bool isDamageOverTime);
  // Advances State to the shown stage; stages nobody was paid for drop with a worker or for
  // damage over time.
  void Drop(Worker* worker, bool isDamageOverTime);
  // A stage's second drop, the museum's bonus unit and the stump's drop: piles with a worker,
  // straight into storage for damage over time, nothing otherwise.
  void AdditionalDropStateChange(Worker* worker, int index, bool isDamageOverTime);
  void AdditionalBonusDropStateChange(Worker* worker, bool isDamageOverTime);
  void AdditionalDropStumpCleaned(Worker* worker, bool isDamageOverTime);
  // One of the node's work spots, used or not; the node's own spot when it has none.
  glm::vec3 GetRandomActionPositionForDropResources() const;
  // Icons from the node to the currency's counter, at most five.
  void FireParticle(int quality, CurrencyType currencyType, engine::SpritePtr sprite);
  // Fire: the holder ticks while it holds effects; a tick hits a standing node, cleans a stump
  // and puts itself out on a cleaned one.
  // buffType is an Object_Buff::BuffType.
  void AddDamageOverTimeDebuff(int buffType, float damageOverTime, float damageOverTimeFrequency, float timer);
  void RemoveDamageOverTimeDebuff();
  void OnDamageOverTimeDamaged(float damageOverTime, bool isTimeOut);
  bool IsDamageOverTimeUpdating() const { return _isDamageOverTimeUpdating; }
  // Rain: a damaged node heals, an undamaged one grows a level when draw <= RAIN_GROW_CHANCE,
  // a cleaned one is left alone. The look follows after distance x 0.1 s.
  static constexpr float RAIN_GROW_CHANCE = 0.5f;
  static constexpr float RAIN_DELAY_PER_DISTANCE = 0.1f;
  static constexpr float RAIN_FADE_SECONDS = 1.0f;
  void Heal(float distanceFromGodPower);
  void Heal(float distanceFromGodPower, float draw);
  void HealNow();
  void HealColorFading();
  void IncreaseLevelColorFading();
  void Revive(bool isCallInitialize);
  void OnGameStart();
  void OnGameFocus();
  void RemoveMeFromSave();
  void SetupActionTimerBubble(bool isOn, std::optional<glm::vec3> overridePosition = std::nullopt);
  void PlayTakeDamage();
  void SetActiveAnimation(bool isActive);
  void MarkAsUpgradable();
  void SetOldUID(int version);
  void SetOldUID(const std::string& oldUID, int version);
  // Refuses, with its log line, outside the map tool and for any uid version but 1.
  static bool IsOldUIDStampable(int version);
  // Only the edit-time map tool may stamp old uids.
  static inline engine::RunValue<bool> isEditTimeTool = false;

  // --- reads and writes ---
  const std::string& UID() const;
  const Object_Resources_Data* ObjectResourceData() const { return object_Resources_Data; }
  void ObjectResourceData(const Object_Resources_Data* data) { object_Resources_Data = data; }
  bool IsCannotBeAttack() const { return _isCannotBeAttack; }
  void IsCannotBeAttack(bool value) { _isCannotBeAttack = value; }
  bool IsFakeResource() const { return _isFakeResource; }
  void IsFakeResource(bool value) { _isFakeResource = value; }
  bool IsMarked() const;
  void IsMarked(bool value);
  bool GetIsMarked() const { return _isMarked; }
  bool IsCleaned() const { return _isCleaned; }
  void IsCleaned(bool value) { _isCleaned = value; }
  bool IsDead() const { return _maxHp > 0.0f && _damage >= _maxHp; }
  bool IsFarm() const;
  bool IsDecoration() const;
  bool IsStatue() const;
  bool IsMarble() const;
  bool IsReachMaxState() const { return _state >= _maxState; }
  bool IsHadAnyWorkersWorkingOn() const;
  float Damage() const { return _damage; }
  float CleaningDamage() const { return _cleaningDamage; }
  int State() const { return _state; }  // drop steps done
  int MaxState() const { return _maxState; }
  float MaxHp() const { return _maxHp; }
  float CleaningMaxHp() const { return _cleaningMaxHp; }
  int SpriteState() const { return _spriteState; }
  const std::vector<engine::SpritePtr>& Sprites() const { return sprites; }
  // Looks given by the template or a sprite pack: the rebuild by stage always starts from these.
  void Sprites(std::vector<engine::SpritePtr> looks);
  const std::vector<engine::SpritePtr>& BaseSprites() const { return _baseSprites; }
  // Looks that arrived after the node was dressed: the node keeps its stage and shows it in them.
  void ReplaceLooks(std::vector<engine::SpritePtr> looks);
  Save_Damaged_Resources::Data* DamagedData();
  Pile* GetPile() const;
  // The site's construction pile as a building part; null off a building site.
  Building_Node_Part* PilePart() const;
  float Distance() const;
  glm::vec3 GetBubblePosition() const;
  Action_Timer* ActionTimer() const;
  engine::GameObject* ActionTimerObject() const { return _actionTimerObject.Get(); }
  Object_Buff& ObjectBuff() { return *_objectBuff; }
  const std::vector<glm::vec3>& DroppedPositions() const { return _droppedPositions; }
  // As a place to rest: a house has a level, the hotspring none.
  bool HasHouseLevel() const override { return static_cast<bool>(building_Upgrade); }
  int HouseLevel() const override { return building_Upgrade.Part()->BuildingLevel(); }
  int HouseBedUpgrades() const override {
    return house_Healing_Upgrade ? house_Healing_Upgrade.Part()->BedUpgradeCount() : 0;
  }
  bool IsSmallHouse() const override;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // --- state (public for the saved work list and its tests) ---
  mutable std::string _uid;
  float _damage = 0.0f;
  float _cleaningDamage = 0.0f;
  int _state = 0;
  int _maxState = 0;
  float _maxHp = 0.0f;
  float _cleaningMaxHp = 0.0f;
  int _spriteState = 0;
  std::vector<engine::SpritePtr> sprites;

 private:
  void SetSprite(const engine::SpritePtr& sprite);
  void FireSpriteChangeEvent();
  void StoreRow(bool isForceUpdate);
  void RebuildLooks(int n);
  void SetObstacle(bool on);
  // Lays amount of the record as piles near the node's work spots; returns the pile count.
  int DropOnGround(Worker* worker, int amount, const Resources_Drop_Data* record, bool isBonus);
  // Into the current world's storage with the record's icon flying to the counter.
  void StoreDrop(int amount, const Resources_Drop_Data* record);
  // The record of a row's additional drop when its chance draw passes, else null.
  const Resources_Drop_Data* RollAdditionalDrop(int index) const;
  Save_Damaged_Resources* DamagedList() const;

  std::unique_ptr<Object_Buff> _objectBuff;
  std::vector<engine::SpritePtr> _baseSprites;
  engine::SpritePtr _shownSprite;
  std::vector<glm::vec3> _droppedPositions;
  bool _isInitialized = false;
  bool _isSpawned = false;
  bool _isDamageOverTimeRegister = false;
  bool _isDamageOverTimeUpdating = false;
  engine::Subscription _onDamageOverTime;
  bool _isCannotBeAttack = false;
  bool _isFakeResource = false;
  bool _isCleaned = false;
  bool _isMarked = false;
  bool _isFewLooksLogged = false;
  bool _isFarmTierLogged = false;
  // Stages of a plot paid before the load (by hand or by the time away), kept from its saved
  // row, which the spawn clears, until the farm resumes its growth.
  int _farmStagesPaidBeforeLoad = 0;
  std::string _damagedDataUid;  // the row is looked up by uid each time: the list may move
  engine::Handle<engine::GameObject> _actionTimerObject;
  engine::Handle<Action_Timer> _actionTimer;
  engine::Subscriptions _subscriptions;
};

}  // namespace thornveil
