#include "game/king/Deck_Step_Runner.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/Random.hpp"
#include "engine/core/RunValue.hpp"
#include "game/beasts/Beast.hpp"
#include "game/beasts/Beast_Respawn.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/hunting/Hunter.hpp"
#include "game/king/King.hpp"
#include "game/presentation/bubbles/BubbleReductionInventory.hpp"
#include "game/units/Idle_Position.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerGroupBubbleSkin.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Group_Hover.hpp"
#include "game/visitors/CommanderController.hpp"
#include "game/world/Action_Positions.hpp"
#include "game/world/King_Discovery.hpp"
#include "game/world/King_Idle_Positions.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Clean_Detector.hpp"
#include "game/world/StumpController.hpp"
#include "game/world/World_Controller.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using C = worker_group::Classes;
using HarvesterState = Worker_Group::HarvesterRequestState;

// A king with the runner, a stump registry, a save of world 0, five beast levels that each need
// 10 % more of the map explored (level 1 none), two resources per hunter and two drops a beast.
class StepRunnerTest : public testing::EngineTest {
 protected:
  StepRunnerTest() {
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    holder_->GameDatabase = std::make_shared<Game_Database>();
    Settings().maxWorkerPerGroup = 3;
    Settings().workerBaseSpeed = 2.0f;
    for (int lv = 1; lv <= 5; ++lv) {
      Beast_Spawn_List::Data row;
      row.lv = lv;
      row.targetedExplorePercentage = 0.1f * static_cast<float>(lv - 1);
      row.resourcesPerHunter = 2;
      holder_->GameDatabase->beast_Spawn_List.datas.push_back(row);
      Beast_Data beast;
      beast.isWandering = true;
      beast.level = lv;
      beast.maxDrop = 2;
      beast.hp = 10.0f;
      holder_->GameDatabase->beast_Data.push_back(beast);
    }
    StepFrames(1);
    Save save;
    save.InitializeWorldData(0, 0);
    holder_->SetSave(std::move(save));
    SaveStatic::SetSave(&holder_->Save());
    stumps_ = GameObject::Create("Stumps")->AddComponent<StumpController>();
    king_ = GameObject::Create("King")->AddComponent<King>();
    king_->toParentWorkerGroup = GameObject::Create("Groups");
    discovery_ = king_->kingDiscovery.get();
    runner_ = Deck_Step_Runner::Build();
    beastNeed_ = Deck_Step_Runner::onNeedMoreBeast.Subscribe([this](int lv, int amount) {
      beastNeeds_.push_back({lv, amount});
    });
  }
  ~StepRunnerTest() override { SaveStatic::SetSave(nullptr); }

  GameSettingData& Settings() { return holder_->GameSetting->gameSettingData; }
  Save::Data& World() { return *holder_->Save().GetWorldData(0); }

  Worker_Group* Group(C classes, int workers = 1) {
    Worker* w = nullptr;
    for (int i = 0; i < workers; ++i) {
      w = king_->AddWorker(classes, nullptr, false, false, nullptr, false, false, glm::vec3(0.0f), 0.0f, 0.0f, false,
                           worker_group::SubClasses::None, false);
      // A hunter fights through a body of its own.
      if (w && classes == C::Hunter && !w->worker_Hunter)
        w->worker_Hunter = GameObject::Create("Hunter body")->AddComponent<Hunter>();
    }
    Worker_Group* group = w ? w->DynamicWorkerGroup() : nullptr;
    if (group) group->SetWorkers(std::vector<Handle<Worker>>(group->Workers()));
    if (group && !World().stamina_Inventory.GetData(group->gameObject().Name()))
      World().stamina_Inventory.AddData(group->gameObject().Name(), 5);
    return group;
  }

