/*
 * Runs the sheet import from end to end and checks its exit code, its log and the files it writes.
 * The fixture copies the CSV sheets into a temporary folder, so a test can damage a sheet, call
 * ImportTool::Run and read the results back through Game_Database, Game_Settings and the map JSON.
 * A table of faults drives one test per kind of damage, expecting exit code 1, a message that
 * starts with the sheet's path, and outputs left as they were. The last tests cover argument
 * parsing and the built command as a separate process.
 */
#include "game/data/ImportTool.hpp"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/log/Log.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/GoogleSync.hpp"
#include "game/world/Map_Generator_Data.hpp"
#include "tests/support/Run_Process.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;

const fs::path FIXTURES = fs::path(TEST_FIXTURES_DIR) / "import";
// Listed once so that each test walking the outputs covers all three; an output added to the
// import has to be added here to be checked.
const char* OUTPUTS[] = {ImportTool::DATABASE_FILE, ImportTool::SETTINGS_FILE, ImportTool::MAP_FILE};

// Returns the raw bytes, as binary mode leaves line ends alone. A file that cannot be opened gives
// an empty string, so comparing with a known non-empty text also notices a deleted file.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Creates the file or replaces all of its content, byte for byte.
void WriteAll(const fs::path& p, const std::string& text) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << text;
}

// Replaces the one occurrence of `from` in a sheet.
void Edit(const fs::path& file, const std::string& from, const std::string& to) {
  auto text = ReadAll(file);
  auto at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  // The search restarts one character after the first match, so a second occurrence fails here
  // instead of leaving it unclear which row was changed. ASSERT macros need a function that
  // returns void.
  ASSERT_EQ(text.find(from, at + 1), std::string::npos) << from;
  text.replace(at, from.size(), to);
  WriteAll(file, text);
}

// gtest builds a new fixture object for each test, and with it a new folder and new sheets, so an
// edit in one test cannot reach another.
class ImportToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(FIXTURES / "sheets", sheets(), fs::copy_options::recursive);
    fs::create_directories(out());
  }
  fs::path sheets() const { return temp.Path() / "sheets"; }
  fs::path out() const { return temp.Path() / "out"; }
  // Strict unless a test asks otherwise, so even a warning about the fixture sheets makes the run
  // fail. The base records are read from the fixture folder itself, not from a copy.
  ImportTool::Options Options(bool strict = true) const {
    ImportTool::Options o;
    o.sheets = sheets();
    o.base = FIXTURES / "base";
    o.out = out();
    o.strict = strict;
    return o;
  }
  // Reports a load error but still returns the null pointer, so a caller has to ASSERT_TRUE on the
  // result before using it.
  std::unique_ptr<Game_Database> LoadOutput() {
    std::string error;
    auto db = Game_Database::LoadFromFile(out() / ImportTool::DATABASE_FILE, error);
    EXPECT_TRUE(db) << error;
    return db;
  }

  // Both are members, so they exist before SetUp runs: SetUp needs the folder for its paths, and
  // the capture has to be in place before Run logs.
  testing::TempFolder temp;
  engine::ScopedLogCapture capture;
};

