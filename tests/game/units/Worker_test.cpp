#include "game/units/Worker.hpp"

#include <gtest/gtest.h>

#include "game/data/Game_Settings.hpp"
#include "game/data/Resources_Drop_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/King.hpp"
#include "game/units/Object_Command.hpp"
#include "game/units/Object_Inventory.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/ResourceDropSpawner.hpp"
#include "engine/anim/AnimatorGraph.hpp"
#include "game/beasts/BossDebuff.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/units/WorkerSense.hpp"
#include "game/units/Worker_Animation.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Hurt.hpp"
#include "game/units/Worker_Movement.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class WorkerTest : public testing::EngineTest {
 protected:
  Worker* MakeWorker(glm::vec3 at) {
    auto* o = GameObject::Create("Worker");
    o->transform().SetPosition(at);
    o->AddComponent<Object_Movement>()->moveSpeed = 2.0f;
    return o->AddComponent<Worker>();
  }
};

// The hand-in point lies dropOffDistance short of the king on the line toward the worker (to
// the next 1 % of the way); a worker already closer hands in at the world origin.
TEST_F(WorkerTest, TheUnloadPointLiesDropOffDistanceShortOfTheKingElseAtTheOrigin) {
  auto* holder = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
  auto settings = std::make_shared<Game_Settings>();
  settings->dropOffDistance = 3.0f;
  holder->GameSetting = settings;
  StepFrames(1);
  Worker* worker = MakeWorker({6, 0, 12});
  EXPECT_EQ(worker->GetUnloadPosition(), glm::vec3(0.0f)) << "no king: the world origin";
  GameObject::Create("King")->AddComponent<King>()->transform().SetPosition({2, 0, 4});

  struct Case {
    glm::vec3 at;
    bool atOrigin;
  } cases[] = {{{12, 0, 4}, false}, {{2, 0, -6}, false}, {{8, 0, 12}, false}, {{3, 0, 4}, true}, {{2, 0, 5}, true}};
  for (const auto& c : cases) {
    worker->transform().SetPosition(c.at);
    glm::vec3 unload = worker->GetUnloadPosition();
    if (c.atOrigin) {
      EXPECT_EQ(unload, glm::vec3(0.0f)) << c.at.x << "," << c.at.z;
      continue;
    }
    const glm::vec3 king(2, 0, 4);
    float d = glm::distance(unload, king);
    EXPECT_GE(d, 3.0f) << c.at.x << "," << c.at.z;
    EXPECT_LE(d, 3.0f + 0.01f * glm::distance(c.at, king) + 1e-4f) << c.at.x << "," << c.at.z;
    // On the segment between the worker and the king.
    EXPECT_NEAR(glm::distance(c.at, unload) + d, glm::distance(c.at, king), 1e-3f);
  }
  worker->transform().SetPosition({12, 0, 4});
  glm::vec3 unload = worker->GetUnloadPosition();
  EXPECT_GE(unload.x - 2.0f, 3.0f);
  EXPECT_LE(unload.x - 2.0f, 3.1f);
}

TEST_F(WorkerTest, AMoveStopsShortOfItsPointAndCallsBackWithTheWorkerOnce) {
  Worker* worker = MakeWorker({0, 0, 0});
  std::vector<Worker*> arrivals;
  worker->ObjectCommand()->Move(
      {0, 0, 4}, [&](Worker* w) { arrivals.push_back(w); }, 0.5f);
  StepSeconds(1.5);
  EXPECT_TRUE(arrivals.empty());
  StepSeconds(0.3);
  ASSERT_EQ(arrivals.size(), 1u);
  EXPECT_EQ(arrivals[0], worker);
  // The walk ends on its first frame within the stop distance, at most one frame's step inside.
  const float oneFrame = 2.0f / 60.0f;
  EXPECT_LE(glm::distance(worker->transform().Position(), glm::vec3(0, 0, 4)), 0.5f);
  EXPECT_NEAR(worker->transform().Position().z, 3.5f, oneFrame + 1e-4f);
  const float stoppedAt = worker->transform().Position().z;
  StepSeconds(2.0);
  EXPECT_EQ(arrivals.size(), 1u);

  // Already within the stop distance: it arrives on its next frame without moving.
  worker->ObjectCommand()->Move(
      {0, 0, 3.6f}, [&](Worker* w) { arrivals.push_back(w); }, 0.5f);
  EXPECT_EQ(arrivals.size(), 1u);
  StepFrames(1);
  EXPECT_EQ(arrivals.size(), 2u);
  EXPECT_NEAR(worker->transform().Position().z, stoppedAt, 1e-4f);
}

