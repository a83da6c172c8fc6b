// The world's start-up and its zones on the five-zone test world: which zones spawn, in what
// order the phases and zone events come, what the loading bar gets, and how requests for more
// zones during play are answered.
#include "game/world/World_Controller.hpp"

#include <gtest/gtest.h>

#include <map>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/storage/Storage.hpp"
#include "game/buildings/Building_Built.hpp"
#include "game/data/DataTemplates.hpp"
#include "game/data/New_Building_Order.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/visitors/FreeGem.hpp"
#include "game/world/CalculateDistance.hpp"
#include "game/world/ColliderType.hpp"
#include "game/world/Map_Marker.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Templates.hpp"
#include "game/world/World_File_Loader.hpp"
#include "game/world/Zone.hpp"
#include "tests/game/foundation/Play_Scene_Fixture.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;
using Built = World_Scene_Builder::Built;

const fs::path FIVE_ZONES = fs::path(TEST_FIXTURES_DIR) / "five_zones.json";

struct Lines : engine::LogSink {
  std::vector<engine::LogEntry> entries;
  void Write(const engine::LogEntry& e) override { entries.push_back(e); }
};

class WorldStartTest : public testing::PlayScene {
 protected:
  WorldStartTest() {
    DataTemplates::RegisterPlaceholders();
    Object_Resources_Templates::RegisterTemplates();
    engine::Log::AddSink(lines_);
    subscriptions_ += Zone::onZoneInitialized().Subscribe([this] { Note("zoneInitialized"); });
    subscriptions_ += Zone::onMaxDistanceChanged().Subscribe(
        [this](float d) { Note("maxDistance " + std::to_string(static_cast<int>(d))); });
    subscriptions_ += World_Controller::onResourcesInit().Subscribe([this] { Note("resourcesInit"); });
    subscriptions_ += World_Controller::onInit().Subscribe([this] { Note("init"); });
    subscriptions_ += World_Controller::onInitPhase2().Subscribe([this] { Note("initPhase2"); });
    subscriptions_ += World_Controller::onZoneSpawnDone().Subscribe([this] { Note("zoneSpawnDone"); });
  }
  ~WorldStartTest() override { engine::Log::RemoveSink(lines_); }

  void Note(const std::string& what) {
    world_.push_back(what);
    frames_.push_back(static_cast<long long>(engine_->FrameCount()));
  }
  static Save Game(int lastEnabledZone) {
    Save s = RunningGame(0);
    s.GetWorldData(0)->lastEnabledZone = lastEnabledZone;
    return s;
  }
  // Steps until the four phases have come.
  void StartUp(Built& built) {
    for (int i = 0; i < 300 && built.controller && built.controller->PhaseFrame(3) < 0; ++i) StepFrames(1);
    ASSERT_GE(built.controller->PhaseFrame(3), 0) << "start-up did not end";
    world_.clear();
    frames_.clear();
  }
  int LastEnabledZone() { return Loaded().GetWorldData(0)->lastEnabledZone; }
  static std::vector<int> Spawned(const Built& built) {
    std::vector<int> out;
    for (auto* z : built.zones)
      if (z->GetComponent<Zone>()->IsSpawned()) out.push_back(z->GetComponent<Zone>()->ZoneNumber());
    return out;
  }
  static int MarkersLeft(const Built& built, std::size_t zone) {
    int n = 0;
    for (auto* child : built.zones[zone]->Children())
      if (child->GetComponent<Map_Marker>() && !child->IsDestroyPending()) ++n;
    return n;
  }

  std::shared_ptr<Lines> lines_ = std::make_shared<Lines>();
  std::vector<std::string> world_;
  std::vector<long long> frames_;
};

TEST_F(WorldStartTest, StartUpSpawnsTheEnabledZonesInTurnThenThePhasesAFrameApart) {
  Built built = OpenWorld(Game(2), FIVE_ZONES);
  ASSERT_TRUE(built.mapLoaded);
  std::vector<std::string> seen;
  std::vector<long long> at;
  for (int i = 0; i < 300 && built.controller->PhaseFrame(3) < 0; ++i) StepFrames(1);
  seen = world_;
  at = frames_;
  // Each zone reports itself done before it widens the area; then the phases, one per frame.
  std::vector<std::string> expected{"zoneInitialized", "maxDistance 0",  "zoneInitialized", "maxDistance 18",
                                    "zoneInitialized", "maxDistance 36", "resourcesInit",   "init",
                                    "initPhase2",      "zoneSpawnDone"};
  EXPECT_EQ(seen, expected);
  ASSERT_EQ(at.size(), expected.size());
  for (std::size_t p = 7; p < at.size(); ++p) EXPECT_EQ(at[p], at[p - 1] + 1) << expected[p];
  EXPECT_LT(at[1], at[2]) << "zones spawn one after another, in their own frames";
  EXPECT_EQ(Spawned(built), (std::vector<int>{0, 1, 2}));
  for (std::size_t z = 0; z < built.zones.size(); ++z)
    EXPECT_EQ(built.zones[z]->GetComponent<Zone>()->ZoneNumber(), static_cast<int>(z));
  EXPECT_EQ(MarkersLeft(built, 0), 0);
  EXPECT_GT(MarkersLeft(built, 3), 0);
  EXPECT_GT(MarkersLeft(built, 4), 0);
  EXPECT_FLOAT_EQ(World_Controller::loadTime, 82.5f);
  EXPECT_EQ(LastEnabledZone(), 2);
}

