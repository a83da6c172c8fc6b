#pragma once
// The offer panel of one pack: type line, title, description, up to four reward slots, an
// optional real-time countdown, the price with a struck-through doubled price, buy and close.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/Base_Timer_Inventory.hpp"
#include "game/presentation/panels/Base_Panel.hpp"
#include "game/presentation/panels/ShopContentDisplay.hpp"
#include "game/shop/IAP_Pack_Data.hpp"

namespace thornveil {

class StarterPackManPanel : public Base_Panel {
 public:
  enum class UnitWaveType : int { Merchant = 0, Wiseman = 1 };
  static constexpr int REWARD_SLOT_COUNT = 4;

  static engine::InstanceSlot<StarterPackManPanel> Instance;
  // OnIAPPanelDecide(iapId)
  static engine::Event<const std::string&>& onIAPPanelAccept();
  static engine::Event<const std::string&>& onIAPPanelDeclined();
  static engine::Event<const std::string&>& onIAPPanelSuccess();
  // OnStarterPackIAP(uid, sku)
  static engine::Event<const std::string&, const std::string&>& onStarterPackPanelShow();
  static engine::Event<const std::string&, const std::string&>& onStarterPackPanelPromptToBuy();
  static engine::Event<const std::string&, const std::string&>& onStarterPackPanelSuccessBought();

  engine::Handle<engine::Text> _typeText, _titleText, _descriptionText, _timerText, _priceText, _priceHighText;
  engine::Handle<engine::Button> _closeButton, _buyButton;
  engine::Handle<engine::GameObject> _timerObject;
  engine::Handle<engine::HorizontalLayoutGroup> _rewardLayoutGroup;
  std::vector<engine::Handle<engine::GameObject>> _rewards;
  std::vector<engine::Handle<ShopContentDisplay>> _firstRewards, _secondRewards, _thirdRewards, _fouthRewards;
  engine::Handle<engine::Text> _firstRewardAmount, _secondRewardAmount, _thirdRewardAmount, _fouthRewardAmount;
  // The base panel's product: one pack record per world index (records of the loaded database).
  std::vector<const IAP_Pack_Data*> _starterPackDatabases;

  // timer -1 takes the time left on the product's offer timer (0 without one). unitWaveType and
  // isLowerContentHeight do not change what is shown.
  void Setup(float timer, UnitWaveType unitWaveType, bool isReverseReward, bool isSmallSizeReward,
             bool isLowerContentHeight);
  void SetupContentDisplay(bool isSmallSizeReward);
  void RefreshCost();
  void OnBuyButtonTap();
  void OnCloseButtonTap();
  void OnBoughtIAP(const std::string& sku);
  void OnIAPTimeOut(const Base_Timer_Inventory::Data& data);

  virtual void Initialize();
  virtual void OnClosed() {}
  virtual void TutorialStarterPackMan();
  virtual void OnBoughtHideTutorial();
  virtual std::string GetUid() const;
  virtual std::string GetSku() const;
  virtual std::string GetTitle() const;
  virtual ShopContentDisplay::Style GetStyle() const;
  virtual const std::vector<IAP_Pack_Data::Data>* GetPackDatas() const;

  float Timer() const { return _timer; }
  bool IsCountingDown() const { return _isUpdating; }

  void OnRefreshIAPPrice() override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  ~StarterPackManPanel() override { Instance.Release(this); }

 private:
  const IAP_Pack_Data* CurrentWorldPack() const;
  std::array<const std::vector<engine::Handle<ShopContentDisplay>>*, REWARD_SLOT_COUNT> SlotDisplays() const;
  std::array<engine::Text*, REWARD_SLOT_COUNT> SlotAmounts() const;
  void HideWithMenuBar();

  float _timer = 0.0f;
  bool _isUpdating = false;
  // The sku of a purchase this panel started and the store has not granted yet: the panel hides at
  // the tap, and its success still counts when the confirmation comes later.
  std::string _pendingSku;
  engine::Subscriptions _subscriptions;
};

}  // namespace thornveil
