/*
 * Plays a boss's death on a separate copy, so the boss object itself is left alone. The fixture
 * builds a boss with an animator, a sprite and the BossDeadAnimation, and registers the templates
 * that copies are made from. PlayNow creates the copy, takes over pose and animator, and hands it
 * to a fade that may end by removing it. The tests vary the flags set on the component before
 * PlayNow and follow currentCopier and currentPropCopier to see what lives on.
 */
#include "game/presentation/effects/BossDeadAnimation.hpp"

#include <algorithm>

#include <gtest/gtest.h>

#include "engine/anim/AnimatorGraph.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/presentation/effects/Fade_Animation.hpp"
#include "game/presentation/effects/State_Change_Particle_Pooling.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using testing::EngineTest;

class BossDeadAnimationTest : public EngineTest {
 protected:
  // Order matters: the graph and templates are registered by name first, then the boss refers to
  // them. One frame runs before Play, so the Walk pose is still exactly at 0.25 when a test calls
  // PlayNow.
  BossDeadAnimationTest() {
    State_Change_Particle_Pooling::Instance.Reset();
    auto graph = std::make_shared<AnimatorGraph>();
    graph->AddState("Walk", 1.0f, true);
    graph->AddState("Dead", 2.0f);
    AnimatorGraph::Register("boss_anim", graph);
    TemplateLibrary::Register("boss_copy", [](GameObject& o) {
      o.SetName("Boss Copy");
      o.AddComponent<Animator>();
      auto* sprite = o.AddComponent<SpriteRenderer>();
      auto* fade = o.AddComponent<Fade_Animation>();
      fade->spriteRenderers.push_back(sprite);
      // With the 1 second wait set below, a fade-out runs from 1.0 s to 1.5 s after PlayNow.
      fade->fadeTimer = 0.5f;
      fade->fadeInTimer = 0.5f;
    });
    TemplateLibrary::Register("fx_puff", [](GameObject& o) { o.SetName("Puff"); });

    boss = GameObject::Create("Boss");
    boss->transform().SetPosition({3.0f, 0.0f, 4.0f});
    source = boss->AddComponent<Animator>();
    source->runtimeAnimatorController = std::make_shared<AnimatorController>(AnimatorController{"boss_anim"});
    source->speed = 2.0f;
    boss->AddComponent<SpriteRenderer>()->flipX = true;
    dead = boss->AddComponent<BossDeadAnimation>();
    dead->copierTemplate = std::make_shared<Template>(Template{"boss_copy", nullptr});
    dead->animatorToCopy = source;
    dead->timeBeforeFadeOut = 1.0f;
    dead->_isDestroyWhenDone = true;
    StepFrames(1);
    source->Play("Walk", 0, 0.25f);
  }
  // The registries and the pooling instance are static and outlive a test, so they are emptied
  // here to keep one test's templates out of the next.
  ~BossDeadAnimationTest() override {
    TemplateLibrary::Reset();
    AnimatorGraph::Reset();
    State_Change_Particle_Pooling::Instance.Reset();
  }
  GameObject* boss = nullptr;
  Animator* source = nullptr;
  BossDeadAnimation* dead = nullptr;
};

TEST_F(BossDeadAnimationTest, CopyPlaysTheDeathWhereTheBossStoodThenFadesAfterItsDelayAndGoes) {
  dead->_isCopySpeed = true;
  dead->_isCopyCurrentAnimationTime = true;
  dead->PlayNow("Dead", false);
  ASSERT_TRUE(dead->currentCopier);
  GameObject* copy = dead->currentCopier.Get();
  auto* anim = copy->GetComponent<Animator>();
  auto* sprite = copy->GetComponent<SpriteRenderer>();
  EXPECT_EQ(copy->transform().Position(), glm::vec3(3.0f, 0.0f, 4.0f));
  EXPECT_EQ(anim->runtimeAnimatorController, source->runtimeAnimatorController);
  EXPECT_TRUE(sprite->flipX);
  EXPECT_EQ(anim->GetInteger("key"), -1);
  EXPECT_EQ(anim->CurrentState(), "Dead");
  // Dead starts at the quarter mark because Walk stood there; the speed of 2 is copied by its own
  // flag.
  EXPECT_FLOAT_EQ(anim->NormalizedTime(), 0.25f);
  EXPECT_FLOAT_EQ(anim->speed, 2.0f);

  StepSeconds(0.9);
  EXPECT_FLOAT_EQ(sprite->color.w, 1.0f);  // still waiting to fade
  // 1.25 s have passed: a quarter second into a half-second fade leaves alpha near 0.5. The
  // tolerance absorbs the frame steps.
  StepSeconds(0.35);
  EXPECT_NEAR(sprite->color.w, 0.5f, 0.08f);
  EXPECT_TRUE(dead->currentCopier);
  // At 1.65 s the fade has ended, and _isDestroyWhenDone takes the copy but not the boss.
  StepSeconds(0.4);
  EXPECT_FALSE(dead->currentCopier);
  EXPECT_FALSE(boss->IsDestroyPending());
}

