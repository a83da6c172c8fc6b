/*
 * Checks how a unit's timed effects are stored, merged, summed, ticked and ended. The Add methods
 * put records into a list, the getters sum over it, and the unit's frame update runs the timers,
 * moves a pushed object and raises the damage and end events. Timers count game time while a push
 * moves on frame time. A unit that has gone idle must be enabled again before effects added
 * straight to its buff object will tick.
 */
#include "game/units/Object_Buff.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "game/data/Game_Settings.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Save_Workers.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/units/Base_Object.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using BuffType = Object_Buff::BuffType;

// A unit ticks its effects each frame while it has any.
class ObjectBuffTest : public testing::EngineTest {
 protected:
  ObjectBuffTest() {
    auto* o = GameObject::Create("Unit");
    unit_ = o->AddComponent<Base_Object>();
    buff_ = unit_->ObjectBuff();
  }
  // The game speed is shared by all tests, so it goes back to normal even after a test that
  // doubles it.
  ~ObjectBuffTest() override { Debugger::SetGameSpeed(1.0f); }
  // Whoever adds an effect that must tick wakes the unit.
  void Wake() { unit_->SetEnabled(true); }

  Base_Object* unit_ = nullptr;
  Object_Buff* buff_ = nullptr;
};

TEST_F(ObjectBuffTest, ASecondEffectOfTheSameTypeOnlyLengthensTheFirstUnlessItIsApplied) {
  // Without applying, the first value stays at 0.5 and the longer timer wins, whichever came
  // first. With applying, the values add up, 0.5 + 0.8 = 1.3, but the timer is still the longer
  // one, 5 and not 7.
  struct Case {
    float firstTimer, secondTimer;
    bool isApplySameBuff;
    float value, timer;
  } cases[] = {
      {2.0f, 5.0f, false, 0.5f, 5.0f},
      {5.0f, 2.0f, false, 0.5f, 5.0f},
      {2.0f, 5.0f, true, 1.3f, 5.0f},
  };
  for (const Case& c : cases) {
    // A list without a unit is enough here: nothing ticks it, so the timers read back exactly as
    // they were set.
    Object_Buff buff;
    buff.AddMovementSpeedBuff(BuffType::Panic, 0.5f, c.firstTimer, true, false, c.isApplySameBuff);
    buff.AddMovementSpeedBuff(BuffType::Panic, 0.8f, c.secondTimer, true, false, c.isApplySameBuff);
    ASSERT_EQ(buff.Buffs().size(), 1u);
    EXPECT_FLOAT_EQ(buff.Buffs()[0].movementSpeedBuff, c.value) << c.isApplySameBuff;
    EXPECT_FLOAT_EQ(buff.Buffs()[0].timer, c.timer);
  }
  Object_Buff skipped;
  // The fifth argument skips the merge. The getter still gives 0.5 + 0.8 = 1.3, but from two
  // records that each keep their own value.
  skipped.AddMovementSpeedBuff(BuffType::Panic, 0.5f, 2.0f, true, true, false);
  skipped.AddMovementSpeedBuff(BuffType::Panic, 0.8f, 2.0f, true, true, false);
  EXPECT_EQ(skipped.Buffs().size(), 2u) << "the same-type check skipped";
  EXPECT_FLOAT_EQ(skipped.GetMovementSpeedBuff(), 1.3f);
}

