// Cost of a frame's visibility pass over a village map: many renderers at rest (trees, rocks,
// fog tiles over a 224 x 224 map), 300 walking workers each carrying a child sprite, and the map
// camera either still or panning across the map. The frame is the engine's own step, whose other
// passes have nothing to do here.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Visibility.hpp"

namespace {

using namespace thornveil::engine;

void BM_VisibilityPass(benchmark::State& state) {
  Engine engine;
  Visibility::Attach(engine);
  Random::InitState(11);
  GameObject* camObject = engine.CreateObject("Main Camera");
  camObject->SetTag("MainCamera");
  camObject->transform().SetPosition({0.0f, 30.0f, 0.0f});
  camObject->AddComponent<Camera>();
  const int resting = static_cast<int>(state.range(0));
  const bool panning = state.range(1) != 0;
  for (int i = 0; i < resting; ++i) {
    auto* o = engine.CreateObject("tree");
    o->transform().SetPosition({Random::Range(-112.0f, 112.0f), 0.0f, Random::Range(-112.0f, 112.0f)});
    o->AddComponent<SpriteRenderer>("tree", glm::vec2(Random::Range(1.0f, 3.0f)));
  }
  std::vector<GameObject*> workers;
  std::vector<glm::vec3> homes;
  for (int i = 0; i < 300; ++i) {
    auto* o = engine.CreateObject("worker");
    homes.push_back({Random::Range(-40.0f, 40.0f), 0.0f, Random::Range(-40.0f, 40.0f)});
    o->transform().SetPosition(homes.back());
    o->AddComponent<SpriteRenderer>("worker", glm::vec2(1.0f));
    auto* tool = engine.CreateObject("tool", o);
    tool->transform().SetLocalPosition({0.4f, 0.1f, 0.2f});
    tool->AddComponent<SpriteRenderer>("axe", glm::vec2(0.5f));
    workers.push_back(o);
  }
  engine.Step(1.0 / 60.0);
  float t = 0.0f;
  for (auto _ : state) {
    t += 1.0f / 60.0f;
    // Each walks to and fro over a few cells and back.
    for (std::size_t i = 0; i < workers.size(); ++i) {
      const float dir = (i % 2 == 0) ? 1.0f : -1.0f;
      const float along = t < 4.5f ? t : 9.0f - t;
      workers[i]->transform().SetPosition(homes[i] + glm::vec3(3.0f * along * dir, 0.0f, 2.0f * along));
    }
    if (panning) camObject->transform().SetPosition({-90.0f + 20.0f * t, 30.0f, 60.0f - 10.0f * t});
    engine.Step(1.0 / 60.0);
    if (t > 9.0f) t = 0.0f;
  }
  Visibility::Detach(engine);
}
BENCHMARK(BM_VisibilityPass)
    ->ArgNames({"resting", "panning"})
    ->Args({2000, 0})
    ->Args({2000, 1})
    ->Args({20000, 0})
    ->Args({20000, 1})
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
