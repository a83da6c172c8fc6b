// The per-frame work the double speed adds on the mid-game village: the speed toggle counting a
// free boost down, the offer hint's countdown text and the open free double-speed panel, and with
// them the double-speed seller standing with his counting bubble and the review visitor waiting
// out his stay; side by side with the same village where none of it runs. Aim: under 0.05 ms a
// frame.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/Bench_Village.hpp"
#include "engine/core/Engine.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/king/King.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/presentation/tutorial/Tutorial.hpp"
#include "game/shop/DoubleSpeedOffer.hpp"
#include "game/shop/FreeDoubleSpeedBoostStackPanel.hpp"
#include "game/shop/IAP_Speed_Toggle.hpp"
#include "game/units/Worker.hpp"
#include "game/visitors/DoubleSpeedMan.hpp"
#include "game/visitors/DoubleSpeedManSpawner.hpp"
#include "game/visitors/ReviewManController.hpp"
#include "game/visitors/ReviewUnit.hpp"
#include "game/world/World_Controller.hpp"

namespace {

using namespace thornveil;
using namespace thornveil::engine;

constexpr double STEP = 1.0 / 60.0;

struct Village {
  bench::Bench_Village copy{"double_speed"};
  Engine engine;
  IAP_Speed_Toggle* toggle = nullptr;
  DoubleSpeedOffer* hint = nullptr;
  FreeDoubleSpeedBoostStackPanel* stack = nullptr;
  DoubleSpeedManSpawner* spawner = nullptr;
  DoubleSpeedMan* seller = nullptr;
  ReviewUnit* visitor = nullptr;

  // Runs the village until its world is ready, then with a free boost and the offer running;
  // without the work the toggle and hint are switched off, with the panel the free panel is open,
  // with the visitors the seller stands by the king with his bubble and the review visitor waits.
  explicit Village(bool withWork, bool withPanel = true, bool withVisitors = false) {
    bench::Bench_Village::AttachGame(engine);
    engine.OpenFirstScene(0);
    for (int f = 0; f < 60 * 12 && !(IAP_Speed_Toggle::Instance && PanelSpawner::Instance && King::Instance); ++f)
      engine.Step(STEP);
    toggle = IAP_Speed_Toggle::Instance.Get();
    auto hints = engine.FindObjectsOfType<DoubleSpeedOffer>(true);
    hint = hints.empty() ? nullptr : hints.front();
    Save* save = SaveStatic::Save();
    if (!toggle || !hint || !save) return;
    // Both sides run the same boosted village; only the work under measurement differs.
    save->iap_Inventory.AddTimeOut(SettingConst::DOUBLE_SPEED_OFFER_PRICE_UID, 7200.0f, false, false, false);
    FreeDoubleSpeedBoostStackPanel::onFreeDoubleSpeedBoostGranted.Raise();
    if (!withWork) {
      toggle->gameObject().SetActive(false);
      hint->gameObject().SetActive(false);
    }
    if (withWork && withPanel)
      PanelSpawner::Instance->Spawn(PanelSpawner::PanelType::FreeDoubleSpeedStackPanel, [] {
        if (auto* p = FreeDoubleSpeedBoostStackPanel::Instance.Get()) {
          p->Setup();
          p->ShowPanel();
        }
      });
    for (int f = 0; f < 120; ++f) engine.Step(STEP);
    stack = FreeDoubleSpeedBoostStackPanel::Instance.Get();
    if (withVisitors) CallVisitors(*save);
  }
  bool Ready(bool withPanel) const { return toggle && hint && (!withPanel || stack); }
  bool VisitorsReady() const { return seller && seller->IsBubbleShown() && visitor && visitor->_showTimer > 0.0f; }

