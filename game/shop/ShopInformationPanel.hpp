#pragma once
// The detail and buy panel of one special product: picture, title, description, price with a
// doubled "was" price and, for a timed offer, a countdown in real time.
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/Base_Timer_Inventory.hpp"
#include "game/foundation/ShopInformationPanel_Types.hpp"
#include "game/presentation/panels/Base_Panel.hpp"

namespace thornveil {

class IAP_Other_Data;

class ShopInformationPanel : public Base_Panel {
 public:
  using Type = shop_information_panel::Type;
  using OnCloseType = std::function<void(Type)>;

  static engine::InstanceSlot<ShopInformationPanel> Instance;
  // Raised only when the player closes the panel, never when it hides on its own.
  static engine::Event<Type>& onDoubleSpeedManClose();
  // The panel's analytics events (name, product uid, product identifier); the analytics hub
  // subscribes while it exists.
  static engine::Event<const std::string&, const std::string&, const std::string&>& onAnalyticsEvent();

  engine::Handle<engine::Text> _typeText, _titleText, _timerText, _descriptionText, _priceText, _priceHighText;
  engine::Handle<engine::Button> _closeButton, _buyButton;
  engine::Handle<engine::Image> _iconImage;
  std::vector<engine::Handle<engine::GameObject>> _doubleSpeedObjects, _godPowersObjects, _notGodPowersObjects,
      _doubleAdRewardsObjects;
  engine::Handle<engine::GameObject> _timerObject;

  // timer -1 takes the time left on the product's offer timer (stays -1 without one).
  void Setup(const IAP_Other_Data* iapOtherData, float timer, bool isHadTimer);
  void ShowDoubleSpeedPanel();
  void RefreshCost();
  void OnBuyButtonTap();
  void OnCloseButtonTap();
  Type GetCurrentType() const;

  const IAP_Other_Data* IapOtherData() const { return _iapOtherData; }
  float Timer() const { return _timer; }
  bool IsCountingDown() const { return _isUpdating; }

  void OnRefreshIAPPrice() override;
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  ~ShopInformationPanel() override { Instance.Release(this); }

 private:
  void OnIAPPurchaseSuccess(const std::string& sku);
  void OnTimeOut(const Base_Timer_Inventory::Data& data);
  void HideWithMenuBar();
  void FireEvent(const char* eventName) const;

  // A database record: the loaded database is read-only and outlives the panel's use of it.
  const IAP_Other_Data* _iapOtherData = nullptr;
  float _timer = 0.0f;
  bool _isUpdating = false;
  engine::Subscriptions _subscriptions;
};

}  // namespace thornveil
