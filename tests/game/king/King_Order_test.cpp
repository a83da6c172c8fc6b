// The king's reception of accepted orders and his progression gifts: the first job seekers after
// the intro and the free miner.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/storage/Storage.hpp"
#include "game/buildings/FarmAutoComplete.hpp"
#include "game/buildings/House_Queue.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/Dailyman_Controller.hpp"
#include "game/king/King.hpp"
#include "game/king/ReLogin_ReOrder.hpp"
#include "game/king/Request_Panel.hpp"
#include "game/presentation/cutscenes/Cutscene.hpp"
#include "game/presentation/tutorial/Tutorial.hpp"
#include "game/scenes/Game_Scenes.hpp"
#include "game/units/Work.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Hurt.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Group.hpp"
#include "game/world/Object_Resources_Invisible_Built.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using C = worker_group::Classes;
using S = worker_group::SubClasses;
using Nodes = std::vector<Object_Resources*>;

// A king at the origin with his group parent, tuning of three workers a group, and a save of
// world 0 with an empty roster.
class KingOrderTest : public testing::EngineTest {
 protected:
  KingOrderTest() {
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    holder_->GameSetting->gameSettingData.maxWorkerPerGroup = 3;
    holder_->GameSetting->gameSettingData.workerBaseSpeed = 2.0f;
    holder_->GameSetting->gameSettingData.workerCountNeedToShowIAPShopButton = 1000;
    StepFrames(1);
    save_.InitializeWorldData(0, 0);
    save_.InitializeWorldData(1, 0);
    SaveStatic::SetSave(&save_);
    king_ = GameObject::Create("King")->AddComponent<King>();
    king_->toParentWorkerGroup = GameObject::Create("Groups");
    FarmAutoComplete::RegisterUpgradeHook();
    House_Queue::RegisterUpgradeHook();
  }
  ~KingOrderTest() override {
    King::upgradeHooks = {};
    SaveStatic::SetSave(nullptr);
  }
  Save::Data& World(int w = 0) { return *save_.GetWorldData(w); }
  Worker* Hire(C classes) {
    return king_->AddWorker(classes, nullptr, false, false, nullptr, false, false, glm::vec3(0.0f), 0.0f, 0.0f, false,
                            S::None, false);
  }
  Worker_Group* Group(C classes, int members) {
    Worker* w = nullptr;
    for (int i = 0; i < members; ++i) w = Hire(classes);
    return w ? w->DynamicWorkerGroup() : nullptr;
  }
  static Object_Resources* Node(glm::vec3 at, C classes, bool isCleaned) {
    auto* o = GameObject::Create("Node");
    o->transform().SetPosition(at);
    auto* node = o->AddComponent<Object_Resources>();
    node->worker_Group_Type = classes;
    node->_maxHp = 10.0f;
    node->IsCleaned(isCleaned);
    return node;
  }
  static std::vector<std::string> Uids(const std::vector<Handle<Object_Resources>>& list) {
    std::vector<std::string> out;
    for (const auto& h : list) out.push_back(h ? h->UID() : "null");
    return out;
  }
  static std::vector<std::string> Uids(const Nodes& list) {
    std::vector<std::string> out;
    for (Object_Resources* n : list) out.push_back(n ? n->UID() : "null");
    return out;
  }
  std::vector<std::string> SavedWorkUids() {
    std::vector<std::string> out;
    for (const auto& d : World().save_Work_Lists.datas) out.push_back(d.uid);
    return out;
  }
  static void Accept(Worker_Group* group, const Nodes& resources, bool isUpgrading, bool isCleaning,
                     bool isAutomaticAfterClean, const Nodes& after) {
    Request_Panel::onOrderOnResources.Raise(group, resources, isUpgrading, isCleaning, isUpgrading ? 1 : -1, 2, false,
                                            isAutomaticAfterClean, after, 6.0f, false);
  }

