/*
 * Checks the colours of one battlefield cell over time. The slot chooses a colour and its
 * Red_Sprite fades the renderer to it, so the normal colour changes at once while the visible one
 * follows.
 */
#include "game/autobattler/AutoBattlerSlot.hpp"

#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.hpp"
#include "game/foundation/Debugger.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class AutoBattlerSlotTest : public testing::EngineTest {
 protected:
  AutoBattlerSlotTest() {
    GameObject* cell = GameObject::Create("Cell");
    renderer_ = cell->AddComponent<SpriteRenderer>("ground/battle_cell");
    red_ = cell->AddComponent<Red_Sprite>();
    red_->spriteRenderers.emplace_back(renderer_);
    // Starting clear makes a fade measurable: alpha has to climb from 0 to the dark colour's 0.6.
    red_->normalColor = glm::vec4(0.0f);
    slot_ = cell->AddComponent<AutoBattlerSlot>();
    slot_->_darkColor = {0.1f, 0.2f, 0.1f, 0.6f};
    slot_->_lightColor = {0.9f, 0.9f, 0.8f, 0.5f};
  }
  SpriteRenderer* renderer_ = nullptr;
  Red_Sprite* red_ = nullptr;
  AutoBattlerSlot* slot_ = nullptr;
};

TEST_F(AutoBattlerSlotTest, AColourFadesInHalfASecondAndStaysAsTheNormalColour) {
  slot_->Fetch();
  ASSERT_EQ(slot_->_redSprite.Get(), red_);
  slot_->SetColor(true);
  EXPECT_EQ(red_->NormalColor(), slot_->_darkColor);
  StepSeconds(0.25);
  EXPECT_GT(renderer_->color.w, 0.0f);
  EXPECT_LT(renderer_->color.w, slot_->_darkColor.w) << "half way from clear";
  // Together with the first wait this is 0.55 s, just past the half second of the fade.
  StepSeconds(0.3);
  EXPECT_EQ(renderer_->color, slot_->_darkColor);
  slot_->SetColor(false);
  StepSeconds(0.6);
  EXPECT_EQ(renderer_->color, slot_->_lightColor) << "no return to the earlier colour";
  slot_->Hide();
  StepSeconds(0.6);
  EXPECT_EQ(renderer_->color, glm::vec4(0.0f));
}

TEST_F(AutoBattlerSlotTest, AFlashGoesFromBlackBackToTheNormalColourInASecond) {
  slot_->_redSprite = red_;
  slot_->SetColor(false);
  StepSeconds(0.6);
  slot_->Flash();
  StepFrames(1);
  // The light colour's red is 0.9, so a value under 0.1 one frame in means that the flash started
  // from black.
  EXPECT_LT(renderer_->color.x, 0.1f);
  StepSeconds(1.0);
  EXPECT_EQ(renderer_->color, slot_->_lightColor);
  EXPECT_EQ(red_->NormalColor(), slot_->_lightColor);
}

// Fetch is not called and _redSprite stays unset, so the calls must return without touching the
// fader on the same object.
TEST_F(AutoBattlerSlotTest, ASlotWithoutItsFaderDoesNothing) {
  slot_->SetColor(true);
  slot_->Hide();
  slot_->Flash();
  EXPECT_EQ(red_->NormalColor(), glm::vec4(0.0f));
}

}  // namespace
}  // namespace thornveil
