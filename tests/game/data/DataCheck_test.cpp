/*
 * Runs the game's data checks over the committed sheets and records, first untouched, where they
 * must find nothing, then with faults seeded, where a failure must name its rule and row. The main
 * fixture copies the sheets to a temporary folder, imports them and loads the resulting database
 * and settings before each test. Tests then alter loaded records in memory, or edit the copied
 * sheets and import again. Later groups run the built command-line tool, preload the installed
 * data through the engine and start the game headless. Many expected rows hold list positions, so
 * they follow the order of the sheets.
 */
#include "game/data/DataCheck.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <stdexcept>

#include "engine/anim/AnimatorGraph.hpp"
#include "engine/assets/AssetFolder.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/log/Log.hpp"
#include "engine/storage/Storage.hpp"
#include "game/autobattler/AutoBattlerData.hpp"
#include "game/autobattler/AutoBattlerLineups.hpp"
#include "game/beasts/Beast_Data.hpp"
#include "game/beasts/BossType.hpp"
#include "game/data/DataTemplates.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/ImportTool.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/GetAsset.hpp"
#include "game/godpowers/GodModeData.hpp"
#include "game/world/Map_Generator_Data.hpp"
#include "tests/support/Run_Process.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;

// TEST_SOURCE_ROOT is set when the tests are compiled, so the path needs no argument at run time.
// Tests that need a changed file edit a copy in a temporary folder and leave this tree as it is.
const fs::path ASSETS = fs::path(TEST_SOURCE_ROOT) / "assets";

// Binary mode keeps carriage returns and byte counts as they are, which matters because several
// tests write the edited text back. A file that cannot be opened gives an empty string and no
// error.
std::string ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// The committed default data, imported strictly into a temporary folder.
class DefaultDataTest : public ::testing::Test {
 protected:
  // Runs before each test, in an order that matters: the sheets must be copied before Import reads
  // them, and both load calls read what Import wrote. The ASSERTs are fatal, so a test body does
  // not start on data that failed to load; the messages carry the import log or the load error.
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
  // Returns the tool's exit code, 0 on success and 1 when a cell stops it. The sheets come from
  // the test's copy, but the base records are read from the committed folder. A test that edits a
  // sheet calls this again; db and settings still keep what SetUp loaded, so it must load the new
  // database itself or run the command over out().
  int Import() {
    ImportTool::Options o;
    o.sheets = sheets();
    o.base = ASSETS / "records";
    o.out = out();
    o.strict = true;
    return ImportTool::Run(o);
  }
  // Joins the captured texts of all levels, so a test interested in one particular import clears
  // the capture first.
  std::string Log() {
    std::string all;
    for (auto& e : capture->Entries()) all += e.text + "\n";
    return all;
  }
  // Parses the imported map file anew on each call, so a case may damage the result without
  // reaching the next one. A parse error is reported without stopping, and the caller then gets
  // whatever was filled in.
  Map_Generator_Data Maps() {
    Map_Generator_Data maps;
    auto r = engine::json::FromJson(ReadAll(out() / ImportTool::MAP_FILE), maps);
    EXPECT_TRUE(r) << r.ToString();
    return maps;
  }
  // Ends each failure with a line break, which lets tests search for a text plus the break and so
  // demand that the line ends there. No failures give an empty string.
  static std::string Describe(const std::vector<DataCheck::Failure>& failures) {
    std::string all;
    for (auto& f : failures) all += f.ToString() + "\n";
    return all;
  }
  // The command the build runs over the data, as `thornveil-import check --data <out> <args>`,
  // its standard error merged into its output.
  static fs::path ImportCommand() { return fs::path(TEST_BIN_DIR) / "thornveil-import"; }
  // The command reads out(), not the database held in memory, so a fault must be seeded in a sheet
  // and imported before this runs. A failed start is a non-fatal expectation, and the result still
  // goes back to the caller.
  testing::ProcessRun Check(const std::vector<std::string>& args) {
    std::vector<std::string> all{ImportCommand().string(), "check", "--data", out().string()};
    all.insert(all.end(), args.begin(), args.end());
    auto r = testing::RunProcess(all, temp.Path(), true);
    EXPECT_TRUE(r.started);
    return r;
  }
  // Rewrites a copied file with the first `from` replaced by `to`; false when `from` is not there.
  static bool ReplaceInFile(const fs::path& file, const std::string& from, const std::string& to) {
    // The whole text is read before the file is opened for writing, since trunc empties it at
    // once. Callers assert the result: when a committed sheet changes and `from` no longer occurs,
    // the test stops there and does not go on with an undamaged copy.
    auto text = ReadAll(file);
    auto at = text.find(from);
    if (at == std::string::npos) return false;
    text.replace(at, from.size(), to);
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    return true;
  }

  // Each test gets its own folder, so an edited sheet does not reach another test.
  testing::TempFolder temp;
  // Built with the fixture, before SetUp, so it holds the log of the first import as well.
  engine::ScopedLogCapture capture;
  std::unique_ptr<Game_Database> db;
  Game_Settings settings;
};

TEST_F(DefaultDataTest, ImportsWithoutWarningsAndPassesEveryRule) {
  // The capture covers the import and both loads done in SetUp, so a warning from any of them
  // fails the test even though the strict import returned 0.
  for (auto& e : capture->Entries()) EXPECT_LT(e.level, engine::LogLevel::Warning) << e.text;
  auto failures = DataCheck::Run(*db, settings);
  EXPECT_TRUE(failures.empty()) << Describe(failures);
  auto sheetFailures = DataCheck::CheckSettingsSheet(sheets() / "game_settings.csv");
  EXPECT_TRUE(sheetFailures.empty()) << Describe(sheetFailures);
  // A tier list of another length fails here even when no rule objects to it.
  EXPECT_EQ(settings.gameSettingData.totalResourcesAmountTiers.size(), 5u);
  auto mapFailures = DataCheck::CheckMaps(Maps());
  EXPECT_TRUE(mapFailures.empty()) << Describe(mapFailures);
}

// Zone rings the generator could not fill, or would fill off the map, name their sheet and row.
TEST_F(DefaultDataTest, MapRowsThatBreakTheRingsNameTheirSheetAndRow) {
  // Each seed damages a freshly parsed map set. List positions start at 0 while sheets and rows
  // are named from 1, so maps[1].datas.back() is reported as map_2.csv row 6 and maps[0].datas[2]
  // as map_1.csv row 3. `what` is a part of the message, not the whole.
  struct Case {
    const char* name;
    std::function<void(Map_Generator_Data&)> seed;
    const char* row;
    const char* what;
  };
  // The first case is just over the limit: 6.3 x 18 = 113.4, and the map's edge is at 112. The
  // second makes two radii equal, which shows that equal neighbours already fail.
  const Case cases[] = {
      {"last ring past the edge", [](Map_Generator_Data& m) { m.maps[1].datas.back().radius = 6.3f; },
       "map_2.csv row 6 (sector 6)", "the last radius 6.3 x 18 reaches past the map's edge at 112"},
      {"a ring inside the one before",
       [](Map_Generator_Data& m) { m.maps[0].datas[2].radius = m.maps[0].datas[1].radius; },
       "map_1.csv row 3 (sector 3)", "must be above the previous row's"},
      {"first radius 0", [](Map_Generator_Data& m) { m.maps[2].datas[0].radius = 0.0f; }, "map_3.csv row 1 (sector 1)",
       "radius 0 must be above 0"},
      {"level range upside down",
       [](Map_Generator_Data& m) {
         // Just the stone pair is turned round, with 4 as the least and 2 as the most, so the
         // message must name that pair of fields.
         m.maps[0].datas[3].minResourceLvStone = 4;
         m.maps[0].datas[3].maxResourceLvStone = 2;
       },
       "map_1.csv row 4 (sector 4)", "maxResourceLvStone 2 is below minResourceLvStone 4"},
      {"no ratio",
       [](Map_Generator_Data& m) {
         // The chained assignment clears the four ratios together. The message asks for a ratio
         // above 0, so one left over would keep the row valid.
         auto& z = m.maps[2].datas[4];
         z.treeRatio = z.fruitsRatio = z.stoneRatio = z.marbleRatio = 0;
       },
       "map_3.csv row 5 (sector 5)", "needs a ratio above 0"},
      {"a world without a map", [](Map_Generator_Data& m) { m.maps.pop_back(); }, "$.maps", "needs a map for each"},
  };
  for (auto& c : cases) {
    auto maps = Maps();
    c.seed(maps);
    auto failures = DataCheck::CheckMaps(maps);
    // Fatal, since failures[0] is read next. The exact count also shows that the seed upsets one
    // rule and that the other rows raise nothing.
    ASSERT_EQ(failures.size(), 1u) << c.name << "\n" << Describe(failures);
    EXPECT_EQ(failures[0].rule, "map-zones") << c.name;
    EXPECT_EQ(failures[0].row, c.row) << c.name;
    EXPECT_NE(failures[0].what.find(c.what), std::string::npos) << c.name << ": " << failures[0].what;
  }
}

