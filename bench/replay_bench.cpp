// The after-load replay's frames on the mid-game village: a first run plays a game minute under
// automatic orders, so that every group is at work, and quits through the normal path; the
// second run loads that save and times each frame while the replay is under way (four frames,
// behind the loading overlay). It reports the slowest and mean replay frame, each of the four,
// the records replayed and the groups given their work back; beside it the same frames of a
// load with nothing to replay.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "bench/Bench_Village.hpp"
#include "engine/input/Input.hpp"
#include "engine/prefs/Prefs.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/Save_Writer.hpp"
#include "game/king/King.hpp"
#include "game/king/ReLogin_ReOrder.hpp"

namespace {

using namespace thornveil;
using namespace thornveil::engine;

constexpr double STEP = 1.0 / 60.0;
constexpr int WORK_FRAMES = 3600;
constexpr int LOAD_FRAMES = 1200;

void Open(Engine& engine) {
  Input::Attach(engine);
  bench::Bench_Village::AttachGame(engine);
  engine.OpenFirstScene(0);
}
void Close(Engine& engine) {
  engine.NotifyQuit();
  Save_Writer::Instance().WaitForIdle();
  Prefs::Save();
  Visibility::Detach(engine);
  Physics::Detach(engine);
  Input::Detach(engine);
}

void BM_ReplayFrames(benchmark::State& state) {
  double slowestMs = 0.0, totalMs = 0.0;
  // The four frames apart: the first also restores the saved workers, whose end starts the replay.
  double phaseMs[4] = {0.0, 0.0, 0.0, 0.0};
  int replayFrames = 0, records = 0, reOffered = 0;
  const bool atWork = state.range(0) != 0;
  for (auto _ : state) {
    bench::Bench_Village village("replay");
    Scriptable_Object_Holder::onTuningLoaded = [](Game_Settings& s) { s.gameSettingData.isAutomaticOrder = true; };
    if (atWork) {
      Engine engine;
      Open(engine);
      for (int f = 0; f < WORK_FRAMES; ++f) engine.Step(STEP);
      if (!King::Instance) state.SkipWithError("the village did not start");
      Close(engine);
    }
    Scriptable_Object_Holder::onTuningLoaded = nullptr;
    RunState::ResetAll();
    Scriptable_Object_Holder::designDataFolder = THORNVEIL_DATA_DIR;
    Random::InitState(7);
    {
      Engine engine;
      Open(engine);
      bool seen = false;
      for (int f = 0; f < LOAD_FRAMES; ++f) {
        const auto begin = std::chrono::steady_clock::now();
        engine.Step(STEP);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        // The replay starts inside a frame and runs a phase in each frame after which its flag
        // is still up; the frame that lowers it does nothing else of the replay.
        if (ReLogin_ReOrder::isReorderNow) {
          seen = true;
          slowestMs = std::max(slowestMs, ms);
          totalMs += ms;
          if (replayFrames < 4) phaseMs[replayFrames] = ms;
          ++replayFrames;
        } else if (seen) {
          break;
        }
      }
      if (const ReLogin_ReOrder* replay = ReLogin_ReOrder::Instance.Get()) {
        records = static_cast<int>(replay->_datas.size());
        const auto& c = replay->LastCounts();
        reOffered = c.gatherers + c.hunters + c.builders + c.farmers;
      }
      if (!seen) state.SkipWithError("the load ran no replay");
      Close(engine);
    }
  }
  state.counters["replay_slowest_frame_ms"] = slowestMs;
  state.counters["replay_mean_frame_ms"] = replayFrames ? totalMs / replayFrames : 0.0;
  state.counters["replay_frames"] = replayFrames;
  state.counters["frame1_restore_and_farms_ms"] = phaseMs[0];
  state.counters["frame2_gatherers_ms"] = phaseMs[1];
  state.counters["frame3_hunters_ms"] = phaseMs[2];
  state.counters["frame4_builders_farmers_ms"] = phaseMs[3];
  state.counters["records"] = records;
  state.counters["groups_reoffered"] = reOffered;
}
// 0: the fixture as committed, nothing running, so the same frames of the start without a
// replay to do; 1: after a game minute of automatic orders, every group at work.
BENCHMARK(BM_ReplayFrames)->ArgName("atWork")->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
