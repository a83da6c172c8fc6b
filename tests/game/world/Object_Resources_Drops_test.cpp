// What a node releases as it is worked, burnt, cleaned and rained on: piles on the ground with a
// worker, straight into storage without one.
#include <gtest/gtest.h>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/core/Random.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/data/Resources_Drop_Data.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/museum/MuseumBuffController.hpp"
#include "game/presentation/effects/State_Change_Particle_Pooling.hpp"
#include "game/units/Object_Buff.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Templates.hpp"
#include "game/world/ResourceDropController.hpp"
#include "tests/game/foundation/Play_Scene_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;
using worker_group::Classes;
using Buff = Object_Buff::BuffType;

// Hand-made nodes are worked in a bare scene with a small drop table, a pile controller, a puff
// pool and one worker in a group, and the tests read what comes out. Rows become a data record
// through Data or Rock, Node spawns a node on it, and Gathering, Cleaning, Heal or Burn drives it.
// Results show up as piles, stored currency, puffs in use and the group's dropLeft. Piles and
// puffs pile up over a test, so cases that share one measure from a count taken beforehand.
struct StateRow {
  int hits;
  int drop;
  const char* dropUid = "DROP_WOOD";
  const char* extraUid = "";
  float extraChance = 0.0f;
  int extraAmount = 0;
};

class NodeDropsTest : public testing::PlayScene {
 protected:
  NodeDropsTest() {
    db_ = std::make_shared<Game_Database>();
    // Only these three ids have a record. A row naming another id, such as DROP_NOWHERE, finds no
    // drop.
    for (auto [uid, currency] :
         {std::pair{"DROP_WOOD", CurrencyType::Wood}, std::pair{"DROP_STONE", CurrencyType::Stone},
          std::pair{"DROP_GEM", CurrencyType::Gem}}) {
      Resources_Drop_Data d;
      d.uid = uid;
      d.currency_Type = currency;
      db_->resources_Drop_Datas.push_back(d);
    }
    holder_->GameDatabase = db_;
    holder_->SetSave(RunningGame(0));
    ResourceDropController::Build();
    TemplateLibrary::Register("fx_puff", [](GameObject& o) { o.SetName("Puff"); });
    // Created inactive so that the template is in place before the pool wakes; fx_puff is
    // registered first for the same reason.
    auto* puffs = GameObject::Create("Puffs", nullptr, false);
    puffs_ = puffs->AddComponent<State_Change_Particle_Pooling>();
    puffs_->_template = std::make_shared<Template>(Template{"fx_puff", nullptr});
    puffs->SetActive(true);
    group_ = GameObject::Create("Group")->AddComponent<Worker_Group>();
    worker_ = GameObject::Create("Worker")->AddComponent<Worker>();
    worker_->classes = Classes::Miner;
    worker_->workerGroup = group_;
    // This bonus holds in every test of the fixture: a miner node's last stage before the stump
    // drops 2 more than its row says, so Rock's 4 becomes 6.
    Museum()._dropDatas = {{Classes::Miner, 2}};
    // A fixed seed makes the random parts of a drop the same on each run.
    Random::InitState(2026);
    StepFrames(1);
  }

  MuseumBuffController& Museum() { return *holder_->GetMuseumBuffController(); }

  // Turns rows into a record that the fixture owns. Both vectors hold unique_ptr, so the records
  // stay put when the vectors grow, and the raw pointers given to nodes and links remain valid
  // until the fixture goes.
  Object_Resources_Data* Data(std::vector<StateRow> rows, Classes c = Classes::Miner) {
    auto& states = states_.emplace_back(std::make_unique<Resources_State_Data>());
    states->worker_Group_Type = c;
    for (const StateRow& r : rows) {
      Resource_State_Data s;
      s.hitCount = r.hits;
      s.dropQuantity = r.drop;
      s.dropResourceUID = r.dropUid;
      s.additionalDrop01 = r.extraUid;
      s.additionalDrop01Chance = r.extraChance;
      s.additionalDrop01Amount = r.extraAmount;
      states->resource_State_Datas.push_back(s);
    }
    auto& data = datas_.emplace_back(std::make_unique<Object_Resources_Data>());
    data->resources_State_Data.Link(states.get());
    return data.get();
  }

  // The rows of the stage-drop cases: two stages of 10 (3 and 4 wood) and a stump of 5. A rock
  // takes one look per row, so each stage drops its own row.
  Object_Resources_Data* Rock(StateRow stump = {5, 0, ""}) { return Data({{10, 3}, {10, 4}, stump}); }

