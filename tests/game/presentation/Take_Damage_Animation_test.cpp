/*
 * Follows a hit animation through simulated time, in its scaling form and in the form that removes
 * the object. Each test takes an idle component from Make, may configure it with Setup, starts it
 * with PlayTakeDamage and then reads the scale and the enabled state. The component is enabled
 * only while a hit plays, so that state also tells whether a hit was accepted.
 */
#include "game/presentation/effects/Take_Damage_Animation.hpp"

#include <gtest/gtest.h>

#include "engine/assets/TemplateLibrary.hpp"
#include "game/presentation/effects/DeadParticlePooling.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using testing::EngineTest;
using Anim = Take_Damage_Animation;

class TakeDamageTest : public EngineTest {
 protected:
  // The pool instance is static, so one left by an earlier test must not receive this test's
  // puffs.
  TakeDamageTest() { DeadParticlePooling::Instance.Reset(); }
  Anim* Make() {
    auto* o = engine::GameObject::Create("Tree");
    auto* a = o->AddComponent<Anim>();
    StepFrames(1);  // started: switched off until hit
    return a;
  }
};

TEST_F(TakeDamageTest, NormalScalesOutAndBackInTwoHalvesThenTurnsOff) {
  Anim* a = Make();
  EXPECT_FALSE(a->Enabled());
  a->Setup(Anim::Direction::All, 0.4f, 0.8f);
  a->PlayTakeDamage(false, Anim::AnimationType::Normal, 0.0f, 0.0f);
  StepSeconds(0.1);
  // Each half takes 0.2 s of the 0.4 s, so at 0.1 s the scale is midway between 1 and 0.8.
  EXPECT_NEAR(a->transform().LocalScale().x, 0.9f, 0.02f);
  StepSeconds(0.1);
  EXPECT_NEAR(a->transform().LocalScale().y, 0.8f, 0.02f);  // bottom of the squash at 0.2 s
  StepSeconds(0.1);
  EXPECT_NEAR(a->transform().LocalScale().z, 0.9f, 0.02f);
  StepSeconds(0.12);
  // After 0.42 s in all the scale must be exactly 1, with no remainder left from the last step.
  EXPECT_EQ(a->transform().LocalScale(), glm::vec3(1.0f));
  EXPECT_FALSE(a->Enabled());
}

TEST_F(TakeDamageTest, DirectionScalesOneAxisOnly) {
  Anim* a = Make();
  a->Setup(Anim::Direction::Y, 0.4f, 0.5f);
  a->PlayTakeDamage(false, Anim::AnimationType::Normal);
  // Half of 0.4 s is the lowest point, where the chosen axis shows its full change and the others
  // must still be 1.
  StepSeconds(0.2);
  glm::vec3 s = a->transform().LocalScale();
  EXPECT_FLOAT_EQ(s.x, 1.0f);
  EXPECT_NEAR(s.y, 0.5f, 0.03f);
  EXPECT_FLOAT_EQ(s.z, 1.0f);
}

TEST_F(TakeDamageTest, ForceStoppedIgnoresHitsUnlessTheCallerSkipsTheCondition) {
  Anim* a = Make();
  a->Setup(Anim::Direction::All, 0.4f, 0.8f);
  a->ForceStop();
  a->PlayTakeDamage(false, Anim::AnimationType::Normal);
  EXPECT_FALSE(a->Enabled());
  // Passing true does more than let this one hit through: it also clears the stop, as the last
  // check shows.
  a->PlayTakeDamage(true, Anim::AnimationType::Normal);
  EXPECT_TRUE(a->Enabled());
  EXPECT_FALSE(a->_isForceStop);
}

TEST_F(TakeDamageTest, PixelVanishesAndLeavesADeadPuff) {
  auto* poolObject = engine::GameObject::Create("DeadPool", nullptr, false);
  auto* pool = poolObject->AddComponent<DeadParticlePooling>();
  // The template is set while the pool is still inactive, and its name must match the one
  // registered below.
  pool->_template = std::make_shared<engine::Template>(engine::Template{"fx_dead", nullptr});
  engine::TemplateLibrary::Register("fx_dead", [](engine::GameObject& o) { o.SetName("Dead puff"); });
  poolObject->SetActive(true);
  Anim* a = Make();
  a->transform().SetPosition({3, 0, 4});
  a->PlayTakeDamage(false, Anim::AnimationType::Pixel, 0.25f, 0.65f);
  StepSeconds(0.3);
  EXPECT_FALSE(a->gameObject().ActiveSelf());
  EXPECT_FALSE(a->Enabled());
  ASSERT_EQ(pool->UsingObjects().size(), 1u);
  // The puff appears one unit further along z than the object: 4 becomes 5.
  EXPECT_EQ(pool->UsingObjects()[0]->transform().Position(), glm::vec3(3, 0, 5));
  engine::TemplateLibrary::Reset();
}

}  // namespace
}  // namespace thornveil
