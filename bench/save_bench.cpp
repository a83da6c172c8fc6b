// The saved game's cost: a late-game document (3 worlds, 300 workers, 2,000 node records, 64
// fog masks) serialised alone, serialised with the check that it reads back (all a write request
// does on the main thread: the check is made as the text is written), the parse-and-walk check an
// outside text still gets, and a load; beside them the parse of the same bytes by simdjson alone,
// measured in the same run. Aims: write and check within 2x the parse of bytes already padded, a
// load within 3x.
#include <benchmark/benchmark.h>

#include <simdjson.h>

#include <random>

#include "game/foundation/Save.hpp"

namespace {

using namespace thornveil;

Save LateGame() {
  std::mt19937 rng(7);
  Save s;
  s.isInitialize = true;
  s.gem = 12345;
  s.currentWorld = 2;
  s.save_Time_Inventory.dtOnSave = "2026/01/15 09:00:05.123";
  for (int i = 0; i < 40; ++i) s.unlockedFeatures.push_back("feature_key_" + std::to_string(i));
  for (int i = 0; i < 60; ++i) s.iap_Inventory.AddTimeOut("IAP_" + std::to_string(100 + i), 3600.0f + i, false, false, false);
  for (int w = 0; w < 3; ++w) {
    s.InitializeWorldData(w, 3);
    auto& d = *s.GetWorldData(w);
    for (int i = 0; i < 100; ++i) {
      auto& r = d.save_Workers.AddWorker(static_cast<worker_group::Classes>(i % 7), std::to_string(i),
                                         "Worker_Group_" + std::to_string(i % 12), i % 9 == 0, "#A0B1C2", i % 5 == 0,
                                         i % 11 == 0, worker_group::SubClasses::None);
      r.healTimer = static_cast<float>(i) * 1.5f;
      r.workerBuffsInventory.datas.push_back({WorkerBuffsInventory::BuffType::BuffCasterSpeed, 12.5f});
    }
    int nodes = w == 0 ? 668 : 666;
    for (int i = 0; i < nodes; ++i) {
      std::string uid = "RES_" + std::to_string(static_cast<int>(rng() % 400) - 200) + "_" +
                        std::to_string(static_cast<int>(rng() % 400) - 200) + "_" + std::to_string(i);
      d.save_Damaged_Resources.StoreDamagedResources(uid, static_cast<float>(rng() % 10000) / 7.0f,
                                                     static_cast<float>(rng() % 100) / 3.0f, static_cast<int>(i % 5), false);
      d.fog_Of_War_Inventory.datas.Set("FOG_OBJ_" + std::to_string(i), false);
    }
    for (int m = 0; m < (w == 0 ? 22 : 21); ++m) {
      Fog_Of_War_Inventory::FoWSaveData mask;
      mask.texture2D.resize(130);
      for (auto& b : mask.texture2D) b = static_cast<std::uint8_t>(rng());
      d.fog_Of_War_Inventory.fowSaveDatas.Set("TILE_" + std::to_string(m), mask);
    }
    for (int i = 0; i < 12; ++i) {
      Save_Work_Lists::WorkData work;
      work.uid = "WORK_" + std::to_string(i);
      work.workerUID = "WORKER_" + std::to_string(i);
      work.dtOnOrder = "2026/01/15 08:59:00.000";
      for (int t = 0; t < 4; ++t) {
        Save_Work_Lists::WorkData::ResourceData rd;
        rd.uid = "RES_" + std::to_string(t);
        rd.rewardDatas.push_back({3.0f, 5});
        rd.rewardDatas.push_back({6.0f, 5});
        rd.maxHP = 120.0f;
        work.resourceDatas.push_back(rd);
      }
      d.save_Work_Lists.datas.push_back(work);
      d.stamina_Inventory.AddData("Worker_Group_" + std::to_string(i), 4);
      d.building_Inventory.datas.push_back({"HOUSE_" + std::to_string(i), 1, 1, {}});
    }
  }
  return s;
}

const Save& Doc() {
  static Save s = LateGame();
  return s;
}
const std::string& Text() {
  static std::string t = Doc().ToJSON();
  return t;
}

void BM_Serialise(benchmark::State& state) {
  std::string out;
  for (auto _ : state) {
    out = Doc().ToJSON();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(out.size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * out.size()));
}
BENCHMARK(BM_Serialise)->Unit(benchmark::kMillisecond);

void BM_WriteRequestOnTheMainThread(benchmark::State& state) {
  Save s = Doc();
  for (auto _ : state) {
    // SaveNow's main-thread work: stamp, serialise and check as it goes.
    s.save_Time_Inventory.dtOnSave = "2026/01/15 09:00:05.123";
    std::string out;
    auto check = s.ToCheckedJSON(out);
    if (!check) state.SkipWithError("the document does not read back");
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(Text().size());
}
BENCHMARK(BM_WriteRequestOnTheMainThread)->Unit(benchmark::kMillisecond);

void BM_SerialiseAndValidate(benchmark::State& state) {
  for (auto _ : state) {
    // A write's whole check, wherever it runs: the one made while serialising.
    std::string out;
    auto check = Doc().ToCheckedJSON(out);
    if (!check) state.SkipWithError("the document does not read back");
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(Text().size());
}
BENCHMARK(BM_SerialiseAndValidate)->Unit(benchmark::kMillisecond);

// The check of a text that comes from outside the save's own writing: parsed and walked.
void BM_Validate(benchmark::State& state) {
  const std::string& text = Text();
  for (auto _ : state) {
    auto check = engine::json::Check<Save>(text);
    if (!check) state.SkipWithError("the document does not read back");
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Validate)->Unit(benchmark::kMillisecond);

void BM_Load(benchmark::State& state) {
  const std::string& text = Text();
  for (auto _ : state) {
    auto back = Save::CreateFromJSON(text, true);
    if (!back) state.SkipWithError("the document does not read back");
    benchmark::DoNotOptimize(back);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

// The yardstick of the aims: the bytes already sit in a padded buffer, so only the parse is timed.
void BM_SimdjsonParsePaddedBytes(benchmark::State& state) {
  const simdjson::padded_string text(Text());
  simdjson::dom::parser parser;
  for (auto _ : state) {
    auto doc = parser.parse(text);
    if (doc.error()) state.SkipWithError("simdjson refused the document");
    benchmark::DoNotOptimize(doc);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SimdjsonParsePaddedBytes)->Unit(benchmark::kMillisecond);

// The same parse from an unpadded string, as a load from a file pays it: the bytes are copied
// into the parser's padded buffer first.
void BM_SimdjsonParseSameBytes(benchmark::State& state) {
  const std::string& text = Text();
  simdjson::dom::parser parser;
  for (auto _ : state) {
    auto doc = parser.parse(text.data(), text.size(), true);
    if (doc.error()) state.SkipWithError("simdjson refused the document");
    benchmark::DoNotOptimize(doc);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SimdjsonParseSameBytes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
