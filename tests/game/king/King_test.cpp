/*
 * Tests the king as keeper of the village's registries: worker groups, resource nodes, beasts, and
 * visitors waiting at the throne. Hiring runs from AddWorker through the choice of a group to a
 * record in the save, and the tests compare the live worker with that record. The look-ups are
 * tested over nodes and beasts registered by hand, and the idle tests add waiting places, so that
 * a group is centred or queued. Several links are static hooks and SaveStatic's pointer, which
 * outlive a test's objects, so tests that put their own there mostly take them back.
 */
#include "game/king/King.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <utility>

#include "engine/anim/Animator.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/log/Log.hpp"
#include "engine/ui/Text.hpp"
#include "game/beasts/Beast.hpp"
#include "game/beasts/Beast_Data.hpp"
#include "game/beasts/Beast_Respawn.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/data/Resources_Drop_Data.hpp"
#include "game/data/Resources_State_Data.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/hunting/Hunter.hpp"
#include "game/king/King_Explorer_Worker_Holder.hpp"
#include "game/king/King_Wiseman_Worker_Holder.hpp"
#include "game/king/Request_Panel.hpp"
#include "game/presentation/camera/Camera_Follow_Target.hpp"
#include "game/presentation/hud/Worker_Count.hpp"
#include "game/units/Idle_Position.hpp"
#include "game/units/Object_Buff.hpp"
#include "game/units/Object_Inventory.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/OverlayClasses.hpp"
#include "game/units/Unit_Templates.hpp"
#include "game/units/Wandering_Worker_Bubble.hpp"
#include "game/units/Wandering_Worker_Bubble_Pooling.hpp"
#include "game/units/Work.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/units/Worker_Group_Hover.hpp"
#include "game/units/Worker_Group_Work_Holder.hpp"
#include "game/units/Worker_Hurt.hpp"
#include "game/units/Worker_Tick.hpp"
#include "game/world/Action_Positions.hpp"
#include "game/world/Fog_Of_War_Revealer.hpp"
#include "game/world/King_Idle_Positions.hpp"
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
  // Pointers into one scene object that carries all three components; a case spoils one condition
  // through them.
  Object_Resources* node = nullptr;
  Object_Resources_Group* group = nullptr;
  Object_Resources_Clean_Detector* clean = nullptr;
};

// Damage equal to the maximum, 10 of 10, is what counts as harvested; the "still growing" case
// lowers it to 4. The plot is listed with the world controller and not with the king, so the
// king's answer has to come through the world.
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

// A bare world and king, with no save and no settings. The world controller comes first, so it is
// there when the king is created.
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
    // Breaks exactly one condition of an otherwise free plot, so a refusal can only come from that
    // condition.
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
    // Without this the free second plot of the previous case would keep the answer true, whatever
    // the spoiled plot says.
    world_->_farms.clear();
    Farm farm = MakeFarm(*world_);
    EXPECT_TRUE(king_->IsStillHadFarm());
    EXPECT_TRUE(OverlayClasses::isStillHadFarm.Get()()) << "the dinos' overlay choice asks the king";
    c.spoil(farm);
    EXPECT_FALSE(king_->IsStillHadFarm());
    MakeFarm(*world_);
    EXPECT_TRUE(king_->IsStillHadFarm()) << "a second, free plot";
  }
  // The overlay's hook is static and outlives the king. Once he is gone it must still be callable
  // and answer no.
  Destroy(&king_->gameObject());
  StepFrames(1);
  EXPECT_FALSE(OverlayClasses::isStillHadFarm.Get()()) << "no king, no farm";
}

// A king at (0, 0, 4) with its group parent, tuning values of three workers a group, and a save of
// world 0 whose roster already holds WORKER_7.
// A database whose unlock table has a row for every feature key, as the game's has.
std::shared_ptr<Game_Database> WithEveryUnlockRow() {
  auto db = std::make_shared<Game_Database>();
  // The bound is inclusive and relies on BossChest being the last key: one added after it would
  // get no row here.
  for (int t = 0; t <= static_cast<int>(Unlock_List::UnlockType::BossChest); ++t)
    db->unlock_List.datas.push_back(
        Unlock_List::Data{std::string(Unlock_List::KeyOf(static_cast<Unlock_List::UnlockType>(t))), {}});
  return db;
}

// Gives the hiring tests real settings and a save they can inspect. The save is a member, so its
// rows can be compared directly with the workers made from them.
class KingHireTest : public testing::EngineTest {
 protected:
  KingHireTest() {
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    holder_->GameSetting->gameSettingData.maxWorkerPerGroup = 3;
    holder_->GameSetting->gameSettingData.workerBaseSpeed = 2.0f;
    // One frame passes with the tuning values already set, so the holder has started before the
    // king is made.
    StepFrames(1);
    save_.InitializeWorldData(0, 0);
    // A single row with a high number: the next uid must be WORKER_8, which tells counting from
    // the highest number apart from counting the rows.
    World().save_Workers.datas.push_back(Record("WORKER_7", worker_group::Classes::Miner));
    // Only the address is handed over. save_ must therefore stay in place for the whole test, and
    // the destructor takes the pointer back before the member goes away.
    SaveStatic::SetSave(&save_);
    king_ = GameObject::Create("King")->AddComponent<King>();
    king_->transform().SetPosition({0, 0, 4});
    king_->toParentWorkerGroup = GameObject::Create("Groups");
  }
  ~KingHireTest() override { SaveStatic::SetSave(nullptr); }
  // Sets no group name, so a worker restored from such a record is placed by the usual choice of
  // group.
  static Save_Workers::Data Record(const std::string& uid, worker_group::Classes classes) {
    Save_Workers::Data d;
    d.uid = uid;
    d.worker_Group_Type = classes;
    return d;
  }
  Save::Data& World() { return *save_.GetWorldData(0); }
  // A null saved pointer hires a new worker, and any other restores the one recorded. In the
  // AddWorker calls of these tests the fourth argument marks an extra worker, the sixth takes the
  // camera and the seventh makes the worker advanced. After the position, where zero means no
  // spawn point, come the thumbs-up delay and the delay before it initializes.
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
  // With three places a group, the first two woodcutters and the fourth hire fill group 0. The
  // farmer between them opens group 1, so the fourth woodcutter must open group 2 and the second
  // farmer group 3.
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
    // A new hire's record is appended, so the last row is the one just made.
    const Save_Workers::Data& saved = World().save_Workers.datas.back();
    EXPECT_EQ(saved.uid, uid);
    EXPECT_EQ(saved.worker_Group_Type, c.classes);
    EXPECT_EQ(saved.workerGroupName, group->gameObject().Name());
    EXPECT_EQ(worker->SaveData()->uid, uid) << "the worker follows its saved row";
    EXPECT_FALSE(worker->isWanderingWorker);
    EXPECT_EQ(worker->ObjectInventory()->maxInventory, Worker::MAX_INVENTORY);
  }
  EXPECT_EQ(king_->WorkerGroups().size(), 4u);
  // WORKER_7, which was there from the start and has no live worker, plus the six hired here.
  EXPECT_EQ(World().save_Workers.datas.size(), 7u);
}

