// A cut-scene script (assets/cutscenes/*.json): the bytes go to Cutscene_Script::Read, which
// ReadFile hands the file's text as the intro's scene build does. A script that reads is staged as
// the build stages it: its actors and points built under a root in a running engine, its cuts
// resolved against them, and the objects destroyed again; and it is written back and reads again.
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/core/Object.hpp"
#include "engine/json/Json.hpp"
#include "fuzz/fuzz_support.hpp"
#include "game/scenes/Cutscene_Script.hpp"

using namespace thornveil;

namespace {
std::unique_ptr<engine::Engine> g_engine;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  g_engine = std::make_unique<engine::Engine>();
  Cutscene_Script::RegisterEffects();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Cutscene_Script script;
  std::string error;
  if (!Cutscene_Script::Read(fuzz::Text(data, size), script, error)) {
    if (error.empty()) std::abort();
    return 0;
  }
  Cutscene_Script again;
  if (!Cutscene_Script::Read(engine::json::ToJson(script), again, error)) std::abort();
  engine::GameObject* stage = engine::GameObject::Create("IntroStage");
  script.BuildActors(stage);
  std::vector<Cutscene::CutsceneData> cuts;
  (void)script.Resolve(stage, {}, cuts, error);
  engine::Destroy(stage);
  g_engine->Step(1.0 / 60.0);
  return 0;
}
