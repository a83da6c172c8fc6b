/*
 * Checks Fade_Screen, which covers the screen by raising its image's alpha to 1 and clears it by
 * lowering the alpha to 0 and switching the image off. The fixture links the image while the
 * object is inactive, then switches it on and steps a frame before a test begins. Alpha is read
 * straight from the image.
 */
#include "game/presentation/effects/Fade_Screen.hpp"

#include <gtest/gtest.h>

#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using testing::EngineTest;

class FadeScreenTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    auto* o = engine::GameObject::Create("Fade", nullptr, false);
    image = o->AddComponent<engine::Image>();
    fade = o->AddComponent<Fade_Screen>();
    fade->imgFadeScreen = image;
    o->SetActive(true);
    StepFrames(1);
  }
  float Alpha() const { return image->color.a; }
  engine::Image* image = nullptr;
  Fade_Screen* fade = nullptr;
};

TEST_F(FadeScreenTest, FadeOutCoversOverItsTimeAndFadeInClearsAndSwitchesTheImageOff) {
  fade->Fade(true, 2.0f);
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);
  StepSeconds(1.0);
  EXPECT_NEAR(Alpha(), 0.5f, 0.02f);
  StepSeconds(1.1);
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  EXPECT_FALSE(fade->IsFading());
  EXPECT_TRUE(image->Enabled());

  fade->Fade(false, 1.0f);
  StepSeconds(1.1);
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);
  EXPECT_FALSE(image->Enabled());
}

TEST_F(FadeScreenTest, SameDirectionIsIgnoredWhileRunningAndTheOtherDirectionStartsOverFromOne) {
  fade->Fade(true, 2.0f);
  StepSeconds(1.0);
  const float halfway = Alpha();
  // A restart here would drop alpha to 0 and reach only about 0.25 after the next 0.5 s, below the
  // halfway value; going on takes it to about 0.75.
  fade->Fade(true, 2.0f);
  EXPECT_FLOAT_EQ(Alpha(), halfway);
  StepSeconds(0.5);
  EXPECT_GT(Alpha(), halfway);

  fade->Fade(false, 2.0f);
  // The reverse fade jumps from about 0.75 to full cover, so it always has the whole range to
  // clear over its 2 s.
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  StepSeconds(1.0);
  EXPECT_NEAR(Alpha(), 0.5f, 0.02f);
}

TEST_F(FadeScreenTest, ZeroTimeJumpsToTheEndWithoutRunning) {
  fade->Fade(true, 0.0f);
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  EXPECT_FALSE(fade->IsFading());
  fade->Fade(false, 0.0f);
  EXPECT_FLOAT_EQ(Alpha(), 0.0f);
}

TEST_F(FadeScreenTest, SetColorTakesTheDesignColourWithItsAlphaAndTheLastCreatedAnswers) {
  fade->colorBlue = {0.1f, 0.2f, 0.9f, 1.0f};
  fade->SetColor(Fade_Screen::ColorType::blue);
  EXPECT_FLOAT_EQ(image->color.b, 0.9f);
  EXPECT_FLOAT_EQ(Alpha(), 1.0f);
  // This passes a raw number in place of a named colour, and the image must keep its blue of 0.9.
  fade->SetColor(static_cast<Fade_Screen::ColorType>(7));
  EXPECT_FLOAT_EQ(image->color.b, 0.9f);

  EXPECT_EQ(Fade_Screen::Instance.Get(), fade);
  auto* second = engine::GameObject::Create("Second")->AddComponent<Fade_Screen>();
  EXPECT_EQ(Fade_Screen::Instance.Get(), second);
}

}  // namespace
}  // namespace thornveil
