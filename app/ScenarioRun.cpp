/*
 * Prepares, installs and clears away the data a scenario run plays on. Prepare has to succeed
 * first, because it fills scenario_ and folder_, which the other methods read. DataFolder then
 * names the folder that Install is meant to fill, and Finish undoes the world file override and
 * deletes the temporary folder.
 */
#include "app/ScenarioRun.hpp"

#include <stdlib.h>

#include <cstdio>
#include <string>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/storage/Storage.hpp"
#include "game/foundation/Save.hpp"
#include "game/scenes/Game_Scenes.hpp"
#include "game/scenes/Scenario_Player.hpp"
#include "game/scenes/World_Scene_Builder.hpp"

namespace thornveil::app {

using namespace thornveil::engine;

// Returns 2 when the scenario or the given folder is refused, and 1 when no temporary folder can
// be made. scenario_ is set before loading, so a non-null pointer alone does not mean the scenario
// passed its checks.
int ScenarioRun::Prepare(const RunnerOptions& options) {
  if (!options.scenario) return 0;
  scenario_ = std::make_shared<Scenario>();
  std::string error;
  // Template names are checked against the builders the scenes register.
  RegisterGameTemplates();
  if (!Scenario::Load(*options.scenario, *scenario_, error,
                      [](const std::string& key) { return TemplateLibrary::Has(key); }) ||
      !Scenario_Player::CheckWithDesignData(*scenario_, world_, error)) {
    std::fprintf(stderr, "thornveil: %s\n", error.c_str());
    return 2;
  }
  if (options.dataDir) {
    for (const char* slot : {Save::MAIN_SAVE_SLOT_PATH_A, Save::MAIN_SAVE_SLOT_PATH_B, Save::BACKUP_SAVE_SLOT_PATH_A,
                             Save::BACKUP_SAVE_SLOT_PATH_B}) {
      std::error_code ec;
      // slot + 1 drops the first character of the slot path: if that is a slash, joining the whole
      // slot would make an absolute path and discard dataDir.
      if (std::filesystem::exists(*options.dataDir / (slot + 1), ec)) {
        std::fprintf(stderr, "thornveil: %s already holds a save; a scenario needs a folder without one\n",
                     options.dataDir->c_str());
        return 2;
      }
    }
    // The older form of a save lives in the preferences; the game would take it up as well.
    std::error_code ec;
    if (std::filesystem::is_regular_file(*options.dataDir / Prefs::FILE_NAME, ec)) {
      Prefs::Open(*options.dataDir);
      const bool older = Prefs::HasKey(Save::OLD_SAVE_NAME) || Prefs::HasKey(Save::OLD_BACKUP_SAVE_NAME);
      // Closed again before either outcome, so this look inside does not leave the preferences
      // open on the folder.
      Prefs::Close();
      if (older) {
        std::fprintf(stderr,
                     "thornveil: %s already holds a save in its preferences; a scenario needs a folder without one\n",
                     options.dataDir->c_str());
        return 2;
      }
    }
  } else {
    std::string pattern = (std::filesystem::temp_directory_path() / "thornveil_scenario_XXXXXX").string();
    // mkdtemp overwrites the X characters in place, so pattern holds the real folder name
    // afterwards. folder_ is set only on success, which keeps Finish from deleting a folder that
    // was not made here.
    if (!::mkdtemp(pattern.data())) {
      std::fprintf(stderr, "thornveil: cannot make a data folder for the scenario\n");
      return 1;
    }
    folder_ = pattern;
  }
  return 0;
}

std::filesystem::path ScenarioRun::DataFolder(const RunnerOptions& options) const {
  return options.dataDir ? *options.dataDir : folder_ ? *folder_ : Storage::DefaultDataFolder();
}

int ScenarioRun::Install(const std::filesystem::path& folder) {
  if (scenario_ && !scenario_->save.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // skip_existing keeps files that are already in the folder instead of replacing them with the
    // scenario's copies.
    std::filesystem::copy(scenario_->SavePath(), folder,
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing, ec);
    if (ec) {
      std::fprintf(stderr, "thornveil: cannot copy the scenario's save: %s\n", ec.message().c_str());
      return 1;
    }
  }
  if (scenario_) World_Scene_Builder::worldFileOverride.Get() = scenario_->WorldPath().string();
  return 0;
}

// A folder given through the options never enters folder_, so it survives. Errors while removing
// are dropped and do not change the run's result.
void ScenarioRun::Finish() {
  if (scenario_) World_Scene_Builder::worldFileOverride.Get().clear();
  if (folder_) {
    std::error_code ec;
    std::filesystem::remove_all(*folder_, ec);
  }
}

}  // namespace thornveil::app
