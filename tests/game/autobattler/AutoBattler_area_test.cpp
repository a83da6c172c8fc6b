/*
 * Runs the area abilities of fighters on a small battlefield: circles around a fighter, patches
 * laid in front of it and patches at its sides. A test fills the ability's row, names the ability
 * in a character's record, places fighters on exact cells and fires the trigger; the effect then
 * comes from its pool and, through physics, marks the units it touches. Results are read from hit
 * points, buffs, body scale and foes. The fighters neither move nor deal damage by themselves, so
 * a change can be put down to the ability under test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/autobattler/AutoBattler.hpp"
#include "game/autobattler/HealRoundHitPooling.hpp"
#include "game/autobattler/ShieldRoundPooling.hpp"
#include "game/autobattler/ShrinkFrontPooling.hpp"
#include "game/autobattler/ShrinkRoundHitPooling.hpp"
#include "game/autobattler/SideBuffPooling.hpp"
#include "game/autobattler/TauntFrontPooling.hpp"
#include "game/data/SettingConst.hpp"
#include "game/scenes/Battle_Templates.hpp"
#include "game/units/Object_Buff.hpp"
#include "tests/game/autobattler/fixtures/Spawn_Battle.hpp"

namespace thornveil {
namespace {

using namespace engine;
using A = autobattler_data::Ability;
using B = Object_Buff::BuffType;
using R = AutoBattler::AbilityRoutine;

// A fighting round on the spawn fixture's field with the battle's own effect pools, and fighters
// that neither walk nor hurt, each with the scaler a shrink makes smaller.
class AreaDuelTest : public testing::Spawn_Battle {
 protected:
  AreaDuelTest() {
    Physics::Attach(*engine_);
    Battle_Templates::RegisterTemplates();
    // Gives the fixture's body the parts that the effects need. It has to be registered before the
    // first fighter is spawned. Worker and sense are linked both ways, because the tests go from a
    // sense to its body for the scaler and the buffs.
    TemplateLibrary::Register("spawn_test_body", [](GameObject& o) {
      o.AddComponent<Object_Movement>();
      auto* worker = o.AddComponent<Worker>();
      // A child of its own, so a shrink can be read from its local scale apart from the fighter's
      // transform.
      worker->_scalerTransform = Handle<GameObject>(GameObject::Create("Scaler", &o));
      worker->worker_Hurt = o.AddComponent<Worker_Hurt>();
      auto* sense = o.AddComponent<WorkerSense>();
      sense->_worker = Handle<Worker>(worker);
      worker->_workerSense = Handle<WorkerSense>(sense);
      o.AddComponent<AutoBattler>();
    });
    Pool<HealRoundHitPooling>("pool_fx_heal_round");
    Pool<ShieldRoundPooling>("pool_fx_shield_round");
    Pool<ShrinkRoundHitPooling>("pool_fx_shrink_round");
    Pool<ShrinkFrontPooling>("pool_fx_shrink_front");
    Pool<SideBuffPooling>("pool_fx_side_buff");
    Pool<TauntFrontPooling>("pool_fx_taunt_front");
    // The database gets a row for each ability used here, with nothing but its name set. Tests
    // overwrite the values through Row, which finds a row only if it is listed here.
    for (A a : {A::CircleHeal, A::ShieldRound, A::ShrinkRound, A::ShrinkFront, A::SideBuff, A::Duel}) {
      AbilityData::Data row;
      row.ability = a;
      holder_->GameDatabase->abilityData.datas.push_back(row);
    }
    // The high hit points keep a fighter alive when a test takes 100 off. A charge rate of 0 stops
    // a charged ability from going off by itself between the checks.
    for (AutoBattlerData& record : holder_->GameDatabase->autoBattlerDatas) {
      record.hp = 1000.0f;
      record.damage = 0.0f;
      record.moveSpeed = 0.0f;
      record.chargeRate = 0.0f;
      record.colliderScale = {0.5f, 0.5f, 0.5f};
    }
    battle_->_currentState = State::Battle;
    StepFrames(1);
  }
  ~AreaDuelTest() override { Physics::Detach(*engine_); }

  template <class P>
  void Pool(const char* key) {
    // Inactive until its template is set, since the pool starts working when it is switched on.
    GameObject* o = GameObject::Create(key, nullptr, false);
    o->AddComponent<P>()->_template = std::make_shared<Template>(Template{key, nullptr});
    o->SetActive(true);
    // Kept so that one test can remove the pools again.
    pools_.push_back(o);
  }
  // Returns a reference into the list, so writing to it changes the game's data. For an ability
  // without a row it falls back to the first row, which a test would then overwrite by mistake.
  AbilityData::Data& Row(A ability) {
    for (AbilityData::Data& row : holder_->GameDatabase->abilityData.datas)
      if (row.ability == ability) return row;
    return holder_->GameDatabase->abilityData.datas.front();
  }
  // The record belongs to the character, not to one fighter: an ability set here goes to everyone
  // of that character. That is why casters and onlookers are different characters. An unknown
  // character gives the first record.
  AutoBattlerData& Record(C character) {
    for (AutoBattlerData& record : holder_->GameDatabase->autoBattlerDatas)
      if (record.character == character) return record;
    return holder_->GameDatabase->autoBattlerDatas.front();
  }
  // A fighter on the free cell nearest the point, which must be that cell's own point.
  WorkerSense* At(bool isPlayer, C character, glm::vec3 cell) {
    GameObject* grid = battle_->GetGridFromPosition(cell, isPlayer, true);
    // The search returns the nearest free cell, which may be a neighbour if the point is wrong or
    // taken. Anything more than 0.01 away is refused with null, so callers assert on the result
    // before using it.
    if (!grid || glm::distance(grid->transform().Position(), cell) > 0.01f) return nullptr;
    if (!battle_->SpawnUnit(isPlayer, grid, character, std::nullopt, true)) return nullptr;
    // A successful spawn adds the new fighter at the end of its side's list.
    WorkerSense* sense = (isPlayer ? battle_->playerUnits : battle_->opponentUnits).back().Get();
    // Puts the fighter on its cell at once, as distances between fighters decide what an area
    // reaches.
    sense->transform().SetPosition(cell);
    return sense;
  }
  static AutoBattler* Abilities(WorkerSense* s) { return s->gameObject().GetComponent<AutoBattler>(); }
  static Object_Buff* Buffs(WorkerSense* s) { return s->Body()->ObjectBuff(); }

  std::vector<GameObject*> pools_;
};

// Each circle comes from its own trigger and reaches the side it is for within its row's range,
// never its caster: the charged heal, the shield left by a death and the shrink after a kill.
TEST_F(AreaDuelTest, CirclesActOnTheirSideWithinTheRowsRangeButNeverOnTheCaster) {
  // In this row 30 is the healing and 4 the range. In the next two, 6 is the defence and 2 the
  // shrink's value, with the same range.
  Row(A::CircleHeal) = {"", A::CircleHeal, 0, 30.0f, 0, 0, 4.0f};
  Row(A::ShieldRound) = {"", A::ShieldRound, 0, 0, 6.0f, 5.0f, 4.0f};
  Row(A::ShrinkRound) = {"", A::ShrinkRound, 0, 0, 2.0f, 5.0f, 4.0f};
  // From here the ally is 3 away and the foe about 3.35, both within the range of 4. The far ally
  // is 7.5 away and the far foe about 10, so both stay outside.
  WorkerSense* me = At(true, C::Woodcutter, {-1.5f, 0.0f, -1.5f});
  WorkerSense* ally = At(true, C::Harvester, {1.5f, 0.0f, -1.5f});
  WorkerSense* farAlly = At(true, C::Karen, {3.0f, 0.0f, -7.5f});
  WorkerSense* foe = At(false, C::Karen, {0.0f, 0.0f, 1.5f});
  WorkerSense* farFoe = At(false, C::Harvester, {3.0f, 0.0f, 7.5f});
  for (WorkerSense* s : {me, ally, farAlly, foe, farFoe}) ASSERT_NE(s, nullptr);
  AutoBattlerData& mine = Record(C::Woodcutter);

  // What a circle left on a unit: hit points lost, defence, shrink entries and body scale.
  struct Mark {
    float hpLost, defense;
    int shrinks;
    float scale;
    // Lets EXPECT_EQ compare a whole mark at once; every field must match exactly.
    bool operator==(const Mark&) const = default;
  };
  const auto mark = [](WorkerSense* s) {
    return Mark{s->GetMaxHp() - s->GetHp(), Buffs(s)->GetDefenseBuff(), Buffs(s)->GetBuffCount(B::Shrink),
                s->Body()->ScalerTransform()->transform().LocalScale().x};
  };
  // The loss is 100 and not 0 because each case first sets everyone 100 below full, which leaves
  // room for a heal to show.
  const Mark untouched{100.0f, 0.0f, 0, 1.0f};
  struct Case {
    const char* name;
    std::function<void(AutoBattler*)> trigger;
    R routine;
    Mark onCaster, onAlly, onFoe;
  } cases[] = {
      {"a charged heal circle heals the caster once by its row, and its allies",
       [&](AutoBattler* a) {
         // The heal brings the loss from 100 down to 70, once for the caster and once for the
         // ally. A caster healed a second time by its own circle would read 40.
         mine.chargeAbility = A::CircleHeal;
         a->CastAbility();
       },
       R::HealRound,
       {70.0f, 0.0f, 0, 1.0f},
       {70.0f, 0.0f, 0, 1.0f},
       untouched},
      {"a dying fighter's shield circle shields its allies, not itself",
       [&](AutoBattler* a) {
         // The trigger is called directly, so the caster does not really die and its own mark can
         // still be read.
         mine.deadAbility = A::ShieldRound;
         a->OnDeadAbility();
       },
       R::ShieldRound,
       untouched,
       {100.0f, 6.0f, 0, 1.0f},
       untouched},
      // A first shrink adds its scale and its attack-speed entries; its defence, like its damage
      // and movement, only lengthens the first.
      {"a shrink circle after a kill shrinks the foes in reach",
       [&](AutoBattler* a) {
         mine.onKillAbility = A::ShrinkRound;
         a->OnKillAbility();
       },
       R::ShrinkRound,
       untouched,
       untouched,
       {100.0f, 0.0f, 2, SettingConst::SHRINK_SCALE}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All three abilities are cleared first, so that only the one set by the case's trigger can
    // run.
    mine.chargeAbility = mine.deadAbility = mine.onKillAbility = A::None;
    for (WorkerSense* s : {me, ally, farAlly, foe, farFoe}) {
      // Takes off what the last case left; otherwise its shield or shrink would show up in this
      // case's marks.
      Buffs(s)->ClearBuffType(B::None, true);
      s->Body()->ScalerTransform()->transform().SetLocalScale(glm::vec3(1.0f));
      s->SetHp(s->GetMaxHp() - 100.0f);
    }
    AutoBattler* abilities = Abilities(me);
    // The counter belongs to the fighter and is not reset, so the check is for one more run and
    // not for a fixed number.
    const int runs = abilities->RoutineCalls(c.routine);
    c.trigger(abilities);
    StepFrames(3);
    EXPECT_EQ(abilities->RoutineCalls(c.routine), runs + 1);
    EXPECT_EQ(mark(me), c.onCaster);
    EXPECT_EQ(mark(ally), c.onAlly);
    EXPECT_EQ(mark(foe), c.onFoe);
    EXPECT_EQ(mark(farAlly), untouched) << "out of the row's range";
    EXPECT_EQ(mark(farFoe), untouched) << "out of the row's range";
    // The circle is back in its pool before the next one.
    StepSeconds(1.5);
  }
}

// The start-of-battle patches one slot ahead: each flashes the cells it covers and acts on the
// foes standing in it, none behind it; the duel patch turns them on its caster.
TEST_F(AreaDuelTest, FrontPatchesActOnTheFoesStandingInThemAtTheStart) {
  // No range is given here: the checks rest on where the patch lies.
  Row(A::ShrinkFront) = {"", A::ShrinkFront, 0, 0, 2.0f, 5.0f};
  WorkerSense* me = At(true, C::Woodcutter, {-1.5f, 0.0f, -1.5f});
  WorkerSense* ahead = At(false, C::Karen, {-3.0f, 0.0f, 1.5f});
  WorkerSense* beside = At(false, C::Harvester, {0.0f, 0.0f, 1.5f});
  WorkerSense* behind = At(false, C::Nian, {0.0f, 0.0f, 4.5f});
  for (WorkerSense* s : {me, ahead, beside, behind}) ASSERT_NE(s, nullptr);
  // The last argument is false because the fighter ahead already stands on this cell, and a search
  // for free cells would pass it over.
  GameObject* patchedCell = battle_->GetGridFromPosition({-3.0f, 0.0f, 1.5f}, false, false);
  ASSERT_NE(patchedCell, nullptr);
  auto* patchedLook = patchedCell->GetComponent<SpriteRenderer>();
  // A cell on the caster's own side, outside the patch, kept as the one that must not flash.
  auto* ownLook = field_.player.front()->GetComponent<SpriteRenderer>();
  AutoBattlerData& mine = Record(C::Woodcutter);

  struct Case {
    const char* name;
    A ability;
    R routine;
    // The duel patch counts as working when the foe has turned on the caster, the shrink patch
    // when the foe carries the two entries a first shrink adds.
    std::function<bool(WorkerSense*)> isActedOn;
  } cases[] = {
      {"a duel patch", A::Duel, R::TauntFront, [me](WorkerSense* s) { return s->Foe() == me; }},
      {"a shrink patch", A::ShrinkFront, R::ShrinkFront,
       [](WorkerSense* s) { return Buffs(s)->GetBuffCount(B::Shrink) == 2; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (WorkerSense* s : {me, ahead, beside, behind}) {
      Buffs(s)->ClearBuffType(B::None, true);
      // Foes are cleared so that a foe found later can only have been set by the patch.
      s->ClearFoe();
    }
    // Both cells start white, so a flash that begins in black is plain to see as a red value under
    // 0.5.
    patchedLook->color = ownLook->color = glm::vec4(1.0f);
    mine.initializeAbility = c.ability;
    AutoBattler* abilities = Abilities(me);
    // The start ability runs once per fighter, and without this reset the second case would be
    // refused.
    abilities->isInitializeAbilityUsed = false;
    ASSERT_TRUE(abilities->InitializeAbility({}));
    StepFrames(2);
    // Exactly one, without a count taken before, because each routine appears in one case only.
    EXPECT_EQ(abilities->RoutineCalls(c.routine), 1);
    EXPECT_TRUE(c.isActedOn(ahead));
    EXPECT_TRUE(c.isActedOn(beside));
    EXPECT_FALSE(c.isActedOn(behind)) << "a row further on";
    EXPECT_FALSE(c.isActedOn(me)) << "never its caster";
    EXPECT_LT(patchedLook->color.x, 0.5f) << "the cell under the patch flashes";
    EXPECT_FLOAT_EQ(ownLook->color.x, 1.0f);
    StepSeconds(1.5);
  }
}

// Side patches quicken the allies beside their caster, each with its own entry.
TEST_F(AreaDuelTest, TwoSidePatchesStackOnTheAllyBetweenThem) {
  // Each patch adds 0.5 to the attack speed, so two separate entries give 1.0; a shared entry
  // would leave the count at 1.
  Row(A::SideBuff) = {"", A::SideBuff, 0, 0, 0.5f, 5.0f};
  // Both casters are of this character and share the record. The fighter between them is another
  // one, so it receives without casting.
  Record(C::Woodcutter).initializeAbility = A::SideBuff;
  WorkerSense* left = At(true, C::Woodcutter, {-3.0f, 0.0f, -4.5f});
  WorkerSense* right = At(true, C::Woodcutter, {3.0f, 0.0f, -4.5f});
  WorkerSense* between = At(true, C::Harvester, {0.0f, 0.0f, -4.5f});
  WorkerSense* behind = At(true, C::Karen, {0.0f, 0.0f, -7.5f});
  WorkerSense* foe = At(false, C::Harvester, {0.0f, 0.0f, 1.5f});
  for (WorkerSense* s : {left, right, between, behind, foe}) ASSERT_NE(s, nullptr);
  for (WorkerSense* caster : {left, right}) ASSERT_TRUE(Abilities(caster)->InitializeAbility({}));
  StepFrames(2);
  EXPECT_EQ(Buffs(between)->GetBuffCount(B::BuffCasterSpeed), 2);
  EXPECT_FLOAT_EQ(Buffs(between)->GetAttackSpeedBuff(), 1.0f);
  // The casters stand 6 apart and get nothing from each other's patch or their own, nor do the
  // ally a row behind and the foe.
  for (WorkerSense* s : {left, right, behind, foe}) EXPECT_EQ(Buffs(s)->GetBuffCount(B::BuffCasterSpeed), 0);
  for (WorkerSense* caster : {left, right}) EXPECT_EQ(Abilities(caster)->RoutineCalls(R::SideBuff), 1);
}

// A scene without the effects' pools lays nothing, and each routine still ends its cast on time
// and sends its caster back at its foe.
TEST_F(AreaDuelTest, WithoutTheirPoolsTheRoutinesLayNothingAndEndTheirCast) {
  // The frame that follows is needed for the pools to be really gone before the routines look for
  // them.
  for (GameObject* pool : pools_) Destroy(pool);
  StepFrames(1);
  // The rows carry healing, buff values and a range, so an effect that was laid after all would
  // leave a trace on the ally or the foe.
  for (A a : {A::CircleHeal, A::ShieldRound, A::ShrinkRound, A::ShrinkFront, A::SideBuff})
    Row(a) = {"", a, 0, 30.0f, 2.0f, 5.0f, 4.0f};
  WorkerSense* me = At(true, C::Woodcutter, {-1.5f, 0.0f, -1.5f});
  WorkerSense* ally = At(true, C::Harvester, {1.5f, 0.0f, -1.5f});
  WorkerSense* foe = At(false, C::Karen, {0.0f, 0.0f, 1.5f});
  for (WorkerSense* s : {me, ally, foe}) ASSERT_NE(s, nullptr);
  struct Case {
    const char* name;
    A row;
    // The routines are called through member pointers, which passes by the triggers and gives the
    // test control of the cast's length.
    void (AutoBattler::*routine)(WorkerSense*, float);
  } cases[] = {{"HealRound", A::CircleHeal, &AutoBattler::HealRound},
               {"ShieldRound", A::ShieldRound, &AutoBattler::ShieldRound},
               {"ShrinkRound", A::ShrinkRound, &AutoBattler::ShrinkRound},
               {"ShrinkFront", A::ShrinkFront, &AutoBattler::ShrinkFront},
               {"TauntFront", A::Duel, &AutoBattler::TauntFront},
               {"SideBuff", A::SideBuff, &AutoBattler::SideBuff}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    me->ClearFoe();
    foe->ClearFoe();
    // Leaves room for a heal, so the unchanged loss of 100 below means that none arrived.
    ally->SetHp(ally->GetMaxHp() - 100.0f);
    AutoBattler* abilities = Abilities(me);
    // A direct call skips the usual start of a cast, so the row and the casting flag are set by
    // hand.
    abilities->_abilityData = Row(c.row);
    abilities->isCasting = true;
    (abilities->*c.routine)(foe, 0.2f);
    // The cast lasts 0.2 s: at 0.1 s it must still be on, and 0.2 s later, at 0.3 s, it must have
    // ended.
    StepSeconds(0.1);
    EXPECT_TRUE(abilities->isCasting);
    StepSeconds(0.2);
    EXPECT_FALSE(abilities->isCasting);
    // The caster turns to the foe passed to the routine, while that foe gets none itself, which
    // shows that no taunt reached it.
    EXPECT_EQ(me->Foe(), foe);
    EXPECT_EQ(foe->Foe(), nullptr);
    EXPECT_FLOAT_EQ(ally->GetMaxHp() - ally->GetHp(), 100.0f);
    for (WorkerSense* s : {ally, foe}) EXPECT_TRUE(Buffs(s)->Buffs().empty());
  }
}

// One real death: the fallen fighter's shield circle covers its ally but not itself, and its
// killer's circle shrinks that same ally.
TEST_F(AreaDuelTest, AKillLeavesTheFallensShieldAndTheKillersShrinkOnTheAllyBetween) {
  Row(A::ShieldRound) = {"", A::ShieldRound, 0, 0, 6.0f, 5.0f, 4.0f};
  Row(A::ShrinkRound) = {"", A::ShrinkRound, 0, 0, 2.0f, 5.0f, 4.0f};
  // Both abilities are set before the blow, since the one death sets off the two of them: one for
  // the fallen, one for its killer.
  Record(C::Woodcutter).deadAbility = A::ShieldRound;
  Record(C::Karen).onKillAbility = A::ShrinkRound;
  // The ally is 3 from the fallen fighter and about 3.35 from the killer, so it lies within the
  // range of 4 of both circles.
  WorkerSense* me = At(true, C::Woodcutter, {-1.5f, 0.0f, -1.5f});
  WorkerSense* ally = At(true, C::Harvester, {1.5f, 0.0f, -1.5f});
  WorkerSense* killer = At(false, C::Karen, {0.0f, 0.0f, 1.5f});
  for (WorkerSense* s : {me, ally, killer}) ASSERT_NE(s, nullptr);
  // Ten times the full hit points is sure to kill, and passing the killer is what credits it with
  // the kill.
  me->TakeDamage(me->GetMaxHp() * 10.0f, killer, false, false);
  ASSERT_TRUE(me->IsDead(false));
  StepFrames(3);
  // The full 6 remains although the shrink has landed on the same ally, so neither effect pushes
  // the other out.
  EXPECT_FLOAT_EQ(Buffs(ally)->GetDefenseBuff(), 6.0f);
  EXPECT_FLOAT_EQ(ally->Body()->ScalerTransform()->transform().LocalScale().x, SettingConst::SHRINK_SCALE);
  EXPECT_EQ(Buffs(me)->GetBuffCount(B::Defense), 0);
  // The killer's circle reaches the other side only and must not shrink its own caster.
  EXPECT_EQ(Buffs(killer)->GetBuffCount(B::Shrink), 0);
  EXPECT_EQ(Abilities(me)->RoutineCalls(R::ShieldRound), 1);
  EXPECT_EQ(Abilities(killer)->RoutineCalls(R::ShrinkRound), 1);
}

}  // namespace
}  // namespace thornveil
