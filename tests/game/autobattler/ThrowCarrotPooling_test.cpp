/*
 * Runs the same two tests over three pool types. Instance has to name the pool that started last,
 * whatever the order of creation, and has to be empty once that pool is destroyed. Make builds a
 * pool with its template already set, and a frame step then lets an active one start.
 */
#include "game/autobattler/ThrowCarrotPooling.hpp"

#include <gtest/gtest.h>

#include "engine/assets/TemplateLibrary.hpp"
#include "game/autobattler/BoarChargePooling.hpp"
#include "game/autobattler/ZombifyPooling.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// The battle's effect pools whose Instance is the one that started last.
template <class Pool>
class LastStartedPoolTest : public testing::EngineTest {
 protected:
  LastStartedPoolTest() {
    TemplateLibrary::Register("Puff", [](GameObject&) {});
  }
  ~LastStartedPoolTest() override {
    // Instance is static and would otherwise carry over from one test to the next.
    Pool::Instance.Reset();
    TemplateLibrary::Reset();
  }
  Pool* Make(const char* name, bool active) {
    // Created inactive, so that _template is in place before the pool can wake or start.
    GameObject* o = engine_->CreateObject(name, nullptr, false);
    auto* pool = o->AddComponent<Pool>();
    pool->_template = std::make_shared<Template>(Template{"Puff", nullptr});
    o->SetActive(active);
    return pool;
  }
};

using LastStartedPools = ::testing::Types<ThrowCarrotPooling, BoarChargePooling, ZombifyPooling>;
TYPED_TEST_SUITE(LastStartedPoolTest, LastStartedPools);

TYPED_TEST(LastStartedPoolTest, ThePoolThatStartsLastIsUsedWhicheverWasMadeFirst) {
  // The base class depends on the type parameter, so its members are reached through this->.
  TypeParam* early = this->Make("MadeFirst", false);
  TypeParam* late = this->Make("MadeSecond", true);
  EXPECT_EQ(TypeParam::Instance.Get(), nullptr) << "nothing has started yet";
  this->StepFrames(1);
  EXPECT_EQ(TypeParam::Instance.Get(), late);
  // The pool made first is activated only now, so it starts second and takes Instance over from
  // the other.
  early->gameObject().SetActive(true);
  this->StepFrames(1);
  EXPECT_EQ(TypeParam::Instance.Get(), early);
  EXPECT_TRUE(late->gameObject().ActiveSelf()) << "the other pool stays";
}

TYPED_TEST(LastStartedPoolTest, ADestroyedPoolIsMissing) {
  TypeParam* pool = this->Make("Pool", true);
  this->StepFrames(1);
  ASSERT_EQ(TypeParam::Instance.Get(), pool);
  Destroy(&pool->gameObject());
  this->StepFrames(1);
  EXPECT_EQ(TypeParam::Instance.Get(), nullptr);
}

}  // namespace
}  // namespace thornveil