// A saved worker comes back with its own record and no new row; a record that is gone spawns
// nothing; a hero never joins an ordinary group.
TEST_F(KingHireTest, ASavedWorkerKeepsItsRecordAndAGoneOneStaysAway) {
  // The pointer leads into the save's own list, as it does for the other rows restored this way,
  // so the group name written on hiring can be read back from that row.
  Worker* miner = Hire(worker_group::Classes::Miner, &World().save_Workers.datas[0]);
  ASSERT_NE(miner, nullptr);
  EXPECT_EQ(miner->gameObject().Name(), "WORKER_7");
  EXPECT_EQ(World().save_Workers.datas.size(), 1u);
  EXPECT_EQ(World().save_Workers.datas[0].workerGroupName, miner->DynamicWorkerGroup()->gameObject().Name());

  Save_Workers::Data gone = Record("WORKER_3", worker_group::Classes::Miner);
  gone.isGone = true;
  EXPECT_EQ(Hire(worker_group::Classes::Miner, &gone), nullptr);
  // The refusal comes before any group is made: the miner's group is still the only one.
  EXPECT_EQ(king_->WorkerGroups().size(), 1u);

  Save_Workers::Data hero = Record("WORKER_9", worker_group::Classes::Miner);
  hero.isHero = true;
  // Appending may move the rows, so the hero's row is fetched again with back() and the local copy
  // is not passed.
  World().save_Workers.datas.push_back(hero);
  Worker* heroMiner = Hire(worker_group::Classes::Miner, &World().save_Workers.datas.back());
  ASSERT_NE(heroMiner, nullptr);
  // The miner's group has one member and room for two more, so only the hero mark can have kept
  // this worker out.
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
  // Asks for the thumbs-up with a delay of 0.75 s, the value its Worker_Tick must hold below.
  Worker* fresh = king_->AddWorker(worker_group::Classes::Woodcutter, nullptr, true, false, nullptr, false, false,
                                   glm::vec3(0.0f), 0.75f, 0.0f, false, worker_group::SubClasses::None, false);
  ASSERT_NE(fresh, nullptr);
  auto* freshFog = fresh->gameObject().GetComponent<Fog_Of_War_Revealer>();
  ASSERT_NE(freshFog, nullptr);
  EXPECT_FALSE(freshFog->IsRevealable()) << "not before its first walk ends";
  EXPECT_FLOAT_EQ(fresh->gameObject().GetComponent<Worker_Tick>()->DelayTimer(), 0.75f);
  EXPECT_FALSE(fresh->ObjectBuff()->GetBuffData(Object_Buff::BuffType::System)) << "no hurry for a new worker";
  EXPECT_FALSE(fresh->isBuffCasterVisualActive);
  // This fixture has no idle area to walk to, so the first walk is ordered by hand. Three seconds
  // are ample for a few units at a base speed of 2.
  fresh->ObjectMovement()->Move({2, 0, 4}, nullptr, 0.1f);
  StepSeconds(3.0);
  EXPECT_TRUE(freshFog->IsRevealable()) << "its first walk has ended";

  Save_Workers::Data& record = World().save_Workers.datas[0];
  // The buff is written to the record before the hire, because the worker's glow is put back from
  // the record while it is being restored.
  record.workerBuffsInventory.datas.push_back({B::BuffCasterSpeed, 5.0f});
  Worker* saved = Hire(worker_group::Classes::Miner, &record);
  ASSERT_NE(saved, nullptr);
  EXPECT_TRUE(saved->gameObject().GetComponent<Fog_Of_War_Revealer>()->IsRevealable()) << "revealed at once";
  EXPECT_FLOAT_EQ(saved->gameObject().GetComponent<Worker_Tick>()->DelayTimer(), 0.0f) << "no thumbs-up asked";
  EXPECT_FLOAT_EQ(saved->gameObject().GetComponent<Worker_Hurt>()->TemporaryHealTimer(), 0.0f);
  const auto bonus = saved->ObjectBuff()->GetBuffData(Object_Buff::BuffType::System);
  ASSERT_TRUE(bonus);
  EXPECT_GE(bonus->movementSpeedBuff, 9999999.0f);
  // The bonus is marked to go when the worker has moved, so besides its one-second limit a
  // finished walk can end it too.
  EXPECT_TRUE(bonus->isRemoveWhenMoved);
  EXPECT_TRUE(saved->isBuffCasterVisualActive);
  // Forty more rows make the list outgrow its storage and move. A worker that kept the old address
  // of its record would now read freed memory.
  for (int i = 0; i < 40; ++i)
    World().save_Workers.datas.push_back(Record("WORKER_" + std::to_string(100 + i), worker_group::Classes::Miner));
  EXPECT_GE(saved->ObjectBuff()->GetMovementSpeedBuff(), 0.5f) << "the caster buff read from the moved record";
  // Just past the one-second limit of the hurry, and short of the caster buff's 5 s.
  StepSeconds(1.1);
  EXPECT_FALSE(saved->ObjectBuff()->GetBuffData(Object_Buff::BuffType::System)) << "the hurry lasts a second";
  // The saved entry counts, and so does the live buff the caster's look put back for its time.
  EXPECT_FLOAT_EQ(saved->ObjectBuff()->GetMovementSpeedBuff(), 0.5f + 0.5f);
  const auto live = saved->ObjectBuff()->GetBuffData(Object_Buff::BuffType::BuffCasterSpeed);
  ASSERT_TRUE(live);
  // The live buff runs down with the clock: 5 s less the 1.1 s stepped leaves 3.9 s, with a little
  // room for the length of a frame.
  EXPECT_NEAR(live->timer, 5.0f - 1.1f, 0.05f);
}

// The king at (0, 0, 0) over nodes and beasts made by hand and registered with him.
class KingQueryTest : public KingTest {
 protected:
  KingQueryTest() {
    // The look-ups for marble go by the buildings type of a node's data, and marble_ carries
    // Copper there. The two rows are shared by the nodes of a test and differ in that type alone.
    stone_.buildingsType = Object_Resources_Data::BuildingsType::Stone;
    marble_.buildingsType = Object_Resources_Data::BuildingsType::Copper;
    // Counts the king's calls for a new zone. The subscription is held in a member so that it
    // lasts as long as the test.
    zone_ = King::onNeedMoreZone().Subscribe([this] { ++zones_; });
  }
  // Gives a standing, unmarked node: its damage is left alone, so a test makes it felled by
  // raising _damage to the 10 of _maxHp. OnResourceSync enters it in the king's list, and that
  // order decides ties.
  Object_Resources* Node(glm::vec3 at, worker_group::Classes c = worker_group::Classes::Miner, bool isMarble = false) {
    auto* o = GameObject::Create("Node");
    o->transform().SetPosition(at);
    auto* node = o->AddComponent<Object_Resources>();
    node->worker_Group_Type = c;
    node->object_Resources_Data = isMarble ? &marble_ : &stone_;
    node->_maxHp = 10.0f;
    king_->OnResourceSync(node);
    return node;
  }
  // Beasts line up along x at 1, 2, 3 and so on in the order made, until a test moves them. Those
  // of one level share a uid, so GetBeastCount by uid counts a whole level.
  Beast* AddBeast(int lv, bool dead = false, bool ready = true) {
    auto* o = GameObject::Create("Beast");
    o->transform().SetPosition({static_cast<float>(beasts_.size() + 1), 0, 0});
    auto* beast = o->AddComponent<Beast>();
    // Each beast keeps a pointer to its data. Holding the data by unique_ptr keeps that address
    // fixed while the vector grows.
    Beast_Data& data = *beastDatas_.emplace_back(std::make_unique<Beast_Data>());
    data.level = lv;
    data.hp = 5.0f;
    data.uid = "BEAST_" + std::to_string(lv);
    beast->Initialize(&data);
    // Killed by 100 damage against 5 hp, which has to come after Initialize has given the beast
    // its hp.
    if (dead) beast->TakeDamage(nullptr, 100.0f, nullptr, nullptr, 0);
    auto* respawn = o->AddComponent<Beast_Respawn>();
    respawn->isReadyToRespawn = ready;
    beast->beast_Respawn = respawn;
    king_->OnBeastSync(beast);
    beasts_.push_back(beast);
    return beast;
  }
  Object_Resources_Data stone_, marble_;
  std::vector<std::unique_ptr<Beast_Data>> beastDatas_;
  std::vector<Beast*> beasts_;
  Subscription zone_;
  int zones_ = 0;
};

TEST_F(KingQueryTest, TheNearestFreeNodeOfTheClassAndMarblenessWinsAndATieKeepsTheFirstRegistered) {
  using C = worker_group::Classes;
  // Both stand 4 units from the king at the origin, one along z and one along x, so only the order
  // of registration can part them.
  Object_Resources* tieFirst = Node({0, 0, 4});
  Object_Resources* tieSecond = Node({4, 0, 0});
  Object_Resources* marble = Node({1, 0, 0}, C::Miner, true);
  // The nearest node of all, at half a unit, but of another class. The taken node at 1 and the
  // felled one at 2 are also nearer than the tie, so ignoring one of these rules would show at
  // once.
  Node({0.5f, 0, 0}, C::Woodcutter);
  Object_Resources* taken = Node({0, 0, 1});
  taken->IsMarked(true);
  Object_Resources* felled = Node({0, 0, 2});
  felled->_damage = 10.0f;
  EXPECT_EQ(king_->GetNearestResource(C::Miner, {}, false), tieFirst);
  EXPECT_EQ(king_->GetNearestResource(C::Miner, {tieFirst}, false), tieSecond) << "a node already held is passed over";
  EXPECT_EQ(king_->GetNearestResource(C::Miner, {}, true), marble) << "marble only when asked for";
  EXPECT_EQ(king_->GetNearestResource(C::Miner, {tieFirst, tieSecond}, false), nullptr);
  // The look for several at once gives what asks in turn give.
  EXPECT_EQ(king_->GetNearestResources(C::Miner, false, 5), (King::NodeList{tieFirst, tieSecond}));
  EXPECT_EQ(king_->GetNearestResources(C::Miner, false, 1), (King::NodeList{tieFirst}));
  EXPECT_EQ(king_->GetNearestResources(C::Miner, true, 3), (King::NodeList{marble}));
}