// One fault is seeded per case and exactly one failure must come back, so a seed has to leave the
// other rules satisfied. That is why some cases change two places: renaming the sku of IAP_039 in
// the pack alone would leave the price table with the old one.
TEST_F(DefaultDataTest, SeededFaultsNameTheirRuleAndRow) {
  struct Case {
    const char* name;
    std::function<void(Game_Database&)> seed;
    const char* rule;
    const char* row;
  };
  // The positions in the expected rows are those of the imported lists, so adding or moving a
  // sheet row can shift them. The row is where the check reports, which need not be where the seed
  // wrote: the case of one sku sold by two kinds changes iap_Hiring_Board_Datas[0] and is reported
  // at iap_Other_Datas[8].
  const Case cases[] = {
      {"boss chest removed",
       [](Game_Database& d) {
         // The chest is looked for by uid and not by position, so there is no row left to point at
         // and the failure names the uid itself.
         auto& rows = d.chestList.datas;
         std::erase_if(rows, [](auto& r) { return r.uid == "BOSS_CHEST_004"; });
       },
       "fixed-uid", "chest BOSS_CHEST_004"},
      {"four beast levels", [](Game_Database& d) { d.beast_Spawn_List.datas.resize(4); }, "beast-levels",
       "$.beast_Spawn_List.datas"},
      {"a marker row in place of level 1", [](Game_Database& d) { d.beast_Spawn_List.datas[0].lv = 0; }, "beast-levels",
       "$.beast_Spawn_List.datas[0]"},
      {"boss at a wandering level", [](Game_Database& d) { d.beast_Data[1].level = 2; },  // BEAST_002
       "boss-beasts", "$.beast_Data[1] (BEAST_002)"},
      {"wandering boss", [](Game_Database& d) { d.beast_Data[11].isWandering = true; },  // BEAST_012
       "boss-beasts", "$.beast_Data[11] (BEAST_012)"},
      {"boss piece misnamed",
       [](Game_Database& d) { d.beast_Data[8].bossPieceData.datas[2].uid = "BEAST_009_PIECE_9"; }, "boss-beasts",
       "$.beast_Data[8] (BEAST_009).bossPieceData.datas[2]"},
      {"hunter level names a boss", [](Game_Database& d) { d.beast_Spawn_List.datas[3].huntedMob6 = "BEAST_011"; },
       "boss-beasts", "$.beast_Spawn_List.datas[3]"},
      {"an aura value above the whole",
       [](Game_Database& d) {
         // 0.2 is accepted and 1.5 is not, so the failure has to point at the second value, index
         // 1.
         d.beast_Data[10].bossDebuffValues = {0.2f, 1.5f};
       },
       "boss-beasts", "$.beast_Data[10] (BEAST_011).bossDebuffValues[1]"},
      {"a negative aura value", [](Game_Database& d) { d.beast_Data[1].bossDebuffValues = {-0.1f}; }, "boss-beasts",
       "$.beast_Data[1] (BEAST_002).bossDebuffValues[0]"},
      {"a world no boss can come to",
       [](Game_Database& d) {
         // Zeroing the second world's chance in each row leaves that world without a boss. The
         // failure names the whole list, because no single row is at fault.
         for (auto& row : d.bossSpawnList.datas) row.world2Chance = 0.0f;
       },
       "boss-beasts", "$.bossSpawnList.datas"},
      {"unknown drop in a resource state",
       [](Game_Database& d) { d.resources_State_Datas[2].resource_State_Datas[1].dropResourceUID = "DROP_NOWHERE"; },
       "drop-reference", "$.resources_State_Datas[2].resource_State_Datas[1]"},
      {"invader set unit without a battle record",
       [](Game_Database& d) {
         // Every character of the enumeration has its record: a number past it has none.
         d.invaderSetListData.datas[2].character3 = static_cast<autobattler_data::Character>(47);
       },
       "fighter-reference", "$.invaderSetListData.datas[2]"},
      {"empty god-power slot", [](Game_Database& d) { d.godModeDatas[6] = GodModeData{}; }, "god-power-slots",
       "$.godModeDatas[6]"},
      {"a god power put on sale that the rewards dialog does not present",
       [](Game_Database& d) { d.godModeDatas[3].isComingSoon = false; },  // GOD_HORDEOFPETS, IAP_033
       "important-rewards", "$.godModeDatas[3]"},
      {"a tree pack without its stump", [](Game_Database& d) { d.treeSpirtePacks[1].spritesAA.pop_back(); },
       "node-looks", "$.treeSpirtePacks[1]"},
      {"a marble skin pack of the third world without its stump",
       [](Game_Database& d) { d.marbleSkinDatas[1].spirtePacks[2].spritesAA.resize(3); }, "node-looks",
       "$.marbleSkinDatas[1].spirtePacks[2]"},
      {"a house site that is built before any work",
       [](Game_Database& d) {
         // With one state left there is no stage before the built look. The hits a site needs are
         // the sum over the states before its last, as a later test adds them up, so here the sum
         // is 0.
         for (auto& t : d.resources_State_Datas)
           if (t.uid == "STATE_SITE_HOUSE_1") t.resource_State_Datas.resize(1);
       },
       "site-rows", "$.siteDatas[0] (SITE_HOUSE_1)"},
      {"a site without its look pack", [](Game_Database& d) { d.siteDatas[10].spritePack = 40; }, "site-rows",
       "$.siteDatas[10] (SITE_HOTSPRING)"},
      {"a pink bean a builder would work",
       [](Game_Database& d) {
         // A node's workers are decided by its state table, so the seed changes the table that the
         // bean uses, while the failure names the node row.
         for (auto& t : d.resources_State_Datas)
           if (t.uid == "STATE_PINK_BEAN") t.worker_Group_Type = worker_group::Classes::Builder;
       },
       "explorer-nodes", "node row RES_PINK_BEAN"},
      {"a portal a woodcutter would work",
       [](Game_Database& d) {
         for (auto& t : d.resources_State_Datas)
           if (t.uid == "STATE_PORTAL") t.worker_Group_Type = worker_group::Classes::Woodcutter;
       },
       "explorer-nodes", "node row RES_PORTAL"},
      {"a dungeon without its node row",
       [](Game_Database& d) {
         // Renaming leaves the list's length and the positions of the other rows alone, while a
         // look-up by the old uid finds nothing.
         for (auto& r : d.siteDatas)
           if (r.uid == "RES_DUNGEON") r.uid = "RES_DUNGEON_OLD";
       },
       "explorer-nodes", "node row RES_DUNGEON"},
      {"no price to open a portal",
       [](Game_Database& d) {
         // Without a row for the action, GetCost falls back to a row of the class or to the empty
         // cost, so opening a portal would get another order's price or none.
         std::erase_if(d.costs.datas, [](auto& r) { return r.action == Costs::Action::ExplorePortal; });
       },
       "explore-portal-cost", "$.costs.datas"},
      {"a portal that opens for nothing",
       [](Game_Database& d) {
         // The row stays and only its price goes, so this failure can point at the row itself.
         // With the row erased, as in the case before, there is just the list to name.
         for (auto& r : d.costs.datas)
           if (r.action == Costs::Action::ExplorePortal) r.initialCost = 0;
       },
       "explore-portal-cost", "$.costs.datas[13]"},
      {"a stone house without its picture with two bed upgrades",
       [](Game_Database& d) { d.siteDatas[1].tier2_3AA = {}; }, "building-pictures", "$.siteDatas[1] (SITE_HOUSE_2)"},
      {"a marble farm without its picture", [](Game_Database& d) { d.siteDatas[2].tier3AA = {}; }, "building-pictures",
       "$.siteDatas[2] (SITE_FARM_1)"},
      {"no plot row for a marble farm", [](Game_Database& d) { d.farmDatas.resize(2); }, "building-pictures",
       "$.farmDatas"},
      {"no plot pack for a marble farm", [](Game_Database& d) { d.farmSpirtePacks.resize(2); }, "building-pictures",
       "$.farmSpirtePacks"},
      {"a stone farm's plot pack without a look", [](Game_Database& d) { d.farmSpirtePacks[1].spritesAA.clear(); },
       "building-pictures", "$.farmSpirtePacks[1]"},
      {"a second world's farm skin short of the marble pack",
       [](Game_Database& d) { d.farmSkinDatas[1].spirtePacks.resize(2); }, "building-pictures",
       "$.farmSkinDatas[1].spirtePacks"},
      {"a site row named like a tree row",
       [](Game_Database& d) {
         d.siteDatas[9].uid = "TREE_2";  // the portal, which no decoration row names
       },
       "site-rows", "$.siteDatas[9] (TREE_2)"},
      {"a world whose damage rate takes the whole hit", [](Game_Database& d) { d.mapDamageRates[1] = 1.0f; },
       "map-damage-rates", "$.mapDamageRates[1]"},
      {"a world whose damage rate adds to the hit", [](Game_Database& d) { d.mapDamageRates[2] = -0.1f; },
       "map-damage-rates", "$.mapDamageRates[2]"},
      {"a build-order row of no kind",
       [](Game_Database& d) {
         auto& row = d.new_Building_Order[1].datas[2];
         // With the four flags cleared the row names no kind of building. Clearing them together
         // spares the test from knowing which one the sheet had set.
         row.isDecoration = row.isFarm = row.isHouse = row.isStatue = false;
       },
       "build-order", "$.new_Building_Order[1].datas[2]"},
      {"a house site the completing hit would not raise",
       [](Game_Database& d) {
         // The number is taken from the check's own constant, so the case follows a change of the
         // limit.
         for (auto& t : d.resources_State_Datas)
           if (t.uid == "STATE_SITE_HOUSE_2") t.resource_State_Datas[0].hitCount = DataCheck::MAX_SITE_HIT_POINTS;
       },
       "site-rows", "$.siteDatas[1] (SITE_HOUSE_2)"},
      {"a feature key without its unlock row",
       [](Game_Database& d) { std::erase_if(d.unlock_List.datas, [](auto& r) { return r.unlockFeature == "MAP"; }); },
       "unlock-rows", "$.unlock_List"},
      {"an unlock row for a key the game lacks",
       [](Game_Database& d) {
         // The new row goes to the end, so the expected index 32 means that the sheet holds 32
         // unlock rows. One more row in the sheet moves it to 33.
         d.unlock_List.datas.push_back(Unlock_List::Data{"TREASURY", {}});
       },
       "unlock-rows", "$.unlock_List.datas[32]"},
      {"an unlock reward naming no drop record",
       [](Game_Database& d) { d.unlock_List.datas[1].notifications[0].reward = "DROP_NOWHERE"; }, "reward-reference",
       "$.unlock_List.datas[1].notifications[0]"},
      {"a decoration produce row without its site",
       [](Game_Database& d) { d.decoration_List.datas[1].uid = "DECORATION_FOUNTAIN"; }, "site-rows",
       "$.decoration_List.datas[1]"},
      {"a decoration whose least drop is above its most",
       [](Game_Database& d) { d.decoration_List.datas[0].minDrop = d.decoration_List.datas[0].maxDrop + 1; },
       "decoration-drops", "$.decoration_List.datas[0]"},
      {"a decoration producing in no time", [](Game_Database& d) { d.decoration_List.datas[2].produceTime = 0.0f; },
       "decoration-drops", "$.decoration_List.datas[2]"},
      {"a decoration dropping no currency", [](Game_Database& d) { d.decoration_List.datas[1].dropType = "pebble"; },
       "decoration-drops", "$.decoration_List.datas[1]"},
      {"an unset hurt tint would hide the knocked-out body",
       [](Game_Database& d) {
         d.redColor = engine::Color{0, 0, 0, 0};
       },
       "injury-colours", "$.redColor"},
      {"an unset worker bar colour", [](Game_Database& d) { d.workerHpBarColor.a = 0.0f; }, "injury-colours",
       "$.workerHpBarColor"},
      {"no special-hire row for eggs",
       [](Game_Database& d) {
         std::erase_if(d.hiringBoardList.datas,
                       [](auto& r) { return r.specialType == hiring_board_panel::SpecialType::Eggs; });
       },
       "hiring", "$.hiringBoardList.datas"},
      {"every special-hire chance 0",
       [](Game_Database& d) {
         // The chances are cleared in the whole list, and the list is what the failure names, as
         // no single row is wrong by itself.
         for (auto& r : d.hiringBoardList.datas) r.chance = 0.0f;
       },
       "hiring", "$.hiringBoardList.datas"},
      {"a merchant without the hero look its offers select",
       [](Game_Database& d) { d.merchant.animatorControllerHeroAA = {}; }, "hiring",
       "$.merchant.animatorControllerHeroAA"},
      {"a merchant without a pet look", [](Game_Database& d) { d.merchant.subClassAnimatorDatas.pop_back(); }, "hiring",
       "$.merchant.subClassAnimatorDatas"},
      {"a world without hiring order rows", [](Game_Database& d) { d.new_Worker_Order[2].datas.clear(); }, "cost-lists",
       "$.new_Worker_Order[2].datas"},
      {"a dino fighter's body that strikes an area",
       [](Game_Database& d) { d.dinoFighterStyle2Data.beastAttackType = BeastAttackType::area; }, "hunter-bodies",
       "$.dinoFighterStyle2Data"},
      {"a hunter's body whose shots stop short of the flat height",
       [](Game_Database& d) { d.hunterBodyData.projectileStopDistance = 0.05f; }, "hunter-bodies", "$.hunterBodyData"},
      {"a hunter's body that throws without speed", [](Game_Database& d) { d.hunterBodyData.projectilePower = 0.0f; },
       "projectile-power", "$.hunterBodyData"},
      {"a wild thrower without speed", [](Game_Database& d) { d.beast_Data[4].projectilePower = 0.0f; },  // BEAST_005
       "projectile-power", "$.beast_Data[4] (BEAST_005)"},
      {"a fixed pack kept as a gem product",
       [](Game_Database& d) {
         // The uid still exists afterwards, but in the gem list, so the check must look for it
         // among the packs and not just anywhere. `it` is read before the erase, which invalidates
         // it.
         auto& packs = d.iap_Pack_Datas;
         auto it = std::find_if(packs.begin(), packs.end(), [](auto& p) { return p.uid == "IAP_028"; });
         IAP_Gem_Data gem;
         gem.uid = it->uid;
         packs.erase(it);
         d.iap_Gem_Datas.push_back(gem);
       },
       "fixed-uid", "product IAP_028"},
      {"a small tile removed",
       [](Game_Database& d) { std::erase_if(d.iap_Resource_Datas, [](auto& r) { return r.uid == "IAP_019"; }); },
       "fixed-uid", "product IAP_019"},
      {"a world's hot spring removed",
       [](Game_Database& d) { std::erase_if(d.iap_Other_Datas, [](auto& r) { return r.uid == "IAP_017_W3"; }); },
       "fixed-uid", "product IAP_017_W3"},
      {"a world without its commander product", [](Game_Database& d) { d.commanderIAPUids.pop_back(); }, "fixed-uid",
       "$.commanderIAPUids"},
      {"a commander product that is no special product",
       [](Game_Database& d) { std::erase_if(d.iap_Other_Datas, [](auto& r) { return r.uid == "IAP_040_W2"; }); },
       "fixed-uid", "product IAP_040_W2"},
      {"a world's hot spring without the sku the game buys it by",
       [](Game_Database& d) {
         for (auto& r : d.iap_Other_Datas)
           if (r.uid == "IAP_017_W2") r.sku.clear();
       },
       "fixed-uid", "product IAP_017_W2"},
      {"a named pack with another identifier",
       [](Game_Database& d) {
         // Pack and price table are renamed together, so the new sku still has its price row and
         // the one thing left to fail is the fixed pairing of uid and sku.
         for (auto& p : d.iap_Pack_Datas)
           if (p.uid == "IAP_039") p.sku = "thornveil_farmer_pack_02";
         for (auto& s : d.localizePriceDatabase.skuDatas)
           if (s.sku == "thornveil_farmer_pack_01") s.sku = "thornveil_farmer_pack_02";
       },
       "fixed-uid", "product IAP_039"},
      {"a third world's pack offered in every world",
       [](Game_Database& d) {
         // -1 stands for every world here, while a number from 0 names a single world: the next
         // case offers the first world's pack in the second by setting 1.
         for (auto& p : d.iap_Pack_Datas)
           if (p.uid == "IAP_004-B_W3") p.worldIndex = -1;
       },
       "fixed-uid", "product IAP_004-B_W3"},
      {"the first world's form of a pack offered in the second",
       [](Game_Database& d) {
         for (auto& p : d.iap_Pack_Datas)
           if (p.uid == "IAP_045") p.worldIndex = 1;
       },
       "fixed-uid", "product IAP_045"},
      {"a world's commander product offered in another world",
       [](Game_Database& d) {
         for (auto& r : d.iap_Other_Datas)
           if (r.uid == "IAP_040_W3") r.worldIndex = 1;
       },
       "fixed-uid", "product IAP_040_W3"},
      {"a resource product of a currency no wiseman row rewards",
       [](Game_Database& d) {
         for (auto& r : d.iap_Resource_Datas)
           if (r.uid == "RES_MARBLE") r.currency = CurrencyType::Key;
       },
       "shop-resources", "$.iap_Resource_Datas[2] (RES_MARBLE)"},
      {"a hired class the hiring board does not sell",
       [](Game_Database& d) {
         std::erase_if(d.iap_Hiring_Board_Datas, [](auto& r) { return r._class == worker_group::Classes::Builder; });
       },
       "shop-hiring", "$.iap_Hiring_Board_Datas"},
      {"one sku sold by two kinds", [](Game_Database& d) { d.iap_Hiring_Board_Datas[0].sku = "thornveil_meteor"; },
       "shop-skus", "$.iap_Other_Datas[8] (IAP_036)"},
      {"a money-priced sku without a country's price",
       [](Game_Database& d) {
         // One price is taken out, the TH one of price id 8, and the failure names the sku that
         // uses the id, not the missing price row.
         auto& rows = d.localizePriceDatabase.localizePricingDatas;
         std::erase_if(rows, [](auto& r) { return r.id == 8 && r.countryCode == "TH"; });
       },
       "price-rows", "sku thornveil_all_god_power"},
      {"a sku row with price id 0",
       [](Game_Database& d) {
         // The expected row stops at the open bracket, because the new entry's index depends on
         // how many sku rows the sheet has.
         d.localizePriceDatabase.skuDatas.push_back({"x", "y", 0});
       },
       "price-rows", "$.localizePriceDatabase.skuDatas["},
      {"a pack entry of no workers",
       [](Game_Database& d) {
         // The amounts 0 here and 101 in the next case lie on the two sides of the range accepted
         // for workers.
         for (auto& p : d.iap_Pack_Datas)
           if (p.uid == "IAP_001") p.datas[0].costOrReward = 0;
       },
       "pack-entries", "$.iap_Pack_Datas[0].datas[0] (IAP_001)"},
      {"a pack entry of 101 workers",
       [](Game_Database& d) {
         for (auto& p : d.iap_Pack_Datas)
           if (p.uid == "IAP_001") p.datas[0].costOrReward = 101;
       },
       "pack-entries", "$.iap_Pack_Datas[0].datas[0] (IAP_001)"},
      {"a pack entry that grants nothing",
       [](Game_Database& d) {
         for (auto& p : d.iap_Pack_Datas)
           if (p.uid == "IAP_001") p.datas.push_back({});
       },
       "pack-entries", "$.iap_Pack_Datas[0].datas["},
      {"a special product's amount below 1",
       [](Game_Database& d) {
         // Added as a new entry, so the product's own amounts stay as they were and the failure
         // can only come from the -5.
         IAP_Pack_Data::Data gems;
         gems.currency = CurrencyType::Gem;
         gems.costOrReward = -5;
         d.iap_Other_Datas[0].datas.push_back(gems);
       },
       "pack-entries", "$.iap_Other_Datas[0].datas["},
      {"an invader set without characters",
       [](Game_Database& d) {
         auto& r = d.invaderSetListData.datas[0];
         r.character1 = r.character2 = r.character3 = r.character4 = r.character5 = r.character6 =
             autobattler_data::Character::None;
       },
       "invader-set-list", "$.invaderSetListData.datas[0]"},
      {"four invader star budgets", [](Game_Database& d) { d.invaderSetListData.maxLevelStars.resize(4); },
       "invader-set-list", "$.invaderSetListData.maxLevelStars"},
      {"no invader set for level 5",
       [](Game_Database& d) {
         for (auto& r : d.invaderSetListData.datas) r.isLv5 = false;
       },
       "invader-set-list", "$.invaderSetListData.datas"},
      {"a six-star invader",
       [](Game_Database& d) {
         // The fighter is found through the first set's own first slot, so the case keeps working
         // when the sheet names another character there.
         for (auto& a : d.autoBattlerDatas)
           if (a.character == d.invaderSetListData.datas[0].character1) a.stars = 6;
       },
       "invader-set-list", "$.invaderSetListData.datas[0]"},
  };
  for (auto& c : cases) {
    std::string error;
    // Loaded from the file again for each case, because a seed changes the records in place and
    // the faults would otherwise pile up from case to case.
    auto copy = Game_Database::LoadFromFile(out() / ImportTool::DATABASE_FILE, error);
    ASSERT_TRUE(copy) << error;
    c.seed(*copy);
    auto failures = DataCheck::Run(*copy, settings);
    ASSERT_EQ(failures.size(), 1u) << c.name << "\n" << Describe(failures);
    EXPECT_EQ(failures[0].rule, c.rule) << c.name;
    // rfind with position 0 can match only at the very start, so this is a test for a prefix. It
    // lets an expected row leave off an index or a tail that the case does not fix.
    EXPECT_EQ(failures[0].row.rfind(c.row, 0), 0u) << c.name << ": " << failures[0].row;
  }
}

