#include "game/king/King.hpp"

#include <gtest/gtest.h>

#include "game/data/Game_Settings.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/units/Object_Buff.hpp"
#include "game/units/Object_Inventory.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/OverlayClasses.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Hurt.hpp"
#include "game/units/Worker_Tick.hpp"
#include "game/world/Fog_Of_War_Revealer.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Clean_Detector.hpp"
#include "game/world/Object_Resources_Group.hpp"
#include "game/world/World_Controller.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// A harvested, cleaned, untaken farm plot whose group is idle: the one a farmer can be sent to.
struct Farm {
  Object_Resources* node = nullptr;
  Object_Resources_Group* group = nullptr;
  Object_Resources_Clean_Detector* clean = nullptr;
};

Farm MakeFarm(World_Controller& world) {
  auto* o = GameObject::Create("Farm", nullptr, false);
  Farm f;
  f.node = o->AddComponent<Object_Resources>();
  f.group = o->AddComponent<Object_Resources_Group>();
  f.clean = o->AddComponent<Object_Resources_Clean_Detector>();
  f.node->_resourceGroup = f.group;
  f.node->object_Resources_Clean_Detector = f.clean;
  f.node->_maxHp = 10.0f;
  f.node->_damage = 10.0f;
  f.clean->_isCleaned = true;
  world._farms.emplace_back(f.node);
  return f;
}

class KingTest : public testing::EngineTest {
 protected:
  KingTest() {
    world_ = GameObject::Create("World_Controller")->AddComponent<World_Controller>();
    king_ = GameObject::Create("King")->AddComponent<King>();
  }
  World_Controller* world_ = nullptr;
  King* king_ = nullptr;
};

