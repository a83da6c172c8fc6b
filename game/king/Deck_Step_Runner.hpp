#pragma once
// Works out the next request of an idle worker group and offers it on the group's bubble, tells
// the beast spawner when the beasts of a level cannot feed a hunt, and refreshes the worker
// counter at the start of a village of at most one worker.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "game/king/Deck_Data.hpp"
#include "game/units/Wandering_Worker.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

class Object_Resources;
class Worker;
class Worker_Group;

class Deck_Step_Runner : public engine::Component {
 public:
  // A group whose ask ended back at its idle spot asks again no sooner than this many game
  // seconds later; going home from idle asks at once, and would otherwise ask every frame.
  static constexpr float RE_ASK_DELAY = 1.0f;
  static constexpr float FIRST_STEP_DELAY = 0.1f;

  static engine::InstanceSlot<Deck_Step_Runner> Instance;
  // (lv, amount): the beasts of the level cannot feed a hunt; the beast spawner brings more.
  static inline engine::Event<int, int> onNeedMoreBeast;
  // (step, isUseInstantSpawnPoint, classes): the job-seeker spawner listens; nothing raises it.
  static inline Wandering_Worker::OnNewWorker& onNewWorker = Wandering_Worker::onNewWorkerReady;
  // Raised each time a group's next request is worked out, before the choice.
  static inline engine::Event<Worker_Group*> onRequestActionOrder;

  // What the later subsystems answer; each is set by the one that owns it, unset means its
  // registry is not in the scene.
  // The site the builder should build next (remove-not-wood requests), or null.
  static inline engine::RunValue<std::function<Object_Resources*(Worker*)>> getTargetToBuilt;
  // The next building to upgrade and its upgrade count, or null.
  static inline engine::RunValue<std::function<std::pair<Object_Resources*, int>()>> getNextUpgrade;
  // The commander visitor notes a group that was offered a request.
  static inline engine::RunValue<std::function<void(const Deck_Data::Step&, Worker_Group*, int, bool, int, bool, int,
                                                    const std::string&, bool, bool)>>
      commanderOrderRequested;

  bool _isFirstStepPass = false;
  float _stepAddTimer = 0.0f;

  // Places the runner in the scene being built.
  static Deck_Step_Runner* Build();

  ~Deck_Step_Runner() override { Instance.Release(this); }
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void OnGameStart();
  void GroupReadyToOrder(Worker_Group* group, bool isForce, bool isTemporaryPositionUsable);
  void GroupReadyToOrderPhase2(Worker_Group* group);
  void OnRequestActionOrder(worker_group::Classes classes, Worker_Group* group);
  void CheckBeast(int beastLevel, int workerCount);

 private:
  struct Request {
    int tier = -1;
    bool isCleanUpStump = false;
    int farmTier = -1;
    bool isHealing = false;
    int beastLv = 1;
    std::string hint;
    bool isUpgrade = false;
    bool isMarble = false;
  };
  // A group back at its idle spot from an ask: when it may ask again, and the ask held till then.
  struct ReAsk {
    engine::Handle<Worker_Group> group;
    float waitLeft = 0.0f;
    bool isHeld = false;
    bool isForce = false;
    bool isTemporaryPositionUsable = false;
  };

  // Each answers whether a request is made; false sends the group back to idle.
  bool ChooseHunt(Worker_Group* group, Request& request);
  bool ChooseBuild(Worker_Group* group, Request& request);
  bool ChooseHarvest(worker_group::Classes classes, Worker_Group* group, Request& request);
  void ChooseGather(worker_group::Classes classes, Request& request);
  void BackToIdle(Worker_Group* group);
  void MakeRequest(worker_group::Classes classes, Worker_Group* group, const Request& request);
  ReAsk* FindReAsk(const Worker_Group* group);
  engine::Routine StepAddSequence();

  std::vector<ReAsk> reAsks_;
  engine::Subscription onInit_;
  engine::RoutineHandle stepAddRoutine_;
};

}  // namespace thornveil
