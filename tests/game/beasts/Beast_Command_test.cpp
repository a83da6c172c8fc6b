/*
 * Checks how a Beast_Command turns an order into an attack: walk into range if needed, wind up,
 * release a shot or blow, finish the swing, then rest or swing again. The fixture holds one hunter
 * record and one boar record, and Make builds units from them. Some tests give a whole order with
 * OrderToAction and step time, while others call ForceLaunchAttack or FindAreaTargets to look at a
 * single part. The counters shotCount and emptySwingCount tell what each swing came to.
 */
#include "game/beasts/Beast_Command.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/physics/Collider.hpp"
#include "game/autobattler/AutoBattler.hpp"
#include "game/autobattler/AutoBattlerData.hpp"
#include "game/autobattler/LineAttack.hpp"
#include "game/autobattler/LineAttackPooling.hpp"
#include "game/beasts/Beast.hpp"
#include "game/beasts/Beast_Data.hpp"
#include "game/presentation/effects/ChargeAttackHitParticlePooling.hpp"
#include "game/units/Object_State.hpp"
#include "game/units/WorkerCollider.hpp"
#include "game/units/WorkerSense.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using State = Object_State::State;

TEST(BeastCommandDurations, AnAttackIsCutIntoWindUpReleaseSwingAndRest) {
  struct Case {
    float d;
    bool aspdOne;
    float rest, attack, release;
  };
  // The swing takes at most 1.5 s, and the rest is what remains of the duration: 3 s gives a 1.5 s
  // swing and 1.5 s of rest, while 1 s gives a 1 s swing and -0.5. A negative rest is not raised
  // to zero, but the aspdOne flag turns the 1.5 into 0. The release comes halfway through the
  // swing and never before 0.1 s, so a swing of 0.1 s releases at 0.1 and not at 0.05.
  const Case cases[] = {
      {1.0f, false, -0.5f, 1.0f, 0.5f},
      {3.0f, false, 1.5f, 1.5f, 0.75f},
      {3.0f, true, 0.0f, 1.5f, 0.75f},
      {0.1f, false, -1.4f, 0.1f, 0.1f},
  };
  for (const Case& c : cases) {
    const Beast_Command::Durations d = Beast_Command::GetDurations(c.d, 0.4f, c.aspdOne);
    EXPECT_FLOAT_EQ(d.rest, c.rest) << c.d;
    EXPECT_FLOAT_EQ(d.attack, c.attack) << c.d;
    EXPECT_FLOAT_EQ(d.release, c.release) << c.d;
    // The wind-up is the swing less the 0.4 s passed in, with a floor of 0.1 s: a 1.5 s swing
    // gives 1.1 s, and a 0.1 s swing would give -0.3 and gets 0.1.
    EXPECT_FLOAT_EQ(d.charge, std::max(0.1f, c.attack - 0.4f)) << c.d;
  }
}

// Hunters' bodies and a boar on open ground; without a mover a walk ends where it aims.
class BeastCommandTest : public testing::EngineTest {
 protected:
  // Units are set up with pointers to these two records, which live as long as the fixture. A test
  // that needs other values changes a copy and leaves these alone.
  BeastCommandTest() {
    body_.uid = "BEAST_HUNTER";
    body_.isWorker = true;
    body_.hp = 30.0f;
    body_.atkDmg = 2.0f;
    body_.atkRange = 3.0f;
    body_.projectilePower = 20.0f;
    body_.projectileStopDistance = 0.1f;
    boar_.uid = "BEAST_BOAR";
    boar_.hp = 100.0f;
    boar_.atkDmg = 1.0f;
    boar_.atkRange = 3.0f;
    boar_.atkCd = 2.0f;
    boar_.aoeRange = 5.0f;
    boar_.maxTarget = 2;
    boar_.beastAttackType = BeastAttackType::area;
  }
  Beast* Make(Beast_Data* data, glm::vec3 at, const char* name) {
    auto* o = GameObject::Create(name);
    o->transform().SetPosition(at);
    auto* b = o->AddComponent<Beast>();
    b->Initialize(data);
    return b;
  }
  // A hunter's body an area blow can find.
  Beast* HittableBody(glm::vec3 at) {
    Beast* b = Make(&body_, at, "Body");
    // The layer and the collider let the search meet this body, and the WorkerCollider leads from
    // the collider back to the beast.
    b->gameObject().SetLayer(Beast_Command::HUNTER_LAYER);
    b->gameObject().AddComponent<SphereCollider>(0.4f);
    b->gameObject().AddComponent<WorkerCollider>()->beast = b;
    return b;
  }
  Beast_Data body_, boar_;
};