TEST_F(WorkerTest, StoppingAllWorkDropsTheWalkAndItsCallback) {
  Worker* worker = MakeWorker({0, 0, 0});
  int arrivals = 0;
  worker->ObjectCommand()->Move(
      {0, 0, 4}, [&](Worker*) { ++arrivals; }, 0.1f);
  StepSeconds(0.5);
  worker->StopAllWork();
  StepSeconds(3.0);
  EXPECT_EQ(arrivals, 0);
  EXPECT_NEAR(worker->transform().Position().z, 1.0f, 0.05f);
}

// The hitting worker leaves its walk for the piles its node dropped and claims every one that
// nobody holds yet, in the order they fell; piles of other nodes and claimed ones stay.
TEST_F(WorkerTest, AWorkerClaimsTheUnclaimedPilesOfItsNodeInTheOrderTheyFell) {
  ResourceDropController::Build();
  Resources_Drop_Data wood;
  auto* tree = GameObject::Create("Tree")->AddComponent<Object_Resources>();
  auto* bush = GameObject::Create("Bush")->AddComponent<Object_Resources>();
  Worker* worker = MakeWorker({0, 0, 0});
  Worker* mate = MakeWorker({5, 0, 0});
  StepFrames(1);
  std::vector<glm::vec3> spots;
  auto lay = [&](Object_Resources* node, float x) {
    return ResourceDropSpawner::Spawn(1, 1, &wood, nullptr, node, spots, nullptr, nullptr, {}, {x, 0, 1}, nullptr,
                                      false);
  };
  auto first = lay(tree, 1);
  auto other = lay(bush, 2);
  auto second = lay(tree, 3);
  auto taken = lay(tree, 4);
  taken->worker = mate;

  worker->ObjectCommand()->Move({0, 0, 10}, nullptr, 0.1f);
  StepSeconds(0.5);
  worker->OnResourceDropped(tree, true);
  const float stoppedAt = worker->transform().Position().z;
  StepSeconds(1.0);
  EXPECT_FLOAT_EQ(worker->transform().Position().z, stoppedAt) << "it leaves its walk to carry";
  EXPECT_EQ(worker->PickupDatas(), (std::vector<ResourceDropController::DataPtr>{first, second}));
  EXPECT_EQ(first->worker.Get(), worker);
  EXPECT_EQ(taken->worker.Get(), mate);
  EXPECT_FALSE(other->worker);
  worker->OnResourceDropped(tree, false);
  EXPECT_EQ(worker->PickupDatas().size(), 2u) << "a pile is claimed once";
  worker->OnBeastDropped(nullptr, mate, true);
  EXPECT_EQ(worker->PickupDatas().size(), 2u) << "a beast's piles go to the worker that killed it";

  // Fully reserved piles leave the list once nobody is on the way to them.
  first->pickupAmount = first->quantity;
  second->pickupAmount = second->quantity;
  second->workers.emplace_back(mate);
  worker->CheckPickUpStatus();
  EXPECT_EQ(worker->PickupDatas(), (std::vector<ResourceDropController::DataPtr>{second}));
}