  // The request the group is offered now, or none when it goes back to idle.
  std::optional<ReLogin_ReOrder_Data> Ask(Worker_Group* group) {
    Worker_Group_Hover* hover = group->_workerGroupHover.Get();
    hover->hasRequest = false;
    runner_->OnRequestActionOrder(group->GetClasses(), group);
    if (!hover->hasRequest) return std::nullopt;
    return hover->request;
  }

  // The next draws of the game's random source, left undrawn.
  static std::vector<float> PeekDraws(int n) {
    const Random::State state = Random::GetState();
    std::vector<float> draws;
    for (int i = 0; i < n; ++i) draws.push_back(Random::Value());
    Random::SetState(state);
    return draws;
  }

  // A standing gathering node of the class registered with the king.
  Object_Resources* Node(C classes, bool isMarble = false) {
    auto data = std::make_unique<Object_Resources_Data>();
    data->buildingsType =
        isMarble ? Object_Resources_Data::BuildingsType::Copper : Object_Resources_Data::BuildingsType::Stone;
    auto* node = GameObject::Create("Node")->AddComponent<Object_Resources>();
    node->object_Resources_Data = data.get();
    node->worker_Group_Type = classes;
    node->_maxHp = 10.0f;
    datas_.push_back(std::move(data));
    king_->_cutterResources.emplace_back(node);
    return node;
  }
  // Marks the worker's saved record hurt, as a lost fight does.
  void Hurt(Worker* worker) {
    for (auto& d : World().save_Workers.datas)
      if (d.uid == worker->gameObject().Name()) d.isHurt = true;
  }
  // A beast of the level free to be hunted.
  Beast* AddBeast(int lv) {
    auto* beast = GameObject::Create("Beast")->AddComponent<Beast>();
    beast->Initialize(&holder_->GameDatabase->beast_Data[static_cast<std::size_t>(lv - 1)]);
    king_->OnBeastSync(beast);
    return beast;
  }
  // A felled node waiting for its stump to be cleaned.
  Object_Resources* Stump() {
    auto* node = GameObject::Create("Stump")->AddComponent<Object_Resources>();
    node->_maxHp = 10.0f;
    node->_damage = 10.0f;
    stumps_->AddStump(node);
    return node;
  }

  Scriptable_Object_Holder* holder_ = nullptr;
  StumpController* stumps_ = nullptr;
  King* king_ = nullptr;
  King_Discovery* discovery_ = nullptr;
  Deck_Step_Runner* runner_ = nullptr;
  std::vector<std::unique_ptr<Object_Resources_Data>> datas_;
  std::vector<std::pair<int, int>> beastNeeds_;
  Subscription beastNeed_;
};

// A farmer is sent to a free plot, else still asked with the farm warning; the defaults of
// every other value hold.
TEST_F(StepRunnerTest, AFarmerWithoutAFreePlotIsStillAskedWithTheFarmWarning) {
  Worker_Group* farmer = Group(C::Farmer);
  auto request = Ask(farmer);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->farmTier, 99);
  EXPECT_EQ(request->hint, "warning_need_more_farm");
  EXPECT_EQ(request->tier, -1);
  EXPECT_EQ(request->beastLv, 1);
  EXPECT_FALSE(request->isHealing);
  EXPECT_EQ(request->step.action, Deck_Data::Action::Action);
  EXPECT_EQ(request->step.classes, C::Farmer);
}

// Each request lands in the replay record of the group's stamina record, and a group without a
// record stores nothing.
TEST_F(StepRunnerTest, EachRequestLandsInTheGroupsReplayRecord) {
  Worker_Group* farmer = Group(C::Farmer);
  Worker_Group* other = Group(C::Farmer);
  std::erase_if(World().stamina_Inventory.datas,
                [&](const Stamina_Inventory::Data& d) { return d.workerGroupName == other->gameObject().Name(); });
  ASSERT_TRUE(Ask(farmer));
  ASSERT_TRUE(Ask(other));
  const Stamina_Inventory::Data* record = World().stamina_Inventory.GetData(farmer->gameObject().Name());
  ASSERT_NE(record, nullptr);
  const ReLogin_ReOrder_Data& saved = record->reLogin_ReOrder_Data;
  EXPECT_EQ(saved.step.classes, C::Farmer);
  EXPECT_EQ(saved.farmTier, 99);
  EXPECT_EQ(saved.hint, "warning_need_more_farm");
  EXPECT_EQ(saved.tier, -1);
  EXPECT_EQ(saved.beastLv, 1);
  EXPECT_EQ(World().stamina_Inventory.GetData(other->gameObject().Name()), nullptr);
  for (const auto& d : World().stamina_Inventory.datas) EXPECT_NE(d.workerGroupName, other->gameObject().Name());
}