  Scriptable_Object_Holder* holder_ = nullptr;
  Save save_;
  King* king_ = nullptr;
};

// A two-stage order: with a site left to clean the site is the work and the nodes behind it wait
// on the group (saved as the second stage when there are any); with every site node cleaned the
// nodes behind are the work at once, as plain work.
TEST_F(KingOrderTest, ATwoStageOrderWorksTheSiteFirstOrTheNodesBehindItAtOnce) {
  struct Case {
    const char* name;
    bool isSiteCleaned;
    bool hasSecondStage;
    bool expectSiteWork;
    bool expectSecondStageSaved;
  } cases[] = {
      {"a site to clean, nodes behind", false, true, true, true},
      {"a site to clean, nothing behind", false, false, true, false},
      {"the site cleaned already", true, true, false, false},
  };
  float x = 2.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World().save_Work_Lists.datas.clear();
    Worker_Group* group = Group(C::Woodcutter, 3);
    ASSERT_NE(group, nullptr);
    Object_Resources* site = Node({x, 0, 6}, C::Woodcutter, c.isSiteCleaned);
    Object_Resources* behind = Node({x, 0, 9}, C::Woodcutter, true);
    behind->_damage = 3.0f;
    x += 10.0f;
    const Nodes after = c.hasSecondStage ? Nodes{nullptr, behind} : Nodes{};
    Accept(group, {site}, false, true, true, after);

    const Work_Data& work = group->GetWork()->_workData;
    const ComplicateWorkData& record = group->_complicateWorkData;
    if (c.expectSiteWork) {
      EXPECT_EQ(Uids(work.resources), Uids(Nodes{site}));
      EXPECT_TRUE(group->isCleaning) << "the first stage keeps the received flags";
      EXPECT_EQ(record.worker_Group.Get(), group);
      EXPECT_EQ(Uids(record.object_Resources), Uids(Nodes{site}));
      EXPECT_TRUE(record.isCleaning);
      EXPECT_EQ(Uids(record.resAfterClean), c.hasSecondStage ? Uids(Nodes{behind}) : std::vector<std::string>{})
          << "the null entry is skipped";
    } else {
      EXPECT_EQ(Uids(work.resources), Uids(Nodes{nullptr, behind}));
      EXPECT_FALSE(group->isCleaning) << "plain work";
      EXPECT_FALSE(group->isUpgrading);
      EXPECT_TRUE(record.resAfterClean.empty()) << "no record of a second stage";
    }
    const auto* saved = World().save_Work_Lists.GetDataByUID(site->UID() + "_C");
    EXPECT_EQ(saved != nullptr, c.expectSecondStageSaved);
    if (saved) {
      ASSERT_EQ(saved->resourceDatas.size(), 1u) << "one row, for the first node of the second stage";
      EXPECT_EQ(saved->resourceDatas[0].uid, behind->UID());
      EXPECT_EQ(saved->workerUID, group->FirstWorker()->SaveData()->uid);
      EXPECT_FLOAT_EQ(saved->eta, 6.0f);
    }
    if (c.hasSecondStage) {
      const auto* kept = World().save_Damaged_Resources.GetData(behind->UID());
      ASSERT_NE(kept, nullptr) << "the node behind keeps its state";
      EXPECT_FLOAT_EQ(kept->damage, 3.0f);
    }
  }
}

