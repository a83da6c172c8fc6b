#include "app/Autoplay.hpp"

#include <cmath>

#include "app/Player_Hands.hpp"
#include "engine/json/Json.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/NewWorker.hpp"
#include "game/king/NewWorkerController.hpp"
#include "game/king/NewWorkerPanel.hpp"
#include "game/king/Request_Panel.hpp"
#include "game/presentation/Cutscene.hpp"
#include "game/units/Wandering_Worker_Bubble.hpp"
#include "game/units/Wandering_Worker_Bubble_Pooling.hpp"

namespace thornveil::app {

using namespace thornveil::engine;

namespace {

constexpr const char* THRONE = "king_throne";
constexpr const char* HIRING_SIDE = "HudCanvas/NewWorkerPanel/Window/TwoChoice/LeftSide";
constexpr const char* HIRING_TRADE = "HudCanvas/NewWorkerPanel/Window/Trade";
// The buttons that shut a window without paying, in the order a player would take them.
const std::vector<std::string> NON_PAYING = {"NoAdButton"};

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
      if (!CloseOpenWindows(engine, NON_PAYING, {requests}).empty()) Count("close");
      return;
    }
  if (TapThrone(engine)) return;
  TakeHireBubble();
}

bool Autoplay::AnswerHiring(Engine& engine) {
  NewWorkerPanel* panel = NewWorkerPanel::Instance.Get();
  if (!panel || !panel->IsShown()) {
    sideChosen_ = false;
    return false;
  }
  Save::Data* world = World();
  if (!world || !world->inventory.IsEnough(panel->CostAmount(), panel->CostType())) {
    refusedAmount_ = panel->CostAmount();
    refusedCurrency_ = static_cast<int>(panel->CostType());
    CloseOpenWindows(engine);
    Count("hireRefused");
    return true;
  }
  // Two offers are chosen between first; a single one goes straight to the trade.
  if (!sideChosen_) {
    sideChosen_ = true;
    if (engine.Click(HIRING_SIDE)) {
      Count("hireChoice");
      return true;
    }
  }
  if (engine.Click(HIRING_TRADE)) {
    refusedAmount_ = 0;
    refusedCurrency_ = -1;
    Count("hire");
  }
  return true;
}

bool Autoplay::TapThrone(Engine& engine) {
  Save::Data* world = World();
  if (!world) return false;
  bool anything = false;
  for (CurrencyType c : {CurrencyType::Wood, CurrencyType::Stone, CurrencyType::Food, CurrencyType::Marble,
                         CurrencyType::Bean})
    if (const Inventory::Data* store = world->inventory.Store(c); store && store->FloorAmount() > 0) anything = true;
  if (!anything) return false;
  GameObject* throne = engine.Find(THRONE);
  if (!FocusOn(throne) || TapAt(throne) != TapObjectResult::Tapped) return false;
  Count("throne");
  return true;
}

bool Autoplay::TakeHireBubble() {
  if (refusedCurrency_ >= 0) {
    Save::Data* world = World();
    if (!world || !world->inventory.IsEnough(refusedAmount_, static_cast<CurrencyType>(refusedCurrency_))) return false;
  }
  GameObject* bubble = nullptr;
  if (Wandering_Worker_Bubble_Pooling* pool = Wandering_Worker_Bubble_Pooling::Instance.Get())
    for (const auto& h : pool->UsingObjects()) {
      GameObject* o = h.Get();
      auto* b = o ? o->GetComponent<Wandering_Worker_Bubble>() : nullptr;
      if (b && !b->IsReturned() && b->IsShowing() && b->WisemanUID().empty() && o->ActiveInHierarchy()) {
        bubble = o;
        break;
      }
    }
  if (!bubble)
    if (NewWorkerController* hiring = NewWorkerController::Instance.Get())
      for (NewWorker* recruit : {hiring->LeftSideNormalWorker(), hiring->LeftSideSpecialWorker()}) {
        GameObject* b = recruit ? recruit->BubbleObject() : nullptr;
        if (b && b->ActiveInHierarchy()) {
          bubble = b;
          break;
        }
      }
  if (!bubble || !FocusOn(bubble) || TapAt(bubble) != TapObjectResult::Tapped) return false;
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
