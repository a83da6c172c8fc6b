#pragma once
// The king of the village scene: registry and order receiver. So far what the data tables and
// the saved work list read of him, and the hiring of a worker into a group.
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/assets/Assets.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/foundation/Save_Workers.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

class King_Discovery;
class Object_Resources;
class Worker;
class Worker_Group;

class King : public engine::Component {
 public:
  static engine::InstanceSlot<King> Instance;
  King();
  ~King() override { Instance.Release(this); }

  // Raised when a search for a free node of a gathering class finds none: the world opens a zone.
  static engine::Event<>& onNeedMoreZone() { return Scene_Events::onNeedMoreZone; }

  engine::Handle<King_Discovery> kingDiscovery;

  // The currency of the first state's drop of the node with this uid; None when the node or
  // its drop record is unknown. Farm plots are not looked at yet.
  CurrencyType GetCurrencyTypeFromResourceWithUID(const std::string& uid) const;

  // A farm plot of the world that can take a farmer's order: its group idle, its ground cleaned,
  // harvested and not taken.
  bool IsStillHadFarm() const;

  // Hires a worker of the class into a group with room for its class, tier and kind, or a new
  // group: built from the class's unit template under the group, initialised, joined, given its
  // saved record (or a new one numbered one above the highest in use) and named by its uid.
  // Null for a record that is gone.
  Worker* AddWorker(worker_group::Classes classes, const Save_Workers::Data* saved, bool isShowThumbsUpEmoji,
                    bool isExtra, Worker* workerToReplace, bool isFocus, bool isAdvanced, glm::vec3 spawnPosition,
                    float thumbsUpDelay, float initializeDelay, bool isHero, worker_group::SubClasses subClasses,
                    bool isAddToDelayList);
  // A group of the class, tier and kind that is not full, or null.
  Worker_Group* FindGroupWithRoom(worker_group::Classes classes, bool isAdvanced, bool isHero,
                                  worker_group::SubClasses subClasses) const;
  const std::vector<engine::Handle<Worker_Group>>& WorkerGroups() const { return _workerGroups; }

  // The ready-made group object (a plain one when empty) and the parent of group objects.
  engine::TemplatePtr workerGroupPrefab;
  engine::Handle<engine::GameObject> toParentWorkerGroup;

  std::vector<engine::Handle<Object_Resources>> _cutterResources;

 private:
  // A worker back from the save reaches its spot at once: its first walk is this fast, for at
  // most a second.
  static constexpr float SAVED_WORKER_MOVE_BONUS = 9999999.0f;
  static constexpr float SAVED_WORKER_MOVE_BONUS_SECONDS = 1.0f;
  // The added worker's parts once its record is attached: the saved caster buffs it reads, its
  // injury, the thumbs-up, its buff visuals and the fog it reveals.
  void SetUpAddedWorker(Worker& worker, bool isFromSave, bool isShowThumbsUpEmoji, float thumbsUpDelay);
  Worker_Group* NewWorkerGroup(worker_group::Classes classes, bool isHero, worker_group::SubClasses subClasses);
  std::string NextColorCode();

  std::vector<engine::Handle<Worker_Group>> _workerGroups;
  int _workerGroupCount = 0;
  int _unsavedWorkerCount = 0;
  std::size_t _colorIndex = 0;
};

}  // namespace thornveil