// The battle's records: one per character at its own index, a row for every ability a slot
// names and none for None or twice, fighters that can hit, move and shoot, one record per
// worker kind, a fighter and a slot claimer for every boss, and a worker speed for fighters to
// move by.
TEST_F(DefaultDataTest, EachBattleRuleFailsNamingItsRow) {
  using A = autobattler_data::Ability;
  using Ch = autobattler_data::Character;
  // Returns a reference so that a seed changes the record inside the loaded copy. A missing
  // character throws, which GoogleTest reports as a failure of the test.
  auto find = [](Game_Database& d, Ch c) -> AutoBattlerData& {
    for (auto& a : d.autoBattlerDatas)
      if (a.character == c) return a;
    throw std::logic_error("no record");
  };
  // Works out the record's path from its position in the seeded list, so the cases need no fixed
  // numbers. For a character without a record it gives 'none', which is the start of no failure's
  // path, so the comparison fails.
  auto place = [](Game_Database& d, Ch c) {
    for (std::size_t i = 0; i < d.autoBattlerDatas.size(); ++i)
      if (d.autoBattlerDatas[i].character == c) return "$.autoBattlerDatas[" + std::to_string(i) + "]";
    return std::string("none");
  };
  struct Case {
    const char* name;
    std::function<void(Game_Database&, Game_Settings&)> seed;
    const char* rule;
    // A function and not a text, since the position is known only once the database is loaded and
    // seeded.
    std::function<std::string(Game_Database&)> row;
  };
  // Wraps a constant path in the same form. Just the pointer is captured, which is enough because
  // the paths passed in are string literals and live as long as the program.
  auto fixed = [](const char* row) { return [row](Game_Database&) { return std::string(row); }; };
  const Case cases[] = {
      {"a character with two records",
       [&](Game_Database& d, Game_Settings&) {
         // The copy gets the index of the place it is appended to, so it breaks nothing but the
         // rule of one record per character. With its old index it would also be a record out of
         // its place.
         AutoBattlerData second = find(d, Ch::Karen);
         second.index = static_cast<int>(d.autoBattlerDatas.size());
         d.autoBattlerDatas.push_back(second);
       },
       "fighter-records", fixed("$.autoBattlerDatas")},
      {"a record out of its place", [&](Game_Database& d, Game_Settings&) { find(d, Ch::Golle).index += 1; },
       "fighter-records", [&](Game_Database& d) { return place(d, Ch::Golle); }},
      {"a slot naming an ability without a row",
       [&](Game_Database& d, Game_Settings&) {
         // The slot keeps its ability and the row goes, so the failure is reported at the fighter
         // that names it, the Harvester, and not in the ability list.
         std::erase_if(d.abilityData.datas, [](const AbilityData::Data& r) { return r.ability == A::HealingPitcher; });
       },
       "ability-rows", [&](Game_Database& d) { return place(d, Ch::Harvester); }},
      {"a row for None",
       [](Game_Database& d, Game_Settings&) {
         // The appended row is a full copy of another one, so the ability value is its single
         // fault. The expected index is the list's size after the seed, minus one.
         d.abilityData.datas.push_back(d.abilityData.datas[2]);
         d.abilityData.datas.back().ability = A::None;
       },
       "ability-rows",
       [](Game_Database& d) { return "$.abilityData.datas[" + std::to_string(d.abilityData.datas.size() - 1) + "]"; }},
      {"a row repeating another",
       [](Game_Database& d, Game_Settings&) { d.abilityData.datas.push_back(d.abilityData.datas[1]); }, "ability-rows",
       [](Game_Database& d) { return "$.abilityData.datas[" + std::to_string(d.abilityData.datas.size() - 1) + "]"; }},
      {"a fighter without damage", [&](Game_Database& d, Game_Settings&) { find(d, Ch::Boar).damage = 0.0f; },
       "fighter-stats", [&](Game_Database& d) { return place(d, Ch::Boar); }},
      {"a fighter that never attacks", [&](Game_Database& d, Game_Settings&) { find(d, Ch::Rexx).aspd = 0.0f; },
       "fighter-stats", [&](Game_Database& d) { return place(d, Ch::Rexx); }},
      {"a decoration that attacks", [&](Game_Database& d, Game_Settings&) { find(d, Ch::Rock).aspd = 1.0f; },
       "fighter-stats", [&](Game_Database& d) { return place(d, Ch::Rock); }},
      {"a melee fighter that cannot walk",
       [&](Game_Database& d, Game_Settings&) { find(d, Ch::King).moveSpeed = 0.0f; }, "fighter-stats",
       [&](Game_Database& d) { return place(d, Ch::King); }},
      {"a ranged fighter without a projectile",
       [&](Game_Database& d, Game_Settings&) { find(d, Ch::HunterHero).projectilePrefab = {}; }, "fighter-stats",
       [&](Game_Database& d) { return place(d, Ch::HunterHero); }},
      {"a ranged fighter whose shots stand still",
       [&](Game_Database& d, Game_Settings&) { find(d, Ch::Masque).projectileSpeed = 0.0f; }, "fighter-stats",
       [&](Game_Database& d) { return place(d, Ch::Masque); }},
      {"two records for one worker kind",
       [&](Game_Database& d, Game_Settings&) { find(d, Ch::MinerHero)._refIsHero = false; }, "fighter-refs",
       [&](Game_Database& d) { return place(d, Ch::MinerHero); }},
      {"a boss fighter without its slot claimer",
       [&](Game_Database& d, Game_Settings&) { find(d, Ch::Nian).slotClaimer = {}; }, "fighter-reference",
       [&](Game_Database& d) { return place(d, Ch::Nian); }},
      {"a boss without its fighter", [](Game_Database& d, Game_Settings&) { d.beast_Data[11].character = Ch::None; },
       "fighter-reference", fixed("$.beast_Data[11] (BEAST_012)")},
      {"no worker speed", [](Game_Database&, Game_Settings& s) { s.gameSettingData.workerBaseSpeed = 0.0f; },
       "worker-base-speed", fixed("$.gameSettingData.workerBaseSpeed")},
  };
  for (auto& c : cases) {
    std::string error;
    auto copy = Game_Database::LoadFromFile(out() / ImportTool::DATABASE_FILE, error);
    ASSERT_TRUE(copy) << error;
    // Settings are copied as well, because the last case breaks the worker speed there and leaves
    // the database alone.
    Game_Settings tuning = settings;
    c.seed(*copy, tuning);
    auto failures = DataCheck::Run(*copy, tuning);
    ASSERT_EQ(failures.size(), 1u) << c.name << "\n" << Describe(failures);
    EXPECT_EQ(failures[0].rule, c.rule) << c.name;
    // The path is asked for after the seed has run, so an appended row is already counted: with n
    // rows before the seed it is reported at index n.
    EXPECT_EQ(failures[0].row.rfind(c.row(*copy), 0), 0u) << c.name << ": " << failures[0].row;
  }
}

// The abilities' own rules: a slot names only what acts in it and what it reads has its rows
// (an egg the carrot's, a pitched bomb the heal bomb's, the strong bash the plain one's); shots
// only on ranged fighters; travels, ticks and arrow counts that can end; summons that can stand.
// Each seeded fault is named by its rule, its row and what is wrong, and is the only kind found.
TEST_F(DefaultDataTest, EachAbilityRuleFailsNamingItsRowAndWhy) {
  using A = autobattler_data::Ability;
  using Ch = autobattler_data::Character;
  auto find = [](Game_Database& d, Ch c) -> AutoBattlerData& {
    for (auto& a : d.autoBattlerDatas)
      if (a.character == c) return a;
    throw std::logic_error("no record");
  };
  auto row = [](Game_Database& d, A a) -> AbilityData::Data& {
    for (auto& r : d.abilityData.datas)
      if (r.ability == a) return r;
    throw std::logic_error("no row");
  };
  // Asking to drop a row that is not there changes nothing and raises no error here; such a case
  // shows up later, when the wanted failure is not found.
  auto drop = [](Game_Database& d, A a) {
    std::erase_if(d.abilityData.datas, [a](const AbilityData::Data& r) { return r.ability == a; });
  };
  // Builds a look-up to be run later on the seeded copy. The character is captured by value, as
  // the inner function outlives this call.
  auto fighterAt = [](Ch c) {
    return [c](Game_Database& d) {
      for (std::size_t i = 0; i < d.autoBattlerDatas.size(); ++i)
        if (d.autoBattlerDatas[i].character == c) return "$.autoBattlerDatas[" + std::to_string(i) + "]";
      return std::string("none");
    };
  };
  auto rowAt = [](A a) {
    return [a](Game_Database& d) {
      for (std::size_t i = 0; i < d.abilityData.datas.size(); ++i)
        if (d.abilityData.datas[i].ability == a) return "$.abilityData.datas[" + std::to_string(i) + "]";
      return std::string("none");
    };
  };
  struct Case {
    const char* name;
    std::function<void(Game_Database&)> seed;
    // Null marks a case that must pass: the seed changes the data in an allowed way. `row` is then
    // an empty function and may not be called.
    const char* rule;
    std::function<std::string(Game_Database&)> row;
    const char* what;
  };
  // Many cases put a known ability into the wrong slot, since the rule is about what a slot can
  // launch and not about unknown names. The passing cases mark the edges: King may carry Bully,
  // which reads no row, a ranged Hunter may pierce, and DeathArrows may have the value 0 but not
  // 2.5 or -1.
  const Case cases[] = {
      {"a charge of a value no charge casts",
       [&](Game_Database& d) { find(d, Ch::Woodcutter).chargeAbility = A::Bash; }, "ability-slots",
       fighterAt(Ch::Woodcutter), "chargeAbility Bash does nothing"},
      {"an on-kill of a charge ability", [&](Game_Database& d) { find(d, Ch::Miner).onKillAbility = A::Frenzy; },
       "ability-slots", fighterAt(Ch::Miner), "onKillAbility Frenzy does nothing"},
      {"a start ability only a kill launches",
       [&](Game_Database& d) { find(d, Ch::Builder).initializeAbility = A::Moxie; }, "ability-slots",
       fighterAt(Ch::Builder), "initializeAbility Moxie"},
      {"a passive that is cast", [&](Game_Database& d) { find(d, Ch::King).passiveAbility = A::Taunt; },
       "ability-slots", fighterAt(Ch::King), "passiveAbility Taunt"},
      {"a death ability that is cast", [&](Game_Database& d) { find(d, Ch::King).deadAbility = A::Hunt; },
       "ability-slots", fighterAt(Ch::King), "deadAbility Hunt"},
      {"a start ability without its row", [&](Game_Database& d) { drop(d, A::FreezeLineFF); }, "ability-rows",
       fighterAt(Ch::HarvesterHero), "FreezeLineFF has no ability row"},
      {"a chilling passive without its row", [&](Game_Database& d) { drop(d, A::Chill); }, "ability-rows",
       fighterAt(Ch::Zombie2), "passiveAbility Chill has no ability row"},
      {"a passive that reads no row needs none", [&](Game_Database& d) { find(d, Ch::King).passiveAbility = A::Bully; },
       nullptr, nullptr, nullptr},
      {"eggs without the carrot's row", [&](Game_Database& d) { drop(d, A::Carrot); }, "ability-rows",
       fighterAt(Ch::SmallChicken), "Egg reads the Carrot row"},
      {"a pitcher without the heal bomb's row", [&](Game_Database& d) { drop(d, A::HealBomb); }, "ability-rows",
       fighterAt(Ch::Harvester), "HealingPitcher reads the HealBomb row"},
      {"a strong bash without the plain bash's row", [&](Game_Database& d) { drop(d, A::BowlingBash); }, "ability-rows",
       fighterAt(Ch::Rexx), "BowlingBashStrong reads the BowlingBash row"},
      {"a melee charge shot", [&](Game_Database& d) { find(d, Ch::Woodcutter).chargeAbility = A::TriangleShot; },
       "ability-shots", fighterAt(Ch::Woodcutter), "TriangleShot shoots"},
      {"a melee passive extra shot", [&](Game_Database& d) { find(d, Ch::Boar).passiveAbility = A::DoubleFire; },
       "ability-shots", fighterAt(Ch::Boar), "DoubleFire shoots"},
      {"melee death arrows", [&](Game_Database& d) { find(d, Ch::Zombie3).deadAbility = A::DeathArrows; },
       "ability-shots", fighterAt(Ch::Zombie3), "DeathArrows shoots"},
      {"a ranged fighter may pierce", [&](Game_Database& d) { find(d, Ch::Hunter).passiveAbility = A::PierceShot; },
       nullptr, nullptr, nullptr},
      {"a hider that never arrives", [&](Game_Database& d) { row(d, A::Backstage).projectileSpeed = 0.0f; },
       "ability-values", rowAt(A::Backstage), "Backstage travels"},
      {"a charger running backwards", [&](Game_Database& d) { row(d, A::ChargeForward).projectileSpeed = -2.0f; },
       "ability-values", rowAt(A::ChargeForward), "ChargeForward travels"},
      {"a fire that ticks without pause", [&](Game_Database& d) { row(d, A::FireBomb).value = 0.0f; }, "ability-values",
       rowAt(A::FireBomb), "FireBomb burns"},
      {"half an arrow", [&](Game_Database& d) { row(d, A::DeathArrows).value = 2.5f; }, "ability-values",
       rowAt(A::DeathArrows), "whole number"},
      {"fewer than no arrows", [&](Game_Database& d) { row(d, A::DeathArrows).value = -1.0f; }, "ability-values",
       rowAt(A::DeathArrows), "whole number"},
      {"no arrows but the dead one's own shot", [&](Game_Database& d) { row(d, A::DeathArrows).value = 0.0f; }, nullptr,
       nullptr, nullptr},
      {"a negative reach", [&](Game_Database& d) { row(d, A::Cleave).range = -1.0f; }, "ability-values",
       rowAt(A::Cleave), "range below 0"},
      {"a negative time", [&](Game_Database& d) { row(d, A::Block).duration = -4.0f; }, "ability-values",
       rowAt(A::Block), "duration below 0"},
      {"a time that is not a number", [&](Game_Database& d) { row(d, A::Moxie).duration = std::nanf(""); },
       "ability-values", rowAt(A::Moxie), "duration below 0"},
      {"a rock that fights", [&](Game_Database& d) { find(d, Ch::Rock).role = AutoBattlerData::Role::Tank; },
       "battle-summons", fighterAt(Ch::Rock), "Rock is dropped as a decoration"},
      {"a zombie that stands as scenery",
       [&](Game_Database& d) { find(d, Ch::Zombie2).role = AutoBattlerData::Role::Environment; }, "battle-summons",
       fighterAt(Ch::Zombie2), "Zombie2 is summoned to fight"},
  };
  for (const Case& c : cases) {
    std::string error;
    auto copy = Game_Database::LoadFromFile(out() / ImportTool::DATABASE_FILE, error);
    ASSERT_TRUE(copy) << error;
    c.seed(*copy);
    const auto failures = DataCheck::Run(*copy, settings);
    // Has to come before c.row is called, because calling an empty std::function throws.
    if (!c.rule) {
      EXPECT_TRUE(failures.empty()) << c.name << "\n" << Describe(failures);
      continue;
    }
    const std::string at = c.row(*copy);
    // Several failures may come back here, as one dropped row can be missed by more than one
    // fighter. It is enough that one of them has the rule, starts with the place and contains the
    // reason.
    const bool named = std::any_of(failures.begin(), failures.end(), [&](const DataCheck::Failure& f) {
      return f.rule == c.rule && f.row.rfind(at, 0) == 0 && f.what.find(c.what) != std::string::npos;
    });
    EXPECT_TRUE(named) << c.name << ": wanted " << c.rule << " at " << at << "\n" << Describe(failures);
    // The fighters' own stat rules may see a changed role too; nothing else may fail.
    for (const auto& f : failures)
      EXPECT_TRUE(f.rule == c.rule || f.rule == "fighter-stats") << c.name << ": " << f.ToString();
  }
}

