// The scenario files the runner plays: the shipped fixtures read whole, a faulty one names its
// file and the field at fault, and the file's node rows go into the design data over the rows
// they name.
#include "game/scenes/Scenario.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/storage/Storage.hpp"
#include "game/data/Game_Database.hpp"
#include "game/scenes/Scenario_Player.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;

// Points into the source tree, so the fixtures are read where they are kept and not from a build
// folder.
const fs::path SCENARIOS = fs::path(TEST_SOURCE_ROOT) / "tests/app/fixtures/scenarios";

TEST(ScenarioTest, TheWalkFixturesReadWithTheirOwnWorldAndSave) {
  // Both fixtures must give the same world and units; only the expected speed differs, 1 for the
  // first and 2 for the second.
  for (const auto& [file, speed] : {std::pair{"walk.json", 1.0f}, std::pair{"walk_speed2.json", 2.0f}}) {
    SCOPED_TRACE(file);
    Scenario s;
    std::string error;
    ASSERT_TRUE(Scenario::Load(SCENARIOS / file, s, error)) << error;
    EXPECT_FLOAT_EQ(s.gameSpeed, speed);
    // A world's name is taken relative to the folder of the scenario that names it, which is why
    // the fixture class below puts a world file beside its own scenario.
    EXPECT_EQ(s.WorldPath(), SCENARIOS / "walk_world.json");
    EXPECT_TRUE(fs::is_directory(s.SavePath()));
    ASSERT_EQ(s.units.size(), 2u);
    EXPECT_EQ(s.units[0].unitTemplate, "worker");
    EXPECT_EQ(s.units[0].classes, worker_group::Classes::Woodcutter) << "classes go by name";
    EXPECT_EQ(s.units[0].plate, "DROP_WOOD");
    EXPECT_EQ(s.units[1].unitTemplate, "visitor");
    EXPECT_EQ(s.units[1].moves.size(), 2u);
    EXPECT_EQ(s.units[1].buffs.size(), 1u);
    EXPECT_GT(s.camera.zoom, 0.0f);
  }
}

// The text reader Load uses (and the scenario fuzzer feeds) looks at no folder: a fault gives the
// JSON path and what, and the record stays as it was.
TEST(ScenarioTest, TheTextReaderChecksWithoutAFileAndLeavesTheRecordOnAFault) {
  Scenario s;
  s.world = "kept.json";
  std::string path, message;
  // The world in this text is valid and stands before the fault, so "kept.json" surviving shows
  // that fields already read are not written to the record when a later one is refused. A speed of
  // 0 counts as a fault.
  EXPECT_FALSE(Scenario::Read("{\"world\": \"w.json\", \"gameSpeed\": 0}", s, path, message));
  EXPECT_EQ(path, "$.gameSpeed");
  EXPECT_FALSE(message.empty());
  EXPECT_EQ(s.world, "kept.json");
  EXPECT_FALSE(Scenario::Read("{ not json", s, path, message));
  EXPECT_FALSE(path.empty());
  EXPECT_EQ(s.world, "kept.json");
  ASSERT_TRUE(Scenario::Read("{\"world\": \"nowhere.json\"}", s, path, message)) << path << ": " << message;
  EXPECT_EQ(s.world, "nowhere.json") << "no world file is looked for";
}

// Turns a scenario text into a real file, because Scenario::Load takes a path and finds the world
// from it. The folder is a member, so each test has its own.
class ScenarioFileTest : public ::testing::Test {
 protected:
  // Writes text as a scenario beside a world file and reads it.
  bool Load(const std::string& text, Scenario& s, std::string& error, const Scenario::TemplateCheck& isTemplate = {}) {
    // A test may call Load many times. Without skip_existing the second copy would throw, as the
    // world file is already there.
    fs::copy_file(SCENARIOS / "walk_world.json", folder_.Path() / "walk_world.json", fs::copy_options::skip_existing);
    file_ = folder_.Path() / "s.json";
    // A failed write also returns false, like a refused scenario, but leaves error as it was; the
    // tests that expect a refusal therefore look at the error's text too.
    if (!engine::Storage::Write(file_, text)) return false;
    return Scenario::Load(file_, s, error, isTemplate);
  }
  testing::TempFolder folder_;
  fs::path file_;
};

