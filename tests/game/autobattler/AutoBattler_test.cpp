/*
 * Checks what auto-battler fighters do with their abilities: charge, cooldown, wind-up, routines,
 * and the hooks for battle start, kill and death. The first fixture wires one worker, its sense
 * and its ability component by hand and calls them directly. The second takes a fighter for each
 * side from the spawn fixture and lets hits, casts and taps pass between them. Its tests mostly
 * edit the shared database's records and rows first, then place the pair, step game time, and read
 * the counters and the last cast name kept on the ability component.
 */
#include "game/autobattler/AutoBattler.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/ui/Text.hpp"
#include "game/autobattler/AutoBattlerData.hpp"
#include "game/autobattler/CastAbilityPooling.hpp"
#include "game/beasts/DamageNumber.hpp"
#include "game/presentation/effects/ChargingParticlePooling.hpp"
#include "game/presentation/input/RapidTapFix.hpp"
#include "game/presentation/input/Touch_Tap.hpp"
#include "game/units/Object_Buff.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerSense.hpp"
#include "tests/game/autobattler/fixtures/Spawn_Battle.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using A = autobattler_data::Ability;
using R = AutoBattler::AbilityRoutine;

// A fighter's ability component on a worker's sense, with a cast-name pool for its lines.
class AutoBattlerTest : public testing::EngineTest {
 protected:
  AutoBattlerTest() {
    TemplateLibrary::Register("ability_test_name", [](GameObject& o) {
      auto* number = o.AddComponent<DamageNumber>();
      number->_damageNumberText = Handle<Text>(GameObject::Create("Text", &o)->AddComponent<Text>());
      number->_blackBoxObject = Handle<GameObject>(GameObject::Create("Box", &o, false));
    });
    names_ = GameObject::Create("Names")->AddComponent<CastAbilityPooling>();
    names_->_template = std::make_shared<Template>(Template{"ability_test_name", nullptr});
    auto* o = GameObject::Create("Unit");
    auto* w = o->AddComponent<Worker>();
    sense_ = o->AddComponent<WorkerSense>();
    sense_->_worker = Handle<Worker>(w);
    data_.chargeRate = 30.0f;
    data_.hp = 100.0f;
    data_.offset = 1.0f;
    fighter_ = o->AddComponent<AutoBattler>();
    fighter_->SetupFighter(&data_, sense_);
    sense_->isAutoBattler = true;
    sense_->autoBattlerData = &data_;
    sense_->autoBattler = Handle<Component>(fighter_);
    sense_->ResetHP(false);
    StepFrames(1);
  }
  CastAbilityPooling* names_ = nullptr;
  // Both the fighter and the sense are given this record's address, so a test can change a field
  // after setup and the next call reads the new value.
  AutoBattlerData data_;
  WorkerSense* sense_ = nullptr;
  AutoBattler* fighter_ = nullptr;
};

// Bash has no routine, so the cast stops after its bookkeeping. The wait that starts is the
// constant CHARGE_COOLDOWN rather than the record's chargeCooldown of 2, which here feeds the
// slider value.
TEST_F(AutoBattlerTest, AChargeWithoutARoutineSpendsTheChargeAndStartsTheCooldownOnly) {
  data_.chargeAbility = A::Bash;
  data_.chargeCooldown = 2.0f;
  sense_->Body()->senseMaxSp = 30.0f;
  sense_->Body()->senseSp = 30.0f;
  ASSERT_TRUE(sense_->IsReadyToCast());
  sense_->CastAbility();
  EXPECT_FLOAT_EQ(sense_->GetSp(), 0.0f);
  EXPECT_FLOAT_EQ(fighter_->cooldown, AutoBattler::CHARGE_COOLDOWN);
  EXPECT_FLOAT_EQ(fighter_->GetCooldownValue(), 0.5f) << "a second of the record's two";
  EXPECT_FALSE(fighter_->IsCastRunning());
  EXPECT_FALSE(fighter_->isCasting);
  EXPECT_EQ(fighter_->castReleaseCount, 0);
  // With the charge full again, the cooldown is the one thing left that can refuse the cast.
  sense_->Body()->senseSp = 30.0f;
  EXPECT_FALSE(sense_->IsReadyToCast()) << "the cooldown holds the next cast";
  data_.chargeCooldown = 0.0f;
  EXPECT_FLOAT_EQ(fighter_->GetCooldownValue(), 1.0f) << "no cooldown of its own: a full slider, hidden";

  // No frame has passed since the cast, so the cooldown is still running; the two flags are raised
  // by hand so that the reset has all three to clear.
  fighter_->isHiding = true;
  fighter_->isHuntReady = true;
  fighter_->ResetAbility();
  EXPECT_FLOAT_EQ(fighter_->cooldown, 0.0f);
  EXPECT_FALSE(fighter_->IsHiding());
  EXPECT_FALSE(fighter_->isHuntReady);
}