TEST_F(ImportToolTest, FullImportFillsEveryTable) {
  // The streamed part is evaluated only when the assertion fails, and then shows the last log
  // entry as the reason.
  ASSERT_EQ(ImportTool::Run(Options()), 0) << capture->Entries().back().text;
  auto db = LoadOutput();
  ASSERT_TRUE(db);

  // Resource states group under their uid row; zero hit counts drop out; an unnamed kind is kept.
  auto& tree = db->resources_State_Datas[0];
  EXPECT_EQ(tree.title, "Tree");
  ASSERT_EQ(tree.resource_State_Datas.size(), 2u);
  EXPECT_EQ(tree.resource_State_Datas[1].hitCount, 3);
  EXPECT_EQ(db->resources_State_Datas[1].title, "old rock");
  ASSERT_EQ(db->resources_State_Datas[2].resource_State_Datas.size(), 2u);  // bush: its row and the stop row
  EXPECT_EQ(db->resources_State_Datas[2].worker_Group_Type, worker_group::Classes::Builder);

  // Unlock announcements: rows before the first key are dropped.
  auto& unlocks = db->unlock_List.datas;
  ASSERT_EQ(unlocks.size(), 3u);
  EXPECT_EQ(unlocks[0].unlockFeature, "MINER");
  ASSERT_EQ(unlocks[0].notifications.size(), 2u);
  EXPECT_EQ(unlocks[1].notifications.size(), 1u);
  EXPECT_TRUE(unlocks[2].notifications.empty());

  // Shop sections and packs.
  EXPECT_EQ(db->iap_Hiring_Board_Datas[0].title, "Board");
  EXPECT_EQ(db->iap_Hiring_Board_Datas[0]._class, worker_group::Classes::Miner);
  EXPECT_EQ(db->iap_Pack_Datas[0].datas.size(), 3u);
  EXPECT_TRUE(db->iap_Pack_Datas[1].datas.empty());
  EXPECT_EQ(db->iap_Other_Datas[0].datas.size(), 1u);
  EXPECT_EQ(db->iap_Other_Datas[1].datas.size(), 1u);
  EXPECT_EQ(db->iap_Gem_Datas[1].currency, CurrencyType::Gem);
  EXPECT_EQ(db->iap_Resource_Datas[0].costOrReward, 500);

  // Duration units.
  ASSERT_EQ(db->abilityData.datas.size(), 5u);
  EXPECT_FLOAT_EQ(db->abilityData.datas[0].duration, 120.0f);
  EXPECT_FLOAT_EQ(db->abilityData.datas[2].duration, 86400.0f);

  // The per-world orders and the maps.
  EXPECT_EQ(db->new_Worker_Order[2].datas[0].workerAmount, 3);
  EXPECT_EQ(db->new_Building_Order[0].datas[0].id, 0);
  EXPECT_EQ(db->new_Building_Order[0].farmData.size(), 2u);
  // One rate per world, in map order. A world without a rate still takes its place as 0, so the
  // index keeps matching the world.
  EXPECT_EQ(db->mapDamageRates, (std::vector<float>{20.0f, 35.0f, 0.0f}));
  Map_Generator_Data maps;
  // The maps are written to a JSON file of their own, so they are parsed here and not taken from
  // the database.
  ASSERT_TRUE(engine::json::FromJson(ReadAll(out() / ImportTool::MAP_FILE), maps));
  ASSERT_EQ(maps.maps.size(), 3u);
  EXPECT_EQ(maps.maps[0].datas.size(), 3u);
  EXPECT_EQ(maps.maps[0].datas[0].treeRatio, 4);
  EXPECT_EQ(maps.maps[0].datas[1].treeRatio, 0);
  EXPECT_EQ(maps.maps[0].datas[2].marbleRatio, 2);
  EXPECT_EQ(maps.maps[2].mapNumber, 3);

  // Merged records keep what no column writes; the skipped beast keeps everything.
  EXPECT_EQ(db->beast_Data[3].title, "kept as is");
  EXPECT_FLOAT_EQ(db->beast_Data[1].heroRange, 7.0f);
  EXPECT_EQ(db->beast_Data[2].title, "Boar");

  Game_Settings settings;
  std::string error;
  ASSERT_TRUE(settings.LoadFromFile(out() / ImportTool::SETTINGS_FILE, error)) << error;
  EXPECT_EQ(settings.gameSettingData.initialFood, 50);
  EXPECT_EQ(settings.gameSettingData.beanPerTap, 2);  // absent key keeps the base value
  // The tiers are neither ascending nor descending, so sorting them during the import would fail
  // here.
  EXPECT_EQ(settings.gameSettingData.totalResourcesAmountTiers, (std::vector<int>{30, 10, 20}));
  EXPECT_FLOAT_EQ(settings.dropOffDistance, 1.5f);
}

// The game reads the data as whoever plays it, not only as whoever built it.
TEST_F(ImportToolTest, OutputsAreReadableByEveryone) {
  // With the folder gone, Run has to create it, and the folder check at the end looks at the mode
  // it was given.
  fs::remove_all(out());
  ASSERT_EQ(ImportTool::Run(Options()), 0);
  std::vector<fs::path> files;
  for (auto file : OUTPUTS) files.push_back(out() / file);
  // The data folder next to the test binaries is held to the same rule; its files must exist
  // before this test runs, or stat fails.
  for (auto file : OUTPUTS) files.push_back(fs::path(TEST_BIN_DIR) / ".." / "data" / file);
  for (auto& f : files) {
    struct stat st {};
    ASSERT_EQ(::stat(f.c_str(), &st), 0) << f;
    // The mode must be exactly 0644: 0600 fails because others cannot read the file, and 0664
    // fails too.
    EXPECT_EQ(st.st_mode & 0777, 0644u) << f;
  }
  struct stat st {};
  ASSERT_EQ(::stat(out().c_str(), &st), 0);
  // Extra bits are masked off here, so 0775 passes (0775 & 0755 is 0755), while 0700 fails.
  EXPECT_EQ(st.st_mode & 0755, 0755u);
}