  // The object stays inactive until it has its position, parts and data, so it never wakes half
  // set up; Spawn follows activation. The class comes from c, while the "tree" template serves for
  // all of them.
  Object_Resources* Node(Classes c, const Object_Resources_Data* data) {
    auto* o = GameObject::Create("Node", nullptr, false);
    // Each node stands 6 further along x than the last (6, 12, 18), which keeps the nodes of one
    // test apart.
    o->transform().SetPosition({x_ += 6.0f, 0, 7});
    Object_Resources_Templates::BuildNode(*o, c, "tree");
    auto* node = o->GetComponent<Object_Resources>();
    node->ObjectResourceData(data);
    o->SetActive(true);
    node->Spawn(true, 0);
    StepFrames(1);
    return node;
  }

  // The pile sizes on the ground, in the order they were laid.
  std::vector<int> Piles(std::size_t from = 0) const {
    std::vector<int> out;
    const auto& datas = ResourceDropController::Instance->Datas();
    for (std::size_t i = from; i < datas.size(); ++i) out.push_back(datas[i]->quantity);
    return out;
  }
  int Storage(CurrencyType c) { return Loaded().GetWorldData(0)->inventory.Store(c)->StorageAmount(); }
  int Puffs() const { return static_cast<int>(puffs_->UsingObjects().size()); }

  // One fire tick of the frequency the cases use.
  void Burn(Object_Resources* node) { node->AddDamageOverTimeDebuff(static_cast<int>(Buff::Burning), 10, 1, 100); }
  // Slightly more than the one-second interval, so each call covers one fire hit of 10 without
  // landing right on the boundary.
  void Tick() { StepSeconds(1.05); }

  std::shared_ptr<Game_Database> db_;
  std::vector<std::unique_ptr<Resources_State_Data>> states_;
  std::vector<std::unique_ptr<Object_Resources_Data>> datas_;
  State_Change_Particle_Pooling* puffs_ = nullptr;
  Worker_Group* group_ = nullptr;
  Worker* worker_ = nullptr;
  float x_ = 0.0f;
};

TEST_F(NodeDropsTest, OneHitAcrossTwoStagesDropsBothInRowOrderWithTheLastStagesBonus) {
  std::vector<int> stages;
  subscriptions_ += Object_Resources::onStageDropped().Subscribe(
      [&](Object_Resources*, Worker*, int, int amount) { stages.push_back(amount); });
  // One less than the five piles to come, so that the budget is seen to pass zero: 4 - 5 = -1.
  group_->dropLeft = 4;
  auto* tree = Node(Classes::Miner, Rock());
  tree->Gathering(20, worker_, false);
  EXPECT_EQ(stages, (std::vector<int>{3, 6}));
  // 3 falls as three singles, 4 + the museum's 2 as a pile of 5 and a single.
  EXPECT_EQ(Piles(), (std::vector<int>{1, 1, 1, 5, 1}));
  EXPECT_EQ(worker_->PickupDatas().size(), 5u);
  // State is the index of the current row: rows 0 and 1 are used up and 2 is the stump.
  EXPECT_EQ(tree->State(), 2);
  // A job's budget counts the piles and may go below 0.
  EXPECT_EQ(group_->dropLeft, -1);
  EXPECT_EQ(Storage(CurrencyType::Wood), 0);
}

TEST_F(NodeDropsTest, OnlyTheMainDropOfAGatheringWorkerTakesFromTheGroupsBudget) {
  // Every stage also drops 2 stone and the museum's bonus unit; the stump drops 2 gems.
  Museum()._bonusDropDatas = {{Classes::Miner, 1.0f}};
  // A chance of 1 makes the extra drops certain, so the pile count is exact.
  auto* data = Data({{10, 3, "DROP_WOOD", "DROP_STONE", 1.0f, 2},
                     {10, 4, "DROP_WOOD", "DROP_STONE", 1.0f, 2},
                     {5, 0, "", "DROP_GEM", 1.0f, 2}});
  struct Case {
    const char* name;
    Classes workerClass;
    int budgetTaken;
  } cases[] = {{"miner", Classes::Miner, 5}, {"builder lent to the rocks", Classes::Builder, 0}};
  // Both workers lay the same 13 piles, but only the miner, whose class matches the node's, spends
  // budget: 10 - 5 = 5 against an untouched 10. The other eight piles, of stone, bonus units and
  // gems, cost nothing either way.
  for (const auto& c : cases) {
    worker_->classes = c.workerClass;
    group_->dropLeft = 10;
    const std::size_t before = ResourceDropController::Instance->Datas().size();
    auto* tree = Node(Classes::Miner, data);
    tree->Gathering(20, worker_, false);
    tree->Cleaning(5, worker_, false);
    // Main 3 + 6 (five piles), stone 2 + 2 (four singles), two bonus units, the stump's 2 gems.
    EXPECT_EQ(ResourceDropController::Instance->Datas().size() - before, 13u) << c.name;
    EXPECT_EQ(group_->dropLeft, 10 - c.budgetTaken) << c.name;
    EXPECT_TRUE(tree->IsCleaned()) << c.name;
  }
}