// A battlefield whose side has no cell, whose cell lies past a column's end, or whose two cells
// share a place is named by file and path, as is a file that cannot be read; a field of two rows
// a side passes.
TEST(DataCheckBattlefield, CellsOutsideTheColumnsOrInOnePlaceAreNamed) {
  using V = std::vector<glm::vec3>;
  // The player's cells lie at negative z and the opponent's at positive z. The last cell of each
  // half is close to its end: -10.0 and 11.0 pass here, while -10.5 and 11.5 fail below, so the
  // two ends are not equally far from z 0.
  const V player = {{-3, 0, -1.5f}, {0, 0, -1.5f}, {-3, 0, -10.0f}};
  const V opponent = {{-3, 0, 1.5f}, {0, 0, 1.5f}, {0, 0, 11.0f}};
  struct Case {
    const char* name;
    V player, opponent;
    const char* row;  // empty: passes
  };
  // Of two cells in one place the later one is named, and the player's half counts as the earlier:
  // in the case across the halves the fault is reported at opponentCells[1], not at the player
  // cell it covers.
  const Case cases[] = {
      {"two halves within the ends", player, opponent, ""},
      {"no player cell", {}, opponent, "field.json: $.playerCells"},
      {"no opponent cell", player, {}, "field.json: $.opponentCells"},
      {"a player cell behind its end", {{0, 0, -10.5f}}, opponent, "field.json: $.playerCells[0]"},
      {"an opponent cell past its end", player, {{0, 0, 11.5f}}, "field.json: $.opponentCells[0]"},
      {"an opponent cell on a player cell", player, {{0, 0, 1.5f}, {0, 0, -1.5f}}, "field.json: $.opponentCells[1]"},
      {"a cell twice in one half", {{0, 0, -1.5f}, {0, 0, -1.5f}}, opponent, "field.json: $.playerCells[1]"},
  };
  for (const Case& c : cases) {
    auto failures = DataCheck::CheckBattleCells(c.player, c.opponent, "field.json");
    // A passing case has an empty row and leaves the loop here, before failures[0] would be read
    // from an empty list.
    if (std::string(c.row).empty()) {
      EXPECT_TRUE(failures.empty()) << c.name;
      continue;
    }
    ASSERT_EQ(failures.size(), 1u) << c.name;
    EXPECT_EQ(failures[0].rule, "battle-cells") << c.name;
    EXPECT_EQ(failures[0].row, c.row) << c.name;
  }

  testing::TempFolder folder;
  // No file, or a folder where the file should be: the check names the path it could not read.
  fs::create_directories(folder.Path() / "folder.json");
  // field.json does not exist yet at this point, so the loop has to stand before the writes below.
  // The second name is a directory, which exists but is no file to read. The row is the full path
  // here, while faults inside a readable file give the bare file name and a JSON path.
  for (const char* name : {"field.json", "folder.json"}) {
    auto unread = DataCheck::CheckBattlefield(folder.Path() / name);
    ASSERT_EQ(unread.size(), 1u) << name;
    EXPECT_EQ(unread[0].rule, "battle-cells") << name;
    EXPECT_EQ(unread[0].row, (folder.Path() / name).string());
    EXPECT_EQ(unread[0].what, "cannot be read") << name;
  }
  EXPECT_TRUE(DataCheck::CheckBattlefield(ASSETS / "battle" / "field.json").empty());
  // Leaves out opponentCells: a missing list is named in the same way as the empty one in the
  // table above.
  engine::Storage::Write(folder.Path() / "field.json", R"({"playerCells": [{"x": 0, "y": 0, "z": -1.5}]})");
  auto failures = DataCheck::CheckBattlefield(folder.Path() / "field.json");
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0].row, "field.json: $.opponentCells");
  // A text where a number belongs breaks the reading of the file, so the message is searched for
  // the field's name and the row is left open.
  engine::Storage::Write(folder.Path() / "field.json", R"({"playerCells": [{"x": 0, "y": 0, "z": "far"}]})");
  failures = DataCheck::CheckBattlefield(folder.Path() / "field.json");
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].what.find("playerCells"), std::string::npos) << failures[0].what;
}

// The committed line-ups pass against the committed records; each seeded fault names its rule
// and place.
TEST_F(DefaultDataTest, BattleLineupsThatBreakAnArenaATemplateOrAWaveSetAreNamed) {
  using C = autobattler_data::Character;
  const fs::path file = ASSETS / "battle" / "lineups.json";
  auto clean = DataCheck::CheckBattleLineupsFile(file, *db);
  EXPECT_TRUE(clean.empty()) << Describe(clean);
  AutoBattlerLineups base;
  ASSERT_TRUE(engine::json::FromJson(*engine::Storage::Read(file), base));
  // The seeds index bossPack[0] directly, so an empty list has to stop the test here.
  ASSERT_FALSE(base.bossPack.empty());
  // Finds a boss's arena in the first pack by the number of its type and gives its first floor.
  // The reference leads into the line-ups passed in, so a seed changes its own copy.
  auto arena = [](AutoBattlerLineups& l, BossType type) -> AutoBattlerLineups::FloorData& {
    for (auto& d : l.bossPack[0].dungeons)
      if (d.dungeonId == static_cast<int>(type)) return d.floorDatas[0];
    throw std::runtime_error("no arena");
  };
  // Floors name their line-ups by text, so a seed that wants to change an arena's units has to
  // follow the name from the stage to the template.
  auto lineupOf = [](AutoBattlerLineups& l, const std::string& name) -> AutoBattlerLineups::TemplateData& {
    for (auto& t : l.templates)
      if (t.name == name) return t;
    throw std::runtime_error("no template " + name);
  };
  // A damaged template is reported at the stage that uses it: the last template gets an opponent
  // at z -1.5, on the player's half, and the failure is at
  // $.dungeonPack[2].dungeons[0].floorDatas[1].stage3. Exactly one failure is expected, so a seed
  // must pick a line-up whose fault shows up at a single stage.
  struct Case {
    const char* what;
    std::function<void(AutoBattlerLineups&)> seed;
    const char* row;  // the start of the failure's row after the file's name
  } cases[] = {
      {"a boss type without an arena",
       [](AutoBattlerLineups& l) {
         // Takes the arena out of the list altogether, so there is no floor left to point at and
         // the failure names the list of dungeons.
         auto& d = l.bossPack[0].dungeons;
         d.erase(std::remove_if(d.begin(), d.end(),
                                [](const auto& a) { return a.dungeonId == static_cast<int>(BossType::Golle); }),
                 d.end());
       },
       "$.bossPack[0].dungeons"},
      {"an arena's stage without its boss",
       [&](AutoBattlerLineups& l) {
         // Follows stage2 of the arena to its template and removes the boss from the units there.
         // remove_if only moves the kept units forward, so erase must cut off the rest.
         auto& presets = lineupOf(l, arena(l, BossType::Nian).stage2).presets;
         presets.erase(
             std::remove_if(presets.begin(), presets.end(), [](const auto& p) { return p.character == C::Nian; }),
             presets.end());
       },
       "$.bossPack[0].dungeons[4].floorDatas[0].stage2"},
      {"an arena's stage naming no template", [&](AutoBattlerLineups& l) { arena(l, BossType::Rexx).stage3 = "gone"; },
       "$.bossPack[0].dungeons[0].floorDatas[0].stage3"},
      {"an unknown character in a line-up",
       [](AutoBattlerLineups& l) { l.templates[20].presets[1].character = C::None; },
       "$.templates[20].presets[1].character"},
      {"a floor placing units for the player",
       [](AutoBattlerLineups& l) { l.dungeonPack[0].dungeons[0].floorDatas[0].player = l.templates.back().name; },
       "$.dungeonPack[0].dungeons[0].floorDatas[0].player"},
      {"a wave set that does not exist", [&](AutoBattlerLineups& l) { arena(l, BossType::Henhen).bossSetList = 99; },
       "$.bossPack[0].dungeons[1].floorDatas[0].bossSetList"},
      {"a wave set without fighters", [&](AutoBattlerLineups& l) { arena(l, BossType::Masque).bossSetList = 0; },
       "$.bossPack[0].dungeons[3].floorDatas[0].bossSetList"},
      {"an opponent on the player's half",
       [](AutoBattlerLineups& l) { l.templates.back().presets[0].position.z = -1.5f; },
       "$.dungeonPack[2].dungeons[0].floorDatas[1].stage3"},
      {"an opponent past the columns' end",
       [&](AutoBattlerLineups& l) { lineupOf(l, arena(l, BossType::Rexx).stage1).presets[0].position.z = 12.0f; },
       "$.bossPack[0].dungeons[0].floorDatas[0].stage1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the parsed committed line-ups, so one seed does not reach the next.
    // The database is shared, as no seed touches it. The two wave set cases differ: 99 names no
    // set, while 0 names a set without fighters.
    AutoBattlerLineups seeded = base;
    c.seed(seeded);
    auto failures = DataCheck::CheckBattleLineups(seeded, *db, 0.0f, "lineups.json");
    ASSERT_EQ(failures.size(), 1u) << Describe(failures);
    EXPECT_EQ(failures[0].rule, "battle-lineups");
    EXPECT_EQ(failures[0].row.rfind(std::string("lineups.json: ") + c.row, 0), 0u) << failures[0].row;
  }
  testing::TempFolder folder;
  // The folder is empty: a missing file must come back as one failure of its own, not as line-ups
  // in which each arena is absent.
  auto unread = DataCheck::CheckBattleLineupsFile(folder.Path() / "lineups.json", *db);
  ASSERT_EQ(unread.size(), 1u);
  EXPECT_EQ(unread[0].what, "cannot be read");
}

// A key named twice and a tuning whose worker-count thresholds are missing or out of order.
// A god power with no refill period would fill at once on every step.
TEST_F(DefaultDataTest, AGodPowerRefillPeriodOfZeroIsRefused) {
  // The database is unchanged and just a copy of the settings is altered, so nothing has to be
  // loaded again. Zero and a negative period are refused alike.
  for (float period : {0.0f, -1.0f}) {
    Game_Settings tuning = settings;
    tuning.gameSettingData.godModeTimeToRefillOneEnergy = period;
    auto failures = DataCheck::Run(*db, tuning);
    ASSERT_EQ(failures.size(), 1u) << Describe(failures);
    EXPECT_EQ(failures[0].rule, "tuning-values");
    EXPECT_EQ(failures[0].row, "$.gameSettingData.godModeTimeToRefillOneEnergy");
  }
}

TEST_F(DefaultDataTest, UnlockRowsAndThresholdsThatBreakTheOrderAreNamed) {
  std::string error;
  auto copy = Game_Database::LoadFromFile(out() / ImportTool::DATABASE_FILE, error);
  ASSERT_TRUE(copy) << error;
  // Repeats the first row, so its key occurs twice. The failure names the list and not the
  // appended row.
  copy->unlock_List.datas.push_back(copy->unlock_List.datas[0]);
  Game_Settings tuning = settings;
  // Two ways to break the thresholds: Boar gets 0, and level 4 of the invaders gets the value of
  // level 3, which shows that equal neighbours count as out of order.
  tuning.gameSettingData.workerAmountRequiredToUnlockBoar = 0;
  tuning.gameSettingData.workerAmountRequiredToUnlockInvaderLv4 =
      tuning.gameSettingData.workerAmountRequiredToUnlockInvaderLv3;
  std::vector<std::string> seen;
  for (auto& f : DataCheck::Run(*copy, tuning)) seen.push_back(f.rule + " " + f.row);
  // Compares the whole list in order, so a further failure or another order of the rules fails the
  // test too.
  EXPECT_EQ(seen,
            (std::vector<std::string>{"unlock-rows $.unlock_List",
                                      "unlock-thresholds $.gameSettingData.workerAmountRequiredToUnlockBoar",
                                      "unlock-thresholds $.gameSettingData.workerAmountRequiredToUnlockInvaderLv4"}));
}

TEST_F(DefaultDataTest, EveryAssetAndTextKeyResolvesAndAMissingOneIsNamed) {
  auto failures = DataCheck::CheckAssets(*db, ASSETS);
  EXPECT_TRUE(failures.empty()) << Describe(failures);

  // One broken key of every kind the records name, each reported at its own field.
  db->resources_Drop_Datas[1].icons.iconAA.subObjectName = "icon_nowhere";
  db->miner.animatorControllerAdvancedAA.runtimeKey = "anim_nowhere";
  db->beast_Data[3].attackSfxs[0].runtimeKey = "sfx_nowhere";
  db->pileTemplate.runtimeKey = "template_nowhere";
  db->autoBattlerDatas[0].textPop = "pop_nowhere";
  // Text keys are put together from a fixed start and the stored word: 'nowhere' is looked up as
  // 'inventory_resource_name_nowhere', and the pop text 'pop_nowhere' above as 'abh_pop_nowhere'.
  db->hunter.rewardTitles[2] = "nowhere";
  db->siteDatas[2].title = "site_name_nowhere";
  db->siteSpirtePacks[0].spritesAA[1].subObjectName = "frame_nowhere";
  // Searches by character because the test does not fix the record's index, which is needed again
  // for the expected path. The assert after the loop stops the test when there is no such record,
  // before it would index past the end.
  std::size_t nian = 0;
  while (nian < db->autoBattlerDatas.size() &&
         db->autoBattlerDatas[nian].character != autobattler_data::Character::Nian)
    ++nian;
  ASSERT_LT(nian, db->autoBattlerDatas.size());
  db->autoBattlerDatas[nian].slotClaimer.runtimeKey = "template_slot_claimer_nowhere";
  failures = DataCheck::CheckAssets(*db, ASSETS);
  // Nine keys were broken but ten failures are due, because the site's title is looked up twice:
  // by itself and with 'resource_name_' in front.
  ASSERT_EQ(failures.size(), 10u) << Describe(failures);
  const std::string expected[] = {
      "asset-key: $.resources_Drop_Datas[1].iconAA: no sprite 'icons/icon_nowhere'",
      "asset-key: $.miner.animatorControllerAdvancedAA: no animation controller 'anim_nowhere'",
      "asset-key: $.beast_Data[3].attackSfxs[0]: no sound clip 'sfx_nowhere'",
      "asset-key: $.pileTemplate: no template 'template_nowhere'",
      "text-key: $.hunter.rewardTitles[2]: no text 'inventory_resource_name_nowhere'",
      "text-key: $.autoBattlerDatas[0]: no text 'abh_pop_nowhere'",
      "text-key: $.siteDatas[2]: no text 'site_name_nowhere'",
      // and the builder's request names the site by it
      "text-key: $.siteDatas[2]: no text 'resource_name_site_name_nowhere'",
      "asset-key: $.siteSpirtePacks[0].spritesAA[1]: no sprite 'sites/frame_nowhere'",
      // a boss's claimer is a template like any other
      "asset-key: $.autoBattlerDatas[" + std::to_string(nian) +
          "].slotClaimer: no template 'template_slot_claimer_nowhere'",
  };
  auto all = Describe(failures);
  // Searching for each line leaves the order open, and the count above keeps extra lines out. The
  // added line break makes the match reach the end of the line.
  for (auto& line : expected) EXPECT_NE(all.find(line + "\n"), std::string::npos) << line << "\n" << all;
}

// A shop tile of any kind shows its product's name, description, icon and tile picture.
TEST_F(DefaultDataTest, AShopProductWithoutNameDescriptionOrPicturesIsNamed) {
  struct Case {
    const char* name;
    // A plain function pointer is enough, because these seeds capture nothing.
    void (*seed)(Game_Database&);
    std::vector<std::string> lines;
  };
  // The title is the text key of the name and, with '_desc' added, that of the description. A
  // title that no table has therefore gives two failures. The pack case uses the key of an
  // existing description, so its name is found and only 'iap_name_commander_desc_desc' is missing.
  // A cleared title gives a single failure.
  const Case cases[] = {
      {"a hiring-board record without a title",
       [](Game_Database& d) { d.iap_Hiring_Board_Datas[4].title.clear(); },
       {"shop-products: $.iap_Hiring_Board_Datas[4] (HB_BUILDER): no title"}},
      {"a gem product named by a key no table has",
       [](Game_Database& d) { d.iap_Gem_Datas[1].title = "iap_name_nowhere"; },
       {"shop-products: $.iap_Gem_Datas[1] (GEM_SMALL): no text 'iap_name_nowhere'",
        "shop-products: $.iap_Gem_Datas[1] (GEM_SMALL): no text 'iap_name_nowhere_desc'"}},
      {"a pack whose title has no description",
       [](Game_Database& d) { d.iap_Pack_Datas[0].title = "iap_name_commander_desc"; },
       {"shop-products: $.iap_Pack_Datas[0] (IAP_001): no text 'iap_name_commander_desc_desc'"}},
      {"a special product without an icon",
       [](Game_Database& d) { d.iap_Other_Datas[2].icons.iconAA = {}; },
       {"shop-products: $.iap_Other_Datas[2] (IAP_030): no icon (iconAA)"}},
      {"a resource product without a tile picture",
       [](Game_Database& d) { d.iap_Resource_Datas[4].icons.iconIAPShopAA = {}; },
       {"shop-products: $.iap_Resource_Datas[4] (IAP_014): no tile picture (iconIAPShopAA)"}},
  };
  for (auto& c : cases) {
    std::string error;
    auto copy = Game_Database::LoadFromFile(out() / ImportTool::DATABASE_FILE, error);
    ASSERT_TRUE(copy) << error;
    c.seed(*copy);
    std::vector<std::string> seen;
    for (auto& f : DataCheck::CheckAssets(*copy, ASSETS)) seen.push_back(f.ToString());
    // The whole list is compared, so a case also fails when the check reports something besides
    // its lines.
    EXPECT_EQ(seen, c.lines) << c.name;
  }
}

// The request panel names a gathering node, a farm plot and a hunted beast by its title.
TEST_F(DefaultDataTest, ANodeOrBeastThePanelCannotNameIsReported) {
  // The messages show how the key is made: the title is put in lower case, its spaces stay, and a
  // start for the kind goes in front. 'Nowhere tree' becomes 'resource_name_nowhere tree', while a
  // beast's title gets 'beast_name_'.
  db->treeDatas[0].title = "Nowhere tree";
  db->farmDatas[1].title = "Nowhere farm";
  db->beast_Data[0].title = "Nowhere hen";
  auto failures = DataCheck::CheckAssets(*db, ASSETS);
  ASSERT_EQ(failures.size(), 3u) << Describe(failures);
  auto all = Describe(failures);
  for (const char* line : {"text-key: $.treeDatas[0]: no text 'resource_name_nowhere tree'",
                           "text-key: $.farmDatas[1]: no text 'resource_name_nowhere farm'",
                           "text-key: $.beast_Data[0]: no text 'beast_name_nowhere hen'"})
    EXPECT_NE(all.find(std::string(line) + "\n"), std::string::npos) << line << "\n" << all;
}

// An asset folder of its own, written file by file; `open` starts a 64 x 64 drawing.
class AssetFolderTest : public ::testing::Test {
 protected:
  // Makes the parent folders first, so a test can name a nested path such as
  // art/nodes/tree_p0_s0.svg straight away.
  void Write(const std::string& rel, const std::string& text) {
    auto file = assets.Path() / rel;
    fs::create_directories(file.parent_path());
    engine::Storage::Write(file, text);
  }
  testing::TempFolder assets;
  // Leaves the svg element open: a test adds the drawing and the closing tag itself.
  const std::string open = R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64" viewBox="0 0 64 64">)";
};
// The two empty classes give the tests suite names of their own over the same helpers.
class DataCheckPlaceholders : public AssetFolderTest {};
class DataCheckArt : public AssetFolderTest {};

// What the lead reads off the build: the pictures the data names that no source art draws yet,
// counted by kind. A frame counts for each state of a unit's controller: the frames it lists,
// else its one frame.
TEST_F(DataCheckPlaceholders, ThePicturesNoArtDrawsYetAreCountedByKind) {
  // A file of its own draws one picture, named by the file, here nodes/tree_p0_s0. A family file
  // draws one for each group whose id starts with pic_, so the next line covers icon_wood and
  // icon_stone.
  Write("art/nodes/tree_p0_s0.svg", open + "<circle cx=\"9\" cy=\"9\" r=\"5\"/></svg>");
  Write("art/icons/resources.family.svg", open + R"(<g id="pic_icon_wood"/><g id="pic_icon_stone"/></svg>)");
  Write("art/units/anim_worker_miner.svg", open + R"(<g id="pic_Walk_0"/><g id="pic_Idle_0"/></svg>)");
  // Idle lists no frames and stands for Idle_0, Walk lists two, and Walk Carry lists none and has
  // its space turned into an underscore, Walk_Carry_0. The art above draws Walk_0 and Idle_0, so
  // Walk_1 and Walk_Carry_0 are left to count.
  Write("animators/anim_worker_miner.json",
        R"({"states": [{"name": "Idle", "loop": true},
                       {"name": "Walk", "loop": true, "frames": ["units/anim_worker_miner/Walk_0", "units/anim_worker_miner/Walk_1"]},
                       {"name": "Walk Carry", "loop": true}]})");
  // No art is written for this controller, so its Idle_0 counts. The key starts with units/ like a
  // worker's, but the summary counts it among the beasts.
  Write("animators/anim_beast_001.json", R"({"states": [{"name": "Idle"}]})");
  Write("animators/anim_node_worked.json", R"({"states": [{"name": "Hit"}]})");  // not a unit's

  Game_Database db;
  db.siteSpirtePacks.emplace_back();
  // tree_p0_s0 is asked for in two atlases, and the drawing under nodes does not serve nodes_w2.
  // sites/site_plot is named twice and must be counted once.
  const std::pair<const char*, const char*> named[] = {
      {"sites", "site_plot"}, {"nodes", "tree_p0_s0"}, {"nodes_w2", "tree_p0_s0"}, {"icons", "icon_wood"},
      {"icons", "icon_gem"},  {"portals", "portal_1"}, {"emoji", "emoji_happy"},   {"sites", "site_plot"}};
  for (auto [atlas, name] : named) db.siteSpirtePacks[0].spritesAA.push_back({atlas, name});
  auto found = DataCheck::CountPlaceholders(db, assets.Path());
  // The keys come out sorted and without repeats, although the records name them in another order.
  EXPECT_EQ(found.keys,
            (std::vector<std::string>{"emoji/emoji_happy", "icons/icon_gem", "nodes_w2/tree_p0_s0", "portals/portal_1",
                                      "sites/site_plot", "units/anim_beast_001/Idle_0",
                                      "units/anim_worker_miner/Walk_1", "units/anim_worker_miner/Walk_Carry_0"}));
  // The kinds in brackets add up to 7 of the 8, so a key may count in the total without belonging
  // to a listed kind.
  EXPECT_EQ(found.Summary(), "placeholders: 8 (nodes 1, units 2, sites 2, beasts 1, icons 1)");
  // The registries are reached through static calls and do not belong to the fixture, so they are
  // emptied here to keep this folder's entries out of later tests.
  engine::AnimatorGraph::Reset();
  engine::AssetService::Reset();
}

