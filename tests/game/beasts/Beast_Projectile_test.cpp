#include "game/beasts/Beast_Projectile.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class BeastProjectileTest : public testing::EngineTest {
 protected:
  Beast_Projectile* Make() { return GameObject::Create("Shot")->AddComponent<Beast_Projectile>(); }
  // Frames until the callback ran, or -1 within the limit.
  int FramesToArrive(int& calls, int limit = 600) {
    for (int i = 1; i <= limit; ++i) {
      StepFrames(1);
      if (calls > 0) return i;
    }
    return -1;
  }
};

// Where a shot lands and how its arc is drawn, by the length and kind of the throw.
TEST_F(BeastProjectileTest, ArcsLongShotsAndFliesShortOrFlatOnesOffTheLineByTheFlatHeight) {
  struct Case {
    const char* name;
    glm::vec3 s, e;
    bool flat;
    float x;         // where along x the offset is asked
    float expected;  // the offset there
  };
  const Case cases[] = {
      {"long arc peaks at the middle: 4 h t (1-t), h = 10/5", {0, 0, 0}, {10, 0, 0}, false, 5.0f, 2.0f},
      {"long arc at a quarter", {0, 0, 0}, {10, 0, 0}, false, 2.5f, 4.0f * 2.0f * 0.25f * 0.75f},
      {"long arc ends on its line", {0, 0, 0}, {10, 0, 0}, false, 10.0f, 0.0f},
      {"below 0.8 of height flies flat", {0, 0, 0}, {3, 0, 0}, false, 1.5f, Beast_Projectile::NO_HEIGHT},
      {"a flat shot keeps the flat height", {0, 0, 0}, {10, 0, 0}, true, 5.0f, Beast_Projectile::NO_HEIGHT},
  };
  for (const Case& c : cases) {
    Beast_Projectile* shot = Make();
    shot->Fire(c.s, c.e, 5.0f, c.flat, false, nullptr, 0.1f, nullptr, true, false);
    EXPECT_NEAR(shot->ArcOffset(c.x, c.s, c.e), c.expected, 1e-5f) << c.name;
  }
}

TEST_F(BeastProjectileTest, AnArcingShotCurvesAlongZAndCallsBackOnceAtItsEnd) {
  Beast_Projectile* shot = Make();
  int calls = 0;
  shot->Fire(
      {0, 0, 0}, {10, 0, 0}, 5.0f, false, true, [&] { ++calls; }, 0.1f, nullptr, false, true);
  StepSeconds(1.0);
  // Half way along x, 5 units at 5 a second: the arc's height shows as a shift along z.
  EXPECT_NEAR(shot->transform().Position().x, 5.0f, 0.1f);
  EXPECT_NEAR(shot->transform().Position().z, 2.0f, 0.05f);
  EXPECT_EQ(calls, 0);
  const int frames = FramesToArrive(calls);
  EXPECT_GT(frames, 0);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(shot->IsMoving());
  EXPECT_NEAR(glm::distance(shot->transform().Position(), glm::vec3(10, 0, 0)), 0.0f, 0.1f);
  StepFrames(5);
  EXPECT_EQ(calls, 1);
}

// Shots that the plain flight would never land: straight along z, a stop distance smaller than
// the flat height, no speed at all.
TEST_F(BeastProjectileTest, ShotsAlongZFlatShotsWithASmallStopAndShotsWithoutSpeedAllArrive) {
  struct Case {
    const char* name;
    glm::vec3 s, e;
    bool flat;
    float power, stop;
    int maxFrames;
  };
  const Case cases[] = {
      {"along z lands on the next frame", {2, 0, 0}, {2, 0, 9}, false, 5.0f, 0.1f, 2},
      {"flat, stop 0.05", {0, 0, 0}, {2, 0, 0}, true, 5.0f, 0.05f, 60},
      {"low arc, stop 0.05", {0, 0, 0}, {3, 0, 1}, false, 5.0f, 0.05f, 60},
      {"power 0 lands at once", {0, 0, 0}, {6, 0, 4}, false, 0.0f, 0.1f, 1},
      {"negative power lands at once", {0, 0, 0}, {6, 0, 4}, false, -3.0f, 0.1f, 1},
  };
  for (const Case& c : cases) {
    Beast_Projectile* shot = Make();
    int calls = 0;
    shot->Fire(
        c.s, c.e, c.power, c.flat, false, [&] { ++calls; }, c.stop, nullptr, true, false);
    const int frames = FramesToArrive(calls, 120);
    EXPECT_GT(frames, 0) << c.name;
    EXPECT_LE(frames, c.maxFrames) << c.name;
    EXPECT_NEAR(shot->transform().Position().x, c.e.x, 1e-4f) << c.name;
    EXPECT_NEAR(shot->transform().Position().z, c.e.z, Beast_Projectile::NO_HEIGHT + 1e-4f) << c.name;
  }
}

TEST_F(BeastProjectileTest, AShotWhoseThrowerLeftIsRemovedOnArrivalAndCallsBackNobody) {
  auto* thrower = GameObject::Create("Hunter");
  Beast_Projectile* shot = Make();
  Handle<GameObject> shotObject(&shot->gameObject());
  int calls = 0;
  shot->Fire(
      {0, 0, 0}, {4, 0, 0}, 8.0f, false, false, [&] { ++calls; }, 0.1f, nullptr, true, false);
  shot->Owner(thrower);
  StepFrames(2);
  Destroy(thrower);
  StepSeconds(2.0);
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(shotObject);
}

TEST_F(BeastProjectileTest, AnInactiveProjectileIgnoresTheThrow) {
  Beast_Projectile* shot = Make();
  shot->gameObject().SetActive(false);
  shot->Fire({0, 0, 0}, {4, 0, 0}, 8.0f, false, false, nullptr, 0.1f, nullptr, true, false);
  EXPECT_FALSE(shot->IsMoving());
}

}  // namespace
}  // namespace thornveil