TEST_F(ObjectBuffTest, APushDuringARunningPushAddsNothingUnlessTheCheckIsSkipped) {
  buff_->AddStunAndPushDebuff(BuffType::Meteor, &unit_->gameObject(), true, 4.0f, 2.0f, {}, true, false);
  ASSERT_EQ(buff_->Buffs().size(), 2u) << "the stop-moving record and the push";
  EXPECT_TRUE(buff_->IsPush());
  EXPECT_TRUE(buff_->IsStun());
  EXPECT_FLOAT_EQ(buff_->GetStunDuration(), 2.0f);
  EXPECT_FLOAT_EQ(buff_->GetMovementSpeedBuff(), Object_Buff::STOP_MOVE_SPEED);

  // A different type makes no difference: a running push blocks any new one, and no record of this
  // type is stored either.
  buff_->AddStunAndPushDebuff(BuffType::BowlingBash, &unit_->gameObject(), true, 4.0f, 2.0f, {}, true, false);
  EXPECT_EQ(buff_->Buffs().size(), 2u);
  // With the check skipped, the new stop-moving record merges into the Meteor one already there
  // while the push is appended, so the list grows by one and not by two.
  buff_->AddStunAndPushDebuff(BuffType::Meteor, &unit_->gameObject(), true, 4.0f, 2.0f, {}, true, true);
  EXPECT_EQ(buff_->Buffs().size(), 3u) << "the stop record is the same type; the push is its own entry";
  EXPECT_EQ(buff_->GetBuffCount(BuffType::Meteor), 3);
}

TEST_F(ObjectBuffTest, APushIsSpentInHalfASecondButLastsItsTimerAndStepsBackOnceAsItsPowerTurnsNegative) {
  Wake();
  GameObject& o = unit_->gameObject();
  buff_->AddStunAndPushDebuff(BuffType::Meteor, &o, false, 4.0f, 1.5f, {0, 0, 1}, false, false);
  // Frames of 0.07 s: the power, falling 8 a second, goes below zero within the eighth frame.
  const double dt = 0.07;
  // Counts the frames in which the unit moves against its push. One such frame is expected, the
  // one where the power has just dropped below zero; a second would mean the push keeps pulling
  // backwards.
  int backSteps = 0;
  float previous = o.transform().Position().z;
  for (int i = 0; i < 9; ++i) {
    StepFrames(1, dt);
    float z = o.transform().Position().z;
    if (z < previous) ++backSteps;
    previous = z;
  }
  EXPECT_EQ(backSteps, 1);
  // Power falling evenly from 4 to 0 over 0.5 s covers 4 * 0.5 / 2 = 1 unit. The wide tolerance
  // allows for the coarse frames.
  EXPECT_NEAR(previous, 1.0f, 0.2f) << "4 a second falling to 0 in half a second";
  EXPECT_TRUE(buff_->IsPush()) << "the record stays until its timer ends";
  // Nine frames and these four make 0.91 s, still inside the 1.5 s timer; the ten that follow
  // bring it to 1.61 s, past the end.
  StepFrames(4, dt);
  EXPECT_FLOAT_EQ(o.transform().Position().z, previous) << "spent";
  EXPECT_TRUE(buff_->IsPush());
  StepFrames(10, dt);
  EXPECT_FALSE(buff_->IsPush());
}

TEST_F(ObjectBuffTest, APushWithoutDirectionGoesTowardItsSide) {
  for (bool isPushLeft : {false, true}) {
    GameObject& o = unit_->gameObject();
    o.transform().SetPosition({0, 0, 0});
    // Needed in both rounds, since the unit stops ticking when the first push has run out.
    Wake();
    // The zero direction leaves the side flag to decide: left is negative x, right is positive x,
    // and the distance is again 4 * 0.5 / 2 = 1 unit.
    buff_->AddStunAndPushDebuff(BuffType::Meteor, &o, isPushLeft, 4.0f, 0.6f, {0, 0, 0}, false, true);
    StepSeconds(0.7);
    glm::vec3 at = o.transform().Position();
    EXPECT_NEAR(at.x, isPushLeft ? -1.0f : 1.0f, 0.1f) << isPushLeft;
    EXPECT_FLOAT_EQ(at.z, 0.0f);
  }
}

TEST_F(ObjectBuffTest, AShrinkThatEndsGivesBackTheFullSizeAndOneClearedByTypeDoesNot) {
  auto* scaled = GameObject::Create("Scaler");
  buff_->AddDebuffReduceScale(BuffType::Shrink, 0.8f, 1.0f, scaled, false);
  // The size changes inside the Add call, before any frame has run; giving it back needs the tick.
  EXPECT_EQ(scaled->transform().LocalScale(), glm::vec3(0.8f));
  Wake();
  StepSeconds(1.1);
  EXPECT_EQ(scaled->transform().LocalScale(), glm::vec3(1.0f));

  int done = 0;
  auto sub = buff_->onBuffDone.Subscribe([&] { ++done; });
  buff_->AddDebuffReduceScale(BuffType::Shrink, 0.8f, 1.0f, scaled, false);
  // Clearing by type removes the record and raises the end event once, but does not touch the
  // size. Code that clears a shrink this way still has an object at 0.8 afterwards.
  buff_->ClearBuffType(BuffType::Shrink, false);
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(buff_->Buffs().empty());
  EXPECT_EQ(scaled->transform().LocalScale(), glm::vec3(0.8f));
}

