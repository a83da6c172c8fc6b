/*
 * Drives resource nodes through hits, cleaning, saving and time away, and checks what they show,
 * what they drop and what their saved row holds. The fixture builds a node by hand from a list of
 * state rows, and most tests then spawn it and hit it with Gathering, while a subscription records
 * the drops. A node finds its saved row by a uid made from its class and position, so a node
 * rebuilt at the same spot picks up the earlier one's progress. The time-away tests let
 * Save_Work_Lists::TimePass pay stages into that row first, and then check that live hits pay just
 * the rest.
 */
#include "game/world/Object_Resources.hpp"

#include <gtest/gtest.h>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/core/Random.hpp"
#include "engine/json/Json.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Save_Work_Lists.hpp"
#include "game/museum/MuseumBuffController.hpp"
#include "game/units/Worker.hpp"
#include "game/world/Fog_Of_War_Object_SetActive.hpp"
#include "game/world/Object_Resources_Group.hpp"
#include "game/world/Object_Resources_Invisible_Built.hpp"
#include "game/world/Object_Resources_Obstacle.hpp"
#include "game/world/Object_Resources_Sprite_Changer.hpp"
#include "game/world/Object_Resources_Templates.hpp"
#include "game/world/StumpController.hpp"
#include "tests/game/foundation/Play_Scene_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;
using worker_group::Classes;
using Row = Save_Damaged_Resources::Data;

// A world-0 game with its save loaded and no play scene: nodes are spawned by hand.
class NodeTest : public testing::PlayScene {
 protected:
  // Puts a database and a fresh world-0 save in the holder before any node is made. The drop
  // subscription is kept in subscriptions_, because the callback writes to this fixture's drops_.
  NodeTest() {
    db_ = std::make_shared<Game_Database>();
    holder_->GameDatabase = db_;
    holder_->SetSave(RunningGame(0));
    stumps_ = GameObject::Create("Stumps")->AddComponent<StumpController>();
    worker_ = GameObject::Create("Worker")->AddComponent<Worker>();
    subscriptions_ +=
        Object_Resources::onStageDropped().Subscribe([this](Object_Resources*, Worker* w, int k, int amount) {
          drops_.push_back({w != nullptr, k, amount});
        });
  }

  // A data row of state rows (hit count, drop, start chance); the last row is the stump.
  Object_Resources_Data* Data(std::vector<std::tuple<int, int, float>> rows,
                              Object_Resources_Data::BuildingsType type = Object_Resources_Data::BuildingsType::Wood) {
    // The rows live behind unique_ptr, so later calls may grow the vectors without moving data
    // that earlier nodes still point to. A test can therefore make several data rows and keep
    // using all of them.
    auto& states = states_.emplace_back(std::make_unique<Resources_State_Data>());
    for (auto [hits, drop, chance] : rows) {
      Resource_State_Data s;
      s.hitCount = hits;
      s.dropQuantity = drop;
      // A row that drops nothing also names no resource, as the stump rows in these tests do.
      s.dropResourceUID = drop ? "DROP_WOOD" : "";
      s.setToThisChance = chance;
      states->resource_State_Datas.push_back(s);
    }
    auto& data = datas_.emplace_back(std::make_unique<Object_Resources_Data>());
    data->resources_State_Data.Link(states.get());
    data->buildingsType = type;
    return data.get();
  }

  Object_Resources* Node(Classes c, const Object_Resources_Data* data, glm::vec3 at = {4, 0, 7}) {
    // The object is created inactive so that its position, parts and data are in place before
    // SetActive(true) wakes it. The node is not spawned here: tests call Spawn or Initialize
    // themselves, often after they have prepared the saved row.
    auto* o = GameObject::Create("Node", nullptr, false);
    o->transform().SetPosition(at);
    Object_Resources_Templates::BuildNode(*o, c, "tree");
    auto* node = o->GetComponent<Object_Resources>();
    node->ObjectResourceData(data);
    o->SetActive(true);
    return node;
  }

  std::string Look(const Object_Resources* n) const { return n->spriteRenderer->spriteKey; }
  // Looks the rows up in the save that is loaded at the moment of the call. After SetSave, call it
  // again, because a row pointer taken earlier belongs to the replaced save.
  Save_Damaged_Resources& Damaged() { return Loaded().GetWorldData(0)->save_Damaged_Resources; }

  // One onStageDropped event: whether a worker was given, the index of the state row that was
  // finished, and the amount paid.
  struct Dropped {
    bool withWorker;
    int row, amount;
    bool operator==(const Dropped&) const = default;
  };

  std::shared_ptr<Game_Database> db_;
  std::vector<std::unique_ptr<Resources_State_Data>> states_;
  std::vector<std::unique_ptr<Object_Resources_Data>> datas_;
  StumpController* stumps_ = nullptr;
  Worker* worker_ = nullptr;
  std::vector<Dropped> drops_;
};

