/*
 * Keeps preferences in one process-wide map guarded by a mutex, reads them from a JSON file and
 * writes them back on Save. Reads, edits and saves lock the store and first load the file if
 * nothing has opened it yet. Edits change memory alone and raise a dirty flag; Save turns the map
 * into text under the lock, then writes it with the lock released.
 */
#include "engine/prefs/Prefs.hpp"

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/log/Log.hpp"
#include "engine/storage/Storage.hpp"

namespace thornveil::engine {

namespace {
using Value = std::variant<int, float, std::string>;
// One map holds all three types, so a key has one value of one type, and setting it with another
// type replaces it.
struct Store {
  std::mutex mutex;
  std::filesystem::path file;
  std::map<std::string, Value, std::less<>> values;
  bool dirty = false;
  bool opened = false;
};
// Allocated once and never freed, so code that runs while static objects are torn down at exit can
// still reach it.
Store& S() {
  static Store* s = new Store();
  return *s;
}
// The caller must hold the mutex. The store counts as opened before the read, so a missing or
// unreadable file leaves it empty and is not tried again on each access.
void LoadFrom(Store& s, const std::filesystem::path& file) {
  s.values.clear();
  s.dirty = false;
  s.opened = true;
  s.file = file;
  // Only half a write: the file they were meant to replace is still there.
  Storage::RemoveTemporaries(file);
  auto text = Storage::Read(file);
  if (!text) return;
  auto doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    // Kept for a look, as a damaged save is: it may hold an older game's save under its keys.
    if (auto aside = Storage::SetAside(file, Prefs::UNREADABLE_MARK))
      Log::Warning("Prefs >> Open: FAIL. The preference file is unreadable, kept as " + aside->filename().string() +
                   "; the preferences start empty.");
    else
      Log::Warning("Prefs >> Open: FAIL. The preference file is unreadable and starts empty.");
    return;
  }
  for (const char* section : {"ints", "floats", "strings"}) {
    auto it = doc.find(section);
    if (it == doc.end() || !it->is_object()) continue;
    for (auto& [k, v] : it->items()) {
      // A hand-edited or damaged file may hold numbers the type cannot take: skip those.
      if (section[0] == 'i' && v.is_number_integer()) {
        // Unsigned numbers are compared before any signed conversion: 18446744073709551615 taken
        // as a signed 64-bit value would be -1 and pass the range test.
        bool fits = v.is_number_unsigned() ? v.get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)
                                           : v.get<std::int64_t>() >= INT_MIN && v.get<std::int64_t>() <= INT_MAX;
        if (fits) s.values[k] = static_cast<int>(v.get<std::int64_t>());
      }
      if (section[0] == 'f' && v.is_number()) {
        double d = v.get<double>();
        if (std::isfinite(d) && std::fabs(d) <= FLT_MAX) s.values[k] = static_cast<float>(d);
      }
      if (section[0] == 's' && v.is_string()) s.values[k] = v.get<std::string>();
    }
  }
}
void EnsureOpen(Store& s) {
  // After Close this loads from the data folder, whichever folder an earlier Open was given.
  if (!s.opened) LoadFrom(s, Storage::DataFolder() / Prefs::FILE_NAME);
}
template <class T>
T Get(std::string_view key, T fallback) {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  EnsureOpen(s);
  auto it = s.values.find(key);
  if (it == s.values.end()) return fallback;
  // Types are not converted: a key stored as the int 5 gives GetFloat its fallback.
  if (auto* v = std::get_if<T>(&it->second)) return *v;
  return fallback;
}
void Set(std::string_view key, Value v) {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  EnsureOpen(s);
  auto it = s.values.find(key);
  // The variant compares type as well as value: float 1.0 over int 1 is a change, int 1 over int 1
  // is not.
  if (it != s.values.end() && it->second == v) return;
  s.values[std::string(key)] = std::move(v);
  s.dirty = true;
}
}  // namespace

void Prefs::Open(const std::filesystem::path& folder) {
  Storage::EnsureFolder(folder);
  auto& s = S();
  std::lock_guard lock(s.mutex);
  LoadFrom(s, folder / FILE_NAME);
}

void Prefs::Close() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  s.values.clear();
  s.dirty = false;
  s.opened = false;
}

int Prefs::GetInt(std::string_view key, int fallback) { return Get<int>(key, fallback); }
float Prefs::GetFloat(std::string_view key, float fallback) { return Get<float>(key, fallback); }
std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
  return Get<std::string>(key, std::string(fallback));
}
void Prefs::SetInt(std::string_view key, int value) { Set(key, value); }
void Prefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void Prefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool Prefs::HasKey(std::string_view key) {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  EnsureOpen(s);
  return s.values.find(key) != s.values.end();
}

void Prefs::DeleteKey(std::string_view key) {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  EnsureOpen(s);
  auto it = s.values.find(key);
  if (it == s.values.end()) return;
  s.values.erase(it);
  s.dirty = true;
}

void Prefs::DeleteAll() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  EnsureOpen(s);
  if (!s.values.empty()) s.dirty = true;
  s.values.clear();
}

bool Prefs::IsDirty() {
  auto& s = S();
  std::lock_guard lock(s.mutex);
  return s.dirty;
}

bool Prefs::Save() {
  auto& s = S();
  std::string text;
  std::filesystem::path file;
  {
    std::lock_guard lock(s.mutex);
    EnsureOpen(s);
    if (!s.dirty) return true;
    nlohmann::json ints = nlohmann::json::object(), floats = nlohmann::json::object(),
                   strings = nlohmann::json::object();
    for (auto& [k, v] : s.values) {
      if (auto* i = std::get_if<int>(&v)) ints[k] = *i;
      if (auto* f = std::get_if<float>(&v)) floats[k] = *f;
      if (auto* str = std::get_if<std::string>(&v)) strings[k] = *str;
    }
    nlohmann::json doc = {{"ints", ints}, {"floats", floats}, {"strings", strings}};
    // Bytes that are not valid UTF-8 become the replacement character; the default handler would
    // throw.
    text = doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    file = s.file;
    // Cleared before the write, while still locked: an edit made during the write raises it again,
    // and the next Save picks it up.
    s.dirty = false;
  }
  auto r = Storage::WriteDurable(file, text);
  if (!r) {
    Log::Result("Prefs", "Save", Outcome::Fail, "Preferences were not written.", r.message);
    // The values are still in memory, so raising the flag again lets a later Save retry.
    std::lock_guard lock(S().mutex);
    S().dirty = true;
    return false;
  }
  return true;
}

}  // namespace thornveil::engine
