/*
 * Turns the save into text and back, passes it to the writer, and keeps the rules for worlds, the
 * daily reset and ad allowances. SaveGameProgress, its backup twin and TrySaveGameProgress all
 * meet in SaveNow, which stamps, serialises and submits. Loading goes through Save_Loader, and a
 * reset deletes files and keys before listeners hear of it. Per-world state sits in datas and is
 * looked up by GetWorldData, while sound, shake and notification settings live in Prefs.
 */
#include "game/foundation/Save.hpp"

#include <algorithm>
#include <limits>

#include "engine/log/Log.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/storage/Storage.hpp"
#include "game/foundation/Ads.hpp"
#include "game/foundation/Save_Loader.hpp"
#include "game/foundation/Save_Writer.hpp"
#include "game/foundation/Saved_Counter.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"

namespace thornveil {

namespace fs = std::filesystem;
using engine::Log;
using engine::Outcome;
using engine::Prefs;
using engine::Storage;

engine::Event<> Save::onResetSave;
engine::Event<> Save::onAdCooldownEnd;

fs::path Save::AppPath() { return Storage::DataFolder(); }

namespace {
// Room for the document at once: a late-game save is over half a megabyte.
thread_local std::size_t lastSaveSize = 0;
}  // namespace

std::string Save::ToJSON() const {
  std::string out;
  // Reserves the last size on this thread plus an eighth, so a slightly grown save fits without
  // reallocating: 800000 bytes last time reserves 900000. The first call on a thread reserves
  // nothing.
  out.reserve(lastSaveSize + lastSaveSize / 8);
  {
    engine::json::Writer w(out, engine::json::Writer::WHOLE);
    engine::json::WriteValue(w, *this);
  }
  lastSaveSize = out.size();
  return out;
}

engine::json::ReadResult Save::ToCheckedJSON(std::string& out) const {
  out.reserve(lastSaveSize + lastSaveSize / 8);
  auto check = engine::json::ToJsonChecked(*this, out);
  lastSaveSize = out.size();
  return check;
}

// Reads into a fresh Save, so a failed parse hands back no half-filled one. On failure error
// receives the reason; on success it is emptied, and the counters are bounded before the caller
// sees them.
std::optional<Save> Save::CreateFromJSON(std::string_view jsonString, bool, std::string* error) {
  Save s;
  auto r = engine::json::FromJson(jsonString, s);
  if (!r) {
    if (error) *error = r.ToString();
    return std::nullopt;
  }
  if (error) error->clear();
  s.BoundCounters();
  return s;
}

void Save::BoundCounters() {
  constexpr int MOST = std::numeric_limits<int>::max();
  // More explorers than any village holds: the explorer migration adds one worker per count.
  constexpr int MOST_EXPLORERS = 1000;
  // requestOrder starts at 1, unlike the other counters, whose lowest value is 0.
  saved_counter::Bound(requestOrder, 1, MOST, "requestOrder");
  saved_counter::Bound(loginCount, 0, MOST, "loginCount");
  saved_counter::Bound(invaderWinCount, 0, MOST, "invaderWinCount");
  saved_counter::Bound(explorerCount, 0, MOST_EXPLORERS, "explorerCount");
  saved_counter::Bound(adWatched, 0, MOST, "adWatched");
  saved_counter::Bound(freeSpeedBoostUsedToday, 0, MOST, "freeSpeedBoostUsedToday");
  for (DismissInventory::Data& d : dismissInventory.datas)
    saved_counter::Bound(d.dismissCount, 0, MOST, "dismissInventory.dismissCount");
}

// ---------------------------------------------------------------- slot files

void Save::SaveGameProgress(std::function<void()> callback) {
  std::int64_t before = 0;
  SaveNow(before, false, std::move(callback));
}

void Save::SaveGameProgressBackup() {
  std::int64_t before = 0;
  SaveNow(before, true, nullptr);
}

// Unlike SaveGameProgress, this tells the caller whether the save was submitted, and gives a write
// count to compare with CompletedSaveWriteCount later. True means handed to the writer, not yet
// written.
bool Save::TrySaveGameProgress(std::int64_t& writeCountBeforeDispatch, std::function<void()> callback) {
  return SaveNow(writeCountBeforeDispatch, false, std::move(callback));
}

std::int64_t Save::CompletedSaveWriteCount() { return Save_Writer::Instance().CompletedWriteCount(); }

bool Save::SaveNow(std::int64_t& writeCountBeforeDispatch, bool isBackupSlot, std::function<void()> callback) {
  auto& writer = Save_Writer::Instance();
  writer.RunCompletedCallbacks();
  writeCountBeforeDispatch = writer.CompletedWriteCount();
  // A refused save still runs its callback, so a caller waiting for the end of the save is not
  // left hanging.
  auto refuse = [&] {
    if (callback) callback();
    return false;
  };
  if (Scriptable_Object_Holder::isSaveLoading) return refuse();
  // A slot file the game may not read: nothing is written beside or over it.
  if (!Save_Loader::Forbidden().empty()) return refuse();

  // Both changes come after the refusals, so a refused save leaves the time and generation as they
  // were, and before serialising, so the text is taken from the updated state.
  save_Time_Inventory.SetDateTimeOnSaveGame();
  ++saveGeneration;
  // The text is checked as it is serialised; the writer goes by that answer before it touches a
  // file, and a refused text ends like a failed write.
  std::string text;
  auto check = ToCheckedJSON(text);
  // The count returned by the submission replaces the one read above, which stands only for
  // refused saves.
  writeCountBeforeDispatch =
      writer.SubmitChecked(AppPath(), isBackupSlot ? Save_Writer::Pair::Backup : Save_Writer::Pair::Main,
                           std::move(text), std::move(check), std::move(callback), saveGeneration);
  return true;
}

// The callback runs before this returns. Without one the load still happens and its result is
// dropped.
void Save::LoadGameProgress(const std::function<void(Save)>& callback) {
  auto result = Save_Loader::Load(AppPath());
  if (callback) callback(std::move(result.save));
}

void Save::ResetSave() {
  DeleteSaveFilesAndKeys();
  onResetSave.Raise();
}

void Save::DeleteSaveFilesAndKeys() {
  // Must come first: a write still pending could otherwise put a slot file back after it was
  // deleted.
  Save_Writer::Instance().CancelPendingAndWait();
  for (const char* key : {SAVE_PLAYING_TIME, OLD_SAVE_NAME, OLD_BACKUP_SAVE_NAME, SAVE_SFX_SETTING, SAVE_BGM_SETTING,
                          SAVE_SHAKE_SETTING, SAVE_NOTIFICATION_SETTING})
    Prefs::DeleteKey(key);
  Prefs::Save();
  fs::path folder = AppPath();
  for (const char* name : {MAIN_SAVE_SLOT_PATH_A, MAIN_SAVE_SLOT_PATH_B, BACKUP_SAVE_SLOT_PATH_A, BACKUP_SAVE_SLOT_PATH_B,
                           TERM_OF_USE_PATH, ATT_PATH}) {
    // The first character of each name is skipped before joining, since a path that starts at the
    // root would replace the folder instead of extending it. A failed delete is logged and the
    // loop goes on to the next file.
    if (auto r = Storage::Delete(folder / (name + 1)); !r) Log::Result("Save", "ResetSave", Outcome::Fail, "A file stays.", r.message);
  }
  for (auto& p : Save_Loader::LeftoverFiles(folder, true, true)) Storage::Delete(p);
  // Comes after both rounds of deletes, so one sync covers them all.
  Storage::SyncFolder(folder);
}

// ---------------------------------------------------------------- worlds

Save::Data* Save::GetWorldData(int world) {
  if (world == -1) world = currentWorld;
  for (auto& d : datas)
    if (d.world == world) return &d;
  return nullptr;
}

void Save::InitializeWorldData(int world, int freeStaminaRequest) {
  // A world that already has data is left as it is, so repeated calls do not reset it.
  if (GetWorldData(world)) return;
  Data d;
  d.world = world;
  d.NewWorldInitialize(freeStaminaRequest);
  datas.push_back(std::move(d));
}

std::string Save::FirstHouseBuiltUID() {
  Data* d = GetWorldData(-1);
  return d ? d->firstHouseBuiltUID : std::string();
}

void Save::SetFirstHouseBuiltUID(const std::string& uid) {
  if (Data* d = GetWorldData(-1)) d->firstHouseBuiltUID = uid;
}

int Save::GetAllWorldWorkerAmount() const {
  std::size_t n = 0;
  for (auto& d : datas) n += d.save_Workers.datas.size();
  return static_cast<int>(n);
}

bool Save::MigrateGem() {
  if (isGemMigrated) return false;
  const Data* w0 = GetWorldData(0);
  // Reads the raw field, because the gem store's StorageAmount() answers from Save.gem itself. The
  // larger amount wins and the two are not added: gem 5 with 40 in world 0 gives 40, while gem 50
  // stays 50.
  if (w0 && gem < w0->inventory.gem_Inventory.storageAmount) gem = w0->inventory.gem_Inventory.storageAmount;
  // Set even when world 0 has no data, so the migration is tried once per save.
  isGemMigrated = true;
  return true;
}

bool Save::IsIconSeen(CurrencyType c) const {
  switch (c) {
    case CurrencyType::Stone: return isStoneIconSeen;
    case CurrencyType::Gem: return isGemIconSeen;
    case CurrencyType::Marble: return isMarbleIconSeen;
    case CurrencyType::Bean: return isBeanIconSeen;
    // Currencies without a flag of their own count as seen.
    default: return true;
  }
}

// ---------------------------------------------------------------- daily reset

bool Save::IsDailyResetDue(const engine::CivilTime& localToday) const {
  const auto& t = save_Time_Inventory;
  // The full date decides when there is one, and any difference counts, an earlier date included.
  // Without it the day of the month is compared, and a day below 1 means none was recorded, so the
  // reset is due.
  if (!t.dtOnDailyReset.empty()) return t.dtOnDailyReset != Save_Time_Inventory::FormatDate(localToday);
  return t.day < 1 || t.day != localToday.day;
}

void Save::DayChanged() {
  freeSpeedBoostCooldown = 0.0f;
  freeSpeedBoostUsedToday = 0;
  museumEntranceRewardInventory.TimePass(1e10);
  // Every world is reset, not just the current one.
  for (auto& d : datas) {
    d.save_Workers.HealOnNewDay();
    d.stamina_Inventory.HealOnNewDay();
    d.bossInventory.timeToSpawnBoss = 0.0f;
    d.commanderInventory.NewDayReset();
    d.pinkBeanSpawnInventory.timeToSpawnPinkBean = 0.0f;
    d.godInventory.NewDayReset();
    d.freeShopInventory.NewDayReset();
  }
  engine::CivilTime today = engine::Clock::LocalCivil();
  // Recording today's date is what makes IsDailyResetDue answer false until the date changes.
  save_Time_Inventory.day = today.day;
  save_Time_Inventory.dtOnDailyReset = Save_Time_Inventory::FormatDate(today);
}

bool Save::DailyResetIfDue() {
  if (!IsDailyResetDue(engine::Clock::LocalCivil())) return false;
  DayChanged();
  return true;
}

// ---------------------------------------------------------------- ad allowances

void Save::AdWatched(AdType adType) {
  if (adType == AdType::PassiveIncome) {
    passiveIncomeAdWatched = Inventory::Saturate(static_cast<long long>(passiveIncomeAdWatched) + 1);
    // The cooldown starts on the watch that reaches the maximum; watches beyond it do not restart
    // it. The count goes back to 0 when AdCooldownUpdate runs the cooldown out.
    if (passiveIncomeAdWatched == MAXIMUM_PASSIVE_INCOME_AD_PER_DAY) passiveIncomeAdCooldown = PASSIVE_INCOME_AD_COOLDOWN;
  } else if (adType == AdType::Wiseman) {
    wisemanAdWatched = Inventory::Saturate(static_cast<long long>(wisemanAdWatched) + 1);
    if (wisemanAdWatched == MAXIMUM_WISEMAN_AD_PER_DAY) wisemanAdCooldown = WISEMAN_AD_COOLDOWN;
  }
}

void Save::AdCooldownUpdate(float timePass, bool isCountDownInGame) {
  auto countDown = [&](float& cooldown, int& watched) {
    // A cooldown that is not running is skipped, so the event is raised once per cooldown and not
    // on each later update.
    if (!(cooldown > 0.0f)) return;
    // The upper bound keeps a negative timePass from lengthening the wait: 30 left with -5 passed
    // stays 30. With 10 left and 12 passed the result is held at 0, which clears the watch count.
    cooldown = std::clamp(cooldown - timePass, 0.0f, cooldown);
    if (cooldown <= 0.0f) {
      watched = 0;
      onAdCooldownEnd.Raise();
    }
  };
  countDown(wisemanAdCooldown, wisemanAdWatched);
  countDown(passiveIncomeAdCooldown, passiveIncomeAdWatched);
  // This duration runs down only during play, while skipAdDuration below also loses time passed
  // outside it.
  if (isCountDownInGame && freeFromAdDuration > 0.0f) freeFromAdDuration = std::max(0.0f, freeFromAdDuration - timePass);
  if (skipAdDuration > 0.0f) skipAdDuration = std::max(0.0f, skipAdDuration - timePass);
}

// For these two types the running cooldown decides, not the watch count; the remaining types share
// one flag in Ads.
bool Save::IsMaximumAdReach(AdType adType) const {
  switch (adType) {
    case AdType::PassiveIncome: return passiveIncomeAdCooldown > 0.0f;
    case AdType::Wiseman: return wisemanAdCooldown > 0.0f;
    default: return Ads::IsMaximumAdWatchToday;
  }
}

float Save::GetAdCooldown(AdType adType) const {
  switch (adType) {
    case AdType::PassiveIncome: return passiveIncomeAdCooldown;
    case AdType::Wiseman: return wisemanAdCooldown;
    default: return globalAdCooldown;
  }
}

// ---------------------------------------------------------------- preferences

float Save::sfxVol() { return Prefs::GetFloat(SAVE_SFX_SETTING); }
// These accessors go straight to Prefs, so a change does not wait for a game save and no Save
// object holds a copy.
void Save::SetSfxVol(float v) { Prefs::SetFloat(SAVE_SFX_SETTING, v); }
float Save::bgmVol() { return Prefs::GetFloat(SAVE_BGM_SETTING); }
void Save::SetBgmVol(float v) { Prefs::SetFloat(SAVE_BGM_SETTING, v); }
int Save::isShake() { return Prefs::GetInt(SAVE_SHAKE_SETTING); }
void Save::SetIsShake(int v) { Prefs::SetInt(SAVE_SHAKE_SETTING, v); }
int Save::isNotification() { return Prefs::GetInt(SAVE_NOTIFICATION_SETTING); }
void Save::SetIsNotification(int v) { Prefs::SetInt(SAVE_NOTIFICATION_SETTING, v); }
int Save::isDoNotSell() { return Prefs::GetInt(SAVE_DO_NOT_SELL_SETTING); }
void Save::SetIsDoNotSell(int v) { Prefs::SetInt(SAVE_DO_NOT_SELL_SETTING, v); }

}  // namespace thornveil
