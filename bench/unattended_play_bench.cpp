// Ten game minutes (36,000 frames) of the mid-game village from its fixture save, once under
// automatic orders and once with ordering off. Each run reports its frames per second, its
// slowest frame once the village plays (the loading screen gone) and, apart, the slowest frame of
// the start (scene loads, zone spawns, the walkable mesh's bake). The king is tapped once a game
// minute, so that the village keeps paying for its requests. Beside the timings it reports the
// builders at work: the buildings they completed and the piles left in progress. A third run plays
// the village with two groups tired out and the three wisemen close (world0_midgame_tired, the
// stamina key unlocked) under automatic orders, and reports what resting costs a frame: the houses'
// queues stepped apart from the rest of the frame (their mean and slowest frame), and the slowest
// frame in which a batch came out and rejoined its groups. The no-house list and the wisemen run on
// events and timers, not per frame: their cost is inside the frame figures. A last run starts a new
// game in the game program itself, terms accepted and intro watched, and plays three game hours
// with the playtest instrument and automatic orders (--autoplay --auto-order), as the playthrough
// plays its sessions; it reports that program's own frames per second, slowest play frame and
// frames over 8 ms, and what the village grew to. A fourth run plays the village at its portal
// (world0_midgame_portal) with five saved beans by the throne and its seen portal, under automatic
// orders, and reports what they cost a frame: the bean spawner stepped apart from the rest of the
// frame, and the portal's bubble redraw (which runs on storage changes, not per frame) timed in
// place at the end and counted at the frame's storage changes. Aim: under 0.01 ms a frame.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "bench/Bench_Village.hpp"
#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/RunState.hpp"
#include "engine/input/Input.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/Visibility.hpp"
#include "engine/storage/Storage.hpp"
#include "game/buildings/Building_Built.hpp"
#include "game/buildings/House_Queue.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/Inventory.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/King.hpp"
#include "game/king/King_Tap.hpp"
#include "game/presentation/flow/Loading_Screen_Dont_Destroy.hpp"
#include "game/scenes/Game_Scenes.hpp"
#include "game/visitors/PinkBean.hpp"
#include "game/visitors/PinkBeanSpawner.hpp"
#include "game/world/Portal.hpp"