// The saved second stage survives a restart into the replay's list, and once the group queues
// that stage only the stage's own record is left: the replay never works the node twice.
TEST_F(KingOrderTest, TheSavedSecondStageReachesTheReplayAndGoesOnceItIsQueued) {
  auto* replay = GameObject::Create("ReLogin_ReOrder")->AddComponent<ReLogin_ReOrder>();
  Worker_Group* group = Group(C::Woodcutter, 1);
  ASSERT_NE(group, nullptr);
  Object_Resources* site = Node({3, 0, 6}, C::Woodcutter, false);
  Object_Resources* behind = Node({3, 0, 9}, C::Woodcutter, true);
  Accept(group, {site}, false, true, true, {behind});
  ASSERT_EQ(SavedWorkUids(), (std::vector<std::string>{site->UID(), site->UID() + "_C"}));

  auto restarted = Save::CreateFromJSON(save_.ToJSON(), true);
  ASSERT_TRUE(restarted.has_value());
  Save_Work_Lists::TimePass(60.0f, &*restarted, {}, false);
  const auto resumed = std::find_if(replay->_datas.begin(), replay->_datas.end(),
                                    [&](const auto& d) { return d.workUID == site->UID() + "_C"; });
  ASSERT_NE(resumed, replay->_datas.end());
  EXPECT_EQ(resumed->workerUID, group->FirstWorker()->SaveData()->uid);
  EXPECT_NE(std::find(resumed->targetUIDs.begin(), resumed->targetUIDs.end(), behind->UID()),
            resumed->targetUIDs.end());

  site->_damage = site->_maxHp;
  site->IsCleaned(true);
  group->ForceRunOnWorkersJobDone();
  EXPECT_EQ(Uids(group->GetWork()->_workData.resources), Uids(Nodes{behind})) << "the second stage is queued";
  EXPECT_EQ(SavedWorkUids(), std::vector<std::string>{behind->UID()});
}

// A closed job takes its unqueued second stage out of the save too.
TEST_F(KingOrderTest, AClosedJobDeletesItsSavedSecondStage) {
  Worker_Group* group = Group(C::Woodcutter, 1);
  Object_Resources* site = Node({3, 0, 6}, C::Woodcutter, false);
  Object_Resources* behind = Node({3, 0, 9}, C::Woodcutter, true);
  Accept(group, {site}, false, true, true, {behind});
  ASSERT_NE(World().save_Work_Lists.GetDataByUID(site->UID() + "_C"), nullptr);
  Destroy(&behind->gameObject());
  StepFrames(1);
  site->_damage = site->_maxHp;
  site->IsCleaned(true);
  group->ForceRunOnWorkersJobDone();
  EXPECT_EQ(World().save_Work_Lists.GetDataByUID(site->UID() + "_C"), nullptr);
}

// A farm plot order: the ordering group becomes the group that worked the farm last, for a farm
// reached through the built part (whose growth an upgrade finishes at once) and for one that
// works all its plots at one tier (which queues every plot as plain work).
TEST_F(KingOrderTest, AFarmPlotOrderFinishesTheFarmWhenUpgradingAndMarksTheOrderingGroup) {
  struct Case {
    const char* name;
    bool isThroughBuiltPart;
    bool isUpgrading;
    bool expectGrown;
  } cases[] = {
      {"built part, upgrade", true, true, true},
      {"built part, plain", true, false, false},
      {"same-tier farm without a built part, upgrade", false, true, false},
  };
  float x = 2.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* root = GameObject::Create("Farm");
    auto* farm = root->AddComponent<Object_Resources_Group>();
    farm->isUseSameTier = !c.isThroughBuiltPart;
    farm->farmAutoComplete = root->AddComponent<FarmAutoComplete>();
    farm->farmAutoComplete->group = farm;
    Object_Resources* plots[2];
    for (int i = 0; i < 2; ++i) {
      plots[i] = Node({x + i, 0, 6}, C::Farmer, true);
      plots[i]->_resourceGroup = farm;
      farm->resources.emplace_back(plots[i]);
    }
    x += 10.0f;
    Object_Resources* ordered = plots[0];
    if (c.isThroughBuiltPart) {
      auto* link = root->AddComponent<Object_Resources_Invisible_Built>();
      link->targetGroup = farm;
      ordered = root->AddComponent<Object_Resources>();
      ordered->_maxHp = 10.0f;
      ordered->object_Resources_Invisible_Built = link;
    }
    Worker_Group* group = Group(C::Builder, 1);
    Accept(group, {ordered}, c.isUpgrading, false, false, {});
    EXPECT_EQ(farm->LastWorkerGroup(), group);
    for (Object_Resources* plot : plots) EXPECT_EQ(plot->IsDead(), c.expectGrown) << "grown at once by an upgrade";
    const auto expected = c.isThroughBuiltPart ? Uids(Nodes{ordered}) : Uids(Nodes{plots[0], plots[1]});
    EXPECT_EQ(Uids(group->GetWork()->_workData.resources), expected);
    if (!c.isThroughBuiltPart) {
      EXPECT_FALSE(group->isUpgrading) << "the whole farm is plain work";
    }
  }
}

