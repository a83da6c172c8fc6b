#pragma once
// The resource wiseman's offer: the resource and amount he brings, and a rewarded ad that puts
// them straight into storage before he walks off. Closing it ends his visit.
#include <string>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/presentation/panels/Base_Panel.hpp"

namespace thornveil {

class Wandering_Worker_Bubble;
class Worker;
class Worker_Wiseman;

class Wiseman_Panel : public Base_Panel {
 public:
  static inline engine::InstanceSlot<Wiseman_Panel> Instance;
  static inline engine::Event<std::string> onWatchAds;
  static inline engine::Event<> onWisemanPanelTapNo;
  static inline engine::Event<> onWisemanPanelTapYes;
  static constexpr const char* PLACEMENT = "instantlyGetResource";

  engine::Handle<engine::Button> btnClose;
  engine::Handle<engine::Button> btnWatchAds;
  engine::Handle<engine::Text> _smallBarText;
  engine::Handle<engine::GameObject> tutorialFingerAction;
  engine::Handle<engine::Text> _descriptionText;
  engine::Handle<engine::GameObject> _doubleAdsPayoutObject;

  void Awake() override;
  void OnDestroy() override;

  // The tapped bubble's wiseman and the bubble; the offer shows.
  void OnBubbleTap(Worker* worker, Wandering_Worker_Bubble* workerBubble);
  void OnWatchAdButtonTap();
  void SaveCallback();
  void OnWatchAdsCallback(bool isSuccess);
  void OnCloseButtonTap();
  void HidePanel(bool isForceHide = false, bool isUsingShowReverseToHide = false, float timer = 0.5f,
                 bool isNotSendEvent = false, bool isShowMenuBar = true,
                 bool isSkipBackPanelAnimation = false) override;

  Worker* GetWorker() const { return _worker.Get(); }
  Wandering_Worker_Bubble* WorkerBubble() const { return _workerBubble.Get(); }
  Worker_Wiseman* Wiseman() const;
  CurrencyType RewardCurrency() const { return _currencyType; }
  int RewardAmount() const { return _rewardAmount; }
  // "40", or "40+40" while ads pay double.
  static std::string AmountText(int amount, int multiplier);

  engine::Handle<Worker> _worker;
  engine::Handle<Wandering_Worker_Bubble> _workerBubble;

 private:
  CurrencyType _currencyType = CurrencyType::Food;
  int _rewardAmount = 0;
  std::string _rewardName;
  engine::Subscriptions subscriptions_;
};

}  // namespace thornveil
