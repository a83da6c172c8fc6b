/*
 * Walks units frame by frame and checks where they are, how long they take and whether their
 * callbacks run. An order or scripted walk is recorded by the call and carried out in later
 * frames, segment by segment along a list of corners, with a timer that sets the place on the
 * current segment. The tests vary what feeds that timer (game speed, time scale, slow-downs,
 * bonuses) and what interrupts the walk, such as a sense move, a blocked way, a stun or a blow.
 * Game speed is shared, so the fixture restores it.
 */
#include "game/units/Object_Movement.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/anim/AnimatorGraph.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/nav/NavMeshSurface.hpp"
#include "engine/physics/Collider.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/units/KnockBack.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerSense.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// Two kinds of object are built here: an actor with an animator and no worker for scripted walks,
// and a unit with a worker for orders. The second controller has no Walk state, to show that a
// walk copes without one.
class ObjectMovementTest : public testing::EngineTest {
 protected:
  ObjectMovementTest() {
    auto walker = std::make_shared<AnimatorGraph>();
    walker->AddState("Idle", 1.0f, true);
    walker->AddState("Walk", 0.8f, true);
    walker->AddState("fall", 1.0f, true);
    AnimatorGraph::Register("test_walker", walker);
    auto still = std::make_shared<AnimatorGraph>();
    still->AddState("Idle", 1.0f, true);
    AnimatorGraph::Register("test_still", still);
  }
  ~ObjectMovementTest() override { Debugger::SetGameSpeed(1.0f); }
  void SetUp() override {
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    auto settings = std::make_shared<Game_Settings>();
    // This is the amount a statue adds to the timer rate in the slow-down test below.
    settings->gameSettingData.beanSpeedMultiplier = 0.5f;
    settings->gameSettingData.workerCarrySpeedMultiplier = 0.8f;
    holder_->GameSetting = settings;
  }
  Scriptable_Object_Holder* holder_ = nullptr;

  Object_Movement* Actor(const char* controller, const char* startState) {
    auto* o = GameObject::Create("Actor");
    // The field follows the latest actor, so checks on an earlier one have to be made before the
    // next is built.
    animator_ = o->AddComponent<Animator>();
    animator_->runtimeAnimatorController = std::make_shared<AnimatorController>(AnimatorController{controller});
    animator_->Play(startState);
    return o->AddComponent<Object_Movement>();
  }
  // A unit that walks 1 a second, at the origin unless told.
  Object_Movement* Unit(glm::vec3 at = {0, 0, 0}, float speed = 1.0f) {
    auto* o = GameObject::Create("Unit");
    o->transform().SetPosition(at);
    auto* movement = o->AddComponent<Object_Movement>();
    movement->moveSpeed = speed;
    o->AddComponent<Worker>();
    return movement;
  }
  // A square of ground 40 wide with a wall from its -z edge that leaves a gap at +z only.
  void Ground() {
    auto* o = GameObject::Create("Ground");
    auto* surface = o->AddComponent<nav::NavMeshSurface>();
    nav::NavBakeInput input;
    input.walkable.push_back({{{-20, 0, -20}, {20, 0, -20}, {20, 0, 20}, {-20, 0, 20}}, {}});
    // The box is given by its centre and half sizes: it reaches from x -0.5 to 0.5 and from z -6 -
    // 14 = -20 to -6 + 14 = 8. The way round it lies between z 8 and the ground's edge at 20.
    input.fixedObstacles.push_back({{0, 0, -6}, {0.5f, 1.0f, 14.0f}, 0.0f});
    input.mapRadius = 30.0f;
    std::string error;
    ASSERT_TRUE(surface->Bake(input, error)) << error;
  }
  Animator* animator_ = nullptr;
};

TEST_F(ObjectMovementTest, AScriptedWalkWithItsAnimationShowsWalkingAndEndsIdle) {
  auto* movement = Actor("test_walker", "Idle");
  movement->MoveCutscene(std::vector<glm::vec3>{{2, 0, 0}}, 2.0f, false);
  StepFrames(3);
  EXPECT_EQ(animator_->CurrentState(), "Walk");
  EXPECT_TRUE(movement->IsCutsceneWalking());
  // Two units at 2 a second take 1 s, so the walk is over by now with a little time to spare.
  StepSeconds(1.2);
  EXPECT_FALSE(movement->IsCutsceneWalking());
  EXPECT_NEAR(movement->transform().Position().x, 2.0f, 0.1f);
  EXPECT_EQ(animator_->CurrentState(), "Idle");
  EXPECT_FALSE(movement->IsMoving()) << "a scripted walk is no order";
}