// No worker takes part, so each tick pays storage. The first ends row 0 for 3 wood; the second
// ends row 1 for 4 plus the museum's 2, making 9; the third hits the stump, whose 5 is less than
// one tick's 10, and cleans it.
TEST_F(NodeDropsTest, FireBurnsTheStagesIntoStorageCleansTheStumpAndGoesOut) {
  auto* tree = Node(Classes::Miner, Rock());
  Burn(tree);
  // Counted after the fire is lit, so only puffs raised by the ticks are compared.
  const int puffs = Puffs();
  Tick();
  EXPECT_EQ(Storage(CurrencyType::Wood), 3);
  Tick();
  EXPECT_EQ(Storage(CurrencyType::Wood), 9);
  EXPECT_TRUE(tree->IsDead());
  EXPECT_FALSE(tree->IsCleaned());
  Tick();
  EXPECT_TRUE(tree->IsCleaned());
  EXPECT_TRUE(tree->ObjectBuff().Buffs().empty());
  // Two stage puffs and the cleaning puff; nothing lies on the ground.
  EXPECT_EQ(Puffs() - puffs, 3);
  EXPECT_TRUE(Piles().empty());
  // The buff list is already empty on the cleaning tick; the updating flag is checked after one
  // more, which also shows that a cleaned node pays nothing further.
  Tick();
  EXPECT_FALSE(tree->IsDamageOverTimeUpdating());
  EXPECT_EQ(Storage(CurrencyType::Wood), 9);
}

// One stage and a stump take two ticks. The first withholds the 3 wood, museum bonus included, but
// pays the row's 2 stone; the second cleans the stump and pays its 4 gems.
TEST_F(NodeDropsTest, AGodPowersNodeUnderFirePaysItsSecondAndStumpDropsButNoMainDrop) {
  auto* data = Data({{10, 3, "DROP_WOOD", "DROP_STONE", 1.0f, 2}, {5, 0, "", "DROP_GEM", 1.0f, 4}});
  auto* tree = Node(Classes::Miner, data);
  tree->IsFakeResource(true);
  Burn(tree);
  Tick();
  Tick();
  EXPECT_TRUE(tree->IsCleaned());
  EXPECT_EQ(Storage(CurrencyType::Wood), 0);
  EXPECT_EQ(Storage(CurrencyType::Stone), 2);
  EXPECT_EQ(Storage(CurrencyType::Gem), 4);
}

TEST_F(NodeDropsTest, SitesDropNothingAndPlotsPuffAtEveryStage) {
  // Even a sure bonus gives a site nothing.
  Museum()._bonusDropDatas = {{Classes::Builder, 1.0f}};
  struct Case {
    const char* name;
    Classes node;
    std::vector<StateRow> rows;
    std::vector<int> piles;
    int puffs;
  } cases[] = {
      {"a building site", Classes::Builder, {{10, 3}, {10, 3}, {10, 3}, {5, 0}}, {}, 0},
      // Two stages without a drop puff; the harvest puffs as every drop does.
      {"a farm plot", Classes::Farmer, {{10, 0}, {10, 0}, {10, 5}, {5, 0}}, {1, 1, 1, 1, 1}, 3},
  };
  for (const auto& c : cases) {
    auto* node = Node(c.node, Data(c.rows, c.node));
    const int puffs = Puffs();
    const std::size_t before = Piles().size();
    // Thirty hits use up three stages of 10 and leave the node on row 3, its stump.
    node->Gathering(30, worker_, false);
    EXPECT_EQ(node->State(), 3) << c.name;
    // The farm's 5 falls as five singles, since the museum's main bonus is set for miners only. A
    // drop of 6, as on Rock, would fall as a 5 and a 1.
    EXPECT_EQ(Piles(before), c.piles) << c.name;
    EXPECT_EQ(Puffs() - puffs, c.puffs) << c.name;
  }
}

TEST_F(NodeDropsTest, AStageWhoseDropNamesNoRecordCountsAndDropsNothing) {
  auto* data = Data({{10, 3, "DROP_NOWHERE", "DROP_NOWHERE", 1.0f, 2}, {10, 4}, {5, 0}});
  auto* tree = Node(Classes::Miner, data);
  tree->Gathering(10, worker_, false);
  // The stage still counts although neither of its ids could be resolved; the next one then pays
  // its normal 4 + 2.
  EXPECT_EQ(tree->State(), 1);
  EXPECT_TRUE(Piles().empty());
  tree->Gathering(10, worker_, false);
  EXPECT_EQ(Piles(), (std::vector<int>{5, 1}));
}

