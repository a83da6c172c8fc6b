/*
 * Holds every loaded term table in one shared state and answers translations from it. Loading
 * parses CSV text into a TermTable first, then merges it, so that each term's vector is indexed by
 * a language's position in the language list. Look-ups find that position by name and fall back to
 * English when the cell is empty. Choosing a language stores it, saves it to the preferences and
 * raises the change event. The state has no lock.
 */
#include "engine/loc/Localization.hpp"

#include <charconv>
#include <map>

#include "engine/core/RunState.hpp"
#include "engine/log/Log.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/storage/Storage.hpp"

namespace thornveil::engine {

namespace {

struct State {
  std::vector<LanguageInfo> languages;
  // The transparent comparator lets a string_view be looked up without building a string first.
  std::map<std::string, std::vector<std::string>, std::less<>> terms;  // one entry per language
  std::string current;
  Event<> changed;
};

State& S() {
  // Built on first use, so code that runs during static initialisation can already reach it.
  static State s;
  return s;
}

int LanguageIndex(std::string_view name) {
  auto& langs = S().languages;
  for (std::size_t i = 0; i < langs.size(); ++i)
    if (langs[i].name == name) return static_cast<int>(i);
  return -1;
}

// One CSV record: commas separate, double quotes enclose, "" is a quote inside quotes.
bool ParseRecord(std::string_view text, std::size_t& pos, std::vector<std::string>& out) {
  // The fields of `a,"b,c"` come out as a and b,c. A line break inside quotes belongs to the
  // field, so one record may span several lines.
  out.clear();
  std::string field;
  bool quoted = false, any = false;
  while (pos < text.size()) {
    char c = text[pos++];
    any = true;
    if (quoted) {
      if (c == '"') {
        if (pos < text.size() && text[pos] == '"') {
          field += '"';
          ++pos;
        } else {
          quoted = false;
        }
      } else {
        field += c;
      }
    } else if (c == '"') {
      quoted = true;
    } else if (c == ',') {
      out.push_back(std::move(field));
      field.clear();
    } else if (c == '\n' || c == '\r') {
      if (c == '\r' && pos < text.size() && text[pos] == '\n') ++pos;
      break;
    } else {
      field += c;
    }
  }
  if (quoted) return false;
  // A blank line gives one empty field, while a call at the end of the text gives none; "a," gives
  // a and an empty field.
  if (any) out.push_back(std::move(field));
  return true;
}

}  // namespace

bool Localization::LoadTable(const std::filesystem::path& file) {
  auto text = Storage::Read(file);
  if (!text) {
    Log::Error("Localization: cannot read " + file.string());
    return false;
  }
  return LoadTableText(*text, file.string());
}

std::optional<TermTable> Localization::ParseTable(std::string_view csv, std::string& error) {
  std::size_t pos = 0;
  // Skips a UTF-8 byte order mark, which would otherwise stick to the first cell and make the
  // "Key" comparison fail.
  if (csv.substr(0, 3) == "\xEF\xBB\xBF") pos = 3;
  TermTable table;
  std::vector<std::string> row;
  auto fail = [&](std::string why) {
    error = std::move(why);
    return std::nullopt;
  };
  if (!ParseRecord(csv, pos, table.names) || table.names.size() < 2 || table.names[0] != "Key")
    return fail("first line must be Key and the language names");
  if (!ParseRecord(csv, pos, table.codes) || table.codes.size() != table.names.size() || table.codes[0] != "Code")
    return fail("second line must be Code and one code per language");
  int line = 2;
  while (pos < csv.size()) {
    ++line;
    if (!ParseRecord(csv, pos, row)) return fail("line " + std::to_string(line) + ": unclosed quote");
    if (row.empty() || row[0].empty()) continue;
    // LoadTableText uses a cell's position to index its column map, so a row wider than the header
    // would read past the map's end.
    if (row.size() > table.names.size()) return fail("line " + std::to_string(line) + ": more columns than languages");
    table.rows.push_back(row);
  }
  return table;
}

bool Localization::LoadTableText(std::string_view csv, std::string_view origin) {
  // Parse everything before changing anything, so a broken file leaves the tables as they were.
  std::string error;
  auto parsed = ParseTable(csv, error);
  if (!parsed) {
    Log::Error("Localization: " + std::string(origin) + ": " + error);
    return false;
  }
  const auto& names = parsed->names;
  const auto& codes = parsed->codes;
  const auto& rows = parsed->rows;
  auto& s = S();
  // Maps a column of this table to its language's index in the shared list. With English and
  // French loaded, a table headed Key, French, German gives -1, 1, 2; slot 0 is the key column and
  // is never looked up.
  std::vector<int> column(names.size(), -1);
  for (std::size_t c = 1; c < names.size(); ++c) {
    int idx = LanguageIndex(names[c]);
    if (idx < 0) {
      s.languages.push_back({names[c], codes[c], true});
      idx = static_cast<int>(s.languages.size() - 1);
      // Terms loaded earlier need a slot for the new language too, since entries are indexed by
      // language.
      for (auto& [k, v] : s.terms) v.resize(s.languages.size());
    }
    column[c] = idx;
  }
  for (auto& r : rows) {
    auto& entry = s.terms[r[0]];
    // A key seen for the first time starts with an empty vector, which must be widened before the
    // cells are written.
    entry.resize(s.languages.size());
    // Empty or absent cells are skipped, so they never wipe a translation from an earlier table.
    for (std::size_t c = 1; c < r.size(); ++c)
      if (!r[c].empty()) entry[column[c]] = r[c];
  }
  return true;
}

// Subscribers to the change event stay subscribed and the event isn't raised. The language saved
// in the preferences also stays, so it can be picked up again once a table with it is loaded.
void Localization::Reset() {
  auto& s = S();
  s.languages.clear();
  s.terms.clear();
  s.current.clear();
}

namespace {
// A fresh run starts with no tables loaded.
[[maybe_unused]] const bool g_resetRegistered = (RunState::OnReset([] { Localization::Reset(); }), true);
}  // namespace

// The reference is to the live list: a later load can move its elements, so don't hold pointers to
// them across one.
const std::vector<LanguageInfo>& Localization::Languages() { return S().languages; }

bool Localization::HasLanguage(std::string_view name, bool onlyEnabled) {
  int i = LanguageIndex(name);
  return i >= 0 && (!onlyEnabled || S().languages[i].enabled);
}

std::string Localization::GetLanguageCode(std::string_view name) {
  int i = LanguageIndex(name);
  return i < 0 ? std::string() : S().languages[i].code;
}

std::string Localization::GetLanguageFromCode(std::string_view code) {
  for (auto& l : S().languages)
    if (l.code == code) return l.name;
  return {};
}

void Localization::SetLanguageEnabled(std::string_view name, bool enabled) {
  int i = LanguageIndex(name);
  if (i >= 0) S().languages[i].enabled = enabled;
}

std::string Localization::RememberedLanguage() { return Prefs::GetString(PREF_KEY, ""); }

std::string Localization::CurrentLanguage() {
  auto& s = S();
  if (!s.current.empty() && LanguageIndex(s.current) >= 0) return s.current;
  std::string remembered = RememberedLanguage();
  // Caches the saved language only once the tables know it. The English fallback below is not
  // cached, so a table loaded later can still bring the saved language into effect.
  if (!remembered.empty() && LanguageIndex(remembered) >= 0) return s.current = remembered;
  return FALLBACK_LANGUAGE;
}

std::string Localization::CurrentLanguageCode() { return GetLanguageCode(CurrentLanguage()); }

bool Localization::SetLanguageAndCode(std::string_view name, std::string_view code) {
  std::string chosen = GetLanguageFromCode(code);
  if (chosen.empty() && LanguageIndex(name) >= 0) chosen = std::string(name);
  if (chosen.empty()) {
    Log::Warning("Localization: no language '" + std::string(name) + "' (" + std::string(code) + ")");
    return false;
  }
  // Stored before the event is raised, because listeners ask for the current language while they
  // handle it. The event is raised even when the same language is chosen again.
  S().current = chosen;
  Prefs::SetString(PREF_KEY, chosen);
  Prefs::Save();
  S().changed.Raise();
  return true;
}

bool Localization::HasTerm(std::string_view key) { return S().terms.find(key) != S().terms.end(); }

std::string Localization::GetTranslation(std::string_view key) { return GetTranslation(key, CurrentLanguage()); }

std::string Localization::GetTranslation(std::string_view key, std::string_view language) {
  auto& s = S();
  auto it = s.terms.find(key);
  if (it == s.terms.end()) {
    if (!key.empty()) Log::Warning("Localization: no term '" + std::string(key) + "'");
    return {};
  }
  int i = LanguageIndex(language);
  // An empty cell counts as untranslated and falls through to English.
  if (i >= 0 && static_cast<std::size_t>(i) < it->second.size() && !it->second[i].empty()) return it->second[i];
  int en = LanguageIndex(FALLBACK_LANGUAGE);
  if (en >= 0 && static_cast<std::size_t>(en) < it->second.size()) return it->second[en];
  return {};
}

std::string Localization::Format(std::string_view pattern, const std::vector<std::string>& args) {
  std::string out;
  std::size_t i = 0;
  while (i < pattern.size()) {
    if (pattern[i] == '{') {
      auto close = pattern.find('}', i + 1);
      if (close != std::string_view::npos && close > i + 1) {
        std::string_view digits = pattern.substr(i + 1, close - i - 1);
        std::size_t n = 0;
        auto r = std::from_chars(digits.data(), digits.data() + digits.size(), n);
        // The whole text between the braces must be a number, so "{0:x}" stays as written, as does
        // an index too large to hold. With one argument "3", "{0} of {1}" gives "3 of {1}".
        if (r.ec == std::errc() && r.ptr == digits.data() + digits.size() && n < args.size()) {
          out += args[n];
          i = close + 1;
          continue;
        }
      }
    }
    // Copies only this character, so a brace that opened no placeholder doesn't hide a later one:
    // "{{0}" with "3" gives "{3". Inserted arguments are not scanned again.
    out += pattern[i++];
  }
  return out;
}

Event<>& Localization::onLocalizeEvent() { return S().changed; }

}  // namespace thornveil::engine