// The build rasterises each file on its own: one that does not read, or two that draw one key,
// fail the check with the file named.
TEST_F(DataCheckArt, AnArtFileThatDoesNotReadOrDrawsAnotherFilesKeyIsNamed) {
  // icon_bean is drawn by this file and again by a group of the family file. The family file,
  // which comes later by name, is the one blamed.
  Write("art/icons/icon_bean.svg", open + "</svg>");
  Write("art/icons/resources.family.svg", open + R"(<g id="pic_icon_bean"/><g id="pic_icon_wood"/></svg>)");
  // A text element is refused even though the SVG itself is well formed, so lettering in the art
  // has to be drawn as shapes.
  Write("art/nodes/rock_p0_s0.svg", open + R"(<text x="1" y="9">Rock</text></svg>)");
  Game_Database db;
  std::vector<std::string> got;
  // The folder holds three drawings and nothing else of an asset folder, so what other rules may
  // report is left out of the comparison.
  for (auto& f : DataCheck::CheckAssets(db, assets.Path()))
    if (f.rule == "art-file") got.push_back(f.ToString());
  EXPECT_EQ(got, (std::vector<std::string>{"art-file: " + (assets.Path() / "art/icons/resources.family.svg").string() +
                                               ": draws 'icons/icon_bean', which another file draws too",
                                           "art-file: " + (assets.Path() / "art/nodes/rock_p0_s0.svg").string() +
                                               ": holds a <text> element"}));
  engine::AnimatorGraph::Reset();
  engine::AssetService::Reset();
  engine::TemplateLibrary::Reset();
}

TEST(DataCheckKinds, TheFieldTellsWhatAReferenceNames) {
  using K = DataCheck::AssetKind;
  // KindOfField gets just the field's name, so the spelling decides what sort of asset a key must
  // resolve to. The endings vary: AA, AAA or none, and 'active_animator' counts as a controller
  // like 'animatorControllerAA'.
  const std::pair<const char*, K> cases[] = {
      {"iconAA", K::Sprite},
      {"spritesAA", K::Sprite},
      {"illustrationAA", K::Sprite},
      {"animatorControllerAA", K::AnimatorController},
      {"runtimeAnimatorControllerAA", K::AnimatorController},
      {"zombieAnimatorAAA", K::AnimatorController},
      {"scaleRuntimeAnimatorController", K::AnimatorController},
      {"active_animator", K::AnimatorController},
      {"treeTemplate", K::Template},
      {"beastTemplateAA", K::Template},
      {"projectilePrefab", K::Template},
      {"attackParticle", K::Template},
      {"attackSfxs", K::Sound},
      {"deadSfxs", K::Sound},
  };
  for (auto [field, kind] : cases) EXPECT_EQ(DataCheck::KindOfField(field), kind) << field;
}

// What later features look up in the base records by enumeration, uid or position.
TEST_F(DefaultDataTest, TheBaseRecordsAnswerTheLookUpsOfTheFeatures) {
  using worker_group::Classes;
  using worker_group::SubClasses;
  // Every class record, with its look and sounds.
  for (auto* w : {db->Miner(),
                  db->Harvester(),
                  db->Woodcutter(),
                  db->Builder(),
                  db->Farmer(),
                  db->Hunter(),
                  db->IAPMan(),
                  db->Explorer(),
                  db->Merchant(),
                  db->Wiseman(),
                  db->Commander(),
                  db->BuffCasterSpeed(),
                  db->BuffCasterDamage(),
                  db->Pet(),
                  db->DinoGathererStyle1(),
                  db->DinoHarvesterStyle1(),
                  db->DinoFighterStyle2(),
                  db->DinoGathererStyle2(),
                  db->DinoFighterStyle3(),
                  db->DinoHarvesterStyle3(),
                  db->Dailyman(),
                  db->God(),
                  db->Invader(),
                  db->King()}) {
    // The uid is checked first because the other messages use it to say which class record is at
    // fault. These lines look at the keys in the records; whether an asset stands behind a key is
    // tested through CheckAssets.
    EXPECT_FALSE(w->uid.empty());
    EXPECT_TRUE(w->icons.iconAA.RuntimeKeyIsValid()) << w->uid;
    EXPECT_TRUE(w->iconClassAA.RuntimeKeyIsValid()) << w->uid;
    EXPECT_TRUE(w->illustrationClassAA.RuntimeKeyIsValid()) << w->uid;
    EXPECT_TRUE(w->animatorControllerAA.RuntimeKeyIsValid()) << w->uid;
    EXPECT_FALSE(w->attackSfxs.empty()) << w->uid;
  }
  EXPECT_GT(db->Invader()->overrideMoveSpeed, 0.0f);
  for (auto classes : {Classes::Miner, Classes::Harvester, Classes::Woodcutter, Classes::Farmer, Classes::Hunter})
    EXPECT_FALSE(db->GetTargetResourcesDataByWorkerGroupType(classes, SubClasses::None, 1).empty());
  for (auto type : {new_worker_classes::Type::HeroMiner, new_worker_classes::Type::AdvancedHunter,
                    new_worker_classes::Type::PetSnail})
    EXPECT_TRUE(db->GetWorkerByType(type)->GetAtlasSprite(type)->RuntimeKeyIsValid());
  // Bosses by type, their chests by beast, the artifact chest by rarity.
  for (auto boss : {BossType::Rexx, BossType::Henhen, BossType::Golle, BossType::Masque, BossType::Nian}) {
    // The look-ups build on each other: the boss type gives the beast, and the beast's uid gives
    // its chest. Each pointer is asserted before it is read.
    auto* beast = db->GetBeastDataByBossType(boss);
    ASSERT_NE(beast, nullptr) << static_cast<int>(boss);
    EXPECT_FALSE(beast->bossPieceData.datas.empty());
    auto* chest = db->GetResourcesDropDataByBeastUID(beast->uid);
    ASSERT_NE(chest, nullptr) << beast->uid;
    EXPECT_EQ(chest->drop_Type, Resources_Drop_Data::Drop_Type::bossChest);
  }
  // This overload picks by rarity and not by uid, and purple must lead to the dungeon chest.
  auto* artifactChest = db->GetResourcesDropData(Resources_Drop_Data::DropRarity::purple);
  ASSERT_NE(artifactChest, nullptr);
  EXPECT_EQ(artifactChest->drop_Type, Resources_Drop_Data::Drop_Type::dungeonChest);
  // Marble drops are kept under copperData. Comparing addresses shows that the look-up hands out
  // the database's own record and not a copy.
  EXPECT_EQ(db->GetResourcesDataByDropType(db->GetResourcesDrop("DROP_MARBLE")->drop_Type), &db->copperData);
  // Battle units of the six classes are found from saved workers.
  for (auto classes :
       {Classes::Miner, Classes::Harvester, Classes::Woodcutter, Classes::Builder, Classes::Farmer, Classes::Hunter}) {
    // The two flags are advanced and hero, in that order, so this asks for the plain fighter of
    // each class.
    auto* unit = db->GetAutoBattlerData(classes, SubClasses::None, false, false);
    ASSERT_NE(unit, nullptr) << static_cast<int>(classes);
    EXPECT_TRUE(unit->runtimeAnimatorControllerAA.RuntimeKeyIsValid());
  }
  // One unlock picture per feature, every emoji, the flying icons, the node packs of every world.
  for (int t = 0; t <= static_cast<int>(Unlock_List::UnlockType::BossChest); ++t) {
    // The loop counts from 0 up to BossChest, so it covers the enumeration as long as BossChest
    // stays its last value. A type added after it would go untested here.
    auto key = Unlock_List::KeyOf(static_cast<Unlock_List::UnlockType>(t));
    auto* picture = db->unlock_List.GetIllustrationData(key);
    ASSERT_NE(picture, nullptr) << key;
    EXPECT_TRUE(picture->illustrationAA.RuntimeKeyIsValid()) << key;
  }
  for (auto* emoji : {&db->_idleEmoji, &db->_debufferEmoji, &db->_environmentEmoji})
    EXPECT_TRUE(emoji->icons.iconAA.RuntimeKeyIsValid());
  EXPECT_FALSE(db->flyData.empty());
  // The king's tap picks the flying icon of a pile kind by its place in the list: the three food
  // kinds first, then stone and wood, beans eighth. Out of order, wood piles fly as marble.
  ASSERT_GE(db->flyData.size(), 8u);
  // The empty entries at places 5 and 6 leave the uid unchecked there, but the icons at those
  // places are still checked.
  const char* kinds[] = {"FLY_CARROT", "FLY_MEAT", "FLY_TOMATO", "FLY_STONE", "FLY_WOOD", "", "", "FLY_BEAN"};
  for (std::size_t i = 0; i < std::size(kinds); ++i) {
    if (*kinds[i]) {
      EXPECT_EQ(db->flyData[i].uid, kinds[i]) << i;
    }
    EXPECT_TRUE(db->flyData[i].icons.icon30pxAA.RuntimeKeyIsValid()) << i;
  }
  // The lists have no entry for world 1, so entry 0 belongs to world 2 and entry 1 to world 3.
  for (auto* kind :
       {&db->treeSkinDatas, &db->bushSkinDatas, &db->rockSkinDatas, &db->marbleSkinDatas, &db->farmSkinDatas})
    EXPECT_EQ(kind->size(), 2u) << "a skin for worlds 2 and 3";
  // The cast to an unsigned type turns a negative pack number into a huge one, so this one
  // comparison refuses numbers off either end of the list.
  for (auto& tree : db->treeDatas)
    EXPECT_LT(static_cast<std::size_t>(tree.spritePack), db->treeSpirtePacks.size()) << tree.uid;
  for (auto* c : {&db->wandererIdlePositionColor, &db->healSkinColor, &db->workerHpBarColor, &db->zombieHpBarColor})
    EXPECT_GT(c->a, 0.0f);
}

