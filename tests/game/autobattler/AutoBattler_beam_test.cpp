/*
 * Runs beams, lines and reflected shots through a live battle with physics attached, and checks
 * whom they touch, where they head and what they leave behind. The fixture registers a template
 * per effect, gives each pool its template's key and spawns one fighter per side before the battle
 * state is set. A typical test writes the ability's row in the shared database, hands it to the
 * caster with Cast, calls the routine on AutoBattler directly and steps time until the effect has
 * crossed its targets. Results are read from hit points, buff entries and the pools' lists of
 * objects in use.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <optional>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "game/autobattler/AutoBattler.hpp"
#include "game/autobattler/FreezeLine.hpp"
#include "game/autobattler/FreezeLinePooling.hpp"
#include "game/autobattler/HealBeam.hpp"
#include "game/autobattler/HealBeamPooling.hpp"
#include "game/autobattler/LineAttack.hpp"
#include "game/autobattler/LineAttackPooling.hpp"
#include "game/autobattler/ShrinkBeam.hpp"
#include "game/autobattler/ShrinkBeamPooling.hpp"
#include "game/beasts/ReflectShield.hpp"
#include "game/beasts/ReflectShieldProjectilePooling.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Pooling_Returner.hpp"
#include "game/units/Base_Object.hpp"
#include "game/units/Object_Buff.hpp"
#include "game/units/WorkerSense.hpp"
#include "tests/game/autobattler/fixtures/Spawn_Battle.hpp"

namespace thornveil {
namespace {

using namespace engine;
using A = autobattler_data::Ability;
using B = Object_Buff::BuffType;
using R = AutoBattler::AbilityRoutine;

// Straight effects as the battle builds them: a small trigger sphere that goes back after a
// crossing's time, on its own component.
template <class Effect>
void BuildMover(GameObject& root) {
  root.AddComponent<SphereCollider>(0.5f)->SetTrigger(true);
  // The tests lean on these 3 seconds: a loop that steps at least that long in each pass starts
  // the next one without the last pass's mover still in flight.
  root.AddComponent<Pooling_Returner>()->returnTimer = 3.0f;
  root.AddComponent<Effect>();
}

// The player's fighter on its cell at z -1.5 and the opponent's at z 1.5, both sturdy, with a body
// trigger of radius 0.5 besides the movement probe, the battle fighting, and pools for the beams
// and lines.
class BeamDuelTest : public testing::Spawn_Battle {
 protected:
  BeamDuelTest() {
    // The movers carry trigger spheres, so physics is attached before anything is spawned, and the
    // destructor detaches the same engine.
    Physics::Attach(*engine_);
    auto& rows = holder_->GameDatabase->abilityData.datas;
    // Row falls back to the first row when an ability has none, so an ability whose row a test
    // writes or casts needs its own entry here.
    for (A a : {A::FreezeLineFF, A::ShrinkBeam, A::HealingStream}) {
      AbilityData::Data row;
      row.ability = a;
      rows.push_back(row);
    }
    // Changed before the spawns, because the fighters take their numbers from these records: the
    // line test expects 1000 hit points on a shooter whose hit points it never sets.
    for (AutoBattlerData& record : holder_->GameDatabase->autoBattlerDatas) {
      record.hp = 1000.0f;
      record.damage = 5.0f;
      record.chargeRate = 0.0f;
      record.colliderScale = {0.5f, 0.5f, 0.5f};
    }
    TemplateLibrary::Register("beam_test_freeze", &BuildMover<FreezeLine>);
    TemplateLibrary::Register("beam_test_heal", &BuildMover<HealBeam>);
    TemplateLibrary::Register("beam_test_shrink", &BuildMover<ShrinkBeam>);
    TemplateLibrary::Register("beam_test_line", &BuildMover<LineAttack>);
    // This template gets no collider, as the shot lands by coming near its target's place. Its 2 s
    // timer lies well past the 0.6 s the reflect test waits, so a pool empty by then means the
    // shot went back on its own.
    TemplateLibrary::Register("beam_test_reflect", [](GameObject& root) {
      root.AddComponent<ReflectShield>();
      root.AddComponent<Pooling_Returner>()->returnTimer = 2.0f;
    });
    freezes_ = Pool<FreezeLinePooling>("beam_test_freeze");
    heals_ = Pool<HealBeamPooling>("beam_test_heal");
    shrinks_ = Pool<ShrinkBeamPooling>("beam_test_shrink");
    lines_ = Pool<LineAttackPooling>("beam_test_line");
    reflects_ = Pool<ReflectShieldProjectilePooling>("beam_test_reflect");
    Spawn(true, C::Woodcutter);
    Spawn(false, C::Karen);
    // A new fighter goes to the back of its side's list, so back() right after the spawn finds it.
    me_ = battle_->playerUnits.back().Get();
    them_ = battle_->opponentUnits.back().Get();
    battle_->_currentState = State::Battle;
    StepFrames(1);
  }
  ~BeamDuelTest() override { Physics::Detach(*engine_); }

  template <class P>
  P* Pool(const char* key) {
    // The fixture keeps a plain pointer and frees nothing itself. The key must be one registered
    // in the constructor, since the template's second member is left null.
    auto* pool = GameObject::Create("Pool")->AddComponent<P>();
    pool->_template = std::make_shared<Template>(Template{key, nullptr});
    return pool;
  }
  WorkerSense* Add(bool isPlayer, C character, glm::vec3 at) {
    // Gives null when no cell is found or the spawn fails, so callers assert on the result before
    // using it.
    GameObject* cell = battle_->GetGridFromPosition(at, isPlayer, true);
    if (!cell || !battle_->SpawnUnit(isPlayer, cell, character, std::nullopt, true)) return nullptr;
    WorkerSense* s = (isPlayer ? battle_->playerUnits : battle_->opponentUnits).back().Get();
    // The spawn puts the fighter on a cell; the tests need it at an exact point, for instance
    // right in the caster's column.
    s->transform().SetPosition(at);
    return s;
  }
  // Gives a reference into the database, so assigning to the result changes the row that the
  // battle reads.
  AbilityData::Data& Row(A ability) {
    for (AbilityData::Data& row : holder_->GameDatabase->abilityData.datas)
      if (row.ability == ability) return row;
    return holder_->GameDatabase->abilityData.datas.front();
  }
  static AutoBattler* Abilities(WorkerSense* s) { return s->gameObject().GetComponent<AutoBattler>(); }
  static Object_Buff* Buffs(WorkerSense* s) { return s->Body()->ObjectBuff(); }
  // The caster's cast row is what the dispatch would have stored.
  void Cast(WorkerSense* s, A ability) {
    AutoBattler* abilities = Abilities(s);
    abilities->_abilityData = Row(ability);
    abilities->isCasting = true;
  }
  // Takes the back of the in-use list as the shot just sent, or null when nothing is out. Call it
  // right after the routine, before another spawn.
  template <class Effect>
  static Effect* Last(Pooling* pool) {
    return pool->UsingObjects().empty() ? nullptr : pool->UsingObjects().back()->GetComponent<Effect>();
  }
  // Degrees in the ground plane: 0 along +x, 90 along +z, -90 along -z. Length drops out, so a
  // unit heading can be compared with a plain difference of positions.
  static float Heading(glm::vec3 h) { return glm::degrees(std::atan2(h.z, h.x)); }

  FreezeLinePooling* freezes_ = nullptr;
  HealBeamPooling* heals_ = nullptr;
  ShrinkBeamPooling* shrinks_ = nullptr;
  LineAttackPooling* lines_ = nullptr;
  ReflectShieldProjectilePooling* reflects_ = nullptr;
  WorkerSense* me_ = nullptr;
  WorkerSense* them_ = nullptr;
};

TEST_F(BeamDuelTest, AFreezeLineSlowsTheAttacksOfTheFoesItCrossesAndNotTheirWalk) {
  // The row's -0.3 is read back below as a debuff of positive 0.3, and its 4.0 is the chill's
  // duration in seconds.
  Row(A::FreezeLineFF) = {"", A::FreezeLineFF, 0, 0, -0.3f, 4.0f, 0, 20.0f};
  const glm::vec3 from = me_->transform().Position();
  // Both stand in the caster's column, the ally between the two.
  them_->transform().SetPosition({from.x, 0.0f, 4.5f});
  WorkerSense* ally = Add(true, C::Harvester, {from.x, 0.0f, 1.0f});
  ASSERT_NE(ally, nullptr);
  struct Case {
    const char* name;
    bool isAimedAtFoe;
    float endZ;  // of the line's flight, as seen from its heading
  } cases[] = {{"aimed at its foe", true, 4.5f}, {"with no foe, down the column to the far end", false, 11.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The last pass's chill lasts 4 s from its hit, but a pass steps 3.6 s in all. Left in place,
    // it would satisfy the count of 1 below even if the new line missed.
    for (WorkerSense* s : {me_, them_, ally}) Buffs(s)->ClearBuffType(B::None, true);
    Cast(me_, A::FreezeLineFF);
    Abilities(me_)->FreezeLine(c.isAimedAtFoe ? them_ : nullptr, 0.0f);
    FreezeLine* line = Last<FreezeLine>(freezes_);
    ASSERT_NE(line, nullptr);
    // From z -1.5 the ends at 4.5 and 11 lie 6 and 12.5 ahead, and both give a heading of 90
    // degrees.
    EXPECT_NEAR(Heading(line->Heading()), Heading(glm::vec3(0.0f, 0.0f, c.endZ - from.z)), 1e-3f);
    StepSeconds(0.6);
    const Object_Buff& chilled = *Buffs(them_);
    EXPECT_FLOAT_EQ(chilled.GetAttackSpeedDebuff(), 0.3f);
    EXPECT_FLOAT_EQ(chilled.GetMovementSpeedBuff(), 0.0f) << "the walk keeps its pace";
    EXPECT_EQ(chilled.GetBuffCount(B::Chill), 1);
    EXPECT_EQ(Buffs(ally)->GetBuffCount(B::Chill), 0) << "allies are not chilled";
    EXPECT_EQ(Buffs(me_)->GetBuffCount(B::Chill), 0);
    StepSeconds(3.0);
  }
  // A second line only lengthens the chill it finds.
  Cast(me_, A::FreezeLineFF);
  Abilities(me_)->FreezeLine(them_, 0.0f);
  StepSeconds(0.6);
  // The longer duration goes into the database row alone, with no second Cast before the routine
  // is called.
  Row(A::FreezeLineFF).duration = 9.0f;
  Abilities(me_)->FreezeLine(them_, 0.0f);
  StepSeconds(0.6);
  EXPECT_EQ(Buffs(them_)->GetBuffCount(B::Chill), 1);
  EXPECT_FLOAT_EQ(Buffs(them_)->GetAttackSpeedDebuff(), 0.3f);
  EXPECT_FLOAT_EQ(Buffs(them_)->GetMovementSpeedBuff(), 0.0f);
  // By now 5.6 s have passed since the second line left, so a chill of 4 s would be over even if
  // that line had started it afresh. One of 9 s is still on.
  StepSeconds(5.0);
  EXPECT_EQ(Buffs(them_)->GetBuffCount(B::Chill), 1) << "the longer time holds";
}

TEST_F(BeamDuelTest, ASecondShrinkKeepsTheSizeAndAddsOneMoreAttackSpeedEntry) {
  // One beam takes 0.2 off the size and 0.2 off the attack speed, for 3 seconds.
  Row(A::ShrinkBeam) = {"", A::ShrinkBeam, 0, 0, -0.2f, 3.0f, 0, 20.0f};
  GameObject& body = them_->Body()->gameObject();
  struct Case {
    const char* name;
    int entries;  // of the Shrink type
  } cases[] = {{"a first beam: the size and the speed apart", 2}, {"a second beam", 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Cast(me_, A::ShrinkBeam);
    Abilities(me_)->ShrinkBeam(them_, 0.0f);
    StepSeconds(0.4);
    // The size is 1.0 - 0.2 = 0.8 after both beams; a size entry from the second would have shrunk
    // the body further.
    EXPECT_FLOAT_EQ(body.transform().LocalScale().x, 0.8f);
    EXPECT_EQ(Buffs(them_)->GetBuffCount(B::Shrink), c.entries);
  }
  // Two beams of 0.2 add up to 0.4, while the size entry among the three adds nothing to the
  // attack speed.
  EXPECT_FLOAT_EQ(Buffs(them_)->GetAttackSpeedDebuff(), 0.4f) << "each attack-speed entry counts";
  EXPECT_EQ(Buffs(me_)->GetBuffCount(B::Shrink), 0);
  // The second beam landed within the 0.4 s stepped in its pass, so 3 more seconds outlast its 3 s
  // duration as well as the first beam's.
  StepSeconds(3.0);
  EXPECT_EQ(Buffs(them_)->GetBuffCount(B::Shrink), 0);
  EXPECT_FLOAT_EQ(body.transform().LocalScale().x, 1.0f) << "the full size back when the shrink ends";

  // Without a foe nothing is sent, and the cast still ends.
  const std::size_t out = shrinks_->UsingObjects().size();
  Cast(me_, A::ShrinkBeam);
  Abilities(me_)->ShrinkBeam(nullptr, 0.2f);
  EXPECT_EQ(shrinks_->UsingObjects().size(), out);
  StepSeconds(0.3);
  EXPECT_FALSE(Abilities(me_)->isCasting);
}

TEST_F(BeamDuelTest, AHealBeamHealsItsCasterThenTheAlliesOnItsWayToTheWeakest) {
  Row(A::HealingStream) = {"", A::HealingStream, 0, 50.0f, 0, 0, 0, 20.0f};
  const glm::vec3 from = me_->transform().Position();
  // The order of these two calls matters: it puts this ally before the other in the side's list,
  // which settles the case of equal hit points.
  WorkerSense* ahead = Add(true, C::Harvester, {from.x, 0.0f, 3.0f});
  WorkerSense* aside = Add(true, C::Harvester, {from.x - 3.0f, 0.0f, -7.5f});
  ASSERT_NE(ahead, nullptr);
  ASSERT_NE(aside, nullptr);
  // The foe stands between the caster and the ally ahead and is set to 10 hit points, the lowest
  // of anyone. It would be aimed at or healed if the beam did not tell sides apart.
  them_->transform().SetPosition({from.x, 0.0f, 1.0f});
  struct Case {
    const char* name;
    float casterHp, aheadHp, asideHp;
    // A pointer to the local variable, read only when the case runs; null also stands for the
    // fixed +x heading expected then.
    WorkerSense** aim;  // null: the caster itself
    float casterAfter, aheadAfter, asideAfter;
  } cases[] = {
      {"the weakest ahead", 500, 300, 400, &ahead, 550, 350, 400},
      {"the caster still the weakest after its own heal: the beam leaves along +x", 100, 300, 300, nullptr, 150, 300,
       300},
      // The ally ahead is found first in the side's list.
      {"two equal lows: the earlier", 500, 300, 300, &ahead, 550, 350, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Hit points are set anew in each pass, because the heals of the pass before have changed
    // them.
    me_->SetHp(c.casterHp);
    ahead->SetHp(c.aheadHp);
    aside->SetHp(c.asideHp);
    them_->SetHp(10.0f);
    Cast(me_, A::HealingStream);
    Abilities(me_)->HealBeam(them_, 0.0f);
    // Read before any time is stepped: the caster's own 50 is given at the call, not by the beam.
    // The target is chosen after it, so a caster at 100 competes with 150.
    EXPECT_FLOAT_EQ(me_->GetHp(), c.casterAfter);
    HealBeam* beam = Last<HealBeam>(heals_);
    ASSERT_NE(beam, nullptr);
    const glm::vec3 to = c.aim ? (*c.aim)->transform().Position() : from + glm::vec3(1.0f, 0.0f, 0.0f);
    EXPECT_NEAR(Heading(beam->Heading()), Heading(to - from), 1e-3f);
    StepSeconds(0.5);
    EXPECT_FLOAT_EQ(me_->GetHp(), c.casterAfter) << "the beam passes its caster by";
    EXPECT_FLOAT_EQ(ahead->GetHp(), c.aheadAfter);
    EXPECT_FLOAT_EQ(aside->GetHp(), c.asideAfter);
    EXPECT_FLOAT_EQ(them_->GetHp(), 10.0f) << "a foe on the way is not healed";
    StepSeconds(3.0);
  }
}

TEST_F(BeamDuelTest, ALineLeavesAtItsTurnAndHurtsTheFoesItCrosses) {
  WorkerSense* shooter = me_;
  // Keeps the charge from a single hit far below the maximum, so it can be compared exactly with
  // the damage dealt.
  shooter->Body()->senseMaxSp = 1000.0f;
  // Off the cells, where the line meets nobody else: its foe 8 away, out of reach of a line
  // turned by 15 degrees.
  const glm::vec3 from(20.0f, 0.0f, -1.5f);
  const glm::vec3 to(22.0f, 0.0f, 6.25f);
  shooter->transform().SetPosition(from);
  // The offset (2, 7.75) gives about 75.5 degrees. The turned cases expect about 90.5 and 60.5,
  // well inside the range of atan2, so no wrap at 180 is needed.
  const float direct = Heading(to - from);
  struct Case {
    const char* name;
    std::optional<float> angle;
    bool isSpIncrease;
    bool isHit;
  } cases[] = {{"straight, giving charge", std::nullopt, true, true},
               {"straight from a charged attack", std::nullopt, false, true},
               {"turned by 15 degrees", 15.0f, true, false},
               {"turned by -15 degrees", -15.0f, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    them_->SetHp(1000.0f);
    // Starting from zero, the charge afterwards equals what the hit gave: the damage dealt, or
    // nothing for a line from a charged attack.
    shooter->Body()->senseSp = 0.0f;
    them_->transform().SetPosition(to);
    const std::size_t out = lines_->UsingObjects().size();
    GameObject* object = lines_->SpawnAndReturnObject(from, 1.0f);
    LineAttack* line = object->GetComponent<LineAttack>();
    line->Fire(shooter->Body(), from, them_->transform().Position(), 10.0f, c.isSpIncrease, c.angle);
    EXPECT_NEAR(Heading(line->Heading()), direct + c.angle.value_or(0.0f), 1e-3f);
    // At 10 units a second the line covers 10, past the foe 8 away. Turned by 15 degrees it passes
    // about 8 * sin(15) = 2.1 from the foe's centre, more than two radii of 0.5.
    StepSeconds(1.0);
    const float dealt = c.isHit ? shooter->GetDamage() : 0.0f;
    EXPECT_FLOAT_EQ(them_->GetHp(), 1000.0f - dealt);
    EXPECT_FLOAT_EQ(shooter->GetSp(), c.isSpIncrease ? dealt : 0.0f);
    EXPECT_FLOAT_EQ(shooter->GetHp(), 1000.0f) << "never its own attacker";
    // With the second above this makes 3.5 s, past the mover's 3 s timer, so the line must be back
    // in its pool.
    StepSeconds(2.5);
    EXPECT_EQ(lines_->UsingObjects().size(), out);
  }
  // A line keeps its own pace at any game speed.
  Debugger::SetGameSpeed(2.0f);
  LineAttack* line = lines_->SpawnAndReturnObject(from, 1.0f)->GetComponent<LineAttack>();
  line->Fire(shooter->Body(), from, to, 10.0f, false, std::nullopt);
  StepSeconds(0.5);
  // 10 units a second for 0.5 s gives 5; a line sped up by the game speed would be near 10.
  EXPECT_NEAR(glm::distance(line->transform().Position(), from), 5.0f, 0.2f);
}

// Without their pools the beams and the line send nothing, and the cast still ends on time.
TEST_F(BeamDuelTest, WithoutItsPoolARoutineSendsNothingAndStillEnds) {
  // The list names its type because the three pools have different classes. The fixture's pointers
  // to them must not be used again in this test.
  for (Pooling* pool : std::initializer_list<Pooling*>{freezes_, heals_, shrinks_}) Destroy(&pool->gameObject());
  StepFrames(1);
  struct Case {
    const char* name;
    A ability;
    R routine;
    void (AutoBattler::*cast)(WorkerSense*, float);
  } cases[] = {{"FreezeLine", A::FreezeLineFF, R::FreezeLine, &AutoBattler::FreezeLine},
               {"HealBeam", A::HealingStream, R::HealBeam, &AutoBattler::HealBeam},
               {"ShrinkBeam", A::ShrinkBeam, R::ShrinkBeam, &AutoBattler::ShrinkBeam}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AutoBattler* mine = Abilities(me_);
    me_->ClearFoe();
    Cast(me_, c.ability);
    (mine->*c.cast)(them_, 0.3f);
    EXPECT_EQ(mine->RoutineCalls(c.routine), 1);
    // The cast has 0.3 s left to run: at 0.2 s it must still be on, at 0.4 s over.
    StepSeconds(0.2);
    EXPECT_TRUE(mine->isCasting);
    StepSeconds(0.2);
    EXPECT_FALSE(mine->isCasting);
    EXPECT_FALSE(mine->IsRoutineRunning(c.routine));
  }
}

TEST_F(BeamDuelTest, AReflectedShotHurtsItsAttackerAndGoesBackEvenWhenTheAttackerIsGone) {
  struct Case {
    const char* name;
    bool isAttackerDestroyed;
  } cases[] = {{"the attacker stays", false}, {"the attacker is destroyed meanwhile", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorkerSense* attacker = Add(true, C::Harvester, {-3.0f, 0.0f, -7.5f});
    ASSERT_NE(attacker, nullptr);
    // Tells whether the fighter still exists, and is checked before the plain pointer is read
    // after the wait.
    Handle<WorkerSense> kept(attacker);
    Buffs(them_)->ClearBuffType(B::None, true);
    Buffs(them_)->AddReflectShieldBuff(B::ReflectShield, 0.4f, 10.0f, false);
    them_->SetHp(1000.0f);
    // Of 10 damage the shield sends back 0.4, which is 4, and the wearer takes the other 6: 1000 -
    // 6 = 994. The attacker ends at 1000 - 4 = 996.
    them_->TakeDamage(10.0f, attacker, false, false);
    EXPECT_FLOAT_EQ(them_->GetHp(), 994.0f) << "the reflected share is not taken";
    ReflectShield* shot = Last<ReflectShield>(reflects_);
    ASSERT_NE(shot, nullptr);
    EXPECT_FLOAT_EQ(shot->Damage(), 4.0f);
    // Destroyed after the shot has been sent, so the shot must finish its flight and return
    // without a living target.
    if (c.isAttackerDestroyed) Destroy(&attacker->gameObject());
    // The shot flies at 30 and lands within 1 of the attacker's place.
    StepSeconds(0.6);
    if (!c.isAttackerDestroyed) {
      ASSERT_TRUE(kept);
      EXPECT_FLOAT_EQ(attacker->GetHp(), 996.0f);
    }
    EXPECT_FLOAT_EQ(them_->GetHp(), 994.0f);
    EXPECT_TRUE(reflects_->UsingObjects().empty()) << "back 0.15 s after landing, not at its template's time";
    // Clears the field for the next pass. A destroyed attacker must be left alone, as its pointer
    // no longer refers to anything.
    if (!c.isAttackerDestroyed) battle_->ReturnToPool(attacker, true);
    StepFrames(1);
  }
}

}  // namespace
}  // namespace thornveil
