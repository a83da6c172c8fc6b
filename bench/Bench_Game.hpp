#pragma once
// The bench village's game opened from the splash, its saves answered in the frame after their
// request as in a headless run; Finish quits it with its last save on disk. Make a Bench_Village
// first: it names the data folder the game opens.
#include "bench/Bench_Village.hpp"
#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/render/Visibility.hpp"
#include "game/foundation/Save_Writer.hpp"
#include "game/scenes/Game_Scenes.hpp"

namespace thornveil::bench {

struct Bench_Game {
  engine::Engine engine;
  Bench_Game() {
    engine.sceneLoadSliceSeconds = SCENE_LOAD_SLICE_SECONDS;
    Save_Writer::isWaitingNextFrame = true;
    engine::Input::Attach(engine);
    Bench_Village::AttachGame(engine);
    engine.OpenFirstScene(0);
  }
  void Finish() {
    engine.NotifyQuit();
    Save_Writer::Instance().WaitForIdle();
    Save_Writer::isWaitingNextFrame = false;
    engine::Prefs::Save();
    engine::Visibility::Detach(engine);
    engine::Physics::Detach(engine);
    engine::Input::Detach(engine);
  }
};

}  // namespace thornveil::bench