TEST_F(KingQueryTest, APrioritySiteGivesItsUncleanedStoneNodesFirst) {
  using C = worker_group::Classes;
  // Closer than anything on the site, so it would win if the priority site were not asked first.
  Node({1, 0, 0});
  auto* siteObject = GameObject::Create("Site");
  auto* site = siteObject->AddComponent<Object_Resources>();
  auto* clean = siteObject->AddComponent<Object_Resources_Clean_Detector>();
  site->object_Resources_Clean_Detector = clean;
  Object_Resources* onSite = Node({9, 0, 0}, C::Miner, false);
  Object_Resources* marbleOnSite = Node({8, 0, 0}, C::Miner, true);
  // The marble node is put first and stands nearer, at 8 against 9. It is still passed over, even
  // though the call below asks for marble.
  clean->_stumps = {Handle<Object_Resources>(marbleOnSite), Handle<Object_Resources>(onSite)};
  King::getPriorityTargetForCutterClasses = [site] { return site; };
  EXPECT_EQ(king_->GetNearestResource(C::Miner, {}, true), onSite) << "the site's nodes are asked for as stone";
  // The hook is static and its lambda holds this test's site, so it is emptied before the site
  // goes away.
  King::getPriorityTargetForCutterClasses = std::function<Object_Resources*()>();
}

TEST_F(KingQueryTest, AvailabilityWithNothingLeftAsksForOneZonePerCallOnlyForGatheringClasses) {
  using C = worker_group::Classes;
  Object_Resources* n = Node({1, 0, 0}, C::Woodcutter);
  EXPECT_TRUE(king_->IsHadAvailableCutterResource(C::Woodcutter));
  EXPECT_EQ(zones_, 0);
  // Marking the only woodcutter node uses up the supply; nothing is felled or removed.
  n->IsMarked(true);
  EXPECT_FALSE(king_->IsHadAvailableCutterResource(C::Woodcutter));
  EXPECT_EQ(zones_, 1);
  EXPECT_FALSE(king_->IsHadAvailableStone(C::Builder, false, 1));
  EXPECT_EQ(zones_, 1) << "a builder never opens a zone";
  // Marble does not count as stone: the stone question still finds nothing and asks for the second
  // zone, while the marble question is answered and leaves the count at 2.
  Node({2, 0, 0}, C::Miner, true);
  EXPECT_FALSE(king_->IsHadAvailableStone(C::Miner, false, 1));
  EXPECT_TRUE(king_->IsHadAvailableMarble(C::Miner, false, 1));
  EXPECT_EQ(zones_, 2);
}

TEST_F(KingQueryTest, RespawnWaitsWhileMoreThanFiveAreFreeAndBringsBackAtMostFiveReadyDeadOnes) {
  // Six free beasts are one more than the limit of five, so the first check has to leave the dead
  // alone.
  for (int i = 0; i < 6; ++i) AddBeast(2);
  std::vector<Beast*> dead;
  for (int i = 0; i < 7; ++i) dead.push_back(AddBeast(2, true));
  Beast* notReady = AddBeast(2, true, false);
  Beast* otherLevel = AddBeast(3, true);
  king_->CheckToRespawnBeast(2);
  EXPECT_EQ(king_->GetAvailableBeastCount(2), 6) << "six free: nothing comes back";
  // Taking one leaves five free, which is enough to let the dead return. Five of the seven ready
  // ones come back, giving 5 + 5 = 10 free.
  beasts_[0]->IsMarked(true);
  king_->CheckToRespawnBeast(2);
  EXPECT_EQ(king_->GetAvailableBeastCount(2), 10) << "five free: five more";
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(dead[static_cast<std::size_t>(i)]->IsDead()) << "in list order " << i;
  EXPECT_TRUE(dead[5]->IsDead());
  EXPECT_TRUE(notReady->IsDead());
  EXPECT_TRUE(otherLevel->IsDead());
  // Six living, one of them taken, seven that died ready and one that was not ready: the count by
  // uid leaves nobody out.
  EXPECT_EQ(king_->GetBeastCount("BEAST_2"), 14) << "dead ones are counted too";
  EXPECT_EQ(king_->GetNearestBeast(3, {}), nullptr);
}

TEST_F(KingQueryTest, TheNearestFreeBeastOfTheLevelWinsATieKeepsTheFirstAndEachUnfitOneIsPassedOver) {
  // AddBeast's own position is replaced so that both stand 10 units away and only registration
  // order separates them.
  Beast* tieFirst = AddBeast(2);
  tieFirst->transform().SetPosition({0, 0, 10});
  Beast* tieSecond = AddBeast(2);
  tieSecond->transform().SetPosition({10, 0, 0});
  EXPECT_EQ(king_->GetNearestBeast(2, {}), tieFirst);
  EXPECT_EQ(king_->GetNearestBeast(2, {tieFirst}), tieSecond) << "a beast already picked is passed over";
  struct Case {
    const char* name;
    int lv;
    bool dead;
    std::function<void(Beast&)> spoil;
  };
  const Case cases[] = {
      {"dead", 2, true, [](Beast&) {}},
      {"taken by a job", 2, false, [](Beast& b) { b.IsMarked(true); }},
      {"acting in a cut-scene", 2, false, [](Beast& b) { b.isUseInCutscene = true; }},
      {"without a record", 2, false, [](Beast& b) { b.beast_Data = nullptr; }},
      {"of another level", 3, false, [](Beast&) {}},
  };
  // Each one nearer than the last.
  std::vector<Beast*> unfit;
  // The unfit beasts stay registered from case to case, so later cases check that the whole
  // growing crowd is passed over.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    unfit.push_back(AddBeast(c.lv, c.dead));
    // The positions run 8, 7, 6, 5, 4, nearer than the pair at 10. One wrongly accepted would
    // therefore win the look-up at once, and raise the count of 2 as well.
    unfit.back()->transform().SetPosition({9.0f - static_cast<float>(unfit.size()), 0, 0});
    c.spoil(*unfit.back());
    EXPECT_EQ(king_->GetNearestBeast(2, {}), tieFirst);
    EXPECT_EQ(king_->GetAvailableBeastCount(2), 2);
  }
  // Index 2 is the beast from the cut-scene case, standing at x = 6. Cleared of its mark it beats
  // the pair at 10, and the free count rises from 2 to 3.
  Beast* actor = unfit[2];
  actor->isUseInCutscene = false;
  EXPECT_EQ(king_->GetNearestBeast(2, {}), actor) << "the actor is free again once its scene is over";
  EXPECT_EQ(king_->GetAvailableBeastCount(2), 3);
}

TEST_F(KingQueryTest, ANodesCurrencyIsItsFirstStatesDropAndAFarmPlotsTheOneBeforeItsLast) {
  auto db = std::make_shared<Game_Database>();
  Resources_Drop_Data wood, food;
  wood.uid = "DROP_WOOD";
  wood.currency_Type = CurrencyType::Wood;
  food.uid = "DROP_FOOD";
  food.currency_Type = CurrencyType::Food;
  db->resources_Drop_Datas = {wood, food};
  auto* holder = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
  holder->GameDatabase = db;
  DataHolder::SetData(holder);
  Resources_State_Data states;
  // Three states in order: wood, food, and a last one with no drop. The tree reads index 0 and
  // gets wood. The farm plot reads the one before the last, index 1, and gets food.
  for (const char* drop : {"DROP_WOOD", "DROP_FOOD", ""}) {
    Resource_State_Data s;
    s.dropResourceUID = drop;
    states.resource_State_Datas.push_back(s);
  }
  // With a single state there is nothing before the last, so the short plot has to answer None and
  // not read outside the list.
  Resources_State_Data oneState;
  oneState.resource_State_Datas.resize(1);
  Object_Resources_Data row, plotRow, shortRow;
  row.resources_State_Data.Link(&states);
  plotRow.resources_State_Data.Link(&states);
  shortRow.resources_State_Data.Link(&oneState);

  Object_Resources* tree = Node({1, 0, 0}, worker_group::Classes::Woodcutter);
  tree->object_Resources_Data = &row;
  tree->_uid = "RES_TREE";
  // Plots are found through the groups of the world's farms. Unlike the tree, the two plots are
  // not registered with the king.
  Farm farm = MakeFarm(*world_);
  auto* plot = GameObject::Create("Plot")->AddComponent<Object_Resources>();
  plot->_uid = "RES_PLOT";
  plot->object_Resources_Data = &plotRow;
  auto* shortPlot = GameObject::Create("Plot")->AddComponent<Object_Resources>();
  shortPlot->_uid = "RES_SHORT";
  shortPlot->object_Resources_Data = &shortRow;
  farm.group->resources = {Handle<Object_Resources>(plot), Handle<Object_Resources>(shortPlot)};
  struct Case {
    const char* uid;
    CurrencyType currency;
  } cases[] = {{"RES_TREE", CurrencyType::Wood},
               {"RES_PLOT", CurrencyType::Food},
               {"RES_SHORT", CurrencyType::None},
               {"RES_NOWHERE", CurrencyType::None}};
  for (const Case& c : cases) EXPECT_EQ(king_->GetCurrencyTypeFromResourceWithUID(c.uid), c.currency) << c.uid;
  // The data holder is static too, so this test's database is taken out of it again.
  DataHolder::SetData(nullptr);
}

