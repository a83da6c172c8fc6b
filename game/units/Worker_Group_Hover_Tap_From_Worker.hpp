#pragma once
// On every worker: a tap on the worker acts as a tap on its group's bubble (the bubble answers
// only while shown), or on a newcomer's hire bubble. Either way the camera follows the worker,
// it answers with its sound and its group's snooze is lifted.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"

namespace thornveil {

class Worker;
class Worker_Group;

class Worker_Group_Hover_Tap_From_Worker : public engine::Component {
 public:
  using OnWorkerTap = engine::Event<Worker_Group*>;
  using OnNewWorkerTap = engine::Event<Worker*>;

  // A pet: its own tap answers (pets come with the visitors).
  bool isSpecialWorker = false;
  engine::Handle<Worker> worker;
  // The collider object the tap router reports for this worker; the component's own object
  // when unset.
  engine::Handle<engine::GameObject> _tapObject;

  // A worker of a group was tapped.
  static inline OnWorkerTap onWorkerTap;
  // A newcomer (no group yet, or still on the king's newcomer list) was tapped.
  static inline OnNewWorkerTap onNewWorkerTap;
  // Whether the king still lists the worker among its newcomers; set by the king while it lives.
  static inline engine::RunValue<std::function<bool(const Worker*)>> isNewComer;

  // The taps answered this run, for the run summary: the groups whose worker was tapped and the
  // newcomers tapped, by object name, in order.
  static inline engine::RunValue<std::vector<std::string>> tappedGroups;
  static inline engine::RunValue<std::vector<std::string>> tappedNewcomers;
  static std::string SummaryJson();

  void Awake() override;
  void OnDestroy() override;
  // Listener of the tap router's worker tap.
  void OnWorkersTap(engine::GameObject* tapListener);

 private:
  engine::Subscription _tapSubscription;
};

}  // namespace thornveil