namespace {

using namespace thornveil;
using namespace thornveil::engine;

constexpr double STEP = 1.0 / 60.0;
constexpr int FRAMES = 36000;
constexpr int MINUTE_FRAMES = 3600;

const std::filesystem::path SAVES =
    std::filesystem::path(THORNVEIL_SOURCE_DIR) / "tests" / "app" / "fixtures" / "saves";

// The houses' queues step once a frame outside the engine's pass so that their own time is read:
// each queue the frame would have stepped is switched off for the engine's step and stepped here
// right after, in the same frame with the same delta.
struct Queue_Timing {
  std::vector<Handle<House_Queue>> held;
  double totalMs = 0.0, slowestMs = 0.0, slowestBatchMs = 0.0;
  int frames = 0;
  void Hold(Engine& engine) {
    held.clear();
    for (House_Queue* q : engine.FindObjectsOfType<House_Queue>())
      if (q->IsActiveAndEnabled()) {
        q->SetEnabled(false);
        held.emplace_back(q);
      }
  }
  void Step() {
    const int batchesBefore = House_Queue::batchesEnded.Get();
    const auto begin = std::chrono::steady_clock::now();
    for (const auto& h : held)
      if (House_Queue* q = h.Get()) {
        q->SetEnabled(true);
        q->Update();
      }
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    totalMs += ms;
    ++frames;
    slowestMs = std::max(slowestMs, ms);
    if (House_Queue::batchesEnded.Get() != batchesBefore) slowestBatchMs = std::max(slowestBatchMs, ms);
  }
};

// The bean spawner steps outside the engine's pass, as the houses' queues do.
struct Spawner_Timing {
  Handle<PinkBeanSpawner> held;
  double totalMs = 0.0, slowestMs = 0.0;
  int frames = 0;
  void Hold() {
    held = {};
    if (PinkBeanSpawner* s = PinkBeanSpawner::Instance.Get(); s && s->IsActiveAndEnabled()) {
      s->SetEnabled(false);
      held = Handle<PinkBeanSpawner>(s);
    }
  }
  void Step() {
    PinkBeanSpawner* s = held.Get();
    if (!s) return;
    const auto begin = std::chrono::steady_clock::now();
    s->SetEnabled(true);
    s->Update();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    totalMs += ms;
    ++frames;
    slowestMs = std::max(slowestMs, ms);
  }
};

// Three more bean records beside the fixture's two, in the throne's clearing.
void AddThreeBeans(const std::filesystem::path& folder) {
  const auto file = folder / "qen";
  nlohmann::json save = nlohmann::json::parse(std::ifstream(file));
  auto& beans = save["datas"][0]["pinkBeanSpawnInventory"]["datas"];
  for (const glm::vec3 spot :
       {glm::vec3(3.0f, 0.0f, -4.5f), glm::vec3(-4.0f, 0.0f, -2.5f), glm::vec3(1.0f, 0.0f, 6.5f)})
    beans.push_back({{"uid", PinkBean::UIDOf(spot)},
                     {"spawnPos", {{"x", spot.x}, {"y", spot.y}, {"z", spot.z}}},
                     {"isWorking", false},
                     {"dropRemain", 0}});
  std::ofstream(file) << save.dump();
}

void BM_UnattendedPlay(benchmark::State& state) {
  const bool automatic = state.range(0) != 0;
  const bool tired = state.range(0) == 2;
  const bool portal = state.range(0) == 3;
  const std::filesystem::path FIXTURE = SAVES / (tired    ? "world0_midgame_tired"
                                                 : portal ? "world0_midgame_portal"
                                                          : "world0_midgame");
  Queue_Timing queues;
  Spawner_Timing spawner;
  int storageChanges = 0, beansShown = 0, portalBubbles = 0;
  double portalRedrawMs = 0.0;
  Log::SetMinLevel(LogLevel::Error);
  RunState::ResetAll();
  Scriptable_Object_Holder::designDataFolder = THORNVEIL_DATA_DIR;
  if (automatic)
    Scriptable_Object_Holder::onTuningLoaded = [](Game_Settings& s) { s.gameSettingData.isAutomaticOrder = true; };
  const auto folder =
      std::filesystem::temp_directory_path() / ("thornveil_unattended_bench_" + std::to_string(getpid()));
  double slowestMs = 0.0, slowestStartMs = 0.0, totalSeconds = 0.0;
  int playFrames = 0;
  int requestOrder = 0;
  int built = 0, piles = 0;
  // Upgrades proposed and built: building levels raised, bed levels raised, upgrade piles open.
  int levelsRaised = 0, bedLevels = 0, upgradePiles = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(folder);
    std::filesystem::copy(FIXTURE, folder, std::filesystem::copy_options::recursive);
    if (portal) AddThreeBeans(folder);
    Storage::SetDataFolder(folder);
    Random::InitState(7);
    double iterationSeconds = 0.0;
    {
      Engine engine;
      Input::Attach(engine);
      bench::Bench_Village::AttachGame(engine);
      engine.OpenFirstScene(0);
      Subscriptions counting;
      if (portal) {
        counting += Inventory::onStoreResourceInStorage.Subscribe([&] { ++storageChanges; });
        counting += Inventory::onUseResource.Subscribe([&] { ++storageChanges; });
      }
      for (int f = 0; f < FRAMES; ++f) {
        if (tired) queues.Hold(engine);
        if (portal) spawner.Hold();
        const auto begin = std::chrono::steady_clock::now();
        engine.Step(STEP);
        if (tired) queues.Step();
        if (portal) spawner.Step();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        iterationSeconds += seconds;
        const bool playing = King::Instance && !Loading_Screen_Dont_Destroy::isStillOnLoadingScreen;
        double& slowest = playing ? slowestMs : slowestStartMs;
        slowest = std::max(slowest, seconds * 1000.0);
        playFrames += playing ? 1 : 0;
        if ((f + 1) % MINUTE_FRAMES == 0)
          if (King* king = King::Instance.Get())
            if (King_Tap* tap = king->gameObject().GetComponent<King_Tap>()) tap->OnKingTap(&king->gameObject());
      }
      if (!King::Instance) state.SkipWithError("the village did not start");
      if (portal) {
        counting.Clear();
        if (PinkBeanSpawner* s = PinkBeanSpawner::Instance.Get()) beansShown = s->ShownCount();
        // The portals' redraw in place, as a storage change makes it: the bubble set up again or
        // handed back, whichever the storage now calls for.
        constexpr int REDRAWS = 1000;
        const auto found = engine.FindObjectsOfType<Portal>();
        const auto begin = std::chrono::steady_clock::now();
        for (int i = 0; i < REDRAWS; ++i)
          for (Portal* p : found) p->RefreshBubble();
        portalRedrawMs =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count() / REDRAWS;
        portalBubbles = 0;
        for (Portal* p : found) portalBubbles += p->NotEnoughBubble() ? 1 : 0;
      }
      if (Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get())
        requestOrder = holder->Save().requestOrder;
      // The village's counts start from the sites loaded built; the fixture has none counted.
      built = 0;
      for (auto kind : {Building_Built::Kind::House, Building_Built::Kind::Farm, Building_Built::Kind::Decoration,
                        Building_Built::Kind::Statue})
        built += Building_Built::BuiltAmount(kind);
      piles = 0;
      if (Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get())
        if (const Save::Data* world = holder->SaveData())
          for (const auto& record : world->building_Inventory.datas)
            piles += record.pileInventory.IsInProgress() ? 1 : 0;
      levelsRaised = bedLevels = upgradePiles = 0;
      if (Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get())
        if (Save::Data* world = holder->SaveData())
          for (const auto& record : world->building_Inventory.datas) {
            bedLevels += record.upgradeCount;
            if (const auto* row = world->save_Damaged_Resources.GetData(record.uid)) levelsRaised += row->tier;
            upgradePiles +=
                record.pileInventory.pileType != PileInventory::PileType::Build && record.pileInventory.IsInProgress()
                    ? 1
                    : 0;
          }
      state.SetIterationTime(iterationSeconds);
      totalSeconds += iterationSeconds;
      Visibility::Detach(engine);
      Physics::Detach(engine);
      Input::Detach(engine);
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  state.counters["fps"] = totalSeconds > 0.0 ? FRAMES * static_cast<double>(state.iterations()) / totalSeconds : 0.0;
  state.counters["slowest_frame_ms"] = slowestMs;
  state.counters["slowest_start_frame_ms"] = slowestStartMs;
  state.counters["play_frames"] = playFrames;
  state.counters["requestOrder"] = requestOrder;
  state.counters["buildings_built"] = built;
  state.counters["piles_in_progress"] = piles;
  state.counters["levels_raised"] = levelsRaised;
  state.counters["bed_levels"] = bedLevels;
  state.counters["upgrade_piles_in_progress"] = upgradePiles;
  if (tired) {
    state.counters["queues_mean_frame_ms"] = queues.frames ? queues.totalMs / queues.frames : 0.0;
    state.counters["queues_slowest_frame_ms"] = queues.slowestMs;
    state.counters["batch_rejoin_slowest_ms"] = queues.slowestBatchMs;
    state.counters["batches_ended"] = House_Queue::batchesEnded.Get();
    state.counters["workers_healed"] = House_Queue::workersHealed.Get();
  }
  if (portal) {
    const double spawnerMean = spawner.frames ? spawner.totalMs / spawner.frames : 0.0;
    const double changesPerFrame = static_cast<double>(storageChanges) / FRAMES;
    state.counters["bean_spawner_mean_frame_ms"] = spawnerMean;
    state.counters["bean_spawner_slowest_frame_ms"] = spawner.slowestMs;
    state.counters["storage_changes_per_frame"] = changesPerFrame;
    state.counters["portal_redraw_ms"] = portalRedrawMs;
    state.counters["beans_and_portal_mean_frame_ms"] = spawnerMean + changesPerFrame * portalRedrawMs;
    state.counters["beans_shown"] = beansShown;
    state.counters["portal_bubbles_shown"] = portalBubbles;
  }
}
BENCHMARK(BM_UnattendedPlay)
    ->ArgName("automatic")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kSecond);

constexpr int NEW_GAME_SECONDS = 3 * 3600;

void BM_NewGameAutoplay(benchmark::State& state) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("thornveil_new_game_bench_" + std::to_string(getpid()));
  nlohmann::json summary;
  for (auto _ : state) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const auto script = folder / "terms.script";
    std::ofstream(script) << "6 click Load_Scene_Controller/TermOfUsePanel/Window/ConfirmButton\n";
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" THORNVEIL_BIN_DIR
                                "/thornveil' --headless --seconds " +
                                std::to_string(NEW_GAME_SECONDS) + " --seed 1 --data-dir '" +
                                (folder / "village").string() + "' --date '2027/03/01 08:00' --script '" +
                                script.string() + "' --autoplay --auto-order 2>/dev/null";
    FILE* out = ::popen(command.c_str(), "r");
    if (!out) {
      state.SkipWithError("the game program did not start");
      break;
    }
    std::string text;
    char buffer[65536];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, out)) text.append(buffer, n);
    const int status = ::pclose(out);
    // The summary is the last line.
    while (!text.empty() && text.back() == '\n') text.pop_back();
    const std::size_t nl = text.rfind('\n');
    summary = nlohmann::json::parse(nl == std::string::npos ? text : text.substr(nl + 1), nullptr, false);
    if (status != 0 || !summary.is_object()) {
      state.SkipWithError("the game program ended without its summary");
      break;
    }
    state.SetIterationTime(summary["wallMs"].get<double>() / 1000.0);
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  if (!summary.is_object()) return;
  const double wall = summary["wallMs"].get<double>() / 1000.0;
  state.counters["fps"] = wall > 0.0 ? summary["frames"].get<double>() / wall : 0.0;
  state.counters["slowest_frame_ms"] = summary.value("slowestFrameMs", 0.0);
  state.counters["frames_over_8ms"] = summary.value("framesOver8Ms", 0);
  state.counters["workers"] = summary["hiring"]["workers"].get<int>();
  state.counters["requestOrder"] = summary["requestOrder"].get<int>();
  int built = 0;
  for (const auto& [kind, n] : summary["buildings"]["built"].items()) built += n.get<int>();
  state.counters["buildings_built"] = built;
  state.counters["hunted"] = summary["beasts"]["killsByHunters"].get<int>();
}
BENCHMARK(BM_NewGameAutoplay)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
