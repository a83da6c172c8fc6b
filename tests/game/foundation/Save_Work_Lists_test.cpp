/*
 * Replays time away over saved work orders and checks what is paid, what damage is stored and what
 * is handed on to be resumed. A test builds orders with Node, Beast and Order, puts them into
 * world 0 with Add and runs Replay, which goes through Save_Work_Lists::TimePass. Results are read
 * from the static reward counters, save_Damaged_Resources, the lists of ReLogin_ReOrder and the
 * work list itself. The isFromFocus flag picks the kind of run: false is a start, which uses the
 * records up, true is a return to the foreground, which keeps them and resumes nothing.
 */
#include "game/foundation/Save_Work_Lists.hpp"

#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "game/foundation/Save.hpp"
#include "game/king/ReLogin_ReOrder.hpp"
#include "game/museum/Museum.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using worker_group::Classes;
using WorkData = Save_Work_Lists::WorkData;
using ResourceData = WorkData::ResourceData;

// In the replays below a step {5, 2} costs 5 seconds of the time away and pays 2. maxHP fills the
// cleaning limit too.
ResourceData Node(const std::string& uid, std::vector<std::pair<float, int>> steps, float maxHP = 100.0f,
                  CurrencyType type = CurrencyType::Wood) {
  ResourceData r;
  r.uid = uid;
  for (auto [hits, drop] : steps) r.rewardDatas.push_back({hits, drop});
  r.rewardType = type;
  r.maxHP = maxHP;
  r.maxCleaningHP = maxHP;
  return r;
}

WorkData Order(const std::string& uid, Classes c, std::vector<ResourceData> rows, float eta) {
  WorkData o;
  o.uid = uid;
  o.workerUID = "WORKER_" + uid;
  // An order without this flag is paid nothing, so the helper sets it and a test that wants an old
  // order clears it again.
  o.isMigrated = true;
  o.worker_Group_Type = c;
  o.resourceDatas = std::move(rows);
  o.eta = eta;
  return o;
}

// A beast has one amount for the whole hunt instead of steps; the order's eta decides how much of
// it a given time earns.
ResourceData Beast(const std::string& uid, int food) {
  ResourceData r;
  r.uid = uid;
  r.rewardAmount = food;
  r.maxHP = r.maxCleaningHP = 20.0f;
  return r;
}

class WorkListReplay : public testing::EngineTest {
 protected:
  WorkListReplay() {
    save_.InitializeWorldData(0, 0);
    resume_ = engine::GameObject::Create("ReLogin_ReOrder")->AddComponent<ReLogin_ReOrder>();
  }
  Save::Data& World() { return *save_.GetWorldData(0); }
  void Add(WorkData o) { World().save_Work_Lists.datas.push_back(std::move(o)); }
  // Returns how often the callback came. The lambda refers to a local, so the count holds only
  // because TimePass calls it before returning.
  int Replay(float t, bool isFromFocus = false) {
    int calls = 0;
    Save_Work_Lists::TimePass(
        t, &save_, [&] { ++calls; }, isFromFocus);
    return calls;
  }
  Save save_;
  ReLogin_ReOrder* resume_ = nullptr;
};

// With 12 seconds, steps of 5, 5 and 5 give 2 + 2, as the third would need 15. In the fourth case
// the first row has one step, so only one pass is made: 1 + 5 is paid and the second 5 is not,
// although 100 seconds would cover it.
TEST_F(WorkListReplay, OnlyWholeStepsArePaidPassByPass) {
  struct Case {
    const char* name;
    std::vector<ResourceData> rows;
    float t;
    int wood;
  } cases[] = {
      {"one tree, two of three steps fit", {Node("T1", {{5, 2}, {5, 2}, {5, 3}})}, 12, 4},
      {"one tree, all steps fit", {Node("T1", {{5, 2}, {5, 2}, {5, 3}})}, 15, 7},
      {"two trees, first step of each", {Node("T1", {{3, 1}, {3, 1}}), Node("T2", {{3, 1}, {3, 1}})}, 7, 2},
      {"second tree's later steps are cut at the first row's count",
       {Node("T1", {{1, 1}}), Node("T2", {{1, 5}, {1, 5}})},
       100,
       6},
      {"nothing away pays nothing", {Node("T1", {{5, 2}})}, 0, 0},
  };
  for (auto& c : cases) {
    World().save_Work_Lists.datas.clear();
    Add(Order("W", Classes::Woodcutter, c.rows, 60));
    EXPECT_EQ(Replay(c.t), 1) << c.name;
    EXPECT_EQ(Save_Work_Lists::woodOfflineReward, c.wood) << c.name;
  }
}

