#pragma once
// A worker group's part in automatic ordering: a second after its bubble offers a request the
// group joins the world's list of automatic orders, which taps it for the player in turn. The
// developer panel's toggle switches each group in or out.
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Worker_Group;
class Worker_Group_Hover;

class Auto_Order : public engine::Component {
 public:
  // Between the bubble showing and the group joining the list.
  static constexpr float ONE_SECOND = 1.0f;
  static constexpr const char* ADD_TO_AUTO_ORDER_LIST = "AddToAutoOrderList";

  engine::Handle<Worker_Group> _workerGroup;
  bool _isAutoOrderActive = false;

  // The group's bubble; null without a group.
  Worker_Group_Hover* WorkerGroupHover() const;

  void Awake() override;
  void OnDestroy() override;

  void OnActionAutoOrder();
  void StartAutoOrderForActionBubble();
  void AddToAutoOrderList();
  void OnAutoOrderToggle(bool isOn);
  // Taps the group's bubble as the player would, unless the request panel is showing.
  void Tap();

 private:
  Worker_Group* Group() const;
  engine::Subscriptions subscriptions_;
};

}  // namespace thornveil