TEST_F(ScenarioFileTest, AFaultNamesTheFileAndTheFieldAndLeavesTheRecord) {
  struct Case {
    const char* text;
    const char* path;
  };
  // Indexes in the paths count from 0, and the entries before the fault are valid: in the first
  // case the empty unit 0 and the empty move 0 pass, so the path is units[1].moves[1]. The hires
  // are limited by their sum: 300 Miners pass, and the 300 Hunters after them make 600, so the
  // second entry is named. A states list with a single entry is refused as a whole, so the path
  // stops at the list. A uid may appear once across the kinds, so the rock that reuses the tree's
  // "T" is at fault.
  const Case cases[] = {
      {R"({"world": "walk_world.json", "units": [{}, {"moves": [{}, {"time": -2}]}]})", "$.units[1].moves[1].time"},
      {R"({"world": "walk_world.json", "units": [{"class": "Dragonrider"}]})", "$.units[0].class"},
      {R"({"world": "walk_world.json", "units": [{"tier": 3}]})", "$.units[0].tier"},
      {R"({"world": "walk_world.json", "units": [{"buffs": [{"timer": 2}, {"timer": -1}]}]})",
       "$.units[0].buffs[1].timer"},
      {R"({"world": "walk_world.json", "units": [{"template": "unit_nobody"}]})", "$.units[0].template"},
      {R"({"world": "walk_world.json", "camera": {"zoom": -1}})", "$.camera.zoom"},
      // Two billion hires would build the village for minutes; so would a few big ones together.
      {R"({"world": "walk_world.json", "hires": [{"class": "Miner", "count": 2000000000}]})", "$.hires[0].count"},
      {R"({"world": "walk_world.json", "hires": [{"class": "Miner", "count": 300}, {"class": "Hunter", "count": 300}]})",
       "$.hires[1].count"},
      {R"({"world": "walk_world.json", "nodeRows": [{"kind": "cloud", "row": {"uid": "X"}}]})", "$.nodeRows[0].kind"},
      {R"({"world": "walk_world.json", "nodeRows": [{"kind": "tree", "row": {"level": 2}}]})", "$.nodeRows[0].row.uid"},
      {R"({"world": "walk_world.json", "nodeRows": [{"kind": "tree", "row": {"uid": "T", "level": "high"}}]})",
       "$.nodeRows[0].row.level"},
      {R"({"world": "walk_world.json", "nodeRows": [{"kind": "tree", "row": []}]})", "$.nodeRows[0].row"},
      {R"({"world": "walk_world.json", "nodeRows": [{"kind": "tree", "row": {"uid": "T"}, "states": [{"hitCount": 0}, {"hitCount": 2}]}]})",
       "$.nodeRows[0].states[0].hitCount"},
      {R"({"world": "walk_world.json", "nodeRows": [{"kind": "tree", "row": {"uid": "T"}, "states": [{"hitCount": 3}]}]})",
       "$.nodeRows[0].states"},
      {R"({"world": "walk_world.json", "nodeRows": [{"kind": "tree", "row": {"uid": "T"}}, {"kind": "rock", "row": {"uid": "T"}}]})",
       "$.nodeRows[1].row.uid"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Scenario s;
    // None of the texts gives a gameSpeed, so a value other than 3 afterwards would mean that the
    // refused scenario had replaced the record.
    s.gameSpeed = 3.0f;
    std::string error;
    EXPECT_FALSE(Load(c.text, s, error));
    EXPECT_NE(error.find(file_.string()), std::string::npos) << error;
    // The colon closes the path, so a longer one can't pass for it: "$.nodeRows[0].row:" is not
    // found in an error about "$.nodeRows[0].row.uid:".
    EXPECT_NE(error.find(std::string(c.path) + ":"), std::string::npos) << error;
    EXPECT_FLOAT_EQ(s.gameSpeed, 3.0f);
  }
}

// A battle's two line-ups: each side holds a fighter, each fighter a character and a cell of its
// own; the fighters read in file order, by name.
TEST_F(ScenarioFileTest, ABattleHoldsFightersOnBothSidesEachOnACellOfItsOwn) {
  struct Case {
    const char* battle;
    const char* path;
  };
  // A missing side and an empty one are both refused, with the path of the side itself. Where two
  // fighters of one side share a cell, the later one is named: Woodcutter takes cell 4, so Miner
  // at index 1 is at fault.
  const Case cases[] = {
      {R"({"player": [{"character": "Woodcutter", "cell": 0}]})", "$.battle.opponent"},
      {R"({"player": [], "opponent": [{"character": "Boar", "cell": 0}]})", "$.battle.player"},
      {R"({"player": [{"cell": 0}], "opponent": [{"character": "Boar", "cell": 0}]})", "$.battle.player[0].character"},
      {R"({"player": [{"character": "Dragon", "cell": 0}], "opponent": [{"character": "Boar"}]})",
       "$.battle.player[0].character"},
      {R"({"player": [{"character": "Woodcutter", "cell": 0}], "opponent": [{"character": "Boar", "cell": -1}]})",
       "$.battle.opponent[0].cell"},
      {R"({"player": [{"character": "Woodcutter", "cell": 4}, {"character": "Miner", "cell": 4}],
           "opponent": [{"character": "Boar", "cell": 4}]})",
       "$.battle.player[1].cell"},
      {R"({"player": [{"character": "Woodcutter", "cell": "front"}], "opponent": [{"character": "Boar"}]})",
       "$.battle.player[0].cell"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.battle);
    Scenario s;
    std::string error;
    EXPECT_FALSE(Load(std::string(R"({"world": "walk_world.json", "battle": )") + c.battle + "}", s, error));
    EXPECT_NE(error.find(std::string(c.path) + ":"), std::string::npos) << error;
    EXPECT_FALSE(s.battle.IsSet());
  }
  Scenario s;
  std::string error;
  // Cell 4 is used on both sides here and passes, since a cell has to be unique only within its
  // own side.
  ASSERT_TRUE(Load(R"({"world": "walk_world.json", "battle": {"player": [{"character": "Woodcutter", "cell": 4},
                      {"character": "Hunter", "cell": 0}], "opponent": [{"character": "Boar", "cell": 4}]}})",
                   s, error))
      << error;
  ASSERT_EQ(s.battle.player.size(), 2u);
  // Hunter stands on cell 0 and Woodcutter on cell 4, yet Hunter stays second: the line-up keeps
  // the file's order and is not sorted by cell.
  EXPECT_EQ(s.battle.player[1].character, autobattler_data::Character::Hunter);
  EXPECT_EQ(s.battle.player[1].cell, 0);
  ASSERT_EQ(s.battle.opponent.size(), 1u);
  EXPECT_EQ(s.battle.opponent[0].character, autobattler_data::Character::Boar);
  Scenario none;
  ASSERT_TRUE(Load(R"({"world": "walk_world.json"})", none, error)) << error;
  EXPECT_FALSE(none.battle.IsSet()) << "no battle unless the file has one";
}