// The charge filled during the cooldown fires in the very frame the cooldown runs out.
TEST_F(AutoBattlerTest, AChargeFilledDuringTheCooldownCastsTheFrameItEnds) {
  data_.chargeAbility = A::Bash;
  sense_->Body()->senseMaxSp = 30.0f;
  sense_->Body()->senseSp = 30.0f;
  sense_->CastAbility();
  // The cast has just drained the charge, and nobody is fighting here to refill it.
  sense_->Body()->senseSp = 30.0f;
  const int casts = fighter_->castCount;
  // The frame limit turns a cast that never comes into a failed count below instead of an endless
  // loop.
  for (int frame = 0; frame < 120 && fighter_->castCount == casts; ++frame) {
    // Read before the step because a cast starts a new cooldown, which would hide how much of the
    // old one was left.
    const float before = fighter_->cooldown;
    StepFrames(1);
    if (fighter_->castCount != casts) {
      // At most one step may have been left when the casting frame began; the small margin absorbs
      // float rounding from the repeated subtraction.
      EXPECT_LE(before, testing::EngineTest::STEP + 1e-5) << "the cast waited past the cooldown's end";
    } else {
      EXPECT_GT(fighter_->cooldown, 0.0f) << "the cooldown ran out without a cast";
    }
  }
  EXPECT_EQ(fighter_->castCount, casts + 1);
  EXPECT_FLOAT_EQ(sense_->GetSp(), 0.0f);
}

TEST_F(AutoBattlerTest, TheCastNameFloatsOverTheFighterInItsBoxAttachedOrLeftBehind) {
  // Away from the origin, so a line that merely stays where it was created fails the position
  // check.
  sense_->transform().SetPosition({2, 0, 0});
  for (bool isSetParent : {true, false}) {
    SCOPED_TRACE(isSetParent);
    fighter_->ShowAbilityName("Bash!!", isSetParent, 2.0f);
    ASSERT_FALSE(names_->UsingObjects().empty());
    // No frame passes between the two rounds, so the first line can still be in use; the newest
    // one is expected at the end of the list.
    GameObject* line = names_->UsingObjects().back().Get();
    auto* number = line->GetComponent<DamageNumber>();
    EXPECT_EQ(number->_damageNumberText->text(), "<size=50%>Bash!!</size>");
    EXPECT_TRUE(number->_blackBoxObject->ActiveSelf());
    EXPECT_EQ(line->transform().Position(), glm::vec3(2.0f, 0.0f, data_.GetCastOffset()));
    EXPECT_EQ(line->transform().LocalScale(), glm::vec3(2.0f));
    EXPECT_EQ(line->transform().Parent() == &sense_->Body()->transform(), isSetParent);
  }
  // From here on names_ points at a destroyed component and must not be used. The name is still
  // recorded on the fighter even though there is no pool to draw a line from.
  Destroy(&names_->gameObject());
  StepFrames(1);
  fighter_->ShowAbilityName("Bash!!", false, 1.0f);
  EXPECT_EQ(fighter_->abilityName.text, "Bash!!") << "without the pool nothing shows, nothing breaks";
}