TEST_F(ObjectBuffTest, DamageOverTimeTicksEachSecondAndThenReportsItsEnd) {
  struct Tick {
    float damage;
    bool isTimeOut;
    double at;
  };
  std::vector<Tick> ticks;
  double elapsed = 0.0;
  auto sub = buff_->onDamageOverTime.Subscribe([&](float d, bool t) { ticks.push_back({d, t, elapsed}); });
  // Going through the unit also starts it ticking, so this test has no Wake call. Damage comes at
  // 1, 2 and 3 s; the end at 3.5 s is reported as a tick with zero damage and the time-out flag
  // set.
  unit_->AddDamageOverTimeDebuff(BuffType::Burning, 5.0f, 1.0f, 3.5f);
  // Frames of 1/64 s add up to whole seconds exactly.
  const double dt = 1.0 / 64.0;
  // 300 frames are about 4.7 s, well past the 3.5 s timer, so a tick after the end would show up
  // as a fifth entry.
  for (int i = 0; i < 300; ++i) {
    // Advanced before the step, so a tick raised during the frame is stamped with the time at that
    // frame's end.
    elapsed += dt;
    StepFrames(1, dt);
  }
  ASSERT_EQ(ticks.size(), 4u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(ticks[static_cast<std::size_t>(i)].damage, 5.0f);
    EXPECT_FALSE(ticks[static_cast<std::size_t>(i)].isTimeOut);
    EXPECT_NEAR(ticks[static_cast<std::size_t>(i)].at, i + 1.0, 1e-9);
  }
  EXPECT_FLOAT_EQ(ticks[3].damage, 0.0f);
  EXPECT_TRUE(ticks[3].isTimeOut);
  EXPECT_NEAR(ticks[3].at, 3.5, 1e-9);
  EXPECT_FALSE(unit_->Enabled()) << "a unit without effects stops ticking";
}

TEST_F(ObjectBuffTest, AtDoubleSpeedTimersLastHalfAsLongWhileAPushGoesAsFar) {
  Debugger::SetGameSpeed(2.0f);
  GameObject& o = unit_->gameObject();
  // The 2 s of this effect last 1 s of frame time at double speed. It is still present at 0.55 s
  // and gone at 1.05 s.
  buff_->AddDefenseBuff(BuffType::Defense, 0.3f, 2.0f, false);
  buff_->AddStunAndPushDebuff(BuffType::Meteor, &o, false, 4.0f, 1.0f, {1, 0, 0}, false, false);
  Wake();
  StepSeconds(0.45);
  EXPECT_TRUE(buff_->IsPush()) << "1 s of game time is half a second";
  StepSeconds(0.1);
  EXPECT_FALSE(buff_->IsPush());
  // The power needs half a second of frame time to run out, which is just as long as the record's
  // timer lasts here, so the full 4 * 0.5 / 2 = 1 unit is covered.
  EXPECT_NEAR(o.transform().Position().x, 1.0f, 0.1f) << "the push runs on frame time";
  EXPECT_TRUE(buff_->IsBuff());
  StepSeconds(0.5);
  EXPECT_FALSE(buff_->IsBuff());
}