TEST_F(WorldStartTest, ARequestDuringPlayOpensTheNextZoneWideningTheAreaFirst) {
  Built built = OpenWorld(Game(2), FIVE_ZONES);
  StartUp(built);
  // Two requests in one frame: the first holds the flag, the second is ignored.
  built.controller->OnNeedMoreZone();
  EXPECT_TRUE(World_Controller::isSpawnOvertime);
  Scene_Events::onNeedMoreZone.Raise();
  StepFrames(4);
  EXPECT_EQ(world_, (std::vector<std::string>{"maxDistance 54", "zoneInitialized"}));
  EXPECT_EQ(Spawned(built), (std::vector<int>{0, 1, 2, 3}));
  EXPECT_EQ(LastEnabledZone(), 3);
  EXPECT_FALSE(World_Controller::isSpawnOvertime);
  world_.clear();
  built.controller->OnNeedMoreZone();
  StepFrames(4);
  EXPECT_EQ(world_, (std::vector<std::string>{"maxDistance 72", "zoneInitialized"}));
  EXPECT_EQ(LastEnabledZone(), 4);
  EXPECT_EQ(MarkersLeft(built, 4), 0);
  // Every zone open: a request finds no zone after the last.
  world_.clear();
  built.controller->OnNeedMoreZone();
  StepFrames(4);
  EXPECT_TRUE(world_.empty());
  EXPECT_FALSE(World_Controller::isSpawnOvertime);
  EXPECT_EQ(LastEnabledZone(), 4);
}

TEST_F(WorldStartTest, WithOnlyTheFirstZoneOpenItTakesTheWholeShareOfTheBar) {
  Built built = OpenWorld(Game(0), FIVE_ZONES);
  StartUp(built);
  EXPECT_EQ(Spawned(built), (std::vector<int>{0}));
  // Finite, and with the scene's half the bar is full.
  EXPECT_FLOAT_EQ(World_Controller::loadTime, World_Controller::ZONE_LOAD_SHARE);
  EXPECT_GE(World_Controller::loadTime + 50.0f, 100.0f);
}

// A bad map: the scene runs without it, the log names the file and the member, and the save
// the player has is not touched.
TEST_F(WorldStartTest, ABrokenWorldFileStartsTheSceneWithoutAMapAndLeavesTheSave) {
  struct Case {
    const char* name;
    const char* from;
    const char* to;
    const char* path;
  } cases[] = {
      {"unknown row", "\"row\": \"TREE_2\"", "\"row\": \"TREE_99\"", "$.zones[1].markers[1].row"},
      {"duplicate uid", nullptr, nullptr, "$.zones[0].markers[1]"},
  };
  std::string text = *engine::Storage::Read(FIVE_ZONES);
  for (const auto& c : cases) {
    std::string broken = text;
    if (c.from) {
      auto at = broken.find(c.from);
      ASSERT_NE(at, std::string::npos) << c.name;
      broken.replace(at, std::string(c.from).size(), c.to);
    } else {
      // The second marker of zone 0 moved onto the first one's spot with the same currency.
      auto w = World_File();
      ASSERT_TRUE(engine::json::FromJson(broken, w));
      w.zones[0].markers[1].currency = w.zones[0].markers[0].currency;
      w.zones[0].markers[1].row = w.zones[0].markers[0].row;
      w.zones[0].markers[1].position = w.zones[0].markers[0].position;
      broken = engine::json::ToJson(w);
    }
    fs::path file = data_.Path() / (std::string("broken_") + (c.from ? "row" : "uid") + ".json");
    engine::Storage::Write(file, broken);
    lines_->entries.clear();
    Save game = Game(2);
    game.GetWorldData(0)->save_Damaged_Resources.StoreDamagedResources("RES_Woodcutter_1_0_1", 3, 0, false);
    // What the map writes: the open zones and the nodes' saved rows.
    const std::string before = engine::json::ToJson(game.GetWorldData(0)->save_Damaged_Resources);
    Built built = OpenWorld(std::move(game), file);
    EXPECT_FALSE(built.mapLoaded) << c.name;
    bool named = false;
    for (auto& e : lines_->entries)
      named |= e.level == engine::LogLevel::Error && e.text.find(file.string()) != std::string::npos &&
               e.text.find(c.path) != std::string::npos;
    EXPECT_TRUE(named) << c.name;
    StartUp(built);
    EXPECT_EQ(engine::json::ToJson(Loaded().GetWorldData(0)->save_Damaged_Resources), before) << c.name;
    EXPECT_EQ(LastEnabledZone(), 2) << c.name;
    engine::Destroy(&built.controller->gameObject());
    engine::Destroy(&play_->gameObject());
    StepFrames(1);
  }
}

