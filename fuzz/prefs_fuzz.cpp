// The preference file (prefs.json in the data folder) and the older game's save kept in it: the
// bytes are written as the file of a scratch data folder, which engine::Prefs::Open reads as the
// game does at its start, and Save_Loader::Load then finds no slot file and reads the save under
// the older keys ("quorvane", "quorvane_backup"). A file that is not preferences is kept aside and
// the store starts empty; what was read is written back by Prefs::Save and reads again the same.
#include <cstdlib>
#include <string>

#include "engine/json/Json.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/storage/Storage.hpp"
#include "fuzz/fuzz_support.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/Save_Loader.hpp"

using namespace thornveil;
using engine::Prefs;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  if (!engine::Storage::SetDataFolder(fuzz::Scratch())) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto& folder = fuzz::Scratch();
  fuzz::EmptyFolder(folder);
  if (!fuzz::WriteFile(folder / Prefs::FILE_NAME, fuzz::Text(data, size))) std::abort();
  Prefs::Open(folder);
  auto loaded = Save_Loader::Load(folder);
  if (!loaded.source.empty() && loaded.source != Save::OLD_SAVE_NAME && loaded.source != Save::OLD_BACKUP_SAVE_NAME)
    std::abort();
  const std::string oldSave = Prefs::GetString(Save::OLD_SAVE_NAME);
  const int anInt = Prefs::GetInt("fuzz_int", -7);
  // A change makes the store write itself; the file written reads back with what it held.
  Prefs::SetString("fuzz_written", "yes");
  if (!Prefs::Save()) std::abort();
  Prefs::Close();
  Prefs::Open(folder);
  if (Prefs::GetString("fuzz_written") != "yes" || Prefs::GetString(Save::OLD_SAVE_NAME) != oldSave ||
      Prefs::GetInt("fuzz_int", -7) != anInt)
    std::abort();
  auto again = Save_Loader::Load(folder);
  if (again.source != loaded.source) std::abort();
  if (!loaded.source.empty() && engine::json::ToJson(again.save) != engine::json::ToJson(loaded.save)) std::abort();
  Prefs::Close();
  return 0;
}