TEST_F(WorkListReplay, EachCurrencyGoesToItsCounterAndUnmigratedOrdersPayNothing) {
  Add(Order("S", Classes::Miner, {Node("R1", {{2, 3}}, 100, CurrencyType::Stone)}, 60));
  Add(Order("M", Classes::Miner, {Node("R2", {{2, 4}}, 100, CurrencyType::Marble)}, 60));
  Add(Order("F", Classes::Harvester, {Node("B1", {{2, 5}}, 100, CurrencyType::Food)}, 60));
  // This step needs only 2 of the 10 seconds, so a wood total of 0 comes from the cleared flag and
  // not from a lack of time.
  WorkData old = Order("O", Classes::Woodcutter, {Node("T9", {{2, 9}})}, 60);
  old.isMigrated = false;
  Add(old);
  Replay(10);
  EXPECT_EQ(Save_Work_Lists::stoneOfflineReward, 3);
  EXPECT_EQ(Save_Work_Lists::marbleOfflineReward, 4);
  EXPECT_EQ(Save_Work_Lists::foodOfflineReward, 5);
  EXPECT_EQ(Save_Work_Lists::woodOfflineReward, 0);
}

// Damage stops one point below maxHP, so time away never finishes a node: 10 gives 9 and 50 gives
// 49. From a start a second is worth one point, 2 + 5 = 7; from the foreground half a point, 2 + 8
// * 0.5 = 6.
TEST_F(WorkListReplay, DamageStopsOneShortAndCarriesTheBudgetToTheNextTarget) {
  struct Case {
    float t;
    bool isFromFocus;
    float first, second;
  } cases[] = {
      {100, false, 9, 49},  // 10 hp node takes 8 of 100 s, the next starts with 90 s
      {8, true, 6, 0},      // half a point a second from the foreground, budget spent on the first
      {5, false, 7, 0},
  };
  for (auto& c : cases) {
    World().save_Work_Lists.datas.clear();
    // Unforced damage never goes down, so without a fresh store the 9 of the first case would hide
    // the 6 of the second.
    World().save_Damaged_Resources = {};
    World().save_Damaged_Resources.StoreDamagedResources("T1", 2, 0, false);
    World().save_Damaged_Resources.StoreDamagedResources("T2", 0, 0, false);
    Add(Order("W", Classes::Woodcutter, {Node("T1", {}, 10), Node("T2", {}, 50)}, 500));
    Replay(c.t, c.isFromFocus);
    EXPECT_FLOAT_EQ(World().save_Damaged_Resources.GetData("T1")->damage, c.first) << c.t;
    EXPECT_FLOAT_EQ(World().save_Damaged_Resources.GetData("T2")->damage, c.second) << c.t;
  }
}

TEST_F(WorkListReplay, BuildersStoreNoDamageButSpendBudgetAndAlwaysResume) {
  World().save_Damaged_Resources.StoreDamagedResources("H1", 1, 0, false);
  World().save_Damaged_Resources.StoreDamagedResources("H2", 1, 0, false);
  WorkData o = Order("B", Classes::Builder, {Node("H1", {}, 30), Node("H2", {}, 30)}, 10);
  // The 1000 seconds are far beyond the eta of 10, yet the order is still resumed with both
  // targets, because of this flag.
  o.isAlwaysResume = true;
  Add(o);
  Replay(1000);
  EXPECT_FLOAT_EQ(World().save_Damaged_Resources.GetData("H1")->damage, 1);
  EXPECT_FLOAT_EQ(World().save_Damaged_Resources.GetData("H2")->damage, 1);
  ASSERT_EQ(resume_->_datas.size(), 1u);
  EXPECT_EQ(resume_->_datas[0].targetUIDs, (std::vector<std::string>{"H1", "H2"}));
  EXPECT_TRUE(World().save_Work_Lists.datas.empty());
}

// S2 ends at 4, the full 4 seconds, which shows that the clean S1 before it used none of them.
TEST_F(WorkListReplay, ACleanNodeTakesNoCleaningAndNoBudget) {
  World().save_Damaged_Resources.StoreDamagedResources("S1", 99999, 3, false);
  World().save_Damaged_Resources.MarkAsClean("S1");
  World().save_Damaged_Resources.StoreDamagedResources("S2", 99999, 0, false);
  ResourceData a = Node("S1", {}, 10), b = Node("S2", {}, 10);
  a.isCleaning = b.isCleaning = true;
  a.maxCleaningHP = b.maxCleaningHP = 10;
  Add(Order("C", Classes::Woodcutter, {a, b}, 100));
  Replay(4);
  EXPECT_FLOAT_EQ(World().save_Damaged_Resources.GetData("S1")->damageCleaning, 3);
  EXPECT_FLOAT_EQ(World().save_Damaged_Resources.GetData("S2")->damageCleaning, 4);
}

