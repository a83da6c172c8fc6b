/*
 * Throws carrots, eggs, heal bombs and fire bombs in a stepped battle and checks whom they reach,
 * how fast they fly and which ability row they use. The shared fixture registers item templates,
 * makes the pools, clears the opening line-up and forces the Battle state. A test then fills
 * ability rows, sets fighters down by hand and starts a throw or a cast on a fighter's
 * AutoBattler. Results are read from hit points, buffs and the number of objects a pool has out.
 * Rows have to be written before Caster is called, because it hands over the row as it stands at
 * that moment.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/autobattler/AutoBattler.hpp"
#include "game/autobattler/FireBomb.hpp"
#include "game/autobattler/FireBombParticlePooling.hpp"
#include "game/autobattler/FireBombPooling.hpp"
#include "game/autobattler/HealBomb.hpp"
#include "game/autobattler/HealBombParticlePooling.hpp"
#include "game/autobattler/HealBombPooling.hpp"
#include "game/autobattler/ThrowCarrot.hpp"
#include "game/autobattler/ThrowCarrotHitParticlePooling.hpp"
#include "game/autobattler/ThrowCarrotPooling.hpp"
#include "game/foundation/Pooling_Returner.hpp"
#include "game/units/Object_Buff.hpp"
#include "tests/game/autobattler/fixtures/Spawn_Battle.hpp"

namespace thornveil {
namespace {

using namespace engine;
using A = autobattler_data::Ability;
using B = Object_Buff::BuffType;
using R = AutoBattler::AbilityRoutine;
using C = AutoBattlerData::Character;

constexpr float HP = 1000.0f;

// A fighting round with the thrown items' pools: the carrot a small trigger with its picture on a
// child and a trail, out for 3 s at most; bombs out for 4 s; splashes for half a second. Nobody
// deals damage or moves by itself, so only the thrown items change hit points and places.
class ThrownDuelTest : public testing::Spawn_Battle {
 protected:
  ThrownDuelTest() {
    Physics::Attach(*engine_);
    // These overrides go in before any time is stepped. With a charge rate of 0 no ability comes
    // up by itself, so a throw happens only when a test starts it.
    for (AutoBattlerData& record : holder_->GameDatabase->autoBattlerDatas) {
      record.hp = HP;
      record.damage = 0.0f;
      record.moveSpeed = 0.0f;
      record.chargeRate = 0.0f;
      record.colliderScale = {0.5f, 0.5f, 0.5f};
    }
    // The key is the only link between a builder and its pool: the same string has to be passed to
    // Pool further down.
    TemplateLibrary::Register("thrown_test_carrot", [](GameObject& o) {
      o.AddComponent<SphereCollider>(0.4f)->SetTrigger(true);
      // This is the fallback that ends a flight which hits nothing. The crossing line-up and the
      // lost-thrower test both wait for these 3 s.
      o.AddComponent<Pooling_Returner>()->returnTimer = 3.0f;
      auto* item = o.AddComponent<ThrowCarrot>();
      // Both handles have to be wired by hand, since the item is built in code. The tests read the
      // look back through them: the scale from the picture, the colour from the trail.
      item->_renderer = Handle<SpriteRenderer>(GameObject::Create("Sprite", &o)->AddComponent<SpriteRenderer>());
      item->_particleSystem = Handle<ParticleSystem>(GameObject::Create("Trail", &o)->AddComponent<ParticleSystem>());
    });
    TemplateLibrary::Register("thrown_test_heal_bomb", [](GameObject& o) {
      o.AddComponent<Pooling_Returner>()->returnTimer = 4.0f;
      o.AddComponent<HealBomb>();
    });
    TemplateLibrary::Register("thrown_test_fire_bomb", [](GameObject& o) {
      o.AddComponent<Pooling_Returner>()->returnTimer = 4.0f;
      o.AddComponent<FireBomb>();
    });
    // One template serves three pools. The counts still stay apart, because Out asks a pool for
    // its own objects and not the template.
    TemplateLibrary::Register("thrown_test_splash",
                              [](GameObject& o) { o.AddComponent<Pooling_Returner>()->returnTimer = 0.5f; });
    carrots_ = Pool<ThrowCarrotPooling>("thrown_test_carrot");
    carrotHits_ = Pool<ThrowCarrotHitParticlePooling>("thrown_test_splash");
    healBombs_ = Pool<HealBombPooling>("thrown_test_heal_bomb");
    healSplashes_ = Pool<HealBombParticlePooling>("thrown_test_splash");
    fireBombs_ = Pool<FireBombPooling>("thrown_test_fire_bomb");
    fireBursts_ = Pool<FireBombParticlePooling>("thrown_test_splash");
    // Only the fighters a test sets down take part: the opening line-up goes once it is out.
    StepSeconds(4.0);
    // Empties the lists from the back. The loop ends only because ReturnToPool takes the unit out
    // of the list it stands in.
    for (auto* units : {&battle_->playerUnits, &battle_->opponentUnits, &battle_->environmentUnits})
      while (!units->empty()) battle_->ReturnToPool(units->back().Get(), true);
    // The state is written directly, after the lists are empty, and one frame runs in it before
    // the test body starts.
    battle_->_currentState = State::Battle;
    StepFrames(1);
  }
  ~ThrownDuelTest() override { Physics::Detach(*engine_); }
  // A fighter of the side, set down at (x, z) on the ground, standing still.
  WorkerSense* Put(bool isPlayer, C character, float x, float z) {
    // Takes the first cell of the side that is free and accepts the spawn. The cell only serves to
    // get the unit made, as it is moved to (x, z) afterwards. A rock uses the cells of the side
    // given but is listed in environmentUnits.
    for (const Handle<GameObject>& cell : isPlayer ? battle_->_spawnPositions : battle_->_opponentSpawnPositions) {
      GameObject* free = battle_->GetGridFromPosition(cell->transform().Position(), isPlayer, true);
      // A refused spawn moves on to the next cell. After a successful one the new unit is picked
      // up as the last entry of its list, so nothing else may be spawned in between.
      if (!free || !battle_->SpawnUnit(isPlayer, free, character, std::nullopt, true)) continue;
      // Rocks are kept apart from the fighters of either side.
      WorkerSense* sense = (character == C::Rock ? battle_->environmentUnits
                            : isPlayer           ? battle_->playerUnits
                                                 : battle_->opponentUnits)
                               .back()
                               .Get();
      // Walking is stopped and switched off before the position is written. Otherwise the unit
      // could wander off the spot, and the flight times and radii in the tests are worked out from
      // exact places.
      if (Object_Movement* movement = sense->Body()->ObjectMovement()) {
        movement->ForceStopSenseMovingCoroutine();
        movement->SetEnabled(false);
      }
      sense->transform().SetPosition({x, 0.0f, z});
      return sense;
    }
    // This marks the test as failed but does not stop it, so callers have to check the result for
    // null before they use it.
    ADD_FAILURE() << "no free cell";
    return nullptr;
  }
  // Finds the row of an ability or appends an empty one. Appending may move the other rows, so the
  // returned reference should be used at once and not kept across another call.
  AbilityData::Data& Row(A ability) {
    auto& rows = holder_->GameDatabase->abilityData.datas;
    for (AbilityData::Data& row : rows)
      if (row.ability == ability) return row;
    rows.push_back({});
    rows.back().ability = ability;
    return rows.back();
  }
  // The caster's cast row is what the dispatch would have stored.
  AutoBattler* Caster(WorkerSense* s, A ability) {
    auto* abilities = s->gameObject().GetComponent<AutoBattler>();
    abilities->_abilityData = Row(ability);
    // Raised here because the throw is called directly; the fire bomb test then watches the
    // routine lower it again.
    abilities->isCasting = true;
    return abilities;
  }
  // Appends a look without searching for an older one, so call it once per ability in a test. The
  // scale is chosen here, 0.6 for the egg and 0.8 for anything else, and the egg test expects
  // these same numbers on the picture.
  void Skin(A ability, glm::vec4 colour) {
    AbilitySkinData::Data look;
    look.ability = ability;
    look.startColor = {colour.x, colour.y, colour.z, colour.w};
    look.scale = glm::vec3(ability == A::Egg ? 0.6f : 0.8f);
    battle_->_abilitySkinData._datas.push_back(look);
  }
  // Counts only objects in use: an item that has gone back to its pool no longer shows, which is
  // how the tests see a landing or a timeout.
  static int Out(const Pooling* pool) { return static_cast<int>(pool->UsingObjects().size()); }
  static Object_Buff* Buffs(WorkerSense* s) { return s->Body()->ObjectBuff(); }

  // Plain pointers to components that sit on the objects made by Pool; the fixture does not delete
  // them.
  ThrowCarrotPooling* carrots_ = nullptr;
  ThrowCarrotHitParticlePooling* carrotHits_ = nullptr;
  HealBombPooling* healBombs_ = nullptr;
  HealBombParticlePooling* healSplashes_ = nullptr;
  FireBombPooling* fireBombs_ = nullptr;
  FireBombParticlePooling* fireBursts_ = nullptr;

 private:
  // Puts the pool on an object of its own and gives it a template that carries just the registered
  // key, with the second field left null.
  template <class P>
  P* Pool(const char* key) {
    auto* pool = GameObject::Create("Pool")->AddComponent<P>();
    pool->_template = std::make_shared<Template>(Template{key, nullptr});
    return pool;
  }
};

TEST_F(ThrownDuelTest, AnEggFliesAtItsOwnSpeedInItsOwnLookButHitsByTheCarrotRow) {
  // The numbers are far apart on purpose. A loss of 7 and not 300 shows that the hit used the
  // carrot's row, while speeds of 50 and 6 show that the flight used the row of the ability cast.
  Row(A::Carrot) = {"", A::Carrot, 7.0f, 0, 2.0f, 0.5f, 0, 50.0f};
  Row(A::Egg) = {"", A::Egg, 300.0f, 0, 9.0f, 4.0f, 0, 6.0f};
  const glm::vec4 carrotLook(1.0f, 0.5f, 0.0f, 1.0f), eggLook(1.0f, 1.0f, 0.9f, 1.0f);
  Skin(A::Carrot, carrotLook);
  Skin(A::Egg, eggLook);
  struct Case {
    const char* name;
    A ability;
    std::function<void(AutoBattler*)> cast;
    glm::vec4 look;
    float scale;
    float speed;
  } cases[] = {
      {"Carrot", A::Carrot, [](AutoBattler* a) { a->ThrowCarrot(nullptr, 0.0f); }, carrotLook, 0.8f, 50.0f},
      {"Egg", A::Egg, [](AutoBattler* a) { a->ThrowEgg(nullptr, 0.0f); }, eggLook, 0.6f, 6.0f},
  };
  // The two stand 9 units apart in one column: about 0.18 s for the carrot at 50 and 1.5 s for the
  // egg at 6, both well inside the 3 s an item may stay out.
  WorkerSense* me = Put(true, C::Woodcutter, 0.0f, -7.5f);
  WorkerSense* foe = Put(false, C::Karen, 0.0f, 1.5f);
  ASSERT_TRUE(me && foe);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both cases hit the same foe, so its hit points and buffs are reset first. Without this the
    // second check could see the loss or the knockback of the first throw.
    foe->SetHp(HP);
    Buffs(foe)->ClearBuffType(B::None, true);
    c.cast(Caster(me, c.ability));
    ASSERT_EQ(Out(carrots_), 1);
    auto* item = carrots_->UsingObjects().front()->GetComponent<ThrowCarrot>();
    EXPECT_EQ(item->_particleSystem->startColor, c.look);
    EXPECT_EQ(item->_renderer->transform().LocalScale(), glm::vec3(c.scale));
    const glm::vec3 start = item->transform().Position();
    EXPECT_EQ(start, me->transform().Position());
    // In 0.1 s the carrot should cover 5 units and the egg 0.6. The slack is a sixtieth of a
    // second of travel plus 0.01, about 0.84 and 0.11, which allows for a frame more or less.
    StepSeconds(0.1);
    EXPECT_NEAR(item->transform().Position().z - start.z, c.speed * 0.1f, c.speed / 60.0f + 0.01f)
        << "at the cast row's speed";
    // Steps until the item is back in its pool. The limit of 600 frames keeps a stuck item from
    // hanging the test.
    for (int frame = 0; frame < 600 && Out(carrots_) > 0; ++frame) StepFrames(1);
    EXPECT_FLOAT_EQ(foe->GetHp(), HP - 7.0f);
    const std::optional<Object_Buff::BuffData> push = Buffs(foe)->GetBuffData(B::Meteor);
    ASSERT_TRUE(push.has_value()) << "knocked back";
    EXPECT_FALSE(push->isStun);
    EXPECT_EQ(Out(carrotHits_), 1);
    // Outlasts the half second of the splash, so the next case again finds exactly one.
    StepSeconds(1.0);
  }
}

// Line-ups down the thrower's column (x 0) with one foe beside it; the carrot flies at 20 a
// second, 3 units in the 0.15 s it lasts after its first hit, and would cross the field in 3 s.
struct Standing {
  bool isPlayer;
  autobattler_data::Character character;
  float x, z;
  // True if the carrot has to take its 7 from this unit; otherwise the unit must still have its
  // full 1000.
  bool isHit;
};
struct Lineup {
  const char* name;
  std::vector<Standing> units;
};
class CarrotColumnTest : public ThrownDuelTest, public ::testing::WithParamInterface<Lineup> {};

TEST_P(CarrotColumnTest, HitsFoesAndRocksOfEitherSideDownItsColumnUntilShortlyAfterItsFirstHit) {
  Row(A::Carrot) = {"", A::Carrot, 7.0f, 0, 2.0f, 0.5f, 0, 20.0f};
  WorkerSense* me = Put(true, C::Woodcutter, 0.0f, -7.5f);
  ASSERT_NE(me, nullptr);
  std::vector<WorkerSense*> units;
  // The units are put down in list order. The last of a line-up has to stand off the column,
  // because the throw below is aimed at it.
  for (const Standing& s : GetParam().units) units.push_back(Put(s.isPlayer, s.character, s.x, s.z));
  // Aimed at a foe off the column: the carrot goes straight all the same.
  Caster(me, A::Carrot)->ThrowCarrot(units.back(), 0.0f);
  ASSERT_EQ(Out(carrots_), 1);
  for (int frame = 0; frame < 600 && Out(carrots_) > 0; ++frame) StepFrames(1);
  EXPECT_EQ(Out(carrots_), 0) << "back in its pool";
  for (std::size_t i = 0; i < units.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(units[i], nullptr);
    EXPECT_FLOAT_EQ(units[i]->GetHp(), GetParam().units[i].isHit ? HP - 7.0f : HP);
  }
  // The carrot starts at the thrower's own position, so this also covers a hit at launch.
  EXPECT_FLOAT_EQ(me->GetHp(), HP);
}

// In the first line-up the hit at z 0 leaves about 3 units of flight: the foe at 2 is hit, the one
// at 6 is not. In the second the rock at -3 is hit first and the carrot gets to about 0, so it
// passes the ally at -2, hits the rock at -1 and never reaches the foe at 5. In the third it hits
// nothing and goes back when its 3 s are over.
const Lineup LINEUPS[] = {
    {"FoesDownTheColumn",
     {{false, C::Karen, 0.0f, 0.0f, true},
      {false, C::Woodcutter, 0.0f, 2.0f, true},
      {false, C::Woodcutter, 0.0f, 6.0f, false},
      {false, C::Woodcutter, 3.0f, 1.0f, false}}},
    {"RocksOfEitherSideAndAnAllyBetween",
     {{true, C::Rock, 0.0f, -3.0f, true},
      {true, C::Woodcutter, 0.0f, -2.0f, false},
      {false, C::Rock, 0.0f, -1.0f, true},
      {false, C::Karen, 0.0f, 5.0f, false},
      {false, C::Woodcutter, 3.0f, -3.0f, false}}},
    {"NothingInTheWayCrossesTheField", {{false, C::Karen, 3.0f, 1.5f, false}}},
};
INSTANTIATE_TEST_SUITE_P(Lineups, CarrotColumnTest, ::testing::ValuesIn(LINEUPS),
                         [](const auto& info) { return std::string(info.param.name); });

// Three of the thrower's side in a row 3 apart (the thrower on the left), a foe close to the right
// one. The pitcher's own row throws fast and would heal everyone; the heal bomb's row heals 30
// within 1.5 and on its own would be too slow to land before its bomb is taken back.
struct Wounds {
  const char* name;
  // Starting hit points from left to right. They stay at 900 or below, so the 30 healed fit under
  // the full 1000.
  float me, middle, right;
  int target;  // 0 the thrower, 1 the middle, 2 the right
  // Distance divided by the pitcher's speed of 6: the right one is 6 units away, so 1.0 s, and the
  // middle one 3, so 0.5 s. A throw at oneself has no distance and uses 0.2, which keeps the first
  // wait, 0.2 s shorter, from going below zero.
  double landsAfter;
};
class HealBombTest : public ThrownDuelTest, public ::testing::WithParamInterface<Wounds> {};

TEST_P(HealBombTest, LandsOnTheWeakestOfTheSideAtThePitchersSpeedAndHealsByTheBombRow) {
  const Wounds& c = GetParam();
  // The two rows disagree in heal, radius and speed, so a mix-up shows. At the bomb row's speed of
  // 1 the right one would be 6 s away, longer than the 4 s a bomb stays out.
  Row(A::HealingPitcher) = {"", A::HealingPitcher, 0, 500.0f, 0, 0, 99.0f, 6.0f};
  Row(A::HealBomb) = {"", A::HealBomb, 0, 30.0f, 0, 0, 1.5f, 1.0f};
  WorkerSense* side[] = {Put(true, C::Woodcutter, -3.0f, -7.5f), Put(true, C::Woodcutter, 0.0f, -7.5f),
                         Put(true, C::Woodcutter, 3.0f, -7.5f)};
  // This foe is 1 unit from the right ally and so inside the 1.5 radius: when the bomb lands
  // there, only its side keeps it from being healed. Its 500 is also as low as the target's in two
  // of the three cases.
  WorkerSense* foe = Put(false, C::Karen, 3.0f, -6.5f);
  for (WorkerSense* s : side) ASSERT_NE(s, nullptr);
  ASSERT_NE(foe, nullptr);
  const float hp[] = {c.me, c.middle, c.right};
  for (int i = 0; i < 3; ++i) side[i]->SetHp(hp[i]);
  foe->SetHp(500.0f);
  Caster(side[0], A::HealingPitcher)->ThrowHealSplash(nullptr, 0.0f);
  ASSERT_EQ(Out(healBombs_), 1);
  EXPECT_FLOAT_EQ(healBombs_->UsingObjects().front()->GetComponent<HealBomb>()->Power(), 6.0f);
  // Looks 0.2 s before and 0.2 s after the expected landing. For the right one that is at 0.8 s
  // and 1.2 s; for the thrower the first wait is zero.
  StepSeconds(c.landsAfter - 0.2);
  EXPECT_FLOAT_EQ(side[c.target]->GetHp(), hp[c.target]) << "still in the air";
  StepSeconds(0.4);
  EXPECT_EQ(Out(healBombs_), 0) << "back as soon as it lands";
  EXPECT_EQ(Out(healSplashes_), 1);
  // The three stand 3 apart, twice the radius, so only the one the bomb lands on may gain the 30.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(side[i]->GetHp(), i == c.target ? hp[i] + 30.0f : hp[i]);
  }
  EXPECT_FLOAT_EQ(foe->GetHp(), 500.0f) << "a foe is never healed";
}

const Wounds WOUNDS[] = {
    {"TheRightOneWeakest", 900.0f, 800.0f, 500.0f, 2, 1.0},
    // Landing at its own start, it is down in the first frames.
    {"TheThrowerWeakest", 400.0f, 800.0f, 500.0f, 0, 0.2},
    {"EqualLowsTakeTheEarlier", 900.0f, 500.0f, 500.0f, 1, 0.5},
};
INSTANTIATE_TEST_SUITE_P(Wounds, HealBombTest, ::testing::ValuesIn(WOUNDS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThrownDuelTest, AFireBombNeedsAFoeAndBurnsTheFoesAroundItEveryValueSeconds) {
  // Ten points at the landing and again at each tick, a tick every 0.5 s while the burn of 1.8 s
  // lasts, a radius of 1.5 and a speed of 30.
  Row(A::FireBomb) = {"", A::FireBomb, 0, 10.0f, 0.5f, 1.8f, 1.5f, 30.0f};
  WorkerSense* me = Put(true, C::Woodcutter, 0.0f, -7.5f);
  WorkerSense* ally = Put(true, C::Woodcutter, 3.0f, -7.5f);
  WorkerSense* foe = Put(false, C::Karen, 0.0f, -4.5f);
  // One unit from the target, so inside the 1.5 radius. The ally and the far foe are each about
  // 4.2 from the target and the thrower is 3 from it, so the blast must not touch them.
  WorkerSense* near = Put(false, C::Woodcutter, 1.0f, -4.5f);
  WorkerSense* far = Put(false, C::Woodcutter, 3.0f, -1.5f);
  ASSERT_TRUE(me && ally && foe && near && far);

  // No foe: nothing thrown, and the cast still plays out its time.
  AutoBattler* mine = Caster(me, A::FireBomb);
  // The second argument is the time of the cast. With 0.5 s it is still running after 0.3 s and
  // over after 0.6 s, even though no bomb came out.
  mine->ThrowFireBomb(nullptr, 0.5f);
  EXPECT_EQ(Out(fireBombs_), 0);
  StepSeconds(0.3);
  EXPECT_TRUE(mine->isCasting);
  EXPECT_TRUE(mine->IsRoutineRunning(R::ThrowFireBomb));
  StepSeconds(0.3);
  EXPECT_FALSE(mine->isCasting);
  EXPECT_FALSE(mine->IsRoutineRunning(R::ThrowFireBomb));

  // With a time of 0 the bomb is out when the call returns, which is why it can be counted without
  // stepping a frame.
  Caster(me, A::FireBomb)->ThrowFireBomb(foe, 0.0f);
  ASSERT_EQ(Out(fireBombs_), 1);
  // Three units at 30 a second take 0.1 s. At 60 frames a second the limit is 2 s, less than the 4
  // s timer, so a bomb that is back by then came back by landing.
  for (int frame = 0; frame < 120 && Out(fireBombs_) > 0; ++frame) StepFrames(1);
  ASSERT_EQ(Out(fireBombs_), 0) << "back as soon as it lands";
  EXPECT_EQ(Out(fireBursts_), 1);
  for (WorkerSense* burnt : {foe, near}) {
    EXPECT_FLOAT_EQ(burnt->GetHp(), HP - 10.0f) << "the blast";
    EXPECT_EQ(Buffs(burnt)->GetBuffCount(B::FireBomb), 1);
  }
  // Ticks at 0.5, 1.0 and 1.5 s; none after the burn's 1.8 s.
  const struct {
    // Waits since the check before. They add up to 0.25, 0.75, 1.25, 1.75 and 2.75 s after the
    // landing, so each of the first four looks about midway between two ticks and a frame of delay
    // does not matter.
    double after;
    float hp;
  } ticks[] = {{0.25, HP - 10.0f}, {0.5, HP - 20.0f}, {0.5, HP - 30.0f}, {0.5, HP - 40.0f}, {1.0, HP - 40.0f}};
  for (const auto& t : ticks) {
    StepSeconds(t.after);
    EXPECT_FLOAT_EQ(foe->GetHp(), t.hp);
    EXPECT_FLOAT_EQ(near->GetHp(), t.hp);
  }
  for (WorkerSense* spared : {me, ally, far}) EXPECT_FLOAT_EQ(spared->GetHp(), HP);
}

TEST_F(ThrownDuelTest, WithItsThrowerGoneAThrownItemActsOnNobodyAndWaitsOutItsTime) {
  Row(A::Carrot) = {"", A::Carrot, 7.0f, 0, 2.0f, 0.5f, 0, 4.0f};
  Row(A::HealBomb) = {"", A::HealBomb, 0, 30.0f, 0, 0, 1.5f, 2.0f};
  Row(A::FireBomb) = {"", A::FireBomb, 0, 10.0f, 0.5f, 1.8f, 1.5f, 2.0f};
  struct Case {
    const char* name;
    A ability;
    std::function<void(AutoBattler*, WorkerSense*)> cast;
    Pooling* items;
    Pooling* splashes;
    // A heal bomb goes to the thrower's own side, so its target has to be an ally; the other two
    // items act on foes.
    bool isAlly;
    // The thrower stands at x -3. The same x puts the target in the carrot's column, while 0 sets
    // a bomb's target 3 ahead and 3 aside, about 4.2 units away.
    float targetX;
    double returnsBy;  // the template's time, and a little more
  } cases[] = {
      {"Carrot", A::Carrot, [](AutoBattler* a, WorkerSense*) { a->ThrowCarrot(nullptr, 0.0f); }, carrots_, carrotHits_,
       false, -3.0f, 3.1},
      {"HealBomb", A::HealBomb, [](AutoBattler* a, WorkerSense*) { a->ThrowHealSplash(nullptr, 0.0f); }, healBombs_,
       healSplashes_, true, 0.0f, 4.1},
      {"FireBomb", A::FireBomb, [](AutoBattler* a, WorkerSense* foe) { a->ThrowFireBomb(foe, 0.0f); }, fireBombs_,
       fireBursts_, false, 0.0f, 4.1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The one aimed at is 3 ahead (down the carrot's column) or 3 aside as well: over a second away.
    WorkerSense* thrower = Put(true, C::Woodcutter, -3.0f, -7.5f);
    WorkerSense* target = Put(c.isAlly, C::Woodcutter, c.targetX, -4.5f);
    ASSERT_TRUE(thrower && target);
    // With 500 against the thrower's 900 the target is the weaker of the two, so it is the one the
    // heal bomb picks.
    target->SetHp(500.0f);
    thrower->SetHp(900.0f);
    c.cast(Caster(thrower, c.ability), target);
    ASSERT_EQ(Out(c.items), 1);
    Destroy(&thrower->gameObject());
    // At 4 a second the carrot covers the 3 units to its target's place in 0.75 s, so by now it
    // has had time to pass through.
    StepSeconds(2.0);
    EXPECT_FLOAT_EQ(target->GetHp(), 500.0f);
    EXPECT_EQ(Out(c.items), 1) << "still out";
    EXPECT_EQ(Out(c.splashes), 0);
    // Runs out the rest of the template's timer: 1.1 s for the carrot and 2.1 s for the bombs.
    StepSeconds(c.returnsBy - 2.0);
    EXPECT_EQ(Out(c.items), 0);
    battle_->ReturnToPool(target, true);
    StepFrames(1);
  }
}

TEST_F(ThrownDuelTest, TheChargeAndTheStartThrowWithTheRowOfTheAbilityCast) {
  Row(A::Carrot) = {"", A::Carrot, 7.0f, 0, 2.0f, 0.5f, 0, 12.0f};
  Row(A::Egg) = {"", A::Egg, 0, 0, 0, 0, 0, 3.0f};
  const glm::vec4 carrotLook(1.0f, 0.5f, 0.0f, 1.0f), eggLook(1.0f, 1.0f, 0.9f, 1.0f);
  Skin(A::Carrot, carrotLook);
  Skin(A::Egg, eggLook);
  for (AutoBattlerData& record : holder_->GameDatabase->autoBattlerDatas) {
    // The wind-up before the throw. It is why nothing is out right after the cast and one item is
    // out after 0.25 s.
    record.skillSpeed = 0.2f;
    if (record.character == C::Woodcutter) record.chargeAbility = A::Egg;
    if (record.character == C::Karen) record.initializeAbility = A::Carrot;
  }
  struct Case {
    const char* name;
    C character;
    std::function<void(AutoBattler*)> cast;
    glm::vec4 look;
    float speed;
  } cases[] = {
      {"AChargedEgg", C::Woodcutter, [](AutoBattler* a) { a->CastAbility(); }, eggLook, 3.0f},
      {"AStartCarrot", C::Karen, [](AutoBattler* a) { EXPECT_TRUE(a->InitializeAbility({})); }, carrotLook, 12.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WorkerSense* me = Put(true, c.character, 0.0f, -7.5f);
    ASSERT_NE(me, nullptr);
    c.cast(me->gameObject().GetComponent<AutoBattler>());
    EXPECT_EQ(Out(carrots_), 0) << "winding up";
    StepSeconds(0.25);
    ASSERT_EQ(Out(carrots_), 1);
    auto* item = carrots_->UsingObjects().front()->GetComponent<ThrowCarrot>();
    EXPECT_EQ(item->_particleSystem->startColor, c.look);
    // The speeds of 3 and 12 tell the two rows apart, as the egg and the carrot come from the same
    // pool.
    EXPECT_FLOAT_EQ(item->_power, c.speed);
    EXPECT_EQ(item->Heading(), glm::vec3(0.0f, 0.0f, 1.0f)) << "down the column";
    // Longer than the 3 s an item may stay out, so the pool is empty again for the next case,
    // whose first check needs that.
    StepSeconds(3.5);
    battle_->ReturnToPool(me, true);
    StepFrames(1);
  }
}

}  // namespace
}  // namespace thornveil
