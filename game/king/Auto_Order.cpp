/*
 * Carries a worker group from its bubble to the automatic order list and back. The bubble's event
 * starts a one-second delay, the end of the delay puts the group on Auto_Order_List, and the list
 * later calls Tap, which passes the tap on to the bubble. A flag, first read from the game
 * settings and then set by the debug toggle, decides whether the group may join.
 */
#include "game/king/Auto_Order.hpp"

#include <string>

#include "game/data/Game_Settings.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/Auto_Order_List.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Group_Hover.hpp"

namespace thornveil {

namespace {

bool IsAutomaticOrderSetting() {
  const Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder && holder->GameSetting && holder->GameSetting->gameSettingData.isAutomaticOrder;
}

}  // namespace

// Falls back to the component on the same object, so it also works before Awake has filled the
// handle.
Worker_Group* Auto_Order::Group() const {
  if (Worker_Group* group = _workerGroup.Get()) return group;
  return gameObject().GetComponent<Worker_Group>();
}

Worker_Group_Hover* Auto_Order::WorkerGroupHover() const {
  Worker_Group* group = Group();
  if (!group) return nullptr;
  if (Worker_Group_Hover* hover = group->_workerGroupHover.Get()) return hover;
  return group->gameObject().GetComponent<Worker_Group_Hover>();
}

void Auto_Order::Awake() {
  if (!_workerGroup) _workerGroup = engine::Handle<Worker_Group>(Group());
  // The bubble is looked for once; a group without one at this moment gets only the toggle's
  // subscription.
  if (Worker_Group_Hover* hover = WorkerGroupHover())
    subscriptions_ += hover->onActionAutoOrder.Subscribe([this] { OnActionAutoOrder(); });
  subscriptions_ += Debugger::onAutoOrder().Subscribe([this](bool isOn) { OnAutoOrderToggle(isOn); });
  _isAutoOrderActive = IsAutomaticOrderSetting();
}

void Auto_Order::OnDestroy() {
  subscriptions_.Clear();
  if (Auto_Order_List* list = Auto_Order_List::Instance.Get()) list->RemoveAutoOrderToList(this);
}

void Auto_Order::OnActionAutoOrder() { StartAutoOrderForActionBubble(); }

void Auto_Order::StartAutoOrderForActionBubble() {
  Invoke(ADD_TO_AUTO_ORDER_LIST, ONE_SECOND, [this] { AddToAutoOrderList(); });
}

void Auto_Order::AddToAutoOrderList() {
  // Tested when the delay ends, not when it starts, so switching off during that second still
  // keeps the group out.
  if (!_isAutoOrderActive) return;
  if (Auto_Order_List* list = Auto_Order_List::Instance.Get()) list->AddAutoOrderToList(this);
}

void Auto_Order::OnAutoOrderToggle(bool isOn) {
  _isAutoOrderActive = isOn;
  const Worker_Group_Hover* hover = WorkerGroupHover();
  // Switching on with no bubble showing takes the other branch, so the group also leaves the list
  // then.
  if (isOn && gameObject().ActiveInHierarchy() && hover && hover->IsBubbleEnable()) {
    StartAutoOrderForActionBubble();
  } else if (Auto_Order_List* list = Auto_Order_List::Instance.Get()) {
    list->RemoveAutoOrderToList(this);
  }
}

void Auto_Order::Tap() {
  const Auto_Order_List* list = Auto_Order_List::Instance.Get();
  if (list && list->IsRequestPanelActive()) return;
  Worker_Group_Hover* hover = WorkerGroupHover();
  if (!hover) return;
  hover->OnTap(true, false, false, std::string());
}

}  // namespace thornveil