// Two fighters on the spawn fixture's field, one cell apart across the middle, fighting.
class AbilityDuelTest : public testing::Spawn_Battle {
 protected:
  AbilityDuelTest() {
    auto& rows = holder_->GameDatabase->abilityData.datas;
    for (A a : {A::Carrot, A::Hunt, A::BowlingBash, A::Moxie, A::ArrowBlock, A::Backstage, A::Bash}) {
      AbilityData::Data row;
      row.ability = a;
      rows.push_back(row);
    }
    // An empty object is enough for a glow, as the tests look only at chargeParticleCount.
    TemplateLibrary::Register("ability_test_glow", [](GameObject&) {});
    auto* glows = GameObject::Create("Glows")->AddComponent<ChargingParticlePooling>();
    glows->_template = std::make_shared<Template>(Template{"ability_test_glow", nullptr});
    // At 5 damage against 1000 hp a kill takes 200 plain hits, so no fighter dies unless a test
    // lowers its hp.
    for (AutoBattlerData& record : holder_->GameDatabase->autoBattlerDatas) {
      record.hp = 1000.0f;
      record.damage = 5.0f;
      record.moveSpeed = 2.0f;
      record.chargeCooldown = 1.0f;
    }
  }
  AbilityData::Data& Row(A ability) {
    for (AbilityData::Data& row : holder_->GameDatabase->abilityData.datas)
      if (row.ability == ability) return row;
    // An ability without a row yields the first row, and writing to that would change another
    // ability. Abilities edited through Row therefore belong in the constructor's list.
    return holder_->GameDatabase->abilityData.datas.front();
  }
  AutoBattlerData& Record(C character) {
    for (AutoBattlerData& record : holder_->GameDatabase->autoBattlerDatas)
      if (record.character == character) return record;
    // The same fallback applies here: a character missing from the database would hand out the
    // first record.
    return holder_->GameDatabase->autoBattlerDatas.front();
  }
  // Places both fighters (the player's first) and, unless told otherwise, starts the round.
  void Place(C playerCharacter, C opponentCharacter, bool isFight = true) {
    ASSERT_TRUE(Spawn(true, playerCharacter));
    ASSERT_TRUE(Spawn(false, opponentCharacter));
    // Relies on Spawn putting the new fighter at the end of its side's list. The pointers are
    // replaced by each Place, so table tests see the latest pair.
    me_ = battle_->playerUnits.back().Get();
    them_ = battle_->opponentUnits.back().Get();
    // Leaves the battle state as it is and neither fighter started, so a test can set the state,
    // foe and charge itself.
    if (!isFight) return;
    battle_->_currentState = State::Battle;
    me_->StartAutoBattler();
    them_->StartAutoBattler();
  }
  static AutoBattler* Abilities(WorkerSense* s) { return s->gameObject().GetComponent<AutoBattler>(); }
  // Sets the maximum along with the current charge, so the fighter is full whatever chargeRate its
  // record has.
  void FillCharge(WorkerSense* s) {
    s->Body()->senseMaxSp = 10.0f;
    s->Body()->senseSp = 10.0f;
  }
  WorkerSense* me_ = nullptr;
  WorkerSense* them_ = nullptr;
};

// The charge in a real fight: the hits fill it, the cast drains it, the slot's routine runs.
struct ChargeDuel {
  const char* name;
  // The charge a cast needs. Each hit adds its damage, so at 5 a hit a rate of 10 is full after
  // two hits; at 0 there is no casting.
  float chargeRate;
  A charge;
  bool isCast;
  bool isCarrot;
};
class ChargeDuelTest : public AbilityDuelTest, public ::testing::WithParamInterface<ChargeDuel> {};

