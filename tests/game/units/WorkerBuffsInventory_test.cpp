/*
 * Checks the timed buffs a caster leaves on a worker, from the saved list to the live effect. The
 * inventory in the worker's save holds a type and the time left; the caster visual reads it on
 * Initialize, makes live buffs with strengths from the tuning values, and shows while one remains.
 * As time passes the entries run out, and the worker is told when the last has gone. The inventory
 * must be set up with its worker before it can tell it.
 */
#include "game/units/WorkerBuffsInventory.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "game/data/Game_Settings.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/units/Object_Buff.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerBuffCasterBuff.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using B = WorkerBuffsInventory::BuffType;

// Adding a type that is already there extends it: 30 + 12.5 = 42.5 s in one entry. The None entry
// is put in past Add, as an old save might hold it, and is gone once Add has run, which leaves two
// entries.
TEST(WorkerBuffsInventoryTest, OneEntryPerTypeWithTheSummedTimeAndEmptyEntriesDropped) {
  WorkerBuffsInventory inventory;
  inventory.datas.push_back({B::None, 5.0f});
  inventory.Add(B::BuffCasterSpeed, 30.0f);
  inventory.Add(B::BuffCasterDamage, 10.0f);
  inventory.Add(B::BuffCasterSpeed, 12.5f);
  ASSERT_EQ(inventory.datas.size(), 2u);
  ASSERT_NE(inventory.GetData(B::BuffCasterSpeed), nullptr);
  EXPECT_FLOAT_EQ(inventory.GetData(B::BuffCasterSpeed)->timeLeft, 42.5f);
  inventory.Remove(B::BuffCasterSpeed);
  EXPECT_EQ(inventory.GetData(B::BuffCasterSpeed), nullptr);
  EXPECT_NE(inventory.GetData(B::BuffCasterDamage), nullptr);
  EXPECT_EQ(inventory.GetData(B::None), nullptr);
}

// A worker with a caster visual and the tuning values; its saved record is its own.
class CasterBuffTest : public testing::EngineTest {
 protected:
  CasterBuffTest() {
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    holder_->GameSetting->gameSettingData.speedBuffCasterMovementSpeedMultiplier = 0.5f;
    holder_->GameSetting->gameSettingData.damageBuffCasterDamageMultiplier = 0.25f;
    auto* o = GameObject::Create("Worker");
    worker_ = o->AddComponent<Worker>();
    visual_ = o->AddComponent<WorkerBuffCasterBuff>();
    // Created inactive, so the particle is not showing before a buff turns it on.
    visual_->idleParticle = GameObject::Create("Idle", o, false);
    // Ties the inventory to its worker, through which the visual's switching off is reported.
    Record().Setup(worker_);
  }
  // A reference into the worker's save data, so writing to datas stands in for what a load would
  // bring.
  WorkerBuffsInventory& Record() { return worker_->SaveData()->workerBuffsInventory; }
  const GameSettingData* Tuning() const { return &holder_->GameSetting->gameSettingData; }

  Scriptable_Object_Holder* holder_ = nullptr;
  Worker* worker_ = nullptr;
  WorkerBuffCasterBuff* visual_ = nullptr;
};

// After a reload the saved buffs become live buffs for what they have left; the visual stays
// while either type is on and goes with the last one.
TEST_F(CasterBuffTest, SavedBuffsComeBackAsLiveBuffsAndTheVisualGoesWithTheLast) {
  // Written straight into the list, past Add, because a loaded save has no live buffs yet;
  // Initialize has to make them.
  Record().datas = {{B::BuffCasterSpeed, 30.0f}, {B::BuffCasterDamage, 90.0f}};
  visual_->Initialize(Tuning());
  auto speed = worker_->ObjectBuff()->GetBuffData(Object_Buff::BuffType::BuffCasterSpeed);
  auto damage = worker_->ObjectBuff()->GetBuffData(Object_Buff::BuffType::BuffCasterDamage);
  ASSERT_TRUE(speed && damage);
  EXPECT_FLOAT_EQ(speed->timer, 30.0f);
  EXPECT_FLOAT_EQ(speed->movementSpeedBuff, 0.5f);
  EXPECT_FLOAT_EQ(damage->timer, 90.0f);
  EXPECT_FLOAT_EQ(damage->damageBuff, 0.25f);
  EXPECT_TRUE(visual_->IsActive());
  EXPECT_TRUE(worker_->isBuffCasterVisualActive);

  // After 31 s the 30 s speed buff has run out and damage has about 59 s left. Another 60 s makes
  // 91, past its 90.
  StepSeconds(31.0);
  EXPECT_EQ(Record().GetData(B::BuffCasterSpeed), nullptr);
  EXPECT_TRUE(visual_->IsActive()) << "the damage buff is still on";
  StepSeconds(60.0);
  EXPECT_TRUE(Record().datas.empty());
  EXPECT_FALSE(visual_->IsActive());
  EXPECT_FALSE(worker_->isBuffCasterVisualActive);
}

// Ends are told with the list settled: two ending on one frame switch the visual off once, and a
// survivor is counted down once.
TEST_F(CasterBuffTest, BuffsEndingOnOneFrameAreToldOnceEachAndASurvivorCountsOnce) {
  auto& inventory = Record();
  inventory.datas = {{B::BuffCasterSpeed, 0.5f}, {B::BuffCasterDamage, 0.5f}};
  // 0.25 s leaves 0.25 s on both, so neither ends; the next 0.3 s takes both below zero in the
  // same call.
  inventory.Update(0.25f);
  EXPECT_EQ(inventory.datas.size(), 2u);
  inventory.Update(0.3f);
  EXPECT_TRUE(inventory.datas.empty());
  EXPECT_EQ(worker_->buffCasterVisualOffCount, 1) << "off once, with the last";

  // The ending buff stands before the survivor, so its removal moves the survivor within the list
  // during the update. Counted once it has 5.0 - 0.2 = 4.8 s left; counted twice it would have
  // 4.6.
  inventory.datas = {{B::BuffCasterSpeed, 0.1f}, {B::BuffCasterDamage, 5.0f}};
  inventory.Update(0.2f);
  ASSERT_EQ(inventory.datas.size(), 1u);
  EXPECT_FLOAT_EQ(inventory.datas[0].timeLeft, 4.8f);
}

}  // namespace
}  // namespace thornveil
