// Regenerating a world as the designer does: thornveil-mapgen generate, randomize and check on a
// layout, data load and durable write included. One run per committed layout, plus a full-size
// synthetic world (six zones out to the map's edge, 840 markers) so the figure exists before
// any layout does. Aim: under 10 s for the largest world, so regenerating stays a quick step.
// Reported with the markers placed and the gap tests the placement made.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/json/Json.hpp"
#include "engine/log/Log.hpp"
#include "engine/storage/Storage.hpp"
#include "game/world/Map_Generator_Data.hpp"
#include "game/world/Map_Generator_Tool.hpp"
#include "game/world/World_File.hpp"

namespace {

using namespace thornveil;
namespace fs = std::filesystem;

fs::path Scratch() {
  static fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("thornveil_mapgen_bench_" + std::to_string(::getpid()));
    fs::create_directories(d);
    return d;
  }();
  return dir;
}

// The built data with a zone table of six rings growing to 6.2 x 18 = 111.6, and a layout of the
// whole map's disc with a few special locations.
fs::path SyntheticData() {
  fs::path data = Scratch() / "data";
  fs::create_directories(data);
  fs::copy_file(fs::path(THORNVEIL_DATA_DIR) / "Game_Database.json", data / "Game_Database.json",
                fs::copy_options::overwrite_existing);
  Map_Generator_Data maps;
  Map_Generator_Data::Map map;
  map.mapNumber = 1;
  const float radii[] = {1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.2f};
  for (int i = 0; i < 6; ++i) {
    Map_Generator_Data::Map::Data row;
    row.sector = i + 1;
    row.radius = radii[i];
    row.numberOfNodes = 40.0f * static_cast<float>(i + 1);
    row.minResourceLvTree = 1;
    row.maxResourceLvTree = std::min(5, 2 + i);
    row.minResourceLvFruit = 1;
    row.maxResourceLvFruit = std::min(5, 1 + i);
    row.minResourceLvStone = 1;
    row.maxResourceLvStone = std::min(5, 1 + i);
    row.minResourceLvMarble = i == 0 ? 0 : 1;  // no marble in the first ring
    row.maxResourceLvMarble = std::min(5, i);
    row.treeRatio = 4;
    row.fruitsRatio = 3;
    row.stoneRatio = 2;
    row.marbleRatio = 1;
    map.datas.push_back(row);
  }
  maps.maps = {map};
  engine::Storage::Write(data / "Map_Generator_Data.json", engine::json::ToJson(maps));
  return data;
}

fs::path SyntheticLayout() {
  World_File w;
  w.seed = 11;
  World_File::Ground disc;
  for (int i = 0; i < 64; ++i) {
    float a = 6.2831853f * static_cast<float>(i) / 64.0f;
    disc.outer.emplace_back(111.9f * std::cos(a), 0.0f, 111.9f * std::sin(a));
  }
  w.walkable = {disc};
  w.specialLocations = {{0, 0, 4}, {8, 0, 8}, {-20, 0, 15}, {35, 0, -30}, {-60, 0, -40}, {80, 0, 50}};
  World_File::SpotSet wandering;
  wandering.name = "wandering";
  wandering.positions = {{8, 0, 8}, {-20, 0, 15}};
  w.spotSets = {wandering};
  fs::path file = Scratch() / "synthetic.layout.json";
  engine::Storage::Write(file, engine::json::ToJson(w));
  return file;
}

void Regenerate(benchmark::State& state, const fs::path& data, const fs::path& layout) {
  engine::Log::ClearSinks();
  fs::path out = Scratch() / ("generated_" + layout.filename().string());
  Map_Generator_Tool::Options o;
  o.data = data;
  o.layout = layout;
  o.world = out;
  o.commands = {"generate", "randomize"};
  // Checked in a second run, as the build does, so a world that fails a rule still shows its time.
  Map_Generator_Tool::Options check;
  check.data = data;
  check.world = out;
  check.commands = {"check"};
  int result = 0;
  long long gapTests = 0;
  for (auto _ : state) {
    Map_Generator_Tool::Run(o);
    gapTests = Map_Generator_Tool::LastGapTests();
    result = Map_Generator_Tool::Run(check);
  }
  World_File w;
  engine::json::FromJson(engine::Storage::Read(out).value_or("{}"), w);
  std::size_t markers = 0;
  for (const auto& z : w.zones) markers += z.markers.size();
  state.counters["markers"] = static_cast<double>(markers);
  state.counters["gap_tests"] = static_cast<double>(gapTests);
  state.counters["passed"] = result == 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("Regenerate/synthetic_6_zones", [](benchmark::State& s) {
    static fs::path data = SyntheticData(), layout = SyntheticLayout();
    Regenerate(s, data, layout);
  })->Unit(benchmark::kMillisecond);
  fs::path worlds = fs::path(THORNVEIL_SOURCE_DIR) / "assets" / "worlds";
  for (int n = 0; n < 3; ++n) {
    fs::path layout = worlds / ("world" + std::to_string(n) + ".layout.json");
    if (!fs::exists(layout)) continue;
    benchmark::RegisterBenchmark(("Regenerate/world" + std::to_string(n)).c_str(), [layout](benchmark::State& s) {
      Regenerate(s, THORNVEIL_DATA_DIR, layout);
    })->Unit(benchmark::kMillisecond);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!std::getenv("KEEP")) fs::remove_all(Scratch());
  return 0;
}