// Coordinates are cut toward zero, not rounded down: -3.7 gives -3, and -0.9 gives 0. Builder
// nodes carry an extra letter for their buildings type, B for Farm and S for Statue here. A uid
// stamped in old_uid_v1 wins over the computed one, so rows saved under the old form are still
// found.
TEST_F(NodeTest, UidsNameClassKindAndTruncatedPosition) {
  using T = Object_Resources_Data::BuildingsType;
  struct Case {
    Classes classes;
    T type;
    glm::vec3 at;
    std::string oldUid, uid;
  } cases[] = {
      {Classes::Miner, T::Stone, {-3.7f, 0, 12.2f}, "", "RES_Miner_-3_0_12"},
      {Classes::Woodcutter, T::Wood, {-0.9f, 0, 3.99f}, "", "RES_Woodcutter_0_0_3"},
      {Classes::Woodcutter, T::Wood, {12.7f, 0, -35.2f}, "", "RES_Woodcutter_12_0_-35"},
      {Classes::Builder, T::Farm, {1.5f, 0, 2.5f}, "", "RES_Builder_B_1_0_2"},
      {Classes::Builder, T::Statue, {-8, 0, 9}, "", "RES_Builder_S_-8_0_9"},
      {Classes::Woodcutter, T::Wood, {3, 0, 4}, "RES_Woodcutter_3_4_0", "RES_Woodcutter_3_4_0"},
  };
  for (const auto& c : cases) {
    auto* data = Data({{5, 1, 0}, {5, 0, 0}}, c.type);
    auto* node = Node(c.classes, data, c.at);
    // Must be set before the first UID() call, since the uid is kept from then on.
    node->old_uid_v1 = c.oldUid;
    EXPECT_EQ(node->UID(), c.uid);
    // Built once: a node that moves keeps its name and its saved row.
    node->transform().SetPosition({50, 0, 50});
    EXPECT_EQ(node->UID(), c.uid);
  }
}

// The three stages add up to 30 points of MaxHp, and the stump row's 5 count as cleaning points
// instead. The hits bring the damage to 9, 10, 15 and 30. Reaching 10 ends row 0 and pays 3, and
// the last hit crosses both 20 and 30, so it pays rows 1 and 2 in order, 4 and then 5.
TEST_F(NodeTest, StagesShowLooksDropOnceAndEndInAStump) {
  auto* data = Data({{10, 3, 0}, {10, 4, 0}, {10, 5, 0}, {5, 0, 0}});
  auto* tree = Node(Classes::Woodcutter, data);
  tree->Spawn(true, 0);  // whole
  EXPECT_TRUE(tree->object_Resources_Obstacle->IsOn());
  EXPECT_FLOAT_EQ(tree->MaxHp(), 30.0f);
  EXPECT_FLOAT_EQ(tree->CleaningMaxHp(), 5.0f);
  struct Step {
    float hit;
    std::string look;
    std::vector<Dropped> drops;
  } steps[] = {
      {9, "tree_p0_s0", {}},
      {1, "tree_p0_s1", {{true, 0, 3}}},
      {5, "tree_p0_s1", {}},
      {15, "tree_p0_s3", {{true, 1, 4}, {true, 2, 5}}},
  };
  for (const auto& s : steps) {
    drops_.clear();
    tree->Gathering(s.hit, worker_, false);
    EXPECT_EQ(Look(tree), s.look) << "after " << tree->Damage();
    EXPECT_EQ(drops_, s.drops) << "after " << tree->Damage();
  }
  EXPECT_TRUE(tree->IsDead());
  const Row* row = Damaged().GetData(tree->UID());
  ASSERT_NE(row, nullptr);
  EXPECT_TRUE(row->isDead);
  EXPECT_FLOAT_EQ(row->damage, 30.0f);
  // Counts finished stages, not wood: rows 0, 1 and 2 have been dropped.
  EXPECT_EQ(row->currentDropped, 3);
  EXPECT_TRUE(stumps_->IsListed(tree));
  EXPECT_FALSE(tree->object_Resources_Obstacle->IsOn());  // a stump does not block

  // Five points use up the whole cleaning row, so the node is marked clean in the save and leaves
  // the stump list.
  tree->Cleaning(5, worker_, false);
  EXPECT_TRUE(tree->IsCleaned());
  EXPECT_TRUE(Damaged().GetData(tree->UID())->isClean);
  EXPECT_FALSE(stumps_->IsListed(tree));
}

// The single row is the stump row, so there is no stage to fell. The node shows the stump look and
// is listed as a stump from the start, yet IsDead() stays false; code that needs to know whether a
// node was felled cannot judge by the look or the list.
TEST_F(NodeTest, AOneRowNodeShowsDeadButIsNotDead) {
  auto* data = Data({{5, 0, 0}});
  auto* bush = Node(Classes::Harvester, data);
  bush->Spawn(true, 0);
  EXPECT_FALSE(bush->IsDead());
  EXPECT_EQ(Look(bush), "tree_p0_s3");
  EXPECT_TRUE(stumps_->IsListed(bush));
}