TEST_F(WorkerTest, ACutsceneWorkerStartsEmptyIdleAndAtItsSpeed) {
  Worker* worker = MakeWorker({0, 0, 0});
  worker->ObjectInventory()->StoreResource(4, CurrencyType::Wood);
  worker->ObjectState()->CurrentState(Object_State::State::Pick);
  worker->InitializeByCutscene(5.0f);
  EXPECT_EQ(worker->ObjectInventory()->currentResources, 0);
  EXPECT_EQ(worker->ObjectInventory()->maxInventory, Worker::CUTSCENE_CAPACITY);
  EXPECT_EQ(worker->ObjectState()->CurrentState(), Object_State::State::Idle);
  EXPECT_FLOAT_EQ(worker->gameObject().GetComponent<Object_Movement>()->moveSpeed, 5.0f);
  worker->InitializeByCutscene(0.0f);
  EXPECT_FLOAT_EQ(worker->gameObject().GetComponent<Object_Movement>()->moveSpeed, 5.0f) << "no speed keeps its own";

  worker->ObjectInventory()->StoreResource(1, CurrencyType::Food);
  worker->ObjectInventory()->StoreResource(2, CurrencyType::Food);
  EXPECT_EQ(worker->ObjectInventory()->Delivery(), 3);
  EXPECT_EQ(worker->ObjectInventory()->Delivery(), 0);
}


// A worker on a holder with tuning values, a database and a save of world 0; its action clip
// length is chosen per worker.
class WorkerFigureTest : public testing::EngineTest {
 protected:
  WorkerFigureTest() {
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    settings_ = std::make_shared<Game_Settings>();
    holder_->GameSetting = settings_;
    db_ = std::make_shared<Game_Database>();
    holder_->GameDatabase = db_;
    // The holder's own (empty) load runs first; the test's save replaces it.
    for (int i = 0; i < 200 && (Scriptable_Object_Holder::isSaveLoading || !SaveStatic::Save()); ++i) StepFrames(1);
    Save save;
    save.InitializeWorldData(0, 0);
    holder_->SetSave(std::move(save));
  }
  Save& save() { return holder_->Save(); }
  ~WorkerFigureTest() override {
    AnimatorGraph::Reset();
    Scene_Modes::isReorderNow = false;
  }

  Worker* MakeWorker(float actionClip, worker_group::Classes c = worker_group::Classes::Woodcutter) {
    std::string key = "clip_" + std::to_string(++graphs_);
    auto graph = std::make_shared<AnimatorGraph>();
    graph->AddState("Idle", 1.0f, true);
    graph->AddState("Walk", 1.0f, true);
    graph->AddState("Action", actionClip);
    AnimatorGraph::Register(key, graph);
    auto* o = GameObject::Create("Worker");
    auto* worker = o->AddComponent<Worker>();
    o->AddComponent<Worker_Movement>();
    auto* animation = o->AddComponent<Worker_Animation>();
    animation->animator = o->AddComponent<Animator>();
    animation->worker = worker;
    animation->Setup(std::make_shared<AnimatorController>(AnimatorController{key}));
    worker->classes = c;
    return worker;
  }
  Save_Workers::Data Record(bool isAdvanced, bool isHero) {
    Save_Workers::Data d;
    d.isAdvanced = isAdvanced;
    d.isHero = isHero;
    return d;
  }

  Scriptable_Object_Holder* holder_ = nullptr;
  std::shared_ptr<Game_Settings> settings_;
  std::shared_ptr<Game_Database> db_;
  int graphs_ = 0;
};