TEST_F(ObjectMovementTest, AScriptedWalkWithoutItsAnimationOrAControllerWithoutWalkingKeepsWhatPlays) {
  auto* falling = Actor("test_walker", "fall");
  // The last argument is true here, which leaves the animation alone both at the start of the walk
  // and at its end.
  falling->MoveCutscene(std::vector<glm::vec3>{{0, 0, -3}}, 3.0f, true);
  StepSeconds(1.5);
  EXPECT_EQ(animator_->CurrentState(), "fall") << "the fall is not turned into a walk, nor into idle";
  auto* still = Actor("test_still", "Idle");
  still->MoveCutscene(std::vector<glm::vec3>{{1, 0, 0}}, 2.0f, false);
  StepSeconds(1.0);
  // The only entry is the Play call made while building the actor, so neither the start nor the
  // end of the walk asked for a clip.
  EXPECT_EQ(animator_->PlayHistory(), (std::vector<std::string>{"Idle"}));
  EXPECT_FALSE(log_->Contains("no state")) << "a missing walk state is not asked for";
}

// The game speed enters both the timer and the segment time of a scripted walk; a speed of 0
// still arrives.
TEST_F(ObjectMovementTest, AScriptedWalkAtDoubleGameSpeedTakesAQuarterOfTheTime) {
  // The 8 units take 8 / 1 = 8 s at normal speed. At game speed 2 the segment time is halved and
  // the timer runs twice as fast, so 8 / (2 * 2) = 2 s. A speed of 0 gives 80 s, as if it were
  // 0.1, where a plain division would have no finite result.
  struct Case {
    float gameSpeed, speed, expectSeconds;
  };
  for (const Case c : {Case{1.0f, 1.0f, 8.0f}, Case{2.0f, 1.0f, 2.0f}, Case{1.0f, 0.0f, 80.0f}}) {
    SCOPED_TRACE(std::to_string(c.gameSpeed) + " " + std::to_string(c.speed));
    Debugger::SetGameSpeed(c.gameSpeed);
    auto* o = GameObject::Create("Actor");
    auto* walk = o->AddComponent<Object_Movement>();
    walk->MoveCutscene(std::vector<glm::vec3>{{8, 0, 0}}, c.speed, true);
    StepFrames(2);
    int frames = 0;
    // The cap is over 300 s of frames, so a walk that does not end fails the test instead of
    // hanging it.
    while (walk->IsCutsceneWalking() && frames < 20000) {
      StepFrames(1);
      ++frames;
    }
    // The fixed 0.05 s allows for the two frames stepped before counting began, and the 2 percent
    // for rounding over long walks.
    EXPECT_NEAR(frames / 60.0, c.expectSeconds, c.expectSeconds * 0.02 + 0.05);
    EXPECT_NEAR(o->transform().Position().x, 8.0f, 0.1f);
    engine::Destroy(o);
    StepFrames(1);
  }
}

