// A localisation term table (assets/localization/*.csv): the bytes go to
// engine::Localization::LoadTableText, which LoadTable hands the file's text, over an empty
// store. A table that loads answers every term it holds in every language it names, a language
// it names can be chosen by its name and code, and its texts format with arguments; a table that
// does not load leaves nothing behind.
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/loc/Localization.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/storage/Storage.hpp"
#include "fuzz/fuzz_support.hpp"

using namespace thornveil;
using engine::Localization;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  // A chosen language is remembered in the preferences: those of the scratch folder.
  if (!engine::Storage::SetDataFolder(fuzz::Scratch())) std::abort();
  engine::Prefs::Open(fuzz::Scratch());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto text = fuzz::Text(data, size);
  Localization::Reset();
  std::string error;
  const auto table = Localization::ParseTable(text, error);
  const bool loaded = Localization::LoadTableText(text, "fuzz");
  if (loaded != table.has_value()) std::abort();
  if (!loaded) {
    if (error.empty() || !Localization::Languages().empty()) std::abort();
    return 0;
  }
  const std::vector<std::string> args{"1", "{0}", "%s", "{1}"};
  for (const auto& row : table->rows) {
    if (!Localization::HasTerm(row[0])) std::abort();
    (void)Localization::Format(Localization::GetTranslation(row[0]), args);
    for (std::size_t c = 1; c < table->names.size(); ++c) {
      const std::string translated = Localization::GetTranslation(row[0], table->names[c]);
      (void)Localization::Format(translated, args);
    }
  }
  for (std::size_t c = 1; c < table->names.size(); ++c) {
    if (!Localization::HasLanguage(table->names[c])) std::abort();
    Localization::SetLanguageAndCode(table->names[c], table->codes[c]);
    for (const auto& row : table->rows) (void)Localization::GetTranslation(row[0]);
  }
  Localization::Reset();
  return 0;
}