// An offered request reaches the group's bubble, which raises its automatic-order event, the
// bubble's look for a hero group, and the commander, who lists the group once.
TEST_F(StepRunnerTest, AnOfferReachesTheBubbleItsLookAndTheCommander) {
  auto* commander = GameObject::Create("Commander")->AddComponent<CommanderController>();
  Worker* hero = king_->AddWorker(C::Woodcutter, nullptr, false, false, nullptr, false, false, glm::vec3(0.0f), 0.0f,
                                  0.0f, true, worker_group::SubClasses::None, false);
  ASSERT_NE(hero, nullptr);
  Worker_Group* group = hero->DynamicWorkerGroup();
  // The skin the ready-made group object carries.
  WorkerGroupBubbleSkin* skin = group->_workerGroupBubbleSkin.Get();
  ASSERT_NE(skin, nullptr);
  int autoOrders = 0;
  Subscription autoOrder = group->_workerGroupHover->onActionAutoOrder.Subscribe([&] { ++autoOrders; });
  Node(C::Woodcutter);
  ASSERT_TRUE(Ask(group));
  ASSERT_TRUE(Ask(group));
  EXPECT_EQ(autoOrders, 2);
  EXPECT_TRUE(skin->isHero);
  ASSERT_EQ(commander->readyToCommandGroups.size(), 1u);
  EXPECT_EQ(commander->readyToCommandGroups.front().Get(), group);
}

// The builder's rows: the draw against newHouseP picks a new house (or its stump clean-up) over
// an upgrade; without a clean site and without an upgrade, the land warning.
TEST_F(StepRunnerTest, TheBuilderRowsFollowTheDrawAgainstNewHouseP) {
  Settings().isBuilderCanCleanStump = true;
  auto* siteObject = GameObject::Create("Site");
  auto* site = siteObject->AddComponent<Object_Resources>();
  auto* clean = siteObject->AddComponent<Object_Resources_Clean_Detector>();
  site->object_Resources_Clean_Detector = clean;
  auto* house = GameObject::Create("House")->AddComponent<Object_Resources>();
  clean->_isInitialized = true;
  Object_Resources* felled = Stump();
  clean->_stumps.emplace_back(felled);

  enum class Ground { None, Cleaned, Ready };
  enum class Row { Build, Clean, Upgrade, Warning };
  struct Case {
    const char* name;
    Ground ground;
    bool hasUpgrade;
    float drawMinusP;  // the draw minus newHouseP
    Row row;
  };
  const Case cases[] = {
      {"cleaned site and upgrade, draw below", Ground::Cleaned, true, -0.05f, Row::Build},
      {"cleaned site and upgrade, draw at", Ground::Cleaned, true, 0.0f, Row::Build},
      {"cleaned site and upgrade, draw above", Ground::Cleaned, true, 0.05f, Row::Upgrade},
      {"cleaned site, draw above", Ground::Cleaned, false, 0.05f, Row::Build},
      {"ready site and upgrade, draw at", Ground::Ready, true, 0.0f, Row::Clean},
      {"ready site and upgrade, draw above", Ground::Ready, true, 0.05f, Row::Upgrade},
      {"ready site, draw above", Ground::Ready, false, 0.05f, Row::Clean},
      {"no site, upgrade", Ground::None, true, -0.05f, Row::Upgrade},
      {"no site, no upgrade", Ground::None, false, -0.05f, Row::Warning},
  };
  Worker_Group* builder = Group(C::Builder);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clean->_isCleaned = c.ground == Ground::Cleaned;
    Settings().newHouseP = PeekDraws(1)[0] - c.drawMinusP;
    ScopedRunValue<std::function<Object_Resources*(Worker*)>> target(
        Deck_Step_Runner::getTargetToBuilt, [&](Worker*) { return c.ground == Ground::None ? nullptr : site; });
    ScopedRunValue<std::function<std::pair<Object_Resources*, int>()>> upgrade(
        Deck_Step_Runner::getNextUpgrade, [&]() -> std::pair<Object_Resources*, int> {
          return c.hasUpgrade ? std::pair<Object_Resources*, int>{house, 1} : std::pair<Object_Resources*, int>{};
        });
    auto request = Ask(builder);
    ASSERT_TRUE(request);
    switch (c.row) {
      case Row::Build:
        EXPECT_EQ(request->tier, -1);
        EXPECT_FALSE(request->isUpgrade);
        EXPECT_FALSE(request->isCleanUpStump);
        EXPECT_EQ(request->hint, "");
        break;
      case Row::Clean:
        EXPECT_EQ(request->tier, 99);
        EXPECT_TRUE(request->isCleanUpStump);
        EXPECT_FALSE(request->isUpgrade);
        break;
      case Row::Upgrade:
        EXPECT_EQ(request->tier, 1);
        EXPECT_TRUE(request->isUpgrade);
        EXPECT_FALSE(request->isCleanUpStump);
        break;
      case Row::Warning:
        EXPECT_EQ(request->tier, -1);
        EXPECT_EQ(request->hint, "warning_need_more_land");
        break;
    }
  }
}

