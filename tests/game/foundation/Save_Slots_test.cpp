#include <gtest/gtest.h>

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "engine/prefs/Prefs.hpp"
#include "engine/storage/FileOps.hpp"
#include "engine/storage/Storage.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/Save_Loader.hpp"
#include "game/foundation/Save_Writer.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;
using engine::FaultyFileOps;
using engine::Prefs;
using engine::ScopedFileOps;
using engine::Storage;

// Holds every fsync until released, so a write can be caught while it runs.
class GateFileOps : public engine::FileOps {
 public:
  int Fsync(int fd) override {
    std::unique_lock lock(m_);
    ++waiting_;
    cv_.notify_all();
    cv_.wait(lock, [&] { return open_; });
    return FileOps::Fsync(fd);
  }
  void WaitUntilHeld() {
    std::unique_lock lock(m_);
    cv_.wait(lock, [&] { return waiting_ > 0; });
  }
  void Open() {
    std::lock_guard lock(m_);
    open_ = true;
    cv_.notify_all();
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  int waiting_ = 0;
  bool open_ = false;
};

class SaveSlots : public testing::EngineTest {
 protected:
  ~SaveSlots() override { Save_Writer::Instance().WaitForIdle(); }

  fs::path P(const char* slot) const { return data_.Path() / (slot + 1); }
  bool Has(const char* slot) const { return Storage::Exists(P(slot)); }
  std::string Read(const char* slot) const { return Storage::Read(P(slot)).value_or(""); }

