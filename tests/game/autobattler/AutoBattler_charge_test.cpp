#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/autobattler/AutoBattler.hpp"
#include "game/autobattler/BoarCharge.hpp"
#include "game/autobattler/BoarChargePooling.hpp"
#include "game/autobattler/CleaveAttack.hpp"
#include "game/autobattler/CleaveAttackHitPooling.hpp"
#include "game/autobattler/CleaveAttackRangeHitPooling.hpp"
#include "game/autobattler/RockOnKiller.hpp"
#include "game/autobattler/RockOnKillerPooling.hpp"
#include "game/autobattler/Zombify.hpp"
#include "game/autobattler/ZombifyPooling.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Pooling_Returner.hpp"
#include "game/godpowers/GodCastTime.hpp"
#include "game/godpowers/GodCastTimePooling.hpp"
#include "game/units/Object_Buff.hpp"
#include "tests/game/autobattler/fixtures/Spawn_Battle.hpp"

namespace thornveil {
namespace {

using namespace engine;
using A = autobattler_data::Ability;
using C = AutoBattlerData::Character;
using R = AutoBattler::AbilityRoutine;
using State = AutoBattlerController::State;

// A little over a frame of the fixed step.
constexpr float A_FRAME = 0.02f;

// A fighting round on the spawn fixture's field, with bodies that touch and the effect pools.
class ChargeTest : public testing::Spawn_Battle {
 protected:
  ChargeTest() {
    // The moving effects meet the units through the trigger pass.
    Physics::Attach(*engine_);
    auto& records = holder_->GameDatabase->autoBattlerDatas;
    for (AutoBattlerData& record : records) {
      record.hp = 1000.0f;
      record.damage = 10.0f;
      record.moveSpeed = 0.0f;
      record.skillSpeed = 0.0f;
    }
    const AutoBattlerData base = records.front();
    for (C zombie : {C::Zombie1, C::Zombie2, C::Zombie3, C::MediumChicken}) {
      records.push_back(base);
      records.back().character = zombie;
    }
    // The fixture's body with a collider, so the effects have something to touch.
    TemplateLibrary::Register("spawn_test_body", [](GameObject& o) {
      o.AddComponent<Object_Movement>();
      auto* worker = o.AddComponent<Worker>();
      worker->worker_Hurt = o.AddComponent<Worker_Hurt>();
      worker->spriteRenderer = Handle<SpriteRenderer>(GameObject::Create("Sprite", &o)->AddComponent<SpriteRenderer>());
      auto* sense = o.AddComponent<WorkerSense>();
      sense->_worker = Handle<Worker>(worker);
      worker->_workerSense = Handle<WorkerSense>(sense);
      o.AddComponent<AutoBattler>();
      o.AddComponent<SphereCollider>(0.5f);
    });
    rocks_ = EffectPool<RockOnKillerPooling>("charge_test_rock", 1.0f, [](GameObject& o) {
      o.AddComponent<RockOnKiller>()->_collder = Handle<Collider>(o.AddComponent<SphereCollider>(1.2f));
      o.GetComponent<SphereCollider>()->SetTrigger(true);
    });
    charges_ = EffectPool<BoarChargePooling>("charge_test_boar", 5.0f, [](GameObject& o) {
      o.AddComponent<SphereCollider>(0.8f)->SetTrigger(true);
      o.AddComponent<BoarCharge>();
    });
    zombies_ =
        EffectPool<ZombifyPooling>("charge_test_zombify", 6.0f, [](GameObject& o) { o.AddComponent<Zombify>(); });
    rings_ =
        EffectPool<GodCastTimePooling>("charge_test_ring", 0.0f, [](GameObject& o) { o.AddComponent<GodCastTime>(); });
    for (auto [pool, key] : {std::pair<Pooling**, const char*>{&meleeCleaves_, "charge_test_cleave"},
                             std::pair<Pooling**, const char*>{&rangeCleaves_, "charge_test_cleave_range"}}) {
      auto build = [](GameObject& o) {
        o.AddComponent<SphereCollider>(1.0f)->SetTrigger(true);
        // The swing is a child, as in the battle's own templates.
        auto* swing = GameObject::Create("Swing", &o);
        o.AddComponent<CleaveAttack>()->_rotateObject = Handle<GameObject>(swing);
      };
      *pool = key == std::string("charge_test_cleave")
                  ? static_cast<Pooling*>(EffectPool<CleaveAttackHitPooling>(key, 0.4f, build))
                  : static_cast<Pooling*>(EffectPool<CleaveAttackRangeHitPooling>(key, 0.4f, build));
    }
    // The field starts empty: the opening's random opponents, placed two frames in, would stand
    // in the way.
    StepFrames(2);
    for (const auto* list : {&battle_->opponentUnits, &battle_->environmentUnits})
      while (!list->empty()) battle_->ReturnToPool(list->back().Get(), true);
    battle_->ResetGridClaimStatus();
    battle_->_currentState = State::Battle;
    // One opponent in a far corner keeps the round going (a side left empty is restocked).
    Put(false, C::MediumChicken, -3.0f, 7.5f);
    StepFrames(1);
  }

