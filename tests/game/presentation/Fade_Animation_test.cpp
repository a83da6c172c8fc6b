/*
 * Checks that Fade_Animation moves the alpha of its sprites and images together, out to 0 or in to
 * _maxAlpha, after an optional delay. Make builds one object with a sprite and an image in
 * different colours and steps a frame before a fade is played. The tests then sample alpha along
 * the way and look at whether the object is kept or removed.
 */
#include "game/presentation/effects/Fade_Animation.hpp"

#include <gtest/gtest.h>

#include "game/foundation/Debugger.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using testing::EngineTest;

class FadeAnimationTest : public EngineTest {
 protected:
  Fade_Animation* Make() {
    object = engine::GameObject::Create("Ghost");
    sprite = object->AddComponent<engine::SpriteRenderer>();
    sprite->color = {0.2f, 0.4f, 0.6f, 1.0f};
    image = object->AddComponent<engine::Image>();
    image->color = {0.3f, 0.5f, 0.7f, 1.0f};
    auto* f = object->AddComponent<Fade_Animation>();
    f->spriteRenderers.push_back(sprite);
    f->_images.push_back(image);
    StepFrames(1);
    return f;
  }
  engine::GameObject* object = nullptr;
  engine::SpriteRenderer* sprite = nullptr;
  engine::Image* image = nullptr;
};

TEST_F(FadeAnimationTest, FadeOutWaitsThenLowersOnlyTheAlphaAndRemovesTheObject) {
  Fade_Animation* f = Make();
  f->fadeTimer = 1.0f;
  f->_maxAlpha = 0.8f;
  engine::Handle<engine::GameObject> alive(object);
  f->PlayFadeOut(0.5f, true);
  // The starting alpha is set by the call itself: 0.8 from _maxAlpha replaces the sprite's 1.0
  // before the delay runs.
  EXPECT_FLOAT_EQ(sprite->color.w, 0.8f);
  StepSeconds(0.45);
  EXPECT_FLOAT_EQ(sprite->color.w, 0.8f);  // still waiting
  // At 1.0 s the 0.5 s delay is over and half of the 1 s fade has run, so alpha is 0.8 * 0.5 =
  // 0.4.
  StepSeconds(0.55);
  EXPECT_NEAR(sprite->color.w, 0.4f, 0.05f);  // halfway through the fade
  EXPECT_NEAR(image->color.a, 0.4f, 0.05f);
  EXPECT_FLOAT_EQ(sprite->color.x, 0.2f);
  EXPECT_FLOAT_EQ(image->color.b, 0.7f);
  StepSeconds(0.6);
  EXPECT_FALSE(alive);
}

TEST_F(FadeAnimationTest, FadeInStartsClearAndEndsAtMaxAlphaWithTheObjectKept) {
  Fade_Animation* f = Make();
  f->fadeInTimer = 0.5f;
  f->PlayFadeIn(0.0f, false);
  EXPECT_FLOAT_EQ(sprite->color.w, 0.0f);
  EXPECT_FLOAT_EQ(image->color.a, 0.0f);
  StepSeconds(0.25);
  EXPECT_NEAR(sprite->color.w, 0.5f, 0.05f);
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(sprite->color.w, 1.0f);
  EXPECT_FLOAT_EQ(image->color.a, 1.0f);
  EXPECT_FALSE(object->IsDestroyPending());
}

TEST_F(FadeAnimationTest, PlayAutoFlipsTheLastDirectionAndNeverRemoves) {
  Fade_Animation* f = Make();
  f->fadeTimer = 0.2f;
  f->fadeInTimer = 0.2f;
  f->PlayFadeOut(0.0f, true);
  StepSeconds(0.1);
  f->PlayAuto(0.0f);  // replaces the running fade-out
  EXPECT_FALSE(f->IsFadeOut());
  EXPECT_FALSE(f->_isDestroyWhenDone);
  // The fade-out was only halfway, yet the fade-in starts from clear and not from the alpha
  // reached so far.
  EXPECT_FLOAT_EQ(sprite->color.w, 0.0f);
  StepSeconds(0.4);
  EXPECT_FLOAT_EQ(sprite->color.w, 1.0f);
  EXPECT_FALSE(object->IsDestroyPending());
  f->PlayAuto(0.0f);
  EXPECT_TRUE(f->IsFadeOut());
  StepSeconds(0.4);
  EXPECT_FLOAT_EQ(sprite->color.w, 0.0f);
  EXPECT_FALSE(object->IsDestroyPending());
}

TEST_F(FadeAnimationTest, DelayAndFadeCountInGameTime) {
  Fade_Animation* f = Make();
  f->fadeTimer = 1.0f;
  Debugger::realSpeedChange = 0.0f;
  f->PlayFadeOut(0.2f, false);
  StepSeconds(2.0);
  EXPECT_FLOAT_EQ(sprite->color.w, 1.0f);
  // At speed 0 the two seconds used up none of the delay. At speed 2, 0.7 s of steps give 1.4 s of
  // game time, enough for the 0.2 s delay and the 1 s fade.
  Debugger::realSpeedChange = 2.0f;
  StepSeconds(0.7);
  EXPECT_FLOAT_EQ(sprite->color.w, 0.0f);
}

}  // namespace
}  // namespace thornveil
