// The per-frame work the double speed adds on the mid-game village: the speed toggle counting a
// free boost down, the offer hint's countdown text and the open free double-speed panel; side
// by side with the same village where none of it runs. Aim: under 0.05 ms a frame.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/Bench_Village.hpp"
#include "engine/core/Engine.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/king/King.hpp"
#include "game/presentation/PanelSpawner.hpp"
#include "game/shop/DoubleSpeedOffer.hpp"
#include "game/shop/FreeDoubleSpeedBoostStackPanel.hpp"
#include "game/shop/IAP_Speed_Toggle.hpp"
#include "game/units/Worker.hpp"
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

  // Runs the village until its world is ready, then with a free boost and the offer running;
  // without the work the toggle and hint are switched off, with the panel the free panel is open.
  explicit Village(bool withWork, bool withPanel = true) {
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
  }
  bool Ready(bool withPanel) const { return toggle && hint && (!withPanel || stack); }
};

// The three components' own frames, the save's timers running as the clock runs them.
void BM_DoubleSpeedWorkPerFrame(benchmark::State& state) {
  Village v(true);
  if (!v.Ready(true)) return state.SkipWithError("no toggle, hint or free panel in the mid-game village");
  Save* save = SaveStatic::Save();
  for (auto _ : state) {
    save->freeSpeedBoostTimer -= static_cast<float>(STEP);
    if (save->freeSpeedBoostTimer < 1.0f) save->freeSpeedBoostTimer = 900.0f;
    save->iap_Inventory.OnTimePass(static_cast<float>(STEP));
    v.toggle->Update();
    v.hint->Update();
    v.stack->Update();
  }
  state.SetLabel("toggle + hint + open free panel");
}
BENCHMARK(BM_DoubleSpeedWorkPerFrame)->Unit(benchmark::kMicrosecond);

// The same save timers with none of the components' work: what the loop itself costs.
void BM_NoDoubleSpeedWorkPerFrame(benchmark::State& state) {
  Village v(true);
  if (!v.Ready(true)) return state.SkipWithError("no toggle, hint or free panel in the mid-game village");
  Save* save = SaveStatic::Save();
  for (auto _ : state) {
    save->freeSpeedBoostTimer -= static_cast<float>(STEP);
    if (save->freeSpeedBoostTimer < 1.0f) save->freeSpeedBoostTimer = 900.0f;
    save->iap_Inventory.OnTimePass(static_cast<float>(STEP));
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
  state.counters["speed"] = Debugger::GameSpeed();
  state.SetLabel("a frame of the whole scene");
}
BENCHMARK(BM_VillageFrameWithDoubleSpeed)->Unit(benchmark::kMillisecond)->Iterations(600);

// ...and the same boosted village without the toggle and hint.
void BM_VillageFrameWithoutDoubleSpeed(benchmark::State& state) {
  Village v(false);
  if (!v.Ready(false)) return state.SkipWithError("no toggle or hint in the mid-game village");
  for (auto _ : state) {
    if (Save* save = SaveStatic::Save(); save->freeSpeedBoostTimer < 10.0f) save->freeSpeedBoostTimer = 900.0f;
    v.engine.Step(STEP);
  }
  state.counters["workers"] = static_cast<double>(v.engine.FindObjectsOfType<Worker>().size());
  state.counters["speed"] = Debugger::GameSpeed();
  state.SetLabel("a frame of the whole scene");
}
BENCHMARK(BM_VillageFrameWithoutDoubleSpeed)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

BENCHMARK_MAIN();
