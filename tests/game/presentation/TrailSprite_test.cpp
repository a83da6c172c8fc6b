/*
 * Checks a ghost image that copies a unit's sprite when emitted, stays where it was left and fades
 * from colour B to colour A. The fixture builds unit, trail and ghost, and each test moves the
 * unit between emits and steps the clock. The fade follows game speed, which is global, so the
 * fixture sets it back to 1 at both ends.
 */
#include "game/presentation/effects/TrailSprite.hpp"

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/foundation/Debugger.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// A unit in the world's unit container with a ghost trail: in the scene data the ghost's
// renderer hangs under the unit; once awake it hangs under the container.
class TrailSpriteTest : public testing::EngineTest {
 protected:
  TrailSpriteTest() {
    Debugger::SetGameSpeed(1.0f);
    GameObject* units = engine_->CreateObject("Units");
    unit_ = engine_->CreateObject("Unit", units);
    body_ = unit_->AddComponent<SpriteRenderer>("worker_run_1", glm::vec2(1, 2));
    // Created inactive, so the renderers and colours are set before the component wakes.
    GameObject* trailObject = engine_->CreateObject("Trail", unit_, false);
    GameObject* ghostObject = engine_->CreateObject("Ghost", trailObject);
    ghost_ = ghostObject->AddComponent<SpriteRenderer>("", glm::vec2(1, 2));
    trail_ = trailObject->AddComponent<TrailSprite>();
    trail_->targetSpriteRenderer = body_;
    trail_->mySpriteRenderer = ghost_;
    trail_->colorA = {1, 1, 1, 0};
    trail_->colorB = {0.5f, 0.8f, 1, 1};
    trailObject->SetActive(true);
    StepFrames(1);
  }
  ~TrailSpriteTest() override { Debugger::SetGameSpeed(1.0f); }
  GameObject* unit_;
  SpriteRenderer* body_;
  SpriteRenderer* ghost_;
  TrailSprite* trail_;
};

TEST_F(TrailSpriteTest, TheGhostStaysWhereItWasLeftAndFadesOutInGameTime) {
  unit_->transform().SetPosition({4, 0, 1});
  body_->spriteKey = "worker_run_2";
  body_->flipX = true;
  trail_->Emit();
  unit_->transform().SetPosition({9, 0, 1});
  StepFrames(1);
  EXPECT_EQ(ghost_->transform().Position(), glm::vec3(4, 0, 1)) << "the ghost does not run with the unit";
  EXPECT_EQ(ghost_->spriteKey, "worker_run_2");
  EXPECT_TRUE(ghost_->flipX);
  EXPECT_GT(ghost_->color.w, 0.9f) << "it starts in colour B";

  Debugger::SetGameSpeed(2.0f);
  StepSeconds(0.1);
  // 0.1 s at double speed is 0.2 s of game time, and the frame stepped earlier at normal speed
  // adds 1/60.
  EXPECT_NEAR(ghost_->color.w, 1.0f - (0.2f + 1.0f / 60) / TrailSprite::TRAIL_LIFETIME, 0.06f);
  StepSeconds(0.15);
  EXPECT_FALSE(trail_->gameObject().ActiveSelf());
  EXPECT_NEAR(ghost_->color.w, 0.0f, 1e-4f) << "it ends in colour A";
}

TEST_F(TrailSpriteTest, ANewEmitRestartsTheFadeAtTheUnitsNewPlace) {
  trail_->Emit();
  StepSeconds(0.3);
  unit_->transform().SetPosition({-3, 0, 2});
  trail_->Emit();
  StepSeconds(0.3);
  // The two waits add up to 0.6 s, by which time a single fade is over in the test above, so a
  // trail still active means that the second emit started it anew.
  EXPECT_TRUE(trail_->gameObject().ActiveSelf());
  EXPECT_EQ(ghost_->transform().Position(), glm::vec3(-3, 0, 2));
}

}  // namespace
}  // namespace thornveil
