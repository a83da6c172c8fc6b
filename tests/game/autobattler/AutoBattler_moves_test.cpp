/*
 * Calls a fighter's ability routines directly on its AutoBattler and checks what each leaves
 * behind: the shots asked for, where the fighter ends up, or the units and spawners it adds. The
 * fixture prepares the database records and swaps in a body whose command records shots instead of
 * launching them. Each test then places units with Put, sets by hand the casting state it needs,
 * calls the routine and, for timed moves, steps the clock to moments just before and after the
 * expected change. Shots, summons and laid spawners are checked right after the call, with no step
 * between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/render/SpriteRenderer.hpp"
#include "game/autobattler/AutoBattler.hpp"
#include "game/autobattler/AutoBattlerBackStageGridHolder.hpp"
#include "game/autobattler/AutoBattlerSpawner.hpp"
#include "game/autobattler/RocksPooling.hpp"
#include "game/units/Object_Command.hpp"
#include "tests/game/autobattler/fixtures/Spawn_Battle.hpp"

namespace thornveil {
namespace {

using namespace engine;
using A = autobattler_data::Ability;
using C = AutoBattlerData::Character;
using R = AutoBattler::AbilityRoutine;
using State = AutoBattlerController::State;

// A beast-like command that keeps every shot it is asked to fire.
class Shot_Recorder : public Object_Command {
 public:
  // The fields follow the parameter order of ForceLaunchAttack, because the override fills them by
  // position. Swapping two of the bools would still compile and would silently mix up what the
  // tests read.
  struct Shot {
    bool isDeadShot;
    Base_Object* target;
    // Empty when the caster gave no angle, which is different from an angle of zero: the middle
    // shot of a fan carries 0.0f.
    std::optional<float> angle;
    bool isForceProjectile;
    bool isChargeAttack;
    A ability;
  };
  // Only stores the arguments, so no projectile flies and no target loses health through this
  // call. The target is kept as a raw pointer, good for comparing while that unit still exists.
  void ForceLaunchAttack(bool isDeadShot, Base_Object* target, std::optional<float> angle, bool isForceProjectile,
                         bool isChargeAttack, A ability) override {
    shots.push_back({isDeadShot, target, angle, isForceProjectile, isChargeAttack, ability});
  }
  // Compares body addresses, so callers pass the unit's Body() and not its WorkerSense.
  int ShotsAt(const Base_Object* target) const {
    return static_cast<int>(
        std::count_if(shots.begin(), shots.end(), [&](const Shot& s) { return s.target == target; }));
  }
  std::vector<Shot> shots;
};

// A fighting round on the spawn fixture's field: my fighter and any foes placed cell by cell.
class MovesTest : public testing::Spawn_Battle {
 protected:
  MovesTest() {
    // These rows carry only their ability and otherwise keep the defaults. Tests that need a range
    // or speed put their own row in the fighter's _abilityData.
    for (A a : {A::Hunt, A::Backstage, A::SplitShot, A::DeathArrows, A::Escape}) {
      AbilityData::Data row;
      row.ability = a;
      holder_->GameDatabase->abilityData.datas.push_back(row);
    }
    auto& records = holder_->GameDatabase->autoBattlerDatas;
    for (AutoBattlerData& record : records) {
      record.hp = 1000.0f;
      // With no damage of their own, fighters standing near each other cannot blur the exact
      // health checks, such as the hider still having 1000 after a blow of 50.
      record.damage = 0.0f;
      record.moveSpeed = 0.0f;
    }
    // Copied by value, since push_back may reallocate the vector and leave a reference to its
    // first record dangling.
    const AutoBattlerData base = records.front();
    for (C chicken : {C::SmallChicken, C::MediumChicken}) {
      records.push_back(base);
      records.back().character = chicken;
    }
    // The fixture's body, with a recording command found before the worker's own.
    TemplateLibrary::Register("spawn_test_body", [](GameObject& o) {
      o.AddComponent<Object_Movement>();
      o.AddComponent<Shot_Recorder>();
      auto* worker = o.AddComponent<Worker>();
      worker->worker_Hurt = o.AddComponent<Worker_Hurt>();
      // The sprite sits on a child object, so a hiding fighter can shrink it to nothing without
      // scaling the body; the backstage tests read this child's scale.
      worker->spriteRenderer = Handle<SpriteRenderer>(GameObject::Create("Sprite", &o)->AddComponent<SpriteRenderer>());
      auto* sense = o.AddComponent<WorkerSense>();
      sense->_worker = Handle<Worker>(worker);
      worker->_workerSense = Handle<WorkerSense>(sense);
      o.AddComponent<AutoBattler>();
    });
    battle_->_currentState = State::Battle;
  }
  // A fighter of the side on the cell at (x, z); none when the cell is not free.
  WorkerSense* Put(bool isPlayer, C character, float x, float z) {
    GameObject* cell = battle_->GetGridFromPosition({x, 0.0f, z}, isPlayer, true);
    if (!cell || !battle_->SpawnUnit(isPlayer, cell, character, std::nullopt, true)) return nullptr;
    // Relies on SpawnUnit appending the new unit to its side's list, so the last entry is the one
    // just placed.
    auto& units = isPlayer ? battle_->playerUnits : battle_->opponentUnits;
    WorkerSense* sense = units.back().Get();
    // Standing still keeps every placement where the test put it.
    if (Object_Movement* movement = sense->Body()->ObjectMovement()) {
      movement->ForceStopSenseMovingCoroutine();
      movement->SetEnabled(false);
    }
    return sense;
  }
  static AutoBattler* Fighter(WorkerSense* s) { return s->gameObject().GetComponent<AutoBattler>(); }
  static Shot_Recorder* Recorder(WorkerSense* s) {
    auto* recorder = s->Body()->gameObject().GetComponent<Shot_Recorder>();
    // Guards the component order of the template: if the body picked another command, the recorder
    // would stay empty and the tests expecting no shots would pass for the wrong reason.
    EXPECT_EQ(s->Body()->ObjectCommand(), recorder);
    return recorder;
  }
  // Leaves projectileSpeed and the other fields at their defaults; the backstage tests set the
  // speed themselves.
  AbilityData::Data Row(A ability, float value, float range) {
    AbilityData::Data row;
    row.ability = ability;
    row.value = value;
    row.range = range;
    return row;
  }
};

TEST_F(MovesTest, TriShotFansThreeShotsAndPierceShotFiresOneChargedLine) {
  WorkerSense* me = Put(true, C::Harvester, 0.0f, -1.5f);
  WorkerSense* foe = Put(false, C::Woodcutter, 0.0f, 1.5f);
  ASSERT_TRUE(me && foe);
  Shot_Recorder* command = Recorder(me);
  Fighter(me)->TriShot(foe, 0.0f);
  ASSERT_EQ(command->shots.size(), 3u);
  const float angles[] = {-45.0f, 0.0f, 45.0f};
  for (int i = 0; i < 3; ++i) {
    const Shot_Recorder::Shot& s = command->shots[i];
    EXPECT_EQ(s.target, foe->Body());
    // An empty optional never equals a float, so this also proves that an angle was given.
    EXPECT_EQ(s.angle, angles[i]);
    EXPECT_FALSE(s.isDeadShot || s.isForceProjectile || s.isChargeAttack);
    EXPECT_EQ(s.ability, A::None);
  }
  command->shots.clear();
  Fighter(me)->PierceShot(foe, 0.0f);
  ASSERT_EQ(command->shots.size(), 1u);
  EXPECT_FALSE(command->shots[0].angle.has_value());
  EXPECT_TRUE(command->shots[0].isChargeAttack);
  EXPECT_EQ(command->shots[0].ability, A::PierceShot);
  command->shots.clear();
  Fighter(me)->TriShot(nullptr, 0.0f);
  Fighter(me)->PierceShot(nullptr, 0.0f);
  EXPECT_TRUE(command->shots.empty()) << "no opponent, no shot";
  // The cast without an opponent counts as well: one call at the foe and one at null make two.
  EXPECT_EQ(Fighter(me)->RoutineCalls(R::TriShot), 2);
}

// The split shot among five foes around the target, with an ally of the shooter among them.
struct Split {
  const char* name;
  // Counts the main target too, so 3 means the target and two foes around it. Zero or less lifts
  // the limit, leaving the radius alone to decide.
  int amount;
  bool isDeadShot;
  int shots;
};
class SplitShotTest : public MovesTest, public ::testing::WithParamInterface<Split> {};

TEST_P(SplitShotTest, ShootsTheTargetOnceAndAsManyFoesAroundItAsAllowed) {
  const Split& c = GetParam();
  WorkerSense* me = Put(true, C::Harvester, 0.0f, -7.5f);
  WorkerSense* ally = Put(true, C::Woodcutter, 0.0f, -1.5f);
  std::vector<WorkerSense*> foes;
  // Measured from the target at (0, 1.5), the next three foes are 3 away and the last about 4.2,
  // all inside the radius of 5. The ally at (0, -1.5) is also 3 away, so only its side can spare
  // it. The far foe at (3, 7.5) is about 6.7 away.
  for (glm::vec2 at :
       {glm::vec2(0, 1.5f), glm::vec2(-3, 1.5f), glm::vec2(3, 1.5f), glm::vec2(0, 4.5f), glm::vec2(-3, 4.5f)})
    foes.push_back(Put(false, C::Woodcutter, at.x, at.y));
  WorkerSense* far = Put(false, C::Woodcutter, 3.0f, 7.5f);
  ASSERT_TRUE(me && ally && far);
  for (WorkerSense* foe : foes) ASSERT_TRUE(foe);
  Shot_Recorder* command = Recorder(me);
  AutoBattler* fighter = Fighter(me);
  fighter->splitShotAmount = c.amount;
  // A radius of 5 round the target takes the five foes and the ally, not the far corner.
  fighter->NormalSplitShot(foes[0], 0.0f, 5.0f, c.isDeadShot);
  // Must stop the test on a mismatch, because front() below is undefined on an empty list.
  ASSERT_EQ(static_cast<int>(command->shots.size()), c.shots);
  EXPECT_EQ(command->shots.front().target, foes[0]->Body()) << "the main shot first";
  // The target lies within its own radius, so this catches it being picked a second time among the
  // foes around it.
  EXPECT_EQ(command->ShotsAt(foes[0]->Body()), 1);
  EXPECT_EQ(command->ShotsAt(ally->Body()), 0);
  EXPECT_EQ(command->ShotsAt(far->Body()), 0);
  for (const Shot_Recorder::Shot& s : command->shots) {
    EXPECT_EQ(s.isDeadShot, c.isDeadShot);
    EXPECT_TRUE(s.isForceProjectile);
    EXPECT_FALSE(s.isChargeAttack);
    EXPECT_FALSE(s.angle.has_value());
  }
}

const Split SPLITS[] = {
    {"ThreeShots", 3, true, 3},
    {"TheTargetOnly", 1, true, 1},
    {"NoLimit", 0, true, 5},
    {"NegativeIsNoLimit", -2, false, 5},
};
INSTANTIATE_TEST_SUITE_P(Amounts, SplitShotTest, ::testing::ValuesIn(SPLITS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MovesTest, AChargedSplitShotReadsItsRadiusFromTheCastRow) {
  WorkerSense* me = Put(true, C::Harvester, 0.0f, -7.5f);
  WorkerSense* foe = Put(false, C::Woodcutter, 0.0f, 1.5f);
  WorkerSense* near = Put(false, C::Woodcutter, 3.0f, 1.5f);
  WorkerSense* far = Put(false, C::Woodcutter, 0.0f, 7.5f);
  ASSERT_TRUE(me && foe && near && far);
  Shot_Recorder* command = Recorder(me);
  AutoBattler* fighter = Fighter(me);
  // SplitShot takes no radius argument, so the row's range of 4 decides: the near foe is 3 from
  // the target and gets a shot, the far one is 6 away and gets none.
  fighter->_abilityData = Row(A::SplitShot, 0.0f, 4.0f);
  fighter->SplitShot(foe, 0.0f);
  EXPECT_EQ(command->ShotsAt(foe->Body()), 1);
  EXPECT_EQ(command->ShotsAt(near->Body()), 1);
  EXPECT_EQ(command->ShotsAt(far->Body()), 0);
  EXPECT_FALSE(command->shots.back().isDeadShot);
}

TEST_F(MovesTest, HuntJumpsToTheWeakestWoundedFoeElseTheFarthestFrontLiner) {
  WorkerSense* me = Put(true, C::Woodcutter, 0.0f, -7.5f);
  WorkerSense* first = Put(false, C::Woodcutter, -3.0f, 1.5f);
  WorkerSense* second = Put(false, C::Woodcutter, 3.0f, 1.5f);
  WorkerSense* farthest = Put(false, C::Woodcutter, 0.0f, 7.5f);
  // The only Karen on the field, so giving her record a start ability touches none of the other
  // fighters here.
  WorkerSense* backLiner = Put(false, C::Karen, 3.0f, 7.5f);
  ASSERT_TRUE(me && first && second && farthest && backLiner);
  // The back-liner, farther still, waits for its own start hunt, which it has not used yet.
  const_cast<AutoBattlerData*>(backLiner->autoBattlerData)->initializeAbility = A::Hunt;
  ASSERT_TRUE(Fighter(backLiner)->IsBacklineAttacker());
  AutoBattler* fighter = Fighter(me);
  struct Case {
    float firstHp, secondHp;
    WorkerSense* target;
  };
  // With both at full health nobody is wounded and the farthest front-liner, 15 away, is taken. At
  // 500 each the tie goes to the one placed first; at 600 and 500 the weaker one wins.
  for (const Case& c : {Case{1000, 1000, farthest}, Case{500, 500, first}, Case{600, 500, second}}) {
    first->SetHp(c.firstHp);
    second->SetHp(c.secondHp);
    // The previous case left the hunter beside its target, so it goes back to its start to keep
    // the distances the same.
    me->transform().SetPosition({0.0f, 0.0f, -7.5f});
    // Set by hand because the routine is called directly; the check after the landing then shows
    // that the routine itself clears it.
    fighter->isCasting = true;
    fighter->Hunt(nullptr, 0.0f);
    StepSeconds(0.4);
    EXPECT_LT(me->transform().Position().z, -7.0f) << "still winding up";
    StepSeconds(0.3);
    EXPECT_LE(glm::distance(me->transform().Position(), c.target->transform().Position()), 1.0f + 1e-4f);
    EXPECT_TRUE(fighter->isHuntReady);
    EXPECT_FALSE(fighter->isCasting);
    // Cleared so that the next case has to earn the flag with its own jump.
    fighter->isHuntReady = false;
  }
}

// The hider slips to the row behind the other side and cannot be touched on the way.
struct Hide {
  const char* name;
  bool isPlayer;
  float speed;
  float z;
};
class BackStageTest : public MovesTest, public ::testing::WithParamInterface<Hide> {};

TEST_P(BackStageTest, TheHiderCannotBeHitOnItsWayAndLandsBehindTheOtherSide) {
  const Hide& c = GetParam();
  WorkerSense* me = Put(c.isPlayer, C::Woodcutter, 3.0f, c.isPlayer ? -4.5f : 4.5f);
  WorkerSense* foe = Put(!c.isPlayer, C::Woodcutter, 0.0f, c.isPlayer ? 1.5f : -1.5f);
  ASSERT_TRUE(me && foe);
  const glm::vec3 start = me->transform().Position();
  AutoBattler* fighter = Fighter(me);
  AbilityData::Data row = Row(A::Backstage, 0.0f, 0.0f);
  row.projectileSpeed = c.speed;
  fighter->_abilityData = row;
  fighter->isCasting = true;
  // The holder's lists are static and outlive a single fighter, so the test compares against the
  // size before the move rather than a fixed count.
  const size_t columns =
      (c.isPlayer ? AutoBattlerBackStageGridHolder::playerSideDatas : AutoBattlerBackStageGridHolder::opponentSideDatas)
          .Get()
          .size();
  // The attack time of 5 s is longer than everything stepped below, about 2.2 s at most, so a cast
  // that is over by then cannot have waited for it.
  fighter->BackStage(foe, 5.0f);
  StepSeconds(0.2);
  // Without a positive speed the trip is already over at this point, so there is no hiding to
  // observe.
  if (c.speed > 0.0f) {
    EXPECT_TRUE(fighter->isHiding);
    EXPECT_EQ(me->TheWorker()->spriteRenderer->transform().LocalScale(), glm::vec3(0.0f));
    EXPECT_TRUE(me->IsDead(false)) << "nobody may target it";
    me->TakeDamage(50.0f, foe, false, false);
    EXPECT_FLOAT_EQ(me->GetHp(), 1000.0f) << "nor hit it";
    me->Heal(0.0f, 1.0f, false);
  }
  // The trip takes its length over the row's speed, counted after the 0.15 s of shrinking.
  StepSeconds(c.speed > 0.0f ? std::abs(c.z - start.z) / c.speed : 0.0);
  // Fighters standing close nudge each other a little; the landing is what counts.
  EXPECT_NEAR(me->transform().Position().x, start.x, 0.1f) << "straight along its column";
  // For the player the trip is 15.5 units at speed 10, or 1.55 s. Shrinking ends at 0.15 s, so it
  // arrives at about 1.70 s and is checked at 1.75 s.
  EXPECT_NEAR(me->transform().Position().z, c.z, 0.1f);
  StepSeconds(0.4);
  EXPECT_FALSE(fighter->isHiding);
  EXPECT_FALSE(fighter->isCasting) << "it waits no attack time";
  EXPECT_FALSE(me->IsDead(false));
  EXPECT_EQ(me->TheWorker()->spriteRenderer->transform().LocalScale(), glm::vec3(1.0f));
  const auto& taken =
      (c.isPlayer ? AutoBattlerBackStageGridHolder::playerSideDatas : AutoBattlerBackStageGridHolder::opponentSideDatas)
          .Get();
  ASSERT_EQ(taken.size(), columns + 1);
  // The holder keeps whole-number columns with the fraction cut off toward zero; this hider starts
  // at x = 3 and must leave 3.
  EXPECT_EQ(taken.back().x, static_cast<int>(std::trunc(start.x)));
}

const Hide HIDES[] = {
    {"Player", true, 10.0f, 11.0f},
    {"Opponent", false, 10.0f, -10.0f},
    {"NoSpeedArrivesAtOnce", true, 0.0f, 11.0f},
    {"BadSpeedArrivesAtOnce", false, -3.0f, -10.0f},
};
INSTANTIATE_TEST_SUITE_P(Sides, BackStageTest, ::testing::ValuesIn(HIDES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MovesTest, ARoundEndingWhileAFighterHidesBringsItBackAlive) {
  WorkerSense* me = Put(true, C::Woodcutter, 3.0f, -1.5f);
  WorkerSense* foe = Put(false, C::Woodcutter, 0.0f, 1.5f);
  ASSERT_TRUE(me && foe);
  AutoBattler* fighter = Fighter(me);
  AbilityData::Data row = Row(A::Backstage, 0.0f, 0.0f);
  // At speed 1 the 12.5 units to the far row take 12.5 s, so the fighter is surely still on its
  // way when the round stops after half a second.
  row.projectileSpeed = 1.0f;
  fighter->_abilityData = row;
  fighter->BackStage(foe, 0.0f);
  StepSeconds(0.5);
  ASSERT_TRUE(fighter->isHiding);
  // No step follows, so stopping the battle must itself end the routine and restore the sprite,
  // not leave it to a later frame.
  battle_->StopBattle();
  EXPECT_FALSE(fighter->isHiding);
  EXPECT_FALSE(fighter->IsRoutineRunning(R::BackStage));
  EXPECT_FALSE(me->IsDead(true)) << "the round's end counts it alive";
  EXPECT_EQ(me->TheWorker()->spriteRenderer->transform().LocalScale(), glm::vec3(1.0f));
}

TEST_F(MovesTest, PetsComeAheadOfTheCallerAndMediumHensBehindIt) {
  struct Case {
    bool isPlayer;
    float z, petZ, henZ;
  };
  // Ahead means toward the other side: +z for the player, -z for the opponent. One slot is 3
  // units, so a player at -4.5 gets its pet at -1.5 and its hens at -7.5.
  for (const Case& c : {Case{true, -4.5f, -1.5f, -7.5f}, Case{false, 4.5f, 1.5f, 7.5f}}) {
    SCOPED_TRACE(c.isPlayer);
    WorkerSense* me = Put(c.isPlayer, C::Woodcutter, 0.0f, c.z);
    ASSERT_TRUE(me);
    auto& units = c.isPlayer ? battle_->playerUnits : battle_->opponentUnits;
    const size_t before = units.size();
    Fighter(me)->SummonPet(nullptr, 0.0f);
    ASSERT_EQ(units.size(), before + 1);
    EXPECT_EQ(units.back()->autoBattlerData->character, C::SmallChicken);
    EXPECT_FLOAT_EQ(units.back()->transform().Position().z, c.petZ);
    Fighter(me)->CallMediumChicken(nullptr, 0.0f);
    ASSERT_EQ(units.size(), before + 3);
    // Starts past the pet added above, leaving the two hens of this call.
    for (size_t i = before + 1; i < units.size(); ++i) {
      EXPECT_EQ(units[i]->autoBattlerData->character, C::MediumChicken);
      EXPECT_FLOAT_EQ(units[i]->transform().Position().z, c.henZ);
    }
  }
}

TEST_F(MovesTest, EscapeLandsOnACellAtLeastThreeAwayAndStaysWithoutAFoe) {
  WorkerSense* me = Put(true, C::Woodcutter, 0.0f, -1.5f);
  WorkerSense* foe = Put(false, C::Woodcutter, 0.0f, 1.5f);
  ASSERT_TRUE(me && foe);
  AutoBattler* fighter = Fighter(me);
  const glm::vec3 placed = me->transform().Position();
  fighter->Escape(nullptr, 0.0f);
  StepSeconds(0.7);
  EXPECT_LT(glm::distance(me->transform().Position(), placed), 0.5f) << "no foe, no jump";
  // Each round starts where the last jump landed, so the distance rule is tried from several
  // places and not just from the first cell.
  for (int round = 0; round < 4; ++round) {
    const glm::vec3 start = me->transform().Position();
    fighter->isCasting = true;
    fighter->Escape(foe, 0.0f);
    StepSeconds(0.4);
    EXPECT_LT(glm::distance(me->transform().Position(), start), 0.5f) << "it waits before it jumps";
    StepSeconds(0.3);
    // The small allowance absorbs float rounding when the landing is exactly one slot away.
    EXPECT_GE(glm::distance(me->transform().Position(), start), AutoBattler::SLOT_DISTANCE - 1e-4f);
    EXPECT_FALSE(fighter->isCasting);
  }
}

TEST_F(MovesTest, RocksLayASpawnerOfTheCastersSideOneSlotAhead) {
  TemplateLibrary::Register("moves_test_rocks", [](GameObject& o) { o.AddComponent<AutoBattlerSpawner>(); });
  auto* pool = GameObject::Create("Rocks")->AddComponent<RocksPooling>();
  pool->_template = std::make_shared<Template>(Template{"moves_test_rocks", nullptr});
  StepFrames(1);
  struct Case {
    bool isPlayer;
    float z, rockZ;
  };
  for (const Case& c : {Case{true, -4.5f, -1.5f}, Case{false, 4.5f, 1.5f}}) {
    SCOPED_TRACE(c.isPlayer);
    WorkerSense* me = Put(c.isPlayer, C::Woodcutter, 3.0f, c.z);
    ASSERT_TRUE(me);
    Fighter(me)->Rocks(nullptr, 0.0f);
    ASSERT_FALSE(pool->UsingObjects().empty());
    GameObject* spawner = pool->UsingObjects().back().Get();
    // One slot of 3 units toward the other side in the caster's own column: -4.5 becomes -1.5 for
    // the player, 4.5 becomes 1.5 for the opponent.
    EXPECT_EQ(spawner->transform().Position(), glm::vec3(3.0f, 0.0f, c.rockZ));
    EXPECT_EQ(spawner->GetComponent<AutoBattlerSpawner>()->isPlayerSide, c.isPlayer);
  }
}

}  // namespace
}  // namespace thornveil
