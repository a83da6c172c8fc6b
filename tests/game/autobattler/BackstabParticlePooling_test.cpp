/*
 * Runs two particle pool types through the same typed tests of a static Instance: the first pool
 * holds it, a second one loses its object, and a destroyed one leaves it empty for the next.
 * Instance and the template library outlive a test, so the fixture clears both.
 */
#include "game/autobattler/BackstabParticlePooling.hpp"

#include <gtest/gtest.h>

#include "engine/assets/TemplateLibrary.hpp"
#include "game/autobattler/ThrowCarrotHitParticlePooling.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// The battle's particle pools that keep the first of their kind.
template <class Pool>
class FirstPoolKeptTest : public testing::EngineTest {
 protected:
  FirstPoolKeptTest() {
    TemplateLibrary::Register("Puff", [](GameObject&) {});
  }
  ~FirstPoolKeptTest() override {
    Pool::Instance.Reset();
    TemplateLibrary::Reset();
  }
  Pool* Make(const char* name) {
    // Created inactive so that the template is in place before the pool is switched on.
    GameObject* o = engine_->CreateObject(name, nullptr, false);
    auto* pool = o->AddComponent<Pool>();
    pool->_template = std::make_shared<Template>(Template{"Puff", nullptr});
    o->SetActive(true);
    return pool;
  }
};

using FirstPools = ::testing::Types<BackstabParticlePooling, ThrowCarrotHitParticlePooling>;
TYPED_TEST_SUITE(FirstPoolKeptTest, FirstPools);

TYPED_TEST(FirstPoolKeptTest, ASecondPoolRemovesItsOwnObjectAndTheFirstKeepsServing) {
  TypeParam* first = this->Make("First");
  this->StepFrames(1);
  TypeParam* second = this->Make("Second");
  // Taken while the object still exists. It turns false once the object is destroyed, whereas the
  // plain pointer must not be used after the next step.
  Handle<GameObject> secondObject(&second->gameObject());
  EXPECT_EQ(TypeParam::Instance.Get(), first);
  this->StepFrames(1);
  EXPECT_FALSE(secondObject) << "the duplicate's object is gone";
  EXPECT_EQ(TypeParam::Instance.Get(), first);
  EXPECT_NE(first->SpawnAndReturnObject({0, 0, 0}, 1.0f), nullptr);
}

TYPED_TEST(FirstPoolKeptTest, ADestroyedPoolIsMissingAndTheNextOneTakesItsPlace) {
  TypeParam* first = this->Make("First");
  this->StepFrames(1);
  Destroy(&first->gameObject());
  this->StepFrames(1);
  EXPECT_EQ(TypeParam::Instance.Get(), nullptr);
  EXPECT_FALSE(TypeParam::Instance);
  TypeParam* next = this->Make("Next");
  this->StepFrames(1);
  EXPECT_EQ(TypeParam::Instance.Get(), next);
  EXPECT_TRUE(next->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace thornveil
