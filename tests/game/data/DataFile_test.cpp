/*
 * Exercises the two JSON data loaders, one for the game database and one for the tuning settings,
 * mostly against fixture files. A load either fills the record or fails with an error string that
 * starts with the source name and gives a JSON path, and the tests pin both outcomes. Further
 * tests write a loaded database back to text, walk the tuning record's declarations with a
 * visitor, and run a sprite preload from saved workers. The preload test needs the asset registry
 * and loader components that its fixture class sets up first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/assets/Assets.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/GetAsset.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

// TEST_FIXTURES_DIR is a macro that must be defined when this is compiled; the file name is
// appended with the path operator, so no separator is needed in either part.
std::filesystem::path Fixture(const char* name) { return std::filesystem::path(TEST_FIXTURES_DIR) / name; }

TEST(DataFile, EachKindOfFaultNamesTheFileAndTheJsonPath) {
  struct Case {
    const char* file;
    const char* message;
  };
  // Each message begins with the colon that follows the file name, so the JSON path is matched
  // from its root. The staminaId entry stops after its second colon, which leaves the wording of a
  // type error free to change.
  const Case cases[] = {
      {"database_unknown_enum.json", ": $.resources_Drop_Datas[1].currency_Type: unknown name 'Sapphire'"},
      {"database_dangling_ref.json", ": $.rockDatas[1].resources_State_Data: no record with uid 'STATE_ROCKS'"},
      {"database_dangling_uid.json", ": $.beast_Data[1].objDrop: no drop record with uid 'DROP_FISH'"},
      {"database_short_list.json", ": $.beast_Spawn_List.datas: needs at least 5 rows, has 3"},
      {"database_unknown_number.json", ": $.beast_Data[0].bossDebuffTypes[1]: unknown value 7"},
      {"database_wrong_type.json", ": $.stamina_List.datas[0].staminaId: "},
      {"database_malformed.json", ": $: not valid JSON"},
      {"database_missing.json", ": $: cannot be opened"},
  };
  for (auto& c : cases) {
    std::string error;
    auto path = Fixture(c.file);
    auto db = Game_Database::LoadFromFile(path, error);
    EXPECT_EQ(db, nullptr) << c.file;
    // rfind with position 0 can match only at the start of the string, so this checks that the
    // error begins with the path rather than merely containing it.
    EXPECT_EQ(error.rfind(path.string(), 0), 0u) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

TEST(DataFile, AnEmptyDatabaseFailsOnTheFirstLengthRule) {
  std::string error;
  // The second argument is just the name used in the error; the JSON comes from the first argument
  // and no db.json is opened.
  EXPECT_EQ(Game_Database::LoadFromText("{}", "db.json", error), nullptr);
  // An empty object breaks the minimum of 5 rows for beast_Spawn_List, and that is the one fault
  // reported. The comparison is exact, so a length rule checked earlier would change this text.
  EXPECT_EQ(error, "db.json: $.beast_Spawn_List.datas: needs at least 5 rows, has 0");
}

TEST(DataFile, AValidDatabaseLoadsWithItsReferencesLinked) {
  std::string error;
  auto db = Game_Database::LoadFromFile(Fixture("database_valid.json"), error);
  ASSERT_NE(db, nullptr) << error;
  // Compares addresses: a linked reference must point at the record inside this database, so an
  // equal copy held elsewhere would not pass.
  EXPECT_EQ(db->treeDatas[0].resources_State_Data.Get(), &db->resources_State_Datas[0]);
  EXPECT_EQ(db->treeDatas[0].MaxDrop(), 5);
  EXPECT_EQ(db->treeDatas[0].objectSize, Object_Resources_Data::ObjectSize::Medium);
  EXPECT_EQ(db->GetUpperLevelDatabase(&db->treeDatas[0]), &db->treeDatas[1]);
  EXPECT_EQ(db->GetResourcesDropDataByBeastUID("BEAST_001"), &db->resources_Drop_Datas[1]);
  EXPECT_EQ(db->godModeDatas[0].iapOtherData.Get(), &db->iap_Other_Datas[0]);
  EXPECT_EQ(db->beast_Data[0].bossDebuffTypes, std::vector<BossDebuffType>{BossDebuffType::moveSpeedReduction});
  EXPECT_EQ(db->GetBeastDropCountByLv(1), 4);
  // A negative argument still has to yield an order here, since the result is dereferenced without
  // a check. An empty database gives null instead, as the look-up tests for Game_Database show.
  EXPECT_FLOAT_EQ(db->NewBuildingOrder(-3)->GetCost(0), 10);
  EXPECT_FLOAT_EQ(db->baseMapGroundColors[0].g, 0.25f);
  EXPECT_EQ(db->GetResourcesDataByCurrencyType(CurrencyType::Wood)->title, "Wood");
}

TEST(DataFile, WritingAndReadingBackKeepsTheDatabase) {
  std::string error;
  auto db = Game_Database::LoadFromFile(Fixture("database_valid.json"), error);
  ASSERT_NE(db, nullptr) << error;
  std::string json = engine::json::ToJson(*db);
  EXPECT_NE(json.find("\"currency_Type\":\"Wood\""), std::string::npos) << "enumerations are stored by name";
  auto again = Game_Database::LoadFromText(json, "round trip", error);
  ASSERT_NE(again, nullptr) << error;
  // Comparing the two texts covers every value the writer emits without needing an equality
  // operator on the database, but it requires the writer's field order to be stable.
  EXPECT_EQ(engine::json::ToJson(*again), json);
}

TEST(DataFile, TuningFileLoadsAndReportsUnknownNames) {
  Game_Settings settings;
  std::string error;
  ASSERT_TRUE(settings.LoadFromFile(Fixture("settings_valid.json"), error)) << error;
  EXPECT_FLOAT_EQ(settings.dropOffDistance, 1.5f);
  EXPECT_FLOAT_EQ(settings.kingTapHintTimer, 15.0f);
  EXPECT_EQ(settings.gameSettingData.petFeedingCostType, CurrencyType::Gem);
  EXPECT_EQ(settings.gameSettingData.petFeedingCostAmount, 7);
  EXPECT_FALSE(settings.gameSettingData.isHintable);
  EXPECT_TRUE(settings.gameSettingData.isCameraFollowable);
  EXPECT_EQ(settings.gameSettingData.totalResourcesAmountTiers, (std::vector<int>{10, 50, 200}));
  EXPECT_FLOAT_EQ(settings.gameSettingData.stumpP, 0.4f);

  Game_Settings other;
  auto path = Fixture("settings_unknown_enum.json");
  EXPECT_FALSE(other.LoadFromFile(path, error));
  // The same error string served the successful load above, so exact equality also shows that
  // nothing from before is left in front of the message.
  EXPECT_EQ(error, path.string() + ": $.gameSettingData.vipJoinRewardType: unknown name 'Diamonds'");
  // 3.0 is the value a newly built Game_Settings holds, because nothing was assigned to this
  // object before the failed load.
  EXPECT_FLOAT_EQ(other.normalWorkerHP, 3.0f) << "a failed load leaves the record as it was";
}

// The importer fills the record by name, so every tuning value must be declared once.
struct NameCollector {
  // Names are kept in declaration order with repeats, which is what lets the test below check
  // count, uniqueness and both ends of the list.
  std::vector<std::string> names;
  // The value reference is ignored, so a field of whatever type is accepted. Returning the
  // collector lets the record chain its declarations.
  template <class T>
  NameCollector& Field(std::string_view n, T&) {
    names.emplace_back(n);
    return *this;
  }
  template <class T>
  NameCollector& Named(std::string_view n, T&) {
    names.emplace_back(n);
    return *this;
  }
};

// A set drops repeated names, so equal sizes mean no name was declared twice. Adding or removing a
// tuning value requires a new count here, and a change at either end of the list also breaks the
// front and back checks.
TEST(DataFile, TheTuningRecordDeclaresEach285ValuesOnce) {
  GameSettingData data;
  NameCollector c;
  data.Fields(c);
  EXPECT_EQ(c.names.size(), 285u);
  EXPECT_EQ(std::set<std::string>(c.names.begin(), c.names.end()).size(), c.names.size());
  EXPECT_EQ(c.names.front(), "advancedWorkersResourcesPerOrderMultiplier");
  EXPECT_EQ(c.names.back(), "automaticFollowAfterRequestAcceptedCount");
}

// The asset registry is static and outlives a test, so it is reset both before registration and on
// teardown. The loader components are put in the scene before the test body requests any sprites.
class Preloads : public testing::EngineTest {
 protected:
  Preloads() {
    engine::AssetService::Reset();
    engine::AssetService::RegisterSprite("icons", {"dino_g1", "dino_g2"});
    auto* go = engine::GameObject::Create("Loader");
    go->AddComponent<GetAsset>();
    go->AddComponent<AddressableLoading>();
  }
  ~Preloads() override { engine::AssetService::Reset(); }
};

TEST_F(Preloads, ASaveWhoseOnlyDinoIsAStyle2GathererPreloadsThatRecord) {
  std::string error;
  auto db = Game_Database::LoadFromFile(Fixture("database_valid.json"), error);
  ASSERT_NE(db, nullptr) << error;
  // With both start-up flags off, the saved worker is the remaining reason for either of these
  // icons to load.
  db->_dinoGathererStyle1.isLoadOnGameStart = false;
  db->_dinoGathererStyle2.isLoadOnGameStart = false;
  Save_Workers::Data dino;
  // DinoHarvester with PetDinoStyle2 resolves to _dinoGathererStyle2, so the record's name does
  // not match the class given here.
  dino.worker_Group_Type = worker_group::Classes::DinoHarvester;
  dino.subClasses = worker_group::SubClasses::PetDinoStyle2;
  db->LoadNow(0, {dino});
  // Icons arrive through the asset service after the request, so frames must pass before the
  // pointers are checked.
  StepFrames(2);
  EXPECT_NE(db->_dinoGathererStyle2.icons.icon, nullptr);
  EXPECT_EQ(db->_dinoGathererStyle1.icons.icon, nullptr);
}

}  // namespace
}  // namespace thornveil