TEST_F(WorldStartTest, AMarkersUidIsItsClassAndTruncatedPosition) {
  struct Case {
    CurrencyType currency;
    glm::vec3 position;
    const char* uid;
  } cases[] = {
      {CurrencyType::Stone, {-3.7f, 0.0f, 12.2f}, "RES_Miner_-3_0_12"},
      {CurrencyType::Marble, {0.5f, 0.0f, -0.5f}, "RES_Miner_0_0_0"},
      {CurrencyType::Wood, {-0.9f, 0.0f, 3.99f}, "RES_Woodcutter_0_0_3"},
      {CurrencyType::Food, {10.0f, 0.0f, -20.7f}, "RES_Harvester_10_0_-20"},
  };
  for (const auto& c : cases) {
    auto* o = engine::GameObject::Create("Marker");
    o->transform().SetPosition(c.position);
    auto* marker = o->AddComponent<Map_Marker>();
    marker->currency_Type = c.currency;
    EXPECT_EQ(marker->UID(), c.uid);
  }
}

// The site-clearing detector writes markers off before their zone comes: dead and clean makes
// no node, dead alone still does.
TEST_F(WorldStartTest, AMarkerWrittenOffDeadAndCleanMakesNoNode) {
  Built built = OpenWorld(Game(2), FIVE_ZONES);
  auto markers = built.zones[3]->GetComponentsInChildren<Map_Marker>(true);
  ASSERT_GE(markers.size(), 2u);
  const std::string gone = markers[0]->UID(), dead = markers[1]->UID();
  markers[0]->SetAsDeadAndCleanBeforeItSpawn();
  markers[1]->SetAsDeadBeforeItSpawn();
  auto& damage = Loaded().GetWorldData(0)->save_Damaged_Resources;
  ASSERT_TRUE(damage.GetData(gone) && damage.GetData(gone)->isDeadAndClean());
  ASSERT_TRUE(damage.GetData(dead) && damage.GetData(dead)->isDead && !damage.GetData(dead)->isClean);
  StartUp(built);
  const int before = built.zones[3]->ChildCount();
  built.controller->OnNeedMoreZone();
  StepFrames(4);
  int made = 0;
  for (auto* child : built.zones[3]->Children())
    if (!child->IsDestroyPending() && !child->GetComponent<Map_Marker>()) ++made;
  EXPECT_EQ(made, before - 1);
}

}  // namespace
}  // namespace thornveil

namespace thornveil {
namespace {

// Of the two free-gem totems the nearer one is the offer: a gem and no time; the other pays what
// the build order asks of its place.
TEST_F(WorldStartTest, OnlyTheFirstFreeGemTotemCostsOneGem) {
  Built built = OpenWorld(Game(2), FIVE_ZONES);
  StartUp(built);
  const auto& decorations = built.controller->Decorations();
  std::vector<const Building_Built*> totems;
  std::vector<std::size_t> at;
  for (std::size_t i = 0; i < decorations.size(); ++i)
    if (decorations[i] && decorations[i]->gameObject().GetComponent<FreeGem>()) {
      totems.push_back(decorations[i]->building_Built.Get());
      at.push_back(i);
    }
  ASSERT_EQ(totems.size(), 2u);
  ASSERT_TRUE(totems[0] && totems[1]);
  EXPECT_FLOAT_EQ(totems[0]->CostData.cost, 1.0f);
  EXPECT_FLOAT_EQ(totems[0]->CostData.timeCost, 0.0f);
  const New_Building_Order* order = holder_->NewBuildingOrder();
  ASSERT_TRUE(order);
  const auto row = order->GetDecorationData(static_cast<int>(at[1]));
  EXPECT_FLOAT_EQ(totems[1]->CostData.cost, row.cost);
  EXPECT_FLOAT_EQ(totems[1]->CostData.timeCost, row.timeCost);
  EXPECT_NE(totems[1]->CostData.cost, 1.0f);
  // The lists hold the sites nearest first.
  for (std::size_t i = 1; i < decorations.size(); ++i)
    EXPECT_LE(decorations[i - 1]->Distance(), decorations[i]->Distance());
  EXPECT_EQ(built.controller->Houses().size(), 1u);
  EXPECT_EQ(built.controller->Farms().size(), 1u);
  EXPECT_EQ(built.controller->Statues().size(), 1u);
}

}  // namespace
}  // namespace thornveil

