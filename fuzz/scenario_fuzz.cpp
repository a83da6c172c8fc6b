// A --scenario file: the bytes go to Scenario::Read, the reading and checks Scenario::Load makes
// of the file's text, with the template names the scenes register (as the runner passes them).
// What reads is written back and must read again.
#include <cstdlib>
#include <string>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/json/Json.hpp"
#include "fuzz/fuzz_support.hpp"
#include "game/scenes/Game_Scenes.hpp"
#include "game/scenes/Scenario.hpp"

using namespace thornveil;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  RegisterGameTemplates();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Scenario::TemplateCheck isTemplate = [](const std::string& key) { return engine::TemplateLibrary::Has(key); };
  Scenario scenario;
  std::string path, message;
  if (!Scenario::Read(fuzz::Text(data, size), scenario, path, message, isTemplate)) {
    if (path.empty() || message.empty()) std::abort();
    return 0;
  }
  if (scenario.world.empty() || scenario.units.size() > Scenario::MAX_WORKERS * 4) std::abort();
  Scenario again;
  if (!Scenario::Read(engine::json::ToJson(scenario), again, path, message, isTemplate)) std::abort();
  return 0;
}
