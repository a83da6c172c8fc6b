#include "app/Autoplay.hpp"

#include <cmath>

#include "app/Player_Hands.hpp"
#include "engine/json/Json.hpp"
#include "engine/sdk/AdNetwork.hpp"
#include "engine/ui/Button.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/foundation/Ads.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/NewWorker.hpp"
#include "game/king/NewWorkerController.hpp"
#include "game/king/NewWorkerPanel.hpp"
#include "game/king/Request_Panel.hpp"
#include "game/presentation/cutscenes/Cutscene.hpp"
#include "game/units/Wandering_Worker_Bubble.hpp"
#include "game/units/Wandering_Worker_Bubble_Pooling.hpp"

namespace thornveil::app {

using namespace thornveil::engine;

namespace {

constexpr const char* THRONE = "king_throne";
constexpr const char* HIRING_SIDE = "HudCanvas/NewWorkerPanel/Window/TwoChoice/LeftSide";
constexpr const char* HIRING_OTHER_SIDE = "HudCanvas/NewWorkerPanel/Window/TwoChoice/RightSide";
constexpr const char* HIRING_TRADE = "HudCanvas/NewWorkerPanel/Window/Trade";
// The buttons that shut a window without paying, in the order a player would take them.
const std::vector<std::string> NON_PAYING = {"NoAdButton"};
// The buttons that answer an offer with a rewarded advert.
const std::vector<std::string> ADVERT = {"AdButton", "WatchAdButton", "WatchAdsButton"};

Save::Data* World() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder ? holder->SaveData() : nullptr;
}

}  // namespace

void Autoplay::Frame(Engine& engine, double gameSeconds) {
  const long long second = static_cast<long long>(std::floor(gameSeconds));
  if (second == second_) return;
  second_ = second;
  if (Cutscene::isUsing) return;
  if (AnswerHiring(engine)) return;
  // Any other window but the request panel, which the automatic orders answer.
  const Request_Panel* requests = Request_Panel::Instance.Get();
  for (Base_Panel* panel : engine.FindObjectsOfType<Base_Panel>())
    if (panel != requests && panel->IsShown()) {
      // Adverts are watched only while the run's --ads outcomes last, once one has loaded; a window
      // whose advert does not load or play within ADVERT_WAIT_SECONDS is shut unpaid like any other.
      if (AdNetwork::QueuedTokenCount() > 0 && AnswerWithAdvert(*panel)) return;
      if (!CloseOpenWindows(engine, NON_PAYING, {requests}).empty()) Count("close");
      return;
    }
  if (TapThrone(engine)) return;
  TakeHireBubble();
}

bool Autoplay::AnswerHiring(Engine& engine) {
  NewWorkerPanel* panel = NewWorkerPanel::Instance.Get();
  if (!panel || !panel->IsShown()) {
    sidesTried_ = 0;
    cheapestSide_ = -1;
    return false;
  }
  Save::Data* world = World();
  const auto inStore = [&] { return world && world->inventory.CanSpend(panel->CostAmount(), panel->CostType()); };
  // Two offers: the left one first, the right one when the left one's price is not in store.
  if (sidesTried_ == 0) {
    sidesTried_ = 1;
    if (engine.Click(HIRING_SIDE)) {
      Count("hireChoice");
      return true;
    }
    sidesTried_ = 2;  // a single offer
  } else if (sidesTried_ == 1) {
    sidesTried_ = 2;
    if (!inStore()) {
      cheapestSide_ = panel->CostAmount();
      if (engine.Click(HIRING_OTHER_SIDE)) {
        Count("hireChoice");
        return true;
      }
    }
  }
  if (!inStore()) {
    // Passed by until the cheaper of its offers is affordable.
    int amount = panel->CostAmount();
    if (cheapestSide_ >= 0 && cheapestSide_ < amount) amount = cheapestSide_;
    if (GameObject* bubble = lastBubble_.Get())
      refused_[bubble] = {amount, static_cast<int>(panel->CostType()), lastBubble_};
    CloseOpenWindows(engine);
    Count("hireRefused");
    return true;
  }
  if (engine.Click(HIRING_TRADE)) {
    if (GameObject* bubble = lastBubble_.Get()) refused_.erase(bubble);
    Count("hire");
  }
  return true;
}