TEST_F(ScenarioFileTest, ATemplateIsAnAssetKeyTheGameKnowsOrOneOfThePlainTwo) {
  // Says no to "worker" and "visitor", so those two can pass only because the loader accepts them
  // without the check's consent, while "unit_scout" passes through the check.
  const auto known = [](const std::string& key) { return key == "unit_scout"; };
  for (const char* name : {"worker", "visitor", "unit_scout"}) {
    Scenario s;
    std::string error;
    EXPECT_TRUE(
        Load(std::string(R"({"world": "walk_world.json", "units": [{"template": ")") + name + "\"}]}", s, error, known))
        << error;
  }
}

// The node rows over the design data this build imported.
class ScenarioNodeRowsTest : public ScenarioFileTest {
 protected:
  // Loads the data anew for each test, so rows applied in one don't reach the next. A fatal
  // failure here keeps the test body from running, which lets the tests use db_ without checking
  // it.
  void SetUp() override {
    std::string error;
    db_ = Game_Database::LoadFromFile(fs::path(TEST_BIN_DIR).parent_path() / "data" / "Game_Database.json", error);
    ASSERT_TRUE(db_) << error;
  }
  std::unique_ptr<Game_Database> db_;
};

TEST_F(ScenarioNodeRowsTest, ARowChangesTheFieldsItGivesAndANewUidStartsFromTheKindsFirstRow) {
  const Object_Resources_Data* before = db_->GetObjectResourcesData("TREE_1");
  ASSERT_TRUE(before);
  // The icon and the row count are copied before the rows are applied, and the tree is looked up
  // again afterwards, so nothing below depends on the earlier pointer still being good.
  const std::string icon = before->icons.iconAA.subObjectName;
  const int trees = static_cast<int>(db_->treeDatas.size());
  Scenario s;
  std::string error;
  ASSERT_TRUE(Load(R"({"world": "walk_world.json", "nodeRows": [
      {"kind": "tree", "row": {"uid": "TREE_1", "level": 4},
       "states": [{"hitCount": 5, "dropResourceUID": "DROP_WOOD", "dropQuantity": 2},
                  {"hitCount": 5, "dropResourceUID": "DROP_WOOD", "dropQuantity": 3}]},
      {"kind": "rock", "row": {"uid": "ROCK_OWN", "spritePack": 1}}]})",
                   s, error))
      << error;
  // Load has only checked the form of the rows. Applying them is a separate step, which needs the
  // design data to tell a known uid such as TREE_1 from a new one such as ROCK_OWN.
  ASSERT_TRUE(Scenario_Player::ApplyNodeRows(s, *db_, error)) << error;

  const Object_Resources_Data* tree = db_->GetObjectResourcesData("TREE_1");
  ASSERT_TRUE(tree);
  EXPECT_EQ(tree->level, 4);
  EXPECT_EQ(tree->icons.iconAA.subObjectName, icon) << "fields the file leaves out stay";
  ASSERT_TRUE(tree->resources_State_Data) << "the row's own table is linked";
  // The states in the file don't say who works the tree, so the worker group has to be filled in
  // when the new table is made.
  EXPECT_EQ(tree->resources_State_Data->worker_Group_Type, worker_group::Classes::Woodcutter);
  ASSERT_EQ(tree->resources_State_Data->resource_State_Datas.size(), 2u);
  EXPECT_EQ(tree->resources_State_Data->resource_State_Datas[1].dropQuantity, 3);
  EXPECT_EQ(static_cast<int>(db_->treeDatas.size()), trees) << "a row of a known uid is changed, not added";

  const Object_Resources_Data* rock = db_->GetObjectResourcesData("ROCK_OWN");
  ASSERT_TRUE(rock);
  EXPECT_EQ(rock->spritePack, 1);
  // The file gives this rock only a uid and a spritePack; the buildingsType must have come from
  // the first rock.
  EXPECT_EQ(rock->buildingsType, db_->rockDatas.front().buildingsType);
  ASSERT_TRUE(rock->resources_State_Data) << "the first rock's table";
  // With no states in the file no table is made for the rock, and it links to the first rock's
  // table by the same uid.
  EXPECT_EQ(rock->resources_State_Data->uid, db_->rockDatas.front().resources_State_Data.Uid());
}

