// A long unattended session on the mid-game village from its fixture save: automatic orders, the
// king tapped once a game minute, eight game hours on the fixed 60 Hz step (the engine clock runs
// as fast as the machine goes, so the session takes minutes). Each game hour it prints the mean
// cost of an engine step in that hour, the scene's object count and the process's resident memory;
// the counters hold the last hour against the second (the first hour still settles the start),
// which stay near 1 while nothing builds up.
// THORNVEIL_LONG_SESSION_HOURS shortens or lengthens the session. THORNVEIL_LONG_SESSION_DETAIL=1
// also prints, each hour, the object names the scene holds most more of than after the first hour.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <utility>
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
#include "game/data/Game_Settings.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/King.hpp"
#include "game/king/King_Tap.hpp"
#include "game/scenes/Game_Scenes.hpp"

namespace {

using namespace thornveil;
using namespace thornveil::engine;

constexpr double STEP = 1.0 / 60.0;
constexpr int HOUR_FRAMES = 216000;
constexpr int MINUTE_FRAMES = 3600;

const std::filesystem::path FIXTURE =
    std::filesystem::path(THORNVEIL_SOURCE_DIR) / "tests" / "app" / "fixtures" / "saves" / "world0_midgame";

int SessionHours() {
  const char* text = std::getenv("THORNVEIL_LONG_SESSION_HOURS");
  const int hours = text && *text ? std::atoi(text) : 8;
  return std::max(hours, 2);
}

bool Detailed() {
  const char* text = std::getenv("THORNVEIL_LONG_SESSION_DETAIL");
  return text && *text && *text != '0';
}

double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Objects counted by their name under their root's name, so a pool's spawns add up in one row.
std::map<std::string, int> CountByName(const Engine& engine) {
  std::map<std::string, int> counts;
  std::vector<std::pair<const GameObject*, const std::string*>> open;
  for (const GameObject* root : engine.Roots()) open.emplace_back(root, &root->Name());
  while (!open.empty()) {
    auto [object, root] = open.back();
    open.pop_back();
    ++counts[*root + " / " + object->Name()];
    for (const GameObject* child : object->Children()) open.emplace_back(child, root);
  }
  return counts;
}

void PrintGrowth(const std::map<std::string, int>& first, const std::map<std::string, int>& now) {
  std::vector<std::pair<int, std::string>> grown;
  for (const auto& [name, count] : now) {
    auto it = first.find(name);
    const int delta = count - (it == first.end() ? 0 : it->second);
    if (delta > 0) grown.emplace_back(delta, name);
  }
  std::sort(grown.begin(), grown.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  for (std::size_t i = 0; i < grown.size() && i < 12; ++i)
    std::printf("    +%d %s\n", grown[i].first, grown[i].second.c_str());
}

void BM_LongSession(benchmark::State& state) {
  const int hours = SessionHours();
  const bool detailed = Detailed();
  Log::SetMinLevel(LogLevel::Error);
  RunState::ResetAll();
  Scriptable_Object_Holder::designDataFolder = THORNVEIL_DATA_DIR;
  Scriptable_Object_Holder::onTuningLoaded = [](Game_Settings& s) { s.gameSettingData.isAutomaticOrder = true; };
  const auto folder =
      std::filesystem::temp_directory_path() / ("thornveil_long_session_bench_" + std::to_string(getpid()));
  std::vector<double> frameMs, objects, residentMiB;
  for (auto _ : state) {
    frameMs.clear();
    objects.clear();
    residentMiB.clear();
    std::filesystem::remove_all(folder);
    std::filesystem::copy(FIXTURE, folder, std::filesystem::copy_options::recursive);
    Storage::SetDataFolder(folder);
    Random::InitState(5);
    double totalSeconds = 0.0;
    {
      Engine engine;
      Input::Attach(engine);
      bench::Bench_Village::AttachGame(engine);
      engine.OpenFirstScene(0);
      std::map<std::string, int> firstHour;
      double hourSeconds = 0.0;
      for (int f = 0; f < hours * HOUR_FRAMES; ++f) {
        const auto begin = std::chrono::steady_clock::now();
        engine.Step(STEP);
        hourSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        if ((f + 1) % MINUTE_FRAMES == 0)
          if (King* king = King::Instance.Get())
            if (King_Tap* tap = king->gameObject().GetComponent<King_Tap>()) tap->OnKingTap(&king->gameObject());
        if ((f + 1) % HOUR_FRAMES == 0) {
          frameMs.push_back(hourSeconds * 1000.0 / HOUR_FRAMES);
          objects.push_back(static_cast<double>(engine.ObjectCount()));
          residentMiB.push_back(ResidentMiB());
          totalSeconds += hourSeconds;
          hourSeconds = 0.0;
          std::printf("hour %zu: frame %.4f ms, scene objects %.0f, rss %.1f MiB\n", frameMs.size(), frameMs.back(),
                      objects.back(), residentMiB.back());
          if (detailed) {
            if (frameMs.size() == 1)
              firstHour = CountByName(engine);
            else
              PrintGrowth(firstHour, CountByName(engine));
          }
          std::fflush(stdout);
        }
      }
      if (!King::Instance) state.SkipWithError("the village did not start");
      state.SetIterationTime(totalSeconds);
      Visibility::Detach(engine);
      Physics::Detach(engine);
      Input::Detach(engine);
    }
  }
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  for (std::size_t h = 0; h < frameMs.size(); ++h) {
    const std::string hour = std::to_string(h + 1);
    state.counters["h" + hour + "_frame_ms"] = frameMs[h];
    state.counters["h" + hour + "_objects"] = objects[h];
    state.counters["h" + hour + "_rss_mib"] = residentMiB[h];
  }
  if (frameMs.size() >= 2) {
    state.counters["frame_last_over_second"] = frameMs.back() / frameMs[1];
    state.counters["rss_last_over_second"] = residentMiB.back() / residentMiB[1];
    state.counters["objects_last_over_second"] = objects.back() / objects[1];
  }
}
BENCHMARK(BM_LongSession)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