  // Writes and waits; the result of the request.
  bool Write(Save& s, bool backup, std::int64_t* before = nullptr) {
    std::int64_t b = 0;
    bool ok = s.SaveNow(b, backup, nullptr);
    Save_Writer::Instance().WaitForIdle();
    if (before) *before = b;
    return ok;
  }
  static Save WithGem(int gem) {
    Save s;
    s.gem = gem;
    return s;
  }
  // A file as a save of the given stamp and generation would be; generation -1 writes a save
  // from before generations were saved, without the member.
  void Place(const char* slot, int gem, const std::string& stamp, std::int64_t generation = 0) {
    Save s = WithGem(gem);
    s.save_Time_Inventory.dtOnSave = stamp;
    s.saveGeneration = std::max<std::int64_t>(generation, 0);
    std::string text = s.ToJSON();
    if (generation < 0) {
      const std::string member = ",\"saveGeneration\":0";
      const auto at = text.find(member);
      ASSERT_NE(at, std::string::npos);
      text.erase(at, member.size());
    }
    ASSERT_TRUE(Storage::Write(P(slot), text));
  }
  int LoadedGem(std::string* source = nullptr) {
    auto r = Save_Loader::Load(data_.Path());
    if (source) *source = r.source;
    return r.save.gem;
  }
  std::vector<fs::path> SetAside() const { return Save_Loader::LeftoverFiles(data_.Path(), true, false); }
  std::vector<fs::path> Temporaries() const { return Save_Loader::LeftoverFiles(data_.Path(), false, true); }
  // A refused write: its callback ran, no write was counted and the slots hold what they held.
  void ExpectNothingWritten(bool called, std::int64_t seq, std::int64_t countBefore, const std::string& before) const {
    EXPECT_TRUE(called);
    EXPECT_LE(Save::CompletedSaveWriteCount(), seq);
    EXPECT_EQ(Save::CompletedSaveWriteCount(), countBefore);
    EXPECT_EQ(Read(Save::MAIN_SAVE_SLOT_PATH_A), before);
    EXPECT_FALSE(Has(Save::MAIN_SAVE_SLOT_PATH_B));
    EXPECT_TRUE(Temporaries().empty());
  }
};

TEST_F(SaveSlots, MembersTakeTurnsAndEachPairHoldsOneFileAtRest) {
  Save s = WithGem(1);
  ASSERT_TRUE(Write(s, false));
  EXPECT_TRUE(Has(Save::MAIN_SAVE_SLOT_PATH_A));
  EXPECT_FALSE(Has(Save::MAIN_SAVE_SLOT_PATH_B));
  s.gem = 2;
  clock_->Advance(1);
  ASSERT_TRUE(Write(s, false));
  EXPECT_FALSE(Has(Save::MAIN_SAVE_SLOT_PATH_A));
  EXPECT_TRUE(Has(Save::MAIN_SAVE_SLOT_PATH_B));
  s.gem = 3;
  clock_->Advance(1);
  ASSERT_TRUE(Write(s, false));
  EXPECT_TRUE(Has(Save::MAIN_SAVE_SLOT_PATH_A));
  EXPECT_FALSE(Has(Save::MAIN_SAVE_SLOT_PATH_B));
  ASSERT_TRUE(Write(s, true));
  EXPECT_TRUE(Has(Save::BACKUP_SAVE_SLOT_PATH_A));
  EXPECT_EQ(LoadedGem(), 3);
  EXPECT_TRUE(Temporaries().empty());
}

TEST_F(SaveSlots, BothMembersPresentLoadsTheNewerAndTheNextWriteReplacesTheOlder) {
  struct Case {
    const char* older;
    const char* newer;
  } cases[] = {{Save::MAIN_SAVE_SLOT_PATH_A, Save::MAIN_SAVE_SLOT_PATH_B},
               {Save::MAIN_SAVE_SLOT_PATH_B, Save::MAIN_SAVE_SLOT_PATH_A}};
  for (auto& c : cases) {
    Storage::Delete(P(Save::MAIN_SAVE_SLOT_PATH_A));
    Storage::Delete(P(Save::MAIN_SAVE_SLOT_PATH_B));
    // A write cut off between its rename and the delete of the other member.
    Place(c.older, 10, "2026/01/15 08:00:00.000");
    Place(c.newer, 20, "2026/01/15 08:00:00.001");
    EXPECT_EQ(LoadedGem(), 20) << c.newer;
    Save s = WithGem(30);
    ASSERT_TRUE(Write(s, false));
    EXPECT_TRUE(Has(c.older)) << c.older;
    EXPECT_FALSE(Has(c.newer)) << c.newer;
    EXPECT_EQ(LoadedGem(), 30);
  }
}

TEST_F(SaveSlots, NewestReadableFileWinsAcrossBothPairs) {
  struct Case {
    const char* mainStamp;
    const char* backupStamp;
    int expected;  // main has 1 gem, backup 2
  } cases[] = {
      {"2026/01/15 10:00:05.000", "2026/01/15 10:00:00.000", 1},
      {"2026/01/15 10:00:00.000", "2026/01/15 10:00:00.000", 1},  // a tie loads main
      {"2026/01/15 10:00:00.000", "2026/01/15 10:00:00.500", 2},  // milliseconds count
      {"2026/01/15 10:00:00.000", "not a time", 1},               // an unreadable stamp is the oldest
      {"garbage", "2026/01/15 10:00:00.000", 2},
      {"", "", 1},
      {"", "2026/01/15 10:00:00.000", 2},
      {"01/15/2026 10:00:00 AM", "2026-01-15 09_59_59", 1},  // older text forms still read
  };
  for (auto& c : cases) {
    Place(Save::MAIN_SAVE_SLOT_PATH_A, 1, c.mainStamp);
    Place(Save::BACKUP_SAVE_SLOT_PATH_B, 2, c.backupStamp);
    EXPECT_EQ(LoadedGem(), c.expected) << c.mainStamp << " / " << c.backupStamp;
  }
}

// The clock may be set back between two sessions: the copy written last is the one of the
// highest generation, whatever its stamp says.
TEST_F(SaveSlots, TheHighestGenerationWinsAcrossBothPairsWhateverTheStamps) {
  struct Case {
    std::int64_t mainGeneration;
    const char* mainStamp;
    std::int64_t backupGeneration;
    const char* backupStamp;
    int expected;  // main has 1 gem, backup 2
  } cases[] = {
      {6, "2026/01/15 13:10:00.000", 5, "2026/01/15 14:00:00.000", 1},  // the clock went back an hour
      {5, "2026/01/15 14:00:00.000", 6, "2026/01/15 13:10:00.000", 2},
      {1, "2026/01/15 09:00:00.000", -1, "2026/01/15 14:00:00.000", 1},  // counted beats older saves
      {0, "2026/01/15 14:00:00.000", 1, "", 2},
      {-1, "2026/01/15 14:00:00.000", -1, "2026/01/15 13:00:00.000", 1},  // older saves: by stamp
      {-1, "2026/01/15 13:00:00.000", 0, "2026/01/15 14:00:00.000", 2},
      {4, "2026/01/15 10:00:00.000", 4, "2026/01/15 10:00:05.000", 2},  // a tie goes by stamp
      {4, "2026/01/15 10:00:00.000", 4, "2026/01/15 10:00:00.000", 1},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.mainGeneration) + " / " + std::to_string(c.backupGeneration));
    Place(Save::MAIN_SAVE_SLOT_PATH_A, 1, c.mainStamp, c.mainGeneration);
    Place(Save::BACKUP_SAVE_SLOT_PATH_B, 2, c.backupStamp, c.backupGeneration);
    auto loaded = Save_Loader::Load(data_.Path());
    EXPECT_EQ(loaded.save.gem, c.expected);
    if (c.mainGeneration < 0 && c.expected == 1) {
      EXPECT_EQ(loaded.save.saveGeneration, 0) << "unset when missing";
    }
  }
}

