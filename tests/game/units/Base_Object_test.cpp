/*
 * Checks what a unit does to the save when it falls or is hurt in a battle, and how it handles
 * damage over time, skill points, its sibling components and flying drops. The save tests reach
 * the workers through the global SaveStatic, search the current world before the others, and read
 * the results from the save and from the battle controller's revive list. The remaining tests set
 * the sense's flags and values directly and watch what the unit makes of them.
 */
#include "game/units/Base_Object.hpp"

#include <gtest/gtest.h>

#include "game/autobattler/AutoBattlerController.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/units/Object_Animation.hpp"
#include "game/units/Object_Facing.hpp"
#include "game/units/WorkerSense.hpp"
#include "tests/game/presentation/Hud_Fixture.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using worker_group::Classes;
using worker_group::SubClasses;

class BaseObjectTest : public testing::EngineTest {
 protected:
  // The frame step lets the new unit go through its first frame before a test touches it.
  BaseObjectTest() {
    auto* o = GameObject::Create("Unit");
    unit_ = o->AddComponent<Base_Object>();
    StepFrames(1);
  }
  // SaveStatic holds a plain pointer to save_, so it is cleared here, before the member itself is
  // destroyed.
  ~BaseObjectTest() override { SaveStatic::SetSave(nullptr); }

  // Worlds 0 and 1 each with a miner, a hero miner and a woodcutter; the player is in world 1.
  void TwoWorlds() {
    for (int world : {0, 1}) {
      save_.InitializeWorldData(world, 0);
      auto& workers = save_.GetWorldData(world)->save_Workers;
      workers.AddWorker(Classes::Miner, "0", "", false, "", false, false, SubClasses::None);
      workers.AddWorker(Classes::Miner, "1", "", false, "", false, true, SubClasses::None);
      workers.AddWorker(Classes::Woodcutter, "2", "", false, "", false, false, SubClasses::None);
    }
    // Both worlds hold equal workers, so making world 1 current tells a search that starts there
    // from one that simply begins at world 0.
    save_.currentWorld = 1;
    SaveStatic::SetSave(&save_);
  }
  std::vector<Save_Workers::Data>& Workers(int world) { return save_.GetWorldData(world)->save_Workers.datas; }

  Base_Object* unit_ = nullptr;
  Save save_;
};

TEST_F(BaseObjectTest, AFallenFightersRecordLeavesTheCurrentWorldFirst) {
  TwoWorlds();
  auto* battle = GameObject::Create("Battle")->AddComponent<AutoBattlerController>();
  // The last argument asks for a hero, so the plain miner WORKER_0 is passed over and WORKER_1
  // goes, leaving 0 and 2 in their old order.
  unit_->DeleteFromSave(Classes::Miner, SubClasses::None, false, true);
  EXPECT_EQ(Workers(0).size(), 3u) << "another world's worker is left alone";
  ASSERT_EQ(Workers(1).size(), 2u);
  EXPECT_EQ(Workers(1)[0].uid, "WORKER_0");
  EXPECT_EQ(Workers(1)[1].uid, "WORKER_2");
  ASSERT_EQ(battle->reviveDatas.size(), 1u);
  EXPECT_EQ(battle->reviveDatas[0].world, 1);
  ASSERT_EQ(battle->reviveDatas[0].deadWorkerList.size(), 1u);
  EXPECT_EQ(battle->reviveDatas[0].deadWorkerList[0].uid, "WORKER_1");

  // None left here: the next world in save order gives its record.
  unit_->DeleteFromSave(Classes::Miner, SubClasses::None, false, true);
  EXPECT_EQ(Workers(0).size(), 2u);
  EXPECT_EQ(battle->reviveDatas.back().world, 0);
  // Neither world has a hunter, so the two revive records from before stay the only ones.
  unit_->DeleteFromSave(Classes::Hunter, SubClasses::None, false, false);
  EXPECT_EQ(battle->reviveDatas.size(), 2u) << "no match changes nothing";
}

TEST_F(BaseObjectTest, TheHurtFlagGoesToTheFirstMatchingWorkerThatDiffers) {
  TwoWorlds();
  unit_->AutoBattlerSetHurt(Classes::Miner, SubClasses::None, false, false, true);
  EXPECT_TRUE(Workers(1)[0].isHurt);
  EXPECT_FALSE(Workers(0)[0].isHurt);
  // The same call moves on because a worker that already has the wanted flag is skipped: world 1's
  // miner is hurt, so world 0's is marked.
  unit_->AutoBattlerSetHurt(Classes::Miner, SubClasses::None, false, false, true);
  EXPECT_TRUE(Workers(0)[0].isHurt) << "the current world's is hurt already";
  // Clearing searches in the same order, so the current world's miner recovers first and world 0's
  // stays hurt.
  unit_->AutoBattlerSetHurt(Classes::Miner, SubClasses::None, false, false, false);
  EXPECT_FALSE(Workers(1)[0].isHurt);
  EXPECT_TRUE(Workers(0)[0].isHurt);
}

