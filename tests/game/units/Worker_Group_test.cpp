#include "game/units/Worker_Group.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TemplateLibrary.hpp"
#include "game/beasts/Hunter.hpp"
#include "game/buildings/Healing_No_House_Queue.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/king/Deck_Step_Runner.hpp"
#include "game/king/King.hpp"
#include "game/king/Stamina.hpp"
#include "game/king/Worker_Group_Templates.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Work.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group_Hover.hpp"
#include "game/units/Worker_Hurt.hpp"
#include "game/units/Worker_Temporary_Group.hpp"
#include "game/visitors/Wiseman_Healing_Controller.hpp"
#include "game/world/Action_Positions.hpp"
#include "game/world/King_Idle_Positions.hpp"
#include "game/world/Object_Resources.hpp"
#include "tests/game/foundation/Play_Scene_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;
using Classes = worker_group::Classes;

// A village of world 0 with the king, the step runner, the healing wiseman, the no-house list
// and an idle area of `centres` sets (each of five points) and `queueSpots` queue spots; groups
// are made from the ready-made group object, their members by hand.
class GroupIdleTest : public testing::PlayScene {
 protected:
  void Make(int centres, int queueSpots, int maxWorkerPerGroup = 4) {
    holder_->SetSave(RunningGame(0));
    holder_->GameSetting->gameSettingData.maxWorkerPerGroup = maxWorkerPerGroup;
    king_ = GameObject::Create("King")->AddComponent<King>();
    runner_ = GameObject::Create("Deck_Step_Runner")->AddComponent<Deck_Step_Runner>();
    healing_ = GameObject::Create("Wiseman_Healing_Controller")->AddComponent<Wiseman_Healing_Controller>();
    noHouse_ = GameObject::Create("Healing_No_House_Queue")->AddComponent<Healing_No_House_Queue>();
    GameObject* object = GameObject::Create("IdleArea");
    object->transform().SetPosition({0, 0, 0});
    for (int c = 0; c < centres; ++c) {
      std::vector<glm::vec3> points;
      for (int p = 0; p < 5; ++p) points.push_back({-6.0f - 2.0f * c, 0, 1.0f * p});
      Action_Positions::AddSpotSet(*GameObject::Create("Center_" + std::to_string(c), object), "idle", points);
    }
    std::vector<glm::vec3> queue;
    for (int q = 0; q < queueSpots; ++q) queue.push_back({1.0f + q, 0, 0});
    Action_Positions::AddWithPoints<Action_Positions>(*GameObject::Create("Queue", object), queue);
    area_ = Idle_Position::Build(*object);
    // The job cycle's healing order, as far as these tests need it: who was sent where.
    healingOrders_.emplace(Worker_Group::addQueueListHealing,
                           [this](Worker_Group* g, Classes, const std::vector<Object_Resources*>& houses, bool) {
                             healed_.push_back({g, houses});
                           });
  }

  Worker_Group* Group(const std::string& name, int members, Classes c = Classes::Woodcutter) {
    Worker_Group_Templates::RegisterTemplates();
    const Template prefab{Worker_Group_Templates::WORKER_GROUP_TEMPLATE, nullptr};
    GameObject* o = TemplateLibrary::Instantiate(&prefab);
    o->SetName(name);
    auto* g = o->GetComponent<Worker_Group>();
    g->Initialize(c, worker_group::SubClasses::None, false, false);
    for (int i = 0; i < members; ++i) AddMember(g, name + " " + std::to_string(i), c);
    return g;
  }

  Worker* AddMember(Worker_Group* g, const std::string& name, Classes c) {
    auto* o = GameObject::Create(name, &g->gameObject());
    o->transform().SetPosition({0, 0, 20});
    o->AddComponent<Object_Movement>()->moveSpeed = 4.0f;
    auto* w = o->AddComponent<Worker>();
    w->classes = c;
    w->worker_Hurt = o->AddComponent<Worker_Hurt>();
    w->worker_Temporary_Group = o->AddComponent<Worker_Temporary_Group>();
    Save_Workers::Data record;
    record.uid = name;
    w->SaveData(record);
    w->workerGroup = Handle<Worker_Group>(g);
    if (c == Classes::Hunter || c == Classes::DinoFighter) {
      auto* body = GameObject::Create(name + " body")->AddComponent<Hunter>();
      w->worker_Hunter = Handle<Hunter>(body);
    }
    g->AddWorkerToGroup(w);
    return w;
  }