// Every write raises the generation the save carries, to either pair, so a session played with
// the clock set back still leaves the newest copy, and the next start loads it.
TEST_F(SaveSlots, ASessionAfterTheClockWentBackIsTheOneTheNextStartLoads) {
  Save first = WithGem(10);
  ASSERT_TRUE(Write(first, true));
  clock_->Advance(60);
  ASSERT_TRUE(Write(first, false));
  ASSERT_TRUE(Write(first, true));
  EXPECT_EQ(Save_Loader::Load(data_.Path()).save.saveGeneration, 3);

  clock_->Advance(-3600);
  Save second = Save_Loader::Load(data_.Path()).save;
  second.gem = 20;
  ASSERT_TRUE(Write(second, false));  // the quit, an hour behind the backup's stamp
  auto third = Save_Loader::Load(data_.Path());
  EXPECT_EQ(third.save.gem, 20);
  EXPECT_EQ(third.source, Save_Writer::MemberName(Save_Writer::Pair::Main, true));
  EXPECT_EQ(third.save.saveGeneration, 4);
  EXPECT_TRUE(SetAside().empty());
}

// A copy of a higher generation than the text being written is newer than what this game loaded:
// it is kept under its own name, byte for byte, and never replaced or deleted.
TEST_F(SaveSlots, ACopyNewerThanTheTextIsKeptAsideNeverReplaced) {
  for (const char* newer : {Save::MAIN_SAVE_SLOT_PATH_A, Save::MAIN_SAVE_SLOT_PATH_B}) {
    SCOPED_TRACE(newer);
    for (auto& p : Storage::List(data_.Path())) Storage::Delete(p);
    Place(newer, 9, "2026/01/15 08:00:00.000", 9);
    const std::string newerText = Read(newer);
    Save older = WithGem(3);
    older.saveGeneration = 4;
    ASSERT_TRUE(Write(older, false));
    ASSERT_TRUE(Write(older, false));  // a second write finds the first one's member
    auto aside = SetAside();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_NE(aside[0].filename().string().find(Save_Loader::KEPT_NEWER_MARK), std::string::npos);
    EXPECT_EQ(Storage::Read(aside[0]).value_or(""), newerText);
    EXPECT_TRUE(log_->Contains(aside[0].filename().string()));
    EXPECT_EQ(LoadedGem(), 3);
  }
}