TEST_F(NodeTest, StartDamage) {
  auto* data = Data({{10, 1, 0.2f}, {10, 1, 0.2f}, {10, 1, 0.2f}, {5, 0, 0.2f}});
  auto* tree = Node(Classes::Woodcutter, data);
  tree->Initialize(0, nullptr, false, false, 0);
  // An index above 0 skips the draw and lands one point into that stage: 10 + 10 + 1 = 21 for
  // index 2, and 10 + 1 = 11 for index 1.
  EXPECT_FLOAT_EQ(tree->GetStartDamage(2), 21.0f);
  EXPECT_FLOAT_EQ(tree->GetStartDamage(1), 11.0f);

  // A fresh node starts at the first row whose draw passes its chance, the stump row included.
  for (std::uint32_t seed : {1u, 2u, 3u, 7u, 11u, 40u}) {
    Random::InitState(seed);
    // Replays the draw by hand, one Random::Value() per row, adding the hits of each row that
    // fails. If the first two draws fail and the third passes, the start is 10 + 10 = 20; if all
    // four fail, the node starts whole at 0. Both sides must draw the same number of values in the
    // same order, which is why the seed is set again before the real call.
    float expected = 0;
    bool taken = false;
    for (int hits : {10, 10, 10, 5}) {
      if (Random::Value() <= 0.2f) {
        taken = true;
        break;
      }
      expected += static_cast<float>(hits);
    }
    if (!taken) expected = 0;
    Random::InitState(seed);
    EXPECT_FLOAT_EQ(tree->GetStartDamage(0), expected) << seed;
  }
}

TEST_F(NodeTest, StartStageCountsAsDroppedSoNoHitPaysForIt) {
  // Chances that make the draw pass at the third row only.
  auto* data = Data({{10, 3, 0}, {10, 4, 0}, {10, 5, 1}, {5, 0, 1}});
  // The drawn node fails rows 0 and 1 and starts at 10 + 10 = 20, in stage 2. The replenished node
  // with sprite index 1 starts at 11, in stage 1, and with index 0 it starts whole, with no draw.
  struct Case {
    const char* name;
    bool isReplenish;
    int spriteIndex;
    float damage;
    int stage;
  } cases[] = {
      {"a marker's node at its drawn stage", false, 0, 20, 2},
      {"a god power's node a third down", true, 1, 11, 1},
      {"a grown node whole", true, 0, 0, 0},
  };
  // Moves each case's node to a new x, which gives it its own uid and so its own saved row.
  float x = 0;
  for (const auto& c : cases) {
    drops_.clear();
    auto* tree = Node(Classes::Woodcutter, data, {x += 3, 0, 0});
    tree->Spawn(c.isReplenish, c.spriteIndex);
    EXPECT_FLOAT_EQ(tree->Damage(), c.damage) << c.name;
    EXPECT_EQ(tree->SpriteState(), c.stage) << c.name;
    EXPECT_EQ(tree->State(), c.stage) << c.name;
    // The stages before the start are stored as already dropped. Left at 0, the next hit would pay
    // for stages nobody worked.
    EXPECT_EQ(Damaged().GetData(tree->UID())->currentDropped, c.stage) << c.name;
    EXPECT_TRUE(drops_.empty()) << c.name;
    // The first worker hit pays only the stage it ends.
    tree->Gathering(static_cast<float>(c.stage + 1) * 10 - c.damage, worker_, false);
    // The hit just dealt fills the current stage to its end. In the second case it is 2 * 10 - 11
    // = 9 points, which takes the damage to 20 and pays row 1.
    ASSERT_FALSE(drops_.empty()) << c.name;
    EXPECT_EQ(drops_.front().row, c.stage) << c.name;
  }
}

TEST_F(NodeTest, AFarmPlotComesBackUnworked) {
  auto* data = Data({{10, 0, 0}, {10, 0, 0}, {5, 0, 0}});
  auto* plot = Node(Classes::Farmer, data);
  // Stands for a plot left half worked: 15 of its 20 points, with one stage dropped. Spawn must
  // clear both numbers, in the node and in the saved row, since other classes would resume from
  // them.
  Damaged().StoreDamagedResources(plot->UID(), 15, 0, 1, false);
  plot->Spawn(false, 0);
  EXPECT_FLOAT_EQ(plot->Damage(), 0.0f);
  EXPECT_EQ(plot->SpriteState(), 0);
  EXPECT_FLOAT_EQ(Damaged().GetData(plot->UID())->damage, 0.0f);
  EXPECT_EQ(Damaged().GetData(plot->UID())->currentDropped, 0);
}

TEST_F(NodeTest, FarmTierOutsideTheFarmRowsAndPlotsWithoutASite) {
  // Gives the farm table rows 0 and 1, so site tiers 0 and 1 have an entry and tier 7 has none.
  db_->farmDatas.resize(2);
  auto* own = Data({{10, 0, 0}, {5, 0, 0}}, Object_Resources_Data::BuildingsType::Farm);
  auto* siteData = Data({{10, 0, 0}, {5, 0, 0}}, Object_Resources_Data::BuildingsType::Farm);
  auto* site = Node(Classes::Builder, siteData, {0, 0, 0});
  // The link names the site whose saved tier chooses the farm row. The site has no tier stored
  // yet, and the plot then takes row 0.
  auto* link = site->gameObject().AddComponent<Object_Resources_Invisible_Built>();
  link->self = site;

  std::vector<Object_Resources*> synced;
  auto sub = Object_Resources::onResourceSync().Subscribe([&](Object_Resources* n) { synced.push_back(n); });
  auto* linked = Node(Classes::Farmer, own, {2, 0, 0});
  linked->object_Resources_Invisible_Built = link;
  auto* lone = Node(Classes::Farmer, own, {4, 0, 0});
  linked->Spawn(false, 0);
  lone->Spawn(false, 0);
  // The linked plot takes the farm row of its tier; the lone one keeps its own and still spawns.
  EXPECT_EQ(linked->ObjectResourceData(), &db_->farmDatas[0]);
  EXPECT_EQ(lone->ObjectResourceData(), own);
  EXPECT_EQ(synced, (std::vector<Object_Resources*>{linked, lone}));

  // A site tier no farm row has leaves the plot's row as it is.
  Damaged().StoreDamagedUpgrade(site->UID(), 7);
  // Puts the plot's own data back first, so the check shows that tier 7 left it alone and not that
  // an earlier farm row lingered.
  linked->ObjectResourceData(own);
  linked->Initialize(0, nullptr, false, false, 0);
  EXPECT_EQ(linked->ObjectResourceData(), own);
  // Written straight into the saved row; the following Initialize reads the tier again and moves
  // the plot to farm row 1.
  Damaged().GetData(site->UID())->tier = 1;
  linked->Initialize(0, nullptr, false, false, 0);
  EXPECT_EQ(linked->ObjectResourceData(), &db_->farmDatas[1]);
}