TEST_F(ImportToolTest, TheSameSheetsGiveTheSameBytes) {
  ASSERT_EQ(ImportTool::Run(Options()), 0);
  std::vector<std::string> first;
  for (auto f : OUTPUTS) first.push_back(ReadAll(out() / f));
  // The second run starts again from the base records, not from the first run's output.
  ASSERT_EQ(ImportTool::Run(Options()), 0);
  // Comparing inside EXPECT_TRUE prints just the file's name on a mismatch; EXPECT_EQ would print
  // the content of both files.
  for (std::size_t i = 0; i < std::size(OUTPUTS); ++i)
    EXPECT_TRUE(ReadAll(out() / OUTPUTS[i]) == first[i]) << OUTPUTS[i];
}

TEST_F(ImportToolTest, LogsEveryStartLineInOrderWithoutRowEcho) {
  ASSERT_EQ(ImportTool::Run(Options()), 0);
  std::vector<std::string> starts;
  // With position 0, rfind can match only at the start of the text, so this keeps the entries that
  // begin with the tag.
  for (auto& e : capture->Entries())
    if (e.text.rfind("<color=#71FF2A>", 0) == 0) starts.push_back(e.text);
  // Adding, removing or moving an import changes this count or the positions checked below, where
  // index 13 is the fourteenth start line.
  ASSERT_EQ(starts.size(), 26u);
  EXPECT_EQ(starts.front(), "<color=#71FF2A>ParseBubbleReductionCSV</color>");
  EXPECT_EQ(starts[13], "<color=#71FF2A>ParseCostsCSV</color>");
  EXPECT_EQ(starts.back(), "<color=#71FF2A>ParseSkuCSV</color>");
  EXPECT_FALSE(capture->Contains("line:"));
}

TEST_F(ImportToolTest, OneImportAloneEchoesItsRows) {
  auto o = Options();
  // Naming one import runs that one alone and turns on the echo of its rows with their line
  // numbers, which a full run leaves out.
  o.only = "ParseAutoBattlerAbilityListCSV";
  ASSERT_EQ(ImportTool::Run(o), 0);
  EXPECT_TRUE(capture->Contains("<color=yellow>line:6</color>"));
  EXPECT_TRUE(capture->Contains("Fire Bolt"));
  EXPECT_FALSE(capture->Contains("ParseCostsCSV"));
}

// One way to damage a sheet. `from` must occur exactly once in `file`, or Edit refuses it, and
// `where` continues the message directly after the sheet's path.
struct Fault {
  const char* name;
  const char* file;
  const char* from;
  const char* to;
  const char* where;  // the start of the error message
};

class ImportToolFault : public ImportToolTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(ImportToolFault, ExitsNonZeroNamesTheCellAndLeavesOutputsUntouched) {
  const auto& f = GetParam();
  Edit(sheets() / f.file, f.from, f.to);
  // Known text goes into each output first, so that after the failed run both an overwritten and a
  // deleted file are noticed.
  for (auto file : OUTPUTS) WriteAll(out() / file, "previous output");
  EXPECT_EQ(ImportTool::Run(Options()), 1);
  auto expected = (sheets() / f.file).string() + f.where;
  EXPECT_TRUE(capture->Contains(expected)) << expected;
  for (auto file : OUTPUTS) EXPECT_TRUE(ReadAll(out() / file) == "previous output") << file;
}