// An order counts game time: the speed hurries it, and the engine's time scale (0 under an
// advert, 0.5 in the battle's slow ending) stops or slows it with every other game timer.
TEST_F(ObjectMovementTest, AWalkFollowsTheGameSpeedAndTheTimeScale) {
  // The distance is 2 units times the game speed times the time scale: at double speed in the slow
  // ending, 2 * 2 * 0.5 = 2, and under an advert 0.
  struct Case {
    const char* name;
    double timeScale;
    float speed;
    float walked;  // in one second at 2 units a second
  };
  const Case cases[] = {
      {"normal", 1.0, 1.0f, 2.0f},
      {"double speed", 1.0, 2.0f, 4.0f},
      {"under an advert", 0.0, 2.0f, 0.0f},
      {"slow ending at double speed", 0.5, 2.0f, 2.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object_Movement* walk = Unit({0, 0, 0}, 2.0f);
    Debugger::SetGameSpeed(c.speed);
    engine_->SetTimeScale(c.timeScale);
    walk->Move({10, 0, 0}, nullptr, 0.0f);
    // The order gets under way before the starting place is read, so the measured second contains
    // nothing but steady walking.
    StepFrames(2);
    const float from = walk->transform().Position().x;
    StepSeconds(1.0);
    EXPECT_NEAR(walk->transform().Position().x - from, c.walked, 1e-3f);
    engine::Destroy(&walk->gameObject());
    // This fixture's own destructor resets the game speed but not the time scale, so the row puts
    // it back itself.
    engine_->SetTimeScale(1.0);
    Debugger::SetGameSpeed(1.0f);
    StepFrames(1);
  }
}

TEST_F(ObjectMovementTest, AnUnmovableUnitIgnoresOrdersAndAnInactiveOneHoldsItsOrderUnwalked) {
  int calls = 0;
  Object_Movement* fixed = Unit();
  fixed->isUnmovable = true;
  fixed->Move({5, 0, 0}, [&](Worker*) { ++calls; }, 0.0f);
  fixed->MoveSense({5, 0, 0}, [&](Worker*) { ++calls; }, 0.0f);
  // Six seconds at 1 a second would be enough for the 5 units, so staying put means that both
  // orders were refused and not just slow.
  StepSeconds(6.0);
  EXPECT_FALSE(fixed->IsMoving());
  EXPECT_EQ(fixed->transform().Position(), glm::vec3(0, 0, 0));

  Object_Movement* away = Unit({1, 0, 1});
  away->gameObject().SetActive(false);
  // An inactive object still accepts the order: the target and the moving flag are set at once,
  // but without frames of its own it does not advance and the callback does not run.
  away->Move({5, 0, 1}, [&](Worker*) { ++calls; }, 0.0f);
  EXPECT_TRUE(away->IsMoving());
  EXPECT_EQ(away->GetCurrentMovePosition(false), glm::vec3(5, 0, 1));
  StepSeconds(6.0);
  EXPECT_EQ(away->transform().Position(), glm::vec3(1, 0, 1));
  EXPECT_TRUE(away->IsMoving()) << "the order stays marked as running";
  EXPECT_EQ(calls, 0);
}

TEST_F(ObjectMovementTest, AStopDistanceAtOrBeyondTheTargetEndsTheMoveOnItsFirstFrame) {
  // The target is 3 units away on the ground, so the first value meets the stop distance exactly
  // and the second exceeds it.
  for (float stop : {3.0f, 5.0f}) {
    Object_Movement* unit = Unit();
    std::vector<Worker*> arrived;
    // With its height of 7 the target would be about 7.6 away, beyond both stop distances, so
    // arriving at once shows that the distance is measured on the ground plane. The worker passed
    // last is the one handed to the callback.
    unit->Move({3, 7, 0}, [&](Worker* w) { arrived.push_back(w); }, stop, unit->gameObject().GetComponent<Worker>());
    EXPECT_TRUE(arrived.empty()) << "never inside the call";
    StepFrames(1);
    ASSERT_EQ(arrived.size(), 1u) << stop;
    EXPECT_EQ(arrived[0], unit->gameObject().GetComponent<Worker>());
    EXPECT_FALSE(unit->IsMoving());
    EXPECT_EQ(unit->transform().Position(), glm::vec3(0, 0, 0)) << "the target's height does not count";
    engine::Destroy(&unit->gameObject());
  }
}

// The segment timer runs at game speed + statue bonus − boss slow-down, but never below a tenth
// of game speed + statue bonus, so even the strongest slow-down ends its order.
TEST_F(ObjectMovementTest, ABossSlowDownStretchesSegmentsAndAStatueBonusAddsToTheRate) {
  // With a statue the rate is 1 + 0.5 - 0.3 = 1.2. In the last row 1 - 1.5 = -0.5 would run the
  // timer backwards, and the floor of a tenth of 1 makes it 0.1.
  struct Case {
    const char* name;
    float boss;
    bool statue;
    float rate;
  };
  const Case cases[] = {
      {"plain", 0.0f, false, 1.0f},
      {"slowed", 0.3f, false, 0.7f},
      {"slowed with statue", 0.3f, true, 1.2f},
      {"slowed past the whole rate", 1.5f, false, 0.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object_Movement* unit = Unit({0, 0, 0}, 1.0f);
    unit->SetBossDebuffState(c.boss);
    unit->SetStatueBuffState(c.statue);
    EXPECT_EQ(unit->IsPinkBeanStatueBuffed(), c.statue);
    EXPECT_NEAR(unit->TimerRate(), c.rate, 1e-5f);
    bool arrived = false;
    unit->Move({3, 0, 0}, [&](Worker*) { arrived = true; }, 0.0f);
    StepFrames(1);
    const float rate = unit->TimerRate();
    StepSeconds(1.0);
    // The single frame above and the 60 of this second make 61 frames of walking.
    EXPECT_NEAR(unit->transform().Position().x, rate * 61.0f / 60.0f, 1e-3f);
    // Time for all 3 units at the row's own rate. At the floor of 0.1 that is 30 s, long but
    // finite, so the order still completes.
    StepSeconds(3.0f / rate + 0.1f);
    EXPECT_TRUE(arrived);
    EXPECT_NEAR(unit->transform().Position().x, 3.0f, 1e-4f);
    engine::Destroy(&unit->gameObject());
    StepFrames(1);
  }
}

TEST_F(ObjectMovementTest, AUnitWithNoPathWalksStraightAndOneOnTheGroundWalksRoundTheWall) {
  // No walkable ground at all: straight to the target.
  Object_Movement* straight = Unit({-6, 0, -8});
  bool arrived = false;
  straight->Move({6, 0, -8}, [&](Worker*) { arrived = true; }, 0.1f);
  // The 12 units take about 12 s at 1 a second, so 14 s leave some room. The z check in each frame
  // proves that the line is straight and not just its end.
  for (int i = 0; i < 60 * 14; ++i) {
    StepFrames(1);
    EXPECT_NEAR(straight->transform().Position().z, -8.0f, 1e-4f);
  }
  EXPECT_TRUE(arrived);

  // Baked after the first walk is over, since that one depends on there being no ground at all.
  Ground();
  Object_Movement* round = Unit({-6, 0, -8}, 3.0f);
  round->gameObject().AddComponent<nav::NavMeshAgent>();
  arrived = false;
  round->Move({6, 0, -8}, [&](Worker*) { arrived = true; }, 0.1f);
  float farthestZ = -8.0f;
  for (int i = 0; i < 60 * 30 && !arrived; ++i) {
    StepFrames(1);
    glm::vec3 p = round->transform().Position();
    // Checked before the wall test, because a comparison with a value that is not a number is
    // false and would let a broken position through.
    ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) << "frame " << i;
    farthestZ = std::max(farthestZ, p.z);
    // Slightly smaller than the wall itself, which is 0.5 to either side and ends at z 8, so
    // cutting the corner closely is allowed and crossing is not.
    ASSERT_FALSE(std::abs(p.x) < 0.4f && p.z < 7.5f) << "through the wall at z " << p.z;
  }
  EXPECT_TRUE(arrived);
  EXPECT_GT(farthestZ, 7.5f) << "round the end of the wall";
  EXPECT_LE(glm::distance(round->transform().Position(), glm::vec3(6, 0, -8)), 0.1f + 1e-3f);
}

// Corners that repeat the previous one or the unit's own place are segments of no length.
TEST_F(ObjectMovementTest, RepeatedCornersNeverGiveANonFinitePosition) {
  Ground();
  Object_Movement* unit = Unit({-6, 0, -8}, 3.0f);
  unit->gameObject().AddComponent<nav::NavMeshAgent>();
  bool arrived = false;
  // A stop distance below zero walks every corner of the path, each repeating the last.
  unit->Move({-6, 0, -8}, [&](Worker*) { arrived = true; }, -1.0f);
  StepFrames(6);
  EXPECT_TRUE(arrived);
  glm::vec3 p = unit->transform().Position();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.z));
  // A group repositioned onto its corner.
  unit->Move({-2, 0, -8}, nullptr, 0.0f);
  StepFrames(2);
  // Puts the unit exactly on the corner it is heading for, so the segment has no length left when
  // it is measured again.
  unit->transform().SetPosition(unit->GetMovePosition(unit->CurrentMoveIndex()));
  // Measures the segment anew from where the unit stands. The result is a time of 0, and the next
  // frame must get past it without dividing by it; the walk then still ends on its target.
  unit->CalculateLerpTimerAgain();
  EXPECT_EQ(unit->LerpTimerMax(), 0.0f);
  StepSeconds(3.0);
  p = unit->transform().Position();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.z));
  EXPECT_NEAR(p.x, -2.0f, 1e-3f);
  EXPECT_FALSE(unit->IsMoving());
}

