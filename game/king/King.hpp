#pragma once
// The king of the village scene: the registry of the village (groups, gatherable nodes,
// buildings, beasts, job seekers and workers back from a fight) and the creator of every worker.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Assets.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/foundation/Save_Workers.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil::engine {
class Animator;
class Text;
}  // namespace thornveil::engine

namespace thornveil {

class Beast;
class King_Discovery;
class King_Explorer_Worker_Holder;
class King_Spawn_From_Save;
class King_Wandering_Worker_Positions;
class Object_Resources;
class Worker;
class Worker_Count;
class Worker_Group;

class King : public engine::Component {
 public:
  static engine::InstanceSlot<King> Instance;
  // Seconds of game time between two workers coming back from a fight.
  static constexpr float COOLDOWN_PER_USED_UNIT_SPAWN = 0.5f;
  static constexpr const char* NEW_GROUP_NAME_PREFIX = "Worker Group #";
  // The seated king's arrival after a world switch.
  static constexpr const char* KING_FALL_AND_JUMP_TO_THRONE = "King Fall And Jump To Throne";

  King();
  ~King() override { Instance.Release(this); }
  void Awake() override;
  void OnDestroy() override;

  // Raised when a search for a free node of a gathering class finds none: the world opens a zone.
  static engine::Event<>& onNeedMoreZone() { return Scene_Events::onNeedMoreZone; }
  // Raised by UpdateWorkerCount: hiring, visitors and the HUD refresh on it.
  static inline engine::Event<> onWorkerCapacityChange;
  // Set by the auto-battler: workers back from a dungeon or boss fight gather there.
  static inline engine::RunValue<bool> isRespawnAtDungeon = false;
  static inline engine::RunValue<bool> isRespawnAtBoss = false;

  engine::Handle<King_Discovery> kingDiscovery;

  // The currency of the first state's drop of the node with this uid; None when the node or
  // its drop record is unknown. Farm plots are not looked at yet.
  CurrencyType GetCurrencyTypeFromResourceWithUID(const std::string& uid) const;

  // A farm plot of the world that can take a farmer's order: its group idle, its ground cleaned,
  // harvested and not taken.
  bool IsStillHadFarm() const;

  // Creates one worker: a restored one from its saved record, else a new one with a new record.
  // It joins the group its record names when that group has room, else a group with room for
  // its class, tier and kind, else a new group. Null for a record that is gone, of a class the
  // game does not know, or when no group can be made.
  Worker* AddWorker(worker_group::Classes classes, const Save_Workers::Data* saved, bool isShowThumbsUpEmoji,
                    bool isExtra, Worker* workerToReplace, bool isFocus, bool isAdvanced, glm::vec3 spawnPosition,
                    float thumbsUpDelay, float initializeDelay, bool isHero, worker_group::SubClasses subClasses,
                    bool isAddToDelayList);
  // The group a worker joins: the one named workerGroupName when it has room (made under that
  // name when missing); else, unless hero, dino or pet, the first group of the class, tier and
  // kind with room (never a temporary group); else a new group.
  Worker_Group* GetFreeSpaceWorkerGroup(worker_group::Classes classes, worker_group::SubClasses subClasses,
                                        const std::string& workerGroupName, bool isHero, bool isDinoWorkers,
                                        bool isPet, bool isAdvanced = false);
  // A group of the class, tier and kind that is not full and not temporary, or null.
  Worker_Group* FindGroupWithRoom(worker_group::Classes classes, bool isAdvanced, bool isHero,
                                  worker_group::SubClasses subClasses) const;
  // The name for a new group: "Worker Group #" and the number of listed groups, or the next
  // number that neither a listed group nor a stamina record of the world uses.
  std::string NextWorkerGroupName() const;
  const std::vector<engine::Handle<Worker_Group>>& WorkerGroups() const { return _workerGroups; }
  // The number of listed groups for class Null (temporary ones too), else of the non-temporary
  // groups of that class.
  int GetWorkerGroupAmount(worker_group::Classes classes) const;

  // The first of workerColorCodes that the group's only other entry lacks; a random one otherwise.
  void SetWorkerColorIndex(Worker* w, Worker_Group* wg);
  // The HUD counter shows the number of saved worker records (of every kind, gone ones too);
  // then onWorkerCapacityChange.
  void UpdateWorkerCount();
  // Workers bought while the world was away come in at the throne, each entry removed once its
  // worker exists.
  void IAPRewardHelper();
  // Brings the hidden workers of the last fight (or of a bought pack) back one by one.
  void RunAutoBattlerUsedUnitRespawnFlow(bool isFromBuyIap);
  // A plain worker of class Explorer under parent; the explorer holder gives it its record.
  Worker* AddExplorer(engine::GameObject* parent, glm::vec3 particlePosition);

  // Registration as nodes and beasts finish their first spawn.
  void OnResourceSync(Object_Resources* node);
  void OnBeastSync(const engine::Handle<Beast>& beast);
  void OnWorldInitializedPhase2();

  // The ready-made group object (a plain one when empty) and the parent of group objects.
  engine::TemplatePtr workerGroupPrefab;
  engine::Handle<engine::GameObject> toParentWorkerGroup;
  engine::Handle<King_Wandering_Worker_Positions> king_Wandering_Worker_Positions;
  engine::Handle<King_Explorer_Worker_Holder> king_Explorer_Worker_Holder;
  engine::Handle<King_Spawn_From_Save> king_Spawn_From_Save;
  engine::Handle<Worker_Count> worker_Count;
  engine::Handle<engine::Animator> kingAnimator;
  // Body colours as html codes without "#".
  std::vector<std::string> workerColorCodes{"F2C9A0", "E0AC7E", "C68E62", "9C6B46", "7A4E31"};

  std::vector<engine::Handle<Worker>> _newComerWorkers;
  std::vector<engine::Handle<Object_Resources>> _cutterResources;
  std::vector<engine::Handle<Object_Resources>> _buildings;
  std::vector<engine::Handle<Beast>> _beasts;
  std::vector<engine::Handle<Worker>> _delayListWorkers;

  King_Spawn_From_Save* KingSpawnFromSave() const { return king_Spawn_From_Save.Get(); }
  engine::Animator* KingAnimator() const { return kingAnimator.Get(); }
  const std::vector<engine::Handle<Worker>>& NewComerWorkers() const { return _newComerWorkers; }
  const std::vector<engine::Handle<Object_Resources>>& CutterResources() const { return _cutterResources; }
  const std::vector<engine::Handle<Object_Resources>>& Buildings() const { return _buildings; }
  const std::vector<engine::Handle<Beast>>& Beasts() const { return _beasts; }

  // A temporary group object by this name, made from the ready-made group object (the group
  // template when none is set) under the group parent at the throne, and listed in the registry.
  Worker_Group* NewTemporaryGroup(const std::string& name);
  // Drops a deleted group from the registry.
  void RemoveWorkerGroup(const Worker_Group* group);

 private:
  Worker_Group* NewWorkerGroup(worker_group::Classes classes, bool isHero, worker_group::SubClasses subClasses,
                               const std::string& name);
  void ReadyFeature(int unlockType);
  engine::Routine AutoBattlerUsedUnitRespawn(bool isFromBuyIap);

  std::vector<engine::Handle<Worker_Group>> _workerGroups;
  int _unsavedWorkerCount = 0;
  engine::RoutineHandle _respawnRoutine;
  engine::Subscriptions subscriptions_;
};

}  // namespace thornveil
