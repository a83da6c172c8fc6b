#include "app/RunChecks.hpp"

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/assets/AssetFolder.hpp"
#include "engine/storage/Storage.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"

namespace thornveil::app {

using namespace thornveil::engine;

int LoadScript(const RunnerOptions& options, std::optional<Script>& script) {
  if (!options.script) return 0;
  auto text = Storage::Read(*options.script);
  if (!text) {
    std::fprintf(stderr, "thornveil: cannot read script %s\n", options.script->c_str());
    return 2;
  }
  std::string error;
  script = Script::Parse(*text, error);
  if (!script) {
    std::fprintf(stderr, "thornveil: %s: %s\n", options.script->c_str(), error.c_str());
    return 2;
  }
  return 0;
}

int CheckGameData(const RunnerOptions& options) {
  // Without its asset folder every text would be empty and no world would load: stop before
  // anything is written, naming the folder looked for.
  if (options.assetDir) AssetFolder::SetFolder(*options.assetDir);
  {
    std::error_code ec;
    const std::filesystem::path assets = AssetFolder::Default();
    if (!std::filesystem::is_directory(assets, ec)) {
      std::fprintf(stderr, "thornveil: no asset folder at %s\n", assets.c_str());
      return 1;
    }
  }

  // Without its design data the game would play on empty: stop before anything is written.
  if (options.designData) Scriptable_Object_Holder::designDataFolder = *options.designData;
  if (options.autoOrder)
    Scriptable_Object_Holder::onTuningLoaded = [](Game_Settings& settings) {
      settings.gameSettingData.isAutomaticOrder = true;
    };
  if (!Scriptable_Object_Holder::designDataFolder->empty()) {
    std::string error;
    if (!Scriptable_Object_Holder::CheckDesignData(error)) {
      std::fprintf(stderr, "thornveil: the design data cannot be used: %s\n", error.c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace thornveil::app