TEST_F(ObjectMovementTest, ASenseMoveFreezesTheOrdinaryMoveWhichResumesWhereItWas) {
  Object_Movement* unit = Unit({0, 0, 0}, 1.0f);
  auto* worker = unit->gameObject().GetComponent<Worker>();
  int ordinary = 0, sense = 0;
  unit->Move({10, 0, 0}, [&](Worker*) { ++ordinary; }, 0.0f);
  StepSeconds(2.0);
  // Both values are kept to show later that the ordinary order did not advance while the sense
  // move ran.
  const float timer = unit->LerpTimer();
  const float x = unit->transform().Position().x;
  // This flag selects which of the two moves the unit carries out, so it is set before the sense
  // move and cleared by hand after it.
  worker->isSenseUsing = true;
  unit->MoveSense({x, 0, 3}, [&](Worker*) { ++sense; }, 0.0f);
  // The sense move covers 3 units in 3 s, which leaves a second in which the ordinary walk could
  // wrongly start again.
  StepSeconds(4.0);
  EXPECT_EQ(sense, 1);
  EXPECT_FALSE(unit->IsMoving()) << "the sense move's end clears the shared flag";
  EXPECT_NEAR(unit->transform().Position().z, 3.0f, 1e-3f);
  worker->isSenseUsing = false;
  EXPECT_FLOAT_EQ(unit->LerpTimer(), timer) << "the ordinary segment waited";
  EXPECT_EQ(ordinary, 0);
  StepFrames(1);
  // The place is worked out from the segment and its timer, not added to where the unit stands, so
  // the 3 units of the sense move vanish in one frame and x goes on from its old value by one
  // frame's walk.
  EXPECT_NEAR(unit->transform().Position().z, 0.0f, 1e-3f) << "back on its own segment";
  EXPECT_NEAR(unit->transform().Position().x, x + 1.0f / 60.0f, 1e-3f);
  // About 2 of the 10 units were walked before the interruption, so the remaining 8 fit into 9 s.
  StepSeconds(9.0);
  EXPECT_EQ(ordinary, 1);
  EXPECT_NEAR(unit->transform().Position().x, 10.0f, 1e-3f);
}

