#pragma once
// The e-mail-us panel. So far only its opening; its buttons come with the online services.
#include "engine/core/Singleton.hpp"
#include "game/presentation/Base_Panel.hpp"

namespace thornveil {

class EmailUsPanel : public Base_Panel {
 public:
  static engine::InstanceSlot<EmailUsPanel> Instance;

  void Awake() override;
  void OnDestroy() override;
  ~EmailUsPanel() override { Instance.Release(this); }
};

}  // namespace thornveil