TEST_F(SaveSlots, AnUnreadableFileInAnySlotIsSetAsideAndTheNewestReadableLoads) {
  const char* slots[] = {Save::MAIN_SAVE_SLOT_PATH_A, Save::MAIN_SAVE_SLOT_PATH_B, Save::BACKUP_SAVE_SLOT_PATH_A,
                         Save::BACKUP_SAVE_SLOT_PATH_B};
  Save good = WithGem(7);
  good.save_Time_Inventory.dtOnSave = "2026/01/15 08:00:00.000";
  std::string goodText = good.ToJSON();
  const std::string bad[] = {goodText.substr(0, goodText.size() / 2), "\x01\x02garbage\xff", "", "{\"gem\":\"seven\"}"};
  for (const char* broken : slots) {
    for (auto& text : bad) {
      for (auto& p : Storage::List(data_.Path())) Storage::Delete(p);
      for (const char* s : slots) {
        if (s == broken) continue;
        ASSERT_TRUE(Storage::Write(P(s), s == slots[3] ? goodText : WithGem(1).ToJSON()));
      }
      ASSERT_TRUE(Storage::Write(P(broken), text));
      std::string source;
      int gem = LoadedGem(&source);
      EXPECT_EQ(gem, broken == slots[3] ? 1 : 7) << broken;
      EXPECT_FALSE(Has(broken)) << broken;
      auto aside = SetAside();
      ASSERT_EQ(aside.size(), 1u) << broken;
      EXPECT_EQ(Storage::Read(aside[0]).value_or("?"), text);
      // The log names the copy so it can be recovered by hand.
      EXPECT_TRUE(log_->Contains(aside[0].filename().string())) << aside[0];
      ASSERT_EQ(Save_Loader::LastSetAside().size(), 1u);
    }
  }
  EXPECT_TRUE(log_->Contains("An unreadable save file was set aside"));
}

TEST_F(SaveSlots, NewGameOnlyWhenNoFileAndNoOlderKeyIsReadable) {
  std::string source = "x";
  EXPECT_EQ(LoadedGem(&source), 0);
  EXPECT_EQ(source, "");

  // Every file unreadable: the older key still wins over a new game.
  ASSERT_TRUE(Storage::Write(P(Save::MAIN_SAVE_SLOT_PATH_A), "{broken"));
  Prefs::SetString(Save::OLD_BACKUP_SAVE_NAME, WithGem(4).ToJSON());
  EXPECT_EQ(LoadedGem(&source), 4);
  EXPECT_EQ(source, Save::OLD_BACKUP_SAVE_NAME);

  Prefs::SetString(Save::OLD_BACKUP_SAVE_NAME, "{also broken");
  EXPECT_EQ(LoadedGem(&source), 0);
  EXPECT_EQ(source, "");
  EXPECT_TRUE(log_->Contains("The older save key does not parse"));
}

TEST_F(SaveSlots, OlderKeyLoadsWhenThereIsNoFileAndStaysAfterTheNextWrite) {
  Save old = WithGem(12);
  old.save_Time_Inventory.dtOnSave = "2026/01/15 07:00:00.000";
  Prefs::SetString(Save::OLD_SAVE_NAME, old.ToJSON());
  Save loaded;
  Save::LoadGameProgress([&](Save s) { loaded = std::move(s); });
  EXPECT_EQ(loaded.gem, 12);
  ASSERT_TRUE(Write(loaded, false));
  EXPECT_TRUE(Prefs::HasKey(Save::OLD_SAVE_NAME));
  EXPECT_TRUE(Has(Save::MAIN_SAVE_SLOT_PATH_A));
}

// The check runs on the writer's thread: a text that does not read back as a save ends like a
// failed write, with the files as they were, the count unmoved and the callback run.
TEST_F(SaveSlots, ATextThatFailsItsCheckIsNeverWritten) {
  Save s = WithGem(5);
  ASSERT_TRUE(Write(s, false));
  const std::string before = Read(Save::MAIN_SAVE_SLOT_PATH_A);
  const std::int64_t countBefore = Save::CompletedSaveWriteCount();
  for (const char* text : {"{\"gem\":\"seven\"}", "{ cut off", ""}) {
    SCOPED_TRACE(text);
    bool called = false;
    auto seq = Save_Writer::Instance().Submit(data_.Path(), Save_Writer::Pair::Main, text, [&] { called = true; });
    Save_Writer::Instance().WaitForIdle();
    ExpectNothingWritten(called, seq, countBefore, before);
  }
  EXPECT_TRUE(log_->Contains("The save did not survive its own parse and was not written."));
  s.gem = 6;
  ASSERT_TRUE(Write(s, false));
  EXPECT_EQ(LoadedGem(), 6);
}