bool Autoplay::AnswerWithAdvert(Base_Panel& panel) {
  Button* ad = nullptr;
  for (const std::string& name : ADVERT)
    if ((ad = ShownButtonNamed(panel.gameObject(), name))) break;
  if (!ad) return false;
  if (&panel != advertWindow_.Get()) {
    advertWindow_ = Handle<Base_Panel>(&panel);
    advertSecond_ = second_;
    advertAsked_ = false;
  }
  if (second_ - advertSecond_ >= ADVERT_WAIT_SECONDS) return false;
  const Ads* ads = Ads::Instance.Get();
  if (advertAsked_ || !ads || !ads->HasRewardedAd()) return true;  // loading, or playing
  if (ad->OnClick()) {
    advertAsked_ = true;
    Count("ad");
  }
  return true;
}

bool Autoplay::TapThrone(Engine& engine) {
  Save::Data* world = World();
  if (!world) return false;
  bool anything = false;
  for (CurrencyType c :
       {CurrencyType::Wood, CurrencyType::Stone, CurrencyType::Food, CurrencyType::Marble, CurrencyType::Bean})
    if (const Inventory::Data* store = world->inventory.Store(c); store && store->FloorAmount() > 0) anything = true;
  if (!anything) return false;
  GameObject* throne = engine.Find(THRONE);
  if (!FocusOn(throne) || TapAt(throne) != TapObjectResult::Tapped) return false;
  Count("throne");
  return true;
}

bool Autoplay::IsStillRefused(GameObject* bubble) {
  auto it = refused_.find(bubble);
  if (it == refused_.end()) return false;
  Save::Data* world = World();
  // Forgotten once its price is in store, or once the bubble is gone (another may take its address).
  if (it->second.bubble.Get() != bubble ||
      (world && world->inventory.CanSpend(it->second.amount, static_cast<CurrencyType>(it->second.currency)))) {
    refused_.erase(it);
    return false;
  }
  return true;
}

bool Autoplay::TakeHireBubble() {
  GameObject* bubble = nullptr;
  if (Wandering_Worker_Bubble_Pooling* pool = Wandering_Worker_Bubble_Pooling::Instance.Get())
    for (const auto& h : pool->UsingObjects()) {
      GameObject* o = h.Get();
      auto* b = o ? o->GetComponent<Wandering_Worker_Bubble>() : nullptr;
      if (b && !b->IsReturned() && b->IsShowing() && b->WisemanUID().empty() && o->ActiveInHierarchy() &&
          !IsStillRefused(o)) {
        bubble = o;
        break;
      }
    }
  if (!bubble)
    if (NewWorkerController* hiring = NewWorkerController::Instance.Get())
      for (NewWorker* recruit : {hiring->LeftSideNormalWorker(), hiring->LeftSideSpecialWorker()}) {
        GameObject* b = recruit ? recruit->BubbleObject() : nullptr;
        if (b && b->ActiveInHierarchy() && !IsStillRefused(b)) {
          bubble = b;
          break;
        }
      }
  if (!bubble || !FocusOn(bubble) || TapAt(bubble) != TapObjectResult::Tapped) return false;
  lastBubble_ = Handle<GameObject>(bubble);
  Count("hireBubble");
  return true;
}

std::string Autoplay::SummaryJson() const {
  std::string out;
  json::Writer w(out);
  w.BeginObject();
  for (const auto& [kind, n] : actions_) {
    w.Key(kind);
    w.Int(n);
  }
  w.EndObject();
  return out;
}

}  // namespace thornveil::app
