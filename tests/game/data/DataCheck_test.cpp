#include "game/data/DataCheck.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/log/Log.hpp"
#include "game/autobattler/AutoBattlerData.hpp"
#include "game/beasts/Beast_Data.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/ImportTool.hpp"
#include "game/godpowers/GodModeData.hpp"
#include "tests/support/Test_Engine.hpp"

extern char** environ;

namespace thornveil {
namespace {

namespace fs = std::filesystem;

const fs::path ASSETS = fs::path(TEST_SOURCE_ROOT) / "assets";

std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The committed default data, imported strictly into a temporary folder.
class DefaultDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(ASSETS / "sheets", sheets(), fs::copy_options::recursive);
    ASSERT_EQ(Import(), 0) << Log();
    std::string error;
    db = Game_Database::LoadFromFile(out() / ImportTool::DATABASE_FILE, error);
    ASSERT_TRUE(db) << error;
    ASSERT_TRUE(settings.LoadFromFile(out() / ImportTool::SETTINGS_FILE, error)) << error;
  }
  fs::path sheets() const { return temp.Path() / "sheets"; }
  fs::path out() const { return temp.Path() / "out"; }
  int Import() {
    ImportTool::Options o;
    o.sheets = sheets();
    o.base = ASSETS / "records";
    o.out = out();
    o.strict = true;
    return ImportTool::Run(o);
  }
  std::string Log() {
    std::string all;
    for (auto& e : capture->Entries()) all += e.text + "\n";
    return all;
  }
  static std::string Describe(const std::vector<DataCheck::Failure>& failures) {
    std::string all;
    for (auto& f : failures) all += f.ToString() + "\n";
    return all;
  }

  testing::TempFolder temp;
  engine::ScopedLogCapture capture;
  std::unique_ptr<Game_Database> db;
  Game_Settings settings;
};

TEST_F(DefaultDataTest, ImportsWithoutWarningsAndPassesEveryRule) {
  for (auto& e : capture->Entries()) EXPECT_LT(e.level, engine::LogLevel::Warning) << e.text;
  auto failures = DataCheck::Run(*db, settings);
  EXPECT_TRUE(failures.empty()) << Describe(failures);
  auto sheetFailures = DataCheck::CheckSettingsSheet(sheets() / "game_settings.csv");
  EXPECT_TRUE(sheetFailures.empty()) << Describe(sheetFailures);
  EXPECT_EQ(settings.gameSettingData.totalResourcesAmountTiers.size(), 5u);
}

TEST_F(DefaultDataTest, SeededFaultsNameTheirRuleAndRow) {
  struct Case {
    const char* name;
    std::function<void(Game_Database&)> seed;
    const char* rule;
    const char* row;
  };
  const Case cases[] = {
      {"boss chest removed",
       [](Game_Database& d) {
         auto& rows = d.chestList.datas;
         std::erase_if(rows, [](auto& r) { return r.uid == "BOSS_CHEST_004"; });
       },
       "fixed-uid", "chest BOSS_CHEST_004"},
      {"four beast levels",
       [](Game_Database& d) { d.beast_Spawn_List.datas.resize(5); },  // the marker row and four levels
       "beast-levels", "$.beast_Spawn_List.datas"},
      {"unknown drop in a resource state",
       [](Game_Database& d) { d.resources_State_Datas[2].resource_State_Datas[1].dropResourceUID = "DROP_NOWHERE"; },
       "drop-reference", "$.resources_State_Datas[2].resource_State_Datas[1]"},
      {"invader set unit without a battle record",
       [](Game_Database& d) {
         std::erase_if(d.autoBattlerDatas,
                       [](auto& a) { return a.character == autobattler_data::Character::Zombie3; });
       },
       "fighter-reference", "$.invaderSetListData.datas[2]"},
      {"empty god-power slot", [](Game_Database& d) { d.godModeDatas[6] = GodModeData{}; }, "god-power-slots",
       "$.godModeDatas[6]"},
  };
  for (auto& c : cases) {
    std::string error;
    auto copy = Game_Database::LoadFromFile(out() / ImportTool::DATABASE_FILE, error);
    ASSERT_TRUE(copy) << error;
    c.seed(*copy);
    auto failures = DataCheck::Run(*copy, settings);
    ASSERT_EQ(failures.size(), 1u) << c.name << "\n" << Describe(failures);
    EXPECT_EQ(failures[0].rule, c.rule) << c.name;
    EXPECT_EQ(failures[0].row.rfind(c.row, 0), 0u) << c.name << ": " << failures[0].row;
  }
}

