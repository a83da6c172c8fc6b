/*
 * Runs the shop window: opening, closing, refreshing its tiles and scrolling to one of them. Awake
 * wires the window to purchase events, offer timeouts and its buttons, then has each tile set up
 * its own subscriptions; OnDestroy undoes both. Opening goes through OnShow, which refreshes the
 * tiles before it settles group headers and layout, and ScrollToItem builds on that before moving
 * the list. The uid of a bought special product travels in _uidOnPanelClose from the purchase
 * event to the close handler, which reads and clears it.
 */
#include "game/shop/IAP_Panel.hpp"

#include <algorithm>
#include <exception>

#include "engine/log/Log.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "game/foundation/IAP_Inventory.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/presentation/panels/Auto_Scroll.hpp"
#include "game/presentation/hud/Currency_Lerp.hpp"
#include "game/presentation/effects/FlyEffectController.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/presentation/hud/UIForceUpdate.hpp"
#include "game/presentation/hud/UI_Coin_Fly_Effect.hpp"
#include "game/shop/IAP_Panel_Item.hpp"
#include "game/shop/ImportantRewardedPanel.hpp"
#include "game/visitors/FreeGem.hpp"

namespace thornveil {

engine::Event<>& IAP_Panel::onIAPPanelShow() {
  static engine::Event<> e;
  return e;
}

namespace {

void InitializeLogged(IAP_Panel_Item* tile, const char* where) {
  try {
    tile->Initialize();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("IAP_Panel >> ") + where + ": tile '" + tile->UID() + "' failed: " + e.what());
  } catch (...) {
    // Covers thrown values that do not derive from std::exception, which would otherwise leave the
    // refresh loop.
    engine::Log::Error(std::string("IAP_Panel >> ") + where + ": tile '" + tile->UID() + "' failed.");
  }
}

}  // namespace

// Awake and OnDestroy call through the handles without testing them, so dead entries must be
// removed from both lists first.
void IAP_Panel::DropDestroyedItems() {
  auto drop = [](std::vector<engine::Handle<IAP_Panel_Item>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& h) { return !h.Get(); }), list.end());
  };
  drop(iapSmallItems);
  drop(iapLargeItems);
}

void IAP_Panel::Awake() {
  Base_Panel::Awake();
  Instance.ClaimIfEmpty(this);
  // Starting from an empty set keeps a repeated Awake from handling each event twice.
  _subscriptions.Clear();
  _subscriptions += IAP_Panel_Item::onIAPWorkerBought().Subscribe([this] {
    // A hire raises the price of the next one, so the small tiles are set up again before the
    // window closes.
    RefreshSmallItems();
    OnClosePanelButtonTap();
  });
  _subscriptions += FreeGem::onGoToGemSection.Subscribe([this] { OnGoToGemSection(); });
  _subscriptions += IAP_Panel_Item::onIAPPackBought().Subscribe([this] { OnClosePanelButtonTap(); });
  _subscriptions += IAP_Panel_Item::onIAPOtherBought().Subscribe([this](const std::string& uid) {
    // Must be stored before the close call, which uses it to decide whether the menu bar returns.
    _uidOnPanelClose = uid;
    OnClosePanelButtonTap();
  });
  // A gem purchase leaves the window open for the next buy.
  _subscriptions += IAP_Inventory::onTimeOut.Subscribe([this](Base_Timer_Inventory::Data) { RefreshAllItem(); });
  if (engine::Button* b = btnClose.Get()) _subscriptions += b->AddListener([this] { OnClosePanelButtonTap(); });
  if (engine::Button* b = btnBackToTop.Get()) _subscriptions += b->AddListener([this] { OnBackToTopButtonTap(); });
  // The window's counters follow the same flying icons and spending as the menu bar's.
  if (FlyEffectController* flights = FlyEffectController::Instance.Get())
    for (const engine::Handle<Currency_Lerp>* counter : {&currencyFood, &currencyStone, &currencyWood, &currencyGem})
      if (Currency_Lerp* c = counter->Get())
        for (const auto& effect : flights->_uiCoinFlyEffects)
          if (UI_Coin_Fly_Effect* e = effect.Get();
              e && !e->IsCurrencyNull() && e->GetCurrencyType() == c->currencyType) {
            // The first flying effect of the counter's currency is bound and the search stops
            // there; a counter with no match stays unbound.
            c->SetUICoinFlyEffect(e, false);
            break;
          }
  DropDestroyedItems();
  for (auto& h : iapSmallItems) h->SetupAwake();
  for (auto& h : iapLargeItems) h->SetupAwake();
  _uidOnPanelClose.clear();
}