  static Worker* Member(Worker_Group* g, int i) { return g->Workers()[static_cast<std::size_t>(i)].Get(); }
  static glm::vec3 Heading(Worker* w) { return w->ObjectMovement()->GetCurrentMovePosition(false); }
  static void Hurt(Worker* w) { w->SaveData()->isHurt = true; }
  bool Asked(const Worker_Group* g) const {
    for (const auto& h : runner_->ReadyGroups())
      if (h.Raw() == g) return true;
    return false;
  }
  bool InRegistry(const Worker_Group* g) const {
    for (const auto& h : king_->WorkerGroups())
      if (h.Raw() == g) return true;
    return false;
  }
  static int FreePoints(King_Idle_Positions* set) {
    int free = 0;
    while (set->GetUnusedPosition()) ++free;
    set->ResetPooling();
    return free;
  }

  struct Healed {
    Worker_Group* group;
    std::vector<Object_Resources*> houses;
  };

  King* king_ = nullptr;
  Deck_Step_Runner* runner_ = nullptr;
  Wiseman_Healing_Controller* healing_ = nullptr;
  Healing_No_House_Queue* noHouse_ = nullptr;
  Idle_Position* area_ = nullptr;
  std::vector<Healed> healed_;
  std::optional<ScopedRunValue<std::function<void(Worker_Group*, Classes, const std::vector<Object_Resources*>&, bool)>>>
      healingOrders_;
};

TEST_F(GroupIdleTest, AFullGroupWalksEachMemberToItsOwnPointAndASmallerOneWalksToTheSet) {
  for (int members : {4, 3}) {
    SCOPED_TRACE(members);
    Make(1, 0);
    Worker_Group* g = Group("Woodcutters " + std::to_string(members), members);
    g->CheckIsReadyToOrder(false, false, nullptr);
    King_Idle_Positions* set = g->IdlePositions();
    ASSERT_NE(set, nullptr);
    ASSERT_FALSE(set->IsTemporary());
    if (members == 4) {
      for (int i = 0; i < 4; ++i) EXPECT_EQ(Heading(Member(g, i)), *set->GetPositionByIndex(i));
      EXPECT_EQ(FreePoints(set), 5) << "indexed points are not taken from the pool";
    } else {
      EXPECT_EQ(FreePoints(set), 2) << "each member took a point of the set";
    }
    StepSeconds(12.0);
    EXPECT_TRUE(Asked(g)) << "every member home: the group asks for its next request";
    Destroy(&g->gameObject());
    Destroy(&area_->gameObject());
    StepFrames(1);
  }
}

TEST_F(GroupIdleTest, ArrivingHomeAsksOnlyOutsideAWorldSwitchOrReload) {
  struct Case {
    const char* what;
    bool warping, reloading;
    bool asks;
  };
  for (const Case& k : {Case{"plain", false, false, true}, Case{"world switch", true, false, false},
                        Case{"reload", false, true, false}}) {
    SCOPED_TRACE(k.what);
    Make(1, 0);
    Worker_Group* g = Group(std::string("Miners ") + k.what, 2, Classes::Miner);
    g->CheckIsReadyToOrder(false, false, nullptr);
    ScopedRunValue<bool> warping(Scene_Modes::isPortalPanelWarping, k.warping);
    ScopedRunValue<bool> reloading(Debugger::isReloadingScene, k.reloading);
    StepSeconds(12.0);
    EXPECT_EQ(Asked(g), k.asks);
    Destroy(&g->gameObject());
    Destroy(&area_->gameObject());
    StepFrames(1);
  }
}