// Upgrading a house heals the workers waiting in its queue before the builders start; a plain
// order or a house with nobody waiting leaves the queue alone.
TEST_F(KingOrderTest, UpgradingAHouseHealsTheWorkersWaitingInItsQueue) {
  struct Case {
    const char* name;
    bool isUpgrading;
    bool isSomeoneWaiting;
    bool expectHealed;
  } cases[] = {
      {"upgrade, two waiting", true, true, true},
      {"plain order, two waiting", false, true, false},
      {"upgrade, only one inside", true, false, false},
  };
  float x = 2.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object_Resources* house = Node({x, 0, 6}, C::Builder, true);
    x += 10.0f;
    auto* queue = house->gameObject().AddComponent<House_Queue>();
    queue->bedAmount = 1;
    std::vector<Worker*> hurt;
    for (int i = 0; i < (c.isSomeoneWaiting ? 3 : 1); ++i) {
      Worker* w = Hire(C::Miner);
      w->SaveData()->isHurt = true;
      hurt.push_back(w);
      queue->usingWorkers.emplace_back(w);
    }
    queue->workersInHouse.emplace_back(hurt[0]);
    ASSERT_EQ(queue->GetCurrentQueuingAmount(), c.isSomeoneWaiting ? 2 : 0);
    Accept(Group(C::Builder, 1), {house}, c.isUpgrading, false, false, {});
    EXPECT_EQ(queue->GetCurrentQueuingAmount(), 0 + (c.expectHealed ? 0 : (c.isSomeoneWaiting ? 2 : 0)));
    for (Worker* w : hurt) EXPECT_EQ(w->SaveData()->isHurt, !c.expectHealed);
    if (c.expectHealed) {
      EXPECT_TRUE(queue->usingWorkers.empty());
      EXPECT_TRUE(queue->workersInHouse.empty());
      EXPECT_EQ(hurt.back()->transform().Position(), house->transform().Position()) << "out at the house";
    }
  }
}

// A healing order splits a normal group into one resting group per worker; a worker split off
// alone heals in its own group.
TEST_F(KingOrderTest, AHealingOrderSplitsANormalGroupIntoOneRestingGroupEach) {
  Worker_Group* group = Group(C::Woodcutter, 3);
  ASSERT_EQ(group->Workers().size(), 3u);
  Object_Resources* house = Node({5, 0, 5}, C::Builder, true);
  const std::size_t before = king_->WorkerGroups().size();
  Request_Panel::onHealing.Raise(group, {house}, false, false, -1, -1, true, false, {}, 0.0f, false);
  ASSERT_EQ(king_->WorkerGroups().size(), before + 3);
  std::vector<Worker_Group*> resting;
  for (std::size_t i = before; i < king_->WorkerGroups().size(); ++i) {
    Worker_Group* g = king_->WorkerGroups()[i].Get();
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->IsTemporaryGroup());
    EXPECT_EQ(g->Workers().size(), 1u);
    resting.push_back(g);
  }
  Request_Panel::onHealing.Raise(resting[0], {house}, false, false, -1, -1, true, false, {}, 0.0f, false);
  EXPECT_EQ(king_->WorkerGroups().size(), before + 3) << "a temporary group heals as it is";
  EXPECT_FALSE(resting[0]->IsJobDone());
}