  // The seller comes for the running offer and the review visitor once the tutorial is done; both
  // walk in as in play, up to two minutes of frames.
  void CallVisitors(Save& save) {
    Tutorial::isDone.Get() = true;
    spawner = DoubleSpeedManSpawner::Instance.Get();
    ReviewManController* review = ReviewManController::Instance.Get();
    if (!spawner || !review) return;
    spawner->CheckToSpawn();
    review->SpawnReviewUnit();
    visitor = review->_reviewUnit.Get();
    for (int f = 0; f < 60 * 120 && !(spawner->State() == "standing" && visitor && visitor->_showTimer > 0.0f); ++f) {
      if (save.freeSpeedBoostTimer < 10.0f) save.freeSpeedBoostTimer = 900.0f;
      engine.Step(STEP);
    }
    seller = spawner->GetDoubleSpeedMan();
  }
};

// The save's timers one frame on, as the clock runs them. Millions of frames run here: the free
// boost and the offer are wound back before they end, or most of the loop would measure a
// toggle, hint and seller with nothing left to count.
void PassSaveTimers(Save& save) {
  save.freeSpeedBoostTimer -= static_cast<float>(STEP);
  if (save.freeSpeedBoostTimer < 1.0f) save.freeSpeedBoostTimer = 900.0f;
  if (Base_Timer_Inventory::Data* offer = save.iap_Inventory.GetData(SettingConst::DOUBLE_SPEED_OFFER_PRICE_UID);
      offer && offer->timeLeft < 10.0f)
    offer->timeLeft = 7200.0f;
  save.iap_Inventory.OnTimePass(static_cast<float>(STEP));
}

// The three components' own frames, the save's timers running as the clock runs them.
void BM_DoubleSpeedWorkPerFrame(benchmark::State& state) {
  Village v(true);
  if (!v.Ready(true)) return state.SkipWithError("no toggle, hint or free panel in the mid-game village");
  Save* save = SaveStatic::Save();
  for (auto _ : state) {
    PassSaveTimers(*save);
    v.toggle->Update();
    v.hint->Update();
    v.stack->Update();
  }
  state.SetLabel("toggle + hint + open free panel");
}
BENCHMARK(BM_DoubleSpeedWorkPerFrame)->Unit(benchmark::kMicrosecond);

// All the added work at once: the three above, the seller's counting bubble and the review
// visitor's stay, each component's own frame.
void BM_AllAddedWorkPerFrame(benchmark::State& state) {
  Village v(true, true, true);
  if (!v.Ready(true)) return state.SkipWithError("no toggle, hint or free panel in the mid-game village");
  if (!v.VisitorsReady()) return state.SkipWithError("the seller or the review visitor did not come to the king");
  Save* save = SaveStatic::Save();
  for (auto _ : state) {
    PassSaveTimers(*save);
    // Kept waiting: a stay that ran out would send him off and leave nothing to measure.
    if (v.visitor->_showTimer < 1.0f) v.visitor->_showTimer = ReviewManController::TIME_TO_STAY;
    if (v.seller->Timer() < 10.0f) v.seller->ShowBubble(7200.0f);
    v.toggle->Update();
    v.hint->Update();
    v.stack->Update();
    v.seller->Update();
    v.visitor->Update();
  }
  if (!v.seller->IsBubbleShown()) state.SkipWithError("the seller's bubble ran out inside the benchmark");
  state.SetLabel("toggle + hint + open free panel + seller's bubble + review stay");
}
BENCHMARK(BM_AllAddedWorkPerFrame)->Unit(benchmark::kMicrosecond);

// The same save timers with none of the components' work: what the loop itself costs.
void BM_NoDoubleSpeedWorkPerFrame(benchmark::State& state) {
  Village v(true);
  if (!v.Ready(true)) return state.SkipWithError("no toggle, hint or free panel in the mid-game village");
  Save* save = SaveStatic::Save();
  for (auto _ : state) {
    PassSaveTimers(*save);
    benchmark::DoNotOptimize(save->freeSpeedBoostTimer);
  }
  state.SetLabel("save timers only");
}
BENCHMARK(BM_NoDoubleSpeedWorkPerFrame)->Unit(benchmark::kMicrosecond);

// Whole frames of the village, with the boost counting down and the offer hint showing...
// A later village in the same process starts from other state: compare these two each run on its
// own (--benchmark_filter=VillageFrameWithDoubleSpeed, then =VillageFrameWithoutDoubleSpeed).
void BM_VillageFrameWithDoubleSpeed(benchmark::State& state) {
  Village v(true, false);
  if (!v.Ready(false)) return state.SkipWithError("no toggle or hint in the mid-game village");
  for (auto _ : state) {
    // Kept running so the toggle never ends the boost mid-measurement.
    if (Save* save = SaveStatic::Save(); save->freeSpeedBoostTimer < 10.0f) save->freeSpeedBoostTimer = 900.0f;
    v.engine.Step(STEP);
  }
  state.counters["workers"] = static_cast<double>(v.engine.FindObjectsOfType<Worker>().size());
  state.counters["speed"] = Game_Clock::Speed();
  state.SetLabel("a frame of the whole scene");
}
BENCHMARK(BM_VillageFrameWithDoubleSpeed)->Unit(benchmark::kMillisecond)->Iterations(600);

// The whole scene with all of the added work: the toggle, hint and open free panel, the seller
// standing with his bubble and the review visitor waiting; against the village without any
// (VillageFrameWithoutDoubleSpeed), each run on its own.
void BM_VillageFrameWithAllAddedWork(benchmark::State& state) {
  Village v(true, true, true);
  if (!v.Ready(true)) return state.SkipWithError("no toggle, hint or free panel in the mid-game village");
  if (!v.VisitorsReady()) return state.SkipWithError("the seller or the review visitor did not come to the king");
  for (auto _ : state) {
    if (Save* save = SaveStatic::Save(); save->freeSpeedBoostTimer < 10.0f) save->freeSpeedBoostTimer = 900.0f;
    if (v.visitor->_showTimer < 1.0f) v.visitor->_showTimer = ReviewManController::TIME_TO_STAY;
    v.engine.Step(STEP);
  }
  if (!v.seller->IsBubbleShown() || v.spawner->State() != "standing")
    state.SkipWithError("the seller left inside the benchmark");
  state.counters["workers"] = static_cast<double>(v.engine.FindObjectsOfType<Worker>().size());
  state.counters["speed"] = Game_Clock::Speed();
  state.SetLabel("a frame of the whole scene");
}
BENCHMARK(BM_VillageFrameWithAllAddedWork)->Unit(benchmark::kMillisecond)->Iterations(600);

// ...and the same boosted village without the toggle and hint.
void BM_VillageFrameWithoutDoubleSpeed(benchmark::State& state) {
  Village v(false);
  if (!v.Ready(false)) return state.SkipWithError("no toggle or hint in the mid-game village");
  for (auto _ : state) {
    if (Save* save = SaveStatic::Save(); save->freeSpeedBoostTimer < 10.0f) save->freeSpeedBoostTimer = 900.0f;
    v.engine.Step(STEP);
  }
  state.counters["workers"] = static_cast<double>(v.engine.FindObjectsOfType<Worker>().size());
  state.counters["speed"] = Game_Clock::Speed();
  state.SetLabel("a frame of the whole scene");
}
BENCHMARK(BM_VillageFrameWithoutDoubleSpeed)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