TEST_F(WorkerFigureTest, ActionSpeedFollowsTheClipTheFightersAttackSpeedAndTheGroupsPenaltyRow) {
  EXPECT_FLOAT_EQ(MakeWorker(2.0f)->ActionSpeed(), 2.0f) << "a plain worker swings its clip";

  struct Case {
    float aspd, seconds;
  } cases[] = {{0.5f, 3.0f}, {2.0f, 0.5f}, {1.0f, 1.0f}, {0.0f, 1.0f}, {-1.0f, 1.0f}};
  for (const auto& c : cases) {
    Worker* fighter = MakeWorker(1.0f);
    auto* sense = fighter->gameObject().AddComponent<WorkerSense>();
    sense->isAutoBattler = true;
    sense->aspd = c.aspd;
    fighter->_workerSense = sense;
    EXPECT_FLOAT_EQ(fighter->ActionSpeed(), c.seconds) << "aspd " << c.aspd;
  }

  // The penalty comes from the row a step above the group's fill, not the row at it.
  Stamina_List table;
  Stamina_List::Data spent, fresh;
  spent.percent = 0.5f;
  spent.attackSpeedPenalty = 0.9f;
  fresh.percent = 1.0f;
  fresh.attackSpeedPenalty = 0.5f;
  table.datas = {spent, fresh};
  auto* group = GameObject::Create("Group")->AddComponent<Worker_Group>();
  group->RefreshStaminaData(table, 0.4f);
  Worker* tired = MakeWorker(2.0f);
  tired->workerGroup = group;
  ASSERT_EQ(group->_staminaDataPreviously, &table.datas[1]);
  EXPECT_FLOAT_EQ(tired->ActionSpeed(), 3.0f);
}

TEST_F(WorkerFigureTest, TheHeroTierValueRisesOnlyForAClassWithItsRapidAttackOn) {
  auto& g = settings_->gameSettingData;
  g.heroWorkerAttackSpeedIncreasePercent = 0.4f;
  g.heroWorkerRapidAttackAttackSpeedIncreasePercent = 0.5f;
  g.advancedWorkerAttackSpeedIncreasePercent = 0.2f;
  g.isHeroWoodcutterRapidAttack = true;
  g.isHeroFarmerRapidAttack = false;
  using C = worker_group::Classes;
  struct Case {
    C classes;
    bool advanced, hero;
    float tier;
  } cases[] = {
      {C::Woodcutter, false, true, 0.4f * 1.5f}, {C::Farmer, false, true, 0.4f}, {C::Woodcutter, true, true, 0.2f},
      {C::Woodcutter, false, false, 0.0f},
  };
  for (const auto& c : cases) {
    Worker* w = MakeWorker(2.0f, c.classes);
    w->SaveData(Record(c.advanced, c.hero));
    EXPECT_FLOAT_EQ(w->GetAttackSpeedWorkerTierBuffValue(), c.tier) << static_cast<int>(c.classes);
    EXPECT_FLOAT_EQ(w->ActionSpeed(), 2.0f / (1.0f + c.tier)) << static_cast<int>(c.classes);
  }
}

TEST_F(WorkerFigureTest, DamageTakesTheHeroChargeRaiseTheMapRateAndTheBossCutButNeverHeals) {
  auto& g = settings_->gameSettingData;
  g.heroWorkerDamageIncreasePercent = 1.0f;
  g.heroWorkerChargeAttackDamageIncreasePercent = 0.5f;
  g.isHeroFarmerChargeAttack = true;
  g.isHeroMinerChargeAttack = true;
  using C = worker_group::Classes;
  struct Case {
    C classes;
    bool hero;
    float mapRate, bossCut, damage;
  } cases[] = {
      {C::Farmer, true, 0.0f, 0.0f, 2.0f},  // farmers have no charge raise
      {C::Miner, true, 0.0f, 0.0f, 3.0f},
      {C::Woodcutter, false, 0.2f, 0.0f, 0.8f},
      {C::Woodcutter, false, 0.9f, 0.3f, 0.0f},
      {C::Woodcutter, false, 0.5f, 0.25f, 0.25f},
  };
  for (const auto& c : cases) {
    db_->mapDamageRates = {c.mapRate};
    Worker* w = MakeWorker(1.0f, c.classes);
    w->SaveData(Record(false, c.hero));
    auto* zone = GameObject::Create("Zone")->AddComponent<BossDebuff>();
    zone->Setup({BossDebuffType::damageReduction}, {c.bossCut});
    zone->OnWorkerEnter(w);
    EXPECT_FLOAT_EQ(w->Damage(), c.damage) << static_cast<int>(c.classes) << " rate " << c.mapRate;
  }

  // A world the rate table does not reach takes no cut, and the rate is read once.
  db_->mapDamageRates = {0.2f};
  save().currentWorld = 2;
  Worker* far = MakeWorker(1.0f);
  EXPECT_FLOAT_EQ(far->Damage(), 1.0f);
  db_->mapDamageRates = {0.2f, 0.2f, 0.5f};
  EXPECT_FLOAT_EQ(far->Damage(), 1.0f);
  EXPECT_EQ(far->mapDamageAdjustmentReads, 1);
}