TEST_F(ObjectBuffTest, TheSummedGettersSplitBonusesFromSlowdowns) {
  // The sign decides where an amount is summed: 0.5 counts as a bonus, and -0.3 is returned by the
  // debuff getter as a positive 0.3 without lowering the bonus.
  buff_->AddAttackSpeedBuff(BuffType::DoubleHit, 0.5f, 5.0f, false, false, false);
  buff_->AddAttackSpeedBuff(BuffType::Chill, -0.3f, 5.0f, false, false, false);
  // A timer of -1 asks for an effect without end, and the later call with a timer of 1 does not
  // shorten what GetBuffData reads back.
  buff_->AddDamageBuff(BuffType::Moxie, 2.0f, -1.0f, false, true);
  buff_->AddDamageBuff(BuffType::Moxie, 3.0f, 1.0f, false, true);
  buff_->AddReflectShieldBuff(BuffType::ReflectShield, 0.25f, 5.0f, false);
  EXPECT_FLOAT_EQ(buff_->GetAttackSpeedBuff(), 0.5f);
  EXPECT_FLOAT_EQ(buff_->GetAttackSpeedDebuff(), 0.3f);
  EXPECT_FLOAT_EQ(buff_->GetDamageBuff(), 5.0f) << "a kill bonus sums per kill";
  EXPECT_FLOAT_EQ(buff_->GetBuffData(BuffType::Moxie)->timer, Object_Buff::ENDLESS_TIMER);
  EXPECT_FLOAT_EQ(buff_->GetReflectShieldBuff(), 0.25f);
  // The damage bonus is added as a flat amount, 10 + 2 + 3 = 15, and is not a factor.
  EXPECT_FLOAT_EQ(unit_->GetAttackDamage(10.0f), 15.0f);
  EXPECT_TRUE(buff_->IsSpUpdateBlock());
  EXPECT_FALSE(buff_->GetBuffData(BuffType::Burning).has_value());

  unit_->senseMaxSp = 10.0f;
  unit_->senseSp = 4.0f;
  unit_->SpUpdate(3.0f);
  EXPECT_FLOAT_EQ(unit_->senseSp, 4.0f) << "a double hit holds the skill points";
  buff_->ClearBuffType(BuffType::None, true);
  // Skill points stay between 0 and the maximum: 4 + 30 stops at 10, and 10 - 30 stops at 0.
  unit_->SpUpdate(30.0f);
  EXPECT_FLOAT_EQ(unit_->senseSp, 10.0f);
  unit_->SpUpdate(-30.0f);
  EXPECT_FLOAT_EQ(unit_->senseSp, 0.0f);
}

TEST_F(ObjectBuffTest, ListenersMayAddAndRemoveEffectsDuringTheTick) {
  // The listeners below change the list while the tick is still going through it. A reference or
  // position kept across a call to a listener can therefore go stale, and the tick has to cope
  // with both growth and removal.
  int rounds = 0;
  auto onTick = buff_->onDamageOverTime.Subscribe([&](float, bool) {
    // Enough new records to move the list, then some removed again.
    for (int i = 0; i < 40; ++i) buff_->AddMovementSpeedBuff(BuffType::System, 1.0f, 0.05f, true, true, false);
    buff_->ClearDoneMoveBuff();
    buff_->AddDefenseBuff(BuffType::Defense, 0.1f, 0.02f, false);
  });
  auto onDone = buff_->onBuffDone.Subscribe([&] {
    ++rounds;
    // Every third end empties the whole list, including records the running tick has not yet
    // reached.
    if (rounds % 3 == 0) buff_->ClearBuffType(BuffType::None, true);
    // New effects are fed in for the first 29 ends only. Without the limit the chain would renew
    // itself and the list could not be empty at the end.
    if (rounds < 30) {
      buff_->AddDamageOverTimeDebuff(BuffType::FireBomb, 1.0f, 0.01f, 0.03f);
      buff_->AddStunAndPushDebuff(BuffType::RockOnKiller, &unit_->gameObject(), true, 2.0f, 0.02f, {}, false, true);
    }
  });
  // The timers run from 0 to 0.08 s, so the effects end in different frames and the end event
  // comes in between other work.
  for (int i = 0; i < 5; ++i) unit_->AddDamageOverTimeDebuff(BuffType::Burning, 1.0f, 0.01f, 0.02f * i);
  buff_->AddDamageOverTimeDebuff(BuffType::FireBomb, 1.0f, 0.01f, 0.02f);
  Wake();
  StepSeconds(3.0);
  EXPECT_GE(rounds, 30);
  EXPECT_TRUE(buff_->Buffs().empty());
}

