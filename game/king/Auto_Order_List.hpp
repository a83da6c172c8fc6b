#pragma once
// The list of automatic orders. So far whether it is showing the request panel, which a player's
// tap on a request bubble waits out.
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class Auto_Order_List : public engine::Component {
 public:
  static inline engine::InstanceSlot<Auto_Order_List> Instance;
  bool _isRequestPanelActive = false;

  bool IsRequestPanelActive() const { return _isRequestPanelActive; }
  void Awake() override;
  void OnDestroy() override { Instance.Release(this); }
};

}  // namespace thornveil