TEST_F(BeastCommandTest, AUnitInRangeAttacksWhereItStandsAndOneOutOfRangeWalksFirst) {
  Beast* boar = Make(&boar_, {0, 0, 0}, "Boar");
  Beast* near = Make(&body_, {2, 0, 0}, "Near");
  // Both records have a range of 3: from 2 away the hunter can attack at once, from 20 it has to
  // walk. No frames are stepped, because the walk already ends inside the order.
  near->BeastCommand()->OrderToAction(boar, nullptr);
  EXPECT_EQ(near->ObjectState()->CurrentState(), State::Action);
  EXPECT_EQ(near->transform().Position(), glm::vec3(2, 0, 0));

  Beast* far = Make(&body_, {20, 0, 0}, "Far");
  far->BeastCommand()->OrderToAction(boar, nullptr);
  EXPECT_LT(glm::distance(far->transform().Position(), boar->transform().Position()), 3.0f);
  EXPECT_EQ(far->ObjectState()->CurrentState(), State::Action);
}

TEST_F(BeastCommandTest, ABeastFightsBackFromAnyDistanceAtAHunterThatTargetsIt) {
  Beast* boar = Make(&boar_, {30, 0, 0}, "Boar");
  Beast* body = Make(&body_, {0, 0, 0}, "Body");
  // This makes the boar answer from where it stands. At 30 away with a range of 3 it would
  // otherwise have to walk first.
  body->TargetEnemy = boar;
  boar->BeastCommand()->OrderToAction(body, nullptr);
  EXPECT_EQ(boar->transform().Position(), glm::vec3(30, 0, 0));
  EXPECT_EQ(boar->ObjectState()->CurrentState(), State::Action);
}

TEST_F(BeastCommandTest, AHuntersShotsKillTheBeastAndItsHuntGoesOnToTheNextOrder) {
  Beast_Data hen = boar_;
  hen.hp = 4.0f;
  hen.beastAttackType = BeastAttackType::projectile;
  hen.projectilePower = 10.0f;
  Beast* prey = Make(&hen, {2, 0, 0}, "Hen");
  Beast* body = Make(&body_, {0, 0, 0}, "Body");
  int done = 0;
  body->BeastCommand()->OrderToAction(prey, [&] { ++done; });
  // The limit of 600 frames makes a shot that never lands fail the test instead of hanging it.
  for (int i = 0; i < 600 && !prey->IsDead(); ++i) StepFrames(1);
  EXPECT_TRUE(prey->IsDead());
  EXPECT_EQ(body->BeastCommand()->shotCount, 2) << "4 hit points at 2 a shot";
  // The extra time would bring out a second call of the handler, a late shot or a rest begun after
  // the kill.
  StepSeconds(3.0);
  EXPECT_EQ(done, 1) << "the group's handler runs once when the target has died";
  EXPECT_EQ(body->ProjectilesInFlight(), 0u);
  EXPECT_NE(body->ObjectState()->CurrentState(), State::Cooldown);
}

