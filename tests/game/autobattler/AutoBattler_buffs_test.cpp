/*
 * Casts the abilities that act through buffs, taunts and area hits, and checks the numbers they
 * apply, whom they reach and when the cast ends. The fixture adds database rows, spawns one sturdy
 * fighter per side and sets the battle fighting. Tests fill in a row, mark the caster as casting,
 * call the routine on AutoBattler directly and read Object_Buff, hit points and the current foe.
 * Effects are mostly read right after the call, and time is stepped to see how the cast ends. The
 * routines' float argument is the time the cast has left after its effect.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "engine/anim/Animator.hpp"
#include "game/autobattler/AutoBattler.hpp"
#include "game/units/Object_Animation.hpp"
#include "game/units/Object_Buff.hpp"
#include "game/units/WorkerSense.hpp"
#include "tests/game/autobattler/fixtures/Spawn_Battle.hpp"

namespace thornveil {
namespace {

using namespace engine;
using A = autobattler_data::Ability;
using B = Object_Buff::BuffType;

// The player's fighter one cell from its opponent, both sturdy, with rows for the buffs.
class BuffDuelTest : public testing::Spawn_Battle {
 protected:
  BuffDuelTest() {
    auto& rows = holder_->GameDatabase->abilityData.datas;
    // Row falls back to the first row for an ability not listed here, so a test that writes
    // another ability's row must add it first.
    for (A a :
         {A::Block, A::ReflectShield, A::Hit, A::Taunt, A::BowlingBash, A::BowlingBashStrong, A::Frenzy, A::Madness}) {
      AbilityData::Data row;
      row.ability = a;
      rows.push_back(row);
    }
    // Done before the spawns, so that the fighters are built from the changed records.
    for (AutoBattlerData& record : holder_->GameDatabase->autoBattlerDatas) {
      record.hp = 1000.0f;
      record.damage = 5.0f;
      record.chargeRate = 0.0f;
    }
    Spawn(true, C::Woodcutter);
    Spawn(false, C::Karen);
    me_ = battle_->playerUnits.back().Get();
    them_ = battle_->opponentUnits.back().Get();
    battle_->_currentState = State::Battle;
  }
  AbilityData::Data& Row(A ability) {
    for (AbilityData::Data& row : holder_->GameDatabase->abilityData.datas)
      if (row.ability == ability) return row;
    return holder_->GameDatabase->abilityData.datas.front();
  }
  // The abilities sit on the fighter's own object, while the buffs are reached through its Body.
  static AutoBattler* Abilities(WorkerSense* s) { return s->gameObject().GetComponent<AutoBattler>(); }
  static Object_Buff* Buffs(WorkerSense* s) { return s->Body()->ObjectBuff(); }
  // One more fighter on a free cell near the point.
  WorkerSense* Add(bool isPlayer, C character, glm::vec3 near) {
    // Null when no cell is free or the spawn fails. The fighter stays on the cell it is given,
    // which need not be the exact point, so tests that depend on a distance assert it first.
    GameObject* cell = battle_->GetGridFromPosition(near, isPlayer, true);
    if (!cell || !battle_->SpawnUnit(isPlayer, cell, character, std::nullopt, true)) return nullptr;
    return (isPlayer ? battle_->playerUnits : battle_->opponentUnits).back().Get();
  }
  // The caster's cast row is what the dispatch would have stored.
  void Cast(WorkerSense* s, A ability) {
    AutoBattler* abilities = Abilities(s);
    // Tests write the row first and then call Cast, which hands the row's present numbers to the
    // caster.
    abilities->_abilityData = Row(ability);
    abilities->isCasting = true;
  }
  WorkerSense* me_ = nullptr;
  WorkerSense* them_ = nullptr;
};

TEST_F(BuffDuelTest, SelfBuffsCarryTheirRowsNumbersAndEndTheCastOnTime) {
  Row(A::Block) = {"", A::Block, 0, 0, 3.0f, 5.0f};
  Row(A::ReflectShield) = {"", A::ReflectShield, 0, 0, 0.4f, 0.5f};
  Row(A::Hit) = {"", A::Hit, 0, 0, 0.7f, 5.0f};
  struct Case {
    const char* name;
    A ability;
    std::function<void(AutoBattler*, WorkerSense*)> cast;
    B type;
    std::function<float(const Object_Buff&)> amount;
    float expected;
    int entriesAfterTwo;
    // Block waits out its 0.2 s. ReflectShield first holds for its row's 0.5 s, so 0.7 s in all.
    // DoubleHit ends at once, although it is given 5 s.
    double castOver;  // seconds after which the caster is back at its foe
  } cases[] = {
      {"Block", A::Block, [](AutoBattler* a, WorkerSense* o) { a->Block(o, 0.2f); }, B::Defense,
       [](const Object_Buff& b) { return b.GetDefenseBuff(); }, 3.0f, 1, 0.3},
      {"ReflectShield", A::ReflectShield, [](AutoBattler* a, WorkerSense* o) { a->ReflectShield(o, 0.2f); },
       B::ReflectShield, [](const Object_Buff& b) { return b.GetReflectShieldBuff(); }, 0.4f, 1, 0.8},
      // The Hit row is read whatever the cast row, and each cast is its own entry.
      {"DoubleHit", A::Taunt, [](AutoBattler* a, WorkerSense* o) { a->DoubleHit(o, 5.0f); }, B::DoubleHit,
       [](const Object_Buff& b) { return b.GetAttackSpeedBuff(); }, 0.7f, 2, 0.05},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Buffs(me_)->ClearBuffType(B::None, true);
    // With no foe at the start, finding the opponent again after the cast shows that the routine's
    // end set it.
    me_->ClearFoe();
    AutoBattler* mine = Abilities(me_);
    Cast(me_, c.ability);
    c.cast(mine, them_);
    EXPECT_FLOAT_EQ(c.amount(*Buffs(me_)), c.expected);
    EXPECT_TRUE(mine->isCasting);
    StepSeconds(c.castOver);
    EXPECT_FALSE(mine->isCasting);
    EXPECT_EQ(me_->Foe(), them_) << "back at the opponent it had";
    Cast(me_, c.ability);
    c.cast(mine, them_);
    // Block's first buff lasts 5 s and is still on 0.3 s later, so a count of 1 means the second
    // cast renewed it instead of stacking.
    EXPECT_EQ(Buffs(me_)->GetBuffCount(c.type), c.entriesAfterTwo);
    StepSeconds(1.0);
  }
  // While a double hit is on, nothing moves the charge.
  const float sp = me_->GetSp();
  me_->SpUpdate(5.0f);
  EXPECT_FLOAT_EQ(me_->GetSp(), sp);
}

TEST_F(BuffDuelTest, AReflectShieldFreezesThePoseAndThawsItHoweverItEnds) {
  Row(A::ReflectShield) = {"", A::ReflectShield, 0, 0, 0.4f, 1.0f};
  GameObject& body = me_->Body()->gameObject();
  // The routine freezes the pose through the body's animation, so the test adds one and links an
  // animator whose speed it can read.
  auto* animation = body.AddComponent<Object_Animation>();
  animation->animator = Handle<Animator>(body.AddComponent<Animator>());
  struct Case {
    const char* name;
    bool isRoundEnding;
  } cases[] = {{"the hold runs out", false}, {"the round ends during the hold", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The ending case leaves the state at Ending; setting it here lets the cases stand in any
    // order.
    battle_->_currentState = State::Battle;
    Cast(me_, A::ReflectShield);
    Abilities(me_)->ReflectShield(them_, 0.0f);
    StepSeconds(0.3);
    EXPECT_FLOAT_EQ(animation->animator->speed, 0.0f);
    if (c.isRoundEnding) battle_->_currentState = State::Ending;
    // With the 0.3 s before, 1.3 s have passed, more than the 1 s hold. In the second case the
    // round ended 0.3 s into the hold, and the pose must still thaw.
    StepSeconds(1.0);
    EXPECT_GT(animation->animator->speed, 0.0f);
    EXPECT_FALSE(Abilities(me_)->IsRoutineRunning(AutoBattler::AbilityRoutine::ReflectShield));
  }
}

TEST_F(BuffDuelTest, TauntHealsTheCasterToFullAndTurnsTheFoesInRange) {
  Row(A::Taunt).range = 4.0f;
  WorkerSense* far = Add(false, C::Woodcutter, {3.0f, 0.0f, 7.5f});
  ASSERT_NE(far, nullptr);
  WorkerSense* friendly = Add(true, C::Harvester, {3.0f, 0.0f, -1.5f});
  ASSERT_NE(friendly, nullptr);
  // These two checks guard the setup: with one foe inside the range of 4 and one outside, the
  // result below depends on range alone.
  ASSERT_LT(glm::distance(me_->transform().Position(), them_->transform().Position()), 4.0f);
  ASSERT_GT(glm::distance(me_->transform().Position(), far->transform().Position()), 4.0f);
  me_->SetHp(10.0f);
  // No one has a foe before the taunt, so any foe found afterwards was set by it.
  for (WorkerSense* s : {them_, far, friendly}) s->ClearFoe();
  Cast(me_, A::Taunt);
  Abilities(me_)->Taunt(them_, 0.0f);
  EXPECT_FLOAT_EQ(me_->GetHp(), me_->GetMaxHp());
  EXPECT_EQ(them_->Foe(), me_);
  EXPECT_EQ(far->Foe(), nullptr) << "out of range";
  EXPECT_EQ(friendly->Foe(), nullptr) << "an ally is not taunted";
}

TEST_F(BuffDuelTest, BothBashesDealThePlainBashsDamageWithinTheirOwnRangeAndPush) {
  // The two rows differ in damage, 20 against 90, and in range, 2 against 8. Both casts are
  // expected to deal the fighter's damage plus 20, so the 90 must not be used, while the range
  // comes from the cast row.
  Row(A::BowlingBash) = {"", A::BowlingBash, 20.0f, 0, 1.0f, 0.5f, 2.0f};
  Row(A::BowlingBashStrong) = {"", A::BowlingBashStrong, 90.0f, 0, 3.0f, 0.5f, 8.0f};
  struct Case {
    A ability;
    bool isFarStruck;
  } cases[] = {{A::BowlingBash, false}, {A::BowlingBashStrong, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ability));
    WorkerSense* far = Add(false, C::Woodcutter, {3.0f, 0.0f, 7.5f});
    ASSERT_NE(far, nullptr);
    // The distance from the struck foe, not from the caster, decides who else is hit. Between 2
    // and 8, the far fighter is out of the plain bash's range and within the strong one's.
    const float d = glm::distance(them_->transform().Position(), far->transform().Position());
    ASSERT_TRUE(d > 2.0f && d < 8.0f);
    // The caster and its foe stay for both passes, so hit points and buffs left by the first must
    // go before the second is counted.
    for (WorkerSense* s : {me_, them_, far}) {
      s->SetHp(1000.0f);
      Buffs(s)->ClearBuffType(B::None, true);
    }
    Cast(me_, c.ability);
    Abilities(me_)->AreaStunPushback(them_, 0.0f);
    EXPECT_FLOAT_EQ(them_->GetHp(), 1000.0f - (me_->GetDamage() + 20.0f));
    EXPECT_EQ(Buffs(them_)->GetBuffCount(B::BowlingBash), 1);
    EXPECT_FLOAT_EQ(far->GetHp(), c.isFarStruck ? 1000.0f - (me_->GetDamage() + 20.0f) : 1000.0f);
    EXPECT_FLOAT_EQ(me_->GetHp(), 1000.0f) << "never its own caster";
    StepSeconds(0.1);
    battle_->ReturnToPool(far, true);
    StepFrames(1);
  }
}

TEST_F(BuffDuelTest, FrenzySpeedsAlliesNotItsCasterAndMadnessCountsThoseStacks) {
  Row(A::Frenzy) = {"", A::Frenzy, 0, 0, 0.5f, 30.0f, 6.0f};
  Row(A::Madness) = {"", A::Madness, 0, 0, 0.1f, 30.0f};
  WorkerSense* ally = Add(true, C::Harvester, {3.0f, 0.0f, -1.5f});
  ASSERT_NE(ally, nullptr);
  Cast(me_, A::Frenzy);
  Abilities(me_)->AttackSpeedBuff(them_, 0.0f);
  // A second cast without a new Cast call; the ally then holds two entries, which count towards
  // the cap below.
  Abilities(me_)->AttackSpeedBuff(them_, 0.0f);
  EXPECT_EQ(Buffs(ally)->GetBuffCount(B::BuffCasterSpeed), 2) << "each cast its own entry";
  EXPECT_EQ(Buffs(me_)->GetBuffCount(B::BuffCasterSpeed), 0);
  EXPECT_EQ(Buffs(them_)->GetBuffCount(B::BuffCasterSpeed), 0);

  AutoBattler* mad = Abilities(ally);
  mad->_abilityData = Row(A::Madness);
  // Two Frenzy entries and seven hits make 9. The eighth hit reaches the cap of 10, and the ninth
  // adds nothing, where seven plus three hits would have been needed without sharing the count.
  for (int hit = 0; hit < 7; ++hit) mad->Madness();
  EXPECT_EQ(Buffs(ally)->GetBuffCount(B::BuffCasterSpeed), 9);
  EXPECT_FALSE(mad->isAspdPlusShow);
  mad->Madness();
  EXPECT_EQ(Buffs(ally)->GetBuffCount(B::BuffCasterSpeed), 10) << "capped two hits sooner";
  mad->Madness();
  EXPECT_EQ(Buffs(ally)->GetBuffCount(B::BuffCasterSpeed), 10);
  EXPECT_TRUE(mad->isAspdPlusShow);
  // The charge form adds nothing past the cap and hands the fighter back at once.
  mad->isCasting = true;
  mad->Madness(them_, 5.0f);
  EXPECT_EQ(Buffs(ally)->GetBuffCount(B::BuffCasterSpeed), 10);
  EXPECT_FALSE(mad->isCasting);
}

// Told to skip (a death's cast, a beast's passive shots) a routine ends right after its effect.
TEST_F(BuffDuelTest, ASkippingRoutineEndsAtItsEffectWithoutTakingAFoe) {
  Row(A::Block) = {"", A::Block, 0, 0, 3.0f, 5.0f};
  Row(A::ReflectShield) = {"", A::ReflectShield, 0, 0, 0.4f, 0.2f};
  struct Case {
    const char* name;
    A ability;
    std::function<void(AutoBattler*, WorkerSense*)> cast;
    double effectOver;
  } cases[] = {
      {"Block", A::Block, [](AutoBattler* a, WorkerSense* o) { a->Block(o, 5.0f); }, 0.0},
      {"Taunt", A::Taunt, [](AutoBattler* a, WorkerSense* o) { a->Taunt(o, 5.0f); }, 0.0},
      {"ReflectShield", A::ReflectShield, [](AutoBattler* a, WorkerSense* o) { a->ReflectShield(o, 5.0f); }, 0.3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AutoBattler* mine = Abilities(me_);
    me_->ClearFoe();
    Cast(me_, c.ability);
    // Set before the call so the routine sees it. The 5 s left over are then not waited out, but
    // the effect itself still runs its time: ReflectShield keeps its 0.2 s hold.
    mine->isSkipContinueOpponent = true;
    c.cast(mine, them_);
    StepSeconds(c.effectOver + 0.05);
    EXPECT_FALSE(mine->isCasting);
    EXPECT_EQ(me_->Foe(), nullptr);
    // The same component serves the next case, so the flag is put back.
    mine->isSkipContinueOpponent = false;
  }
}

TEST_F(BuffDuelTest, TheTestCastWaitsOutItsLeftoverAndTakesNoFoe) {
  AutoBattler* mine = Abilities(me_);
  me_->ClearFoe();
  mine->isCasting = true;
  mine->TestAbility(them_, 0.5f);
  // Half a second is left to the cast: still on at 0.3 s, over by 0.6 s.
  StepSeconds(0.3);
  EXPECT_TRUE(mine->isCasting);
  StepSeconds(0.3);
  EXPECT_FALSE(mine->isCasting);
  EXPECT_EQ(me_->Foe(), nullptr);
}

}  // namespace
}  // namespace thornveil