TEST_F(DefaultDataTest, EveryAssetAndTextKeyResolvesAndAMissingOneIsNamed) {
  auto failures = DataCheck::CheckAssets(*db, ASSETS);
  EXPECT_TRUE(failures.empty()) << Describe(failures);

  db->resources_Drop_Datas[1].icons.iconAA.subObjectName = "icon_nowhere";
  db->autoBattlerDatas[0].textPop = "pop_nowhere";
  failures = DataCheck::CheckAssets(*db, ASSETS);
  ASSERT_EQ(failures.size(), 2u) << Describe(failures);
  EXPECT_EQ(failures[0].rule, "asset-key");
  EXPECT_EQ(failures[0].row, "$.resources_Drop_Datas[1].iconAA");
  EXPECT_EQ(failures[1].rule, "text-key");
  EXPECT_EQ(failures[1].row, "$.autoBattlerDatas[0]");
}

TEST_F(DefaultDataTest, AMissingTuningKeyIsNamed) {
  auto file = sheets() / "game_settings.csv";
  auto text = ReadAll(file);
  auto at = text.find(",Initial Food,");
  ASSERT_NE(at, std::string::npos);
  auto end = text.find('\n', at);
  text.erase(at, end - at + 1);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  auto failures = DataCheck::CheckSettingsSheet(file);
  ASSERT_EQ(failures.size(), 1u) << Describe(failures);
  EXPECT_EQ(failures[0].rule, "tuning-values");
  EXPECT_NE(failures[0].what.find("initialFood"), std::string::npos);
}

TEST_F(DefaultDataTest, ADividerOfZeroStopsTheImportAtItsCell) {
  auto file = sheets() / "wiseman_request_list.csv";
  auto text = ReadAll(file);
  // Row 2 of the sheet (line 3): Divider is the eighth cell.
  auto at = text.find("Food,20,Harvester,Hunter,1.1,,1,1");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 33, "Food,20,Harvester,Hunter,1.1,,0,1");
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  fs::remove_all(out());
  capture->Clear();
  EXPECT_EQ(Import(), 1);
  EXPECT_NE(Log().find("wiseman_request_list.csv:3: column \"Divider\""), std::string::npos) << Log();
  EXPECT_FALSE(fs::exists(out() / ImportTool::DATABASE_FILE));
}

TEST_F(DefaultDataTest, GatheringCostsAndHirePricesArePositiveInEveryWorld) {
  using worker_group::Classes;
  const std::pair<Classes, Costs::Action> gathering[] = {
      {Classes::Woodcutter, Costs::Action::WoodcutterCutting}, {Classes::Harvester, Costs::Action::HarvesterCutting},
      {Classes::Miner, Costs::Action::MinerCutting},           {Classes::Hunter, Costs::Action::HunterHunting},
      {Classes::Farmer, Costs::Action::FarmerCutting}};
  ASSERT_EQ(db->new_Worker_Order.size(), 3u);
  for (int world = 0; world < 3; ++world) {
    for (auto [classes, action] : gathering) {
      for (int workers : {1, 5, 30}) {
        auto cost = db->costs.GetCost(classes, action, static_cast<float>(workers),
                                      static_cast<float>(db->costs.GetGatherValue(classes, 1)));
        EXPECT_GT(cost.costAmount, 0) << "world " << world + 1 << " class " << static_cast<int>(classes);
      }
      EXPECT_GT(db->costs.GetGatherValue(classes, 1), 0);
    }
    auto& hire = db->new_Worker_Order[world].datas;
    ASSERT_GT(hire.size(), 30u);
    for (int n = 1; n <= 30; ++n) {
      EXPECT_EQ(hire[n].workerAmount, n) << "world " << world + 1;
      EXPECT_GT(hire[n].resource_Need, 0) << "world " << world + 1 << " workers " << n;
    }
  }
}

}  // namespace
}  // namespace thornveil

namespace thornveil {
namespace {

// The command the build runs: a removed fixed row fails it with the rule and the row in its output.
TEST_F(DefaultDataTest, TheCheckCommandFailsOnASeededFaultAndNamesIt) {
  fs::path tool = fs::path(TEST_BIN_DIR) / "thornveil-import";
  if (!fs::exists(tool)) GTEST_SKIP() << "thornveil-import is not built";
  auto run = [&](const fs::path& data, int& code) {
    auto log = temp.Path() / "check.txt";
    std::vector<std::string> args = {tool.string(), "check", "--data", data.string(), "--sheets", sheets().string(),
                                     "--assets", ASSETS.string()};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    EXPECT_EQ(posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ReadAll(log);
  };
  int code = -1;
  auto output = run(out(), code);
  EXPECT_EQ(code, 0) << output;

  auto file = sheets() / "chest_list.csv";
  auto text = ReadAll(file);
  auto at = text.find(",4,BOSS_CHEST_004,");
  ASSERT_NE(at, std::string::npos);
  text.replace(at, 18, ",4,BOSS_CHEST_005,");
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  ASSERT_EQ(Import(), 0) << Log();
  output = run(out(), code);
  EXPECT_EQ(code, 1);
  EXPECT_NE(output.find("check failed: fixed-uid: chest BOSS_CHEST_004: missing"), std::string::npos) << output;
}

}  // namespace
}  // namespace thornveil