void IAP_Panel::OnDestroy() {
  // The handlers capture this, so they are dropped before anything else is torn down.
  _subscriptions.Clear();
  DropDestroyedItems();
  for (auto& h : iapSmallItems) h->SetupOnDestroy();
  for (auto& h : iapLargeItems) h->SetupOnDestroy();
  Base_Panel::OnDestroy();
  Instance.Release(this);
}

void IAP_Panel::RefreshAllItem() {
  for (auto& h : iapLargeItems)
    if (IAP_Panel_Item* tile = h.Get()) InitializeLogged(tile, "RefreshAllItem");
  for (auto& h : iapSmallItems)
    if (IAP_Panel_Item* tile = h.Get()) InitializeLogged(tile, "RefreshAllItem");
}

void IAP_Panel::RefreshSmallItems() {
  for (auto& h : iapSmallItems)
    if (IAP_Panel_Item* tile = h.Get()) InitializeLogged(tile, "onIAPWorkerBought");
}

void IAP_Panel::OnShopButtonTap() {
  if (Auto_Scroll* scroll = auto_Scroll.Get()) scroll->ForceToTop();
  OnShow(false);
}

void IAP_Panel::OnShow(bool isFromInitial) {
  if (Save* save = SaveStatic::Save()) save->isShopSeen = true;
  // Runs before the header check below, because setting up tiles can change which offers are
  // active.
  RefreshAllItem();
  if (isFromInitial) {
    ShowPanel(0, false, false);
    if (engine::Animator* a = MainPanelAnimator()) a->SetInteger("key", -1);
  } else {
    ShowPanel(1, false, false);
    // Counting animations left running while the window was away would show stale amounts.
    for (const engine::Handle<Currency_Lerp>* counter : {&currencyFood, &currencyStone, &currencyWood, &currencyGem})
      if (Currency_Lerp* c = counter->Get()) c->ForceEndLerpLatestInInventory();
    if (engine::Animator* a = MainPanelAnimator()) a->SetInteger("key", 0);
    onIAPPanelShow().Raise();
  }
  if (engine::Animator* back = BackPanelAnimator()) back->Play("Fade In");
  if (engine::GameObject* header = _hiringBoardGroup.Get()) header->SetActive(true);
  if (engine::GameObject* header = _specialOfferGroup.Get()) {
    // Starts hidden and comes back at the first active offer, so an empty list or one with no
    // active offer shows no header.
    header->SetActive(false);
    for (auto& o : _specialOfferObjects)
      if (o && o->ActiveSelf()) {
        header->SetActive(true);
        break;
      }
  }
  // Comes last, once the active states that decide the layout are settled.
  if (UIForceUpdate* layout = uiForceUpdate.Get()) layout->ForceUpdate();
}

void IAP_Panel::OnBackToTopButtonTap() {
  if (SFX_Controller* sfx = SFX_Controller::Instance.Get()) sfx->PlayButtonTap();
  if (Auto_Scroll* scroll = auto_Scroll.Get()) scroll->AutoScrollToTop();
}

void IAP_Panel::OnClosePanelButtonTap() {
  if (Tap_Blocker* blocker = Tap_Blocker::Instance.Get()) blocker->BlockNow(0.5f);
  if (SFX_Controller* sfx = SFX_Controller::Instance.Get()) sfx->PlayRequestDecline();
  // An important special product hands the screen to its dialog, so the menu bar stays away.
  ImportantRewardedPanel* dialog = ImportantRewardedPanel::Instance.Get();
  // The uid is empty unless a special product was just bought, so an ordinary close asks about an
  // empty uid.
  const bool isShowMenuBar = !(dialog && dialog->IsImportant(_uidOnPanelClose));
  _uidOnPanelClose.clear();
  HidePanel(false, false, 1.0f, false, isShowMenuBar, false);
  if (engine::Animator* back = BackPanelAnimator())
    if (back->gameObject().ActiveSelf()) back->Play("Fade Out");
  if (Save* save = SaveStatic::Save()) save->accountIAPSeenInventory.SeenAll();
}

