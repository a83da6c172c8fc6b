#pragma once
// The shop window: every product tile in one scroll list, held as a large and a small list. It
// refreshes its tiles whenever it is shown, when an offer runs out and when prices may have
// changed, and closes itself after a worker, pack or special product was granted from a tile.
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/presentation/panels/Base_Panel.hpp"

namespace thornveil {

class IAP_Panel_Item;
class Auto_Scroll;
class Currency_Lerp;
class UIForceUpdate;

class IAP_Panel : public Base_Panel {
 public:
  // Side margin of the content when the window scrolls to a tile.
  static constexpr float SPACING = 40.0f;
  static inline engine::InstanceSlot<IAP_Panel> Instance;
  // Where the next grant's icons start: an offer panel's buy button; zero when no panel set it.
  static inline engine::RunValue<glm::vec3> flyEffectPosition = glm::vec3(0.0f);
  // Raised when the player opens the window.
  static engine::Event<>& onIAPPanelShow();

  std::vector<engine::Handle<IAP_Panel_Item>> iapLargeItems;
  std::vector<engine::Handle<IAP_Panel_Item>> iapSmallItems;
  // The scroll content holding the tiles; its parent is the scroll view.
  engine::Handle<engine::RectTransform> contentPanel;
  engine::Handle<engine::Button> btnClose;
  engine::Handle<engine::Button> btnBackToTop;
  engine::Handle<Auto_Scroll> auto_Scroll;
  // The window's own counters, so the player sees what they hold while shopping.
  engine::Handle<Currency_Lerp> currencyFood;
  engine::Handle<Currency_Lerp> currencyStone;
  engine::Handle<Currency_Lerp> currencyWood;
  engine::Handle<Currency_Lerp> currencyGem;
  // Rebuilds the list's layout after a refresh showed or hid tiles.
  engine::Handle<UIForceUpdate> uiForceUpdate;
  engine::Handle<engine::GameObject> _hiringBoardGroup;
  engine::Handle<engine::GameObject> _specialOfferGroup;
  std::vector<engine::Handle<engine::GameObject>> _specialOfferObjects;

  // Times the shop was asked to open on its resource offer; the offer itself comes with the shop.
  int resourceNotEnoughRequests = 0;
  void Request_Panel_onResourceNotEnough();
  // Times the shop was asked to open at its gem section; the section comes with the shop.
  int gemSectionRequests = 0;
  void OnGoToGemSection();

  void OnFarmBubbleTap();
  void OnShopButtonTap();
  void OnShow(bool isFromInitial);
  // Sets up every tile, large list first. A tile that throws is logged and the next one is still
  // set up, so one broken tile cannot leave a bought offer for sale.
  void RefreshAllItem();
  void Initialize() { RefreshAllItem(); }
  void OnBackToTopButtonTap();
  void OnClosePanelButtonTap();
  void OnRefreshIAPPrice() override;
  const std::string& UidOnPanelClose() const { return _uidOnPanelClose; }

  void Awake() override;
  void OnDestroy() override;
  ~IAP_Panel() override { Instance.Release(this); }

 private:
  void RefreshSmallItems();
  // Shows the window with the first small tile of the uid the offset below the top of the view.
  void ScrollToItem(const std::string& uid, float offset);
  void DropDestroyedItems();
  std::string _uidOnPanelClose;
  engine::Subscriptions _subscriptions;
};

}  // namespace thornveil
