/*
 * Holds the queue of groups waiting for an automatic tap and serves one whenever its timer runs
 * out. Auto_Order components add and remove themselves, Update takes the front entry and calls its
 * Tap, and the request panel's event pauses the turns and resets the timer. It also gives
 * Worker_Group_Hover a way to ask whether that panel is showing.
 */
#include "game/king/Auto_Order_List.hpp"

#include <algorithm>

#include "game/data/Game_Settings.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/foundation/TimerUpdate.hpp"
#include "game/king/Auto_Order.hpp"
#include "game/king/Request_Panel.hpp"
#include "game/units/Worker_Group_Hover.hpp"

namespace thornveil {

void Auto_Order_List::Awake() {
  Instance.Claim(this);
  _timer = ONE_SECOND;
  panelActive_ = Request_Panel::onPanelActive.Subscribe([this](bool isActive) { OnRequestPanelActive(isActive); });
  // A player's tap on a bubble waits out the panel the automatic orders are showing.
  Worker_Group_Hover::isRequestPanelActive = [] {
    // The instance is looked up at each call, not captured, so the hook answers false once the
    // list is gone.
    const Auto_Order_List* list = Instance.Get();
    return list && list->IsRequestPanelActive();
  };
}

void Auto_Order_List::OnDestroy() {
  panelActive_.Reset();
  Instance.Release(this);
}

bool Auto_Order_List::IsAutoOrder() {
  if (!holder_) holder_ = engine::Handle<Scriptable_Object_Holder>(DataHolder::Data());
  const Scriptable_Object_Holder* holder = holder_.Get();
  return holder && holder->GameSetting && holder->GameSetting->gameSettingData.isAutomaticOrder;
}

void Auto_Order_List::OnRequestPanelActive(bool isActive) {
  _isRequestPanelActive = isActive;
  _timer = TWO_SECOND;
}

void Auto_Order_List::AddAutoOrderToList(Auto_Order* autoOrder) {
  // Refusing duplicates gives a group one place in the queue, however often its bubble asks.
  if (!autoOrder || Contains(autoOrder)) return;
  _autoOrders.emplace_back(autoOrder);
}

void Auto_Order_List::RemoveAutoOrderToList(Auto_Order* autoOrder) {
  std::erase_if(_autoOrders, [autoOrder](const engine::Handle<Auto_Order>& h) { return h.Get() == autoOrder; });
}

bool Auto_Order_List::Contains(const Auto_Order* autoOrder) const {
  return std::any_of(_autoOrders.begin(), _autoOrders.end(),
                     [autoOrder](const engine::Handle<Auto_Order>& h) { return h.Get() == autoOrder; });
}

void Auto_Order_List::Update() {
  if (_timer > 0.0f) {
    _timer = TimerUpdate::Update(_timer, 1.0f);
    return;
  }
  // Reloaded before the checks, so a showing panel or an empty list also waits a full second
  // before the next look.
  _timer = ONE_SECOND;
  if (_isRequestPanelActive) return;
  if (!IsAutoOrder()) {
    // Groups waiting when the setting goes off are forgotten and must join again.
    _autoOrders.clear();
    return;
  }
  if (_autoOrders.empty()) return;
  // Taken off before the tap: the tap may open the panel, whose answer can queue the group again.
  engine::Handle<Auto_Order> first = _autoOrders.front();
  _autoOrders.erase(_autoOrders.begin());
  if (Auto_Order* order = first.Get(); order && !order->IsDestroyPending()) order->Tap();
}

}  // namespace thornveil