// The world files name sites by uid; the world controller lists them by buildings type and the
// builders (or explorers) raise them stage by stage to their built look.
// A saved worker of every kind the village keeps finds the fighter that stands for it, and every
// boss beast fields a boss fighter.
TEST_F(DefaultDataTest, EveryWorkerKindAndEveryBossFindsItsFighter) {
  using Ch = autobattler_data::Character;
  using C = worker_group::Classes;
  using S = worker_group::SubClasses;
  struct Case {
    C classes;
    S sub;
    bool advanced, hero;
    Ch character;
  };
  // For the dino pets the names do not run parallel: a DinoHarvester of style 2 is fielded as
  // DinoGathererStyle2, and a DinoGatherer of style 3 as DinoHarvesterStyle3. The look-up goes by
  // class and subclass together, so changing the records to make the names agree would fail these
  // cases.
  const Case cases[] = {
      {C::Hunter, S::None, false, false, Ch::Hunter},
      {C::Hunter, S::None, true, false, Ch::HunterAdvanced},
      {C::Hunter, S::None, false, true, Ch::HunterHero},
      {C::Harvester, S::None, true, false, Ch::HarvesterAdvanced},
      {C::Woodcutter, S::None, false, true, Ch::WoodcutterHero},
      {C::Builder, S::None, true, false, Ch::BuilderAdvanced},
      {C::Farmer, S::None, false, true, Ch::FarmerHero},
      {C::Miner, S::None, false, false, Ch::Miner},
      {C::Miner, S::None, false, true, Ch::MinerHero},
      {C::DinoGatherer, S::PetDinoStyle1, false, false, Ch::DinoGathererStyle1},
      {C::DinoHarvester, S::PetDinoStyle1, false, false, Ch::DinoHarvesterStyle1},
      {C::DinoFighter, S::PetDinoStyle2, false, false, Ch::DinoFighterStyle2},
      {C::DinoHarvester, S::PetDinoStyle2, false, false, Ch::DinoGathererStyle2},
      {C::DinoFighter, S::PetDinoStyle3, false, false, Ch::DinoFighterStyle3},
      {C::DinoGatherer, S::PetDinoStyle3, false, false, Ch::DinoHarvesterStyle3},
      {C::BuffCaster, S::Speed, false, false, Ch::BuffCasterSpeed},
      {C::BuffCaster, S::Damage, false, false, Ch::BuffCasterDamage},
      {C::Explorer, S::None, false, false, Ch::Explorer},
  };
  for (const Case& c : cases) {
    const AutoBattlerData* record = db->GetAutoBattlerData(c.classes, c.sub, c.advanced, c.hero);
    ASSERT_NE(record, nullptr) << engine::json::EnumToName(c.character);
    EXPECT_EQ(record->character, c.character) << engine::json::EnumToName(c.character);
  }
  for (const auto& boss : DataCheck::BOSSES) {
    // Goes from the boss's fixed uid to its beast record, and from the record's character to the
    // fighter, so a break at either step is reported with the boss's uid.
    const Beast_Data* beast = nullptr;
    for (const auto& b : db->beast_Data)
      if (b.uid == boss.uid) beast = &b;
    ASSERT_NE(beast, nullptr) << boss.uid;
    const AutoBattlerData* fighter = db->GetAutoBattlerData(beast->character);
    ASSERT_NE(fighter, nullptr) << boss.uid;
    EXPECT_TRUE(fighter->IsBoss()) << boss.uid;
    // Its claimer is a template the game registers, so the boss can take its cells.
    const auto& templates = DataTemplates::Keys();
    EXPECT_NE(std::find(templates.begin(), templates.end(), fighter->slotClaimer.runtimeKey), templates.end())
        << boss.uid << " names '" << fighter->slotClaimer.runtimeKey << "'";
  }
  // Obstacles have fighter records as well, but with an attack speed of 0 or less, and they still
  // answer with the Fighter icon.
  for (Ch obstacle : {Ch::Tree, Ch::Rock, Ch::Bush}) {
    const AutoBattlerData* record = db->GetAutoBattlerData(obstacle);
    ASSERT_NE(record, nullptr);
    EXPECT_LE(record->aspd, 0.0f);
    EXPECT_EQ(record->GetRoleIcon(), emoji_bubble::EmojiType::Fighter);
  }
}

TEST_F(DefaultDataTest, EverySiteRowIsFoundByUidAndBuildsToItsLastLook) {
  using worker_group::Classes;
  using T = Object_Resources_Data::BuildingsType;
  struct Case {
    const char* uid;
    Classes classes;
    T type;
    bool buildable;  // offered by the build order, or stood built at the world's start: stages before the
                     // built state
  };
  // SITE_EXPLORER is the one row here raised by explorers. SITE_PORTAL is the one marked as not
  // buildable, so it must have a single state.
  const Case cases[] = {
      {"SITE_HOUSE_1", Classes::Builder, T::Building, true},
      {"SITE_HOUSE_2", Classes::Builder, T::Building, true},
      {"SITE_FARM_1", Classes::Builder, T::Farm, true},
      {"DECORATION_FLOWERBED", Classes::Builder, T::Decoration, true},
      {"DECORATION_WELL", Classes::Builder, T::Decoration, true},
      {"DECORATION_TOTEM", Classes::Builder, T::Decoration, true},
      {"DECORATION_STATUE", Classes::Builder, T::Decoration, true},
      {"SITE_STATUE_1", Classes::Builder, T::Statue, true},
      {"SITE_EXPLORER", Classes::Explorer, T::Wood, true},
      {"SITE_PORTAL", Classes::Builder, T::Wood, false},
      // Bought with money, yet it stands built from the start so that its healing queue registers.
      {"SITE_HOTSPRING", Classes::Builder, T::Wood, true},
  };
  for (auto& c : cases) {
    auto* row = db->GetObjectResourcesData(c.uid);
    ASSERT_NE(row, nullptr) << c.uid;
    EXPECT_EQ(row->uid, c.uid);
    ASSERT_TRUE(row->resources_State_Data) << c.uid;
    EXPECT_EQ(row->resources_State_Data->worker_Group_Type, c.classes) << c.uid;
    EXPECT_EQ(row->buildingsType, c.type) << c.uid;
    auto& states = row->resources_State_Data->resource_State_Datas;
    int hp = 0;
    // Adds the hits of the states before the last, which is the built look. Writing k + 1 < size
    // keeps an empty list out of the loop, where size() - 1 would wrap round to a huge number.
    for (std::size_t k = 0; k + 1 < states.size(); ++k) hp += states[k].hitCount;
    // A buildable site needs hits to take before its final look, so the sum must be above 0. The
    // other sort holds just its final state.
    if (c.buildable)
      EXPECT_GT(hp, 0) << c.uid << " would never count as built";
    else
      EXPECT_EQ(states.size(), 1u) << c.uid << " is bought or paid, never hit";
    ASSERT_LT(static_cast<std::size_t>(row->spritePack), db->siteSpirtePacks.size()) << c.uid;
    // A pack may hold more pictures than there are states, but fewer would leave a stage without a
    // look.
    EXPECT_GE(db->siteSpirtePacks[static_cast<std::size_t>(row->spritePack)].spritesAA.size(), states.size()) << c.uid;
    EXPECT_TRUE(row->tier1AA.RuntimeKeyIsValid()) << c.uid;
  }
  // Decorations share their uid with the decoration table, whose produce rows find them by it.
  for (auto& deco : db->decoration_List.datas) {
    auto* row = db->GetObjectResourcesData(deco.uid);
    ASSERT_NE(row, nullptr) << deco.uid;
    EXPECT_EQ(row->buildingsType, T::Decoration) << deco.uid;
  }
  // Marble works as marble (its look packs and gathering), and plots belong to their farm: both
  // are told by the row's buildings type, which also marks a plot's uid.
  for (auto& marble : db->marbleDatas) EXPECT_EQ(marble.buildingsType, T::Copper) << marble.uid;
  for (auto& plot : db->farmDatas) EXPECT_EQ(plot.buildingsType, T::Farm) << plot.uid;
  // Node rows are found the same way; plots keep their farm rows.
  EXPECT_EQ(db->GetObjectResourcesData("TREE_3"), &db->treeDatas[2]);
  EXPECT_EQ(db->GetObjectResourcesData("MARBLE_5"), &db->marbleDatas[4]);
  EXPECT_EQ(db->GetObjectResourcesData("FARM_1"), &db->farmDatas[0]);
  // An unknown uid and an empty one both give null, so a caller has to test the pointer before
  // reading the row.
  EXPECT_EQ(db->GetObjectResourcesData("SITE_NOWHERE"), nullptr);
  EXPECT_EQ(db->GetObjectResourcesData(""), nullptr);
}

TEST_F(DefaultDataTest, InjuryValuesMustBeSet) {
  std::string error;
  // This local database hides the fixture's member of the same name. The cases change only the
  // settings, so one load serves them all.
  auto db = Game_Database::LoadFromFile(out() / ImportTool::DATABASE_FILE, error);
  ASSERT_TRUE(db) << error;
  struct Case {
    const char* name;
    std::function<void(Game_Settings&)> seed;
    const char* row;
  } cases[] = {
      {"no worker hit points", [](Game_Settings& s) { s.normalWorkerHP = 0.0f; }, "$.normalWorkerHP"},
      {"no zombie hit points", [](Game_Settings& s) { s.gameSettingData.workerExciteZombieHp = 0.0f; },
       "$.gameSettingData.workerExciteZombieHp"},
      {"a caster buff worth nothing",
       [](Game_Settings& s) { s.gameSettingData.damageBuffCasterDamageMultiplier = 0.0f; },
       "$.gameSettingData.damageBuffCasterDamageMultiplier"},
      {"damage turning to no charge",
       [](Game_Settings& s) {
         // The switch is set here as well, so the case holds whatever the settings sheet says
         // about it.
         s.gameSettingData.isDamageTurnToCharge = true;
         s.gameSettingData.damageTurnToChargeMultiplier = 0.0f;
       },
       "$.gameSettingData.damageTurnToChargeMultiplier"},
  };
  for (const Case& c : cases) {
    Game_Settings seeded = settings;
    c.seed(seeded);
    auto failures = DataCheck::Run(*db, seeded);
    ASSERT_EQ(failures.size(), 1u) << c.name << "\n" << Describe(failures);
    EXPECT_EQ(failures[0].rule, "injury-values") << c.name;
    EXPECT_EQ(failures[0].row, c.row) << c.name;
  }
}

TEST_F(DefaultDataTest, TheSpeedWisemansMultiplierMustBeTheBoostsOwn) {
  std::string error;
  auto db = Game_Database::LoadFromFile(out() / ImportTool::DATABASE_FILE, error);
  ASSERT_TRUE(db) << error;
  // Equality is what the rule asks for: 3 with 3 passes just as 2 with 2 does, while 3 with 2
  // fails. In the failing cases the boost is above 1, so the separate lower bound on it stays out
  // of the result.
  struct Case {
    float wiseman, boost;
    bool fails;
  } cases[] = {{2.0f, 2.0f, false}, {3.0f, 3.0f, false}, {3.0f, 2.0f, true}, {2.0f, 1.5f, true}};
  for (const Case& c : cases) {
    Game_Settings seeded = settings;
    seeded.gameSettingData.wisemanSuperSpeedMultiplier = c.wiseman;
    seeded.gameSettingData.iapSpeedBoostMultiplier = c.boost;
    auto failures = DataCheck::Run(*db, seeded);
    if (!c.fails) {
      EXPECT_TRUE(failures.empty()) << c.wiseman << "/" << c.boost << "\n" << Describe(failures);
      continue;
    }
    ASSERT_EQ(failures.size(), 1u) << c.wiseman << "/" << c.boost << "\n" << Describe(failures);
    EXPECT_EQ(failures[0].rule, "speed-multipliers");
    EXPECT_EQ(failures[0].row, "$.gameSettingData.wisemanSuperSpeedMultiplier");
  }
}

TEST_F(DefaultDataTest, TheBoostMultiplierMayNotSlowOrStopTheGameClock) {
  std::string error;
  auto db = Game_Database::LoadFromFile(out() / ImportTool::DATABASE_FILE, error);
  ASSERT_TRUE(db) << error;
  // 1 is the edge that still passes, and 0.99 already fails. The failure is named at the boost and
  // not at the wiseman's value, though both are changed.
  struct Case {
    float boost;
    bool fails;
  } cases[] = {{1.0f, false}, {2.0f, false}, {0.99f, true}, {0.0f, true}, {-2.0f, true}};
  for (const Case& c : cases) {
    Game_Settings seeded = settings;
    // Kept equal so only the lower bound can fail.
    seeded.gameSettingData.wisemanSuperSpeedMultiplier = c.boost;
    seeded.gameSettingData.iapSpeedBoostMultiplier = c.boost;
    auto failures = DataCheck::Run(*db, seeded);
    if (!c.fails) {
      EXPECT_TRUE(failures.empty()) << c.boost << "\n" << Describe(failures);
      continue;
    }
    ASSERT_EQ(failures.size(), 1u) << c.boost << "\n" << Describe(failures);
    EXPECT_EQ(failures[0].rule, "speed-boost");
    EXPECT_EQ(failures[0].row, "$.gameSettingData.iapSpeedBoostMultiplier");
  }
}