TEST_F(GroupIdleTest, ASnoozedGroupSleepsAtItsOwnSetAndAForcedAskThereDoesNothing) {
  Make(0, 6);
  Worker_Group* g = Group("Harvesters", 2, Classes::Harvester);
  g->CheckIsReadyToOrder(false, false, nullptr);
  King_Idle_Positions* own = g->IdlePositions();
  ASSERT_NE(own, nullptr);
  ASSERT_TRUE(own->IsTemporary());
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Heading(Member(g, i)), glm::vec3(1.0f + i, 0, 0)) << "lined up in the queue";

  g->CheckIsReadyToOrder(true, false, nullptr);
  EXPECT_FALSE(Asked(g)) << "forced at a temporary set: nothing";

  Loaded().GetWorldData(0)->bubbleReductionInventory.Add(g->gameObject().Name(),
                                                         BubbleReductionInventory::ReductionType::Worker, 600);
  g->CheckIsReadyToOrder(false, false, nullptr);
  for (int i = 0; i < 2; ++i)
    EXPECT_LE(glm::distance(Heading(Member(g, i)), own->transform().Position()), 3.0f) << "to its own set";
  StepSeconds(40.0);
  EXPECT_TRUE(Asked(g)) << "a snoozed group asks from where it sleeps";
}

TEST_F(GroupIdleTest, AHurtMemberIsSplitOffIntoARegisteredTemporaryGroupThatTakesItsIdleSetAlongWhenDeleted) {
  Make(1, 0);
  Worker_Group* g = Group("Woodcutters", 2);
  Worker* hurt = Member(g, 1);
  Hurt(hurt);
  g->CheckIsReadyToOrder(false, false, nullptr);
  StepSeconds(12.0);

  ASSERT_EQ(g->Workers().size(), 1u);
  ASSERT_EQ(g->temporaryGroups.size(), 1u);
  Worker_Group* split = g->temporaryGroups.front()->WorkerGroup();
  ASSERT_NE(split, nullptr);
  EXPECT_EQ(split->gameObject().Name(), "Hurted Temporary Group for " + hurt->gameObject().Name());
  EXPECT_TRUE(split->IsTemporaryGroup());
  EXPECT_EQ(hurt->DynamicWorkerGroup(), split);
  EXPECT_EQ(hurt->worker_Temporary_Group->MainWorkerGroup(), g);
  EXPECT_TRUE(g->IsFull(2)) << "the split member keeps its place";
  EXPECT_TRUE(InRegistry(split));
  EXPECT_TRUE(Asked(g)) << "the healthy rest asks after the split";
  EXPECT_FALSE(Asked(split)) << "lined up at its own set it waits for a centre set";
  ASSERT_TRUE(split->_temporaryIdlePosition.has_value()) << "the only centre set is held by the main group";
  Handle<GameObject> ownSet = split->_temporaryIdlePosition->gameObject;

  hurt->WorkerHurt()->FinishHealing(false);
  g->DeleteTemporaryGroup(g->temporaryGroups.front());
  StepFrames(1);
  EXPECT_EQ(g->Workers().size(), 2u);
  EXPECT_TRUE(g->WorkersTemporary().empty());
  EXPECT_EQ(hurt->DynamicWorkerGroup(), g);
  EXPECT_FALSE(InRegistry(split));
  EXPECT_FALSE(ownSet) << "its temporary idle position went with it";
}

TEST_F(GroupIdleTest, SplittingOffTheLastMemberEndsTheJobAndDeletesItsSavedRecord) {
  Make(1, 0);
  Worker_Group* g = Group("Miners", 1, Classes::Miner);
  auto* node = GameObject::Create("Rock")->AddComponent<Object_Resources>();
  node->_uid = "RES_Rock_3_0_4";
  g->_work->_workData.resources.emplace_back(node);
  g->_work->_workData.isJobDone = false;
  const std::string uid = g->_work->_workData.GetWorkUID();
  ASSERT_EQ(uid, "RES_Rock_3_0_4");
  Save_Work_Lists& works = Loaded().GetWorldData(0)->save_Work_Lists;
  works.AddWork(g->_work->_workData, *g->_workerGroupWorkHolder, Member(g, 0)->SaveData()->uid, 10.0f, false);
  ASSERT_NE(works.GetDataByUID(uid), nullptr);

  Hurt(Member(g, 0));
  g->SeperateWorker(false, nullptr, nullptr);
  EXPECT_TRUE(g->Workers().empty());
  EXPECT_TRUE(g->IsJobDone());
  EXPECT_TRUE(g->_work->_workData.beasts.empty());
  EXPECT_EQ(works.GetDataByUID(uid), nullptr);
  EXPECT_EQ(g->IdlePositions(), nullptr);
}

