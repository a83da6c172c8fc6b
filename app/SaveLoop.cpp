/*
 * Loads the stored progress, pads it with workers and then requests one save per Frame, reporting
 * on standard output. The save object lives as long as the loop, and its loginCount numbers the
 * requests.
 */
#include "app/SaveLoop.hpp"

#include <chrono>
#include <cstdio>

#include "engine/core/Clock.hpp"
#include "game/foundation/Save_Writer.hpp"

namespace thornveil::app {

namespace {
constexpr int WORKERS_PER_WORLD = 150;  // a document of some size, so writes take a while
}

SaveLoop::SaveLoop() : save_(std::make_unique<Save>()) {
  Save::LoadGameProgress([&](Save s) { *save_ = std::move(s); });
  // The headless clock runs faster than real time: never stamp a write older than the loaded one.
  auto manual = std::dynamic_pointer_cast<engine::ManualWallClock>(engine::Clock::Source());
  // An equal stamp moves the clock too: with both at 12:00:10 it is set to 12:00:11. With any
  // other clock source the cast gives null and the time stays.
  if (auto stamp = save_->save_Time_Inventory.GetSaveDateTime(); manual && stamp && *stamp >= manual->UtcNow())
    manual->Set(*stamp + std::chrono::seconds(1));
  std::printf("save-loop loaded %d\n", save_->loginCount);
  std::fflush(stdout);
  for (int w = 0; w < 3; ++w) {
    save_->InitializeWorldData(w, 0);
    auto& roster = save_->GetWorldData(w)->save_Workers;
    while (roster.datas.size() < WORKERS_PER_WORLD)
      roster.AddWorker(worker_group::Classes::Miner, std::to_string(roster.GetWorkerCountForNewWorkerUID()),
                       "Worker_Group_1", false, "#FFFFFF", false, false, worker_group::SubClasses::None);
  }
}

// The callbacks given to SaveNow hold this, so the writer is drained before the members go.
SaveLoop::~SaveLoop() { Save_Writer::Instance().WaitForIdle(); }

void SaveLoop::Frame() {
  int counter = ++save_->loginCount;
  std::int64_t before = 0;
  save_->SaveNow(before, counter % 2 == 0, [this, counter, before] {
    // A callback for a counter already passed prints nothing: after 7, a late 6 returns here, so
    // the printed numbers only rise.
    if (Save::CompletedSaveWriteCount() <= before || counter <= lastPrinted_) return;
    lastPrinted_ = counter;
    std::printf("save-loop saved %d\n", counter);
    std::fflush(stdout);
  });
}

}  // namespace thornveil::app
