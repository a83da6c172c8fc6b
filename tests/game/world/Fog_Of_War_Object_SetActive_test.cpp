#include "game/world/Fog_Of_War_Object_SetActive.hpp"

#include <gtest/gtest.h>

#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class FogObjectTest : public testing::EngineTest {
 protected:
  FogObjectTest() {
    auto* o = GameObject::Create("Tree");
    fog_ = o->AddComponent<Fog_Of_War_Object_SetActive>();
    renderer_ = o->AddComponent<SpriteRenderer>("tree");
    renderer_->SetEnabled(false);
    fog_->spriteRenderers.push_back(renderer_);
    subs_ += fog_->onShow.Subscribe([this] { ++shows_; });
  }
  Fog_Of_War_Object_SetActive* fog_ = nullptr;
  SpriteRenderer* renderer_ = nullptr;
  Subscriptions subs_;
  int shows_ = 0;
};

TEST_F(FogObjectTest, AOneTimeRevealKeepsThePicturesShownForGood) {
  fog_->SetRendererActive(true, false);
  EXPECT_TRUE(renderer_->Enabled());
  EXPECT_FALSE(fog_->isRevealed);
  fog_->SetRendererActive(false, false);
  EXPECT_FALSE(renderer_->Enabled());
  fog_->SetRendererActive(true, true);
  EXPECT_TRUE(fog_->isRevealed);
  EXPECT_EQ(shows_, 1);
  fog_->SetRendererActive(false, false);
  fog_->SetRendererActive(true, true);
  EXPECT_TRUE(renderer_->Enabled());
  EXPECT_EQ(shows_, 1);
}

TEST_F(FogObjectTest, AForcedHiddenObjectStaysHidden) {
  fog_->isForceHidden = true;
  fog_->SetRendererActive(true, true);
  EXPECT_FALSE(renderer_->Enabled());
  EXPECT_FALSE(fog_->isRevealed);
  EXPECT_EQ(shows_, 0);
}

}  // namespace
}  // namespace thornveil