TEST_F(NodeTest, FocusCatchUpKeepsTheStumpLookAndOwesItsStages) {
  // Four stages and the stump: looks s0 s1 s2 s2 s3.
  auto* data = Data({{5, 1, 0}, {5, 2, 0}, {5, 3, 0}, {5, 4, 0}, {5, 0, 0}});
  auto* rock = Node(Classes::Miner, data);
  rock->Spawn(true, 0);
  // The pack has four looks and the data five rows, so one look is repeated to give each row an
  // entry, and the stump look stays last.
  ASSERT_EQ(rock->Sprites().size(), 5u);
  EXPECT_EQ(rock->Sprites().back()->name, "tree_p0_s3");

  // Time away raised the saved damage past two stages and credited nothing.
  Damaged().GetData(rock->UID())->damage = 12;
  // The focus event makes the node take its damage from the save again. 12 is past 5 and 10, so
  // the look moves to stage 2, while State(), the count of paid stages, stays at 0 because no drop
  // was made.
  Play_Scene_Controller::onFocus().Raise();
  EXPECT_FLOAT_EQ(rock->Damage(), 12.0f);
  EXPECT_EQ(rock->SpriteState(), 2);
  EXPECT_EQ(Look(rock), "tree_p0_s2");
  ASSERT_EQ(rock->Sprites().size(), 5u);
  EXPECT_EQ(rock->Sprites().back()->name, "tree_p0_s3");
  EXPECT_EQ(rock->State(), 0);

  drops_.clear();
  // Damage becomes 13, which ends no new stage, but rows 0 and 1 are still owed and are paid by
  // this hit. The 8 points after it reach 21, past the 20 of MaxHp, and show the stump.
  rock->Gathering(1, worker_, false);
  EXPECT_EQ(drops_, (std::vector<Dropped>{{true, 0, 1}, {true, 1, 2}}));
  rock->Gathering(8, worker_, false);
  EXPECT_EQ(Look(rock), "tree_p0_s3");
}

// The last row gets the stump look s3, and the rows before it share s0 to s2. Six standing rows
// take each look twice, four repeat s2, and a single standing row shows s2 rather than s0.
TEST_F(NodeTest, LooksFollowTheRowCountAndARebuildChangesNothing) {
  struct Case {
    int rows;
    std::vector<std::string> looks;
  } cases[] = {
      {4, {"s0", "s1", "s2", "s3"}},
      {5, {"s0", "s1", "s2", "s2", "s3"}},
      {3, {"s0", "s1", "s3"}},
      {2, {"s2", "s3"}},
      {1, {"s3"}},
      {7, {"s0", "s0", "s1", "s1", "s2", "s2", "s3"}},
  };
  float x = 0;
  for (const auto& c : cases) {
    std::vector<std::tuple<int, int, float>> rows(static_cast<std::size_t>(c.rows), {3, 1, 0.0f});
    auto* rock = Node(Classes::Miner, Data(rows), {x += 3, 0, 0});
    // The second pass runs on a node whose looks were already fitted to its rows. Fitting the
    // fitted list again would shift the looks, so the result must be the same both times.
    for (int pass = 0; pass < 2; ++pass) {
      rock->Initialize(0, nullptr, false, true, 0);
      std::vector<std::string> names;
      for (const auto& look : rock->Sprites()) names.push_back(look->name.substr(look->name.size() - 2));
      EXPECT_EQ(names, c.looks) << c.rows << " rows, pass " << pass;
    }
  }
}

// The old form writes x, then z, then y: (-2.5, 0.3, 7.9) becomes -2_7_0, where the present form
// would give -2_0_7. It is stamped when the tool flag is set and the version is 1, and otherwise
// the field stays empty.
TEST_F(NodeTest, OldUidsAreStampedByTheMapToolInVersionOneOnly) {
  auto* data = Data({{5, 1, 0}, {5, 0, 0}});
  struct Case {
    bool tool;
    int version;
    std::string stamped;
  } cases[] = {{false, 1, ""}, {true, 2, ""}, {true, 1, "RES_Woodcutter_-2_7_0"}};
  for (const auto& c : cases) {
    auto* tree = Node(Classes::Woodcutter, data, {-2.5f, 0.3f, 7.9f});
    Object_Resources::isEditTimeTool = c.tool;
    tree->SetOldUID(c.version);
    EXPECT_EQ(tree->old_uid_v1, c.stamped) << c.tool << " " << c.version;
  }
  // The flag is static and would carry over into later tests if it were left set.
  Object_Resources::isEditTimeTool = false;
}

