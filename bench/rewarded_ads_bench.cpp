// What the advert service and the rewarded-request countdown cost a frame: the same empty frame
// stepped with and without them (an advert loaded, the countdown running), so the difference is
// their share.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "engine/core/Engine.hpp"
#include "engine/core/RunState.hpp"
#include "engine/log/Log.hpp"
#include "engine/sdk/Consent.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/Ads.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/shop/Rewarded_Request_Controller.hpp"

namespace {

using namespace thornveil;
using namespace thornveil::engine;

constexpr double STEP = 1.0 / 60.0;

// Argument 0 times the bare frame and argument 1 the frame with both services; setup and warm-up
// steps are otherwise shared, so subtracting the two times gives the services' cost.
void BM_FrameWithAds(benchmark::State& state) {
  const bool live = state.range(0) != 0;
  Log::SetMinLevel(LogLevel::Error);
  RunState::ResetAll();
  auto engine = std::make_unique<Engine>();
  auto* holder = GameObject::Create("Holder", nullptr, false)->AddComponent<Scriptable_Object_Holder>();
  holder->GameSetting = std::make_shared<Game_Settings>();
  // Far beyond the simulated time of a run, so the countdown is still running in every timed
  // frame.
  holder->GameSetting->gameSettingData.firstRewardedRequest = 1e9f;
  holder->Save().datas.resize(1);
  DataHolder::SetData(holder);
  if (live) {
    GameObject::Create("Ads")->AddComponent<Ads>();
    GameObject::Create("Rewarded")->AddComponent<Rewarded_Request_Controller>()->Initialize();
    Consent::Update({}, {});
    for (int i = 0; i < 2; ++i) engine->Step(STEP);
    Ads::StartInitializePlugIn();
  }
  // 120 steps of 1/60 s simulate two seconds outside the timed loop, keeping start-up work out of
  // the figure.
  for (int i = 0; i < 120; ++i) engine->Step(STEP);
  for (auto _ : state) engine->Step(STEP);
  // Read before the teardown below; with argument 1, a 0 here means the timed frames ended without
  // an advert ready.
  state.counters["loaded"] = live && Ads::Instance && Ads::Instance->HasRewardedAd() ? 1 : 0;
  // Cleared before the engine is destroyed, so the static holder pointer does not outlive its
  // object.
  DataHolder::SetData(nullptr);
  engine.reset();
  RunState::ResetAll();
}
BENCHMARK(BM_FrameWithAds)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
