#pragma once
// The spawner of the visitors who walk up to the throne without a group: job seekers, explorers
// and wisemen. It makes the unit through the king, walks it to a free wandering spot and, on
// arrival, puts a bubble over it. One per world scene.
#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "game/king/Deck_Data.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

class Action_Positions;
class Wandering_Worker_Instant_Spawn_Point;
class Worker;

class Wandering_Worker : public engine::Component {
 public:
  static constexpr int MAX_WORKER_TO_SPAWN = 2;
  static constexpr float BUBBLE_HEIGHT = 2.0f;

  // (step, isUseInstantSpawnPoint, classes): a visitor is ready to walk in. The wiseman
  // controller and the step runner raise them under their own names.
  using OnNewWorker = engine::Event<Deck_Data::Step, bool, worker_group::Classes>;
  static inline OnNewWorker onWisemanReady;
  static inline OnNewWorker onNewWorkerReady;
  // A wiseman was made and walks in; its own part takes it up as a resource wiseman.
  static inline engine::Event<Worker*> onWisemanSpawned;

  // What the king answers; unset (no king) nothing spawns.
  // Makes the visitor of the step at the position, or null.
  static inline engine::RunValue<std::function<Worker*(worker_group::Classes, const Deck_Data::Step&, glm::vec3)>>
      addWanderingWorker;
  // The spots near the throne the visitors walk to.
  static inline engine::RunValue<std::function<Action_Positions*()>> kingWanderingPositions;
  // Where a visitor of the step's action lives: the wiseman or explorer holder, else the king's
  // own parent.
  static inline engine::RunValue<std::function<engine::GameObject*(Deck_Data::Action)>> visitorParent;
  // Sends a visitor off the map (out of the king's lists).
  static inline engine::RunValue<std::function<void(Worker*)>> rejectWanderingWorker;

  static inline engine::InstanceSlot<Wandering_Worker> Instance;
  // The pooled object of the hire bubble tapped last; whoever answers the hire gives it back.
  static inline engine::RunValue<engine::Handle<engine::GameObject>> latestTapWandererBubble;

  engine::Handle<Wandering_Worker_Instant_Spawn_Point> wandering_Worker_Instant_Spawn_Point;

  void Awake() override;
  void OnDestroy() override;

  void OnSpawnWanderingWorker(const Deck_Data::Step& step, bool isUseInstantSpawnPoint, worker_group::Classes classes);
  void OnWisemanReadyToSpawn(const Deck_Data::Step& step, bool isUseInstantSpawnPoint, worker_group::Classes classes);
  void OnNewWorkerReadyToSpawn(const Deck_Data::Step& step, bool isUseInstantSpawnPoint, worker_group::Classes classes);
  void OnReachWandererIdlePosition(Worker* worker, Worker* workers);
  // Normal job seekers come only to the first world, and only until it has two workers.
  static bool IsNormalWanderingWorkerSpawnUsable();
  // Gives the last tapped hire bubble back to its pool and forgets it.
  static void ReturnLatestTapWandererBubble();

  // The job seekers at the throne for the run summary: class, action, at, bubble shown.
  static std::string SummaryJson();

 private:
  engine::Subscriptions subscriptions_;
};

}  // namespace thornveil