// Two looks cannot fill the standing stages and the stump of three rows, so the list is left as it
// is. The comparison is by pointer, so replacing the sprites with equal copies would fail too.
TEST_F(NodeTest, ALookRebuildWithFewLooksKeepsThem) {
  auto* data = Data({{5, 1, 0}, {5, 2, 0}, {5, 0, 0}});
  auto* bush = Node(Classes::Harvester, data);
  auto a = std::make_shared<Sprite>(Sprite{"nodes", "bush_a"});
  auto b = std::make_shared<Sprite>(Sprite{"nodes", "bush_b"});
  bush->Sprites({a, b});
  bush->Spawn(true, 0);
  bush->Initialize(0, nullptr, false, true, 0);
  EXPECT_EQ(bush->Sprites(), (std::vector<SpritePtr>{a, b}));
}

// Rows of 5 hits dropping 2, 2 and 3 wood and a stump of 4, as a recorded order pays them.
Save_Work_Lists::WorkData TreeOrder(const std::string& uid) {
  Save_Work_Lists::WorkData o;
  o.uid = "W1";
  o.workerUID = "worker";
  o.isMigrated = true;
  o.worker_Group_Type = Classes::Woodcutter;
  o.eta = 19;
  Save_Work_Lists::WorkData::ResourceData r;
  r.uid = uid;
  r.rewardType = CurrencyType::Wood;
  // The three 5-hit stages make 15, the stump's 4 are kept apart as cleaning points, and the eta
  // of 19 is their sum. Each reward entry pairs a row's hits with its drop, the stump's included.
  r.maxHP = 15;
  r.maxCleaningHP = 4;
  r.rewardDatas = {{5, 2}, {5, 2}, {5, 3}, {4, 0}};
  o.resourceDatas.push_back(r);
  return o;
}

TEST_F(NodeTest, StagesTheReplayPaidAreNotPaidAgain) {
  auto* data = Data({{5, 2, 0}, {5, 2, 0}, {5, 3, 0}, {4, 0, 0}});
  const glm::vec3 at{6, 0, -2};
  const std::string uid = "RES_Woodcutter_6_0_-2";
  Damaged().StoreDamagedResources(uid, 0, 0, 0, false);
  Loaded().GetWorldData(0)->save_Work_Lists.datas.push_back(TreeOrder(uid));
  // Twelve seconds of work deal 12 damage, which ends the stages at 5 and 10 and pays 2 + 2 = 4
  // wood. The third stage ends at 15 and remains for live work.
  Save_Work_Lists::TimePass(12, &Loaded(), nullptr, false);
  EXPECT_EQ(Save_Work_Lists::woodOfflineReward, 4);
  const Row* row = Damaged().GetData(uid);
  EXPECT_EQ(row->creditedStages, 2);
  // The replay raises the dropped count along with the credited one, which is what keeps the node
  // from paying rows 0 and 1 again.
  EXPECT_EQ(row->currentDropped, 2);

  // Saved and read back: the count survives a restart.
  Save reread;
  ASSERT_TRUE(json::FromJson(json::ToJson(Loaded()), reread).ok);
  EXPECT_EQ(reread.GetWorldData(0)->save_Damaged_Resources.GetData(uid)->creditedStages, 2);
  holder_->SetSave(std::move(reread));

  // The position must give exactly the uid used above, or the tree would spawn without the
  // replayed progress.
  auto* tree = Node(Classes::Woodcutter, data, at);
  tree->Spawn(false, 0);
  EXPECT_FLOAT_EQ(tree->Damage(), 12.0f);
  EXPECT_EQ(tree->SpriteState(), 2);
  EXPECT_EQ(tree->State(), 2);
  drops_.clear();
  tree->Gathering(3, worker_, false);
  // The replay's 4 wood plus this hit's 3 is what uninterrupted work pays.
  EXPECT_EQ(drops_, (std::vector<Dropped>{{true, 2, 3}}));
}

TEST_F(NodeTest, AGameStartedTwelveSecondsLaterSpawnsTheTreeWithItsPaidStages) {
  auto* data = Data({{5, 2, 0}, {5, 2, 0}, {5, 3, 0}, {4, 0, 0}});
  const std::string uid = "RES_Woodcutter_6_0_-2";
  Save save = RunningGame(12);
  save.GetWorldData(0)->save_Damaged_Resources.StoreDamagedResources(uid, 0, 0, 0, false);
  save.GetWorldData(0)->save_Work_Lists.datas.push_back(TreeOrder(uid));
  // Built before the game opens, so the node is already there when the resources-init event is
  // raised below.
  auto* tree = Node(Classes::Woodcutter, data, {6, 0, -2});
  Open(std::move(save));
  // Waits at most ten frames, so a game that fails to start ends in the assertion below and not in
  // an endless loop.
  for (int i = 0; i < 10 && !play_->IsGameStarted(); ++i) StepFrames(1);
  ASSERT_TRUE(play_->IsGameStarted());
  World_Controller::onResourcesInit().Raise();  // the node's start-of-world spawn

  const Row* row = Damaged().GetData(uid);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->creditedStages, 2);
  EXPECT_EQ(row->currentDropped, 2);
  EXPECT_EQ(tree->State(), 2);
  EXPECT_EQ(tree->SpriteState(), 2);
  drops_.clear();
  tree->Gathering(3, worker_, false);
  EXPECT_EQ(drops_, (std::vector<Dropped>{{true, 2, 3}}));
}