// A fighter's fall takes a worker that could have fought, never a tired or healing one; a stop in
// a battle takes back only the marks the battle made.
TEST_F(BaseObjectTest, AFallTakesAWorkerThatCouldFightAndAStopClearsOnlyTheBattlesMarks) {
  // The first miner cannot fight; the second is the one taken.
  struct Case {
    const char* name;
    bool isDelete;
  } cases[] = {{"removed", true}, {"hurt", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Save save;
    save.InitializeWorldData(0, 0);
    // This refers to the vector itself, not to its elements, so it stays valid while workers are
    // added, removed and revived below.
    auto& workers = save.GetWorldData(0)->save_Workers.datas;
    save.GetWorldData(0)->save_Workers.AddWorker(Classes::Miner, "0", "", false, "", false, false, SubClasses::None);
    save.GetWorldData(0)->save_Workers.AddWorker(Classes::Miner, "1", "", false, "", false, false, SubClasses::None);
    SaveStatic::SetSave(&save);
    // Each round gives worker 0 exactly one reason not to fight and resets the other two, so a
    // search that forgets one of the three takes the wrong worker in that round.
    for (const char* reason : {"tired", "healing", "hurt"}) {
      SCOPED_TRACE(reason);
      workers[0].isTire = std::string(reason) == "tired";
      workers[0].healTimer = std::string(reason) == "healing" ? 30.0f : 0.0f;
      workers[0].isHurt = std::string(reason) == "hurt";
      auto* battle = GameObject::Create("Battle")->AddComponent<AutoBattlerController>();
      if (c.isDelete) {
        // Both miners match by class; only the ability to fight makes WORKER_1 the one removed.
        unit_->DeleteFromSave(Classes::Miner, SubClasses::None, false, false);
        ASSERT_EQ(workers.size(), 1u);
        EXPECT_EQ(workers[0].uid, "WORKER_0");
        // The second call has to find nothing left to revive, or WORKER_1 would be in the save
        // twice. Reviving also restores the two workers that the next reason starts from.
        battle->ReviveAllNow();
        battle->ReviveAllNow();
        ASSERT_EQ(workers.size(), 2u) << "back once";
        EXPECT_EQ(workers[1].uid, "WORKER_1");
      } else {
        unit_->AutoBattlerSetHurt(Classes::Miner, SubClasses::None, false, false, true);
        EXPECT_TRUE(workers[1].isHurt);
        // The first call clears the battle's mark on worker 1. The second finds no mark of the
        // battle's left and must not go on to worker 0, whose hurt flag was there before.
        unit_->AutoBattlerSetHurt(Classes::Miner, SubClasses::None, false, false, false);
        unit_->AutoBattlerSetHurt(Classes::Miner, SubClasses::None, false, false, false);
        EXPECT_FALSE(workers[1].isHurt);
        EXPECT_EQ(workers[0].isHurt, std::string(reason) == "hurt") << "the village's own mark stays";
      }
      // Each reason gets a fresh controller, so marks and revive records do not carry over.
      Destroy(&battle->gameObject());
      StepFrames(1);
    }
    // The save is local to this pass of the loop, so the global pointer is dropped before it goes
    // out of scope.
    SaveStatic::SetSave(nullptr);
  }
}

// Damage needs the sense to be in use and the unit to be a zombie or a fighter. The third row has
// a zombie without the sense, the fourth a sense that is neither, and both keep their 10 HP.
TEST_F(BaseObjectTest, OnlyAZombieOrFighterDrivenByItsSenseTakesDamageOverTime) {
  auto* sense = unit_->gameObject().AddComponent<WorkerSense>();
  unit_->_workerSense = sense;
  struct Case {
    bool isSenseUsing, isZombie, isAutoBattler;
    float hpAfter;
  } cases[] = {
      {true, true, false, 7.0f}, {true, false, true, 7.0f}, {false, true, false, 10.0f}, {true, false, false, 10.0f}};
  for (const Case& c : cases) {
    unit_->isSenseUsing = c.isSenseUsing;
    unit_->senseHp = 10.0f;
    sense->isZombie = c.isZombie;
    sense->isAutoBattler = c.isAutoBattler;
    unit_->AddDamageOverTimeDebuff(Object_Buff::BuffType::Burning, 3.0f, 0.5f, 0.7f);
    EXPECT_TRUE(unit_->Enabled()) << "adding the effect wakes the unit";
    // One second is long enough for the effect to end. Exactly one hit of 3 lands, 10 - 3 = 7, and
    // with no effect left the unit switches itself off again.
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(unit_->senseHp, c.hpAfter) << c.isSenseUsing << c.isZombie << c.isAutoBattler;
    EXPECT_FALSE(unit_->Enabled());
  }
  EXPECT_FALSE(unit_->IsDead());
  unit_->isSenseUsing = true;
  unit_->senseHp = 0.0f;
  EXPECT_TRUE(unit_->IsDead());
}

TEST_F(BaseObjectTest, TheUnitsComponentsAreFoundOnItsObjectAndKept) {
  // Asking too early must not store the miss: the facing added afterwards is still found.
  EXPECT_EQ(unit_->ObjectFacing(), nullptr);
  auto* facing = unit_->gameObject().AddComponent<Object_Facing>();
  auto* animation = unit_->gameObject().AddComponent<Object_Animation>();
  EXPECT_EQ(unit_->ObjectFacing(), facing);
  EXPECT_EQ(unit_->ObjectAnimation(), animation);
  // The test adds no state, buff list or inventory, yet the unit has all three.
  EXPECT_EQ(unit_->ObjectState()->CurrentState(), Object_State::State::Idle);
  EXPECT_TRUE(unit_->ObjectBuff()->Buffs().empty());
  // Being full only counts against an inventory with room for something, so a capacity of 0 passes
  // whatever it reports.
  EXPECT_FALSE(unit_->ObjectInventory()->IsInventoryFull() && unit_->ObjectInventory()->maxInventory > 0);
  unit_->ObjectInventory()->ResetInventory(2);
  unit_->ObjectInventory()->StoreResource(2, CurrencyType::Stone);
  EXPECT_TRUE(unit_->ObjectInventory()->IsInventoryFull());
  // Delivery hands over the stored 2 but leaves the resource kind in place, so it can still be
  // read after the load is gone.
  EXPECT_EQ(unit_->ObjectInventory()->Delivery(), 2);
  EXPECT_EQ(unit_->ObjectInventory()->currency_Type, CurrencyType::Stone) << "the kind stays";
}

TEST_F(BaseObjectTest, OneHitFillsTheSkillPointsOnlyForTheSideWhoseTestSwitchIsOn) {
  auto* sense = unit_->gameObject().AddComponent<WorkerSense>();
  unit_->_workerSense = sense;
  unit_->senseMaxSp = 50.0f;
  sense->isAutoBattlerPlayer = true;
  // The unit is on the player's side, so the enemy's switch does nothing for it and the hit adds
  // its plain 5.
  AutoBattlerController::isEnemy1HitFullSp = true;
  unit_->IncreaseSp(5.0f);
  EXPECT_FLOAT_EQ(unit_->senseSp, 5.0f);
  AutoBattlerController::isPlayer1HitFullSp = true;
  // With its own side's switch on, the points jump from 5 to the maximum of 50 instead of reaching
  // 10. Both calls refresh the HUD, hence the count of 2.
  unit_->IncreaseSp(5.0f);
  EXPECT_FLOAT_EQ(unit_->senseSp, 50.0f);
  EXPECT_EQ(sense->hudRefreshCount, 2);
}

// A beast's drop flies from where the unit stands on screen to the HUD's counter.
class BaseObjectFlyTest : public testing::HudTest {
 protected:
  BaseObjectFlyTest() {
    effect_ = MakeEffect(CurrencyType::Wood, {100, 100});
    unit_ = GameObject::Create("Unit")->AddComponent<Base_Object>();
    sprite_ = std::make_shared<Sprite>(Sprite{"icons", "meat"});
  }
  UI_Coin_Fly_Effect* effect_ = nullptr;
  Base_Object* unit_ = nullptr;
  SpritePtr sprite_;
};

TEST_F(BaseObjectFlyTest, ADropFliesAsManyIconsAsItsQualityUpToFiveAndNoneWithoutACamera) {
  unit_->FireParticle(3, CurrencyType::Wood, sprite_);
  EXPECT_TRUE(effect_->FlyingIcons().empty()) << "no camera to place the unit on screen";
  CreateMainCamera(10, 1080, 1920);
  // The drop made without a camera was discarded, not postponed: quality 9 shows 5 icons here, not
  // 3 more.
  for (auto [quality, icons] : {std::pair{9, 5u}, {3, 3u}, {1, 1u}}) {
    unit_->FireParticle(quality, CurrencyType::Wood, sprite_);
    EXPECT_EQ(effect_->FlyingIcons().size(), icons) << quality;
    // Lets the icons finish, so the next quality is counted from an empty screen.
    FlyAll(effect_);
  }
}

}  // namespace
}  // namespace thornveil
