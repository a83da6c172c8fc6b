#pragma once
// The world's list of automatic orders: while automatic ordering is on, the groups whose bubbles
// wait are tapped for the player one per second of game time, oldest first, never while the
// request panel shows and not until two seconds after it opened or closed.
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class Auto_Order;
class Scriptable_Object_Holder;

class Auto_Order_List : public engine::Component {
 public:
  static constexpr float ONE_SECOND = 1.0f;
  static constexpr float TWO_SECOND = 2.0f;

  static inline engine::InstanceSlot<Auto_Order_List> Instance;

  // Oldest first; an entry whose group went away is skipped at its turn.
  std::vector<engine::Handle<Auto_Order>> _autoOrders;
  float _timer = ONE_SECOND;
  bool _isRequestPanelActive = false;

  bool IsRequestPanelActive() const { return _isRequestPanelActive; }
  bool IsAutoOrder();

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  void OnRequestPanelActive(bool isActive);
  void AddAutoOrderToList(Auto_Order* autoOrder);
  void RemoveAutoOrderToList(Auto_Order* autoOrder);
  bool Contains(const Auto_Order* autoOrder) const;

 private:
  engine::Handle<Scriptable_Object_Holder> holder_;
  engine::Subscription panelActive_;
};

}  // namespace thornveil