// CheckBeast asks the spawner for the beasts the hunters lack beyond the free ones of the level,
// rounded up, and for nothing when a beast of the level drops nothing.
TEST_F(StepRunnerTest, CheckBeastAsksForTheMissingBeasts) {
  struct Case {
    int hunters;
    int drops;
    int free;  // free level-2 beasts
    std::vector<std::pair<int, int>> raised;
  };
  const Case cases[] = {
      {3, 2, 1, {{2, 2}}},  // need 6, have 2
      {3, 2, 0, {{2, 3}}}, {3, 0, 0, {}}, {1, 2, 0, {{2, 1}}}, {3, 2, 3, {}}, {0, 2, 0, {}},
  };
  // Taken beasts and beasts of other levels do not count.
  AddBeast(2)->IsMarked(true);
  AddBeast(3);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.hunters * 100 + c.drops * 10 + c.free);
    std::vector<Beast*> free;
    for (int i = 0; i < c.free; ++i) free.push_back(AddBeast(2));
    holder_->GameDatabase->beast_Data[1].maxDrop = c.drops;
    beastNeeds_.clear();
    runner_->CheckBeast(2, c.hunters);
    EXPECT_EQ(beastNeeds_, c.raised);
    for (Beast* beast : free) beast->IsMarked(true);
  }
}

