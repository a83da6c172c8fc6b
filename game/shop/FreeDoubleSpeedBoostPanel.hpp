#pragma once
// The double-speed offer: what the product holds and its price, a buy button, and the way on to
// the day's free boost. While the discounted offer runs it sells that one, else the normal one.
#include <string>

#include "engine/assets/Assets.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/presentation/panels/BasePanelStyle2.hpp"

namespace thornveil {

class IAP_Other_Data;
class Save;

class FreeDoubleSpeedBoostPanel : public BasePanelStyle2 {
 public:
  // Last created wins.
  static inline engine::InstanceSlot<FreeDoubleSpeedBoostPanel> Instance;

  engine::Handle<engine::Button> _buyButton;
  engine::SpritePtr _buyButtonNormalSprite;
  engine::Handle<engine::Text> _priceText;
  engine::Handle<engine::Text> _hintText;

  // The product on sale: the discounted one while its saved offer runs, else the normal one.
  static std::string ChosenUid(const Save* save);
  static const IAP_Other_Data* GetIAPOtherData();
  static std::string GetSku();

  void OnShowPanel() override;
  void RefreshPrice();
  void OnRefreshIAPPrice() override;
  void OnBuyButtonTap();
  void OnAdButtonTap() override;
  void OnBackButtonTap() override;
  void OnNoAdButtonTap() override;

  void Awake() override;
  void OnDestroy() override;
  ~FreeDoubleSpeedBoostPanel() override { Instance.Release(this); }

 private:
  void OnIAPOtherBought(const std::string& uid);
  void CloseWithDecline();

  engine::Subscriptions subs_;
};

}  // namespace thornveil
