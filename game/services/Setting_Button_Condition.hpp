#pragma once
// Shows the HUD settings button once the intro cut-scene has been watched.
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Scriptable_Object_Holder;

class Setting_Button_Condition : public engine::Component {
 public:
  engine::Handle<engine::GameObject> objButton;

  void Refresh();

  void Awake() override;
  void OnDestroy() override { subs_.Clear(); }

 private:
  engine::Handle<Scriptable_Object_Holder> holder_;
  engine::Subscriptions subs_;
};

}  // namespace thornveil
