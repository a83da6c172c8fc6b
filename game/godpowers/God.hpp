#pragma once
// A visiting god, on its unit. So far it hears that its hire was accepted; what it does for the
// village after that comes with the god's own flow.
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Worker;

class God : public engine::Component {
 public:
  engine::Handle<Worker> worker;

  void Awake() override;
  void OnDestroy() override;
  void OnGodHired(Worker* god);

 private:
  engine::Subscriptions subscriptions_;
};

}  // namespace thornveil