// The hunted level: the highest level whose need the discovery passes and whose draw beats its
// pass-over chance; a chosen level without a free beast falls back to level 1, never the next
// level down.
TEST_F(StepRunnerTest, AHuntersLevelComesFromDiscoveryAndChance) {
  Worker_Group* hunters = Group(C::Hunter);
  discovery_->discoveryPercentage = 0.5f;  // beyond every level's need
  struct Case {
    const char* name;
    float l5p, l4p, l3p, l2p;
    std::vector<int> beasts;
    int beastLv;
  } cases[] = {
      {"level 5 never passed over", 0.0f, 1.0f, 1.0f, 1.0f, {5, 4, 1}, 5},
      {"level 5 always passed over", 1.0f, 0.0f, 1.0f, 1.0f, {5, 4, 1}, 4},
      {"every level passed over", 1.0f, 1.0f, 1.0f, 1.0f, {5, 4, 3, 2, 1}, 1},
      {"level 5 without a beast: level 1", 0.0f, 0.0f, 0.0f, 0.0f, {4, 3, 2, 1}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& b : king_->Beasts())
      if (b) b->IsMarked(true);
    for (int lv : c.beasts) AddBeast(lv);
    Settings().L5P = c.l5p;
    Settings().L4P = c.l4p;
    Settings().L3P = c.l3p;
    Settings().L2P = c.l2p;
    for (int i = 0; i < 20; ++i) {
      auto request = Ask(hunters);
      ASSERT_TRUE(request);
      EXPECT_EQ(request->beastLv, c.beastLv);
    }
  }
}

// Below a level's need the draw is not even made: with level 3 needing 20 % and 15 % explored,
// level 2 is the highest that may be hunted.
TEST_F(StepRunnerTest, ALevelBeyondTheDiscoveryIsNeverHunted) {
  Worker_Group* hunters = Group(C::Hunter);
  for (int lv = 1; lv <= 5; ++lv) AddBeast(lv);
  discovery_->discoveryPercentage = 0.15f;
  Settings().L5P = Settings().L4P = Settings().L3P = Settings().L2P = 0.0f;
  const std::vector<float> draws = PeekDraws(2);
  ASSERT_GT(draws[0], 0.0f);
  auto request = Ask(hunters);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->beastLv, 2);
  EXPECT_EQ(PeekDraws(1)[0], draws[1]) << "one draw only, for level 2";
}

// A dead level-1 beast ready to come back is brought back before the shortfall is counted, and
// hunted. With none ready the spawner is told the whole need, and only a group that does not line
// up at the throne (one snoozed) is still asked to hunt level 1.
TEST_F(StepRunnerTest, AHunterGroupHuntsABroughtBackBeastOrOnlyHuntsWhenItDoesNotLineUp) {
  struct Case {
    bool isReady, isSnoozed;
    int shortfall;
    bool isBroughtBack, isAsked;
  };
  const Case cases[] = {
      {true, false, 2, true, true},
      {false, false, 3, false, false},
      {false, true, 3, false, true},
  };
  Worker_Group* hunters = Group(C::Hunter, 3);
  Beast* beast = AddBeast(1);
  auto* respawn = beast->gameObject().AddComponent<Beast_Respawn>();
  beast->beast_Respawn = respawn;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.isReady ? "ready" : "not ready") + (c.isSnoozed ? ", snoozed" : ", lined up"));
    if (!beast->IsDead()) beast->TakeDamage(nullptr, 100.0f, nullptr, nullptr, 0);
    respawn->isReadyToRespawn = c.isReady;
    if (c.isSnoozed) {
      BubbleReductionInventory::Data row;
      row.uid = hunters->gameObject().Name();
      World().bubbleReductionInventory.datas.push_back(row);
    }
    ASSERT_EQ(hunters->IsLineUp(), !c.isSnoozed);
    beastNeeds_.clear();
    const int respawned = respawn->respawnCount;
    auto request = Ask(hunters);
    EXPECT_EQ(beastNeeds_, (std::vector<std::pair<int, int>>{{1, c.shortfall}}))
        << "3 hunters x 2 resources, 2 drops a beast";
    EXPECT_EQ(respawn->respawnCount, respawned + (c.isBroughtBack ? 1 : 0));
    EXPECT_EQ(beast->IsDead(), !c.isBroughtBack);
    EXPECT_EQ(request.has_value(), c.isAsked);
    if (request) {
      EXPECT_EQ(request->beastLv, 1);
    }
  }
}