// The end of the intro or of the first tutorial on world 0: a new game gets a Harvester and a
// Hunter on the cut-scene's two spots, once; after the first hire a waiting job seeker moves to
// the first spot; another world, a second hire or too few spots bring nobody.
TEST_F(KingOrderTest, TheIntroEndBringsTheFirstJobSeekersOnce) {
  auto* cutscene = GameObject::Create("Cutscene")->AddComponent<Cutscene>();
  auto spot = [](glm::vec3 at) {
    auto* o = GameObject::Create("Spot");
    o->transform().SetPosition(at);
    return Handle<GameObject>(o);
  };
  const std::vector<Handle<GameObject>> spots{spot({-2, 0, 1}), spot({2, 0, 1})};
  auto reset = [&] {
    for (const auto& h : king_->_newComerWorkers)
      if (h) Destroy(&h->gameObject());
    king_->_newComerWorkers.clear();
    StepFrames(1);
    for (int w : {0, 1}) World(w).save_Workers.datas.clear();
  };
  auto addSaved = [&](int world, int count) {
    for (int i = 0; i < count; ++i)
      World(world).save_Workers.AddWorker(C::Miner, std::to_string(i), "G", false, "", false, false, S::None);
  };
  struct Case {
    const char* name;
    int world;
    int saved;
    std::size_t spotCount;
    std::size_t expectSeekers;
  } cases[] = {
      {"world 1", 1, 0, 2, 0},
      {"two saved workers", 0, 2, 2, 0},
      {"one spot only", 0, 0, 1, 0},
      {"a new game", 0, 0, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    save_.currentWorld = c.world;
    addSaved(c.world, c.saved);
    cutscene->objWorkers.assign(spots.begin(), spots.begin() + static_cast<long>(c.spotCount));
    Cutscene::onEndCutscene().Raise();
    EXPECT_EQ(king_->NewComerWorkers().size(), c.expectSeekers);
  }
  // The new game's pair.
  ASSERT_EQ(king_->NewComerWorkers().size(), 2u);
  Worker* harvester = king_->NewComerWorkers()[0].Get();
  Worker* hunter = king_->NewComerWorkers()[1].Get();
  EXPECT_EQ(harvester->PureClasses(), C::Harvester);
  EXPECT_EQ(hunter->PureClasses(), C::Hunter);
  EXPECT_EQ(harvester->transform().Position(), glm::vec3(-2, 0, 1));
  EXPECT_EQ(hunter->transform().Position(), glm::vec3(2, 0, 1));
  for (Worker* w : {harvester, hunter}) {
    EXPECT_TRUE(w->IsWanderingWorker());
    EXPECT_EQ(w->Step().action, Deck_Data::Action::NewWorker);
    EXPECT_EQ(w->Step().classes, C::Woodcutter);
  }
  Tutorial::onTutorialDone().Raise();
  Cutscene::onEndCutscene().Raise();
  EXPECT_EQ(king_->NewComerWorkers().size(), 2u) << "the tutorial's end and a second end add nobody";

  // After the first hire the waiting job seeker takes the king's first spot.
  addSaved(0, 1);
  king_->objWorkers = {spot({-5, 0, 3})};
  Cutscene::onEndCutscene().Raise();
  EXPECT_EQ(king_->NewComerWorkers().size(), 2u);
  EXPECT_EQ(harvester->transform().Position(), glm::vec3(-5, 0, 3));
}

// The miner's unlock, reached by the worker count, brings one free miner once; a second unlock
// brings nobody.
TEST_F(KingOrderTest, UnlockingTheMinerTwiceAddsOneMiner) {
  holder_->GameSetting->gameSettingData.workerAmountRequiredToUnlockMiner = 2;
  holder_->GameDatabase = std::make_shared<Game_Database>();
  holder_->GameDatabase->unlock_List.datas.push_back(Unlock_List::Data{"MINER", {}});
  GameObject::Create("Dailyman_Controller")->AddComponent<Dailyman_Controller>();
  int unlocks = 0;
  auto counted = Dailyman_Controller::onUnlockMiner().Subscribe([&] { ++unlocks; });
  auto miners = [&] {
    const auto& rows = World().save_Workers.datas;
    return std::count_if(rows.begin(), rows.end(), [](const auto& r) { return r.worker_Group_Type == C::Miner; });
  };
  Hire(C::Woodcutter);
  EXPECT_EQ(unlocks, 0);
  EXPECT_FALSE(save_.isFreeMinerGet);
  Hire(C::Woodcutter);
  EXPECT_EQ(unlocks, 1) << "the second worker reaches the mark";
  EXPECT_EQ(save_.unlockedFeatures, std::vector<std::string>{"MINER"});
  EXPECT_EQ(miners(), 1);
  EXPECT_TRUE(save_.isFreeMinerGet);
  Hire(C::Woodcutter);
  Dailyman_Controller::onUnlockMiner().Raise();
  EXPECT_EQ(unlocks, 2);
  EXPECT_EQ(miners(), 1) << "one free miner per saved game";
}

// The gift is spent only by a miner that exists: when no group can be made for him, the next
// unlock still brings him.
TEST_F(KingOrderTest, AFreeMinerThatCannotJoinLeavesTheGiftForTheNextUnlock) {
  const engine::TemplatePtr groupTemplate = king_->workerGroupPrefab;
  king_->workerGroupPrefab = std::make_shared<engine::Template>(engine::Template{"NoSuchGroupTemplate", nullptr});
  Dailyman_Controller::onUnlockMiner().Raise();
  EXPECT_TRUE(World().save_Workers.datas.empty());
  EXPECT_FALSE(save_.isFreeMinerGet);
  king_->workerGroupPrefab = groupTemplate;
  Dailyman_Controller::onUnlockMiner().Raise();
  ASSERT_EQ(World().save_Workers.datas.size(), 1u);
  EXPECT_EQ(World().save_Workers.datas[0].worker_Group_Type, C::Miner);
  EXPECT_TRUE(save_.isFreeMinerGet);
}

// The new-game village as the game starts it: the pair waits beside the throne at world start
// and a later end event adds nobody.
class KingNewGameTest : public testing::EngineTest {};

TEST_F(KingNewGameTest, TheNewGameVillageStartsWithTheHarvesterAndTheHunterBesideTheThrone) {
  const auto fixture = std::filesystem::path(TEST_SOURCE_ROOT) / "tests/app/fixtures/saves/world0_new";
  for (const auto& e : std::filesystem::directory_iterator(fixture))
    std::filesystem::copy_file(e.path(), data_.Path() / e.path().filename());
  RegisterGameScenes(*engine_);
  engine_->OpenFirstScene(0);
  StepSeconds(8);
  ASSERT_EQ(engine_->ActiveSceneIndex(), 4);
  King* king = King::Instance.Get();
  ASSERT_NE(king, nullptr);
  ASSERT_EQ(king->objWorkers.size(), 2u);
  std::vector<C> classes;
  for (const auto& h : king->NewComerWorkers()) classes.push_back(h ? h->PureClasses() : C::Null);
  ASSERT_EQ(classes, (std::vector<C>{C::Harvester, C::Hunter}));
  for (int i = 0; i < 2; ++i)
    EXPECT_LT(
        glm::distance(king->NewComerWorkers()[i]->transform().Position(), king->objWorkers[i]->transform().Position()),
        0.01f);
  Cutscene::onEndCutscene().Raise();
  Tutorial::onTutorialDone().Raise();
  EXPECT_EQ(king->NewComerWorkers().size(), 2u);
}

}  // namespace
}  // namespace thornveil