// An unfinished hunt pays the share of the drop the time away covered, halves to even.
TEST_F(WorkListReplay, HuntsPayTheShareDoneAndResumeWhenUnfinished) {
  // The drop is 10 and the eta 64: 16 seconds earn 2.5, rounded to 2, and 48 earn 7.5, rounded to
  // 8. Time beyond the eta adds nothing, so 500 seconds still pay 10.
  struct Case {
    float t;
    int food;
    bool resumed;
  } cases[] = {{16, 2, true}, {48, 8, true}, {64, 10, false}, {500, 10, false}, {0, 0, true}};
  for (auto& c : cases) {
    for (bool isFromFocus : {false, true}) {
      // A foreground run leaves its record and a start can leave a resume entry, so both lists are
      // emptied or the sizes would add up over the runs.
      World().save_Work_Lists.datas.clear();
      resume_->_datas.clear();
      Add(Order("H", Classes::Hunter, {Beast("BEAST_1", 10)}, 64));
      EXPECT_EQ(Replay(c.t, isFromFocus), 1);
      EXPECT_EQ(Save_Work_Lists::foodOfflineReward, c.food) << c.t << " focus " << isFromFocus;
      EXPECT_EQ(resume_->_datas.size(), c.resumed && !isFromFocus ? 1u : 0u) << c.t;
      EXPECT_EQ(World().save_Work_Lists.datas.size(), isFromFocus ? 1u : 0u) << c.t;
    }
  }
}

TEST_F(WorkListReplay, ASavedBossIsResumedWithoutFood) {
  BossInventory::Data boss;
  boss.uid = "BOSS_1";
  World().bossInventory.datas.push_back(boss);
  // The uid matches the entry in bossInventory. That match keeps the 50 food from being paid
  // although 100 seconds exceed the eta, and the hunt is resumed instead.
  Add(Order("H", Classes::Hunter, {Beast("BOSS_1", 50)}, 64));
  Replay(100);
  EXPECT_EQ(Save_Work_Lists::foodOfflineReward, 0);
  ASSERT_EQ(resume_->_datas.size(), 1u);
  EXPECT_EQ(resume_->_datas[0].targetUIDs[0], "BOSS_1");
}

TEST_F(WorkListReplay, FarmPlotsResumeWithTheShareLeft) {
  WorkData o = Order("F", Classes::Farmer, {Node("FARM_1", {})}, 100);
  // Time worked online counts with the time away: (100 - 30 - 20) / 100 leaves 0.5.
  o.onlineTime = 30;
  Add(o);
  Replay(20);
  ASSERT_EQ(resume_->_farmResumeDatas.size(), 1u);
  EXPECT_FLOAT_EQ(resume_->_farmResumeDatas[0].workPercentageLeft, 0.5f);
}

TEST_F(WorkListReplay, AStartConsumesTheRecordsAndAReturnKeepsThem) {
  Add(Order("A", Classes::Woodcutter, {Node("T1", {{5, 2}})}, 60));
  Add(Order("B", Classes::Woodcutter, {Node("T2", {{5, 2}})}, 60));
  // The foreground run has to come first, since the start after it empties the list.
  Replay(30, true);
  EXPECT_EQ(World().save_Work_Lists.datas.size(), 2u);
  EXPECT_TRUE(resume_->_datas.empty());
  Replay(30, false);
  EXPECT_TRUE(World().save_Work_Lists.datas.empty());
  EXPECT_EQ(resume_->_datas.size(), 2u);
}

TEST_F(WorkListReplay, TheCallbackComesAlsoWhenThereIsNothingToReplay) {
  Save_Work_Lists::woodOfflineReward = 7;
  int calls = 0;
  Save_Work_Lists::TimePass(
      10, nullptr, [&] { ++calls; }, false);
  EXPECT_EQ(calls, 1);

  Museum::isWentToMuseumInside = true;
  Add(Order("A", Classes::Woodcutter, {Node("T1", {{5, 2}})}, 60));
  EXPECT_EQ(Replay(30), 1);
  EXPECT_EQ(World().save_Work_Lists.datas.size(), 1u);
  // The flag is static: left set, it would also stop the next check and reach into later tests.
  Museum::isWentToMuseumInside = false;

  // World 2 has no record here, so the replay has nothing to work on, but the caller still gets
  // its callback and the order in world 0 stays.
  save_.currentWorld = 2;
  EXPECT_EQ(Replay(30), 1);
  EXPECT_EQ(World().save_Work_Lists.datas.size(), 1u);
  // A null callback is accepted too; the check is that the call returns.
  Save_Work_Lists::TimePass(10, &save_, nullptr, false);
}

TEST_F(WorkListReplay, LookUpsAndDeletionByUid) {
  Add(Order("A", Classes::Woodcutter, {}, 60));
  Add(Order("B", Classes::Miner, {}, 60));
  auto& list = World().save_Work_Lists;
  ASSERT_NE(list.GetDataByUID("B"), nullptr);
  EXPECT_EQ(list.GetDataByWorkerUID("WORKER_A")->uid, "A");
  list.DeleteWork("A");
  EXPECT_EQ(list.GetDataByUID("A"), nullptr);
  EXPECT_EQ(list.datas.size(), 1u);
}

}  // namespace
}  // namespace thornveil
