#include "game/visitors/Wiseman_Panel.hpp"

#include "game/units/Wandering_Worker_Bubble.hpp"
#include "game/units/Worker.hpp"

namespace thornveil {

void Wiseman_Panel::Awake() {
  Base_Panel::Awake();
  Instance.Claim(this);
  if (btnClose) subscriptions_ += btnClose->AddListener([this] { OnCloseButtonTap(); });
  subscriptions_ += Wandering_Worker_Bubble::onWisemanPanelReady.Subscribe(
      [this](PanelSpawner::PanelType type, Worker* worker, Wandering_Worker_Bubble* bubble) {
        if (type == PanelSpawner::PanelType::Wiseman) OnBubbleTap(worker, bubble);
      });
}

void Wiseman_Panel::OnDestroy() {
  subscriptions_.Clear();
  Base_Panel::OnDestroy();
  Instance.Release(this);
}

void Wiseman_Panel::OnBubbleTap(Worker* worker, Wandering_Worker_Bubble* workerBubble) {
  _worker = engine::Handle<Worker>(worker);
  _workerBubble = engine::Handle<Wandering_Worker_Bubble>(workerBubble);
  ShowPanel(1);
}

void Wiseman_Panel::OnCloseButtonTap() {
  HidePanel();
  Wandering_Worker_Bubble* bubble = _workerBubble.Get();
  // The pooled bubble may already be over another visitor: only this visit's bubble ends it.
  if (bubble && !bubble->IsReturned() && bubble->GetWorker() == _worker.Get()) bubble->Leave();
  _workerBubble = {};
  _worker = {};
}

}  // namespace thornveil