TEST_F(GroupIdleTest, AFightingUnitGoesWithItsSplitMemberAndComesBack) {
  for (Classes c : {Classes::Hunter, Classes::DinoFighter}) {
    SCOPED_TRACE(static_cast<int>(c));
    Make(2, 0);
    Worker_Group* g = Group("Fighters", 2, c);
    Worker* hurt = Member(g, 0);
    Hunter* body = hurt->worker_Hunter.Get();
    ASSERT_EQ(g->Hunters().size(), 2u);
    Hurt(hurt);
    g->SeperateWorker(false, nullptr, nullptr);
    ASSERT_EQ(g->Hunters().size(), 1u);
    ASSERT_EQ(g->HuntersTemporary().size(), 1u);
    EXPECT_EQ(g->HuntersTemporary().front().Get(), body);
    g->DeleteTemporaryGroup(g->temporaryGroups.front());
    EXPECT_TRUE(g->HuntersTemporary().empty());
    ASSERT_EQ(g->Hunters().size(), 2u);
    EXPECT_EQ(g->Hunters().back().Get(), body);
    Destroy(&g->gameObject());
    Destroy(&area_->gameObject());
    StepFrames(1);
  }
}

TEST_F(GroupIdleTest, AfterALoadAMemberSavedHurtGoesToTheNearestHouseOrWaitsForOne) {
  for (bool withHouse : {true, false}) {
    SCOPED_TRACE(withHouse ? "a house with room" : "no house");
    Make(1, 0);
    healed_.clear();
    auto* house = GameObject::Create("House")->AddComponent<Object_Resources>();
    if (withHouse) healing_->availableHouses.emplace_back(house);
    Worker_Group* g = Group(withHouse ? "Builders A" : "Builders B", 2, Classes::Woodcutter);
    Worker* hurt = Member(g, 1);
    hurt->SaveData()->isHurt = true;
    hurt->SaveData()->healTimer = 120.0f;
    g->SeperateWorker(true, nullptr, nullptr);
    ASSERT_EQ(g->temporaryGroups.size(), 1u);
    Worker_Group* split = g->temporaryGroups.front()->WorkerGroup();
    ASSERT_EQ(healed_.size(), 1u);
    EXPECT_EQ(healed_[0].group, split);
    EXPECT_FALSE(split->_isHealingStamina) << "hurt, not tired: a heal";
    if (withHouse) {
      EXPECT_EQ(healed_[0].houses, std::vector<Object_Resources*>{house});
      EXPECT_FALSE(noHouse_->IsWorkerWaiting(hurt));
    } else {
      EXPECT_TRUE(healed_[0].houses.empty()) << "a healing job of no houses";
      EXPECT_TRUE(noHouse_->IsWorkerWaiting(hurt));
      EXPECT_TRUE(split->IsHealingOrResting(false));
      EXPECT_TRUE(g->IsHealingOrResting(true)) << "counted with the split members";
      EXPECT_FALSE(g->IsHealingOrResting(false));
    }
    Destroy(&g->gameObject());
    Destroy(&split->gameObject());
    Destroy(&area_->gameObject());
    StepFrames(1);
  }
}

TEST_F(GroupIdleTest, TheWholeGroupSentToRestSplitsIntoTiredGroupsAndLetsItsSetGo) {
  Make(1, 0);
  Worker_Group* g = Group("Woodcutters", 3);
  g->CheckIsReadyToOrder(false, false, nullptr);
  ASSERT_NE(g->IdlePositions(), nullptr);
  auto* house = GameObject::Create("House")->AddComponent<Object_Resources>();
  g->SeperateRestWorker({house});
  EXPECT_TRUE(g->Workers().empty());
  ASSERT_EQ(g->temporaryGroups.size(), 3u);
  ASSERT_EQ(healed_.size(), 3u);
  for (const Healed& h : healed_) {
    EXPECT_TRUE(h.group->_isHealingStamina);
    EXPECT_EQ(h.group->gameObject().Name().rfind("Tired Temporary Group for ", 0), 0u);
    EXPECT_EQ(h.houses, std::vector<Object_Resources*>{house});
  }
  EXPECT_EQ(g->IdlePositions(), nullptr);
  EXPECT_TRUE(area_->WorkerGroupsInCenterIdlePosition().empty() ||
              area_->WorkerGroupsInCenterIdlePosition().front().Raw() != g);
}