TEST_F(ScenarioNodeRowsTest, ARowNamingWhatTheDataLacksIsRefusedAndNothingIsWritten) {
  struct Case {
    const char* rows;
    const char* path;
  };
  // Each of these is well formed and fails only against the design data: a drop that doesn't
  // exist, a tree row with a rock's uid, a table uid nobody has. In the second case row 0 is valid
  // and would add a table, so it shows that the rows are all checked before the first is written.
  const Case cases[] = {
      {R"([{"kind": "tree", "row": {"uid": "TREE_1"}, "states": [{"hitCount": 2, "dropResourceUID": "DROP_WOOD"},
                                                                  {"hitCount": 2, "dropResourceUID": "DROP_MOON"}]}])",
       "$.nodeRows[0].states[1].dropResourceUID"},
      {R"([{"kind": "tree", "row": {"uid": "TREE_1"}, "states": [{"hitCount": 2, "dropResourceUID": "DROP_WOOD"}, {"hitCount": 1}]},
           {"kind": "tree", "row": {"uid": "ROCK_1"}}])",
       "$.nodeRows[1].row.uid"},
      {R"([{"kind": "bush", "row": {"uid": "BUSH_1", "resources_State_Data": "STATE_NOWHERE"}}])",
       "$.nodeRows[0].row.resources_State_Data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rows);
    Scenario s;
    std::string error;
    // This has to succeed, or the refusal below would not be the one under test.
    ASSERT_TRUE(Load(std::string(R"({"world": "walk_world.json", "nodeRows": )") + c.rows + "}", s, error)) << error;
    // Copied as values for each case, because db_ is shared by all the cases and is compared with
    // them after the refusal.
    const std::string treeStates = db_->GetObjectResourcesData("TREE_1")->resources_State_Data.Uid();
    const std::size_t tables = db_->resources_State_Datas.size();
    EXPECT_FALSE(Scenario_Player::ApplyNodeRows(s, *db_, error));
    // The error has the same form as one from Load: the file, then the JSON path, then what is
    // wrong.
    EXPECT_NE(error.find(file_.string() + ": " + c.path + ":"), std::string::npos) << error;
    EXPECT_EQ(db_->GetObjectResourcesData("TREE_1")->resources_State_Data.Uid(), treeStates);
    EXPECT_EQ(db_->resources_State_Datas.size(), tables);
  }
}

}  // namespace
}  // namespace thornveil
