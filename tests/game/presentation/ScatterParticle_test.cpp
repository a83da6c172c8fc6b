/*
 * Throws embers from a burning tree and follows them from the pool to their landing point and
 * back. The fixture registers an ember template, builds the pool from it and gives the scatter
 * component its stored range, speed, scale and return time. Scatter then takes an ember from the
 * pool, aims its projectile and starts its return timer, and the tests read the result from those
 * components. The pool is found through its static Instance, which is reset on both sides of a
 * test.
 */
#include "game/presentation/ScatterParticle.hpp"

#include <gtest/gtest.h>

#include "engine/assets/TemplateLibrary.hpp"
#include "game/beasts/Beast_Projectile.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Pooling_Returner.hpp"
#include "game/godpowers/FireScatterProjectile.hpp"
#include "game/godpowers/FireScatterProjectilePooling.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using testing::EngineTest;

class ScatterParticleTest : public EngineTest {
 protected:
  ScatterParticleTest() {
    FireScatterProjectilePooling::Instance.Reset();
    // Builds an ember with the parts the tests inspect: the projectile that moves it, the returner
    // that times its way back, and a shadow child that the scatter can switch off.
    TemplateLibrary::Register("fx_ember", [](GameObject& o) {
      o.SetName("Ember");
      auto* fire = o.AddComponent<FireScatterProjectile>();
      fire->shadow = GameObject::Create("Shadow", &o);
      o.AddComponent<Beast_Projectile>();
      o.AddComponent<Pooling_Returner>();
    });
    auto* poolObject = GameObject::Create("Embers", nullptr, false);
    pool = poolObject->AddComponent<FireScatterProjectilePooling>();
    // The template has to be set while the pool object is still inactive, since the pool wakes on
    // the activation that follows.
    pool->_template = std::make_shared<Template>(Template{"fx_ember", nullptr});
    poolObject->SetActive(true);

    auto* fire = GameObject::Create("Burning Tree");
    fire->transform().SetPosition({5.0f, 0.0f, 5.0f});
    scatter = fire->AddComponent<ScatterParticle>();
    // A loop this long keeps automatic throws out of the tests that call Scatter themselves, so an
    // ember in use comes from that call.
    scatter->_loopTimer = 1000.0f;
    scatter->_range = 2.0f;
    scatter->_speed = 4.0f;
    scatter->_returnToPoolTimer = 1.5f;
    scatter->_scale = 0.5f;
    scatter->_isShadowEnable = false;
    StepFrames(1);
  }
  ~ScatterParticleTest() override {
    TemplateLibrary::Reset();
    FireScatterProjectilePooling::Instance.Reset();
  }
  // Returns null when no ember is in use, so callers have to assert on the result before they read
  // its components.
  GameObject* OnlyEmber() {
    EXPECT_EQ(pool->UsingObjects().size(), 1u);
    return pool->UsingObjects().empty() ? nullptr : pool->UsingObjects()[0].Get();
  }
  FireScatterProjectilePooling* pool = nullptr;
  ScatterParticle* scatter = nullptr;
};

TEST_F(ScatterParticleTest, ZeroArgumentsUseTheStoredRangeSpeedAndReturnTime) {
  ASSERT_EQ(FireScatterProjectilePooling::Instance.Get(), pool);
  scatter->Scatter(0.0f, 0.0f, 0.0f);
  GameObject* ember = OnlyEmber();
  ASSERT_NE(ember, nullptr);
  auto* projectile = ember->GetComponent<Beast_Projectile>();
  EXPECT_TRUE(projectile->IsMoving());
  EXPECT_FLOAT_EQ(projectile->Power(), 4.0f);
  EXPECT_FLOAT_EQ(projectile->StopDistance(), 0.1f);
  EXPECT_TRUE(projectile->IsSpIncrease());
  EXPECT_FALSE(projectile->IsChargeAttack());
  EXPECT_FALSE(projectile->IsDeadShot());
  EXPECT_EQ(projectile->Target(), nullptr);
  glm::vec3 end = projectile->EndPosition();
  EXPECT_FLOAT_EQ(end.y, 0.0f);
  // The landing point may be anywhere within the range around the tree, so its distance is bounded
  // and no exact position is expected; the small margin absorbs float rounding.
  EXPECT_LE(glm::length(end - glm::vec3(5.0f, 0.0f, 5.0f)), 2.0f + 1e-4f);
  EXPECT_FLOAT_EQ(ember->GetComponent<Pooling_Returner>()->CurrentTimer(), 1.5f);
  EXPECT_FALSE(ember->GetComponent<FireScatterProjectile>()->shadow->ActiveSelf());
  EXPECT_FLOAT_EQ(ember->transform().LocalScale().x, 0.5f);

  StepSeconds(1.0);  // 2 units at 4 per second
  EXPECT_FALSE(projectile->IsMoving());
  EXPECT_LE(glm::length(ember->transform().Position() - end), 0.1f + 1e-3f);
  // In total 1.6 seconds have passed, just beyond the return time of 1.5, so the ember is back in
  // the pool.
  StepSeconds(0.6);
  EXPECT_TRUE(pool->UsingObjects().empty());
}

TEST_F(ScatterParticleTest, GivenArgumentsReplaceTheStoredOnes) {
  scatter->Scatter(3.0f, 6.0f, 0.5f);
  GameObject* ember = OnlyEmber();
  ASSERT_NE(ember, nullptr);
  EXPECT_FLOAT_EQ(ember->GetComponent<Beast_Projectile>()->Power(), 6.0f);
  EXPECT_FLOAT_EQ(ember->GetComponent<Pooling_Returner>()->CurrentTimer(), 0.5f);
  EXPECT_LE(glm::length(ember->GetComponent<Beast_Projectile>()->EndPosition() - glm::vec3(5.0f, 0.0f, 5.0f)),
            3.0f + 1e-4f);
}

TEST_F(ScatterParticleTest, SetupRestartsTheLoopThatThrowsOnEachTurn) {
  scatter->Setup(1.0f, 2.0f, 0.5f);
  StepSeconds(0.45);
  EXPECT_TRUE(pool->UsingObjects().empty());
  // With a turn of 0.5 seconds nothing is thrown at 0.45, and by 1.05 the turns at 0.5 and 1.0
  // have both thrown. The first ember is not due back before 2.0, so both are still in use.
  StepSeconds(0.6);
  EXPECT_EQ(pool->UsingObjects().size(), 2u);
  EXPECT_FLOAT_EQ(pool->UsingObjects()[0]->GetComponent<Beast_Projectile>()->Power(), 2.0f);
}

TEST_F(ScatterParticleTest, WithoutAPoolNothingIsThrown) {
  Destroy(&pool->gameObject());
  // The frame lets the destruction take effect before Scatter looks for the pool. The check
  // afterwards goes through Instance because the object behind pool has been destroyed.
  StepFrames(1);
  scatter->Scatter(0.0f, 0.0f, 0.0f);
  EXPECT_FALSE(FireScatterProjectilePooling::Instance);
}

}  // namespace
}  // namespace thornveil