TEST_F(WorkerFigureTest, ADinoGathererWorksAsItsOverlayClassButStaysItsOwnClass) {
  using C = worker_group::Classes;
  struct Case {
    bool isUsing;
    C overlay, classes;
  } cases[] = {{true, C::Woodcutter, C::Woodcutter}, {true, C::Null, C::DinoGatherer}, {false, C::Miner, C::DinoGatherer}};
  for (const auto& c : cases) {
    Worker* dino = MakeWorker(1.0f, C::DinoGatherer);
    Save_Workers::Data d;
    d.worker_Group_Type = C::DinoGatherer;
    d.isUsingOverlayClasses = c.isUsing;
    d.overlayClasses = c.overlay;
    dino->SaveData(d);
    EXPECT_EQ(dino->Classes(), c.classes);
    EXPECT_EQ(dino->PureClasses(), C::DinoGatherer);
    EXPECT_TRUE(dino->IsDinoWorkers());
  }
}

// The worker follows its record in the save by uid, so a list that grows never leaves it reading
// a moved row.
TEST_F(WorkerFigureTest, AnAttachedRecordIsTheSavesRowEvenAfterTheListGrows) {
  auto& list = save().GetWorldData(0)->save_Workers.datas;
  Save_Workers::Data d = Record(false, false);
  d.uid = "WORKER_1";
  list.push_back(d);
  Worker* w = MakeWorker(1.0f);
  w->SaveData(d);
  for (int i = 2; i < 40; ++i) {
    Save_Workers::Data more;
    more.uid = "WORKER_" + std::to_string(i);
    list.push_back(more);
  }
  list[0].isHero = true;
  EXPECT_TRUE(w->IsHero());
  w->SaveData()->isHurt = true;
  EXPECT_TRUE(list[0].isHurt);
}

TEST_F(WorkerFigureTest, BossZonesHandTheirListsOverAndLeavingClearsThem) {
  Worker* w = MakeWorker(1.0f);
  auto* movement = w->gameObject().GetComponent<Worker_Movement>();
  auto* a = GameObject::Create("ZoneA")->AddComponent<BossDebuff>();
  a->Setup({BossDebuffType::moveSpeedReduction, BossDebuffType::damageReduction}, {0.3f, 0.2f});
  auto* b = GameObject::Create("ZoneB")->AddComponent<BossDebuff>();
  b->Setup({BossDebuffType::attackSpeedReduction}, {0.5f});

  a->OnWorkerEnter(w);
  EXPECT_TRUE(w->IsDebuff());
  EXPECT_FLOAT_EQ(w->GetMovementSpeedBossDebuffValue(), 0.3f);
  EXPECT_TRUE(movement->IsBossDebuffed());
  EXPECT_FLOAT_EQ(w->Damage(), 0.8f);
  a->OnWorkerExit(w);
  EXPECT_TRUE(w->BossDebuffTypes().empty());
  EXPECT_TRUE(w->BossDebuffValues().empty());
  EXPECT_FALSE(movement->IsBossDebuffed());
  EXPECT_FLOAT_EQ(w->GetMovementSpeedBossDebuffValue(), 0.0f);

  a->OnWorkerEnter(w);
  b->OnWorkerEnter(w);
  EXPECT_EQ(w->BossDebuffTypes(), (std::vector<BossDebuffType>{BossDebuffType::attackSpeedReduction}));
  EXPECT_FLOAT_EQ(w->GetAttackSpeedBossDebuffValue(), 0.5f);
  EXPECT_FLOAT_EQ(w->GetMovementSpeedBossDebuffValue(), 0.0f);
  a->OnWorkerExit(w);
  EXPECT_FALSE(w->IsDebuff()) << "leaving either zone clears both";

  // The boss goes while the worker stands in its zone.
  b->OnWorkerEnter(w);
  engine::Destroy(&b->gameObject());
  StepFrames(1);
  EXPECT_FALSE(w->IsDebuff());
  EXPECT_FLOAT_EQ(w->Damage(), 1.0f);
  EXPECT_FLOAT_EQ(w->ActionSpeed(), 1.0f);
}