TEST_F(KingTest, AFarmerCanBeSentOnlyToAnIdleCleanedHarvestedUntakenPlot) {
  EXPECT_FALSE(king_->IsStillHadFarm()) << "no plots at all";
  struct Case {
    const char* name;
    void (*spoil)(Farm&);
  } cases[] = {
      {"its group at work", [](Farm& f) { f.group->IsWorking(true); }},
      {"not cleaned", [](Farm& f) { f.clean->_isCleaned = false; }},
      {"still growing", [](Farm& f) { f.node->_damage = 4.0f; }},
      {"taken", [](Farm& f) { f.node->IsMarked(true); }},
      {"without a group", [](Farm& f) { f.node->_resourceGroup.Reset(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world_->_farms.clear();
    Farm farm = MakeFarm(*world_);
    EXPECT_TRUE(king_->IsStillHadFarm());
    EXPECT_TRUE(OverlayClasses::isStillHadFarm.Get()()) << "the dinos' overlay choice asks the king";
    c.spoil(farm);
    EXPECT_FALSE(king_->IsStillHadFarm());
    MakeFarm(*world_);
    EXPECT_TRUE(king_->IsStillHadFarm()) << "a second, free plot";
  }
  Destroy(&king_->gameObject());
  StepFrames(1);
  EXPECT_FALSE(OverlayClasses::isStillHadFarm.Get()()) << "no king, no farm";
}

// A king at (0, 0, 4) with its group parent, tuning values of three workers a group, and a save of
// world 0 whose roster already holds WORKER_7.
class KingHireTest : public testing::EngineTest {
 protected:
  KingHireTest() {
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    holder_->GameSetting->gameSettingData.maxWorkerPerGroup = 3;
    holder_->GameSetting->gameSettingData.workerBaseSpeed = 2.0f;
    StepFrames(1);
    save_.InitializeWorldData(0, 0);
    World().save_Workers.datas.push_back(Record("WORKER_7", worker_group::Classes::Miner));
    SaveStatic::SetSave(&save_);
    king_ = GameObject::Create("King")->AddComponent<King>();
    king_->transform().SetPosition({0, 0, 4});
    king_->toParentWorkerGroup = GameObject::Create("Groups");
  }
  ~KingHireTest() override { SaveStatic::SetSave(nullptr); }
  static Save_Workers::Data Record(const std::string& uid, worker_group::Classes classes) {
    Save_Workers::Data d;
    d.uid = uid;
    d.worker_Group_Type = classes;
    return d;
  }
  Save::Data& World() { return *save_.GetWorldData(0); }
  Worker* Hire(worker_group::Classes classes, const Save_Workers::Data* saved = nullptr, bool isHero = false) {
    return king_->AddWorker(classes, saved, false, false, nullptr, false, false, glm::vec3(0.0f), 0.0f, 0.0f, isHero,
                            worker_group::SubClasses::None, false);
  }

  Scriptable_Object_Holder* holder_ = nullptr;
  Save save_;
  King* king_ = nullptr;
};

// New workers fill a group of their class up to its size, then open a new one; a farmer's group
// is full with one. Each gets a record numbered one above the highest in use, the group's name,
// and its uid as its object's name, built under its group at the group's place.
TEST_F(KingHireTest, WorkersFillAGroupOfTheirClassThenOpenANewOne) {
  using C = worker_group::Classes;
  struct Case {
    C classes;
    int group;  // index into the king's groups
  };
  const Case cases[] = {{C::Woodcutter, 0}, {C::Woodcutter, 0}, {C::Farmer, 1},
                        {C::Woodcutter, 0}, {C::Woodcutter, 2}, {C::Farmer, 3}};
  int number = 8;
  for (const Case& c : cases) {
    SCOPED_TRACE(number);
    Worker* worker = Hire(c.classes);
    ASSERT_NE(worker, nullptr);
    ASSERT_GT(king_->WorkerGroups().size(), static_cast<std::size_t>(c.group));
    Worker_Group* group = king_->WorkerGroups()[c.group].Get();
    EXPECT_EQ(worker->DynamicWorkerGroup(), group);
    EXPECT_EQ(group->Workers().back().Get(), worker);
    EXPECT_EQ(worker->gameObject().Parent(), &group->gameObject());
    EXPECT_EQ(group->gameObject().Parent(), king_->toParentWorkerGroup.Get());
    EXPECT_EQ(worker->transform().Position(), group->transform().Position()) << "no spawn point: the group's place";
    EXPECT_EQ(worker->PureClasses(), c.classes);
    const std::string uid = "WORKER_" + std::to_string(number++);
    EXPECT_EQ(worker->gameObject().Name(), uid);
    const Save_Workers::Data& saved = World().save_Workers.datas.back();
    EXPECT_EQ(saved.uid, uid);
    EXPECT_EQ(saved.worker_Group_Type, c.classes);
    EXPECT_EQ(saved.workerGroupName, group->gameObject().Name());
    EXPECT_EQ(worker->SaveData()->uid, uid) << "the worker follows its saved row";
    EXPECT_FALSE(worker->isWanderingWorker);
    EXPECT_EQ(worker->ObjectInventory()->maxInventory, Worker::MAX_INVENTORY);
  }
  EXPECT_EQ(king_->WorkerGroups().size(), 4u);
  EXPECT_EQ(World().save_Workers.datas.size(), 7u);
}

// A saved worker comes back with its own record and no new row; a record that is gone spawns
// nothing; a hero never joins an ordinary group.
TEST_F(KingHireTest, ASavedWorkerKeepsItsRecordAndAGoneOneStaysAway) {
  Worker* miner = Hire(worker_group::Classes::Miner, &World().save_Workers.datas[0]);
  ASSERT_NE(miner, nullptr);
  EXPECT_EQ(miner->gameObject().Name(), "WORKER_7");
  EXPECT_EQ(World().save_Workers.datas.size(), 1u);
  EXPECT_EQ(World().save_Workers.datas[0].workerGroupName, miner->DynamicWorkerGroup()->gameObject().Name());

  Save_Workers::Data gone = Record("WORKER_3", worker_group::Classes::Miner);
  gone.isGone = true;
  EXPECT_EQ(Hire(worker_group::Classes::Miner, &gone), nullptr);
  EXPECT_EQ(king_->WorkerGroups().size(), 1u);

  Save_Workers::Data hero = Record("WORKER_9", worker_group::Classes::Miner);
  hero.isHero = true;
  World().save_Workers.datas.push_back(hero);
  Worker* heroMiner = Hire(worker_group::Classes::Miner, &World().save_Workers.datas.back());
  ASSERT_NE(heroMiner, nullptr);
  EXPECT_NE(heroMiner->DynamicWorkerGroup(), miner->DynamicWorkerGroup());
  EXPECT_TRUE(heroMiner->DynamicWorkerGroup()->IsHero());
}

// What a hired worker gets beside its record: a new one reveals the fog once its first walk
// ends and may show the thumbs-up after its delay; one back from the save reveals it at once,
// walks its first second at full speed, and shows the glow of a caster buff its record still
// holds, read from the record even after the save's list has grown.
TEST_F(KingHireTest, AHiredWorkerRevealsTheFogShowsItsThumbsUpAndASavedOneResumesItsBuffs) {
  using B = WorkerBuffsInventory::BuffType;
  holder_->GameSetting->gameSettingData.speedBuffCasterMovementSpeedMultiplier = 0.5f;
  Worker* fresh = king_->AddWorker(worker_group::Classes::Woodcutter, nullptr, true, false, nullptr, false, false,
                                   glm::vec3(0.0f), 0.75f, 0.0f, false, worker_group::SubClasses::None, false);
  ASSERT_NE(fresh, nullptr);
  auto* freshFog = fresh->gameObject().GetComponent<Fog_Of_War_Revealer>();
  ASSERT_NE(freshFog, nullptr);
  EXPECT_FALSE(freshFog->IsRevealable()) << "not before its first walk ends";
  EXPECT_FLOAT_EQ(fresh->gameObject().GetComponent<Worker_Tick>()->DelayTimer(), 0.75f);
  EXPECT_FALSE(fresh->ObjectBuff()->GetBuffData(Object_Buff::BuffType::System)) << "no hurry for a new worker";
  EXPECT_FALSE(fresh->isBuffCasterVisualActive);
  fresh->ObjectMovement()->Move({2, 0, 4}, nullptr, 0.1f);
  StepSeconds(3.0);
  EXPECT_TRUE(freshFog->IsRevealable()) << "its first walk has ended";

  Save_Workers::Data& record = World().save_Workers.datas[0];
  record.workerBuffsInventory.datas.push_back({B::BuffCasterSpeed, 5.0f});
  Worker* saved = Hire(worker_group::Classes::Miner, &record);
  ASSERT_NE(saved, nullptr);
  EXPECT_TRUE(saved->gameObject().GetComponent<Fog_Of_War_Revealer>()->IsRevealable()) << "revealed at once";
  EXPECT_FLOAT_EQ(saved->gameObject().GetComponent<Worker_Tick>()->DelayTimer(), 0.0f) << "no thumbs-up asked";
  EXPECT_FLOAT_EQ(saved->gameObject().GetComponent<Worker_Hurt>()->TemporaryHealTimer(), 0.0f);
  const auto bonus = saved->ObjectBuff()->GetBuffData(Object_Buff::BuffType::System);
  ASSERT_TRUE(bonus);
  EXPECT_GE(bonus->movementSpeedBuff, 9999999.0f);
  EXPECT_TRUE(bonus->isRemoveWhenMoved);
  EXPECT_TRUE(saved->isBuffCasterVisualActive);
  for (int i = 0; i < 40; ++i) World().save_Workers.datas.push_back(Record("WORKER_" + std::to_string(100 + i), worker_group::Classes::Miner));
  EXPECT_GE(saved->ObjectBuff()->GetMovementSpeedBuff(), 0.5f) << "the caster buff read from the moved record";
  StepSeconds(1.1);
  EXPECT_FALSE(saved->ObjectBuff()->GetBuffData(Object_Buff::BuffType::System)) << "the hurry lasts a second";
  EXPECT_FLOAT_EQ(saved->ObjectBuff()->GetMovementSpeedBuff(), 0.5f);
}

}  // namespace
}  // namespace thornveil
