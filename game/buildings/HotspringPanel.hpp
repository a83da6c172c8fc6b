#pragma once
// The hotspring's offer: its price from the store, "permanent", Buy and No.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/presentation/panels/Base_Panel.hpp"

namespace thornveil {

class Hotspring;

class HotspringPanel : public Base_Panel {
 public:
  using OnHotspringPanelIAP = engine::Event<>;
  static inline engine::InstanceSlot<HotspringPanel> Instance;
  static inline OnHotspringPanelIAP onHotspringPanelShow;
  static inline OnHotspringPanelIAP onHotspringPanelPromptToBuy;
  static inline OnHotspringPanelIAP onHotspringPanelSuccessBought;
  // What the store lends the panel: the price label of a sku (false without one) and the
  // purchase of a sku.
  static inline engine::RunValue<std::function<bool(std::string_view sku, std::string& label)>> priceLabel;
  static inline engine::RunValue<std::function<void(const std::string& sku)>> buyProduct;
  // The look the store gives a buy button for a sku (locked while its payment waits);
  // normalSprite is the button's own look, kept across the locked one.
  static inline engine::RunValue<
      std::function<void(engine::Image& buttonImage, std::string_view sku, engine::SpritePtr& normalSprite)>>
      buyButtonLook;

  engine::Handle<engine::Button> btnNo;
  engine::Handle<engine::Button> btnBuy;
  engine::SpritePtr _buyButtonNormalSprite;
  engine::Handle<engine::Text> _costText;
  engine::Handle<engine::Text> _etaText;
  engine::Handle<Hotspring> _hotspring;

  void OnHotspringTap(Hotspring* hotspring);
  void RefreshCost();
  void OnBuyButtonTap();
  void OnNoButtonTap();
  void OnProductGranted(const std::string& sku);

  void OnShowPanel() override;
  void OnRefreshIAPPrice() override;
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  ~HotspringPanel() override { Instance.Release(this); }

 private:
  engine::Subscriptions subs_;
};

}  // namespace thornveil
