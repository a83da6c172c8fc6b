#pragma once
// The healer wiseman's offer. So far it takes the visitor and his bubble when the bubble is tapped, and closing it
// ends the visit; the offer itself comes with the wiseman's own flow.
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Button.hpp"
#include "game/presentation/Base_Panel.hpp"

namespace thornveil {

class Wandering_Worker_Bubble;
class Worker;

class Wiseman_Healer_Panel : public Base_Panel {
 public:
  static inline engine::InstanceSlot<Wiseman_Healer_Panel> Instance;

  engine::Handle<engine::Button> btnClose;

  void Awake() override;
  void OnDestroy() override;

  // The tapped bubble's visitor and the bubble; the panel shows.
  void OnWisemanHealBubbleTap(Worker* worker, Wandering_Worker_Bubble* workerBubble);
  void OnCloseButtonTap();

  Worker* GetWorker() const { return _worker.Get(); }
  Wandering_Worker_Bubble* WorkerBubble() const { return _workerBubble.Get(); }

  engine::Handle<Worker> _worker;
  engine::Handle<Wandering_Worker_Bubble> _workerBubble;

 private:
  engine::Subscriptions subscriptions_;
};

}  // namespace thornveil
