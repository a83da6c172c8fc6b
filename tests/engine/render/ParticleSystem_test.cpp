/*
 * Checks how long a particle system plays, which colour it has on the way, and when it enters the
 * draw list. The helper creates a system without starting it; Play starts its clock, and stepping
 * the engine moves that clock on. The draw list is built anew after each change, because it holds
 * the state at the moment of building.
 */
#include "engine/render/ParticleSystem.hpp"

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/DrawList.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

using testing::EngineTest;

class ParticleSystemTest : public EngineTest {
 protected:
  ParticleSystem* Make(float duration, bool loop) {
    GameObject* o = engine_->CreateObject("Sparks");
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->duration = duration;
    ps->loop = loop;
    return ps;
  }
};

TEST_F(ParticleSystemTest, OneShotStopsAfterItsDurationAndLoopRunsUntilStopped) {
  auto* once = Make(0.5f, false);
  auto* looping = Make(0.5f, true);
  once->Play();
  looping->Play();
  // The checks sit on either side of the 0.5 s end: 0.4 s is still playing and 0.6 s is over.
  StepSeconds(0.4);
  EXPECT_TRUE(once->IsPlaying());
  StepSeconds(0.2);
  EXPECT_FALSE(once->IsPlaying());
  StepSeconds(2.0);
  EXPECT_TRUE(looping->IsPlaying());
  looping->Stop();
  EXPECT_FALSE(looping->IsPlaying());
}

TEST_F(ParticleSystemTest, DurationOfZeroOrLessIsOverAtOnce) {
  for (float d : {0.0f, -1.0f}) {
    auto* ps = Make(d, false);
    ps->Play();
    EXPECT_FALSE(ps->IsPlaying()) << d;
    // The play is counted even though it is over before any frame has run.
    EXPECT_EQ(ps->PlayCount(), 1);
  }
}

TEST_F(ParticleSystemTest, ColourFollowsTheGradientOverItsLifetime) {
  auto* ps = Make(1.0f, false);
  ps->colorOverLifetime = Gradient::Between({1, 0, 0, 1}, {0, 0, 1, 1});
  ps->Play();
  EXPECT_EQ(ps->CurrentColor(), glm::vec4(1, 0, 0, 1));
  // Thirty frames are about half of the one-second duration, so red and blue are both near 0.5.
  // The tolerance leaves room for about one frame's difference.
  StepFrames(30);
  glm::vec4 mid = ps->CurrentColor();
  EXPECT_NEAR(mid.x, 0.5f, 0.02f);
  EXPECT_NEAR(mid.z, 0.5f, 0.02f);
}

TEST_F(ParticleSystemTest, OnlyPlayingSystemsAreInTheDrawList) {
  GameObject* camObject = engine_->CreateObject("Main Camera");
  camObject->transform().SetPosition({0, 30, 0});
  auto* cam = camObject->AddComponent<Camera>();
  cam->orthographicSize = 10;
  cam->SetPixelSize(1000, 2000);
  auto* ps = Make(1.0f, false);
  ps->sortingOrder = 5;
  auto* sprite = engine_->CreateObject("Tree")->AddComponent<SpriteRenderer>("tree");
  // The system exists but has not been played, so the sprite is the single item.
  auto list = DrawList::Build(*engine_, *cam);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].renderer, sprite);
  ps->Play();
  list = DrawList::Build(*engine_, *cam);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].particle, ps);  // its higher order draws it over the sprite
  // An item from a particle system has no renderer, so code reading the list must check which of
  // the two pointers is set.
  EXPECT_EQ(list[1].renderer, nullptr);
}

}  // namespace
}  // namespace thornveil::engine