// castCount rises whenever a charge is spent, while castReleaseCount and RoutineCalls rise only
// for an ability that has a routine. Comparing them separates a cast that did nothing from no cast
// at all.
TEST_P(ChargeDuelTest, HitsFillTheChargeAndTheSlotDecidesWhatIsCast) {
  const ChargeDuel& c = GetParam();
  // The opponent's side is the one striking here; the player's fighter takes the blows.
  Record(C::Karen).chargeRate = c.chargeRate;
  Record(C::Karen).chargeAbility = c.charge;
  Record(C::Woodcutter).chargeRate = 0.0f;
  Place(C::Woodcutter, C::Karen);
  StepSeconds(6.0);
  AutoBattler* theirs = Abilities(them_);
  // More than 20 hp lost is more than four plain blows' worth, twice what fills the first charge.
  EXPECT_LT(me_->GetHp(), 1000.0f - 20.0f) << "the fight went on, with blows after any cast";
  EXPECT_EQ(theirs->castCount > 0, c.isCast);
  EXPECT_EQ(theirs->RoutineCalls(R::ThrowCarrot) > 0, c.isCarrot);
  EXPECT_EQ(theirs->castReleaseCount > 0, c.isCarrot) << "only a listed charge is released";
  EXPECT_EQ(Abilities(me_)->castCount, 0);
}

// The first row has an ability but no charge to fill, the last a charge but no routine to run;
// only the middle one gets through to the carrot.
const ChargeDuel CHARGE_DUELS[] = {
    {"NoCharge", 0.0f, A::Carrot, false, false},
    {"CarrotAfterTwoHits", 10.0f, A::Carrot, true, true},
    {"AChargeNobodyActsOn", 10.0f, A::Bash, true, false},
};
// The row's name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Duels, ChargeDuelTest, ::testing::ValuesIn(CHARGE_DUELS),
                         [](const ::testing::TestParamInfo<ChargeDuel>& info) { return info.param.name; });

TEST_F(AbilityDuelTest, TheCastWindsUpInGameTimeAndALaterCastReplacesIt) {
  Record(C::Woodcutter).chargeAbility = A::Carrot;
  Record(C::Woodcutter).skillSpeed = 0.5f;
  Record(C::Woodcutter).onKillAbility = A::Hunt;
  Place(C::Woodcutter, C::Karen, false);
  battle_->_currentState = State::Battle;
  AutoBattler* mine = Abilities(me_);
  // The fighters were never started, so the foe is set by hand to give the cast something to take
  // away.
  me_->foe = Handle<WorkerSense>(them_);
  FillCharge(me_);
  me_->CastAbility();
  EXPECT_TRUE(mine->isCasting);
  EXPECT_EQ(me_->Foe(), nullptr) << "the cast takes the foe";
  StepSeconds(0.25);
  EXPECT_EQ(mine->castReleaseCount, 0) << "still winding up";
  mine->OnKillAbility();
  EXPECT_EQ(mine->abilityName.text, engine::Localization::GetTranslation("ab_Hunt") + "!!")
      << "the kill's name shows at once";
  // This is 0.85 seconds after the charge was cast and 0.6 after the kill. A carrot winding up for
  // half a second would have flown by now, so its zero count means it was replaced, not that it is
  // late.
  StepSeconds(0.6);
  EXPECT_EQ(mine->RoutineCalls(R::Hunt), 1);
  EXPECT_EQ(mine->RoutineCalls(R::ThrowCarrot), 0) << "the carrot never flies";
  EXPECT_FLOAT_EQ(me_->GetSp(), 0.0f) << "its charge is gone all the same";
  EXPECT_EQ(mine->castReleaseCount, 1);
  EXPECT_EQ(mine->castScalingCount, 1) << "one pulse, at the release";
  StepSeconds(2.0);
  EXPECT_FALSE(mine->isCasting) << "the routine hands the fighter back";

  // The round ends during a wind-up: nothing fires and the flag waits for the reset.
  mine->cooldown = 0.0f;
  FillCharge(me_);
  me_->CastAbility();
  // The state changes before any frame is stepped, so the whole wind-up falls after the round's
  // end.
  battle_->_currentState = State::Ending;
  StepSeconds(1.0);
  EXPECT_EQ(mine->RoutineCalls(R::ThrowCarrot), 0);
  EXPECT_TRUE(mine->isCasting);
  mine->ResetAbility();
  EXPECT_FALSE(mine->isCasting);
}