TEST_F(NodeTest, AReplayFromTheForegroundCreditsNothing) {
  const std::string uid = "RES_Woodcutter_6_0_-2";
  Damaged().StoreDamagedResources(uid, 0, 0, 0, false);
  Loaded().GetWorldData(0)->save_Work_Lists.datas.push_back(TreeOrder(uid));
  // The order and the 12 seconds are the same as in the time-away test, and the last argument
  // alone differs. With true, the row's counts stay at 0, so live hits still owe the stages.
  Save_Work_Lists::TimePass(12, &Loaded(), nullptr, true);
  EXPECT_EQ(Damaged().GetData(uid)->creditedStages, 0);
  EXPECT_EQ(Damaged().GetData(uid)->currentDropped, 0);
}

// Save → time away → restart → felling, against the same trees felled without a break: every
// stage is paid exactly once, by the time-away pass or by a live hit, and the total matches.
TEST_F(NodeTest, WorkResumedAfterTimeAwayPaysEveryStageOnceAsUninterruptedWorkDoes) {
  struct Case {
    const char* name;
    std::vector<std::tuple<int, int, float>> rows;  // stages then the stump
    int trees;
    float away;
    int offline;  // wood the time-away pass pays
    // Per tree, the stage rows the live hits still drop, in order.
    std::vector<std::vector<int>> liveRows;
    std::vector<std::vector<int>> firstHitRows;  // per tree, what the first live hit drops
  } cases[] = {
      {"5-hit stages, 12 s", {{5, 2, 0}, {5, 2, 0}, {5, 3, 0}, {4, 0, 0}}, 1, 12, 4, {{2}}, {{}}},
      // Long enough for all three: the pass stops one point short of felling, so the felling hit
      // ends a stage that is already paid.
      {"5-hit stages, 100 s", {{5, 2, 0}, {5, 2, 0}, {5, 3, 0}, {4, 0, 0}}, 1, 100, 7, {{}}, {{}}},
      // Passes go target after target: each tree's first stage fits, the first tree's second does
      // not and drops at its next hit, though the pass's damage already crossed it.
      {"two trees of 3-hit stages, 7 s",
       {{3, 1, 0}, {3, 2, 0}, {3, 4, 0}, {2, 0, 0}},
       2,
       7,
       2,
       {{1, 2}, {1, 2}},
       {{1}, {}}},
  };
  // Counts the trees made so far over all cases. Each saved tree stands at x = 10 * n, so no two
  // share a uid, and the comparison trees use the same x values at z = 40, apart from those at z =
  // -2.
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    holder_->SetSave(RunningGame(0));
    auto* data = Data(c.rows);
    // The same trees felled in one go, from whole.
    int uninterrupted = 0;
    for (int t = 0; t < c.trees; ++t) {
      auto* whole = Node(Classes::Woodcutter, data, {static_cast<float>(10 * (n + t + 1)), 0, 40});
      whole->Spawn(true, 0);
      drops_.clear();
      // One-point hits end the stages one at a time. The limit of 100 is well above the 15 or 9
      // points a tree has and stops the loop if a tree never dies.
      for (int hit = 0; hit < 100 && !whole->IsDead(); ++hit) whole->Gathering(1, worker_, false);
      for (const Dropped& d : drops_) uninterrupted += d.amount;
    }
    EXPECT_EQ(uninterrupted, c.trees * (std::get<1>(c.rows[0]) + std::get<1>(c.rows[1]) + std::get<1>(c.rows[2])));

    Save_Work_Lists::WorkData order = TreeOrder("");
    // Keeps the order's general fields from TreeOrder and replaces its single tree with this
    // case's trees.
    order.resourceDatas.clear();
    std::vector<glm::vec3> at;
    std::vector<std::string> uids;
    for (int t = 0; t < c.trees; ++t) {
      const int x = 10 * ++n;
      at.push_back({static_cast<float>(x), 0, -2});
      uids.push_back("RES_Woodcutter_" + std::to_string(x) + "_0_-2");
      Damaged().StoreDamagedResources(uids.back(), 0, 0, 0, false);
      Save_Work_Lists::WorkData::ResourceData r;
      r.uid = uids.back();
      r.rewardType = CurrencyType::Wood;
      r.maxHP = 0;
      for (std::size_t i = 0; i < c.rows.size(); ++i) {
        r.rewardDatas.push_back({static_cast<float>(std::get<0>(c.rows[i])), std::get<1>(c.rows[i])});
        // Adds up the standing rows and leaves out the last one, which goes into maxCleaningHP.
        // For the 3-hit case this gives 3 + 3 + 3 = 9.
        if (i + 1 < c.rows.size()) r.maxHP += static_cast<float>(std::get<0>(c.rows[i]));
      }
      r.maxCleaningHP = static_cast<float>(std::get<0>(c.rows.back()));
      order.resourceDatas.push_back(r);
    }
    order.eta = 1000;
    Loaded().GetWorldData(0)->save_Work_Lists.datas.push_back(order);
    Save_Work_Lists::TimePass(c.away, &Loaded(), nullptr, false);  // counts the rewards afresh
    const int offline = Save_Work_Lists::woodOfflineReward;
    EXPECT_EQ(offline, c.offline);

    Save reread;
    ASSERT_TRUE(json::FromJson(json::ToJson(Loaded()), reread).ok);
    holder_->SetSave(std::move(reread));

    int live = 0;
    for (int t = 0; t < c.trees; ++t) {
      SCOPED_TRACE(uids[static_cast<std::size_t>(t)]);
      auto* tree = Node(Classes::Woodcutter, data, at[static_cast<std::size_t>(t)]);
      ASSERT_EQ(tree->UID(), uids[static_cast<std::size_t>(t)]);
      tree->Spawn(false, 0);
      drops_.clear();
      std::vector<int> rows;
      for (int hit = 0; hit < 100 && !tree->IsDead(); ++hit) {
        tree->Gathering(1, worker_, false);
        // The first hit is looked at separately because it settles stages that the time away
        // crossed but did not pay. After 100 s it fells the tree and still drops nothing, as all 7
        // wood were paid offline. drops_ is not cleared here, so the full list below includes this
        // hit as well.
        if (hit == 0) {
          for (const Dropped& d : drops_) rows.push_back(d.row);
          EXPECT_EQ(rows, c.firstHitRows[static_cast<std::size_t>(t)]);
          rows.clear();
        }
      }
      EXPECT_TRUE(tree->IsDead());
      for (const Dropped& d : drops_) {
        rows.push_back(d.row);
        live += d.amount;
      }
      EXPECT_EQ(rows, c.liveRows[static_cast<std::size_t>(t)]);
    }
    // For the two trees this is 2 offline plus 2 * (2 + 4) = 12 live, which equals the 14 of
    // felling both without a break.
    EXPECT_EQ(offline + live, uninterrupted);
  }
}