const Fault FAULTS[] = {
    {"NotANumber", "costs.csv", "_start,1,Miner,MinerCutting,Food,10,", "_start,1,Miner,MinerCutting,Food,ten,",
     ":2: column \"Initial_Cost\": not a whole number, cell 'ten'"},
    {"UnknownEnumeration", "resource_drop_list.csv", "drop_stone,Stone,Stone", "drop_stone,Stone,Stones",
     ":6: column \"Currency\": unknown name, cell 'Stones'"},
    {"CatchAllTypeIsAnError", "resource_list.csv", "bush_1,Bush,,", "bush_1,Bush,Gardener,",
     ":6: column \"Type\": unknown name, cell 'Gardener'"},
    {"DividerZero", "wiseman_request_list.csv", "thornveil_gem_small,2.5,3", "thornveil_gem_small,0,3",
     ":3: column \"Divider\": a divider of 0 is refused, cell '0'"},
    {"StrictDuplicateUid", "resource_drop_list.csv", ",drop_chest,Treasure,Collectable\n",
     ",drop_chest,Treasure,Collectable\n,drop_wood,Wood again,Wood\n",
     ":5: column \"UID\": duplicate uid, cell 'drop_wood'"},
    {"StrictUnknownKey", "game_settings.csv", ",maxBossHp,", ",maxBossHP,", ":13: column \"Key\": unknown key"},
    {"LateSheetFault", "sku.csv", "_start,Small gems,thornveil_gems_1,1",
     "_start,Small gems,thornveil_gems_1,1\n,Broken,x",
     ":3: column \"PurchaseCostId\": the line has no cell in this column"},
    // Faults of the sheet's shape name the line where they start.
    {"UnclosedQuote", "sku.csv", "_start,Small gems,thornveil_gems_1,1",
     "_start,Small gems,thornveil_gems_1,1\n,\"Board,x,1", ":3: a quote opened on this line is never closed"},
    {"MissingStop", "sku.csv", "_stop,Board,", ",Board,", ":2: the block that starts on this line has no _stop marker"},
    {"MissingStart", "beast_list.csv", "_start,chicken,", ",chicken,",
     ": no row starts with the _start marker, so no row is read"},
};

// gtest makes this part of the test's name, so each name must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Faults, ImportToolFault, ::testing::ValuesIn(FAULTS),
                         [](const auto& info) { return std::string(info.param.name); });

// A sheet emptied by mistake, or left with its header only, fails the import and names its file
// whether or not the import is strict.
TEST_F(ImportToolTest, AnEmptySheetFailsTheImportAndNamesTheFile) {
  for (const char* file : {"map_1.csv", "beast_list.csv"}) {
    const auto path = sheets() / file;
    const auto original = ReadAll(path);
    // Keeps the first line with its line break. If there were no line break, npos + 1 would wrap
    // to 0 and the header would be empty text.
    const std::string header = original.substr(0, original.find('\n') + 1);
    for (const std::string& text : {std::string(), header}) {
      for (bool strict : {true, false}) {
        SCOPED_TRACE(std::string(file) + (text.empty() ? " empty" : " header only") + (strict ? " strict" : ""));
        WriteAll(path, text);
        EXPECT_EQ(ImportTool::Run(Options(strict)), 1);
        EXPECT_TRUE(capture->Contains(path.string() + ": the sheet ")) << path;
        EXPECT_FALSE(fs::exists(out() / ImportTool::DATABASE_FILE));
      }
    }
    // Restores the sheet so that the next file is the only faulty one during its own runs.
    WriteAll(path, original);
  }
}

TEST_F(ImportToolTest, WarningsPassWithoutStrict) {
  // Adds two rows that each raise one warning: drop_wood appears a second time, and drop_none
  // matches no drop record.
  Edit(sheets() / "resource_drop_list.csv", ",drop_chest,Treasure,Collectable\n",
       ",drop_chest,Treasure,Collectable\n,drop_wood,Wood again,Wood\n,drop_none,Ghost,Wood\n");
  ASSERT_EQ(ImportTool::Run(Options(false)), 0);
  EXPECT_TRUE(capture->Contains("duplicate uid"));
  EXPECT_TRUE(capture->Contains("no drop record has this uid"));
  auto db = LoadOutput();
  ASSERT_TRUE(db);
  // The later of the two drop_wood rows sets the title.
  EXPECT_EQ(db->resources_Drop_Datas[0].title, "Wood again");
}

TEST_F(ImportToolTest, AMissingSheetOrBadBytesFail) {
  fs::remove(sheets() / "sku.csv");
  EXPECT_EQ(ImportTool::Run(Options()), 1);
  EXPECT_TRUE(capture->Contains("_skuCsv has no file"));
  // The byte 0xC3 opens a two-byte UTF-8 sequence and needs a second byte from 0x80 to 0xBF; "("
  // is 0x28, so the text is invalid. Writing the file also ends the missing-sheet fault, which
  // lets the run get as far as the bytes.
  WriteAll(sheets() / "sku.csv", "Block,ReferenceName,Sku,PurchaseCostId\n_start,\xC3(,x,1\n");
  EXPECT_EQ(ImportTool::Run(Options()), 1);
  EXPECT_TRUE(capture->Contains("not valid UTF-8"));
  EXPECT_FALSE(fs::exists(out() / ImportTool::DATABASE_FILE));
}