TEST_F(NodeDropsTest, TheStumpDropFallsOnceInANodesLife) {
  struct Case {
    const char* name;
    bool isAlreadyRolled;
    std::vector<int> piles;
  } cases[] = {{"first cleaning", false, {5, 1}}, {"rolled before", true, {}}};
  for (const auto& c : cases) {
    auto* tree = Node(Classes::Miner, Rock({5, 0, "", "DROP_GEM", 1.0f, 6}));
    // Felled without a worker, so the wood goes to storage and only the stump's drop can add
    // piles.
    tree->Gathering(20, nullptr, false);
    Save_Damaged_Resources::Data* row = tree->DamagedData();
    ASSERT_NE(row, nullptr) << c.name;
    // Stands in for a stump drop already drawn earlier in this node's life. The chance is 1 in
    // both cases, so only this mark can hold back the 6 gems.
    row->isGemStumpRandomize = c.isAlreadyRolled;
    const std::size_t before = Piles().size();
    tree->Cleaning(5, worker_, false);
    EXPECT_TRUE(tree->IsCleaned()) << c.name;
    EXPECT_TRUE(tree->DamagedData()->isGemStumpRandomize) << c.name;
    EXPECT_EQ(Piles(before), c.piles) << c.name;
  }
}

TEST_F(NodeDropsTest, RainHealsADamagedNodeGrowsAWholeOneOnHalfTheDrawsAndLeavesACleanedOne) {
  // Sized before low and high are taken, because growing the vector later would leave those
  // pointers dangling. A node's next level is the entry after its own, so low grows into high.
  db_->rockDatas.resize(2);
  db_->rockDatas[0] = *Rock();
  db_->rockDatas[1] = *Rock();
  const Object_Resources_Data* low = &db_->rockDatas[0];
  const Object_Resources_Data* high = &db_->rockDatas[1];
  // Equal in content but not an entry of rockDatas, so it has no next level to grow into.
  const Object_Resources_Data* unlisted = Rock();
  enum class Before { Whole, Damaged, Cleaned };
  struct Case {
    const char* name;
    const Object_Resources_Data* row;
    Before before;
    float draw;
    const Object_Resources_Data* rowAfter;
    float damageAfter;
  } cases[] = {
      {"whole, draw 0.5", low, Before::Whole, 0.5f, high, 0},
      {"whole, draw 0.51", low, Before::Whole, 0.51f, low, 0},
      {"damaged, draw 0.99", low, Before::Damaged, 0.99f, low, 0},
      {"cleaned", low, Before::Cleaned, 0.0f, low, 20},
      {"whole, no next level", unlisted, Before::Whole, 0.0f, unlisted, 0},
  };
  for (const auto& c : cases) {
    auto* tree = Node(Classes::Miner, c.row);
    // Twelve hits end the first stage and go 2 into the second; twenty fell the node. Cleaning
    // does not add to Damage, which is why the cleaned case still expects 20.
    if (c.before != Before::Whole) tree->Gathering(c.before == Before::Cleaned ? 20.0f : 12.0f, worker_, false);
    if (c.before == Before::Cleaned) tree->Cleaning(5, worker_, false);
    tree->Heal(10, c.draw);
    StepSeconds(1.2);
    EXPECT_EQ(tree->ObjectResourceData(), c.rowAfter) << c.name;
    // The damaged node goes from 12 to 0, not to 2, so the 10 given to Heal is not simply
    // subtracted once.
    EXPECT_FLOAT_EQ(tree->Damage(), c.damageAfter) << c.name;
    if (c.before == Before::Damaged) {
      EXPECT_EQ(tree->State(), 0) << c.name;
      // The dropped count must return to 0 with the damage, or the healed node would not owe its
      // stages again.
      EXPECT_EQ(tree->DamagedData()->currentDropped, 0) << c.name;
    }
  }
}

TEST_F(NodeDropsTest, AHealedNodeOwesItsStagesAgainAfterTheReplayPaidSome) {
  auto* tree = Node(Classes::Miner, Rock());
  tree->Gathering(12, nullptr, false);
  // Set by hand to mark the first stage as already paid by the replay.
  tree->DamagedData()->creditedStages = 1;
  // A draw of 1 rules out growth, leaving only the healing to matter.
  tree->Heal(0, 1.0f);
  tree->Gathering(10, worker_, false);
  // Three singles are the first stage's 3 wood. Had the damage stayed at 12, ten more hits would
  // have ended the second stage and laid a 5 and a 1.
  EXPECT_EQ(Piles(), (std::vector<int>{1, 1, 1}));
}

}  // namespace
}  // namespace thornveil