TEST_F(NodeTest, AnOlderSavedRowReadsNoCreditedStage) {
  // The JSON has no creditedStages key, and the field must then read 0. It is not filled from
  // currentDropped, which keeps its 1.
  Row row;
  ASSERT_TRUE(json::FromJson(R"({"damage": 12, "damageCleaning": 0, "currentDropped": 1, "tier": 0,
                                  "isDead": false, "isClean": false, "isGemStumpRandomize": false})",
                             row)
                  .ok);
  EXPECT_EQ(row.currentDropped, 1);
  EXPECT_EQ(row.creditedStages, 0);
}

TEST_F(NodeTest, ASaveRoundTripBringsNodesBackAsLeft) {
  auto* data = Data({{10, 1, 0}, {10, 1, 0}, {10, 1, 0}, {5, 0, 0}});
  const glm::vec3 spots[] = {{1, 0, 1}, {5, 0, 1}, {9, 0, 1}, {13, 0, 1}};
  {
    // The pointers live in this inner block because the nodes are destroyed at its end. A frame is
    // stepped to finish that, so the nodes made later at the same spots get their state from the
    // save alone.
    Object_Resources* nodes[4];
    for (int i = 0; i < 4; ++i) {
      nodes[i] = Node(Classes::Woodcutter, data, spots[i]);
      nodes[i]->Spawn(true, 0);
    }
    nodes[1]->Gathering(14, worker_, false);  // damaged
    nodes[2]->Gathering(30, worker_, false);  // felled
    nodes[2]->Cleaning(2, worker_, false);    // stump half cleaned
    nodes[3]->Gathering(30, worker_, false);
    nodes[3]->Cleaning(5, worker_, false);  // gone for good
    for (auto* n : nodes) Destroy(&n->gameObject());
    StepFrames(1);
  }
  Save reread;
  ASSERT_TRUE(json::FromJson(json::ToJson(Loaded()), reread).ok);
  holder_->SetSave(std::move(reread));

  // What each spot must come back as. 14 damage is past the first 10-hit stage, so look 1 shows;
  // 30 is felled, and its stump keeps 2 of 5 cleaning points; the last one is fully cleaned.
  struct Expect {
    float damage, cleaning;
    int look;
    bool dead, cleaned;
  } expect[] = {{0, 0, 0, false, false}, {14, 0, 1, false, false}, {30, 2, 3, true, false}, {30, 5, 3, true, true}};
  for (int i = 0; i < 4; ++i) {
    auto* n = Node(Classes::Woodcutter, data, spots[i]);
    n->Spawn(false, 0);
    EXPECT_FLOAT_EQ(n->Damage(), expect[i].damage) << i;
    EXPECT_FLOAT_EQ(n->CleaningDamage(), expect[i].cleaning) << i;
    EXPECT_EQ(Look(n), "tree_p0_s" + std::to_string(expect[i].look)) << i;
    EXPECT_EQ(n->IsDead(), expect[i].dead) << i;
    EXPECT_EQ(n->IsCleaned(), expect[i].cleaned) << i;
    // The stump list holds felled nodes that still need cleaning, so the fully cleaned one must
    // not return to it after a load.
    EXPECT_EQ(stumps_->IsListed(n), expect[i].dead && !expect[i].cleaned) << i;
  }
}

