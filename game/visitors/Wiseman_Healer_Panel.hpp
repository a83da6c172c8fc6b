#pragma once
// The healer wiseman's offer: how many resting workers he can let off, and a rewarded ad that
// ends their healing at once before he walks off. Closing it ends his visit.
#include <string>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/presentation/panels/Base_Panel.hpp"

namespace thornveil {

class Wandering_Worker_Bubble;
class Worker;

class Wiseman_Healer_Panel : public Base_Panel {
 public:
  static inline engine::InstanceSlot<Wiseman_Healer_Panel> Instance;
  static inline engine::Event<std::string> onWatchAds;
  static inline engine::Event<> onWisemanHealerPanelTapNo;
  static inline engine::Event<> onWisemanHealerPanelTapYes;
  static constexpr const char* PLACEMENT = "instantlyHealWorker";

  engine::Handle<engine::Text> _titleText;
  engine::Handle<engine::Text> _smallBarText;
  engine::Handle<engine::Text> _descriptionText;
  engine::Handle<engine::Button> btnClose;
  engine::Handle<engine::Button> btnWatchAds;
  engine::Handle<engine::GameObject> objTutorial;

  void Awake() override;
  void OnDestroy() override;

  // The tapped bubble's healer and the bubble; the offer shows with the number he can heal.
  void OnWisemanHealBubbleTap(Worker* worker, Wandering_Worker_Bubble* workerBubble);
  void OnWatchAdsBtnTap();
  void SaveCallback();
  void OnWatchAdsCallback(bool isSuccess);
  void OnCloseButtonTap() { ClosePanel(false); }
  void ClosePanel(bool isNotSendEvent);
  void UpdateAmount(int amount);
  void SetTextRequestReward();
  // Workers in and waiting at houses, up to the healer's cap.
  static int HealableAmount();

  Worker* GetWorker() const { return _worker.Get(); }
  Wandering_Worker_Bubble* WorkerBubble() const { return _workerBubble.Get(); }
  const std::string& RewardAmount() const { return _rewardAmount; }

  engine::Handle<Worker> _worker;
  engine::Handle<Wandering_Worker_Bubble> _workerBubble;

 private:
  std::string _rewardAmount;
  engine::Subscriptions subscriptions_;
};

}  // namespace thornveil