TEST_F(AbilityDuelTest, EachRoutineRestartsOnlyItself) {
  Place(C::Woodcutter, C::Karen);
  AutoBattler* mine = Abilities(me_);
  // Calling the routines directly skips the cast and its wind-up, so the times below count from
  // here.
  mine->ThrowCarrot(them_, 1.0f);
  mine->TriShot(them_, 1.0f);
  StepSeconds(0.5);
  mine->ThrowCarrot(them_, 1.0f);
  // Now 1.1 seconds in: TriShot has run its full time, while ThrowCarrot is only 0.6 seconds past
  // its restart. Another 0.5 brings the carrot to 1.1 as well, and it ends.
  StepSeconds(0.6);
  EXPECT_FALSE(mine->IsRoutineRunning(R::TriShot));
  EXPECT_TRUE(mine->IsRoutineRunning(R::ThrowCarrot)) << "its restart began again";
  EXPECT_EQ(mine->RoutineCalls(R::ThrowCarrot), 2);
  StepSeconds(0.5);
  EXPECT_FALSE(mine->IsRoutineRunning(R::ThrowCarrot));
  EXPECT_EQ(me_->Foe(), them_) << "sent back at the opponent it had";
}

TEST_F(AbilityDuelTest, BowlingBashOutOfReachWalksUpBeforeItsWindUp) {
  Record(C::Woodcutter).chargeAbility = A::BowlingBash;
  Place(C::Woodcutter, C::Karen, false);
  battle_->_currentState = State::Battle;
  AutoBattler* mine = Abilities(me_);
  them_->transform().SetPosition({0.0f, 0.0f, 6.0f});
  me_->CheckAutoBattlerOpponent(them_);
  const float reach = me_->Body()->ObjectMovement()->RangeToCheckToStop;
  // Were the opponent already within reach, there would be no walk and the checks below would
  // prove nothing.
  ASSERT_GT(glm::distance(me_->transform().Position(), them_->transform().Position()), reach);
  FillCharge(me_);
  me_->CastAbility();
  StepSeconds(0.2);
  EXPECT_TRUE(me_->Body()->ObjectMovement()->IsMoving()) << "walking to it";
  StepSeconds(0.6);
  EXPECT_LE(glm::distance(me_->transform().Position(), them_->transform().Position()), reach + 1e-3f);
  EXPECT_EQ(mine->castReleaseCount, 0) << "there, but the reach is tested again only after a second";
  // This makes 1.2 seconds since the cast: the second reach test at 1.0 passes, and the rest
  // covers the wind-up.
  StepSeconds(0.4);
  EXPECT_EQ(mine->RoutineCalls(R::AreaStunPushback), 1);
}

// Being launched and being used are separate. Bash and Backstab launch nothing but still use up
// the start ability, while None leaves it unused. Hunt and Backstab mark the fighter as a
// back-line attacker until that moment.
TEST_F(AbilityDuelTest, TheStartAbilityLaunchesOnceAndTheBackLineWaitsForIt) {
  struct Case {
    A start;
    bool isLaunched, isUsed, isBacklineBefore;
    // Count stands for no routine, and the call check is skipped for such rows.
    R routine;
    int glows;
  } cases[] = {
      {A::None, false, false, false, R::Count, 0},       {A::Bash, false, true, false, R::Count, 0},
      {A::Carrot, true, true, false, R::ThrowCarrot, 1}, {A::Hunt, true, true, true, R::Hunt, 1},
      {A::Backstab, false, true, true, R::Count, 0},     {A::Backstage, true, true, false, R::BackStage, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.start));
    Record(C::Woodcutter).initializeAbility = c.start;
    Place(C::Woodcutter, C::Karen, false);
    battle_->_currentState = State::Battle;
    AutoBattler* mine = Abilities(me_);
    // A pooled fighter may bring its glow count from an earlier row, so only the difference is
    // compared. Routine calls can be checked outright because no routine appears twice in the
    // table.
    const int glowsBefore = mine->chargeParticleCount;
    EXPECT_EQ(mine->IsBacklineAttacker(), c.isBacklineBefore);
    EXPECT_EQ(mine->InitializeAbility(nullptr), c.isLaunched);
    EXPECT_FALSE(mine->InitializeAbility(nullptr)) << "once per battle";
    EXPECT_EQ(mine->isInitializeAbilityUsed, c.isUsed);
    EXPECT_FALSE(mine->IsBacklineAttacker()) << "struck or not, it is no longer waiting";
    StepSeconds(1.0);
    if (c.routine != R::Count) {
      EXPECT_EQ(mine->RoutineCalls(c.routine), 1);
    }
    EXPECT_EQ(mine->chargeParticleCount - glowsBefore, c.glows) << "a hider slips away without the glow";
    // Leaving Battle before the fighters go back lets every row begin from placement.
    battle_->_currentState = State::Placement;
    battle_->ReturnToPool(me_, true);
    battle_->ReturnToPool(them_, true);
    StepFrames(1);
  }
}

