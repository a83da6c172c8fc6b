#pragma once
// The speed wiseman's offer: after a rewarded ad the game runs at double speed for his time more
// (at most an hour of free boost in all) and he walks off. Closing it keeps him by the throne
// until his bubble runs out, so it can be tapped again; his ad is not one of the wiseman ads.
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/presentation/panels/Base_Panel.hpp"

namespace thornveil {

class Wandering_Worker_Bubble;
class Worker;

class Wiseman_Speed_Panel : public Base_Panel {
 public:
  static inline engine::InstanceSlot<Wiseman_Speed_Panel> Instance;
  // Free boost time never stacks above this.
  static constexpr float MAX_FREE_SPEED_BOOST_SECONDS = 3600.0f;
  static constexpr const char* AMOUNT_TEXT = "Super Speed";
  static constexpr const char* REQUEST_REWARD_TEXT =
      "Use magic to x<color=#FDA11C>{0}</color> speed for <color=#646349>{1}</color> minutes";
  // The reward switched the boost on: the game speed follows at once.
  static inline engine::Event<> onSuperSpeedGranted;

  engine::Handle<engine::Button> btnClose;
  engine::Handle<engine::Button> btnWatchAds;
  engine::Handle<engine::Text> txtAmount;
  std::vector<engine::Handle<engine::Text>> txtsRequestReward;
  engine::Handle<engine::Image> imgTimerFillAmount;

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

  // The tapped bubble's visitor and the bubble; the offer shows.
  void OnBubbleTap(Worker* worker, Wandering_Worker_Bubble* bubble);
  // The same offer without a bubble link.
  void OnWisemanSpeedBubbleTap(Worker* worker);
  void SetTextRequestReward();
  void UpdateTimer(float timeLeft);
  void OnCloseBtnTap();
  void OnWatchAdsBtnTap();
  void OnWatchAdsCallback(bool isSuccess);
  // The free boost after one reward: the old time plus the wiseman's, within [0, an hour].
  static float BoostAfterReward(float freeSpeedBoostTimer, float wisemanSuperSpeedTimer);

  Worker* GetWorker() const { return _worker.Get(); }
  Wandering_Worker_Bubble* WorkerBubble() const { return _selfTimerBubble.Get(); }

  engine::Handle<Worker> _worker;
  engine::Handle<Wandering_Worker_Bubble> _selfTimerBubble;

 private:
  // The linked bubble while it is still over this visit's wiseman.
  Wandering_Worker_Bubble* OwnBubble() const;

  engine::Subscriptions subscriptions_;
};

}  // namespace thornveil
