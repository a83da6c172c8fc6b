// One frame of the mid-game village at work painted off-screen through the window's painters and
// SDL's software renderer, as the screenshots draw it: the world's draw list and the UI, with the
// pictures (the rasterised art where it exists, else the committed placeholder PNGs) beside the
// labelled boxes the window drew before it had pictures. Only the painting is timed; the village
// steps one frame between paints so workers walk and their frames change.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/Bench_Village.hpp"
#include "engine/core/Engine.hpp"
#include "engine/sdl/TextureCache.hpp"
#include "engine/sdl/Window.hpp"

namespace {

using namespace thornveil;
using namespace thornveil::engine;

constexpr double STEP = 1.0 / 60.0;

void BM_PaintMidGameVillage(benchmark::State& state) {
  const bool pictures = state.range(0) != 0;
  const bench::Bench_Village village("paint");
  {
    Engine engine;
    bench::Bench_Village::AttachGame(engine);
    WindowOptions options;  // 540 x 960 over the 1080 x 1920 canvas, as the screenshots
    options.drawWalkable = false;
    options.drawPictures = pictures;
    std::string error;
    auto window = Window::OpenOffscreen(options, error);
    if (!window) {
      state.SkipWithError(("no off-screen window: " + error).c_str());
    } else {
      engine.OpenFirstScene(0);
      // The village loads and its groups get to work: walking, chopping, carrying.
      for (int f = 0; f < 60 * 20; ++f) engine.Step(STEP);
      for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        window->Present(engine);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        engine.Step(STEP);
      }
      state.counters["pictures_loaded"] = window->Pictures() ? static_cast<double>(window->Pictures()->Loads()) : 0.0;
    }
  }
}
// 0: the labelled boxes; 1: the pictures.
BENCHMARK(BM_PaintMidGameVillage)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