TEST_F(KingQueryTest, TheRequestPanelsOrdersReachTheGroup) {
  using C = worker_group::Classes;
  // The group is put together by hand and has no members, so an order can be recorded on its Work
  // without a worker walking off or a target being marked.
  auto* o = GameObject::Create("Group");
  auto* group = o->AddComponent<Worker_Group>();
  group->_work = o->AddComponent<Work>();
  group->_workerGroupWorkHolder = o->AddComponent<Worker_Group_Work_Holder>();
  group->Initialize(C::Miner, worker_group::SubClasses::None, false, false);
  Object_Resources* n = Node({3, 0, 0});
  // The panel speaks through a static event, so this checks the whole route from the raise to the
  // group's recorded work without a panel in the scene.
  Request_Panel::onOrderOnResources.Raise(group, {n}, false, false, -1, -1, false, false, {}, 7.0f, false);
  EXPECT_FALSE(group->IsJobDone());
  ASSERT_EQ(group->GetWork()->_workData.resources.size(), 1u);
  EXPECT_EQ(group->GetWork()->_workData.resources[0].Get(), n);
  Beast* b = AddBeast(1);
  Request_Panel::onOrderOnBeasts.Raise(group, {b}, 3.0f);
  ASSERT_EQ(group->GetWork()->_workData.beasts.size(), 1u);
  EXPECT_FALSE(b->IsMarked()) << "a group without members records the job and marks nothing";
}

}  // namespace
}  // namespace thornveil