// A hurt group is asked to heal while a house is free, and goes back to idle without one, a
// hunter group too.
TEST_F(StepRunnerTest, AHurtGroupWithoutAFreeHouseGetsNothing) {
  Worker_Group* hunters = Group(C::Hunter);
  AddBeast(1);
  Hurt(hunters->FirstWorker());
  bool hasHouse = true;
  Object_Resources* houseNode = GameObject::Create("House")->AddComponent<Object_Resources>();
  ScopedRunValue<std::function<Object_Resources*(const Worker*, const std::vector<Object_Resources*>&)>> house(
      Worker_Group::getNearestHouse,
      [&](const Worker*, const std::vector<Object_Resources*>&) { return hasHouse ? houseNode : nullptr; });
  auto request = Ask(hunters);
  ASSERT_TRUE(request);
  EXPECT_TRUE(request->isHealing);
  EXPECT_EQ(request->beastLv, 1);
  hasHouse = false;
  EXPECT_FALSE(Ask(hunters));
}

// The harvester's state table: stumps while they last once it cleans them, take-downs while
// nodes last once it fells them; running out resets the state and sends a lined-up group home.
TEST_F(StepRunnerTest, TheHarvesterKeepsToStumpsOrTakeDowns) {
  Worker_Group* harvesters = Group(C::Harvester);
  enum class Got { Nothing, Harvest, Clean };
  struct Case {
    const char* name;
    HarvesterState state;
    bool drawAboveStumpP;
    bool stump;
    bool node;
    Got got;
    HarvesterState next;
  };
  const Case cases[] = {
      {"none, draw above, stump", HarvesterState::None, true, true, true, Got::Clean, HarvesterState::CleanStump},
      {"none, draw below, nodes", HarvesterState::None, false, true, true, Got::Harvest, HarvesterState::Takedown},
      {"none, draw above, no stump, nodes", HarvesterState::None, true, false, true, Got::Harvest,
       HarvesterState::Takedown},
      {"none, nothing", HarvesterState::None, false, false, false, Got::Harvest, HarvesterState::None},
      {"clean, stump", HarvesterState::CleanStump, false, true, false, Got::Clean, HarvesterState::CleanStump},
      {"clean, no stump", HarvesterState::CleanStump, true, false, true, Got::Nothing, HarvesterState::None},
      {"take-down, nodes", HarvesterState::Takedown, true, true, true, Got::Harvest, HarvesterState::Takedown},
      {"take-down, no nodes", HarvesterState::Takedown, true, true, false, Got::Nothing, HarvesterState::None},
  };
  Object_Resources* node = Node(C::Harvester);
  Object_Resources* stump = Stump();
  int zones = 0;
  Subscription zone = King::onNeedMoreZone().Subscribe([&] { ++zones; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    node->IsMarked(!c.node);
    stump->IsMarked(!c.stump);
    const float draw = PeekDraws(1)[0];
    Settings().stumpP = c.drawAboveStumpP ? draw - 0.01f : draw + 0.01f;
    harvesters->GetHarvesterRequestState(c.state);
    zones = 0;
    auto request = Ask(harvesters);
    EXPECT_EQ(harvesters->GetHarvesterRequestState(), c.next);
    if (c.got == Got::Nothing) {
      EXPECT_FALSE(request);
      continue;
    }
    ASSERT_TRUE(request);
    EXPECT_EQ(request->isCleanUpStump, c.got == Got::Clean);
    if (!c.node && c.got == Got::Harvest) {
      EXPECT_EQ(zones, 1) << "nothing left to fell opens the next zone";
    }
  }

  // With cycling requests the state is left alone: a stump on a draw above stumpP, else a harvest.
  Settings().isBuilderCanCyclingRequest = true;
  harvesters->GetHarvesterRequestState(HarvesterState::Takedown);
  node->IsMarked(true);
  stump->IsMarked(false);
  for (bool drawAbove : {true, false}) {
    SCOPED_TRACE(drawAbove ? "cycling, draw above" : "cycling, draw below");
    const float draw = PeekDraws(1)[0];
    Settings().stumpP = drawAbove ? draw - 0.01f : draw + 0.01f;
    auto request = Ask(harvesters);
    ASSERT_TRUE(request) << "a lined-up group with nothing to fell is still asked";
    EXPECT_EQ(request->isCleanUpStump, drawAbove);
    EXPECT_EQ(harvesters->GetHarvesterRequestState(), HarvesterState::Takedown);
  }
}

// The miner's rows: stone until the map is explored far enough for marble, then marble on a
// draw above chanceToGatherMarble, else stone while it lasts, else marble while it lasts.
TEST_F(StepRunnerTest, AMinerGathersStoneOrMarble) {
  Worker_Group* miners = Group(C::Miner);
  Object_Resources* stone = Node(C::Miner, false);
  Object_Resources* marble = Node(C::Miner, true);
  Settings().marbleBuild_discoveryPercentage = 0.2f;
  struct Case {
    const char* name;
    float discovery;
    bool stoneLeft, marbleLeft, drawAbove;
    bool isMarble;
  };
  const Case cases[] = {
      {"not explored enough", 0.2f, true, true, true, false}, {"draw above", 0.3f, true, true, true, true},
      {"draw below", 0.3f, true, true, false, false},         {"draw above, no marble", 0.3f, true, false, true, false},
      {"no stone", 0.3f, false, true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    discovery_->discoveryPercentage = c.discovery;
    stone->IsMarked(!c.stoneLeft);
    marble->IsMarked(!c.marbleLeft);
    const float draw = PeekDraws(1)[0];
    Settings().chanceToGatherMarble = c.drawAbove ? draw - 0.01f : draw + 0.01f;
    auto request = Ask(miners);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->isMarble, c.isMarble);
  }
}

// A woodcutter is asked to cut while trees stand; with none left the next zone is asked for and
// it is still asked.
TEST_F(StepRunnerTest, AWoodcutterWithNoTreeLeftAsksForTheNextZone) {
  Worker_Group* cutters = Group(C::Woodcutter);
  Object_Resources* tree = Node(C::Woodcutter);
  int zones = 0;
  Subscription zone = King::onNeedMoreZone().Subscribe([&] { ++zones; });
  ASSERT_TRUE(Ask(cutters));
  EXPECT_EQ(zones, 0);
  tree->IsMarked(true);
  auto request = Ask(cutters);
  ASSERT_TRUE(request);
  EXPECT_FALSE(request->isMarble);
  EXPECT_EQ(zones, 1);
}

// Going back to idle sends a group home, and its arrival asks again. A hurt group split off
// with no house free and a lined-up hunter group whose only beast lies dead for good, both
// standing on their spots, ask at most once a second and never twice in one frame.
TEST_F(StepRunnerTest, AGroupSentBackToIdleAsksAgainNoSoonerThanASecondLater) {
  GameObject* area = GameObject::Create("IdleArea");
  const std::vector<glm::vec3> spots[] = {{{-5, 0, 0}, {-5, 0, 1}}, {{-8, 0, 0}, {-8, 0, 1}}};
  for (int c = 0; c < 2; ++c)
    Action_Positions::AddSpotSet(*GameObject::Create("Center_" + std::to_string(c), area), "idle", spots[c]);
  Action_Positions::AddWithPoints<Action_Positions>(*GameObject::Create("Queue", area), {{1, 0, 0}, {2, 0, 0}});
  Idle_Position* idle = Idle_Position::Build(*area);

  Worker_Group* hurt = Group(C::Woodcutter);
  hurt->_isTemporaryGroup = true;
  Hurt(hurt->FirstWorker());
  Worker_Group* hunters = Group(C::Hunter);
  Object_Resources* noHouse = nullptr;
  ScopedRunValue<std::function<Object_Resources*(const Worker*, const std::vector<Object_Resources*>&)>> house(
      Worker_Group::getNearestHouse, [&](const Worker*, const std::vector<Object_Resources*>&) { return noHouse; });
  // A dead level-1 beast that cannot come back.
  Beast* beast = AddBeast(1);
  beast->TakeDamage(nullptr, 100.0f, nullptr, nullptr, 0);

  for (Worker_Group* g : {hurt, hunters}) {
    idle->TakeIdleSet(g);
    ASSERT_NE(g->IdlePositions(), nullptr);
    g->FirstWorker()->transform().SetPosition(spots[g == hurt ? 0 : 1][0]);
  }
  struct Ask {
    Worker_Group* group;
    std::uint64_t frame;
  };
  std::vector<Ask> asks;
  Subscription asked = Deck_Step_Runner::onRequestActionOrder.Subscribe([&](Worker_Group* g) {
    asks.push_back({g, engine_->FrameCount()});
  });
  for (Worker_Group* g : {hurt, hunters}) runner_->GroupReadyToOrder(g, false, false);
  for (int frame = 0; frame < 600; ++frame) {
    StepFrames(1);
    ASSERT_TRUE(beast->IsDead());
  }

  for (Worker_Group* g : {hurt, hunters}) {
    SCOPED_TRACE(g->gameObject().Name());
    std::vector<Ask> mine;
    for (const Ask& a : asks)
      if (a.group == g) mine.push_back(a);
    EXPECT_GE(mine.size(), 9u) << "each held ask is made once its second has passed";
    EXPECT_LE(mine.size(), 11u);
    for (std::size_t i = 1; i < mine.size(); ++i) EXPECT_GT(mine[i].frame, mine[i - 1].frame) << i;
    EXPECT_FALSE(g->_workerGroupHover->hasRequest);
  }
}

// The worker counter refreshes 0.1 s after the world starts and then, in a village of at most one
// saved worker, every timerToAddNewStep seconds of game time (each within three frames); never
// while a job seeker waits at the throne; in a village of two only the first refresh comes.
TEST_F(StepRunnerTest, TheStepTimerRefreshesTheWorkerCounterInAVillageOfOneWorker) {
  Settings().timerToAddNewStep = 2.0f;
  std::vector<std::uint64_t> raises;
  Subscription capacity = King::onWorkerCapacityChange.Subscribe([&] { raises.push_back(engine_->FrameCount()); });
  struct Case {
    const char* name;
    int savedWorkers;
    bool isSeekerWaiting;
    std::vector<double> seconds;  // after the start, of each refresh
  };
  const Case cases[] = {
      {"one worker", 1, false, {0.1, 2.1, 4.1}},
      {"no worker", 0, false, {0.1, 2.1, 4.1}},
      {"two workers", 2, false, {0.1}},
      {"a job seeker waits", 1, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World().save_Workers.datas.clear();
    for (int i = 0; i < c.savedWorkers; ++i) {
      Save_Workers::Data d;
      d.uid = "WORKER_" + std::to_string(i + 1);
      World().save_Workers.datas.push_back(d);
    }
    king_->_newComerWorkers.clear();
    if (c.isSeekerWaiting) king_->_newComerWorkers.emplace_back(GameObject::Create("Seeker")->AddComponent<Worker>());
    // Each world scene has a runner of its own.
    Destroy(&runner_->gameObject());
    StepFrames(1);
    runner_ = Deck_Step_Runner::Build();
    raises.clear();
    const std::uint64_t start = engine_->FrameCount();
    World_Controller::onInit().Raise();
    StepSeconds(5.0);
    ASSERT_EQ(raises.size(), c.seconds.size());
    // Each refresh within three frames of its time after the one before.
    for (std::size_t i = 0; i < raises.size(); ++i) {
      const double gap = std::round((c.seconds[i] - (i > 0 ? c.seconds[i - 1] : 0.0)) * 60.0);
      EXPECT_NEAR(static_cast<double>(raises[i] - (i > 0 ? raises[i - 1] : start)), gap, 3.0) << i;
    }
  }
}

}  // namespace
}  // namespace thornveil
