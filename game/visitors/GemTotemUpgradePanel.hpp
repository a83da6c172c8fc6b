#pragma once
// The panel that sells the gem-totem upgrade, opened from its merchant's bubble and the shop's
// info button: the price on its buy button, the description, Buy and Close.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/presentation/panels/BasePanelStyle2.hpp"

namespace thornveil {

class GemTotemUpgradePanel : public BasePanelStyle2 {
 public:
  static inline engine::InstanceSlot<GemTotemUpgradePanel> Instance;
  // How many gems the upgraded totem gives, written into the description.
  static constexpr int UPGRADED_GEM_AMOUNT = 100;
  // The shop's buy-button label of a sku; the shop controller sets it when it is set up. False
  // (the text is kept) without a shop or without a label.
  static inline engine::RunValue<std::function<bool(std::string_view sku, std::string& label)>> buyButtonLabel;

  // The store's purchase of a sku, lent by the shop controller.
  static inline engine::RunValue<std::function<void(const std::string& sku)>> buyProduct;

  engine::Handle<engine::Button> _closeButton;
  engine::Handle<engine::Button> _buyButton;
  engine::Handle<engine::Text> _priceText;

  // The buy button shows the upgrade's price label when the shop has one, else keeps its text.
  void RefreshPrice();
  void OnRefreshIAPPrice() override;
  void OnBuyButtonTap();
  void OnCloseButtonTap();
  void OnIAPBought(const std::string& sku);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  ~GemTotemUpgradePanel() override { Instance.Release(this); }

 private:
  engine::Subscriptions subs_;
};

}  // namespace thornveil
