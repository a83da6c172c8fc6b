// Costs of the fog of war: one tile's read-back and merge with 50 holes over it (aim: under
// 50 us), the save step encoding every tile's mask of a grid over the disc of 112 (aim: under
// 15 ms), and the trigger pass of 300 walking workers over 2,000 fog objects (aim: under 1 ms a
// frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Random.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/RenderTexture.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TextureCamera.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/world/Fog_Of_War_Object_SetActive.hpp"
#include "game/world/RenderTextureToTexture2D.hpp"

namespace {

using namespace thornveil;
using namespace thornveil::engine;

// MakeTile gives this layer to the camera's culling mask and the merge benchmark puts its holes on
// it; the two must match, or the holes stay out of the tile's texture.
constexpr int HOLE_LAYER = 20;
constexpr float TILE = 16.0f;  // world units a tile covers

// Builds one fog tile by hand: a fog object, a child object with the camera, and one 64 by 64
// texture shared between them. The camera renders into that texture and the tile component holds
// the same pointer, so both must be given the same one. The returned pointer is not for the caller
// to delete.
RenderTextureToTexture2D* MakeTile(Engine& engine, glm::vec3 at) {
  GameObject* o = engine.CreateObject("Fog");
  o->transform().SetPosition(at);
  GameObject* cam = engine.CreateObject("Camera", o);
  auto* camera = cam->AddComponent<TextureCamera>();
  // Half a tile, 8 units, which matches the -8 to 8 spread of the holes around the tile in the
  // merge benchmark.
  camera->orthographicSize = TILE / 2.0f;
  camera->cullingMask = Layers::Mask(HOLE_LAYER);
  auto texture = std::make_shared<RenderTexture>(64, 64);
  camera->SetTargetTexture(texture);
  auto* tile = o->AddComponent<RenderTextureToTexture2D>();
  tile->spriteRenderer = o->AddComponent<SpriteRenderer>();
  tile->renderTexture = texture;
  tile->objCamera = cam;
  return tile;
}

void BM_TileReadBackAndMerge(benchmark::State& state) {
  Engine engine;
  // A fixed seed gives the same 50 hole positions on each run, so figures can be compared.
  Random::InitState(3);
  RenderTextureToTexture2D* tile = MakeTile(engine, {0, 0, 0});
  for (int i = 0; i < 50; ++i) {
    GameObject* h = engine.CreateObject("Hole");
    h->SetLayer(HOLE_LAYER);
    h->transform().SetPosition({Random::Range(-8.0f, 8.0f), 0.0f, Random::Range(-8.0f, 8.0f)});
    h->AddComponent<SpriteRenderer>("hole", glm::vec2{2.5f, 2.5f});
  }
  // The camera object is switched on and one merge is made untimed, so the loop times repeats of a
  // merge that has already run once.
  tile->objCamera->SetActive(true);
  tile->ReadBackAndMerge(false);
  for (auto _ : state) {
    tile->ReadBackAndMerge(false);
    benchmark::DoNotOptimize(tile->lastTex2D->GetPixels().data());
  }
}
BENCHMARK(BM_TileReadBackAndMerge)->Unit(benchmark::kMicrosecond);

// Every mask changed since the last save, the worst case of the save step.
void BM_SaveEncodesEveryMask(benchmark::State& state) {
  Engine engine;
  Random::InitState(5);
  // SaveStatic is given the address of this local, so it has to be cleared before the function
  // returns; the last line does that.
  Save save;
  save.InitializeWorldData(save.currentWorld, 0);
  SaveStatic::SetSave(&save);
  std::vector<RenderTextureToTexture2D*> tiles;
  // 2 * 112 / 16 is 14, plus 1 makes 15 tiles a side with centres from -112 to 112. The whole
  // square is filled, 225 tiles, corners beyond the disc included.
  const int side = static_cast<int>(2 * 112 / TILE) + 1;
  for (int r = 0; r < side; ++r)
    for (int c = 0; c < side; ++c) {
      auto* t =
          MakeTile(engine, {-112.0f + TILE * static_cast<float>(c), 0.0f, -112.0f + TILE * static_cast<float>(r)});
      // Each tile is read back once here, before the loop writes straight into its lastTex2D.
      t->ReadBackAndMerge(false);
      tiles.push_back(t);
    }
  // Explored land is round holes along trails: a few discs per tile, moved every save.
  std::vector<std::uint8_t> px(64 * 64);
  for (auto _ : state) {
    // Painting the masks is kept off the clock; only the SaveTexture2D calls count.
    state.PauseTiming();
    for (auto* t : tiles) {
      std::fill(px.begin(), px.end(), std::uint8_t{0});
      for (int d = 0; d < 4; ++d) {
        // Discs may hang over the edge, so the loops below are clamped to 0..63: with cx 60 and r
        // 10, x runs from 50 to 63. The largest index is then 63 * 64 + 63 = 4095, the last byte
        // of px.
        const int cx = Random::Range(0, 64), cy = Random::Range(0, 64), r = Random::Range(4, 14);
        for (int y = std::max(0, cy - r); y < std::min(64, cy + r); ++y)
          for (int x = std::max(0, cx - r); x < std::min(64, cx + r); ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) px[static_cast<std::size_t>(y * 64 + x)] = 255;
      }
      t->lastTex2D->SetPixels(px);
      t->lastTex2D->Apply();
    }
    state.ResumeTiming();
    for (auto* t : tiles) t->SaveTexture2D();
  }
  state.counters["tiles"] = static_cast<double>(tiles.size());
  SaveStatic::SetSave(nullptr);
}
BENCHMARK(BM_SaveEncodesEveryMask)->Unit(benchmark::kMillisecond);

void BM_WorkersOverFogObjects(benchmark::State& state) {
  Engine engine;
  Physics::Attach(engine);
  Random::InitState(7);
  for (int i = 0; i < 2000; ++i) {
    GameObject* o = engine.CreateObject("Node");
    o->SetLayer(9);
    o->transform().SetPosition({Random::Range(-110.0f, 110.0f), 0.0f, Random::Range(-110.0f, 110.0f)});
    o->AddComponent<SphereCollider>(0.6f)->SetTrigger(true);
    auto* fog = o->AddComponent<Fog_Of_War_Object_SetActive>();
    fog->spriteRenderers.push_back(o->AddComponent<SpriteRenderer>("tree"));
  }
  std::vector<GameObject*> workers;
  for (int i = 0; i < 300; ++i) {
    GameObject* o = engine.CreateObject("Worker");
    o->SetTag("Worker");
    o->AddComponent<SphereCollider>(0.3f)->SetTrigger(true);
    workers.push_back(o);
  }
  // One untimed step takes the scene's first frame out of the measurement.
  engine.Step(1.0 / 60.0);
  float t = 0.0f;
  for (auto _ : state) {
    t += 0.05f;
    for (std::size_t i = 0; i < workers.size(); ++i) {
      // Lanes lie 0.7 apart, from -105 for the first worker to 104.3 for the last, within the
      // nodes' field of -110 to 110. Each worker walks along z at its own rate, from 1 to 3.99
      // times t, and fmod sends it back to -105 after 210 units. Worker 100 at t = 110 has gone
      // 220, wraps to 10 and stands at z = -95.
      const float lane = -105.0f + 0.7f * static_cast<float>(i);
      workers[i]->transform().SetPosition(
          {lane, 0.0f, -105.0f + std::fmod(t * (1.0f + 0.01f * static_cast<float>(i)), 210.0f)});
    }
    engine.Step(1.0 / 60.0);
  }
  // Detached while the engine still exists, since the engine is destroyed on return.
  Physics::Detach(engine);
}
BENCHMARK(BM_WorkersOverFogObjects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