// A text the save checked as it serialised it comes with that answer: a refused one is never
// written, whatever the text holds, and ends like a failed write that the player hears of.
TEST_F(SaveSlots, ATextRefusedByTheCheckMadeWhileSerialisingIsNeverWritten) {
  int told = 0;
  const engine::Subscription telling = Save_Writer::onWriteFailed.Subscribe([&] { ++told; });
  Save s = WithGem(5);
  ASSERT_TRUE(Write(s, false));
  const std::string before = Read(Save::MAIN_SAVE_SLOT_PATH_A);
  const std::int64_t countBefore = Save::CompletedSaveWriteCount();
  bool called = false;
  const engine::json::ReadResult refused{false, "$.datas[0].save_Workers", "a value without a member name"};
  auto seq = Save_Writer::Instance().SubmitChecked(
      data_.Path(), Save_Writer::Pair::Main, WithGem(6).ToJSON(), refused, [&] { called = true; }, 2);
  Save_Writer::Instance().WaitForIdle();
  ExpectNothingWritten(called, seq, countBefore, before);
  EXPECT_TRUE(Save_Writer::Instance().LastWriteFailed());
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(log_->Contains("The save failed the check made as it was serialised and was not written."));
  EXPECT_TRUE(log_->Contains("$.datas[0].save_Workers: a value without a member name"));
  // The next write that passes goes to disk as usual.
  s.gem = 7;
  ASSERT_TRUE(Write(s, false));
  EXPECT_EQ(LoadedGem(), 7);
  EXPECT_FALSE(Save_Writer::Instance().LastWriteFailed());
}

TEST_F(SaveSlots, FaultsLeaveTheFilesAsTheyWereAndPlayGoesOn) {
  struct Case {
    const char* name;
    void (*arm)(FaultyFileOps&);
  } cases[] = {
      {"failure in mid-write", [](FaultyFileOps& f) { f.failAfterBytes = 100; }},
      {"full disk", [](FaultyFileOps& f) { f.diskFull = true; }},
      {"unwritable folder", [](FaultyFileOps& f) { f.failOpenForWrite = true; }},
      {"fsync fails", [](FaultyFileOps& f) { f.failFsync = true; }},
      {"rename fails", [](FaultyFileOps& f) { f.failRename = true; }},
  };
  int told = 0;
  const engine::Subscription telling = Save_Writer::onWriteFailed.Subscribe([&] { ++told; });
  Save s = WithGem(5);
  ASSERT_TRUE(Write(s, false));
  for (auto& c : cases) {
    std::string before = Read(Save::MAIN_SAVE_SLOT_PATH_A);
    ASSERT_FALSE(before.empty());
    auto faulty = std::make_shared<FaultyFileOps>();
    c.arm(*faulty);
    std::int64_t countBefore = 0;
    bool called = false;
    {
      ScopedFileOps scope(faulty);
      s.gem = 99;
      EXPECT_TRUE(s.SaveNow(countBefore, false, [&] { called = true; })) << c.name;
      Save_Writer::Instance().WaitForIdle();
    }
    EXPECT_TRUE(called) << c.name;
    EXPECT_LE(Save::CompletedSaveWriteCount(), countBefore) << c.name;
    EXPECT_EQ(Read(Save::MAIN_SAVE_SLOT_PATH_A), before) << c.name;
    EXPECT_FALSE(Has(Save::MAIN_SAVE_SLOT_PATH_B)) << c.name;
    EXPECT_TRUE(Temporaries().empty()) << c.name;
    EXPECT_EQ(LoadedGem(), 5) << c.name;
    EXPECT_TRUE(log_->Contains("FAIL")) << c.name;
    log_->Clear();
  }
  // Five failures in a row are one streak: the player is told once, and the reason is kept.
  EXPECT_EQ(told, 1);
  EXPECT_TRUE(Save_Writer::Instance().LastWriteFailed());
  EXPECT_FALSE(Save_Writer::Instance().LastWriteError().empty());
  // The fault is gone: the next write lands.
  s.gem = 6;
  std::int64_t countBefore = 0;
  ASSERT_TRUE(Write(s, false, &countBefore));
  EXPECT_GT(Save::CompletedSaveWriteCount(), countBefore);
  EXPECT_EQ(LoadedGem(), 6);
  EXPECT_FALSE(Save_Writer::Instance().LastWriteFailed());
  // A failure after a success is a new streak, told again.
  {
    auto full = std::make_shared<FaultyFileOps>();
    full->diskFull = true;
    ScopedFileOps scope(full);
    Write(s, false);
  }
  EXPECT_EQ(told, 2);
}

