/*
 * Exercises a store of int, float and string preferences, from its defaults in memory to the JSON
 * file that holds it between runs. Setters and deletes change only memory until a save writes the
 * file, so tests of persistence save, reopen the store on the same folder and read again. Others
 * put hand-written text in the file first and reopen, to see what loading accepts, skips or sets
 * aside. The store is reached through static calls, so each step builds on the state the steps
 * before it left.
 */
#include "engine/prefs/Prefs.hpp"

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>

#include "engine/storage/FileOps.hpp"
#include "engine/storage/Storage.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

class PrefsTest : public testing::EngineTest {
 protected:
  std::filesystem::path File() const { return data_.Path() / Prefs::FILE_NAME; }
  // Closing first drops what is in memory, so later reads can only come from the file. Closing
  // does not save: a change not yet saved is lost here.
  void Reload() {
    Prefs::Close();
    Prefs::Open(data_.Path());
  }
};

TEST_F(PrefsTest, MissingKeysGiveTheirDefaults) {
  EXPECT_EQ(Prefs::GetInt("Sound"), 0);
  EXPECT_EQ(Prefs::GetInt("Sound", 1), 1);
  EXPECT_EQ(Prefs::GetFloat("Volume", 0.75f), 0.75f);
  EXPECT_EQ(Prefs::GetString("Language", "English"), "English");
  EXPECT_FALSE(Prefs::HasKey("Sound"));
}

TEST_F(PrefsTest, EachTypeKeepsItsValueAndOtherTypesReadTheDefault) {
  Prefs::SetInt("Sound", 0);
  Prefs::SetFloat("Volume", 0.3f);
  Prefs::SetString("Language", "Thai");
  // The default differs from the stored 0, so a stored zero cannot pass for a missing key.
  EXPECT_EQ(Prefs::GetInt("Sound", 1), 0);
  EXPECT_EQ(Prefs::GetFloat("Volume"), 0.3f);
  EXPECT_EQ(Prefs::GetString("Language"), "Thai");
  EXPECT_EQ(Prefs::GetFloat("Sound", 9.0f), 9.0f);
  EXPECT_EQ(Prefs::GetInt("Language", 4), 4);
  Prefs::SetFloat("Sound", 2.5f);  // a key holds one value; setting another type replaces it
  EXPECT_EQ(Prefs::GetFloat("Sound"), 2.5f);
  // The -1 shows that the earlier int 0 is gone, not merely hidden behind the float.
  EXPECT_EQ(Prefs::GetInt("Sound", -1), -1);
}

TEST_F(PrefsTest, HasAndDelete) {
  Prefs::SetInt("a", 1);
  Prefs::SetInt("b", 2);
  EXPECT_TRUE(Prefs::HasKey("a"));
  Prefs::DeleteKey("a");
  EXPECT_FALSE(Prefs::HasKey("a"));
  EXPECT_EQ(Prefs::GetInt("a", 7), 7);
  Prefs::DeleteAll();
  EXPECT_FALSE(Prefs::HasKey("b"));
}

TEST_F(PrefsTest, SaveWritesAJsonFileThatReloads) {
  Prefs::SetInt("Gold", 2147483647);
  // 0.1 has no exact binary form and the check after the reload is for equality, so the text in
  // the file must carry enough digits to give back the same float.
  Prefs::SetFloat("Volume", 0.1f);
  Prefs::SetString("Name", "Thornveil \xE0\xB8\x81");
  EXPECT_TRUE(Prefs::IsDirty());
  ASSERT_TRUE(Prefs::Save());
  EXPECT_FALSE(Prefs::IsDirty());

  auto text = Storage::Read(File());
  ASSERT_TRUE(text);
  // With exceptions turned off, a parse error comes back as a discarded value, which the next line
  // can report together with the text.
  auto doc = nlohmann::json::parse(*text, nullptr, false);
  ASSERT_FALSE(doc.is_discarded()) << *text;

  Reload();
  EXPECT_EQ(Prefs::GetInt("Gold"), 2147483647);
  EXPECT_EQ(Prefs::GetFloat("Volume"), 0.1f);
  EXPECT_EQ(Prefs::GetString("Name"), "Thornveil \xE0\xB8\x81");
}

TEST_F(PrefsTest, UnsavedChangesAreNotWritten) {
  Prefs::SetInt("a", 1);
  ASSERT_TRUE(Prefs::Save());
  Prefs::SetInt("a", 2);
  Prefs::DeleteKey("missing");
  Reload();
  EXPECT_EQ(Prefs::GetInt("a"), 1);
}

// A delete needs its own save: the first save put the key in the file, and the second must write
// the file without it.
TEST_F(PrefsTest, DeletedKeysStayDeletedAfterSave) {
  Prefs::SetInt("a", 1);
  ASSERT_TRUE(Prefs::Save());
  Prefs::DeleteKey("a");
  ASSERT_TRUE(Prefs::Save());
  Reload();
  EXPECT_FALSE(Prefs::HasKey("a"));
}

TEST_F(PrefsTest, FailedSaveKeepsTheOldFileAndStaysDirty) {
  Prefs::SetInt("a", 1);
  ASSERT_TRUE(Prefs::Save());
  auto before = Storage::Read(File());
  Prefs::SetInt("a", 2);
  {
    // Only the rename fails, and only until this block ends. The old contents must survive, and
    // the change must stay marked as unsaved so that the later save can write the 2.
    auto ops = std::make_shared<FaultyFileOps>();
    ops->failRename = true;
    ScopedFileOps scope(ops);
    EXPECT_FALSE(Prefs::Save());
  }
  EXPECT_EQ(Storage::Read(File()), before);
  EXPECT_TRUE(Prefs::IsDirty());
  EXPECT_TRUE(log_->Contains("Prefs >> Save: FAIL."));
  ASSERT_TRUE(Prefs::Save());
  Reload();
  EXPECT_EQ(Prefs::GetInt("a"), 2);
}