// Arrows stopped by the shield, melee not; the Hunt's heal on the first damage after it, once.
TEST_F(AbilityDuelTest, ArrowBlockCutsRangedHitsAndTheHuntHealsOnce) {
  // The block is larger than the 3-point hit on purpose: 3 against 5 must cost 0 hp, not give 2
  // back.
  Row(A::ArrowBlock).value = 5.0f;
  Row(A::Hunt).value = 40.0f;
  Record(C::Karen).passiveAbility = A::ArrowBlock;
  Place(C::Woodcutter, C::Karen);
  struct Case {
    bool isRange;
    float lost;
  } cases[] = {{true, 0.0f}, {false, 3.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.isRange);
    // The attacker's flag decides whether the shield applies, so the same fighter can strike both
    // ways.
    me_->isRangeUnit = c.isRange;
    const float before = them_->GetHp();
    them_->TakeDamage(3.0f, me_, false, false);
    EXPECT_FLOAT_EQ(before - them_->GetHp(), c.lost);
  }
  me_->isRangeUnit = false;
  // Half of the 1000 hp leaves room for the whole heal, 500 + 40 = 540. No frame is stepped after
  // Place, so no other blow disturbs these figures.
  me_->SetHp(500.0f);
  Abilities(me_)->isHuntReady = true;
  them_->TakeDamage(1.0f, me_, false, false);
  EXPECT_FLOAT_EQ(me_->GetHp(), 540.0f);
  them_->TakeDamage(1.0f, me_, false, false);
  EXPECT_FLOAT_EQ(me_->GetHp(), 540.0f) << "once";
}

TEST_F(AbilityDuelTest, MoxieGrowsWithKillsUpToItsCapAndThenSaysNothing) {
  Row(A::Moxie).value = 1.0f;
  Row(A::Moxie).duration = 30.0f;
  Record(C::Woodcutter).onKillAbility = A::Moxie;
  Place(C::Woodcutter, C::Karen);
  Object_Buff* buffs = me_->Body()->ObjectBuff();
  // Starting from 1.5, the first kill adds the row's 1 and gives 2.5; the second finds the cap
  // reached and changes nothing.
  buffs->AddDamageBuff(Object_Buff::BuffType::Moxie, 1.5f, 30.0f, false, true);
  AutoBattler* mine = Abilities(me_);
  mine->OnKillAbility();
  EXPECT_FLOAT_EQ(buffs->GetBuffData(Object_Buff::BuffType::Moxie)->damageBuff, 2.5f);
  EXPECT_EQ(mine->abilityName.text, engine::Localization::GetTranslation("ab_Moxie") + "!!");
  // Blanks the last name, so that one shown by the second kill would be noticed.
  mine->ShowAbilityName("", false, 1.0f);
  mine->OnKillAbility();
  EXPECT_FLOAT_EQ(buffs->GetBuffData(Object_Buff::BuffType::Moxie)->damageBuff, 2.5f);
  EXPECT_EQ(mine->abilityName.text, "") << "at the cap not even the name";
}