TEST_F(NodeTest, ANodeThatCannotBeAttackedTakesNoHit) {
  auto* data = Data({{10, 1, 0}, {10, 1, 0}, {5, 0, 0}});
  auto* tree = Node(Classes::Woodcutter, data);
  tree->Spawn(true, 0);
  tree->IsCannotBeAttack(true);
  tree->Gathering(15, worker_, false);
  tree->Cleaning(5, worker_, false);
  EXPECT_FLOAT_EQ(tree->Damage(), 0.0f);
  EXPECT_TRUE(drops_.empty());
  // Such a node reads as marked although nobody marked it, and IsMarked(false) does not change
  // that. Code that uses the mark to find ordered work has to allow for this.
  EXPECT_TRUE(tree->IsMarked());
  tree->IsMarked(false);
  EXPECT_TRUE(tree->IsMarked());
}

TEST_F(NodeTest, TheMuseumDamageBonusScalesEveryHitOfItsClass) {
  // A bonus of 0.5 multiplies the hit by 1.5. The woodcutter's 4 becomes 6 and its cleaning 2
  // becomes 3, while the miner's 4 stays 4 because the entry names another class.
  holder_->GetMuseumBuffController()->_damageDatas = {{Classes::Woodcutter, 0.5f}};
  auto* data = Data({{10, 1, 0}, {10, 1, 0}, {5, 0, 0}});
  auto* tree = Node(Classes::Woodcutter, data, {1, 0, 0});
  auto* rock = Node(Classes::Miner, data, {3, 0, 0});
  for (auto* n : {tree, rock}) n->Spawn(true, 0);
  tree->Gathering(4, worker_, false);
  rock->Gathering(4, worker_, false);
  tree->Cleaning(2, worker_, false);
  EXPECT_FLOAT_EQ(tree->Damage(), 6.0f);
  EXPECT_FLOAT_EQ(rock->Damage(), 4.0f);
  EXPECT_FLOAT_EQ(tree->CleaningDamage(), 3.0f);
  // The saved row holds the scaled damage, so a load does not apply the bonus again or lose it.
  EXPECT_FLOAT_EQ(Damaged().GetData(tree->UID())->damage, 6.0f);
}

TEST_F(NodeTest, MarkingRevealsTheNodeAndTellsItsGroup) {
  auto* data = Data({{10, 1, 0}, {5, 0, 0}});
  auto* plot = Node(Classes::Farmer, data);
  // Here the plot is given its group by hand. Marking the plot must set the group working, and
  // taking the mark away must stop it.
  auto* group = GameObject::Create("Group")->AddComponent<Object_Resources_Group>();
  plot->_resourceGroup = group;
  plot->IsMarked(true);
  EXPECT_TRUE(plot->IsMarked());
  EXPECT_TRUE(group->IsWorking());
  EXPECT_TRUE(plot->fog_Of_War_Object_SetActive->IsRevealed());
  plot->IsMarked(false);
  EXPECT_FALSE(plot->IsMarked());
  EXPECT_FALSE(group->IsWorking());
  // A grouped node never holds a bubble of its own; the bubble stands higher over a dead node.
  plot->SetupActionTimerBubble(true);
  EXPECT_EQ(plot->ActionTimerObject(), nullptr);
  EXPECT_FLOAT_EQ(plot->GetBubblePosition().z, 7.0f + 5.0f);
  plot->Spawn(true, 0);
  // Ten points end the only standing stage, and the dead node's bubble moves 2 further in z, from
  // 12 to 14.
  plot->Gathering(10, worker_, false);
  EXPECT_FLOAT_EQ(plot->GetBubblePosition().z, 7.0f + 5.0f + 2.0f);
}

TEST_F(NodeTest, TheNodeTemplatesBuildWorkableNodes) {
  Object_Resources_Templates::RegisterTemplates();
  struct Case {
    const char* key;
    Classes classes;
    const char* firstLook;
  } cases[] = {{"template_tree", Classes::Woodcutter, "tree_p0_s0"},
               {"template_bush", Classes::Harvester, "bush_p0_s0"},
               {"template_rock", Classes::Miner, "rock_p0_s0"},
               {"template_marble", Classes::Miner, "marble_p0_s0"}};
  for (const auto& c : cases) {
    // The template carries just its key, so Instantiate has to find the builder that
    // RegisterTemplates stored under that name.
    Template t{c.key, nullptr};
    GameObject* made = TemplateLibrary::Instantiate(&t);
    ASSERT_NE(made, nullptr) << c.key;
    auto* node = made->GetComponent<Object_Resources>();
    ASSERT_NE(node, nullptr) << c.key;
    EXPECT_EQ(node->worker_Group_Type, c.classes) << c.key;
    EXPECT_EQ(made->Layer(), Object_Resources_Templates::DETECT_LAYER) << c.key;
    EXPECT_NE(made->GetComponent<Collider>(), nullptr) << c.key;
    EXPECT_TRUE(node->sprite_Changer) << c.key;
    EXPECT_TRUE(node->object_Resources_Obstacle) << c.key;
    EXPECT_TRUE(node->fog_Of_War_Object_SetActive) << c.key;
    EXPECT_TRUE(node->object_Resources_Action_Position) << c.key;
    EXPECT_EQ(node->Sprites().size(), 4u) << c.key;
    // The first look must show right after Instantiate, with no data row set and no Spawn called.
    EXPECT_EQ(Look(node), c.firstLook) << c.key;
  }
}

}  // namespace
}  // namespace thornveil