TEST_F(DefaultDataTest, EveryWorldHasRoomForABeanAndTheBeansTimerRuns) {
  std::string error;
  auto db = Game_Database::LoadFromFile(out() / ImportTool::DATABASE_FILE, error);
  ASSERT_TRUE(db) << error;
  // Each failing case spoils one of the two values and leaves the other good, so the row to expect
  // is certain. The passing cases include a cap of 1 and a timer of 1. NaN is tried because
  // ordered comparisons with it are false, so a check written as timer <= 0 would let it through.
  struct Case {
    int cap;
    float timer;
    const char* row;  // the failing value, null when none fails
  } cases[] = {{1, 1.0f, nullptr},
               {5, 86400.0f, nullptr},
               {0, 86400.0f, "$.gameSettingData.maxPinkBeanPerWorld"},
               {-1, 86400.0f, "$.gameSettingData.maxPinkBeanPerWorld"},
               {5, 0.0f, "$.gameSettingData.timeToSpawnPinkBean"},
               {5, -3.0f, "$.gameSettingData.timeToSpawnPinkBean"},
               {5, std::numeric_limits<float>::quiet_NaN(), "$.gameSettingData.timeToSpawnPinkBean"}};
  for (const Case& c : cases) {
    Game_Settings seeded = settings;
    seeded.gameSettingData.maxPinkBeanPerWorld = c.cap;
    seeded.gameSettingData.timeToSpawnPinkBean = c.timer;
    auto failures = DataCheck::Run(*db, seeded);
    // Has to come before the comparison with c.row, as comparing a string with a null pointer is
    // undefined.
    if (!c.row) {
      EXPECT_TRUE(failures.empty()) << c.cap << "/" << c.timer << "\n" << Describe(failures);
      continue;
    }
    ASSERT_EQ(failures.size(), 1u) << c.cap << "/" << c.timer << "\n" << Describe(failures);
    EXPECT_EQ(failures[0].rule, "pink-beans");
    EXPECT_EQ(failures[0].row, c.row);
  }
}

TEST_F(DefaultDataTest, AMissingTuningKeyIsNamed) {
  auto file = sheets() / "game_settings.csv";
  auto text = ReadAll(file);
  // The cut runs from the comma before the name through the line break, so no empty line stays
  // behind. The assert guards the search: with a missing name `at` would be npos and erase would
  // throw.
  auto at = text.find(",Initial Food,");
  ASSERT_NE(at, std::string::npos);
  auto end = text.find('\n', at);
  text.erase(at, end - at + 1);
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  // Reads the sheet directly, so no new import is needed after the edit.
  auto failures = DataCheck::CheckSettingsSheet(file);
  ASSERT_EQ(failures.size(), 1u) << Describe(failures);
  EXPECT_EQ(failures[0].rule, "tuning-values");
  // The sheet calls the value Initial Food, but the message uses the settings field's name,
  // initialFood.
  EXPECT_NE(failures[0].what.find("initialFood"), std::string::npos);
}

TEST_F(DefaultDataTest, ADividerOfZeroStopsTheImportAtItsCell) {
  // Row 2 of the sheet (line 3): Divider is the eighth cell.
  ASSERT_TRUE(ReplaceInFile(sheets() / "wiseman_request_list.csv", "Food,20,Harvester,Hunter,1.1,,1,1",
                            "Food,20,Harvester,Hunter,1.1,,0,1"));
  // SetUp has already written a good database here. Unless it is removed, the last line would find
  // that file and could not tell whether the stopped import had written one.
  fs::remove_all(out());
  // Drops the first import's log, so the message below must come from this run.
  capture->Clear();
  EXPECT_EQ(Import(), 1);
  EXPECT_NE(Log().find("wiseman_request_list.csv:3: column \"Divider\""), std::string::npos) << Log();
  EXPECT_FALSE(fs::exists(out() / ImportTool::DATABASE_FILE));
}

// Every gathering order but the hunt has a price. The hunt, rests and heals cost nothing: beasts
// always come back, so a village whose stores are all empty can still start again from its hunters.
TEST_F(DefaultDataTest, GatheringCostsAndHirePricesArePositiveInEveryWorldAndHuntsRestsAndHealsAreFree) {
  using worker_group::Classes;
  // Pairs each class with its own gathering action, because GetCost looks for the action first and
  // for the class only after that.
  const std::pair<Classes, Costs::Action> gathering[] = {{Classes::Woodcutter, Costs::Action::WoodcutterCutting},
                                                         {Classes::Harvester, Costs::Action::HarvesterCutting},
                                                         {Classes::Miner, Costs::Action::MinerCutting},
                                                         {Classes::Hunter, Costs::Action::HunterHunting},
                                                         {Classes::Farmer, Costs::Action::FarmerCutting}};
  ASSERT_EQ(db->new_Worker_Order.size(), 3u);
  for (int world = 0; world < 3; ++world) {
    for (auto [classes, action] : gathering) {
      // Half amounts round to the even neighbour, so a product of 0.5 would become 0. That makes
      // the single worker the case most at risk of a free order, and larger groups are tried
      // beside it.
      for (int workers : {1, 5, 30}) {
        auto cost = db->costs.GetCost(classes, action, static_cast<float>(workers),
                                      static_cast<float>(db->costs.GetGatherValue(classes, 1)));
        if (classes == Classes::Hunter)
          EXPECT_EQ(cost.costAmount, 0) << "world " << world + 1 << " workers " << workers;
        else
          EXPECT_GT(cost.costAmount, 0) << "world " << world + 1 << " class " << static_cast<int>(classes);
      }
      EXPECT_GT(db->costs.GetGatherValue(classes, 1), 0);
    }
    for (Costs::Action refill : {Costs::Action::RefillStamina, Costs::Action::RefillHealth}) {
      // Without a refill row, GetCost would fall back to the class or to the empty cost, which is
      // also 0, so a price of 0 alone would not show that the row is there.
      ASSERT_NE(db->costs.GetData(refill), nullptr) << static_cast<int>(refill);
      for (Classes classes : {Classes::Hunter, Classes::Woodcutter, Classes::Harvester})
        EXPECT_EQ(db->costs.GetCost(classes, refill, 5.0f, 0.0f).costAmount, 0) << static_cast<int>(refill);
    }
    auto& hire = db->new_Worker_Order[world].datas;
    // The loop reads up to hire[30], so more than 30 rows must exist. Row n has to carry the
    // worker count n: a skipped or doubled row in the sheet shifts the ones after it and fails the
    // comparison.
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

// The check over the sheets catches what imports as nothing: each fault names its file.
TEST_F(DefaultDataTest, EmptySheetsAndMissingMarkersFailTheCheckNamingTheFile) {
  // The untouched copy must pass first, so that the single failure of a case is owed to its own
  // edit.
  EXPECT_EQ(Describe(DataCheck::CheckSheets(sheets())), "");
  // The cases are an empty file, a header with no block, a block without its start and one without
  // its end. The line break in front of _stop ties that search to the beginning of a line, where
  // the marker cell stands.
  struct Case {
    const char* file;
    const char* from;  // replaced by `to`; null: the whole file becomes `to`
    const char* to;
  } cases[] = {{"map_1.csv", nullptr, ""},
               {"beast_list.csv", nullptr, "Block,UID,Name\n"},
               {"beast_list.csv", "_start,", ","},
               {"unlock_list.csv", "\n_stop,", "\n,"}};
  for (auto& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + (c.from ? c.from : "emptied"));
    auto path = sheets() / c.file;
    auto original = ReadAll(path);
    std::string text = c.to;
    if (c.from) {
      text = original;
      auto at = text.find(c.from);
      ASSERT_NE(at, std::string::npos);
      text.replace(at, std::strlen(c.from), c.to);
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    auto failures = DataCheck::CheckSheets(sheets());
    ASSERT_EQ(failures.size(), 1u) << Describe(failures);
    EXPECT_EQ(failures[0].rule, "sheet");
    EXPECT_EQ(failures[0].row, path.string());
    // Puts the sheet back, since the next case checks the whole folder and must find its own fault
    // alone. A failed ASSERT skips this line, but then the test is over and its folder is not used
    // again.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << original;
  }
}

// The command the build runs: a removed fixed row fails it with the rule and the row in its output.
// A declined house or farm upgrade snoozes by its sheet row: a copy of the sheet without the row,
// or with a snooze of no time, imports but fails the check, naming the row's bubble type.
TEST_F(DefaultDataTest, ABubbleSheetWithoutAnUpgradeSnoozeRowFailsTheCheck) {
  // Rows are removed together with their line break, so the line goes as a whole. The Lv1Farm case
  // keeps its row and sets the time to 0; its expected text is a part of the message without the
  // row's path.
  struct Case {
    const char* from;
    const char* to;
    const char* failure;
  } cases[] = {
      {",WoodHouseUpgrade,60,False\n", "", "bubble-snoozes: $.bubbleReductionData: has no row for WoodHouseUpgrade"},
      {",StoneHouseUpgrade,120,False\n", "", "bubble-snoozes: $.bubbleReductionData: has no row for StoneHouseUpgrade"},
      {",Lv1Farm,60,False", ",Lv1Farm,0,False", "Lv1Farm snoozes for no time"},
      {",Lv2Farm,120,False\n", "", "bubble-snoozes: $.bubbleReductionData: has no row for Lv2Farm"},
  };
  const std::string original = ReadAll(ASSETS / "sheets" / "bubble_reduction.csv");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from);
    // Writes the committed text back before each fault. Without this the second case would lack
    // two rows.
    std::ofstream(sheets() / "bubble_reduction.csv", std::ios::binary | std::ios::trunc) << original;
    ASSERT_TRUE(ReplaceInFile(sheets() / "bubble_reduction.csv", c.from, c.to));
    // The import accepts the damaged sheet even in strict mode, so it is the rule in DataCheck
    // that reports the fault.
    ASSERT_EQ(Import(), 0) << Log();
    std::string error;
    auto broken = Game_Database::LoadFromFile(out() / ImportTool::DATABASE_FILE, error);
    ASSERT_TRUE(broken) << error;
    const std::string failures = Describe(DataCheck::Run(*broken, settings));
    EXPECT_NE(failures.find(c.failure), std::string::npos) << failures;
  }
}

TEST_F(DefaultDataTest, TheCheckCommandFailsOnASeededFaultAndNamesIt) {
  // The tool may not have been built along with the tests. The test is then skipped, not failed.
  if (!fs::exists(ImportCommand())) GTEST_SKIP() << "thornveil-import is not built";
  const std::vector<std::string> args{"--sheets", sheets().string(), "--assets", ASSETS.string()};
  // A passing run comes first, so that the exit code 1 further down is owed to the seeded fault.
  auto r = Check(args);
  EXPECT_EQ(r.exitCode, 0) << r.out;

  // Gives the chest another uid, which imports without complaint. The rule looks for the fixed uid
  // BOSS_CHEST_004, so the message names the one that is gone and not the one that replaced it.
  ASSERT_TRUE(ReplaceInFile(sheets() / "chest_list.csv", ",4,BOSS_CHEST_004,", ",4,BOSS_CHEST_005,"));
  // The command reads the imported files in out(), so the edited sheet has to be imported again
  // before the second run.
  ASSERT_EQ(Import(), 0) << Log();
  r = Check(args);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.out.find("check failed: fixed-uid: chest BOSS_CHEST_004: missing"), std::string::npos) << r.out;
}

// The build's command reads the zone tables too: a last ring drawn past the map's edge fails it.
TEST_F(DefaultDataTest, TheCheckCommandFailsOnAMapSheetWhoseLastRingLeavesTheMap) {
  if (!fs::exists(ImportCommand())) GTEST_SKIP() << "thornveil-import is not built";
  auto file = sheets() / "map_2.csv";
  auto text = ReadAll(file);
  // Searching from the end finds the last _stop line, which is row 6 and the outermost ring. The
  // match begins at the line break, hence last + 1 below.
  auto last = text.rfind("\n_stop,");
  ASSERT_NE(last, std::string::npos);
  // Each nested find goes to the next comma. After four of them, plus 1, radiusAt is the first
  // character of the fifth cell, and the next line replaces up to the following comma. A column
  // added before the radius would make this edit another cell.
  auto radiusAt = text.find(',', text.find(',', text.find(',', text.find(',', last + 1) + 1) + 1) + 1) + 1;
  text.replace(radiusAt, text.find(',', radiusAt) - radiusAt, "6.3");
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
  ASSERT_EQ(Import(), 0) << Log();
  // No sheets or assets are passed: the imported map file under --data is enough for the zone
  // rule.
  auto r = Check({});
  ASSERT_TRUE(r.started);
  EXPECT_EQ(r.exitCode, 1) << r.out;
  EXPECT_NE(r.out.find("check failed: map-zones: map_2.csv row 6 (sector 6): the last radius 6.3 x 18 reaches past"),
            std::string::npos)
      << r.out;
}

// ---- translations

// A Thai cell emptied in a copy of the committed tables fails the build's command with exactly
// that table, term and language; the untouched copy passes.
TEST_F(DefaultDataTest, ARemovedThaiCellFailsTheCheckCommandNamingTableTermAndLanguage) {
  if (!fs::exists(ImportCommand())) GTEST_SKIP() << "thornveil-import is not built";
  // The translation tables are read from the asset folder, so the whole folder is copied and the
  // copy is damaged. The sheets and the imported data stay as SetUp left them.
  fs::path assets = temp.Path() / "assets";
  fs::copy(ASSETS, assets, fs::copy_options::recursive);
  auto r = Check({"--assets", assets.string()});
  EXPECT_EQ(r.exitCode, 0) << r.out;

  // The search text begins with a line break and runs past the Thai cell, so it meets the row of
  // toggle_on itself and not a longer key that ends in the same word.
  ASSERT_TRUE(ReplaceInFile(assets / "localization" / "terms.csv", "\ntoggle_on,On,เปิด,", "\ntoggle_on,On,,"));
  r = Check({"--assets", assets.string()});
  EXPECT_EQ(r.exitCode, 1) << r.out;
  const std::string& output = r.out;
  EXPECT_NE(output.find("check failed: translation: terms.csv: toggle_on: no Thai (th) text"), std::string::npos)
      << output;
  // First and last place are equal when the text occurs just once, which shows that no other cell
  // is reported. They would also be equal if it did not occur, which the expectation above rules
  // out.
  EXPECT_EQ(output.find("translation:"), output.rfind("translation:")) << output;
}

// The battle's layout files are read from the asset folder the command is told, as the
// battlefield is: a copy whose roster window has no size and whose training ground is short of
// cards fails, each fault named by the copy's path and its JSON path.
TEST_F(DefaultDataTest, TheCheckCommandReadsTheBattleLayoutsOfTheAssetFolderItIsTold) {
  if (!fs::exists(ImportCommand())) GTEST_SKIP() << "thornveil-import is not built";
  fs::path assets = temp.Path() / "assets";
  fs::copy(ASSETS, assets, fs::copy_options::recursive);
  ASSERT_TRUE(ReplaceInFile(assets / "battle" / "roster.json", "\"windowWidth\": 1000", "\"windowWidth\": -1"));
  ASSERT_TRUE(
      ReplaceInFile(assets / "battle" / "placement.json", "\"trainingCardCount\": 46", "\"trainingCardCount\": 2"));
  auto r = Check({"--assets", assets.string()});
  EXPECT_EQ(r.exitCode, 1) << r.out;
  const std::string roster = "check failed: battle-roster: " + (assets / "battle" / "roster.json").string() +
                             ": $.windowWidth: the window has no size";
  // The expected text stops after 'for', so the test does not fix what the message says the cards
  // are needed for.
  const std::string placement = "check failed: battle-placement: " + (assets / "battle" / "placement.json").string() +
                                ": $.trainingCardCount: 2 training cards for ";
  EXPECT_NE(r.out.find(roster), std::string::npos) << r.out;
  EXPECT_NE(r.out.find(placement), std::string::npos) << r.out;
  // Counting the failures shows that the two faults are reported and nothing else, and that the
  // run goes on after the first one.
  std::size_t failed = 0;
  for (std::size_t at = r.out.find("check failed:"); at != std::string::npos; at = r.out.find("check failed:", at + 1))
    ++failed;
  EXPECT_EQ(failed, 2u) << r.out;
}

TEST(TranslationCheck, TheCommittedTablesHaveEveryTextInEveryLanguage) {
  // Reads the committed tables without the fixture, so nothing is imported for this test.
  auto failures = DataCheck::CheckTranslations(ASSETS / "localization");
  std::string all;
  for (auto& f : failures) all += f.ToString() + "\n";
  EXPECT_TRUE(failures.empty()) << all;
}

