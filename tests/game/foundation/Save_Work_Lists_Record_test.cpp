/*
 * Records work orders in a Save_Work_Lists and checks what a record holds, when a repeat is
 * refused and what a replay pays out. The fixture builds a database, a tree with four states, a
 * beast type and a king; Mark then loads the same targets into work_ and holder_, which AddWork
 * takes together. The last test puts its records into a Save instead and hands that to TimePass,
 * which credits wood and food and empties the list.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.hpp"
#include "game/beasts/Beast.hpp"
#include "game/beasts/Beast_Data.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/Save_Time_Inventory.hpp"
#include "game/foundation/Save_Work_Lists.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/King.hpp"
#include "game/museum/Museum.hpp"
#include "game/units/Work.hpp"
#include "game/units/Worker_Group_Work_Holder.hpp"
#include "game/world/Object_Resources.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using worker_group::Classes;
using Row = Save_Work_Lists::WorkData::ResourceData;
using Step = Row::RewardData;

class WorkListRecording : public testing::EngineTest {
 protected:
  WorkListRecording() {
    auto db = std::make_shared<Game_Database>();
    Resources_Drop_Data wood;
    wood.uid = "DROP_WOOD";
    wood.currency_Type = CurrencyType::Wood;
    db->resources_Drop_Datas.push_back(wood);
    auto* o = engine_->CreateObject("Holder", nullptr, false);
    // The database is attached before SetActive, so it is in place by the time the holder starts.
    o->AddComponent<Scriptable_Object_Holder>()->GameDatabase = db;
    o->SetActive(true);
    StepFrames(1);  // the holder becomes the data holder as it starts

    // A tree with three work states of 5 hits dropping 2, 2 and 3 wood, and its stump.
    for (auto [hits, drop] : {std::pair{5, 2}, {5, 2}, {5, 3}, {4, 0}}) {
      // In a record, hitCount comes back as a step's etaRequired and dropQuantity as its
      // rewardAmount. The stump drops nothing and names no resource, yet it still counts as a
      // step.
      Resource_State_Data s;
      s.hitCount = hits;
      s.dropQuantity = drop;
      s.dropResourceUID = drop ? "DROP_WOOD" : "";
      treeStates_.resource_State_Datas.push_back(s);
    }
    treeData_.resources_State_Data.Link(&treeStates_);
    beastData_.maxDrop = 10;
    king_ = engine_->CreateObject("King")->AddComponent<King>();
  }

  // With known false the node stays out of the king's list, which costs its record the currency.
  // The state picks the first of the four states that a record will hold.
  Object_Resources* Tree(const std::string& uid, int state = 0, bool known = true) {
    auto* n = engine_->CreateObject(uid)->AddComponent<Object_Resources>();
    n->_uid = uid;
    n->_state = state;
    n->_maxHp = 15.0f;
    n->_cleaningMaxHp = 4.0f;
    n->object_Resources_Data = &treeData_;
    if (known) king_->_cutterResources.push_back(n);
    return n;
  }
  Beast* Boar(const std::string& uid) {
    auto* b = engine_->CreateObject(uid)->AddComponent<Beast>();
    b->_uid = uid;
    b->_maxHp = 20.0f;
    b->beast_Data = &beastData_;
    return b;
  }
  // Replaces whatever was marked before. work_ is rebuilt whole but holder_ is cleared field by
  // field, so a further holder field set by a test would carry over unless it is reset here too.
  void Mark(Classes c, std::vector<Object_Resources*> nodes, std::vector<Beast*> beasts = {}, bool upgrading = false,
            bool cleaning = false) {
    work_ = {};
    work_.isJobDone = false;
    work_.classes = c;
    holder_._resources.clear();
    holder_._beasts.clear();
    for (auto* n : nodes) work_.resources.emplace_back(n), holder_._resources.emplace_back(n);
    for (auto* b : beasts) work_.beasts.emplace_back(b), holder_._beasts.emplace_back(b);
    holder_._isUpgrading = upgrading;
    holder_._isCleaning = cleaning;
  }

  Resources_State_Data treeStates_;
  Object_Resources_Data treeData_;
  Beast_Data beastData_;
  King* king_ = nullptr;
  Work::WorkData work_;
  Worker_Group_Work_Holder holder_;
  Save_Work_Lists list_;
};

// The sizes are compared first because the loop indexes b by the length of a. Order counts as well
// as content.
bool SameSteps(const std::vector<Step>& a, const std::vector<Step>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].etaRequired != b[i].etaRequired || a[i].rewardAmount != b[i].rewardAmount) return false;
  return true;
}

// Starting at state 1, the tree skips its first {5, 2} and records {5, 2}, {5, 3} and the stump's
// {4, 0}. A hunt has no steps: the beast's maxDrop of 10 becomes rewardAmount, and its 20 hit
// points fill both maxHP and maxCleaningHP.
TEST_F(WorkListRecording, WhatAnOrderRecords) {
  struct Case {
    const char* name;
    Classes classes;
    bool isBeast, upgrading, cleaning;
    int state;
    std::string uid;
    CurrencyType type;
    std::vector<Step> steps;
    int rewardAmount;
    float maxHP, maxCleaningHP;
  } cases[] = {
      {"resource order pays its states from the current one on", Classes::Woodcutter, false, false, false, 1, "T1",
       CurrencyType::Wood, {{5, 2}, {5, 3}, {4, 0}}, 0, 15, 4},
      {"hunt carries the beast's drop", Classes::Hunter, true, false, false, 0, "B1", CurrencyType::Wood, {}, 10, 20,
       20},
      {"upgrade pays no steps", Classes::Builder, false, true, false, 0, "T1", CurrencyType::Wood, {}, 0, 15, 4},
      {"cleaning pays no steps", Classes::Woodcutter, false, false, true, 0, "T1", CurrencyType::Wood, {}, 0, 15, 4},
  };
  for (auto& c : cases) {
    // T1 is used by several cases, and an order still listed under that uid would keep its old
    // record.
    list_ = {};
    if (c.isBeast)
      Mark(c.classes, {}, {Boar(c.uid)});
    else
      Mark(c.classes, {Tree(c.uid, c.state)}, {}, c.upgrading, c.cleaning);
    list_.AddWork(work_, holder_, "WORKER_3", 64.0f, c.classes == Classes::Builder);
    ASSERT_EQ(list_.datas.size(), 1u) << c.name;
    const auto& o = list_.datas[0];
    EXPECT_EQ(o.uid, c.uid) << c.name;
    EXPECT_EQ(o.workerUID, "WORKER_3") << c.name;
    EXPECT_TRUE(o.isMigrated) << c.name;
    EXPECT_EQ(o.worker_Group_Type, c.classes) << c.name;
    EXPECT_FLOAT_EQ(o.eta, 64.0f) << c.name;
    EXPECT_EQ(o.dtOnOrder, Save_Time_Inventory::FormatUtc(engine::Clock::UtcNow())) << c.name;
    EXPECT_FLOAT_EQ(o.onlineTime, 0.0f) << c.name;
    EXPECT_EQ(o.isAlwaysResume, c.classes == Classes::Builder) << c.name;
    ASSERT_EQ(o.resourceDatas.size(), 1u) << c.name;
    const auto& r = o.resourceDatas[0];
    EXPECT_EQ(r.uid, c.uid) << c.name;
    EXPECT_EQ(r.rewardType, c.type) << c.name;
    EXPECT_TRUE(SameSteps(r.rewardDatas, c.steps)) << c.name;
    EXPECT_EQ(r.rewardAmount, c.rewardAmount) << c.name;
    EXPECT_EQ(r.isUpgrading, c.upgrading) << c.name;
    EXPECT_EQ(r.isCleaning, c.cleaning) << c.name;
    EXPECT_FLOAT_EQ(r.maxHP, c.maxHP) << c.name;
    EXPECT_FLOAT_EQ(r.maxCleaningHP, c.maxCleaningHP) << c.name;
  }
}


TEST_F(WorkListRecording, AnOrderAlreadyRecordedKeepsItsFirstRecord) {
  Object_Resources* tree = Tree("T1");
  Mark(Classes::Woodcutter, {tree});
  list_.AddWork(work_, holder_, "WORKER_1", 30.0f, false);
  StepSeconds(5);
  // A record made at state 2 would have just two steps, {5, 3} and {4, 0}, so finding four shows
  // that the first record was left alone. The second call also changes worker, eta and resume flag
  // for the same reason.
  tree->_state = 2;
  list_.AddWork(work_, holder_, "WORKER_2", 90.0f, true);
  ASSERT_EQ(list_.datas.size(), 1u);
  EXPECT_EQ(list_.datas[0].workerUID, "WORKER_1");
  EXPECT_FLOAT_EQ(list_.datas[0].eta, 30.0f);
  EXPECT_FALSE(list_.datas[0].isAlwaysResume);
  EXPECT_EQ(list_.datas[0].resourceDatas[0].rewardDatas.size(), 4u);

  // Once finished and deleted, the same targets can be recorded afresh.
  list_.DeleteWork(work_.GetWorkUID());
  list_.AddWork(work_, holder_, "WORKER_2", 90.0f, true);
  ASSERT_EQ(list_.datas.size(), 1u);
  EXPECT_EQ(list_.datas[0].workerUID, "WORKER_2");
  EXPECT_EQ(list_.datas[0].resourceDatas[0].rewardDatas.size(), 2u);
}

TEST_F(WorkListRecording, TheSecondStageOfACleaningIsItsOwnRecord) {
  Object_Resources* site = Tree("SITE");
  Object_Resources* after = Tree("T9");
  Mark(Classes::Woodcutter, {site}, {}, false, true);
  list_.AddWork(work_, holder_, "WORKER_4", 10.0f, false);
  // The second stage is keyed by the marked site's uid plus _C, which keeps it apart from the SITE
  // record, while its resource row names the node passed in. The next call arrives at the same
  // SITE_C key, so it adds nothing although its node, eta and worker differ.
  list_.AddComplicateWork(work_, after, 25.0f, "WORKER_4");
  list_.AddComplicateWork(work_, site, 99.0f, "WORKER_5");
  ASSERT_EQ(list_.datas.size(), 2u);
  const auto& c = list_.datas[1];
  EXPECT_EQ(c.uid, "SITE_C");
  EXPECT_EQ(c.workerUID, "WORKER_4");
  EXPECT_FALSE(c.isMigrated);
  EXPECT_TRUE(c.isAlwaysResume);
  EXPECT_EQ(c.worker_Group_Type, Classes::Woodcutter);
  EXPECT_FLOAT_EQ(c.eta, 25.0f);
  EXPECT_EQ(c.dtOnOrder, Save_Time_Inventory::FormatUtc(engine::Clock::UtcNow()));
  ASSERT_EQ(c.resourceDatas.size(), 1u);
  const auto& r = c.resourceDatas[0];
  EXPECT_EQ(r.uid, "T9");
  // T9 has four states, yet this stage records neither steps nor an amount, just the currency.
  EXPECT_TRUE(r.rewardDatas.empty());
  EXPECT_EQ(r.rewardAmount, 0);
  EXPECT_EQ(r.rewardType, CurrencyType::Wood);
  EXPECT_FALSE(r.isUpgrading || r.isCleaning);
  EXPECT_FLOAT_EQ(r.maxHP, 15.0f);
  EXPECT_FLOAT_EQ(r.maxCleaningHP, 4.0f);

  list_.AddComplicateWork(work_, nullptr, 5.0f, "WORKER_4");
  EXPECT_EQ(list_.datas.size(), 2u);
}

TEST_F(WorkListRecording, RewardTypeAndTargetsThatAreGone) {
  // A node the king does not know yields no currency; without a king neither.
  Mark(Classes::Miner, {Tree("R1", 0, false)});
  list_.AddWork(work_, holder_, "WORKER_1", 10.0f, false);
  EXPECT_EQ(list_.datas.back().resourceDatas[0].rewardType, CurrencyType::None);

  Object_Resources* gone = Tree("T1");
  Object_Resources* second = Tree("T2");
  // Marking comes before the destruction so that work_ and holder_ still refer to the lost node
  // when AddWork runs.
  Mark(Classes::Woodcutter, {gone, second}, {Boar("B7")});
  engine::Destroy(&gone->gameObject());
  StepFrames(1);
  list_.AddWork(work_, holder_, "WORKER_2", 10.0f, false);
  const auto& o = list_.datas.back();
  EXPECT_EQ(o.uid, "B7");  // the first node is gone, so the order is keyed by its beast
  ASSERT_EQ(o.resourceDatas.size(), 2u);
  EXPECT_EQ(o.resourceDatas[0].uid, "T2");
  // T2 is in the king's list, but its row gets no currency once the first node is gone.
  EXPECT_EQ(o.resourceDatas[0].rewardType, CurrencyType::None);
  EXPECT_EQ(o.resourceDatas[1].uid, "B7");

  // king_ is not cleared here, so Tree must not be called with known left true after this point,
  // as it writes through that pointer.
  engine::Destroy(&king_->gameObject());
  StepFrames(1);
  list_ = {};
  Mark(Classes::Woodcutter, {second});
  list_.AddWork(work_, holder_, "WORKER_3", 10.0f, false);
  EXPECT_EQ(list_.datas.back().resourceDatas[0].rewardType, CurrencyType::None);
}

// Tree steps are paid whole and in order: 12 seconds cover 5 + 5 but not the third 5, giving 2 + 2
// = 4 wood, and 100 seconds cover all 19, giving 7. A hunt pays by its share of the eta: 16 of 64
// seconds on a drop of 10 is 2.5, credited as 2.
TEST_F(WorkListRecording, TheReplayCreditsWhatWasRecorded) {
  struct Case {
    const char* name;
    Classes classes;
    bool isBeast, upgrading, cleaning;
    float eta, away;
    int wood, food;
  } cases[] = {
      {"tree 12 s away: two whole steps", Classes::Woodcutter, false, false, false, 60, 12, 4, 0},
      {"tree done while away: every state", Classes::Woodcutter, false, false, false, 60, 100, 7, 0},
      {"hunt a quarter done", Classes::Hunter, true, false, false, 64, 16, 0, 2},
      {"hunt done", Classes::Hunter, true, false, false, 64, 64, 0, 10},
      {"upgrade pays nothing", Classes::Builder, false, true, false, 60, 100, 0, 0},
      {"cleaning pays nothing", Classes::Woodcutter, false, false, true, 60, 100, 0, 0},
  };
  for (auto& c : cases) {
    Save save;
    save.InitializeWorldData(0, 0);
    Save::Data& w = *save.GetWorldData(0);
    if (c.isBeast)
      Mark(c.classes, {}, {Boar("B1")});
    else
      Mark(c.classes, {Tree("T1")}, {}, c.upgrading, c.cleaning);
    w.save_Work_Lists.AddWork(work_, holder_, "WORKER_1", c.eta, c.classes == Classes::Builder);
    int calls = 0;
    Save_Work_Lists::TimePass(c.away, &save, [&] { ++calls; }, false);
    EXPECT_EQ(calls, 1) << c.name;
    // The totals are static and must start again with each replay: the second case expects 7, not
    // 4 + 7.
    EXPECT_EQ(Save_Work_Lists::woodOfflineReward, c.wood) << c.name;
    EXPECT_EQ(Save_Work_Lists::foodOfflineReward, c.food) << c.name;
    // The record goes even when the order was unfinished, as with 12 of 60 seconds, so a later
    // replay finds nothing to pay twice.
    EXPECT_TRUE(w.save_Work_Lists.datas.empty()) << c.name;
  }
}

}  // namespace
}  // namespace thornveil
