#pragma once
// The hire bubble over a visitor at the throne: the step it offers and the unit it is for, and
// the events the tutorial follows (workerType, requestContents, requestOrder,
// currentWorkerAmount). Its faces and taps come with the hiring flow.
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/king/Deck_Data.hpp"

namespace thornveil {

class Worker;

class Wandering_Worker_Bubble : public engine::Component {
 public:
  static inline Scene_Events::OnRequest& onRequestBubbleShow = Scene_Events::onWanderingRequestBubbleShow;
  static inline Scene_Events::OnRequest& onRequestBubbleTap = Scene_Events::onWanderingRequestBubbleTap;
  // (isAutoOrder, step, workers, isForceShow): the bubble was tapped with no hire calculator
  // present, or by an automatic order; the request panel opens the hire request.
  using OnNewWorkerTapEvent = engine::Event<bool, const Deck_Data::Step&, const std::vector<Worker*>&, bool>;
  static inline OnNewWorkerTapEvent onNewWorkerTapEvent;

  // Takes the step and the unit it offers; the bubble shows.
  void Initialize(const Deck_Data::Step& step, Worker* worker);
  const Deck_Data::Step& Step() const { return _step; }
  Worker* GetWorker() const { return _worker.Get(); }
  bool IsShowing() const { return _isShowing; }

 private:
  Deck_Data::Step _step;
  engine::Handle<Worker> _worker;
  bool _isShowing = false;
};

}  // namespace thornveil
