/*
 * Picks the save to play from the slot files in one folder, falling back to two preference keys
 * when none of them parses. Load first clears the results of the previous load and removes
 * temporaries, then keeps a running best candidate, judged by Compare, while it sorts failures
 * into forbidden files and files set aside. What it learned goes both into the returned Result and
 * into file-level values, which the accessors serve until the next Load. Those accessors therefore
 * only mean something after a Load has run.
 */
#include "game/foundation/Save_Loader.hpp"

#include <algorithm>
#include <array>
#include <cerrno>

#include "engine/core/RunValue.hpp"
#include "engine/log/Log.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/storage/Storage.hpp"

namespace thornveil {

namespace fs = std::filesystem;
using engine::Log;
using engine::Outcome;
using engine::Prefs;
using engine::Storage;

namespace {
engine::RunValue<std::vector<fs::path>> g_lastSetAside;
engine::RunValue<bool> g_setAsideToldFor = false;
engine::RunValue<bool> g_lastFoundACopy = false;
engine::RunValue<fs::path> g_forbidden;

// The + 1 drops the first character of each constant; the remainder is joined to the folder in
// Load and matched as a name prefix in LeftoverFiles. The order matters: main comes before backup,
// and the earlier entry wins a tie.
const std::array<const char*, 4> SLOT_FILES = {Save::MAIN_SAVE_SLOT_PATH_A + 1, Save::MAIN_SAVE_SLOT_PATH_B + 1,
                                               Save::BACKUP_SAVE_SLOT_PATH_A + 1, Save::BACKUP_SAVE_SLOT_PATH_B + 1};

struct Candidate {
  std::optional<Save> doc;
  std::string source;
};

// The earlier candidate wins a tie.
bool Newer(const Candidate& c, const Candidate& best) {
  return !best.doc || Save_Loader::Compare(*c.doc, *best.doc) > 0;
}
}  // namespace

int Save_Loader::Compare(const Save& a, const Save& b) {
  // Negative generations count as 0, so -3 and 0 are level and the stamps decide. Generation 7
  // beats 6 whatever their stamps say.
  const std::int64_t ga = std::max<std::int64_t>(a.saveGeneration, 0), gb = std::max<std::int64_t>(b.saveGeneration, 0);
  if (ga != gb) return ga > gb ? 1 : -1;
  const auto ta = a.save_Time_Inventory.GetSaveDateTime(), tb = b.save_Time_Inventory.GetSaveDateTime();
  if (!ta || !tb) return ta ? 1 : tb ? -1 : 0;
  return *ta > *tb ? 1 : *ta < *tb ? -1 : 0;
}

const std::vector<fs::path>& Save_Loader::LastSetAside() { return g_lastSetAside.Get(); }

bool Save_Loader::LastLoadFoundACopy() { return g_lastFoundACopy; }

const fs::path& Save_Loader::Forbidden() { return g_forbidden.Get(); }

// The told flag is cleared by the next Load, so a later load that sets files aside can give notice
// again.
bool Save_Loader::TakeSetAsideNotice() {
  if (g_lastSetAside->empty() || g_setAsideToldFor) return false;
  g_setAsideToldFor = true;
  return true;
}

std::optional<fs::path> Save_Loader::SetAside(const fs::path& file, const char* mark) {
  return Storage::SetAside(file, mark);
}

std::vector<fs::path> Save_Loader::LeftoverFiles(const fs::path& folder, bool setAside, bool temporaries) {
  std::vector<fs::path> out;
  for (auto& p : Storage::List(folder)) {
    std::string name = p.filename().string();
    for (const char* slot : SLOT_FILES) {
      std::string s = slot;
      // A name equal to the slot name is skipped too, so the live save itself is never listed as a
      // leftover.
      if (name.size() <= s.size() || name.compare(0, s.size(), s) != 0) continue;
      std::string rest = name.substr(s.size());
      if ((setAside && (rest.rfind(SET_ASIDE_MARK, 0) == 0 || rest.rfind(KEPT_NEWER_MARK, 0) == 0)) ||
          (temporaries && rest.rfind(TEMPORARY_MARK, 0) == 0)) {
        out.push_back(p);
        // Leaving the slot loop after a match keeps one file from being listed twice.
        break;
      }
    }
  }
  return out;
}

Save_Loader::Result Save_Loader::Load(const fs::path& folder) {
  Result result;
  g_lastSetAside->clear();
  g_setAsideToldFor = false;
  g_lastFoundACopy = false;
  g_forbidden.Get().clear();
  // Temporary files are only ever half a write: the member they were meant for is still there.
  for (auto& t : LeftoverFiles(folder, false, true)) Storage::Delete(t);

  Candidate best;
  bool anyFile = false;
  for (const char* name : SLOT_FILES) {
    fs::path p = folder / name;
    if (!Storage::Exists(p)) continue;
    anyFile = true;
    std::string error = "the file cannot be read";
    Candidate c;
    c.source = name;
    auto bytes = Storage::Read(p);
    // errno is copied at once, before later calls can overwrite it. It is consulted only when the
    // read gave nothing, as a success may leave an old value there.
    const int readError = errno;
    if (!bytes && (readError == EACCES || readError == EPERM)) {
      // Whole, maybe, but not ours to read: moving or replacing it could lose the game for good.
      Log::Result("Save", "LoadGameProgress", Outcome::Fail,
                  std::string("The save file ") + name + " may not be read (permission denied); it is left in place.");
      result.forbidden.push_back(p);
      continue;
    }
    if (bytes) c.doc = Save::CreateFromJSON(*bytes, true, &error);
    // Covers both a failed read, which keeps the default error text, and a failed parse. If the
    // rename fails, the file is only logged and the search goes on.
    if (!c.doc) {
      if (auto to = SetAside(p)) {
        // The name it is kept under, so the player or support can recover it by hand.
        Log::Result("Save", "LoadGameProgress", Outcome::Fail,
                    std::string("An unreadable save file was set aside: ") + name + " is kept as " +
                        to->filename().string(),
                    error);
        result.setAside.push_back(*to);
        g_lastSetAside->push_back(*to);
      } else {
        Log::Result("Save", "LoadGameProgress", Outcome::Fail,
                    std::string("An unreadable save file could not be set aside and stays as it is: ") + name, error);
      }
      continue;
    }
    if (Newer(c, best)) best = std::move(c);
  }

  // The preference keys are also tried when slot files were forbidden, so an older copy found
  // there keeps Forbidden() empty.
  if (!best.doc) {
    for (const char* key : {Save::OLD_SAVE_NAME, Save::OLD_BACKUP_SAVE_NAME}) {
      if (!Prefs::HasKey(key)) continue;
      std::string error;
      Candidate c;
      c.source = key;
      c.doc = Save::CreateFromJSON(Prefs::GetString(key), true, &error);
      if (!c.doc) {
        Log::Result("Save", "LoadGameProgress", Outcome::Fail, std::string("The older save key does not parse: ") + key,
                    error);
        continue;
      }
      if (Newer(c, best)) best = std::move(c);
    }
  }

  if (best.doc) {
    result.save = std::move(*best.doc);
    result.source = best.source;
    g_lastFoundACopy = true;
  } else if (!result.forbidden.empty()) {
    // Set only when nothing at all was readable; result.forbidden, by contrast, lists forbidden
    // files even when another copy loaded.
    g_forbidden = result.forbidden.front();
    Log::Result("Save", "LoadGameProgress", Outcome::Fail,
                "No save could be read and " + result.forbidden.front().filename().string() +
                    " may not be: no new game starts over it.");
  } else if (anyFile) {
    Log::Result("Save", "LoadGameProgress", Outcome::Fail, "No save file could be read; a new game starts.");
  }
  // With no candidate, result.save is still default-constructed and source is empty, which marks a
  // new game.
  return result;
}

}  // namespace thornveil