  template <class P>
  P* EffectPool(const char* key, float returnSeconds, std::function<void(GameObject&)> build) {
    TemplateLibrary::Register(key, [build, returnSeconds](GameObject& o) {
      build(o);
      o.AddComponent<Pooling_Returner>()->returnTimer = returnSeconds;
    });
    auto* pool = GameObject::Create(key)->AddComponent<P>();
    pool->_template = std::make_shared<Template>(Template{key, nullptr});
    return pool;
  }
  // A fighter of the side on the cell at (x, z); none when the cell is not free.
  WorkerSense* Put(bool isPlayer, C character, float x, float z) {
    GameObject* cell = battle_->GetGridFromPosition({x, 0.0f, z}, isPlayer, true);
    if (!cell || !battle_->SpawnUnit(isPlayer, cell, character, std::nullopt, true)) return nullptr;
    const auto& units = character == C::Rock ? battle_->environmentUnits
                        : isPlayer           ? battle_->playerUnits
                                             : battle_->opponentUnits;
    WorkerSense* sense = units.back().Get();
    // Standing still keeps every placement where the test put it.
    if (Object_Movement* movement = sense->Body()->ObjectMovement()) {
      movement->ForceStopSenseMovingCoroutine();
      movement->SetEnabled(false);
    }
    return sense;
  }
  static AutoBattler* Fighter(WorkerSense* s) { return s->gameObject().GetComponent<AutoBattler>(); }
  static AutoBattlerData& Record(WorkerSense* s) { return const_cast<AutoBattlerData&>(*s->autoBattlerData); }
  AbilityData::Data& AddRow(A ability) {
    auto& rows = holder_->GameDatabase->abilityData.datas;
    rows.emplace_back();
    rows.back().ability = ability;
    return rows.back();
  }
  static std::vector<glm::vec3> Positions(const Pooling& pool) {
    std::vector<glm::vec3> out;
    for (const auto& object : pool.UsingObjects())
      if (object) out.push_back(object->transform().Position());
    return out;
  }
  std::vector<WorkerSense*> Rocks() const {
    std::vector<WorkerSense*> out;
    for (const auto& unit : battle_->environmentUnits)
      if (unit && unit->autoBattlerData && unit->autoBattlerData->character == C::Rock) out.push_back(unit.Get());
    return out;
  }

