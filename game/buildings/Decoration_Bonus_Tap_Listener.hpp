#pragma once
// The ready bubble of a bonus decoration: a tap on it collects like a tap on the decoration.
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Decoration_Bonus;

class Decoration_Bonus_Tap_Listener : public engine::Component {
 public:
  engine::Handle<Decoration_Bonus> decoration_Bonus;

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Subscription _tap;
};

}  // namespace thornveil