TEST_F(ImportToolTest, ReferencesTheLoaderWouldRefuseFailTheImport) {
  // The row keeps its shape and only the uid it refers to changes. The message therefore names the
  // field by its path in the data, with an index counted from 0, and not by a sheet line.
  Edit(sheets() / "boss_spawn_list.csv", "_stop,2,chicken,", "_stop,2,dragon,");
  EXPECT_EQ(ImportTool::Run(Options()), 1);
  EXPECT_TRUE(capture->Contains("bossSpawnList.datas[1].beastUID"));
  EXPECT_FALSE(fs::exists(out() / ImportTool::DATABASE_FILE));
}

TEST(ImportToolArguments, NeedsTheThreeFoldersAndAKnownImport) {
  std::string error;
  // The three refused calls lack --out, name an unknown import and pass an unknown flag, in that
  // order.
  EXPECT_FALSE(ImportTool::ParseArguments({"--sheets", "a", "--base", "b"}, error));
  EXPECT_FALSE(ImportTool::ParseArguments({"--sheets", "a", "--base", "b", "--out", "c", "--only", "Nope"}, error));
  EXPECT_FALSE(ImportTool::ParseArguments({"--sheets", "a", "--base", "b", "--out", "c", "--fast"}, error));
  auto o = ImportTool::ParseArguments({"--sheets", "a", "--base", "b", "--out", "c", "--strict"}, error);
  ASSERT_TRUE(o);
  EXPECT_TRUE(o->strict);
}

// The built tool, with its output going to a file: colour tags are removed.
TEST(ImportToolCommand, PlainTextWhenNotATerminal) {
  fs::path tool = fs::path(TEST_BIN_DIR) / "thornveil-import";
  if (!fs::exists(tool)) GTEST_SKIP() << "thornveil-import is not built";
  testing::TempFolder temp;
  std::string sheets = (FIXTURES / "sheets").string(), base = (FIXTURES / "base").string(),
              out = (temp.Path() / "out").string();
  auto run = testing::RunProcess(
      {tool.string(), "--sheets", sheets, "--base", base, "--out", out, "--strict", "--verbose"}, temp.Path(), true);
  ASSERT_TRUE(run.started);
  EXPECT_EQ(run.exitCode, 0);
  const std::string& text = run.out;
  // The line break must follow the name directly, so the closing colour tag has to be gone as
  // well. The byte \x1b would begin a terminal colour code.
  EXPECT_NE(text.find("ParseCostsCSV\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("<color"), std::string::npos) << text;
  EXPECT_EQ(text.find('\x1b'), std::string::npos);
}

// A passing import says so in one line; a failing one still names its fault.
TEST(ImportToolCommand, APassingImportPrintsOneLine) {
  fs::path tool = fs::path(TEST_BIN_DIR) / "thornveil-import";
  if (!fs::exists(tool)) GTEST_SKIP() << "thornveil-import is not built";
  testing::TempFolder temp;
  // The sheets are copied because one is emptied below, and the shared fixtures must stay whole
  // for the other tests.
  fs::copy(FIXTURES / "sheets", temp.Path() / "sheets", fs::copy_options::recursive);
  std::vector<std::string> args = {tool.string(),
                                   "--sheets",
                                   (temp.Path() / "sheets").string(),
                                   "--base",
                                   (FIXTURES / "base").string(),
                                   "--out",
                                   (temp.Path() / "out").string(),
                                   "--strict"};
  auto run = testing::RunProcess(args, temp.Path(), true);
  EXPECT_EQ(run.exitCode, 0) << run.out;
  // The whole output is compared, so without --verbose a single start line would already fail
  // this.
  EXPECT_EQ(run.out, "import done, 0 warnings\n");

  WriteAll(temp.Path() / "sheets" / "map_2.csv", "");
  run = testing::RunProcess(args, temp.Path(), true);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.out.find("map_2.csv: the sheet is empty"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace thornveil