TEST_F(ObjectBuffTest, ARandomAttackPositionLiesBelowTheUnitWithinTheRange) {
  unit_->transform().SetPosition({10, 0, 20});
  for (int i = 0; i < 200; ++i) {
    // Taking away the unit's position leaves the offset alone. For a range of 2 it lies within 2
    // units to either side and between 2 and 3 units toward -z, at the unit's own height. Many
    // draws are made because the result is random.
    glm::vec3 p = unit_->GetRandomAttackPosition(2.0f) - glm::vec3(10, 0, 20);
    EXPECT_GE(p.x, -2.0f);
    EXPECT_LE(p.x, 2.0f);
    EXPECT_GE(p.z, -3.0f);
    EXPECT_LE(p.z, -2.0f);
    EXPECT_FLOAT_EQ(p.y, 0.0f);
  }
}

// A caster's buff is written on the worker's saved record; the effects read it there, through a
// look-up that finds the record again after the save's list of workers has moved.
TEST_F(ObjectBuffTest, TheSavedCasterBuffsAddTheirTuningBonusesWhereverTheRecordMoved) {
  auto* holder = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
  auto settings = std::make_shared<Game_Settings>();
  settings->gameSettingData.speedBuffCasterMovementSpeedMultiplier = 0.4f;
  settings->gameSettingData.speedBuffCasterAttackSpeedMultiplier = 0.3f;
  settings->gameSettingData.damageBuffCasterDamageMultiplier = 2.0f;
  holder->GameSetting = settings;
  StepFrames(1);

  Save_Workers workers;
  workers.AddWorker(worker_group::Classes::Miner, "0", "", false, "", false, false, worker_group::SubClasses::None);
  // A copy of the id, not a reference into the record, because the record itself moves when the
  // list grows.
  const std::string uid = workers.datas[0].uid;
  // The look-up runs again whenever the effects need the record, so a pointer into the list is not
  // kept while the list may change. Null means there is no such worker.
  buff_->SetWorkerBuffsInventorySource([&]() -> WorkerBuffsInventory* {
    for (auto& d : workers.datas)
      if (d.uid == uid) return &d.workerBuffsInventory;
    return nullptr;
  });
  buff_->AddMovementSpeedBuff(BuffType::Panic, 1.0f, 5.0f, false, false, false);
  EXPECT_FLOAT_EQ(buff_->GetMovementSpeedBuff(), 1.0f);

  // The list grows (and moves) before the caster's buff lands on the record.
  for (int i = 1; i < 40; ++i)
    workers.AddWorker(worker_group::Classes::Miner, std::to_string(i), "", false, "", false, false,
                      worker_group::SubClasses::None);
  for (auto& d : workers.datas)
    if (d.uid == uid) d.workerBuffsInventory.datas.push_back({WorkerBuffsInventory::BuffType::BuffCasterSpeed, 30.0f});
  // The unit's own 1.0 and the caster's 0.4 are summed. The attack speed has no effect of its own
  // and shows the caster's 0.3 alone.
  EXPECT_FLOAT_EQ(buff_->GetMovementSpeedBuff(), 1.4f);
  EXPECT_FLOAT_EQ(buff_->GetAttackSpeedBuff(), 0.3f);
  EXPECT_FLOAT_EQ(buff_->GetDamageBuff(), 0.0f) << "a speed caster adds no damage";
  workers.datas[0].workerBuffsInventory.datas.push_back({WorkerBuffsInventory::BuffType::BuffCasterDamage, 30.0f});
  EXPECT_FLOAT_EQ(buff_->GetDamageBuff(), 2.0f);

  // Removes the record that the id belongs to. The look-up now returns null and the sum falls back
  // to the unit's own 1.0.
  workers.datas.erase(workers.datas.begin());
  EXPECT_FLOAT_EQ(buff_->GetMovementSpeedBuff(), 1.0f) << "a record gone reads as no caster buff";
}

}  // namespace
}  // namespace thornveil