// Reading a slot file is refused (its permissions): the file is left as it is, nothing loads in
// its place and no save is written while it stands, so no new game can replace it.
TEST_F(SaveSlots, ASaveTheGameMayNotReadIsLeftInPlaceAndNothingIsWrittenOverIt) {
  class NoReading : public engine::FileOps {
   public:
    int Open(const std::string& path, int flags, int mode) override {
      if ((flags & O_ACCMODE) == O_RDONLY && path.find("/qen") != std::string::npos &&
          path.find(".tmp") == std::string::npos) {
        errno = EACCES;
        return -1;
      }
      return FileOps::Open(path, flags, mode);
    }
  };
  Place(Save::MAIN_SAVE_SLOT_PATH_A, 7, "2026/01/02 10:00:00");
  const std::string kept = Read(Save::MAIN_SAVE_SLOT_PATH_A);
  Save fresh = WithGem(1);
  {
    ScopedFileOps scope(std::make_shared<NoReading>());
    const auto r = Save_Loader::Load(data_.Path());
    ASSERT_EQ(r.forbidden.size(), 1u);
    EXPECT_TRUE(r.setAside.empty());
    EXPECT_EQ(Save_Loader::Forbidden(), P(Save::MAIN_SAVE_SLOT_PATH_A));
    EXPECT_FALSE(Write(fresh, false));
    EXPECT_FALSE(Write(fresh, true));
  }
  EXPECT_EQ(Read(Save::MAIN_SAVE_SLOT_PATH_A), kept);
  EXPECT_FALSE(Has(Save::MAIN_SAVE_SLOT_PATH_B));
  EXPECT_FALSE(Has(Save::BACKUP_SAVE_SLOT_PATH_A));
  EXPECT_TRUE(SetAside().empty());
  // Readable again, it loads.
  EXPECT_EQ(LoadedGem(), 7);
  EXPECT_TRUE(Save_Loader::Forbidden().empty());
}

TEST_F(SaveSlots, ACutOffWriteLeavesOnlyATemporaryThatTheNextLoadRemoves) {
  Save s = WithGem(5);
  ASSERT_TRUE(Write(s, false));
  // What a kill during the write leaves behind: a partial temporary file.
  ASSERT_TRUE(Storage::Write(data_.Path() / "qen_path_b.tmp123_0", "{\"gem\":9"));
  EXPECT_EQ(LoadedGem(), 5);
  EXPECT_TRUE(Temporaries().empty());
}

TEST_F(SaveSlots, ARequestDuringARunningWriteIsQueuedAndItsCallbackRunsAfterItsWrite) {
  auto gate = std::make_shared<GateFileOps>();
  ScopedFileOps scope(gate);
  Save s = WithGem(1);
  std::vector<std::string> calls;
  std::int64_t b1 = 0, b2 = 0, b3 = 0, b4 = 0;
  ASSERT_TRUE(s.SaveNow(b1, false, [&] { calls.push_back("1"); }));
  gate->WaitUntilHeld();
  s.gem = 2;
  EXPECT_TRUE(s.SaveNow(b2, false, [&] { calls.push_back("2"); }));
  s.gem = 3;
  EXPECT_TRUE(s.SaveNow(b3, false, [&] { calls.push_back("3"); }));
  EXPECT_TRUE(s.SaveNow(b4, true, [&] { calls.push_back("b"); }));
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(b2, b3);  // the waiting main write was replaced by the newer text
  EXPECT_LT(Save::CompletedSaveWriteCount(), b1 + 1);
  gate->Open();
  Save_Writer::Instance().WaitForIdle();
  EXPECT_EQ(calls, (std::vector<std::string>{"1", "2", "3", "b"}));
  for (auto b : {b1, b2, b3, b4}) EXPECT_GT(Save::CompletedSaveWriteCount(), b);
  EXPECT_EQ(LoadedGem(), 3);
  EXPECT_TRUE(Has(Save::MAIN_SAVE_SLOT_PATH_B));  // two writes of the main pair took turns
}

TEST_F(SaveSlots, CallbacksRunOnTheMainThreadInALaterFrame) {
  Save s;
  std::thread::id where;
  bool called = false;
  std::int64_t before = 0;
  ASSERT_TRUE(s.SaveNow(before, false, [&] {
    called = true;
    where = std::this_thread::get_id();
  }));
  EXPECT_FALSE(called);
  while (Save::CompletedSaveWriteCount() <= before) std::this_thread::yield();
  for (int i = 0; i < 100 && !called; ++i) StepFrames(1);
  EXPECT_TRUE(called);
  EXPECT_EQ(where, std::this_thread::get_id());
}