// Each kind of shot goes its own way: a projectile, a line from the battle's pool (for a line
// beast and a fighter's pierce), a fighter's split shot with its count, and nothing for area kinds
// or for a split without a fighter.
TEST_F(BeastCommandTest, EachShotKindFiresItsOwnAttack) {
  using A = autobattler_data::Ability;
  // A line attack comes out of this pool, so both the pool and its template have to exist before
  // the first case.
  TemplateLibrary::Register("test_line", [](GameObject& o) { o.AddComponent<LineAttack>(); });
  auto* lines = GameObject::Create("Lines")->AddComponent<LineAttackPooling>();
  lines->_template = std::make_shared<Template>(Template{"test_line", nullptr});
  struct Case {
    const char* name;
    BeastAttackType type;
    bool fighter;
    A passive, ability;
    bool charged, forceProjectile;
    std::size_t projectiles;
    int lines, splits, splitAmount;
  };
  // The last four numbers are projectiles, lines, split shots and the amount handed to the split.
  // Pierce and split need a fighter: without one, a pierce ability falls back to a plain
  // projectile and a split beast fires nothing. Forcing a projectile wins over the line type.
  // Double and triple fire hand over 2 and 3, the other splits 0.
  const Case cases[] = {
      {"a projectile beast", BeastAttackType::projectile, false, A::None, A::None, false, false, 1, 0, 0, 0},
      {"a line beast", BeastAttackType::line, false, A::None, A::None, false, false, 0, 1, 0, 0},
      {"a charged line", BeastAttackType::line, false, A::None, A::None, true, false, 0, 1, 0, 0},
      {"a forced projectile of a line beast", BeastAttackType::line, false, A::None, A::None, false, true, 1, 0, 0, 0},
      {"a fighter's passive pierce", BeastAttackType::projectile, true, A::PierceShot, A::None, false, false, 0, 1, 0,
       0},
      {"a pierce ability", BeastAttackType::projectile, true, A::None, A::PierceShot, false, false, 0, 1, 0, 0},
      {"a pierce ability of no fighter", BeastAttackType::projectile, false, A::None, A::PierceShot, false, false, 1, 0,
       0, 0},
      {"double fire", BeastAttackType::projectile, true, A::DoubleFire, A::None, false, false, 0, 0, 1, 2},
      {"triple fire", BeastAttackType::projectile, true, A::TripleFire, A::None, false, false, 0, 0, 1, 3},
      {"split shot", BeastAttackType::projectile, true, A::SplitShot, A::None, false, false, 0, 0, 1, 0},
      {"a split beast fighting", BeastAttackType::split, true, A::None, A::None, false, false, 0, 0, 1, 0},
      {"a split beast with no fighter", BeastAttackType::split, false, A::None, A::None, false, false, 0, 0, 0, 0},
      {"an area beast", BeastAttackType::area, false, A::None, A::None, false, false, 0, 0, 0, 0},
      {"a self area beast", BeastAttackType::areaSelf, false, A::None, A::None, false, false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Beast_Data data = body_;
    data.beastAttackType = c.type;
    Beast* prey = Make(&boar_, {3, 0, 0}, "Prey");
    // A split shot names its opponent by WorkerSense, so the prey needs one for the check further
    // down.
    auto* preySense = prey->gameObject().AddComponent<WorkerSense>();
    prey->_workerSense = preySense;
    Beast* unit = Make(&data, {0, 0, 0}, "Shooter");
    AutoBattlerData fighterData;
    fighterData.passiveAbility = c.passive;
    // This differs from the 20 in the hunter's record, so the power of a line shows which of the
    // two records it came from.
    fighterData.projectileSpeed = 7.0f;
    AutoBattler* fighter = nullptr;
    // A unit counts as a fighter through its sense, so the flag, the data, the AutoBattler and the
    // unit's own link to the sense are all wired up here by hand.
    if (c.fighter) {
      auto* sense = unit->gameObject().AddComponent<WorkerSense>();
      sense->isAutoBattler = true;
      sense->autoBattlerData = &fighterData;
      fighter = unit->gameObject().AddComponent<AutoBattler>();
      sense->autoBattler = Handle<Component>(fighter);
      unit->_workerSense = sense;
      unit->isSenseUsing = true;
    }
    // Lines from earlier cases may still be in use, so only the difference counts.
    const std::size_t linesBefore = lines->UsingObjects().size();
    unit->BeastCommand()->ForceLaunchAttack(false, prey, std::nullopt, c.forceProjectile, c.charged, c.ability);
    EXPECT_EQ(unit->ProjectilesInFlight(), c.projectiles) << c.name;
    // This has to be an ASSERT, since the block below reads the last line in the pool.
    ASSERT_EQ(static_cast<int>(lines->UsingObjects().size() - linesBefore), c.lines) << c.name;
    if (c.lines > 0) {
      const LineAttack* line = lines->UsingObjects().back()->GetComponent<LineAttack>();
      EXPECT_EQ(line->_attacker.Get(), unit) << c.name;
      EXPECT_EQ(line->transform().Position(), glm::vec3(0, 0, 0)) << c.name;
      // Aimed on the ground at where the prey takes its hits.
      const glm::vec3 aim = prey->TakeDamagePosition();
      // The shooter stands at the origin, so the aim point is also the direction. The flat vector
      // is built from x and z, which is why the heading's z is compared with its y.
      EXPECT_NEAR(line->Heading().x, glm::normalize(glm::vec2(aim.x, aim.z)).x, 1e-5f) << c.name;
      EXPECT_NEAR(line->Heading().z, glm::normalize(glm::vec2(aim.x, aim.z)).y, 1e-5f) << c.name;
      EXPECT_FLOAT_EQ(line->_power, c.fighter ? 7.0f : data.projectilePower) << c.name;
      EXPECT_EQ(line->_isSpIncrease, !c.charged) << c.name;
    }
    if (fighter) {
      EXPECT_EQ(fighter->splitShotCount, c.splits) << c.name;
      if (c.splits > 0) {
        EXPECT_EQ(fighter->splitShotAmount, c.splitAmount) << c.name;
        EXPECT_TRUE(fighter->isSkipContinueOpponent) << c.name;
        EXPECT_EQ(fighter->lastSplitShot.opponent.Get(), preySense) << c.name;
        EXPECT_FLOAT_EQ(fighter->lastSplitShot.attackDuration, 0.0f) << c.name;
        EXPECT_FLOAT_EQ(fighter->lastSplitShot.range, unit->AttackRange()) << c.name;
        EXPECT_FALSE(fighter->lastSplitShot.isDeadShot) << c.name;
      }
    }
    // A split counts as one shot however many projectiles it stands for, so triple fire adds 1 and
    // not 3.
    EXPECT_EQ(unit->BeastCommand()->shotCount, static_cast<int>(c.projectiles) + c.lines + c.splits) << c.name;
  }

  // The village has no line pool: a line beast fires nothing there.
  engine::Destroy(&lines->gameObject());
  // The frame lets the pool's destruction take effect before the shot looks for it.
  StepFrames(1);
  Beast_Data line = body_;
  line.beastAttackType = BeastAttackType::line;
  Beast* prey = Make(&boar_, {3, 0, 0}, "Prey");
  Beast* unit = Make(&line, {0, 0, 0}, "Liner");
  unit->BeastCommand()->ForceLaunchAttack(false, prey, std::nullopt, false, false);
  EXPECT_EQ(unit->BeastCommand()->shotCount, 0);
  EXPECT_EQ(unit->ProjectilesInFlight(), 0u);
  TemplateLibrary::Reset();
}

// A boss is fought from one approach point near it: once there, the hunter shoots from it even
// when the boss has moved out of its range.
TEST_F(BeastCommandTest, ABossTargetGivesAFixedApproachPoint) {
  Beast_Data bossData = boar_;
  // The level is what makes this a boss, as the check below confirms, and the many hit points keep
  // it alive through the whole test.
  bossData.level = 99;
  bossData.hp = 1000.0f;
  Beast* boss = Make(&bossData, {0, 0, 0}, "Boss");
  ASSERT_TRUE(boss->IsBoss());
  Beast* body = Make(&body_, {20, 0, 0}, "Body");
  Beast_Command* command = body->BeastCommand();
  command->OrderToAction(boss, nullptr);
  EXPECT_TRUE(command->isNoChangePosition);
  const glm::vec3 spot = body->transform().Position();
  EXPECT_LE(std::abs(spot.x), body_.atkRange);
  EXPECT_LE(spot.z, -body_.atkRange + 1e-4f) << "the approach point lies in front of the boss";
  EXPECT_EQ(body->ObjectState()->CurrentState(), State::Action);
  // The boss is now far beyond the hunter's range of 3. An ordinary target would have to be
  // followed, but the fixed point holds and the shots go on.
  boss->transform().SetPosition({40, 0, 0});
  StepSeconds(3.0);
  EXPECT_EQ(body->transform().Position(), spot) << "the hunter never walks again";
  EXPECT_GE(command->shotCount, 1);
}

// Only a charged shot bursts where it lands, and only once.
TEST_F(BeastCommandTest, AChargedShotSpawnsItsHitParticleWhereItLandsAndAPlainOneNone) {
  // The pool stays inactive until its template is both set and registered, so that it does not
  // wake without one.
  auto* poolObject = GameObject::Create("ChargeHitPool", nullptr, false);
  auto* pool = poolObject->AddComponent<ChargeAttackHitParticlePooling>();
  pool->_template = std::make_shared<Template>(Template{"fx_charge_hit", nullptr});
  TemplateLibrary::Register("fx_charge_hit", [](GameObject& o) { o.SetName("Charge hit"); });
  poolObject->SetActive(true);
  Beast_Data hen = boar_;
  hen.hp = 1000.0f;
  Beast* prey = Make(&hen, {2, 0, 0}, "Hen");
  // The plain shot has to come first: bursts stay in use in the pool, so after a charged shot the
  // count could no longer show that a plain one added nothing.
  const struct {
    bool charged;
    std::size_t bursts;
  } cases[] = {{false, 0u}, {true, 1u}};
  for (const auto& c : cases) {
    Beast* body = Make(&body_, {0, 0, 0}, "Body");
    body->BeastCommand()->ForceLaunchAttack(false, prey, std::nullopt, false, c.charged);
    for (int i = 0; i < 600 && body->ProjectilesInFlight() > 0; ++i) StepFrames(1);
    ASSERT_EQ(body->ProjectilesInFlight(), 0u);
    EXPECT_EQ(pool->UsingObjects().size(), c.bursts) << (c.charged ? "charged" : "plain");
  }
  ASSERT_EQ(pool->UsingObjects().size(), 1u);
  EXPECT_LT(glm::distance(pool->UsingObjects()[0]->transform().Position(), prey->transform().Position()), 1.5f)
      << "the burst stands where the shot landed, by the hen";
  TemplateLibrary::Reset();
}

TEST_F(BeastCommandTest, AHunterWhoseTargetChangedDuringTheWindUpFiresNothingButFinishesItsSwing) {
  Beast* first = Make(&boar_, {2, 0, 0}, "First");
  Beast* second = Make(&boar_, {-2, 0, 0}, "Second");
  Beast* body = Make(&body_, {0, 0, 0}, "Body");
  Beast_Command* command = body->BeastCommand();
  command->OrderToAction(first, nullptr);
  // The swing lasts 1.5 s and releases at 0.75 s. The target changes at 0.3 s, and at 0.9 s the
  // release has passed without a shot while the swing still runs. The next swing starts at 1.5 s
  // and releases at 2.25 s, so its shot is out by the last check at 2.4 s.
  StepSeconds(0.3);
  body->TargetEnemy = second;
  StepSeconds(0.6);  // past the release at 0.75 of the 1.5 s swing
  EXPECT_EQ(command->shotCount, 0);
  EXPECT_EQ(command->emptySwingCount, 1);
  EXPECT_TRUE(command->IsAttacking()) << "the swing runs to its end";
  StepSeconds(1.5);
  EXPECT_EQ(command->shotCount, 1) << "the next swing, at once and without a rest, fires";
  EXPECT_FALSE(command->IsCoolingDown());
}

TEST_F(BeastCommandTest, AMapBeastRestsForItsCooldownBetweenAttacks) {
  Beast_Data spitter = boar_;
  spitter.beastAttackType = BeastAttackType::projectile;
  spitter.projectilePower = 10.0f;
  Beast* boar = Make(&spitter, {0, 0, 0}, "Boar");
  Beast* body = Make(&body_, {2, 0, 0}, "Body");
  boar->BeastCommand()->OrderToAction(body, nullptr);
  // The first swing releases at 0.75 s and ends at 1.5 s, and the rest of 2 s lasts until 3.5 s.
  // The second release follows at 4.25 s. The three checks fall at 1.6 s, 3.1 s and 4.6 s.
  StepSeconds(1.6);
  EXPECT_EQ(boar->BeastCommand()->shotCount, 1);
  EXPECT_EQ(boar->ObjectState()->CurrentState(), State::Cooldown);
  StepSeconds(1.5);
  EXPECT_EQ(boar->BeastCommand()->shotCount, 1) << "still resting 2 s";
  StepSeconds(1.5);
  EXPECT_EQ(boar->BeastCommand()->shotCount, 2);
}

TEST_F(BeastCommandTest, AnAreaBlowHitsAtMostMaxTargetBodiesAtRandomAndASelfBlowHitsThemAll) {
  Beast* boar = Make(&boar_, {0, 0, 0}, "Boar");
  std::vector<Beast*> bodies;
  // The five bodies stand in a row from x -1 to x 1, all well within the area range of 5, so it is
  // maxTarget that limits the blow to two.
  for (int i = 0; i < 5; ++i) bodies.push_back(HittableBody({static_cast<float>(i) * 0.5f - 1.0f, 0, 1}));
  boar->TargetEnemy = bodies[2];
  StepFrames(1);
  std::set<Beast*> seen;
  // Twenty draws from five bodies make a false failure very unlikely: it would take the same one
  // of the ten possible pairs every time.
  for (int i = 0; i < 20; ++i) {
    const auto hit = boar->BeastCommand()->FindAreaTargets(false);
    EXPECT_EQ(hit.size(), 2u);
    seen.insert(hit.begin(), hit.end());
  }
  EXPECT_GT(seen.size(), 2u) << "the two are drawn at random";
  EXPECT_EQ(boar->BeastCommand()->FindAreaTargets(true).size(), 5u);
  // The damage far exceeds the 30 hit points of a hunter's body, so this one dies at once and
  // drops out of the next search.
  bodies[0]->TakeDamage(nullptr, 999.0f, nullptr, nullptr, 0);
  EXPECT_EQ(boar->BeastCommand()->FindAreaTargets(true).size(), 4u) << "the dead are passed over";
}

}  // namespace
}  // namespace thornveil
