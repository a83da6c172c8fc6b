// Side by side: a frame with the double-speed seller standing with his counting bubble and the
// review visitor waiting out his stay, against the same frame with both away. Aim: under 0.05 ms
// a frame for the two.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/RunState.hpp"
#include "engine/storage/Storage.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/shop/IAP_Other_Data.hpp"
#include "game/visitors/DoubleSpeedMan.hpp"
#include "game/visitors/DoubleSpeedManSpawner.hpp"
#include "game/visitors/ReviewManController.hpp"
#include "game/visitors/ReviewUnit.hpp"

namespace {

using namespace thornveil;
using namespace thornveil::engine;

constexpr double STEP = 1.0 / 60.0;

struct Bench_Village {
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("thornveil_visitors_bench_" + std::to_string(getpid()));
  std::unique_ptr<Engine> engine;
  Scriptable_Object_Holder* holder = nullptr;
  ReviewManController* review = nullptr;
  GameObject* seller = nullptr;
  explicit Bench_Village(bool visitorsOut) {
    RunState::ResetAll();
    std::filesystem::create_directories(folder);
    Storage::SetDataFolder(folder);
    engine = std::make_unique<Engine>();
    holder = engine->CreateObject("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder->GameDatabase = std::make_shared<Game_Database>();
    holder->GameSetting = std::make_shared<Game_Settings>();
    engine->Step(STEP);
    Save save;
    save.InitializeWorldData(0, 0);
    holder->SetSave(std::move(save));
    review = ReviewManController::Build();
    DoubleSpeedManSpawner::RegisterTemplate();
    const Template t{DoubleSpeedManSpawner::TEMPLATE, nullptr};
    seller = TemplateLibrary::Instantiate(&t, nullptr, visitorsOut);
    engine->Step(STEP);
    if (visitorsOut) {
      review->_reviewUnit->gameObject().SetActive(true);
      // Started first: a unit's start puts an idle unit to sleep.
      engine->Step(STEP);
      // Long enough never to end inside the benchmark: the bench steps wall time, well under a second.
      review->_reviewUnit->SetupTimer(1000.0f);
      review->_reviewUnit->SetBubble(true);
      seller->GetComponent<DoubleSpeedMan>()->ShowBubble(1000.0f);
    }
    engine->Step(STEP);
  }
  ~Bench_Village() {
    SaveStatic::SetSave(nullptr);
    engine.reset();
    std::filesystem::remove_all(folder);
  }
};

void BM_SellerAndReviewVisitorOneFrame(benchmark::State& state) {
  Bench_Village village(true);
  for (auto _ : state) village.engine->Step(STEP);
  // Both countdowns must have run, or the frame measured nothing of them.
  if (!(village.review->_reviewUnit->_showTimer < 1000.0f)) state.SkipWithError("the stay did not count");
  state.SetLabel("a frame with both out, bubbles counting");
}
BENCHMARK(BM_SellerAndReviewVisitorOneFrame)->Unit(benchmark::kMicrosecond);

void BM_SameSceneWithVisitorsAway(benchmark::State& state) {
  Bench_Village village(false);
  for (auto _ : state) village.engine->Step(STEP);
  state.SetLabel("a frame with both away");
}
BENCHMARK(BM_SameSceneWithVisitorsAway)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
