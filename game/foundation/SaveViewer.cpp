/*
 * Runs the developer actions against the viewer's own copy of the save. The guarded ones ask
 * InEditor first and stop on a refusal, while the day change acts on the live document in
 * SaveStatic.
 */
#include "game/foundation/SaveViewer.hpp"

#include "engine/device/Device.hpp"
#include "engine/log/Log.hpp"
#include "game/foundation/SaveStatic.hpp"

namespace thornveil {

using namespace engine;

bool SaveViewer::InEditor(const char* action) const {
  if (Device::Facts().isEditor) return true;
  Log::Info(std::string("SaveViewer >> ") + action + ": works only in the editor.");
  return false;
}

void SaveViewer::DebugYourSave() {
  if (!InEditor("DebugYourSave")) return;
  // Cleared before the load, so an earlier copy does not linger if the callback never runs.
  save = Save();
  Save::LoadGameProgress([this](Save loaded) { save = std::move(loaded); });
  Log::Info("Success load save to debug");
}

void SaveViewer::ClearSaveViewer() {
  if (!InEditor("ClearSaveViewer")) return;
  save = Save();
  Log::Info("Success clear save viewer");
}

void SaveViewer::DeleteSaveData() {
  if (!InEditor("DeleteSaveData")) return;
  save = Save();
  Save::DeleteSaveFilesAndKeys();
  Log::Info("Success clean up save");
}

void SaveViewer::CheatDayChange() {
  if (Save* s = SaveStatic::Save()) s->DayChanged();
}

}  // namespace thornveil
