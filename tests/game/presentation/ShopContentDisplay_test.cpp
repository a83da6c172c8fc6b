/*
 * Checks how a shop picture gets its size, height, rarity mark and animator state from the
 * arguments of a setup call, and how pictures in a row are spread sideways. The fixture wires a
 * display to its rect, its two rarity objects and its animator by hand, and the tests call Setup
 * or SetupAA and read those objects back. The sideways spread needs no display or engine, since
 * GetXPosition is static.
 */
#include "game/presentation/panels/ShopContentDisplay.hpp"

#include <gtest/gtest.h>

#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using Type = ShopContentDisplay::InformationType;
using Style = ShopContentDisplay::Style;

class ShopContentDisplayTest : public testing::EngineTest {
 public:
  ShopContentDisplayTest() {
    GameObject* root = GameObject::Create("Display");
    display_ = root->AddComponent<ShopContentDisplay>();
    rect_ = root->AddComponent<RectTransform>();
    // Starting values that no row of the size table expects, so a setup that failed to write the
    // rect would show. The manual test relies on them too, to prove that the rect was left alone.
    rect_->sizeDelta = {77.0f, 66.0f};
    rect_->anchoredPosition = {5.0f, 6.0f};
    display_->_rectTransform = rect_;
    display_->_rareObject = GameObject::Create("Rare", root);
    display_->_notRareObject = GameObject::Create("Normal", root);
    display_->_animator = GameObject::Create("Animator", root)->AddComponent<Animator>();
  }
  ShopContentDisplay* display_ = nullptr;
  RectTransform* rect_ = nullptr;
};

// A plain worker never stands large, whatever style the caller asks for; every other kind takes
// the style it is given, and the resource is the one kind that shrinks in the large style.
TEST_F(ShopContentDisplayTest, SizeAndHeightFollowTheKindTheStyleAndRarity) {
  struct Case {
    Type type;
    bool rare;
    Style style;
    float size, height;
  };
  // Rarity counts for a Worker only in style Two: 350 at height 110 when rare, 230 at 60 when not.
  // The rare Worker in style One falls back to the same 230 at 60. None collapses to size 0 at
  // height 0.
  const Case cases[] = {
      {Type::Worker, true, Style::Two, 350, 110},   {Type::Worker, false, Style::Two, 230, 60},
      {Type::Worker, true, Style::One, 230, 60},    {Type::Resource, false, Style::One, 165, 45},
      {Type::Resource, false, Style::Two, 130, 15}, {Type::DinoEgg, true, Style::Two, 115, 22.5f},
      {Type::Pet, false, Style::Two, 350, 75},      {Type::BabyDino, false, Style::One, 215, 35},
      {Type::BabyDino, true, Style::Two, 350, 65},  {Type::None, false, Style::Two, 0, 0},
  };
  // One display serves every row, so each Setup must also overwrite what the row before it left
  // behind.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.type) << " rare " << c.rare << " style "
                                      << static_cast<int>(c.style));
    display_->Setup(3, 1, c.type, nullptr, nullptr, c.rare, c.style);
    EXPECT_EQ(rect_->sizeDelta, glm::vec2(c.size, c.size));
    // The height goes into y, while x is set back to 0 from the fixture's 5.
    EXPECT_EQ(rect_->anchoredPosition, glm::vec2(0.0f, c.height));
    EXPECT_EQ(display_->_rareObject->ActiveSelf(), c.rare);
    EXPECT_EQ(display_->_notRareObject->ActiveSelf(), !c.rare);
  }
}

TEST_F(ShopContentDisplayTest, AManualDisplayKeepsTheScenesSizeAndPlace) {
  // Only the rect is exempt for this kind: the rarity objects are still switched.
  display_->Setup(1, 0, Type::Manual, nullptr, nullptr, true, Style::Two);
  EXPECT_EQ(rect_->sizeDelta, glm::vec2(77.0f, 66.0f));
  EXPECT_EQ(rect_->anchoredPosition, glm::vec2(5.0f, 6.0f));
  EXPECT_TRUE(display_->_rareObject->ActiveSelf());
}

// The animator runs only with a controller to play; without one it stands still.
TEST_F(ShopContentDisplayTest, TheAnimatorRunsOnlyWithAController) {
  display_->Setup(1, 0, Type::Worker, nullptr, nullptr, false, Style::One);
  EXPECT_FALSE(display_->_animator->Enabled());
  // A default-made reference is enough here, because the animator is switched on without the test
  // supplying a real asset.
  const AssetReference controller;
  display_->SetupAA(1, 0, Type::Worker, nullptr, &controller, false, Style::One);
  EXPECT_TRUE(display_->_animator->Enabled());
  // Going back to null on the same display shows that the animator is switched off again, not
  // merely left off.
  display_->SetupAA(1, 0, Type::Worker, nullptr, nullptr, false, Style::One);
  EXPECT_FALSE(display_->_animator->Enabled());
}

TEST(ShopContentDisplayLayoutTest, PicturesSpreadByHowManyShareTheRow) {
  struct Case {
    int amount, index;
    float x;
  };
  // Neighbours stand 30 apart around the centre: two at -15 and 15, three at -30, 0 and 30. A row
  // of 5 still puts index 2 at 30, and an index without a place, such as 2 of 2 or 3 of 5, gives
  // 0.
  const Case cases[] = {{1, 0, 0}, {2, 0, -15}, {2, 1, 15}, {2, 2, 0}, {3, 0, -30},
                        {3, 1, 0}, {3, 2, 30},  {5, 2, 30}, {5, 3, 0}, {0, 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(ShopContentDisplay::GetXPosition(c.amount, c.index), c.x) << c.amount << " " << c.index;
}

}  // namespace
}  // namespace thornveil