// Stamina bands from the top (full) down to the force-rest row, as the sheet lists them.
class GroupStaminaTest : public GroupIdleTest {
 protected:
  void MakeStamina(int saved) {
    Make(1, 0);
    auto db = std::make_shared<Game_Database>();
    Stamina_List& table = db->stamina_List;
    table.boxDatas.woodcutter = 5;
    table.staminaBoxPerRequest = 1;
    for (auto [id, percent, forceRest] : {std::tuple{1, 1.0f, false}, {2, 0.6f, false}, {3, 0.2f, false}, {4, 0.0f, true}})
      table.datas.push_back({id, percent, 0.1f * static_cast<float>(id), 0.0f, false, false, forceRest});
    holder_->GameDatabase = db;
    group_ = Group("Woodcutters", 2);
    Loaded().GetWorldData(0)->stamina_Inventory.AddData(group_->gameObject().Name(), saved);
    Loaded().unlockedFeatures.push_back(Unlock_List::STAMINA);
  }
  int Saved() { return Loaded().GetWorldData(0)->stamina_Inventory.GetData(group_->gameObject().Name())->stamina; }
  Worker_Group* group_ = nullptr;
};

TEST_F(GroupStaminaTest, AnAcceptedRequestSpendsAFreeRequestFirstThenTheSavedStamina) {
  MakeStamina(4);
  Loaded().GetWorldData(0)->freeStaminaRequest = 1;
  group_->DeplateGroupStamina(false);
  EXPECT_EQ(Loaded().GetWorldData(0)->freeStaminaRequest, 0);
  EXPECT_EQ(Saved(), 4) << "the free request paid";
  group_->DeplateGroupStamina(false);
  EXPECT_EQ(Saved(), 3);
  group_->DeplateGroupStamina(true);
  group_->_isHealingStamina = true;
  group_->DeplateGroupStamina(false);
  EXPECT_EQ(Saved(), 3) << "a replayed or resting group spends nothing";
}

TEST_F(GroupStaminaTest, TheBandsAreLookedUpWithTheFillKeptWithinZeroToOne) {
  struct Case {
    int saved;
    int band, penaltyBand;
  };
  // 4.5 of 5 is 0.9: the penalty band is the one for 1.0, never past the top into force rest;
  // a new day's 9999 is a full group.
  for (const Case& k : {Case{9999, 1, 1}, Case{5, 1, 1}, Case{2, 2, 2}, Case{1, 3, 2}, Case{0, 4, 3}}) {
    SCOPED_TRACE(k.saved);
    MakeStamina(k.saved);
    group_->RefreshStaminaData();
    ASSERT_NE(group_->_staminaData, nullptr);
    EXPECT_EQ(group_->_staminaData->staminaId, k.band);
    EXPECT_EQ(group_->_staminaDataPreviously->staminaId, k.penaltyBand);
    Destroy(&group_->gameObject());
    Destroy(&area_->gameObject());
    StepFrames(1);
  }
  MakeStamina(5);
  group_->RefreshStaminaData(holder_->GameDatabase->StaminaList(), 0.9f);
  EXPECT_EQ(group_->_staminaDataPreviously->staminaId, 1) << "looked up for 1.0, not 1.1";
}

TEST_F(GroupStaminaTest, ARefreshTiresTheMembersOnlyAfterTheForceRestBandWasHeld) {
  MakeStamina(0);
  group_->RefreshStaminaData();
  EXPECT_FALSE(Member(group_, 0)->SaveData()->isTire) << "the band held before was none";
  group_->RefreshStaminaData();
  EXPECT_TRUE(Member(group_, 0)->SaveData()->isTire);
  group_->ForceRefillStamina();
  EXPECT_EQ(Saved(), 5);
  EXPECT_FALSE(Member(group_, 0)->SaveData()->isTire);
  EXPECT_EQ(group_->_staminaData->staminaId, 1);
}

}  // namespace
}  // namespace thornveil
