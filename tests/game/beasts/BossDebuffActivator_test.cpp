/*
 * Checks the aura that grows to its normal scale, then pulses, and can be shown or hidden again.
 * Each test builds a fresh aura with a one-second animation and moves it on by stepping time.
 * Growing and hiding run in Scale mode and change the aura's own size, and when they end Pulse
 * mode takes over and changes only the sprite.
 */
#include "game/beasts/BossDebuffActivator.hpp"

#include <gtest/gtest.h>

#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class BossDebuffActivatorTest : public testing::EngineTest {
 protected:
  // An aura look of normal scale 2 over a sprite of scale 1 and alpha 0.8, growing in 1 s.
  BossDebuffActivator* Make() {
    // The object starts inactive and is switched on last, so the scale, timer, curves and renderer
    // are all in place when the aura comes alive.
    GameObject* o = GameObject::Create("Aura", nullptr, false);
    o->transform().SetLocalScale(glm::vec3(2.0f));
    GameObject* ring = GameObject::Create("Ring", o);
    auto* sprite = ring->AddComponent<SpriteRenderer>();
    sprite->color.w = 0.8f;
    sprite_ = sprite;
    auto* a = o->AddComponent<BossDebuffActivator>();
    a->_animateTimer = 1.0f;
    // A straight curve makes progress equal to elapsed time: half a second gives half of scale 2,
    // which is 1.
    a->_animateCurve = AnimationCurve::Linear(0, 0, 1, 1);
    a->_pulseCurve = AnimationCurve::Linear(0, 0, 1, 1);
    a->_debuffRenderer = sprite;
    o->SetActive(true);
    return a;
  }
  // Points at the sprite of the latest Make and does not own it.
  SpriteRenderer* sprite_ = nullptr;
};

TEST_F(BossDebuffActivatorTest, ItGrowsFromNothingThenPulsesWhileFading) {
  BossDebuffActivator* a = Make();
  EXPECT_FLOAT_EQ(a->Scale(), 0.0f);
  EXPECT_FLOAT_EQ(sprite_->color.w, 0.0f);
  StepSeconds(0.5);
  EXPECT_NEAR(a->Scale(), 1.0f, 0.05f);
  // That makes 1.1 s in all, past the 1 s of growth, and the scale must stop at exactly 2.
  StepSeconds(0.6);
  EXPECT_FLOAT_EQ(a->Scale(), 2.0f);
  EXPECT_EQ(a->CurrentMode(), BossDebuffActivator::Mode::Pulse);
  EXPECT_FLOAT_EQ(a->MaxTimer(), 1.5f);
  // A pulse starts at 85 % of the sprite's size and grows at twice the clock.
  StepSeconds(0.3);
  // About 0.4 s into the pulse, the doubled clock stands near 0.8 of 1.5, so the sprite is still
  // between its start and full size.
  EXPECT_GT(sprite_->transform().LocalScale().x, 0.85f);
  EXPECT_LT(sprite_->transform().LocalScale().x, 1.0f);
  EXPECT_LT(sprite_->color.w, 0.8f);
  EXPECT_FLOAT_EQ(a->Scale(), 2.0f) << "pulses leave the aura's size alone";
}

TEST_F(BossDebuffActivatorTest, ShowAndHideDoNothingAtTheirEndButAForcedHideRestarts) {
  struct Case {
    const char* name;
    bool grownFirst, hiddenFirst;
    std::function<void(BossDebuffActivator&)> call;
    bool starts;
    float target;
  };
  // The target is compared only where a call starts a new scaling. Moving ends at 0 like a hide.
  const Case cases[] = {
      {"Show at the normal scale", true, false, [](BossDebuffActivator& a) { a.Show(); }, false, 2.0f},
      {"Hide(false) at scale 0", true, true, [](BossDebuffActivator& a) { a.Hide(false); }, false, 0.0f},
      {"Hide(true) at scale 0", true, true, [](BossDebuffActivator& a) { a.Hide(true); }, true, 0.0f},
      {"Hide(false) at the normal scale", true, false, [](BossDebuffActivator& a) { a.Hide(false); }, true, 0.0f},
      {"Moving at the normal scale", true, false, [](BossDebuffActivator& a) { a.Moving(); }, true, 0.0f},
      {"Show with a larger scale", true, false, [](BossDebuffActivator& a) { a.Show(3.0f); }, true, 3.0f},
  };
  for (const Case& c : cases) {
    BossDebuffActivator* a = Make();
    StepSeconds(1.1);
    if (c.hiddenFirst) {
      // Hiding runs through Scale mode too, so it needs its own 1.1 s to reach 0 and return to
      // pulsing.
      a->Hide(false);
      StepSeconds(1.1);
      ASSERT_FLOAT_EQ(a->Scale(), 0.0f) << c.name;
    }
    StepSeconds(0.2);  // into a pulse, with its clock running
    // The clock is above 0 here, which is what tells a restart (back to 0) from a call that did
    // nothing (unchanged).
    const float before = a->LerpTimer();
    c.call(*a);
    if (c.starts) {
      // Mode, clock and target change within the call, before any frame is stepped.
      EXPECT_EQ(a->CurrentMode(), BossDebuffActivator::Mode::Scale) << c.name;
      EXPECT_FLOAT_EQ(a->LerpTimer(), 0.0f) << c.name;
      EXPECT_FLOAT_EQ(a->TargetScale(), c.target) << c.name;
      StepSeconds(1.1);
      EXPECT_FLOAT_EQ(a->Scale(), c.target) << c.name;
    } else {
      EXPECT_EQ(a->CurrentMode(), BossDebuffActivator::Mode::Pulse) << c.name;
      EXPECT_FLOAT_EQ(a->LerpTimer(), before) << c.name;
    }
    Destroy(&a->gameObject());
    StepFrames(1);
  }
}

}  // namespace
}  // namespace thornveil