TEST_F(WorkerFigureTest, AWorkerIsFinishedOnlyIdleEmptyStillAndOutOfTheHouse) {
  Worker* w = MakeWorker(1.0f);
  auto* hurt = w->gameObject().AddComponent<Worker_Hurt>();
  EXPECT_TRUE(w->IsOrderFinished());
  hurt->temporaryHealTimer = 5.0f;
  EXPECT_FALSE(w->IsOrderFinished()) << "resting in a house";
  EXPECT_FALSE(w->IsOrderFinishedWithoutMoveCheck(false));
  hurt->temporaryHealTimer = 0.0f;
  w->ObjectState()->CurrentState(Object_State::State::Action);
  EXPECT_FALSE(w->IsOrderFinished());

  Scene_Modes::isReorderNow = true;
  EXPECT_TRUE(w->IsOrderFinishedWithoutMoveCheck(false)) << "the after-load replay takes every worker as free";
  EXPECT_FALSE(w->IsOrderFinishedWithoutMoveCheck(true));
}

TEST_F(WorkerFigureTest, AnInitialiseDelayKeepsTheWorkerOffTheUnitLayerUntilItEnds) {
  holder_->DefaultLayer = 1;
  holder_->WorldUnitLayer = 9;
  Worker* w = MakeWorker(1.0f);
  auto* body = GameObject::Create("Body", &w->gameObject())->AddComponent<SpriteRenderer>();
  auto* shadow = GameObject::Create("Shadow", &w->gameObject())->AddComponent<SpriteRenderer>();
  w->spriteRenderer = body;
  w->spriteRendererShadow = shadow;
  w->Initialize(nullptr, worker_group::Classes::Woodcutter, 2.0f, nullptr, worker_group::SubClasses::None, 3.0f,
                nullptr);
  EXPECT_EQ(w->ObjectInventory()->maxInventory, Worker::MAX_INVENTORY);
  StepSeconds(2.9);
  EXPECT_EQ(body->gameObject().Layer(), 1);
  EXPECT_EQ(shadow->gameObject().Layer(), 1);
  StepSeconds(0.2);
  EXPECT_EQ(body->gameObject().Layer(), 9);
  EXPECT_EQ(shadow->gameObject().Layer(), 9);
}

TEST_F(WorkerFigureTest, ReachingTheTargetRunsTheWalkToTheKingFirstThenTheWalkAwayAndClearsBoth) {
  Worker* w = MakeWorker(1.0f);
  Worker* partner = MakeWorker(1.0f);
  std::vector<std::string> calls;
  w->WanderingToKing([&](Worker* self, Worker* mate) { calls.push_back(self == w && mate == partner ? "king" : "?"); },
                     Deck_Data::Step{}, partner, nullptr);
  w->WanderingToNowhere([&](Worker* self) { calls.push_back(self == w ? "away" : "?"); }, glm::vec3(0.05f, 0, 0));
  w->ReachTarget(w);
  EXPECT_EQ(calls, (std::vector<std::string>{"king", "away"}));
  w->ReachTarget(w);
  EXPECT_EQ(calls.size(), 2u) << "each action runs once";
}
}  // namespace
}  // namespace thornveil