  RockOnKillerPooling* rocks_ = nullptr;
  BoarChargePooling* charges_ = nullptr;
  ZombifyPooling* zombies_ = nullptr;
  GodCastTimePooling* rings_ = nullptr;
  Pooling* meleeCleaves_ = nullptr;
  Pooling* rangeCleaves_ = nullptr;
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Three rocks fall in the row ahead of the caster, straight ahead first, then left and right, and
// after their fall they stand as rock units of the caster's side, even once the round is over.
struct Drop {
  const char* name;
  bool isPlayer;
  glm::vec3 cell;
  // Where the caster stands when the rocks fall (a kill may take it anywhere).
  glm::vec3 standing;
  bool isKill;
  bool isRoundOver;
  float aheadZ;
};
class DropRocksTest : public ChargeTest, public ::testing::WithParamInterface<Drop> {};

TEST_P(DropRocksTest, ThreeRocksFallAheadLeftAndRightAndStandAsRocksOfTheSide) {
  const Drop& c = GetParam();
  AddRow(A::DropRocks);
  WorkerSense* me = Put(c.isPlayer, C::Karen, c.cell.x, c.cell.z);
  ASSERT_TRUE(me);
  me->transform().SetPosition(c.standing);
  AutoBattler* fighter = Fighter(me);
  if (c.isKill) {
    Record(me).onKillAbility = A::DropRocks;
    fighter->OnKillAbility();
  } else {
    Record(me).initializeAbility = A::DropRocks;
    ASSERT_TRUE(fighter->InitializeAbility({}));
  }
  StepFrames(2);
  const float x = c.standing.x;
  const std::vector<glm::vec3> expected = {{x, 0.0f, c.aheadZ}, {x - 3.0f, 0.0f, c.aheadZ}, {x + 3.0f, 0.0f, c.aheadZ}};
  const std::vector<glm::vec3> dropped = Positions(*rocks_);
  ASSERT_EQ(dropped.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) ExpectNear(dropped[i], expected[i]);
  EXPECT_EQ(fighter->RoutineCalls(R::DropRocks), 1);
  for (const auto& object : rocks_->UsingObjects()) {
    const RockOnKiller* rock = object->GetComponent<RockOnKiller>();
    EXPECT_EQ(rock->_caster.Get(), me);
    EXPECT_EQ(rock->_ability, A::DropRocks);
    EXPECT_FALSE(rock->_collder->Enabled()) << "harmless while it falls";
  }
  EXPECT_TRUE(Rocks().empty());
  if (c.isRoundOver) battle_->_currentState = State::Ending;
  StepSeconds(RockOnKiller::SPAWN_ROCK_TIMER);
  for (const auto& object : rocks_->UsingObjects())
    EXPECT_TRUE(object->GetComponent<RockOnKiller>()->_collder->Enabled());
  const std::vector<WorkerSense*> standing = Rocks();
  ASSERT_EQ(standing.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(standing[i]->isAutoBattlerPlayer, c.isPlayer);
    ExpectNear(standing[i]->transform().Position(), expected[i], 0.1f);
  }
}

const Drop DROPS[] = {
    {"PlayerAtStart", true, {0, 0, -4.5f}, {0, 0, -4.5f}, false, false, -1.5f},
    {"OpponentAtStart", false, {3, 0, 7.5f}, {3, 0, 7.5f}, false, false, 4.5f},
    {"FromTheKillersPlace", true, {0, 0, -7.5f}, {3, 0, 1.5f}, true, false, 4.5f},
    {"AfterTheRoundEnds", false, {0, 0, 4.5f}, {0, 0, 4.5f}, false, true, 1.5f},
};
INSTANTIATE_TEST_SUITE_P(Casts, DropRocksTest, ::testing::ValuesIn(DROPS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChargeTest, ADyingRockDropperDropsOnItsKillerOrElseOnItsOwnPlace) {
  AddRow(A::RockOnKiller);
  WorkerSense* me = Put(true, C::Woodcutter, 0.0f, -4.5f);
  WorkerSense* killer = Put(false, C::Woodcutter, 3.0f, 1.5f);
  ASSERT_TRUE(me && killer);
  Record(me).deadAbility = A::RockOnKiller;
  struct Case {
    WorkerSense* foe;
    glm::vec3 at;
  };
  for (const Case& c : {Case{killer, killer->transform().Position()}, Case{nullptr, me->transform().Position()}}) {
    SCOPED_TRACE(c.foe ? "killer" : "no foe");
    me->ClearFoe();
    if (c.foe) {
      ASSERT_FALSE(me->CheckAutoBattlerOpponent(c.foe));
    }
    const size_t before = rocks_->UsingObjects().size();
    Fighter(me)->OnDeadAbility();
    ASSERT_EQ(rocks_->UsingObjects().size(), before + 1);
    GameObject* rock = rocks_->UsingObjects().back().Get();
    ExpectNear(rock->transform().Position(), c.at);
    EXPECT_EQ(rock->GetComponent<RockOnKiller>()->_ability, A::RockOnKiller);
    EXPECT_FALSE(Fighter(me)->isCasting) << "a death ends its routine at once";
  }
}

// A landed rock knocks back and hurts the other side only, its rocks included.
TEST_F(ChargeTest, ALandedRockStrikesOnlyTheOtherSideAndReturnsSoonAfter) {
  AbilityData::Data& row = AddRow(A::DropRocks);
  row.additionalDamage = 5.0f;
  row.value = 4.0f;
  row.duration = 0.5f;
  WorkerSense* me = Put(true, C::Woodcutter, 0.0f, -7.5f);
  WorkerSense* ally = Put(true, C::Woodcutter, -3.0f, -4.5f);
  WorkerSense* ownRock = Put(true, C::Rock, 3.0f, -4.5f);
  WorkerSense* foe = Put(false, C::Woodcutter, -3.0f, 4.5f);
  WorkerSense* foeRock = Put(false, C::Rock, 3.0f, 4.5f);
  ASSERT_TRUE(me && ally && ownRock && foe && foeRock);
  // Far from everybody, so only the contacts the test hands it count.
  GameObject* object = rocks_->SpawnAndReturnObject({9.0f, 0.0f, 20.0f}, 1.0f);
  ASSERT_TRUE(object);
  auto* rock = object->GetComponent<RockOnKiller>();
  rock->Setup(me, A::DropRocks);
  StepSeconds(RockOnKiller::SPAWN_ROCK_TIMER + A_FRAME);
  struct Case {
    WorkerSense* unit;
    bool isStruck;
  };
  for (const Case& c :
       {Case{ally, false}, Case{ownRock, false}, Case{me, false}, Case{foe, true}, Case{foeRock, true}}) {
    SCOPED_TRACE(c.unit->gameObject().Name());
    const float hp = c.unit->GetHp();
    rock->OnTriggerEnter(*c.unit->gameObject().GetComponent<Collider>());
    EXPECT_FLOAT_EQ(c.unit->GetHp(), c.isStruck ? hp - 15.0f : hp);
    const Object_Buff* buffs = c.unit->Body()->ObjectBuff();
    EXPECT_EQ(buffs->GetBuffData(Object_Buff::BuffType::RockOnKiller).has_value(), c.isStruck);
  }
  const auto isOut = [&] {
    const auto& out = rocks_->UsingObjects();
    return std::any_of(out.begin(), out.end(), [&](const auto& h) { return h.Get() == object; });
  };
  StepSeconds(RockOnKiller::RETURN_TO_POOL_TIMER - 0.05);
  EXPECT_TRUE(isOut());
  StepSeconds(0.1);
  EXPECT_FALSE(isOut()) << "back in its pool 0.15 s after a strike";
}

// A charge runs the caster's column to the far end unless it meets a foe (a rock of either side
// counts), which it hurts and knocks back along the column only.
struct Charge {
  const char* name;
  bool isPlayer;
  float z;
  float speed;
  // In the way, a little off the column: none, a fighter of the other side, a rock of either.
  enum class Foe { None, Fighter, OwnRock, OtherRock } foe;
  float endZ;
};
class ChargeForwardTest : public ChargeTest, public ::testing::WithParamInterface<Charge> {};

TEST_P(ChargeForwardTest, TheChargerRunsItsColumnToTheFarEndOrStrikesItsFirstFoe) {
  const Charge& c = GetParam();
  using Foe = Charge::Foe;
  AbilityData::Data& row = AddRow(A::ChargeForward);
  row.additionalDamage = 20.0f;
  row.value = 6.0f;
  row.duration = 0.5f;
  // A special fighter with no damage of its own: whatever it fights afterwards, the foe's loss is
  // the charge's.
  WorkerSense* me = Put(c.isPlayer, C::Karen, 0.0f, c.z);
  ASSERT_TRUE(me);
  Record(me).damage = 0.0f;
  // Beside the column, never touched.
  WorkerSense* aside = Put(!c.isPlayer, C::Woodcutter, 3.0f, c.isPlayer ? 4.5f : -4.5f);
  ASSERT_TRUE(aside);
  WorkerSense* foe = nullptr;
  glm::vec3 placed(0.0f);
  if (c.foe != Foe::None) {
    const bool isFoesSide = c.foe == Foe::OwnRock ? c.isPlayer : !c.isPlayer;
    foe = Put(isFoesSide, c.foe == Foe::Fighter ? C::Woodcutter : C::Rock, 0.0f, c.isPlayer ? 4.5f : -4.5f);
    ASSERT_TRUE(foe);
    placed = foe->transform().Position() + glm::vec3(0.8f, 0.0f, 0.0f);
    foe->transform().SetPosition(placed);
  }
  const glm::vec3 start = me->transform().Position();
  AutoBattler* fighter = Fighter(me);
  AbilityData::Data cast = row;
  cast.projectileSpeed = c.speed;
  fighter->_abilityData = cast;
  fighter->isCasting = true;
  fighter->ChargeForward(nullptr, 5.0f);
  StepSeconds(c.speed > 0.0f ? std::abs(c.endZ - start.z) / c.speed + 0.1 : 0.05);
  EXPECT_FALSE(fighter->isCasting) << "it waits no attack time";
  EXPECT_FALSE(fighter->IsRoutineRunning(R::ChargeForward));
  EXPECT_FLOAT_EQ(aside->GetHp(), 1000.0f);
  // Fighters standing close nudge each other a little once the charge is over.
  EXPECT_NEAR(me->transform().Position().x, start.x, 0.1f) << "straight down its column";
  if (!foe) {
    EXPECT_NEAR(me->transform().Position().z, c.endZ, 0.1f);
    return;
  }
  EXPECT_FLOAT_EQ(foe->GetHp(), 1000.0f - 20.0f);
  EXPECT_TRUE(charges_->UsingObjects().empty()) << "a strike sends the charge back";
  const float stop = me->transform().Position().z;
  EXPECT_LT(std::abs(stop - start.z), std::abs(placed.z - start.z) - 0.5f) << "it stops where it struck";
  StepSeconds(0.5);
  EXPECT_NEAR(me->transform().Position().z, stop, 0.1f);
  // A fighter walks on its own after the blow; a rock shows the knock-back alone. Pushed along the
  // whole direction, it would go aside by two thirds of the way it goes back.
  if (c.foe == Foe::Fighter) return;
  EXPECT_GT(std::abs(foe->transform().Position().z - start.z), std::abs(placed.z - start.z) + 0.2f);
  EXPECT_NEAR(foe->transform().Position().x, placed.x, 0.05f) << "pushed along z only";
}

const Charge CHARGES[] = {
    {"PlayerToTheFarEnd", true, -4.5f, 10.0f, Charge::Foe::None, 11.0f},
    {"OpponentToTheFarEnd", false, 4.5f, 10.0f, Charge::Foe::None, -10.0f},
    {"NoSpeedArrivesAtOnce", true, -7.5f, 0.0f, Charge::Foe::None, 11.0f},
    {"BadSpeedArrivesAtOnce", false, 7.5f, -2.0f, Charge::Foe::None, -10.0f},
    {"PlayerStrikesItsFirstFoe", true, -7.5f, 10.0f, Charge::Foe::Fighter, 11.0f},
    {"OpponentStrikesItsFirstFoe", false, 7.5f, 10.0f, Charge::Foe::Fighter, -10.0f},
    {"StrikesAnOtherSidesRock", true, -7.5f, 10.0f, Charge::Foe::OtherRock, 11.0f},
    {"StrikesItsOwnSidesRock", false, 7.5f, 10.0f, Charge::Foe::OwnRock, -10.0f},
};
INSTANTIATE_TEST_SUITE_P(Runs, ChargeForwardTest, ::testing::ValuesIn(CHARGES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChargeTest, WithoutItsChargePoolTheChargerStaysAndFights) {
  WorkerSense* me = Put(true, C::Woodcutter, 0.0f, -4.5f);
  ASSERT_TRUE(me);
  const glm::vec3 start = me->transform().Position();
  engine::Destroy(&charges_->gameObject());
  StepFrames(1);
  AutoBattler* fighter = Fighter(me);
  fighter->_abilityData.projectileSpeed = 10.0f;
  fighter->isCasting = true;
  fighter->ChargeForward(nullptr, 0.0f);
  StepFrames(2);
  EXPECT_FALSE(fighter->isCasting);
  // Fighters standing close nudge each other a little; the charge would have gone 15 units.
  ExpectNear(me->transform().Position(), start, 0.05f);
}

// A zombie rises for the caster's side at its foe, or one slot behind it, once the row's time has
// run in game time; the ring shown meanwhile fills in plain frame time.
struct Rise {
  const char* name;
  bool isPlayer;
  bool hasFoe;
  float gameSpeed;
};
class ZombifyTest : public ChargeTest, public ::testing::WithParamInterface<Rise> {};

TEST_P(ZombifyTest, TheZombieRisesAfterTheRowsTimeWhileItsRingFillsInFrameTime) {
  const Rise& c = GetParam();
  AddRow(A::Zombify).value = 2.0f;
  WorkerSense* me = Put(c.isPlayer, C::Woodcutter, 3.0f, c.isPlayer ? -4.5f : 4.5f);
  WorkerSense* foe = Put(!c.isPlayer, C::Woodcutter, 0.0f, c.isPlayer ? 1.5f : -1.5f);
  ASSERT_TRUE(me && foe);
  const glm::vec3 at =
      c.hasFoe ? foe->transform().Position() : me->transform().Position() + glm::vec3(0, 0, c.isPlayer ? -3.0f : 3.0f);
  Debugger::SetGameSpeed(c.gameSpeed);
  auto& side = c.isPlayer ? battle_->playerUnits : battle_->opponentUnits;
  const size_t before = side.size();
  Fighter(me)->Zombify(c.hasFoe ? foe : nullptr, 0.0f);
  ASSERT_EQ(zombies_->UsingObjects().size(), 1u);
  ExpectNear(zombies_->UsingObjects().front()->transform().Position(), at);
  ASSERT_EQ(rings_->UsingObjects().size(), 1u);
  const GodCastTime* ring = rings_->UsingObjects().front()->GetComponent<GodCastTime>();
  ExpectNear(ring->transform().Position(), at);
  // The zombie's time is the row's 2 s of game time.
  const double rise = 2.0 / c.gameSpeed;
  StepSeconds(rise - 0.1);
  EXPECT_EQ(side.size(), before) << "still waiting";
  EXPECT_NEAR(ring->Progress(), (rise - 0.1) / 2.0, 0.02);
  StepSeconds(0.15);
  ASSERT_EQ(side.size(), before + 1);
  const WorkerSense* zombie = side.back().Get();
  const C character = zombie->autoBattlerData->character;
  EXPECT_TRUE(character == C::Zombie1 || character == C::Zombie2 || character == C::Zombie3);
  ExpectNear(zombie->transform().Position(), at, 0.1f);
  EXPECT_TRUE(zombies_->UsingObjects().empty()) << "the mark goes back after its zombie";
}

const Rise RISES[] = {
    {"PlayerWithoutAFoe", true, false, 1.0f},
    {"OpponentWithoutAFoe", false, false, 1.0f},
    {"AtTheFoe", true, true, 1.0f},
    {"DoubleSpeedRingLagsBehind", true, false, 2.0f},
};
INSTANTIATE_TEST_SUITE_P(Rises, ZombifyTest, ::testing::ValuesIn(RISES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChargeTest, AZombieWhoseCasterIsGoneNeverRisesButItsMarkStillGoesBack) {
  AddRow(A::Zombify).value = 1.0f;
  WorkerSense* me = Put(true, C::Woodcutter, 0.0f, -4.5f);
  ASSERT_TRUE(me);
  Fighter(me)->Zombify(nullptr, 0.0f);
  ASSERT_EQ(zombies_->UsingObjects().size(), 1u);
  engine::Destroy(&me->gameObject());
  const size_t before = battle_->playerUnits.size();
  StepSeconds(1.1);
  EXPECT_EQ(battle_->playerUnits.size(), before);
  EXPECT_TRUE(zombies_->UsingObjects().empty());
}

// After each hit a cleave swings from the fighter toward its foe: round a melee fighter, round a
// ranged one's target, scaled to the row's range; it hurts the foes it touches only.
struct Swing {
  const char* name;
  C character;
  bool isRanged;
};
class CleaveTest : public ChargeTest, public ::testing::WithParamInterface<Swing> {};

TEST_P(CleaveTest, ASwingIsLaidAtTheFighterOrAtARangedFightersTarget) {
  const Swing& c = GetParam();
  AbilityData::Data& row = AddRow(A::Cleave);
  row.range = 2.5f;
  row.additionalDamage = 1.0f;
  WorkerSense* me = Put(true, c.character, 0.0f, -1.5f);
  WorkerSense* ally = Put(true, C::Woodcutter, 0.0f, -4.5f);
  WorkerSense* foe = Put(false, C::Woodcutter, 3.0f, 1.5f);
  ASSERT_TRUE(me && ally && foe);
  Record(me).onHitAbility = A::Cleave;
  Fighter(me)->OnHitAbility();
  EXPECT_TRUE(meleeCleaves_->UsingObjects().empty() && rangeCleaves_->UsingObjects().empty()) << "no foe, no swing";
  ASSERT_FALSE(me->CheckAutoBattlerOpponent(foe));
  Fighter(me)->OnHitAbility();
  const Pooling* used = c.isRanged ? rangeCleaves_ : meleeCleaves_;
  const Pooling* unused = c.isRanged ? meleeCleaves_ : rangeCleaves_;
  EXPECT_TRUE(unused->UsingObjects().empty());
  ASSERT_EQ(used->UsingObjects().size(), 1u);
  GameObject* object = used->UsingObjects().front().Get();
  const glm::vec3 from = me->transform().Position();
  ExpectNear(object->transform().Position(), c.isRanged ? foe->transform().Position() : from);
  EXPECT_EQ(object->transform().LocalScale(), glm::vec3(2.5f));
  auto* cleave = object->GetComponent<CleaveAttack>();
  EXPECT_EQ(cleave->_attacker.Get(), me->Body());
  ExpectNear(cleave->_rotateObject->transform().Position(), {from.x, 0.0f, from.z});
  // Turned toward the foe: its forward (+x of the lying sprite) points along the ground at it.
  const glm::vec3 heading = cleave->_rotateObject->transform().Rotation() * glm::vec3(1, 0, 0);
  const glm::vec3 toFoe = glm::normalize(foe->transform().Position() - glm::vec3(from.x, 0.0f, from.z));
  ExpectNear(heading, toFoe, 1e-3f);
  for (WorkerSense* unit : {me, ally, foe}) {
    const float hp = unit->GetHp();
    cleave->OnTriggerEnter(*unit->gameObject().GetComponent<Collider>());
    EXPECT_FLOAT_EQ(unit->GetHp(), unit == foe ? hp - 11.0f : hp);
  }
}

const Swing SWINGS[] = {
    {"Melee", C::Woodcutter, false},
    {"Ranged", C::Harvester, true},
};
INSTANTIATE_TEST_SUITE_P(Fighters, CleaveTest, ::testing::ValuesIn(SWINGS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace thornveil