namespace thornveil {
namespace {

// Every marker of the opened zones became its node, at its spot; markers and nodes answer the
// map-wide overlap test on the detect layer from their first frame.
TEST_F(WorldStartTest, OpenedZonesHoldANodePerMarkerAndEverythingIsFoundOnTheDetectLayer) {
  World_File file;
  ASSERT_TRUE(engine::json::FromJson(*engine::Storage::Read(FIVE_ZONES), file));
  Built built = OpenWorld(Game(2), FIVE_ZONES);
  // Before start-up: a marker of a closed zone is found where it stands.
  const glm::vec3 closed = file.zones[3].markers[0].position;
  auto found = engine::Physics::OverlapSphere(closed, 0.1f, 1 << SettingConst::LAYER_DETECT);
  ASSERT_FALSE(found.empty());
  EXPECT_TRUE(found.front()->gameObject().GetComponent<Map_Marker>());
  StartUp(built);
  for (int z = 0; z <= 2; ++z) {
    std::vector<std::string> expected, made;
    for (const auto& m : file.zones[z].markers)
      expected.push_back(World_File_Loader::NodeUID(World_File_Loader::ClassesOf(m.currency),
                                                    Object_Resources_Data::BuildingsType::Wood, m.position));
    for (auto* node : built.zones[z]->GetComponentsInChildren<Object_Resources>(true)) made.push_back(node->UID());
    std::sort(expected.begin(), expected.end());
    std::sort(made.begin(), made.end());
    EXPECT_EQ(made, expected) << "zone " << z;
  }
  // A node made this frame is found too.
  const glm::vec3 spot = file.zones[1].markers[0].position;
  found = engine::Physics::OverlapSphere(spot, 0.1f, 1 << SettingConst::LAYER_DETECT);
  ASSERT_FALSE(found.empty());
  EXPECT_TRUE(found.front()->gameObject().GetComponentInParent<Object_Resources>());
}


TEST_F(WorldStartTest, EverySiteDungeonAndNodeTellsItsKindAndTheMapDrawsReachablePoints) {
  World_File file;
  ASSERT_TRUE(engine::json::FromJson(*engine::Storage::Read(FIVE_ZONES), file));
  Built built = OpenWorld(Game(2), FIVE_ZONES);
  StartUp(built);
  // A boss placement reads the kind of what stands under a point from its collider's object.
  std::map<ColliderType::Type, int> expected, tagged;
  for (const auto& site : file.sites) {
    ++expected[World_Scene_Builder::ColliderTypeOf(site.kind)];
    expected[ColliderType::Type::Farm] += static_cast<int>(site.plots.size());  // plots stand on the farm
  }
  expected[ColliderType::Type::Dungeon] += static_cast<int>(file.dungeons.size());
  int gathering = 0;
  for (auto* node : built.controller->gameObject().GetComponentsInChildren<Object_Resources>(true)) {
    const auto c = node->worker_Group_Type;
    if (c == worker_group::Classes::Woodcutter || c == worker_group::Classes::Harvester ||
        c == worker_group::Classes::Miner)
      ++gathering;
  }
  for (auto* t : built.controller->gameObject().GetComponentsInChildren<ColliderType>(true)) ++tagged[t->type];
  int nodeTags = 0;
  for (auto kind : {ColliderType::Type::Tree, ColliderType::Type::Bush, ColliderType::Type::Rock,
                    ColliderType::Type::Marble}) {
    nodeTags += tagged[kind];
    tagged.erase(kind);
  }
  EXPECT_EQ(nodeTags, gathering);
  EXPECT_GT(gathering, 0);
  expected.erase(ColliderType::Type::None);
  tagged.erase(ColliderType::Type::None);
  EXPECT_EQ(tagged, expected);
  ASSERT_TRUE(CalculateDistance::Instance.Get());
  auto p = CalculateDistance::GetBasicRandomPosition();
  ASSERT_TRUE(p);
  EXPECT_GE(glm::length(glm::vec2(p->x, p->z)), 12.0f - 0.01f);
}

}  // namespace
}  // namespace thornveil
