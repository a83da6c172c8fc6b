/*
 * Draws a nine-dot stamina row, plays its spend and refill animations, and checks which dots show,
 * which are filled, which sprite they carry and which animator key they hold. The fixture fills
 * objDots, staminaDots and imgDotsFill in step, so one index means the same dot in all three, and
 * the helpers read the result back from those lists. A row is drawn with ShowStaminaDot before an
 * animation is asked for, because DeplateStaminaDot and RefillStaminaDot take no argument and pick
 * their dot from the stamina last drawn.
 */
#include "game/king/Request_Panel_Stamina_Dot.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// A row of nine dots, each with its fill and animator.
class StaminaDotTest : public testing::EngineTest {
 protected:
  StaminaDotTest() {
    GameObject* row = GameObject::Create("Dots");
    dots_ = row->AddComponent<Request_Panel_Stamina_Dot>();
    // The second string is the sprite's name, which the colour checks compare.
    dots_->staminaDotGreen = std::make_shared<Sprite>(Sprite{"dot", "green"});
    dots_->staminaDotYellow = std::make_shared<Sprite>(Sprite{"dot", "yellow"});
    dots_->staminaDotRed = std::make_shared<Sprite>(Sprite{"dot", "red"});
    for (int i = 0; i < 9; ++i) {
      GameObject* dot = GameObject::Create("Dot", row);
      dots_->objDots.emplace_back(dot);
      dots_->staminaDots.emplace_back(dot->AddComponent<Animator>());
      dots_->imgDotsFill.emplace_back(GameObject::Create("Fill", dot)->AddComponent<Image>());
    }
  }
  std::vector<int> Keys() const {
    std::vector<int> keys;
    for (const auto& a : dots_->staminaDots) keys.push_back(a->GetInteger(Request_Panel_Stamina_Dot::KEY));
    return keys;
  }
  int Shown() const {
    int n = 0;
    for (const auto& d : dots_->objDots) n += d->ActiveSelf() ? 1 : 0;
    return n;
  }
  // A fill is a child of its dot, so it is read through the hierarchy: a fill left active under a
  // hidden dot must not count.
  int Filled() const {
    int n = 0;
    for (const auto& f : dots_->imgDotsFill) n += f->gameObject().ActiveInHierarchy() ? 1 : 0;
    return n;
  }
  Request_Panel_Stamina_Dot* dots_ = nullptr;
};

TEST_F(StaminaDotTest, TheRowShowsABoxPerMaximumFillsTheBoxesLeftAndColoursByTier) {
  struct Case {
    int stamina, max, tier;
    const char* colour;
    int shown, filled;
  };
  // The last case asks for 9 of 5: stamina above the maximum fills the five shown boxes and no
  // more.
  for (const Case& c : {Case{5, 5, 0, "green", 5, 5}, Case{3, 6, 2, "green", 6, 3}, Case{2, 6, 3, "yellow", 6, 2},
                        Case{1, 9, 4, "red", 9, 1}, Case{0, 3, 7, "red", 3, 0}, Case{9, 5, 0, "green", 5, 5}}) {
    SCOPED_TRACE(std::to_string(c.stamina) + " of " + std::to_string(c.max) + " at tier " + std::to_string(c.tier));
    dots_->ShowStaminaDot(c.stamina, c.max, c.tier, false, true);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(Filled(), c.filled);
    for (const auto& f : dots_->imgDotsFill) EXPECT_EQ(f->sprite->name, c.colour);
  }
}

TEST_F(StaminaDotTest, TheSpendAnimationPlaysOnTheLastFilledDotAndOnTheFirstAtZero) {
  struct Case {
    int stamina;
    std::size_t dot;
  };
  // The index is the stamina minus one, held between 0 and 8: 4 gives 3, 0 stays at 0 and 9999
  // stops at 8.
  for (const Case& c : {Case{0, 0}, Case{1, 0}, Case{4, 3}, Case{9, 8}, Case{9999, 8}}) {
    SCOPED_TRACE(c.stamina);
    dots_->ShowStaminaDot(c.stamina, 9, 0, false, true);
    dots_->DeplateStaminaDot();
    std::vector<int> expected(9, Request_Panel_Stamina_Dot::KEY_IDLE);
    expected[c.dot] = Request_Panel_Stamina_Dot::KEY_DEPLATE;
    EXPECT_EQ(Keys(), expected);
  }
  dots_->ShowStaminaDot(4, 9, 0, false, true);
  dots_->RefillStaminaDot();
  // With 4 drawn, indices 0 to 3 are full, so index 4 is the first empty one.
  EXPECT_EQ(Keys()[4], Request_Panel_Stamina_Dot::KEY_REFILL) << "the refill plays on the first empty dot";
}

TEST_F(StaminaDotTest, AnAcceptRedrawKeepsTheDotsAndTheLastDotKeepsPlayingUnlessReset) {
  dots_->ShowStaminaDot(4, 9, 0, false, true);
  dots_->DeplateStaminaDot();
  // The accept's redraw: colours only, the spent dot goes on playing.
  dots_->ShowStaminaDot(3, 9, 3, true, true);
  // Four dots stay filled although the redraw was given 3; the sprites and ShownStamina do move
  // on.
  EXPECT_EQ(Filled(), 4);
  EXPECT_EQ(Keys()[3], Request_Panel_Stamina_Dot::KEY_DEPLATE);
  EXPECT_EQ(dots_->imgDotsFill.front()->sprite->name, "yellow");
  EXPECT_EQ(dots_->ShownStamina(), 3);
  // Redrawn without resetting the latest dot: it keeps its key, every other goes still.
  dots_->ShowStaminaDot(4, 9, 0, false, false);
  EXPECT_EQ(Keys()[3], Request_Panel_Stamina_Dot::KEY_DEPLATE);
  dots_->ShowStaminaDot(4, 9, 0, false, true);
  EXPECT_EQ(Keys()[3], Request_Panel_Stamina_Dot::KEY_IDLE);

  dots_->_isSkipColorChange = true;
  dots_->ShowStaminaDot(4, 9, 5, false, true);
  EXPECT_EQ(dots_->imgDotsFill.front()->sprite->name, "green") << "a row set to keep its sprites keeps them";
}

}  // namespace
}  // namespace thornveil