TEST_F(BossDeadAnimationTest, WithoutCopyFlagsTheDeathStartsFromItsStartAtNormalSpeedAndSkippedFadeKeepsIt) {
  dead->PlayNow("Dead", true);
  GameObject* copy = dead->currentCopier.Get();
  ASSERT_NE(copy, nullptr);
  auto* anim = copy->GetComponent<Animator>();
  EXPECT_FLOAT_EQ(anim->NormalizedTime(), 0.0f);
  EXPECT_FLOAT_EQ(anim->speed, 1.0f);
  // Well past the 1.5 s at which a fade would have ended. Removal hangs on the end of the fade, so
  // with the fade skipped the copy stays although _isDestroyWhenDone is set.
  StepSeconds(3.0);
  EXPECT_TRUE(dead->currentCopier);
  EXPECT_FLOAT_EQ(copy->GetComponent<SpriteRenderer>()->color.w, 1.0f);
}

TEST_F(BossDeadAnimationTest, PoofAtItsTransformAndFadeInStartsAtOnce) {
  // Kept inactive until its template is set, so the pool never wakes without one.
  auto* poolObject = GameObject::Create("State", nullptr, false);
  auto* pool = poolObject->AddComponent<State_Change_Particle_Pooling>();
  pool->_template = std::make_shared<Template>(Template{"fx_puff", nullptr});
  poolObject->SetActive(true);
  auto* poofAt = GameObject::Create("Poof Point");
  // Away from the boss at (3, 0, 4), so the check on the puff's position shows that poofTransform
  // was used.
  poofAt->transform().SetPosition({7.0f, 0.0f, 1.0f});
  dead->isPlayPoofParticle = true;
  dead->poofTransform = poofAt;
  dead->poofParticleScale = 2.0f;
  dead->_isPlayFadeIn = true;
  dead->PlayNow("Dead", false);
  ASSERT_EQ(pool->UsingObjects().size(), 1u);
  EXPECT_EQ(pool->UsingObjects()[0]->transform().Position(), glm::vec3(7.0f, 0.0f, 1.0f));
  auto* sprite = dead->currentCopier->GetComponent<SpriteRenderer>();
  // Already transparent before any frame is stepped: the fade-in does not wait for
  // timeBeforeFadeOut.
  EXPECT_FLOAT_EQ(sprite->color.w, 0.0f);
  // Watch the copy through a handle: it is removed once the fade-in ends.
  Handle<SpriteRenderer> alive(sprite);
  float highest = 0.0f;
  // The 36 frames have to outlast the half-second fade-in, so that both the peak alpha and the
  // removal fall inside the loop.
  for (int frame = 0; frame < 36; ++frame) {
    StepFrames(1);
    if (alive) highest = std::max(highest, alive->color.w);
  }
  EXPECT_GT(highest, 0.9f);  // nearly opaque in its last frame before removal
  EXPECT_FALSE(alive);
  EXPECT_FALSE(dead->currentCopier);  // faded in, then removed as asked
}

TEST_F(BossDeadAnimationTest, PropCopyLiesFlatShowsThePropAndHoldsTheBossCopy) {
  auto* propObject = GameObject::Create("Crown");
  propObject->transform().SetPosition({1.0f, 0.0f, 2.0f});
  auto* prop = propObject->AddComponent<SpriteRenderer>();
  prop->spriteKey = "boss_crown";
  prop->sortingOrder = 12;
  dead->_isDestroyWhenDone = false;
  // With a prop set, the prop's copy becomes the parent and carries the flat rotation. The boss
  // copy beneath it keeps an identity local rotation, so it lies flat as well without being turned
  // twice.
  dead->propToCopy = prop;
  dead->PlayNow("Dead", true);
  ASSERT_TRUE(dead->currentPropCopier);
  GameObject* propCopy = dead->currentPropCopier.Get();
  EXPECT_EQ(propCopy->transform().Position(), glm::vec3(1.0f, 0.0f, 2.0f));
  EXPECT_NEAR(propCopy->transform().EulerAngles().x, 90.0f, 0.01f);
  auto* propSprite = propCopy->GetComponent<SpriteRenderer>();
  EXPECT_EQ(propSprite->spriteKey, "boss_crown");
  // The order of 12 is not carried over; the copy is put at 0.
  EXPECT_EQ(propSprite->sortingOrder, 0);
  EXPECT_EQ(dead->currentCopier->Parent(), propCopy);
  EXPECT_EQ(dead->currentCopier->transform().LocalRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  StepSeconds(1.6);  // the prop fades out even when the boss copy skips its fade, and stays
  EXPECT_FLOAT_EQ(propSprite->color.w, 0.0f);
  EXPECT_TRUE(dead->currentPropCopier);
}

}  // namespace
}  // namespace thornveil