// A fighter whose way is blocked ends its move flagged, so its brain picks another target; a
// stunned fighter's move just stops. Other units go on walking.
TEST_F(ObjectMovementTest, AFighterWithoutAWayEndsItsMoveFlaggedAndAStunnedFighterStops) {
  Ground();
  // Fighters and others both get a sense; the auto-battler flag alone tells them apart, so the
  // second row differs from the first in nothing else.
  auto unit = [&](glm::vec3 at, bool isFighter) {
    Object_Movement* m = Unit(at, 3.0f);
    m->gameObject().AddComponent<nav::NavMeshAgent>();
    auto* sense = m->gameObject().AddComponent<WorkerSense>();
    sense->isAutoBattler = isFighter;
    m->BaseObject()->_workerSense = sense;
    return m;
  };
  // A rock of the battlefield on the obstacles' layer, across the open ground beyond the wall.
  Object_Movement* rock = unit({0, 0, 12}, true);
  rock->gameObject().SetLayer(9);
  rock->gameObject().AddComponent<SphereCollider>(0.5f);
  rock->gameObject().GetComponent<WorkerSense>()->aspd = 0.0f;
  rock->BaseObject()->senseHp = 10.0f;

  // The ground ends at x 20, so a target at 35 cannot be reached: a fighter gives up flagged while
  // another unit sets off anyway. On the open line at z 12 the rock blocks a terrain killer,
  // unless the rock is its foe; a fighter without that trait walks on as if it were not there.
  struct Case {
    const char* name;
    glm::vec3 from, to;
    bool isFighter, isTerrainKiller, isAfterTheRock, isStunned;
    bool flagged, walks;
  };
  const Case cases[] = {
      {"off the ground", {-6, 0, -8}, {35, 0, -8}, true, false, false, false, true, false},
      {"off the ground, not fighting", {-6, 0, -8}, {35, 0, -8}, false, false, false, false, false, true},
      {"a terrain killer, the rock in the way", {-6, 0, 12}, {6, 0, 12}, true, true, false, false, true, false},
      {"a terrain killer going for the rock", {-6, 0, 12}, {6, 0, 12}, true, true, true, false, false, true},
      {"a fighter that does not kill terrain", {-6, 0, 12}, {6, 0, 12}, true, false, false, false, false, true},
      {"a stunned fighter", {-6, 0, 12}, {6, 0, 12}, true, false, false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object_Movement* m = unit(c.from, c.isFighter);
    auto* sense = m->gameObject().GetComponent<WorkerSense>();
    sense->isTerrainKiller = c.isTerrainKiller;
    if (c.isAfterTheRock) sense->foe = rock->gameObject().GetComponent<WorkerSense>();
    if (c.isStunned) {
      // The record is built by hand to get a stun without a push, which would move the unit and
      // spoil the distance check. Its 5 s outlast the half second that is stepped.
      Object_Buff::BuffData stun;
      stun.buffType = Object_Buff::BuffType::Meteor;
      stun.isStun = true;
      stun.timer = 5.0f;
      m->BaseObject()->ObjectBuff()->AddBuff(stun, true, false);
    }
    int calls = 0;
    m->Move(c.to, [&](Worker*) { ++calls; }, 0.1f);
    EXPECT_EQ(calls, 0) << "never inside the order";
    // Half a second at 3 a second is 1.5 units: more than the 0.5 that counts as walking, yet far
    // short of the target, so a unit on its way is still marked as moving.
    StepFrames(30);
    EXPECT_EQ(m->BaseObject()->isPathNotFound, c.flagged);
    // The callback also runs when the move ends without a way, so the flag is what tells a blocked
    // move from an arrival.
    EXPECT_EQ(calls, c.flagged ? 1 : 0);
    EXPECT_EQ(m->IsMoving(), !c.flagged) << "a stunned fighter's move stops without ending";
    EXPECT_EQ(glm::distance(m->transform().Position(), c.from) > 0.5f, c.walks);
    Destroy(&m->gameObject());
    StepFrames(1);
  }
}

// A knock-back moves a fighter that is walking at its foe; the walk goes on from where the blow
// left it instead of pulling it back onto the line it set out on. The offset is measured against
// an unstruck twin walking beside it.
TEST_F(ObjectMovementTest, AKnockBackHoldsOnAWalkingFighterWhoseWalkGoesOnFromThere) {
  auto fighter = [&](glm::vec3 at) {
    Object_Movement* m = Unit(at, 1.0f);
    auto* sense = m->gameObject().AddComponent<WorkerSense>();
    sense->isAutoBattler = true;
    m->BaseObject()->_workerSense = sense;
    return m;
  };
  struct Case {
    const char* name;
    glm::vec3 direction;
    glm::vec3 offset;  // struck minus twin once the push is spent: a quarter of the power along it
  };
  const Case cases[] = {
      {"sideways", {0, 0, 1}, {0, 0, 1}},
      {"straight back", {-1, 0, 0}, {-1, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Object_Movement* struck = fighter({0, 0, 0});
    // Far enough away that the two do not meet, and on a parallel line, so taking 20 from its z
    // gives the place the struck one would have had.
    Object_Movement* twin = fighter({0, 0, 20});
    int arrived = 0;
    struck->Move(
        {10, 0, 0}, [&](Worker*) { ++arrived; }, 0.0f);
    twin->Move({10, 0, 20}, nullptr, 0.0f);
    StepSeconds(1.0);
    KnockBack::Strike(*struck->BaseObject()->GetWorkerSense(), Object_Buff::BuffType::Meteor, c.direction, 4.0f, 1.0f);
    // Longer than the half second in which the power of 4 runs out, so the whole 4 * 0.5 / 2 = 1
    // unit of the push is in the offset.
    StepSeconds(0.6);
    const glm::vec3 offset = struck->transform().Position() - (twin->transform().Position() - glm::vec3(0, 0, 20));
    // The walk heads back toward its corner meanwhile, so a sideways push gives a little back.
    EXPECT_NEAR(offset.x, c.offset.x, 0.1f);
    EXPECT_NEAR(offset.z, c.offset.z, 0.1f);
    // A blow straight back makes the walk 11 units long in all. With 1.6 s already gone, 12 more
    // seconds are enough to finish it in both rows.
    StepSeconds(12.0);
    EXPECT_EQ(arrived, 1);
    EXPECT_NEAR(glm::distance(struck->transform().Position(), glm::vec3(10, 0, 0)), 0.0f, 1e-3f)
        << "the walk still ends at its target";
    engine::Destroy(&struck->gameObject());
    engine::Destroy(&twin->gameObject());
    StepFrames(1);
  }
}

}  // namespace
}  // namespace thornveil