namespace thornveil {
namespace {

using C = worker_group::Classes;
using S = worker_group::SubClasses;

// Hires a new worker with the kind spelled out: subclass, hero, advanced, and the delay before it
// initializes. It has no saved record and is neither extra nor focused.
Worker* HireKind(King& king, C classes, S sub = S::None, bool isHero = false, bool isAdvanced = false,
                 float initializeDelay = 0.0f) {
  return king.AddWorker(classes, nullptr, false, false, nullptr, false, isAdvanced, glm::vec3(0.0f), 0.0f,
                        initializeDelay, isHero, sub, false);
}

// Farmers, builders, buff casters, heroes, dinos and pets are alone in their group; ordinary
// workers of one class share one until it is full, and never join a temporary group.
TEST_F(KingHireTest, SpecialWorkersGetAGroupEachAndNoneJoinsATemporaryGroup) {
  struct Case {
    const char* name;
    C classes;
    S sub;
    bool isHero;
  } cases[] = {{"farmer", C::Farmer, S::None, false},         {"builder", C::Builder, S::None, false},
               {"buff caster", C::BuffCaster, S::Speed, true}, {"hero", C::Woodcutter, S::None, true},
               {"dino", C::DinoGatherer, S::None, false},      {"pet", C::Pet, S::PetStyle1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A group holds three here, so two ordinary workers of one class would share one. Finding the
    // second of a kind in another group shows that the kind is kept alone.
    Worker* a = HireKind(*king_, c.classes, c.sub, c.isHero);
    Worker* b = HireKind(*king_, c.classes, c.sub, c.isHero);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->DynamicWorkerGroup(), b->DynamicWorkerGroup());
    EXPECT_EQ(a->DynamicWorkerGroup()->Workers().size(), 1u);
  }
  Worker* first = HireKind(*king_, C::Miner);
  Worker_Group* shared = first->DynamicWorkerGroup();
  EXPECT_EQ(HireKind(*king_, C::Miner)->DynamicWorkerGroup(), shared);
  // The shared group has two of three places filled, so the third miner is turned away by the
  // temporary mark and not by lack of room.
  shared->_isTemporaryGroup = true;
  Worker* third = HireKind(*king_, C::Miner);
  EXPECT_NE(third->DynamicWorkerGroup(), shared) << "a temporary group goes away with its workers";
  // Two groups of miners exist, and only the one opened by the third miner is counted.
  EXPECT_EQ(king_->GetWorkerGroupAmount(C::Miner), 1) << "temporary groups are not counted by class";
  // Null asks for the groups of every class, and there the temporary one is counted as well.
  EXPECT_EQ(king_->GetWorkerGroupAmount(C::Null), static_cast<int>(king_->WorkerGroups().size()));
}

TEST_F(KingHireTest, TheFirstWorkerOfANewGroupGetsTheFirstColourCode) {
  king_->workerColorCodes = {"AA0000", "00BB00", "0000CC"};
  // Each class starts a group of its own, so each of these workers is the first of its group,
  // where the code is fixed.
  for (C classes : {C::Farmer, C::Builder, C::Woodcutter}) {
    Worker* w = HireKind(*king_, classes);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->SaveData()->colorCode, "AA0000");
    EXPECT_EQ(World().save_Workers.datas.back().colorCode, "AA0000") << "the saved record keeps it";
  }
  // These two join the woodcutter's group, which has room for both. Which code a later member gets
  // is not fixed, so it is only required to come from the list.
  for (int i = 0; i < 2; ++i) {
    const std::string code = HireKind(*king_, C::Woodcutter)->SaveData()->colorCode;
    EXPECT_TRUE(code == "AA0000" || code == "00BB00" || code == "0000CC") << code;
  }
}

// The feature a worker's kind brings is readied once, never when it is ready or unlocked already.
TEST_F(KingHireTest, AWorkersKindReadiesItsFeatureKey) {
  // A mark far above the number of workers hired here keeps the shop's own key out of the lists
  // compared below.
  holder_->GameSetting->gameSettingData.workerCountNeedToShowIAPShopButton = 1000;
  holder_->GameDatabase = WithEveryUnlockRow();
  struct Case {
    const char* name;
    C classes;
    S sub;
    bool isHero, isAdvanced;
    float delay;
    const char* key;  // "" for none
  } cases[] = {
      {"pet", C::Pet, S::PetStyle1, false, false, 0.0f, "PET"},
      {"pet still hatching", C::Pet, S::PetStyle1, false, false, 3.0f, ""},
      {"baby dino", C::Pet, S::PetDinoStyle1, false, false, 0.0f, "BABY_DINO"},
      {"dino worker", C::DinoGatherer, S::None, false, false, 0.0f, "DINO_WORKERS"},
      {"hero", C::Miner, S::None, true, false, 0.0f, "HERO_WORKERS"},
      {"advanced", C::Woodcutter, S::None, false, true, 0.0f, "ADVANCED_WORKERS"},
      {"ordinary", C::Woodcutter, S::None, false, false, 0.0f, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both lists are emptied, so that a key readied or unlocked by an earlier case cannot hide or
    // fake the result of this one.
    save_.readyToUnlockedFeatures.clear();
    save_.unlockedFeatures.clear();
    // The hatching case differs from the pet case in its delay alone: with 3 s still to wait, the
    // key is not readied at the hire.
    ASSERT_NE(HireKind(*king_, c.classes, c.sub, c.isHero, c.isAdvanced, c.delay), nullptr);
    const std::vector<std::string> expected = *c.key ? std::vector<std::string>{c.key} : std::vector<std::string>{};
    EXPECT_EQ(save_.readyToUnlockedFeatures, expected);
    HireKind(*king_, c.classes, c.sub, c.isHero, c.isAdvanced, c.delay);
    EXPECT_EQ(save_.readyToUnlockedFeatures, expected) << "readied once";
    if (!*c.key) continue;
    save_.readyToUnlockedFeatures.clear();
    // The ready list is empty again at this point, so the unlocked list alone must keep the key
    // from being readied once more.
    save_.unlockedFeatures = {c.key};
    HireKind(*king_, c.classes, c.sub, c.isHero, c.isAdvanced, c.delay);
    EXPECT_TRUE(save_.readyToUnlockedFeatures.empty()) << "unlocked already";
  }
}

TEST_F(KingHireTest, TheShopIsReadiedOnceTheSavedWorkerCountReachesItsMark) {
  holder_->GameSetting->gameSettingData.workerCountNeedToShowIAPShopButton = 3;
  holder_->GameDatabase = WithEveryUnlockRow();
  // Counts the entries instead of asking whether there is one, so a key readied twice would show
  // as 2.
  auto iapReadied = [&] {
    const auto& ready = save_.readyToUnlockedFeatures;
    return std::count(ready.begin(), ready.end(), "IAP");
  };
  HireKind(*king_, C::Woodcutter);
  HireKind(*king_, C::Woodcutter, S::None, true);  // a hero is not counted
  EXPECT_EQ(iapReadied(), 0) << "WORKER_7 and one more make 2";
  // The third counted worker, after WORKER_7 and the first hire, reaches the mark of 3. The hire
  // after it finds the key there and adds no second one.
  HireKind(*king_, C::Woodcutter);
  EXPECT_EQ(iapReadied(), 1);
  HireKind(*king_, C::Woodcutter);
  EXPECT_EQ(iapReadied(), 1);
}

// Restored workers come back to the groups their records name, whatever order the records are in,
// so each group finds its own stamina record again; an empty name, an unknown name that is full
// or a name held by another kind fall back to the usual choice.
TEST_F(KingHireTest, RestoredWorkersReturnToTheGroupsTheirRecordsName) {
  // WORKER_7 has to go, since these rows name every group and its number would only confuse the
  // list.
  World().save_Workers.datas.clear();
  struct Row {
    const char* uid;
    C classes;
    const char* group;
  } rows[] = {{"WORKER_0", C::Woodcutter, "Worker Group #1"}, {"WORKER_1", C::Woodcutter, "Worker Group #0"},
              {"WORKER_2", C::Woodcutter, "Worker Group #1"}, {"WORKER_3", C::Miner, "Worker Group #2"},
              {"WORKER_4", C::Woodcutter, "Worker Group #0"}, {"WORKER_5", C::Woodcutter, ""}};
  // The rows name group #1 before #0, so the groups come into being in an order different from
  // their numbers; going by position would mix up the stamina records.
  for (const Row& r : rows) {
    Save_Workers::Data d = Record(r.uid, r.classes);
    d.workerGroupName = r.group;
    World().save_Workers.datas.push_back(d);
  }
  // Boxes enough that no saved value is cut to the maximum.
  holder_->GameDatabase = std::make_shared<Game_Database>();
  holder_->GameDatabase->stamina_List.boxDatas.woodcutter = 9;
  holder_->GameDatabase->stamina_List.boxDatas.miner = 9;
  World().stamina_Inventory.AddData("Worker Group #0", 2);
  World().stamina_Inventory.AddData("Worker Group #1", 7);
  World().stamina_Inventory.AddData("Worker Group #2", 4);
  // Taken before the loop, which is to restore the rows present now, whatever happens to the list
  // during a hire.
  const std::size_t count = World().save_Workers.datas.size();
  for (std::size_t i = 0; i < count; ++i) {
    // A copy is passed because a hire works on the save's list, and a reference into it might not
    // outlast a change there.
    const Save_Workers::Data copy = World().save_Workers.datas[i];
    ASSERT_NE(Hire(copy.worker_Group_Type, &copy), nullptr);
  }
  // Gathers the uids of a named group's members in joining order; it goes by name because the
  // order of the groups in the list is not the order of their numbers.
  auto members = [&](const std::string& name) {
    std::vector<std::string> uids;
    for (const auto& h : king_->WorkerGroups())
      if (h && h->gameObject().Name() == name)
        for (const auto& w : h->Workers()) uids.push_back(w->gameObject().Name());
    return uids;
  };
  EXPECT_EQ(members("Worker Group #1"), (std::vector<std::string>{"WORKER_0", "WORKER_2", "WORKER_5"}))
      << "the unnamed one joins the first woodcutter group with room";
  EXPECT_EQ(members("Worker Group #0"), (std::vector<std::string>{"WORKER_1", "WORKER_4"}));
  EXPECT_EQ(members("Worker Group #2"), std::vector<std::string>{"WORKER_3"});
  EXPECT_EQ(king_->WorkerGroups().size(), 3u);
  // Each restored group found the record under its own name, so there are still the three written
  // above and #1 keeps its 7.
  ASSERT_EQ(World().stamina_Inventory.datas.size(), 3u) << "no group made a record of its own";
  EXPECT_EQ(World().stamina_Inventory.GetData("Worker Group #1")->stamina, 7);

  // Group #1 is full (3 a group here): a fourth worker naming it goes to a new group.
  Save_Workers::Data extra = Record("WORKER_6", C::Woodcutter);
  extra.workerGroupName = "Worker Group #1";
  World().save_Workers.datas.push_back(extra);
  Worker* overflow = Hire(C::Woodcutter, &World().save_Workers.datas.back());
  ASSERT_NE(overflow, nullptr);
  EXPECT_EQ(overflow->DynamicWorkerGroup()->gameObject().Name(), "Worker Group #0") << "the next woodcutter group";
  // A miner naming a woodcutter group does not join it.
  Save_Workers::Data miner = Record("WORKER_8", C::Miner);
  // Group #0 is full by now, but its class already rules it out: the miner falls back to the
  // miners' group #2, which has two places left.
  miner.workerGroupName = "Worker Group #0";
  World().save_Workers.datas.push_back(miner);
  EXPECT_EQ(Hire(C::Miner, &World().save_Workers.datas.back())->DynamicWorkerGroup()->gameObject().Name(),
            "Worker Group #2");
}

// A new group is numbered by the groups listed, skipping numbers a listed group or a stamina
// record of the world holds, so it never inherits a gone group's stamina and replay record.
TEST_F(KingHireTest, ANewGroupTakesTheNextNumberNoGroupOrStaminaRecordHolds) {
  World().stamina_Inventory.AddData("Worker Group #1", 3);
  auto groupOf = [&](Worker* w) { return w->DynamicWorkerGroup()->gameObject().Name(); };
  // Farmers are used because each opens a group. With no group listed the number starts at 0; with
  // one listed it starts at 1, which the stamina record holds, so the second farmer gets 2.
  Worker* first = HireKind(*king_, C::Farmer);
  EXPECT_EQ(groupOf(first), "Worker Group #0");
  EXPECT_EQ(groupOf(HireKind(*king_, C::Farmer)), "Worker Group #2") << "#1 is a stamina record's";
  // The frame lets the destroyed group drop out of the king's list. One listed group then makes
  // the search start at 1 again, and the number 0 is not looked at although no group bears it now.
  Destroy(&first->DynamicWorkerGroup()->gameObject());
  StepFrames(1);
  // One group is left: #1 (stamina record) and #2 (a group) are taken.
  EXPECT_EQ(groupOf(HireKind(*king_, C::Farmer)), "Worker Group #3");
  // Each new group made its own record; the one of #1 was left as it was.
  std::vector<std::string> records;
  for (const auto& d : World().stamina_Inventory.datas) records.push_back(d.workerGroupName);
  // The list is in order of creation: the record written by the test first, then one for each
  // group as it was made.
  EXPECT_EQ(records,
            (std::vector<std::string>{"Worker Group #1", "Worker Group #0", "Worker Group #2", "Worker Group #3"}));
  EXPECT_EQ(World().stamina_Inventory.GetData("Worker Group #1")->stamina, 3);
}

TEST_F(KingHireTest, ASavedWorkerOfAnUnknownClassIsSkippedAndKeptInTheSave) {
  // Keeps the logged entries, so the test can see that a skipped worker is reported and not
  // dropped in silence.
  struct Lines : engine::LogSink {
    std::vector<engine::LogEntry> entries;
    void Write(const engine::LogEntry& e) override { entries.push_back(e); }
  };
  auto lines = std::make_shared<Lines>();
  engine::Log::AddSink(lines);
  // One record has a class the game does not know, the other a known class with an unknown
  // subclass; either is enough to skip the worker.
  for (auto [classes, sub] : {std::pair{static_cast<C>(77), S::None}, std::pair{C::Woodcutter, static_cast<S>(40)}}) {
    Save_Workers::Data odd = Record("WORKER_9", classes);
    odd.subClasses = sub;
    World().save_Workers.datas.push_back(odd);
    EXPECT_EQ(Hire(classes, &World().save_Workers.datas.back()), nullptr);
  }
  // Taken out before the entries are read, so nothing further is written to the sink.
  engine::Log::RemoveSink(lines);
  EXPECT_TRUE(king_->WorkerGroups().empty());
  // WORKER_7 and the two odd records. Skipping a worker must not delete its row, or saving
  // afterwards would lose it for good.
  EXPECT_EQ(World().save_Workers.datas.size(), 3u) << "the records stay for a version that knows them";
  int skipped = 0;
  // Counts the entries that name the worker, one for each refused hire, however many other entries
  // were logged.
  for (const auto& e : lines->entries) skipped += e.text.find("WORKER_9") != std::string::npos;
  EXPECT_EQ(skipped, 2);
}

// Workers bought while the world was away come in at the throne; an entry stays until its
// worker exists.
TEST_F(KingHireTest, BoughtWorkersComeInAndOnlyMadeOnesLeaveTheList) {
  // The unknown class sits in the middle, so the entries on both sides must be handled without it
  // stopping the walk or being removed with them.
  World().iapWorkersToSpawn = {C::Woodcutter, static_cast<C>(77), C::Miner};
  king_->IAPRewardHelper();
  EXPECT_EQ(World().iapWorkersToSpawn, std::vector<C>{static_cast<C>(77)});
  // WORKER_7 keeps row 0; the miner and the woodcutter were appended after it, last entry first.
  ASSERT_EQ(World().save_Workers.datas.size(), 3u);
  EXPECT_EQ(World().save_Workers.datas[1].worker_Group_Type, C::Miner) << "walked from the last entry";
  EXPECT_TRUE(World().save_Workers.datas[1].isExtra);
  EXPECT_EQ(World().save_Workers.datas[2].worker_Group_Type, C::Woodcutter);
}

TEST_F(KingHireTest, TheCounterShowsTheSavedRecordsAndTellsTheListeners) {
  auto* text = GameObject::Create("Count")->AddComponent<engine::Text>();
  auto* counter = GameObject::Create("Counter")->AddComponent<Worker_Count>();
  counter->_workerAmountText = text;
  int raised = 0;
  // Kept in a local, so the lambda holding a reference to raised stops listening when the test
  // ends.
  auto sub = King::onWorkerCapacityChange.Subscribe([&] { ++raised; });
  HireKind(*king_, C::Woodcutter);
  // The number comes from the rows in the save: WORKER_7 is counted although no live worker was
  // made for it.
  EXPECT_EQ(text->text(), "2") << "WORKER_7 and WORKER_8";
  EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace thornveil

namespace thornveil {
namespace {

// A job seeker declined but asked to stay waits on at the throne; one sent away leaves the
// registry, goes, and takes its emptied group with it.
TEST_F(KingHireTest, ADeclinedJobSeekerStaysOrLeavesWithItsEmptiedGroup) {
  // Put into the newcomers' list by hand, without a visitor's step, to test the rejection alone.
  auto* seeker = GameObject::Create("Seeker")->AddComponent<Worker>();
  king_->_newComerWorkers.emplace_back(seeker);
  // While a job seeker waits at the throne, no other may come.
  EXPECT_FALSE(king_->IsWanderingWorkerSpawnable());
  // No group goes with the seeker here, and the third argument asks it to stay.
  king_->RejectWanderingWorker(nullptr, seeker, true, false);
  StepFrames(1);
  ASSERT_EQ(king_->NewComerWorkers().size(), 1u);
  EXPECT_EQ(king_->NewComerWorkers()[0].Get(), seeker);
  EXPECT_TRUE(seeker->IsIdleNearKing());

  Worker* hired = HireKind(*king_, C::Farmer);
  Worker_Group* group = hired->DynamicWorkerGroup();
  // Removing the only member leaves an empty group behind, which is then handed over with the
  // rejected seeker.
  group->RemoveWorker(hired);
  king_->RejectWanderingWorker(group, seeker, false, false);
  // A new seeker may come at once. The list and the emptied group are looked at only after a
  // frame, when the destroyed objects are gone.
  EXPECT_TRUE(king_->IsWanderingWorkerSpawnable());
  EXPECT_FALSE(seeker->IsIdleNearKing());
  StepFrames(1);
  EXPECT_TRUE(king_->NewComerWorkers().empty());
  EXPECT_TRUE(king_->WorkerGroups().empty()) << "the emptied group went";
}

}  // namespace
}  // namespace thornveil

namespace thornveil {
namespace {

// The hiring king over an idle area of one centre set by the throne and three queue spots; each
// ask of the step runner is recorded.
class KingIdleTest : public KingHireTest {
 protected:
  KingIdleTest() {
    GameObject* object = GameObject::Create("IdleArea");
    // The one centre set has two standing spots, so a single group can be centred and the next
    // must queue.
    Action_Positions::AddSpotSet(*GameObject::Create("Center_0", object), "idle", {{-3, 0, 4}, {-3, 0, 5}});
    Action_Positions::AddWithPoints<Action_Positions>(*GameObject::Create("Queue", object),
                                                      {{2, 0, 4}, {3, 0, 4}, {4, 0, 4}});
    area_ = Idle_Position::Build(*object);
    // Replaces the hook through which a group asks for a request; keeping the pointers in order
    // shows who asked and how often.
    Worker_Group::groupReadyToOrder = [this](Worker_Group* g, bool, bool) { asked_.push_back(g); };
  }
  // Tells where a group waits by its idle set: a centre set belongs to the area, while a queued
  // group has a temporary one. Without a set it answers "none".
  static std::string Spot(const Worker_Group* g) {
    const King_Idle_Positions* set = g->IdlePositions();
    return !set ? "none" : set->IsTemporary() ? "temporary" : "centre";
  }
  Idle_Position* area_ = nullptr;
  std::vector<Worker_Group*> asked_;
};

// A group holds its idle spot from its creation, restored or new: the first takes the centre set
// and, once its members stand there, asks for a request; the next waits at its own set at the
// end of the queue, its members on the queue spots, and is not asked.
TEST_F(KingIdleTest, ANewOrRestoredGroupStandsAtItsIdleSpotAndOnlyACentreGroupAsks) {
  Save_Workers::Data& saved = World().save_Workers.datas[0];
  // A name with a number of its own, so the group is made from the record's name on restoring and
  // then given a spot like a new one.
  saved.workerGroupName = "Worker Group #4";
  Worker* restored = Hire(C::Miner, &saved);
  ASSERT_NE(restored, nullptr);
  Worker_Group* centre = restored->DynamicWorkerGroup();
  EXPECT_EQ(Spot(centre), "centre");
  EXPECT_EQ(centre->transform().Position(), centre->IdlePositions()->transform().Position())
      << "the group object stands at its set";
  // A farmer opens its own group, and the centre is taken, so this one has to queue.
  Worker* queuedWorker = HireKind(*king_, C::Farmer);
  Worker_Group* queued = queuedWorker->DynamicWorkerGroup();
  EXPECT_EQ(Spot(queued), "temporary");
  ASSERT_EQ(area_->WorkerGroupsInTemporaryIdlePosition().size(), 1u);
  EXPECT_EQ(area_->WorkerGroupsInTemporaryIdlePosition()[0].Get(), queued);
  // Long enough for both workers to walk to their spots. A group asks only when its members have
  // arrived, so the hook must hold exactly one entry by then.
  StepSeconds(8.0);
  EXPECT_EQ(asked_, std::vector<Worker_Group*>{centre}) << "asked once its member arrived; the queued one never";
  // Measured from the midpoint of the two centre spots at z = 4 and z = 5, so either of them, half
  // a unit away, is accepted.
  EXPECT_LT(glm::distance(restored->transform().Position(), glm::vec3(-3, 0, 4.5f)), 1.0f);
  EXPECT_LT(glm::distance(queuedWorker->transform().Position(), glm::vec3(2, 0, 4)), 0.2f) << "first queue spot";
}

// A worker hired into a group at work goes to help with the work instead of walking home.
TEST_F(KingIdleTest, AWorkerJoiningAGroupAtWorkHelpsWithTheWork) {
  Worker* first = HireKind(*king_, C::Woodcutter);
  Worker_Group* group = first->DynamicWorkerGroup();
  auto* tree = GameObject::Create("Tree")->AddComponent<Object_Resources>();
  tree->worker_Group_Type = C::Woodcutter;
  tree->transform().SetPosition({6, 0, 4});
  // Enough hp that the tree still stands, and the order is still open, when the helper arrives a
  // few frames later.
  tree->_maxHp = 100.0f;
  group->AddQueueList(C::Woodcutter, {Handle<Object_Resources>(tree)}, false, false, -1, -1, false, true, 0.0f, false);
  ASSERT_FALSE(group->IsJobDone());
  StepFrames(2);
  // Forgets what the group asked before the order, so an entry found below could only come from
  // the helper's joining.
  asked_.clear();
  Worker* helper = HireKind(*king_, C::Woodcutter);
  ASSERT_EQ(helper->DynamicWorkerGroup(), group);
  StepFrames(2);
  // Its order being open shows it was given the work, and the empty list shows the group was not
  // treated as one ready for a request.
  EXPECT_FALSE(helper->IsOrderFinished()) << "sent to the tree";
  EXPECT_TRUE(asked_.empty());
}

// A hunter or dino fighter comes with its fighting body, so its new group is healthy; a dino
// fighter of the second style fights with that style's record.
TEST_F(KingHireTest, AHiredHunterHasItsFightingBodyAndItsGroupIsHealthy) {
  holder_->GameDatabase = std::make_shared<Game_Database>();
  // Gives the second style a value of its own. The hunter's data stays at its defaults, so its
  // expected maximum is 0.
  holder_->GameDatabase->dinoFighterStyle2Data.hp = 40.0f;
  struct Case {
    const char* name;
    C classes;
    S sub;
    float hp;
  } cases[] = {{"hunter", C::Hunter, S::None, 0.0f},
               {"dino fighter, second style", C::DinoFighter, S::PetDinoStyle2, 40.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Worker* w = HireKind(*king_, c.classes, c.sub);
    ASSERT_NE(w, nullptr);
    Worker_Group* group = w->DynamicWorkerGroup();
    ASSERT_NE(w->worker_Hunter.Get(), nullptr);
    EXPECT_EQ(w->worker_Hunter->worker.Get(), w);
    ASSERT_EQ(group->Hunters().size(), 1u);
    EXPECT_EQ(group->Hunters()[0].Get(), w->worker_Hunter.Get());
    // Even the hunter, whose maximum is 0 hp here, must not be taken for hurt.
    EXPECT_FALSE(group->IsAnyWorkerHurt());
    EXPECT_FLOAT_EQ(w->worker_Hunter->MaxHp(), c.hp);
  }
  EXPECT_EQ(king_->GetHurtWorkerGroupCount(), 0);
  EXPECT_EQ(HireKind(*king_, C::Woodcutter)->worker_Hunter.Get(), nullptr) << "a woodcutter fights with no body";
}

}  // namespace
}  // namespace thornveil

namespace thornveil {
namespace {

// Which group an order may go to: a centre group with its bubble up and every hand idle and
// unhurt, with stamina left and nobody waiting to heal; a queued group only when the caller
// takes groups at temporary spots, and then without a bubble.
TEST_F(KingIdleTest, AnIdleGroupIsOfferedOnlyWhenItCanTakeTheOrderNow) {
  holder_->GameDatabase = std::make_shared<Game_Database>();  // the stamina table: 6 boxes a woodcutter group
  holder_->GameDatabase->stamina_List.boxDatas.woodcutter = 6;
  // Two members in one group, so a case can spoil the second and show that each hand must be idle,
  // not just the first.
  Worker* a0 = HireKind(*king_, C::Woodcutter);
  Worker* a1 = HireKind(*king_, C::Woodcutter);
  Worker_Group* centre = a0->DynamicWorkerGroup();
  // The hero mark forces a second group of the same class; with the single centre taken, it
  // becomes the queued one.
  Worker_Group* queued = HireKind(*king_, C::Woodcutter, S::None, true)->DynamicWorkerGroup();
  ASSERT_EQ(Spot(centre), "centre");
  ASSERT_EQ(Spot(queued), "temporary");
  // Gives both groups time to reach their spots, since a walking member rules its group out.
  StepSeconds(6.0);
  // The bubble as it shows over the group: its pivot up.
  GameObject* bubble = GameObject::Create("Bubble pivot");
  centre->_workerGroupHover->_pivotHover = bubble;
  // The starting point of the cases: the centre group is offered. Without it a refusal below could
  // have some other cause.
  ASSERT_EQ(king_->GetIdleWorkerGroup(C::Woodcutter, false, false), centre);
  EXPECT_EQ(king_->GetIdleWorkerGroup(C::Miner, false, false), nullptr) << "another class";
  EXPECT_EQ(king_->GetIdleWorkerGroup(C::Woodcutter, false, true), nullptr) << "dino workers only";

  const std::string name = centre->gameObject().Name();
  ASSERT_NE(World().stamina_Inventory.GetData(name), nullptr) << "made with the group";
  struct Case {
    const char* name;
    // spoil takes away one condition and mend puts it back. The cases share the two groups, so a
    // mend that left something broken would spoil the cases after it.
    std::function<void()> spoil, mend;
  } cases[] = {
      {"its bubble hidden", [&] { bubble->SetActive(false); }, [&] { bubble->SetActive(true); }},
      {"in the request panel", [&] { centre->IsUsingRequestPanel(true); }, [&] { centre->IsUsingRequestPanel(false); }},
      {"a member hurt", [&] { a1->WorkerHurt()->TakeDamage(nullptr, 9999.0f, 0); },
       [&] { a1->WorkerHurt()->FinishHealing(false); }},
      {"no stamina left", [&] { World().stamina_Inventory.GetData(name)->stamina = 0; },
       [&] { World().stamina_Inventory.GetData(name)->stamina = 6; }},
      {"a member walking",
       [&] {
         a1->ObjectMovement()->Move({9, 0, 9}, nullptr, 0.1f);
       },
       [&] { a1->StopAllWork(); }},
      {"a member waiting for a house",
       [&] {
         // The two hooks together describe a1 as waiting without a house of its own; clearing the
         // first is enough to end the wait.
         Worker_Group::isWorkerWaitingForHouse = [a1](const Worker* w) { return w == a1; };
         Worker_Group::isWorkerAssignedToHouse = [](const Worker*) { return false; };
       },
       [&] { Worker_Group::isWorkerWaitingForHouse = nullptr; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.spoil();
    EXPECT_FALSE(king_->IsWorkerGroupAvailable(centre, C::Woodcutter, false, true));
    EXPECT_EQ(king_->GetIdleWorkerGroup(C::Woodcutter, false, false), nullptr);
    // The same question, now with temporary spots allowed, must skip the spoiled centre group and
    // give the queued one.
    EXPECT_EQ(king_->GetIdleWorkerGroup(C::Woodcutter, true, false), queued) << "the queued one, bubble or not";
    c.mend();
    // Confirms the mend: the centre group is on offer again before the next condition is broken.
    EXPECT_EQ(king_->GetIdleWorkerGroup(C::Woodcutter, false, false), centre);
  }
}

// The group look-ups over the registry: by a first member's uid, a random one of a class (or of
// any, or only among those at work), the saved worker counts, and the builders' upgrade targets.
TEST_F(KingHireTest, TheGroupLookUpsAnswerFromTheRegistry) {
  Worker* first = HireKind(*king_, C::Woodcutter);
  Worker* second = HireKind(*king_, C::Woodcutter);
  Worker_Group* woodcutters = first->DynamicWorkerGroup();
  Worker* builder = HireKind(*king_, C::Builder);
  Worker_Group* builders = builder->DynamicWorkerGroup();
  Worker_Group* otherBuilders = HireKind(*king_, C::Builder)->DynamicWorkerGroup();
  // An extra woodcutter joins as the third member of the same group, so the number of groups stays
  // at three.
  king_->AddWorker(C::Woodcutter, nullptr, false, true, nullptr, false, false, glm::vec3(0.0f), 0.0f, 0.0f, false,
                   S::None, false);

  EXPECT_EQ(king_->GetWorkerGroupByWorkerUID(first->SaveData()->uid), woodcutters);
  EXPECT_EQ(king_->GetWorkerGroupByWorkerUID(second->SaveData()->uid), nullptr) << "only a group's first member";
  EXPECT_EQ(king_->GetWorkerGroupByWorkerUID("WORKER_404"), nullptr);

  EXPECT_EQ(king_->GetRandomWorkerGroup(C::Miner, false, false, false), nullptr);
  EXPECT_EQ(king_->GetRandomWorkerGroup(C::Woodcutter, false, false, false), woodcutters);
  std::set<Worker_Group*> drawn;
  // Three groups are listed, so with even draws the chance that sixty of them miss one is below
  // one in a billion. The class given is ignored when the last argument takes any.
  for (int i = 0; i < 60; ++i) drawn.insert(king_->GetRandomWorkerGroup(C::Miner, false, false, true));
  EXPECT_EQ(drawn.size(), king_->WorkerGroups().size()) << "any class: every group can come";
  EXPECT_EQ(king_->GetRandomWorkerGroup(C::Woodcutter, true, true, false), nullptr) << "none at work";
  auto* tree = GameObject::Create("Tree")->AddComponent<Object_Resources>();
  tree->worker_Group_Type = C::Woodcutter;
  tree->_maxHp = 100.0f;
  woodcutters->AddQueueList(C::Woodcutter, {Handle<Object_Resources>(tree)}, false, false, -1, -1, false, true, 0.0f,
                            false);
  // No group of miners exists, so the answer shows that the class is ignored. Ten draws in a row
  // giving the woodcutters show that idle groups are left out.
  for (int i = 0; i < 10; ++i) EXPECT_EQ(king_->GetRandomWorkerGroup(C::Miner, true, true, true), woodcutters);

  // WORKER_7, two woodcutters and two builders; the extra woodcutter only with extras.
  EXPECT_EQ(king_->GetCurrentWorkersCountNotCountExtra(), 5);
  EXPECT_EQ(king_->GetCurrentWorkersCount(), 6);

  auto* house = GameObject::Create("House")->AddComponent<Object_Resources>();
  EXPECT_FALSE(king_->IsAnyBuilderUpgradingTarget(house));
  // Sets the target alone, without an order, because the question is about what a builders' group
  // is upgrading.
  builders->TargetToUpgrade(house);
  EXPECT_TRUE(king_->IsAnyBuilderUpgradingTarget(house));
  EXPECT_FALSE(king_->IsAnyBuilderUpgradingTarget(house, builders)) << "the asking group itself";
  EXPECT_TRUE(king_->IsAnyBuilderUpgradingTarget(house, otherBuilders));
  EXPECT_FALSE(king_->IsAnyBuilderUpgradingTarget(nullptr));
  // An asker passed as null is not the same as one left out: the call without a second argument
  // answers true for this house, this one false.
  EXPECT_FALSE(king_->IsAnyBuilderUpgradingTarget(house, nullptr));
  // Without a save the answer comes from the live members, three woodcutters and two builders.
  // WORKER_7 has no live worker and drops out, and the extra is counted by both methods.
  SaveStatic::SetSave(nullptr);
  EXPECT_EQ(king_->GetCurrentWorkersCount(), 5) << "without a save, the members of the groups";
  EXPECT_EQ(king_->GetCurrentWorkersCountNotCountExtra(), 5);
}

}  // namespace
}  // namespace thornveil

namespace thornveil {
namespace {

// Visitors at the throne by the step they come for: an explorer or a wiseman goes to its holder
// (a healer to the healers), anyone else is a job seeker of its class among the newcomers; a
// hunter seeker brings its fighting body.
TEST_F(KingHireTest, AVisitorJoinsTheListItsStepNames) {
  holder_->GameDatabase = std::make_shared<Game_Database>();
  auto* explorers = GameObject::Create("Explorers")->AddComponent<King_Explorer_Worker_Holder>();
  auto* wisemen = GameObject::Create("Wisemen")->AddComponent<King_Wiseman_Worker_Holder>();
  king_->king_Explorer_Worker_Holder = explorers;
  king_->king_Wiseman_Worker_Holder = wisemen;
  using A = Deck_Data::Action;
  struct Case {
    const char* name;
    A action;
    const char* code;
    C classes;
    const char* objectName;
    C made;
    // A pointer to the live list, so it can be read after the visitor has been added; an explorer,
    // wiseman or healer must not turn up among the newcomers.
    const std::vector<Handle<Worker>>* list;
    GameObject* parent;
  } cases[] = {
      {"explorer", A::Explore, "", C::Explorer, "Explorer Worker", C::Explorer, &explorers->_workers,
       &explorers->gameObject()},
      {"wiseman", A::Wiseman, "", C::Hunter, "Wiseman Worker", C::Wiseman, &wisemen->_wisemans, &wisemen->gameObject()},
      {"healer", A::Wiseman, "heal", C::Hunter, "Wiseman Worker", C::Wiseman, &wisemen->_wisemanHealers,
       &wisemen->gameObject()},
      {"job seeker", A::NewWorker, "", C::Miner, "Worker (Miner)", C::Miner, &king_->NewComerWorkers(),
       &king_->gameObject()},
      {"hunter seeker", A::NewWorker, "", C::Hunter, "Worker (Hunter)", C::Hunter, &king_->NewComerWorkers(),
       &king_->gameObject()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Deck_Data::Step step;
    step.action = c.action;
    step.actionCode = c.code;
    step.classes = c.classes;
    // The class asked for is not always the class made: a wiseman's step given with Hunter still
    // makes a Wiseman, so the step decides there and the class counts only for job seekers.
    Worker* w = king_->AddWanderingWorker(c.classes, nullptr, {3, 0, 7}, step);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->gameObject().Name(), c.objectName);
    EXPECT_EQ(w->PureClasses(), c.made);
    EXPECT_EQ(w->gameObject().Parent(), c.parent);
    ASSERT_FALSE(c.list->empty());
    EXPECT_EQ(c.list->back().Get(), w);
    EXPECT_EQ(w->transform().Position(), glm::vec3(3, 0, 7));
    EXPECT_EQ(w->Step().action, c.action);
    EXPECT_EQ(w->DynamicWorkerGroup(), nullptr) << "no group until hired";
    // The fighting body goes with the class made, so a wiseman asked for as Hunter gets none.
    EXPECT_EQ(w->worker_Hunter.Get() != nullptr, c.made == C::Hunter);
  }
  EXPECT_EQ(king_->WorkerGroups().size(), 0u);
  EXPECT_FALSE(king_->IsWanderingWorkerSpawnable()) << "job seekers wait at the throne";
}

// A job seeker declined but asked to stay offers itself again: a bubble with its step over it.
TEST_F(KingHireTest, ADeclinedJobSeekerThatStaysShowsItsBubbleAgain) {
  // The pool has to exist before the rejection, since the bubble is drawn from it and its list of
  // objects in use is read below.
  auto* pool = Wandering_Worker_Bubble_Pooling::Build(nullptr);
  Deck_Data::Step step;
  step.action = Deck_Data::Action::NewWorker;
  step.classes = C::Harvester;
  Worker* seeker = king_->AddWanderingWorker(C::Harvester, nullptr, {1, 0, 6}, step);
  ASSERT_NE(seeker, nullptr);
  king_->RejectWanderingWorker(nullptr, seeker, true, false);
  // Exactly one bubble is up after the rejection, so the seeker is not offered twice.
  ASSERT_EQ(pool->UsingObjects().size(), 1u);
  GameObject* shown = pool->UsingObjects()[0].Get();
  auto* bubble = shown->GetComponent<Wandering_Worker_Bubble>();
  ASSERT_NE(bubble, nullptr);
  EXPECT_TRUE(bubble->IsShowing());
  EXPECT_EQ(bubble->Step().classes, C::Harvester);
  // The seeker stands at z = 6, and the bubble is lifted along z, to 8.
  EXPECT_EQ(shown->transform().Position(), glm::vec3(1, 0, 8)) << "two above the seeker";
  StepFrames(1);
  EXPECT_EQ(king_->NewComerWorkers().size(), 1u) << "it stays";
}

// Fire or shock sends the king running: the walking king shows, set up once, and the seated one
// goes quiet; back on the throne it is the other way round.
TEST_F(KingHireTest, TheWalkingKingTakesTheSeatedKingsPlaceAndGivesItBack) {
  // The seated figure is a child object of its own, so hiding it leaves the king's object, which
  // runs the component, active.
  auto* seatedObject = GameObject::Create("Seated", &king_->gameObject());
  king_->kingAnimator = seatedObject->AddComponent<Animator>();
  Unit_Templates::RegisterTemplates();
  const Template unit{Unit_Templates::WORKER_TEMPLATE, nullptr};
  GameObject* walkingObject = TemplateLibrary::Instantiate(&unit, &king_->gameObject());
  // The walking king starts hidden, as he does while the seated one is shown; the first switch has
  // to activate him and set him up.
  walkingObject->SetActive(false);
  king_->_kingWorker = walkingObject->GetComponent<Worker>();
  king_->SetKingWorkerActive(true);
  EXPECT_TRUE(king_->IsKingWorkerInit());
  EXPECT_TRUE(walkingObject->ActiveSelf());
  EXPECT_FALSE(seatedObject->ActiveSelf());
  EXPECT_EQ(king_->KingWorker()->PureClasses(), C::King);
  king_->SetKingWorkerActive(false);
  EXPECT_FALSE(walkingObject->ActiveSelf());
  EXPECT_TRUE(seatedObject->ActiveSelf());
  // Only the two figures trade places. If the king's own object went inactive, both children would
  // vanish with it.
  EXPECT_TRUE(king_->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace thornveil

namespace thornveil {
namespace {

// A worker hired with focus takes the camera; one hired without leaves it where it is.
TEST_F(KingHireTest, AFocusedHireTakesTheCamera) {
  auto* follow = GameObject::Create("Camera")->AddComponent<Camera_Follow_Target>();
  Worker* quiet = HireKind(*king_, C::Miner);
  ASSERT_NE(quiet, nullptr);
  // The camera follows nothing before the focused hire, so a target found afterwards is that
  // hire's doing.
  EXPECT_EQ(follow->Target(), nullptr);
  Worker* focused = king_->AddWorker(C::Miner, nullptr, false, false, nullptr, true, false, glm::vec3(0.0f), 0.0f, 0.0f,
                                     false, S::None, false);
  ASSERT_NE(focused, nullptr);
  EXPECT_EQ(follow->Target(), &focused->gameObject());
}

}  // namespace
}  // namespace thornveil