// Small tables for what the rule asks of a row: every language's cell, except that a language's
// own name is asked only of that language; languages no start can choose are never asked.
TEST(TranslationCheck, EachMissingCellIsNamedAndOwnNamesAreAskedOnlyOfTheirLanguage) {
  // The order must follow SettingConst::LANGUAGE_CODES, because name and code are joined by index
  // into one header column. The assert below notices another length, but not another order.
  const std::vector<std::string> names = {"English",
                                          "Thai",
                                          "Chinese (Traditional)",
                                          "Chinese (Simplified)",
                                          "Japanese",
                                          "Korean",
                                          "Spanish",
                                          "Portuguese (Brazil)",
                                          "French",
                                          "German",
                                          "Indonesian",
                                          "Philippine",
                                          "Vietnamese",
                                          "Russian"};
  ASSERT_EQ(names.size(), std::size(SettingConst::LANGUAGE_CODES));
  // A header of the given languages (by index into the fourteen) plus any extra columns.
  auto header = [&](const std::vector<std::size_t>& langs, const std::string& extraName, const std::string& extraCode) {
    // Two header lines are built side by side, one of names and one of codes, so the columns of
    // both must be added in step.
    std::string n = "Key", c = "Code";
    for (auto i : langs) {
      n += "," + names[i];
      c += std::string(",") + SettingConst::LANGUAGE_CODES[i];
    }
    // The comma operator puts both additions under the one if. With a semicolon between them the
    // second would run each time.
    if (!extraName.empty()) n += "," + extraName, c += "," + extraCode;
    return n + "\n" + c + "\n";
  };
  std::vector<std::size_t> all;
  for (std::size_t i = 0; i < names.size(); ++i) all.push_back(i);
  // Works on a copy, so the full list stays usable for the other headers.
  auto without = [&](std::size_t drop) {
    auto v = all;
    v.erase(v.begin() + static_cast<long>(drop));
    return v;
  };
  // Cells are filled with t0, t1 and so on. The default 99 lies past the fourteen columns and so
  // empties nothing, while 4 empties the Japanese cell. Fewer cells than columns cut the row
  // short.
  auto row = [](const std::string& key, std::size_t cells, std::size_t empty = 99) {
    std::string r = key;
    for (std::size_t i = 0; i < cells; ++i) r += "," + (i == empty ? std::string() : "t" + std::to_string(i));
    return r + "\n";
  };
  // Twelve cells fill the columns 0 to 11, so Vietnamese (12) and Russian (13) are missing.
  // Leaving out column 11 is reported for each row by its code, en-PH. In the first case the extra
  // tlh column has no cell and is not asked for, and the empty last line is no row. lang_th fills
  // its own Thai column and passes, while lang_ja stops after the English cell and fails.
  struct Case {
    const char* what;
    std::string table;
    std::vector<std::string> expected;
  } cases[] = {
      {"complete", header(all, "Klingon", "tlh") + row("hello", 14) + "\n", {}},
      {"empty Japanese cell", header(all, "", "") + row("hello", 14, 4), {"hello: no Japanese (ja) text"}},
      {"row cut short",
       header(all, "", "") + row("hello", 12),
       {"hello: no Vietnamese (vi) text", "hello: no Russian (ru) text"}},
      {"column missing",
       header(without(11), "", "") + row("hello", 13) + row("bye", 13),
       {"hello: no en-PH column", "bye: no en-PH column"}},
      {"own names",
       header(all, "", "") + "lang_th,Thai,ไทย\nlang_ja,Japanese\nlang_ru,,,,,,,,,,,,,,Русский\n",
       {"lang_ja: no Japanese (ja) text"}},
  };
  for (auto& c : cases) {
    // A new folder for each case, so it holds this one table. The text file beside it shows that
    // other files are passed over.
    testing::TempFolder temp;
    std::ofstream(temp.Path() / "words.csv", std::ios::binary) << c.table;
    std::ofstream(temp.Path() / "notes.txt", std::ios::binary) << "not a table";
    std::vector<std::string> got;
    for (auto& f : DataCheck::CheckTranslations(temp.Path())) {
      EXPECT_EQ(f.rule, "translation") << c.what;
      // Cuts off the rule and the table's name, which are the same for each expected line.
      got.push_back(f.ToString().substr(std::string("translation: words.csv: ").size()));
    }
    EXPECT_EQ(got, c.expected) << c.what;
  }
}

}  // namespace
}  // namespace thornveil

namespace thornveil {
namespace {

// The data the build installed, preloaded as a start of play does, through the loader and the
// catalogue filled from the asset folder: every picture, controller, template and sound arrives.
class DefaultDataPreloadTest : public testing::EngineTest {
 protected:
  // Earlier tests in the same process may have left entries in the static registries, so these are
  // emptied before the catalogue is filled. Assets, templates and the loader must be in place
  // before a test starts to load. The database comes from the data folder next to the one with the
  // binaries, not from a new import.
  DefaultDataPreloadTest() {
    Reset();
    engine::AssetFolder::Register(ASSETS);
    DataTemplates::RegisterPlaceholders();
    engine_->CreateObject("Loader")->AddComponent<GetAsset>();
    std::string error;
    db = Game_Database::LoadFromFile(fs::path(TEST_BIN_DIR) / ".." / "data" / ImportTool::DATABASE_FILE, error);
    // GoogleTest's fatal assertions return from the function and cannot be used in a constructor,
    // so this one is non-fatal and the test asserts db again before reading it.
    EXPECT_TRUE(db) << error;
  }
  ~DefaultDataPreloadTest() override { Reset(); }
  // Called before and after each test of this fixture, so that neither older entries nor its own
  // reach another test.
  static void Reset() {
    engine::AssetService::Reset();
    engine::TemplateLibrary::Reset();
    engine::AnimatorGraph::Reset();
    engine::AudioClipLibrary::Reset();
  }
  std::unique_ptr<Game_Database> db;
};

TEST_F(DefaultDataPreloadTest, AStartWithEveryKindOfWorkerLoadsEveryAssetItNames) {
  ASSERT_TRUE(db);
  using worker_group::Classes;
  using worker_group::SubClasses;
  std::vector<Save_Workers::Data> workers;
  // Appends a saved worker with the fields set that choose its look; the others keep their
  // defaults.
  auto add = [&](Classes c, SubClasses s, bool advanced, bool hero) {
    Save_Workers::Data w;
    w.worker_Group_Type = c;
    w.subClasses = s;
    w.isAdvanced = advanced;
    w.isHero = hero;
    workers.push_back(w);
  };
  // Advanced, hero and the Dino subclass are set on the same worker, so six workers are enough to
  // call for the plain, advanced, hero and dino controllers that are checked below.
  for (auto c :
       {Classes::Miner, Classes::Harvester, Classes::Woodcutter, Classes::Builder, Classes::Farmer, Classes::Hunter})
    add(c, SubClasses::Dino, true, true);
  add(Classes::BuffCaster, SubClasses::Speed, false, false);
  add(Classes::BuffCaster, SubClasses::Damage, false, false);
  add(Classes::Pet, SubClasses::PetStyle1, false, false);
  add(Classes::DinoGatherer, SubClasses::PetDinoStyle1, false, false);
  add(Classes::DinoHarvester, SubClasses::PetDinoStyle2, false, false);
  add(Classes::DinoFighter, SubClasses::PetDinoStyle3, false, false);
  db->LoadNow(0, workers);
  // Zombie controllers and emoji load on first read.
  db->GetZombieAnimatorA();
  // Called to start the loading, so the result is dropped. It is read again after the frames have
  // run.
  db->GetEmojiIcon(emoji_bubble::EmojiType::Idle);
  // Gives the loader component frames to run in before anything is checked.
  StepFrames(30);

  for (auto* w : {&db->miner, &db->harvester, &db->woodcutter, &db->builder, &db->farmer, &db->hunter}) {
    EXPECT_TRUE(w->GetIconMain()) << w->uid;
    EXPECT_TRUE(w->GetAnimatorController()) << w->uid;
    EXPECT_TRUE(w->GetAnimatorControllerAdvanced()) << w->uid;
    EXPECT_TRUE(w->GetAnimatorControllerHero()) << w->uid;
    EXPECT_TRUE(w->GetSubClassAnimator(SubClasses::Dino)) << w->uid;
    EXPECT_TRUE(engine::AudioClipLibrary::Find(w->AttackSfxs()->runtimeKey)) << w->uid;
    // The swing's sound comes from the action clip's event when the record says so.
    auto graph = engine::AnimatorGraph::Find(w->GetAnimatorController()->key);
    // Fatal, because the state is dereferenced on the next line.
    ASSERT_TRUE(graph && graph->FindState("Action")) << w->uid;
    // Record and clip must agree: a record that plays its sound on the animation event needs an
    // event in Action, or the swing would be silent, and a record that does not must have a clip
    // without events.
    EXPECT_EQ(graph->FindState("Action")->events.empty(), !w->isAttackSfxPlayOnAnimationEvent) << w->uid;
  }
  for (auto* w : {&db->_buffCasterSpeed, &db->_buffCasterDamage, &db->pet, &db->_dinoGathererStyle1,
                  &db->_dinoGathererStyle2, &db->_dinoHarvesterStyle3, &db->_king, &db->_dailyman})
    EXPECT_TRUE(w->GetAnimatorController()) << w->uid;
  EXPECT_TRUE(db->pet.GetSubClassAnimator(SubClasses::PetStyle1));
  for (auto& b : db->beast_Data) {
    EXPECT_TRUE(b.GetTemplate()) << b.uid;
    EXPECT_TRUE(b.GetAnimatorController()) << b.uid;
    // Goes one step past the loaded key: the library must also be able to make an object from the
    // template.
    EXPECT_NE(engine::TemplateLibrary::Instantiate(b.GetTemplate().get()), nullptr) << b.uid;
  }
  for (auto* kind : {&db->woodData, &db->stoneData, &db->foodData, &db->gemData, &db->copperData, &db->beanData,
                     &db->workerCountData})
    for (auto weight : {icon_element::IconWeight::icon, icon_element::IconWeight::icon_30px})
      EXPECT_TRUE(kind->GetIcon(0, weight)) << kind->uid;
  for (auto& d : db->resources_Drop_Datas) EXPECT_TRUE(d.GetIcon(0, icon_element::IconWeight::icon_30px)) << d.uid;
  for (auto& pack : db->treeSpirtePacks)
    for (auto& sprite : pack.GetSprites()) EXPECT_TRUE(sprite);
  EXPECT_TRUE(db->GetZombieAnimatorA());
  EXPECT_TRUE(db->GetEmojiIcon(emoji_bubble::EmojiType::Idle));

  // Asks for the looks of world index 2, the third world, whose skins stand at entry 1 because the
  // lists start with world 2. They are requested only here, so a second round of frames is needed.
  db->LoadWorldSprite(0, 2);
  StepFrames(30);
  for (auto* kind : {&db->treeSkinDatas, &db->rockSkinDatas, &db->farmSkinDatas})
    for (auto& pack : (*kind)[1].spirtePacks)
      for (auto& sprite : pack.GetSprites()) EXPECT_TRUE(sprite);
  // Read last, so it covers both rounds of loading.
  for (auto& e : log_->Entries()) EXPECT_LT(e.level, engine::LogLevel::Warning) << e.text;
}

}  // namespace
}  // namespace thornveil

namespace thornveil {
namespace {

// The game started headless on the data the build installed: a first run (terms screen) and a
// later one (the intro's world) load it without a warning or an error.
TEST(DefaultDataHeadless, AHeadlessStartLoadsTheDataWithoutAWarning) {
  fs::path game = fs::path(TEST_BIN_DIR) / "thornveil";
  if (!fs::exists(game)) GTEST_SKIP() << "thornveil is not built";
  testing::TempFolder temp;
  // The two runs use separate folders, so what the first one saves cannot reach the second. The
  // marker files alone make the second a later start.
  for (bool returning : {false, true}) {
    auto folder = temp.Path() / (returning ? "returning" : "first");
    fs::create_directories(folder);
    // Empty files with these names are enough: the game then goes on to the intro's world and not
    // to the terms screen.
    if (returning)
      for (const char* marker : {"qen_term_of_use", "qen_att"}) std::ofstream(folder / marker) << "";
    // The limit of 5 seconds makes the game end by itself, and the fixed seed gives both runs the
    // same random start.
    auto run = testing::RunProcess(
        {game.string(), "--headless", "--seconds", "5", "--seed", "7", "--data-dir", folder.string()}, temp.Path());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Compared as a whole text, so whatever was printed to standard error shows up in the failure.
    EXPECT_EQ(run.err, "") << (returning ? "returning" : "first");
    auto log = ReadAll(folder / "thornveil.log");
    EXPECT_EQ(log.find("[WARN]"), std::string::npos) << log;
    EXPECT_EQ(log.find("[ERROR]"), std::string::npos) << log;
    const std::string& summary = run.out;
    // The summary on standard output tells which start took place, so the second run cannot pass
    // by showing the terms screen again.
    EXPECT_NE(summary.find(returning ? "\"sceneName\":\"World1Cutscene\"" : "\"termsPanelShown\":true"),
              std::string::npos)
        << summary;
  }
}

}  // namespace
}  // namespace thornveil

namespace thornveil {
namespace {

// The offer after a lost fight starts its timer from the battle pack's record.
TEST_F(DefaultDataTest, ABattlePackWithoutItsRecordOrAShowTimerIsNamed) {
  // The packs are sought by uid, since the test does not fix their places in the list. In the last
  // case the record is renamed and not erased, which leaves the iterator and the rest of the list
  // valid while the uid is gone.
  struct Case {
    const char* name;
    const char* uid;
    std::function<void(IAP_Pack_Data&)> seed;
    const char* what;
  } cases[] = {
      {"a timer of 0", "IAP_038", [](IAP_Pack_Data& p) { p.showTimer = 0.0f; }, "showTimer is 0"},
      {"a negative timer", "IAP_038-3", [](IAP_Pack_Data& p) { p.showTimer = -5.0f; }, "showTimer is -5"},
      {"no record", "IAP_038-4", [](IAP_Pack_Data& p) { p.uid = "IAP_038-4-gone"; }, "no pack record"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    auto copy = Game_Database::LoadFromFile(out() / ImportTool::DATABASE_FILE, error);
    ASSERT_TRUE(copy) << error;
    auto it = std::find_if(copy->iap_Pack_Datas.begin(), copy->iap_Pack_Datas.end(),
                           [&](const IAP_Pack_Data& p) { return p.uid == c.uid; });
    // Must hold before the seed writes through the iterator.
    ASSERT_NE(it, copy->iap_Pack_Datas.end());
    c.seed(*it);
    const auto failures = DataCheck::Run(*copy, settings);
    // Built from the case's uid and not from the record, because the last case has just changed
    // the record's uid.
    const std::string at = std::string("$.iap_Pack_Datas (") + c.uid + ")";
    const bool named = std::any_of(failures.begin(), failures.end(), [&](const DataCheck::Failure& f) {
      // The row is compared as a whole here, not by its start: this rule names the list and the
      // uid, without an index.
      return f.rule == "battle-packs" && f.row == at && f.what.find(c.what) != std::string::npos;
    });
    EXPECT_TRUE(named) << Describe(failures);
    // A missing record is a missing fixed uid as well; nothing else may fail.
    for (const auto& f : failures) EXPECT_TRUE(f.rule == "battle-packs" || f.rule == "fixed-uid") << f.ToString();
  }
}

}  // namespace
}  // namespace thornveil