void IAP_Panel::OnRefreshIAPPrice() {
  Base_Panel::OnRefreshIAPPrice();
  // A closed window needs no work here, since OnShow refreshes every tile anyway.
  if (IsAnyPanelOpen()) RefreshAllItem();
}

namespace {

// The pivot point of an element in the canvas units of another, y down.
glm::vec2 PointIn(const engine::RectTransform& element, const engine::RectTransform& space) {
  engine::Rect e, s;
  float es = 1.0f, ss = 1.0f;
  element.Resolve(e, es);
  space.Resolve(s, ss);
  // Example: an element at (100, 400), sized 200 by 100 with pivot (0.5, 0), has its pivot point
  // at (200, 400). In a space starting at (0, 200) with scale 2 that becomes (100, 100).
  const glm::vec2 pivotPoint = e.Min() + element.pivot * glm::vec2(e.width, e.height);
  return (pivotPoint - s.Min()) / (ss > 0.0f ? ss : 1.0f);
}

}  // namespace

void IAP_Panel::ScrollToItem(const std::string& uid, float offset) {
  OnShow(false);
  IAP_Panel_Item* target = nullptr;
  for (auto& h : iapSmallItems)
    if (IAP_Panel_Item* tile = h.Get(); tile && tile->UID() == uid) {
      target = tile;
      break;
    }
  engine::RectTransform* content = contentPanel.Get();
  engine::GameObject* view = content ? content->gameObject().Parent() : nullptr;
  engine::RectTransform* viewRect = view ? view->GetComponent<engine::RectTransform>() : nullptr;
  engine::RectTransform* tileRect = target ? target->gameObject().GetComponent<engine::RectTransform>() : nullptr;
  // Only the small list is searched. With no matching tile the window stays open at its present
  // scroll position.
  if (!tileRect || !viewRect) return;
  // The refresh may have shown or hidden tiles, so the layout is brought up to date before
  // positions are measured.
  engine::Canvas::ForceUpdateCanvases();
  const glm::vec2 contentPoint = PointIn(*content, *viewRect);
  const glm::vec2 tilePoint = PointIn(*tileRect, *viewRect);
  // The assignment below overwrites both axes, while a scroll view should only move vertically.
  const float keptX = content->anchoredPosition.x;
  // y grows downwards here, so "below the top" adds the offset.
  content->anchoredPosition = contentPoint - tilePoint + glm::vec2(0.0f, offset);
  // A scroll view places its content from its scroll position every frame and keeps its width:
  // move that position to the same place, or the next frame would put the content back.
  engine::ScrollRect* scroll = auto_Scroll ? auto_Scroll->m_ScrollRect() : nullptr;
  if (!scroll || scroll->content.Get() != content) {
    // Side margins: the content's left edge SPACING in from the left, its right edge from the right.
    content->sizeDelta.x = -2.0f * SPACING;
    // With SPACING 40 the width delta is -80, and a pivot of 0.5 gives 40 - 40 = 0, a centred
    // content.
    content->anchoredPosition.x = SPACING + content->sizeDelta.x * content->pivot.x;
  } else {
    content->anchoredPosition.x = keptX;
    const float overflow = std::max(content->Size().y - viewRect->Size().y, 0.0f);
    // Position 1 is the top of the list. Content at 0, a tile at 900 and an offset of 650 give y =
    // -250; with an overflow of 1000 the position is 0.75. Content that fits the view has no
    // overflow and is not scrolled.
    if (overflow > 0.0f) scroll->SetVerticalNormalizedPosition(1.0f + content->anchoredPosition.y / overflow);
  }
}

void IAP_Panel::Request_Panel_onResourceNotEnough() {
  ++resourceNotEnoughRequests;
  ScrollToItem("IAP_019", 650.0f);
}

void IAP_Panel::OnGoToGemSection() {
  ++gemSectionRequests;
  ScrollToItem("IAP_009", 850.0f);
}

void IAP_Panel::OnFarmBubbleTap() { ScrollToItem("IAP_014", 300.0f); }

}  // namespace thornveil
