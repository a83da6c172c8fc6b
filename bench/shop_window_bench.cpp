// What the shop window costs: a full refresh of every tile over the shipped catalogue (as each
// opening, price change and offer time-out asks for), a frame of the open window with every
// timed offer counting down and the ad-paid tile cooling down, and the list of what the window
// paints of it each frame (tiles outside the scroll view's viewport left out).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/RunState.hpp"
#include "engine/log/Log.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/UiDrawList.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/scenes/Shop_Templates.hpp"
#include "game/shop/IAP_Controller.hpp"
#include "game/shop/IAP_Panel.hpp"
#include "game/shop/IAP_Panel_Item.hpp"

namespace {

using namespace thornveil;
using namespace thornveil::engine;

constexpr double STEP = 1.0 / 60.0;

// The window built from its template on the build's design data, in a new save of world 0 with
// a shop controller, the shop, the miner and the beans unlocked and enough workers for every worker-gated offer.
class ShopWindow {
 public:
  // On a screen canvas when the bench reads what is painted; the other benches keep the window
  // off any canvas as before.
  explicit ShopWindow(bool onCanvas = false) {
    Log::SetMinLevel(LogLevel::Error);
    RunState::ResetAll();
    engine_ = std::make_unique<Engine>();
    Scriptable_Object_Holder::designDataFolder = THORNVEIL_DATA_DIR;
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    engine_->Step(STEP);
    Save save;
    save.InitializeWorldData(0, 0);
    for (Unlock_List::UnlockType t :
         {Unlock_List::UnlockType::Iap, Unlock_List::UnlockType::Miner, Unlock_List::UnlockType::Bean})
      save.unlockedFeatures.emplace_back(Unlock_List::KeyOf(t));
    save.GetWorldData(0)->save_Workers.datas.resize(40);
    holder_->SetSave(std::move(save));
    SaveStatic::SetSave(&holder_->Save());
    DataHolder::SetData(holder_);
    // The shop controller prices the money tiles from the price table, as in play.
    GameObject::Create("IAP")->AddComponent<IAP_Controller>()->AwakeSetup();
    Shop_Templates::RegisterTemplates();
    const Template shop{Shop_Templates::SHOP_PANEL, nullptr};
    GameObject* canvas = nullptr;
    if (onCanvas) {
      Canvas::SetScreenSize({1080, 1920});
      canvas = GameObject::Create("HudCanvas");
      canvas->AddComponent<Canvas>();
      canvas->AddComponent<CanvasScaler>();
    }
    panel_ = TemplateLibrary::Instantiate(&shop, canvas)->GetComponent<IAP_Panel>();
    panel_->OnShopButtonTap();
    for (int i = 0; i < 5; ++i) engine_->Step(STEP);
  }
  ~ShopWindow() {
    SaveStatic::SetSave(nullptr);
    DataHolder::SetData(nullptr);
    engine_.reset();
    RunState::ResetAll();
  }
  Engine& engine() { return *engine_; }
  IAP_Panel& panel() { return *panel_; }
  Save::Data& World() { return *holder_->Save().GetWorldData(0); }
  // One frame of play: the clock's passes over the shop's timers, then the engine's step.
  void Frame() {
    holder_->Save().iap_Inventory.OnTimePass(static_cast<float>(STEP));
    World().freeShopInventory.OnTimePass(static_cast<float>(STEP));
    engine_->Step(STEP);
  }
  int Tiles() const { return static_cast<int>(panel_->iapLargeItems.size() + panel_->iapSmallItems.size()); }

 private:
  std::unique_ptr<Engine> engine_;
  Scriptable_Object_Holder* holder_ = nullptr;
  IAP_Panel* panel_ = nullptr;
};

void BM_ShopFullRefresh(benchmark::State& state) {
  ShopWindow window;
  for (auto _ : state) window.panel().RefreshAllItem();
  state.counters["tiles"] = window.Tiles();
}
BENCHMARK(BM_ShopFullRefresh)->Unit(benchmark::kMicrosecond);

// The same frame stepped with the window closed and with it open, offers running and the ad-paid
// tile cooling down; the difference is the window's share.
void BM_ShopOpenFrame(benchmark::State& state) {
  const bool open = state.range(0) != 0;
  ShopWindow window;
  if (open) {
    for (auto& h : window.panel().iapSmallItems)
      if (IAP_Panel_Item* tile = h.Get(); tile && tile->_isFreeWorker) {
        window.World().freeShopInventory.GetData(tile->_uid).cooldown = 1e9f;
        tile->Initialize();
      }
  } else {
    window.panel().OnClosePanelButtonTap();
    for (int i = 0; i < 120; ++i) window.engine().Step(STEP);
    window.panel().gameObject().SetActive(false);
  }
  for (auto _ : state) window.Frame();
}
BENCHMARK(BM_ShopOpenFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ShopDrawList(benchmark::State& state) {
  ShopWindow window(true);
  std::size_t items = 0, clipped = 0;
  for (auto _ : state) {
    const auto list = UiDrawList::Build(window.engine());
    items = list.size();
    clipped = 0;
    for (const auto& item : list) clipped += item.clipped ? 1 : 0;
    benchmark::DoNotOptimize(list.data());
  }
  state.counters["drawn"] = static_cast<double>(items);
  state.counters["insideView"] = static_cast<double>(clipped);
}
BENCHMARK(BM_ShopDrawList)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
