#pragma once
// The HUD's world-map button: shown once the portal feature is unlocked.
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Scriptable_Object_Holder;

class Portal_Button_Condition : public engine::Component {
 public:
  // Scene data.
  engine::Handle<engine::GameObject> objButton;

  void Refresh();

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Handle<Scriptable_Object_Holder> _holder;
  engine::Subscriptions subscriptions_;
};

}  // namespace thornveil