// One fatal hit: the attacker's heal lands before the damage, the target's death push goes at
// the killer at once with its name shown once, and the killer's kill is told.
TEST_F(AbilityDuelTest, TheHooksOfOneFatalHitComeInTheirOrder) {
  // A heal of 7 and a hit of 10 can be told apart in the recorded numbers.
  Row(A::Hunt).value = 7.0f;
  Record(C::Karen).deadAbility = A::BowlingBash;
  Place(C::Woodcutter, C::Karen);
  std::vector<float> numbers;
  // The hook is static and captures a local vector by reference, so it must be emptied before the
  // test returns.
  WorkerSense::showDamageNumber = [&](float amount, glm::vec3, int) { numbers.push_back(amount); };
  me_->SetHp(500.0f);
  them_->SetHp(4.0f);
  them_->foe = Handle<WorkerSense>(me_);
  Abilities(me_)->isHuntReady = true;
  them_->TakeDamage(10.0f, me_, false, false);
  // Guards the two reads below; later numbers are allowed.
  ASSERT_GE(numbers.size(), 2u);
  EXPECT_FLOAT_EQ(numbers[0], 7.0f) << "the heal first";
  // The number shows the full hit, not the 4 hp the target had left.
  EXPECT_FLOAT_EQ(numbers[1], 10.0f);
  AutoBattler* theirs = Abilities(them_);
  EXPECT_EQ(Abilities(me_)->killAbilityCount, 1);
  EXPECT_EQ(theirs->deadAbilityCount, 1);
  EXPECT_EQ(theirs->RoutineCalls(R::AreaStunPushback), 1) << "at once, no wind-up";
  EXPECT_EQ(theirs->castReleaseCount, 0) << "without a cast: one name";
  EXPECT_EQ(theirs->abilityName.text, engine::Localization::GetTranslation("ab_BowlingBash") + "!!");
  EXPECT_TRUE(theirs->isSkipContinueOpponent);
  WorkerSense::showDamageNumber = std::function<void(float, glm::vec3, int)>{};
}

TEST_F(AbilityDuelTest, ATapPicksUpOwnUnitsInPlacementAndShowsAnOpponentsHint) {
  struct Case {
    const char* name;
    State state;
    bool isOwn;
    bool isPickedUp;
    bool isHint;
  } cases[] = {
      {"own, placing", State::Placement, true, true, false},
      {"opponent, placing", State::Placement, false, false, true},
      {"own, fighting", State::Battle, true, false, false},
      {"opponent, fighting", State::Battle, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    battle_->_currentState = State::Placement;
    Place(C::Woodcutter, C::Woodcutter, false);
    battle_->_currentState = c.state;
    WorkerSense* tapped = c.isOwn ? me_ : them_;
    // An empty name is what rows without a hint expect to find afterwards.
    Abilities(tapped)->ShowAbilityName("", false, 1.0f);
    // Every tap starts the block, even one that does nothing, so it is cleared to let this row's
    // tap through.
    RapidTapFix::tapBlockTimer = 0.0f;
    Touch_Tap::onAutoBattlerTap.Raise(&tapped->gameObject());
    const auto& own = battle_->playerUnits;
    // Looks for the player's own unit in all rows, so tapping an opponent must also leave it in
    // place.
    const bool isStillPlaced = std::find(own.begin(), own.end(), Handle<WorkerSense>(me_)) != own.end();
    EXPECT_EQ(!isStillPlaced, c.isPickedUp);
    const AutoBattler* abilities = Abilities(tapped);
    EXPECT_EQ(abilities->abilityName.text,
              c.isHint ? engine::Localization::GetTranslation("abh_woodcutter") : std::string());
    if (c.isHint) {
      EXPECT_FLOAT_EQ(abilities->abilityName.scale, 2.0f);
    }
    EXPECT_TRUE(RapidTapFix::IsTapBlockingNow());
    battle_->_currentState = State::Placement;
    // A picked-up unit has already left the field, so only those still active are returned.
    for (WorkerSense* s : {me_, them_})
      if (s->gameObject().ActiveSelf()) battle_->ReturnToPool(s, true);
    StepFrames(1);
  }
  // The timer is static and would otherwise carry the last tap's block into later tests.
  RapidTapFix::tapBlockTimer = 0.0f;
}

}  // namespace
}  // namespace thornveil
