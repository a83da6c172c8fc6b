/*
 * Checks how the effect pools choose their static Instance and how they recycle what they spawn.
 * The rule for a second pool of one type differs: DeadParticlePooling keeps the first and removes
 * the newcomer, EmojiBubblePooling takes the newest at once, and AnyDebuffParticlePooling sets
 * Instance only once a frame has been stepped. Spawned objects move between a pool's using and
 * unused lists, and the tests read those lists to see where an object went.
 */
#include <gtest/gtest.h>

#include "engine/assets/TemplateLibrary.hpp"
#include "game/presentation/effects/AnyDebuffParticlePooling.hpp"
#include "game/presentation/effects/DeadParticlePooling.hpp"
#include "game/presentation/bubbles/EmojiBubblePooling.hpp"
#include "game/presentation/bubbles/Emoji_Bubble.hpp"
#include "game/presentation/flow/Loading_Screen_Dont_Destroy.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/effects/State_Change_Particle_Pooling.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using testing::EngineTest;

class EffectPoolsTest : public EngineTest {
 protected:
  EffectPoolsTest() {
    // Instances are static: an earlier test's engine may have left one behind.
    DeadParticlePooling::Instance.Reset();
    EmojiBubblePooling::Instance.Reset();
    AnyDebuffParticlePooling::Instance.Reset();
    State_Change_Particle_Pooling::Instance.Reset();
    SFX_Controller::Instance.Reset();
    engine::TemplateLibrary::Register("fx_puff", [](engine::GameObject& o) { o.SetName("Puff"); });
    engine::TemplateLibrary::Register("fx_emoji", [](engine::GameObject& o) {
      o.SetName("Emoji");
      o.AddComponent<Emoji_Bubble>();
    });
  }
  // Templates are registered by key in a static library, so they are dropped here to keep them
  // from the next test.
  ~EffectPoolsTest() override { engine::TemplateLibrary::Reset(); }
  template <class P>
  P* MakePool(const char* name, const char* key) {
    // The object stays inactive until _template is set, so the pool is first switched on with its
    // template in place.
    auto* o = engine::GameObject::Create(name, nullptr, false);
    auto* p = o->AddComponent<P>();
    p->_template = std::make_shared<engine::Template>(engine::Template{key, nullptr});
    o->SetActive(true);
    return p;
  }
};

TEST_F(EffectPoolsTest, FirstWinsPoolRemovesASecondCopyAndSpawnsGoToTheFirst) {
  auto* first = MakePool<DeadParticlePooling>("Dead A", "fx_puff");
  auto* second = MakePool<DeadParticlePooling>("Dead B", "fx_puff");
  // The second pool is removed by the end of this frame, so its pointer must not be followed from
  // here on.
  StepFrames(1);
  EXPECT_EQ(DeadParticlePooling::Instance.Get(), first);
  EXPECT_EQ(engine_->FindObjectsOfType<DeadParticlePooling>().size(), 1u);
  (void)second;
  DeadParticlePooling::Instance->Spawn({1, 0, 1}, 1.0f);
  EXPECT_EQ(first->UsingObjects().size(), 1u);
}

TEST_F(EffectPoolsTest, PoolsReuseReturnedObjects) {
  auto* pool = MakePool<DeadParticlePooling>("Dead", "fx_puff");
  engine::GameObject* a = pool->SpawnAndReturnObject({0, 0, 0}, 1.0f);
  pool->Return(a);
  engine::GameObject* b = pool->SpawnAndReturnObject({5, 0, 5}, 2.0f);
  // The same object is handed out again, so its state must be set afresh: active once more, and
  // moved from the origin to (5, 0, 5).
  EXPECT_EQ(a, b);
  EXPECT_TRUE(b->ActiveSelf());
  EXPECT_EQ(b->transform().Position(), glm::vec3(5, 0, 5));
}

TEST_F(EffectPoolsTest, LastWinsPoolReplacesTheFirstAndBubblesGoBackToThePoolThatMadeThem) {
  auto* first = MakePool<EmojiBubblePooling>("Emoji A", "fx_emoji");
  engine::GameObject* fromFirst = first->SpawnAndReturnObject({0, 0, 0}, 1.0f);
  auto* second = MakePool<EmojiBubblePooling>("Emoji B", "fx_emoji");
  EXPECT_EQ(EmojiBubblePooling::Instance.Get(), second);
  // Instance already names the second pool here, so a bubble returned through Instance would land
  // in the wrong list. It has to go back to the pool that made it.
  fromFirst->GetComponent<Emoji_Bubble>()->HideEmoji();
  EXPECT_EQ(first->UnusedObjects().size(), 1u);
  EXPECT_TRUE(second->UnusedObjects().empty());
  EXPECT_FALSE(fromFirst->ActiveSelf());
}

TEST_F(EffectPoolsTest, BubbleWhosePoolIsGoneIsDestroyedOnHide) {
  auto* pool = MakePool<EmojiBubblePooling>("Emoji", "fx_emoji");
  engine::GameObject* bubble = pool->SpawnAndReturnObject({0, 0, 0}, 1.0f);
  auto* owner = engine::GameObject::Create("Worker");
  bubble->SetParent(owner);  // it rides on its unit, so the pool's end does not take it
  engine::Destroy(&pool->gameObject());
  StepFrames(1);
  // A handle turns false once its object is destroyed, which the raw pointer could not show.
  engine::Handle<engine::GameObject> h(bubble);
  bubble->GetComponent<Emoji_Bubble>()->HideEmoji();
  StepFrames(1);
  EXPECT_FALSE(h);
}

TEST_F(EffectPoolsTest, LastStartedPoolBecomesInstanceWhenTheSceneStartsIt) {
  auto* a = MakePool<AnyDebuffParticlePooling>("Debuff A", "fx_puff");
  auto* b = MakePool<AnyDebuffParticlePooling>("Debuff B", "fx_puff");
  EXPECT_EQ(AnyDebuffParticlePooling::Instance.Get(), nullptr);
  StepFrames(1);
  // Either pool may be started last, so the test accepts both and only requires that Instance is
  // one of them.
  EXPECT_TRUE(AnyDebuffParticlePooling::Instance.Get() == a || AnyDebuffParticlePooling::Instance.Get() == b);
}

TEST_F(EffectPoolsTest, StateChangePuffShowsNothingAndIsSilentWhileLoading) {
  auto* sfx = engine::GameObject::Create("SFX")->AddComponent<SFX_Controller>();
  (void)sfx;
  auto* pool = MakePool<State_Change_Particle_Pooling>("State", "fx_puff");
  // The counter is static and may hold sounds from earlier tests, so the checks compare with its
  // value at this point and not with zero.
  int sounds = SFX_Controller::stateChangeCount;
  Loading_Screen_Dont_Destroy::isStillOnLoadingScreen = true;
  pool->Spawn({0, 0, 0}, 1.0f);
  EXPECT_TRUE(pool->UsingObjects().empty());
  EXPECT_EQ(SFX_Controller::stateChangeCount, sounds);
  Loading_Screen_Dont_Destroy::isStillOnLoadingScreen = false;
  pool->Spawn({0, 0, 0}, 1.0f);
  EXPECT_EQ(pool->UsingObjects().size(), 1u);
  EXPECT_EQ(SFX_Controller::stateChangeCount, sounds + 1);
}

}  // namespace
}  // namespace thornveil
