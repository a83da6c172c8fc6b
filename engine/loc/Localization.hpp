#pragma once
// The localisation package: term tables (a key, then one column per language), the current
// language, look-up of a term in the current or a given language, and selection of a language
// by name and code that is remembered across runs. A term without a translation in a language
// shows its English text; a term nobody wrote shows nothing, never its key.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.hpp"

namespace thornveil::engine {

struct LanguageInfo {
  std::string name;  // "English", "Portuguese (Brazil)"
  std::string code;  // "en", "pt-BR"
  bool enabled = true;
};

// One term table as written: the language names and codes of its header, then each term's row
// (the key first; a row may be shorter than the header when its last cells are empty).
struct TermTable {
  std::vector<std::string> names;  // names[0] is "Key"
  std::vector<std::string> codes;  // codes[0] is "Code"
  std::vector<std::vector<std::string>> rows;
};

class Localization {
 public:
  static constexpr const char* FALLBACK_LANGUAGE = "English";
  static constexpr const char* PREF_KEY = "Localization.CurrentLanguage";

  // Reads a term table: the first line is "Key" and the language names, the second "Code"
  // and their codes; each further line a term and its translations. Files loaded later add
  // terms and languages and overwrite translations. False (and a logged reason) on a fault.
  static bool LoadTable(const std::filesystem::path& file);
  static bool LoadTableText(std::string_view csv, std::string_view origin = "table");
  // Reads a table without loading it; nothing and the reason on a fault.
  static std::optional<TermTable> ParseTable(std::string_view csv, std::string& error);
  static void Reset();  // forgets every table and the current language (tests)

  static const std::vector<LanguageInfo>& Languages();
  static bool HasLanguage(std::string_view name, bool onlyEnabled = true);
  static std::string GetLanguageCode(std::string_view name);
  static std::string GetLanguageFromCode(std::string_view code);
  static void SetLanguageEnabled(std::string_view name, bool enabled);

  // The current language; the remembered one when it is known, else English.
  static std::string CurrentLanguage();
  static std::string CurrentLanguageCode();
  // The language the preference store remembers ("" when none).
  static std::string RememberedLanguage();
  // Selects a language (the code wins when both name a known language), remembers it and
  // tells every translated text at once. False and no change for a language not in the tables.
  static bool SetLanguageAndCode(std::string_view name, std::string_view code);

  static bool HasTerm(std::string_view key);
  static std::string GetTranslation(std::string_view key);
  static std::string GetTranslation(std::string_view key, std::string_view language);

  // Puts args into "{0}", "{1}"…; a placeholder without a matching argument, or one that is
  // not a plain number in braces, stays as written.
  static std::string Format(std::string_view pattern, const std::vector<std::string>& args);

  // Raised after the language changed; translated text components follow it.
  static Event<>& onLocalizeEvent();
};

}  // namespace thornveil::engine