TEST_F(PrefsTest, UnreadableFileStartsEmptyWithAWarning) {
  ASSERT_TRUE(Storage::Write(File(), "{not json"));
  Reload();
  EXPECT_FALSE(Prefs::HasKey("a"));
  EXPECT_TRUE(log_->Contains("Prefs >> Open: FAIL."));
  Prefs::SetInt("a", 3);
  ASSERT_TRUE(Prefs::Save());
  Reload();
  EXPECT_EQ(Prefs::GetInt("a"), 3);
}

// A damaged file may still hold what matters (an older game's save under its keys): it is kept
// under a name of its own before the first save replaces it, each damaged file in its own copy.
TEST_F(PrefsTest, ADamagedFileIsSetAsideBeforeItIsReplaced) {
  // The second text is valid JSON but an array at the top level, so parsing without error is not
  // enough for a file to be accepted.
  const std::string damaged[] = {"{not json", "[1,2,3]", ""};
  std::vector<std::string> kept;
  for (const std::string& text : damaged) {
    SCOPED_TRACE(text);
    ASSERT_TRUE(Storage::Write(File(), text));
    // Cleared each round, so a copy's name found below was logged in this round.
    log_->Clear();
    Reload();
    Prefs::SetInt("a", 3);
    ASSERT_TRUE(Prefs::Save());
    Reload();
    EXPECT_EQ(Prefs::GetInt("a"), 3);
    // Collected afresh each round: the last round alone must find all three copies, where a
    // running list would hold 1 + 2 + 3 = 6.
    kept.clear();
    for (const auto& p : Storage::List(data_.Path())) {
      const std::string name = p.filename().string();
      // A search limited to position 0 is a prefix test.
      if (name.rfind(std::string(Prefs::FILE_NAME) + Prefs::UNREADABLE_MARK, 0) != 0) continue;
      kept.push_back(Storage::Read(p).value_or("?"));
      if (kept.back() == text) {
        EXPECT_TRUE(log_->Contains(name)) << "the log names the copy";
      }
    }
    EXPECT_NE(std::find(kept.begin(), kept.end(), text), kept.end()) << "kept byte for byte";
  }
  EXPECT_EQ(kept.size(), std::size(damaged)) << "no copy replaced an earlier one";
}

// A kill between a save's write and its rename leaves a temporary; the next start removes it and
// reads the file it was meant to replace.
TEST_F(PrefsTest, TemporariesOfACutOffSaveAreRemovedAtTheStart) {
  Prefs::SetInt("a", 1);
  ASSERT_TRUE(Prefs::Save());
  const auto temp = data_.Path() / (std::string(Prefs::FILE_NAME) + ".tmp777_3");
  ASSERT_TRUE(Storage::Write(temp, "{\"ints\":{\"a\":"));
  // A file that merely resembles a temporary must survive the cleanup.
  const auto other = data_.Path() / "prefs.jsonl.tmp1";
  ASSERT_TRUE(Storage::Write(other, "not ours"));
  Reload();
  EXPECT_FALSE(Storage::Exists(temp));
  EXPECT_TRUE(Storage::Exists(other));
  EXPECT_EQ(Prefs::GetInt("a"), 1);
}

TEST_F(PrefsTest, ValuesOfTheWrongTypeInTheFileAreSkipped) {
  // A bad entry costs only itself: b still loads beside a and c. The 1.5 is skipped, not cut down
  // to 1.
  ASSERT_TRUE(Storage::Write(File(), R"({"ints":{"a":"x","b":5,"c":1.5},"floats":{"f":"no"},"strings":{"s":3}})"));
  Reload();
  EXPECT_EQ(Prefs::GetInt("b"), 5);
  EXPECT_FALSE(Prefs::HasKey("a"));
  EXPECT_FALSE(Prefs::HasKey("c"));
  EXPECT_FALSE(Prefs::HasKey("f"));
  EXPECT_FALSE(Prefs::HasKey("s"));
}

TEST_F(PrefsTest, NumbersOutOfRangeInTheFileAreSkipped) {
  // An int entry must fit 32 bits, and the lowest value, -2147483648, is still accepted. The huge
  // one is 2^64 - 1, which would turn into -1 if read as signed 64-bit and then seem to fit. 1e300
  // is far above the largest float, about 3.4e38.
  ASSERT_TRUE(Storage::Write(File(), R"({"ints":{"big":99999999999,"neg":-99999999999,"huge":18446744073709551615,)"
                                     R"("ok":-2147483648},"floats":{"far":1e300,"fine":-3.5}})"));
  Reload();
  EXPECT_FALSE(Prefs::HasKey("big"));
  EXPECT_FALSE(Prefs::HasKey("neg"));
  EXPECT_FALSE(Prefs::HasKey("huge"));
  EXPECT_EQ(Prefs::GetInt("ok"), -2147483648);
  EXPECT_FALSE(Prefs::HasKey("far"));
  EXPECT_EQ(Prefs::GetFloat("fine"), -3.5f);
}

}  // namespace
}  // namespace thornveil::engine
