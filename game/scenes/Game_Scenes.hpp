#pragma once
// Every scene of the game, registered with the engine at launch. The assembly lives here, above
// every subsystem, so that it may put any subsystem's parts into a scene.
#include "engine/core/Engine.hpp"
#include "game/foundation/BuildIndex.hpp"

namespace thornveil {

// Registers every scene. A scene whose content is not built yet is registered empty.
void RegisterGameScenes(engine::Engine& engine);
// The wall time of a world scene's load per loading-screen frame when the game loop slices it
// (Engine::sceneLoadSliceSeconds), so the screen keeps drawing within a 16 ms frame.
inline constexpr double SCENE_LOAD_SLICE_SECONDS = 0.006;
// The objects kept for the whole run: sound, the holder of data, the event system and the loader
// by key. The splash builds them; a scenario run builds them before its world scene.
void BuildKeptObjects();
// Registers every template the scenes build from (RegisterGameScenes does it too).
void RegisterGameTemplates();

}  // namespace thornveil