TEST_F(SaveSlots, ARequestWhileTheHolderLoadsIsRefusedWithItsCallbackAtOnce) {
  Scriptable_Object_Holder::isSaveLoading = true;
  Save s;
  bool called = false;
  std::int64_t before = -1;
  EXPECT_FALSE(s.SaveNow(before, false, [&] { called = true; }));
  EXPECT_TRUE(called);
  EXPECT_EQ(before, Save::CompletedSaveWriteCount());
  Save_Writer::Instance().WaitForIdle();
  EXPECT_FALSE(Has(Save::MAIN_SAVE_SLOT_PATH_A));
  EXPECT_TRUE(s.save_Time_Inventory.dtOnSave.empty());
}

TEST_F(SaveSlots, AccountResetLeavesNothingOfTheOldGame) {
  auto* holderObject = engine_->CreateObject("Holder");
  auto* holder = holderObject->AddComponent<Scriptable_Object_Holder>();
  StepFrames(1);
  ASSERT_FALSE(Scriptable_Object_Holder::isSaveLoading);
  holder->Save().gem = 50;
  holder->Save().isInitialize = true;
  ASSERT_TRUE(Write(holder->Save(), false));
  ASSERT_TRUE(Write(holder->Save(), true));
  for (const char* k : {"PlayingTime", "quorvane", "quorvane_backup", "sfx", "bgm", "isShake", "isNotification",
                        "DO_NOT_SELL", "sessionCount"})
    Prefs::SetInt(k, 1);
  for (const char* f : {"qen_term_of_use", "qen_att", "qen_bk.unreadable-2026", "qen.tmp1_2"})
    ASSERT_TRUE(Storage::Write(data_.Path() / f, "x"));

  // A write is running and another waits when the reset comes.
  auto gate = std::make_shared<GateFileOps>();
  bool waitingCalled = false;
  {
    ScopedFileOps scope(gate);
    std::int64_t b = 0;
    ASSERT_TRUE(holder->Save().SaveNow(b, false, nullptr));
    gate->WaitUntilHeld();
    ASSERT_TRUE(holder->Save().SaveNow(b, true, [&] { waitingCalled = true; }));
    std::thread opener([&] { gate->Open(); });
    int raised = 0;
    int gemWhenRaised = -1;
    auto sub = Save::onResetSave.Subscribe([&] {
      ++raised;
      gemWhenRaised = holder->Save().gem;
    });
    holder->ResetSave();
    opener.join();
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(gemWhenRaised, 0);
  }
  Save_Writer::Instance().WaitForIdle();
  EXPECT_TRUE(waitingCalled);
  EXPECT_TRUE(Storage::List(data_.Path()).size() <= 2u);  // only the preference and log files
  for (const char* f : {"qen", "qen_path_b", "qen_bk", "qen_bk_path_b", "qen_term_of_use", "qen_att"})
    EXPECT_FALSE(Storage::Exists(data_.Path() / f)) << f;
  EXPECT_TRUE(SetAside().empty());
  EXPECT_TRUE(Temporaries().empty());
  for (const char* k : {"PlayingTime", "quorvane", "quorvane_backup", "sfx", "bgm", "isShake", "isNotification"})
    EXPECT_FALSE(Prefs::HasKey(k)) << k;
  EXPECT_TRUE(Prefs::HasKey("DO_NOT_SELL"));
  EXPECT_TRUE(Prefs::HasKey("sessionCount"));
  // The document in memory is a fresh one prepared as a loaded save.
  EXPECT_EQ(holder->Save().gem, 0);
  EXPECT_FALSE(holder->Save().isInitialize);
  ASSERT_NE(holder->Save().GetWorldData(0), nullptr);
  EXPECT_EQ(holder->SaveData(), holder->Save().GetWorldData(0));
  // The next save writes the new game.
  ASSERT_TRUE(Write(holder->Save(), false));
  EXPECT_EQ(LoadedGem(), 0);
}

}  // namespace
}  // namespace thornveil
