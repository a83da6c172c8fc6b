/*
 * Checks the floating damage numbers from the controller through the pool to the finished text.
 * The fixture registers a minimal number template and hands it to the pool, then creates the
 * controller that the tests ask for numbers. Size, rounding, colour and the black box are read
 * from the returned object without stepping further frames.
 */
#include "game/beasts/DamageNumber.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/ui/Text.hpp"
#include "game/beasts/DamageNumberAnimation.hpp"
#include "game/beasts/DamageNumberController.hpp"
#include "game/beasts/DamageNumberPooling.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class DamageNumberTest : public testing::EngineTest {
 protected:
  DamageNumberTest() {
    // Wires by hand the references a number uses: its text, its animation and its box. Text and
    // box are children, while the animation shares the root object.
    TemplateLibrary::Register("test_number", [](GameObject& o) {
      auto* number = o.AddComponent<DamageNumber>();
      number->_damageNumberText = GameObject::Create("Text", &o)->AddComponent<Text>();
      number->_damageNumberAnimation = o.AddComponent<DamageNumberAnimation>();
      number->_blackBoxObject = GameObject::Create("Box", &o);
    });
    pool_ = GameObject::Create("DamageNumberPooling")->AddComponent<DamageNumberPooling>();
    pool_->_template = std::make_shared<Template>(Template{"test_number", nullptr});
    controller_ = GameObject::Create("DamageNumberController")->AddComponent<DamageNumberController>();
    StepFrames(1);
  }
  DamageNumberPooling* pool_ = nullptr;
  DamageNumberController* controller_ = nullptr;
};

TEST_F(DamageNumberTest, TheNumberIsSizedByItsAmountAndRoundedHalfToEven) {
  struct Case {
    float damage;
    const char* shown;
  } cases[] = {
      {1.0f, "<size=100%>1</size>"}, {1.5f, "<size=125%>2</size>"},   {2.0f, "<size=125%>2</size>"},
      {2.5f, "<size=137%>2</size>"}, {3.0f, "<size=150%>3</size>"},   {3.5f, "<size=162%>4</size>"},
      {5.0f, "<size=200%>5</size>"}, {40.0f, "<size=200%>40</size>"}, {0.4f, "<size=100%>0</size>"},
  };
  for (const Case& c : cases) {
    DamageNumber* number =
        controller_->ShowDamageNumberInWorld(c.damage, {0, 0, 0}, DamageNumberController::TextColor::None);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->_damageNumberText->text(), c.shown) << c.damage;
    EXPECT_FALSE(number->_blackBoxObject->ActiveSelf());
  }
}

TEST_F(DamageNumberTest, EachSideAndTheHealTakeTheirColourAndNoneKeepsTheGivenOne) {
  using T = DamageNumberController::TextColor;
  struct Case {
    T textColor;
    std::optional<Color> given;
    Color shown;
  } cases[] = {
      {T::Player, std::nullopt, controller_->_playerDamageColor},
      {T::Enemy, std::nullopt, controller_->_enemyDamageColor},
      {T::Heal, Color{0, 0, 0, 1}, controller_->_healColor},
      {T::None, Color{0.2f, 0.3f, 0.4f, 1}, Color{0.2f, 0.3f, 0.4f, 1}},
  };
  for (const Case& c : cases) {
    DamageNumber* number = controller_->ShowDamageNumberInWorld(3.0f, {1, 2, 3}, c.textColor, c.given);
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->_damageNumberText->color, c.shown) << static_cast<int>(c.textColor);
    EXPECT_EQ(number->transform().Position(), glm::vec3(1, 2, 3));
  }
  // If the two were equal, the first two cases could not tell a mixed-up side from a right one.
  EXPECT_NE(controller_->_playerDamageColor, controller_->_enemyDamageColor);
}

TEST_F(DamageNumberTest, AnAbilityNameKeepsItsFadeChoiceAndShowsTheBox) {
  auto* number = pool_->SpawnAndReturnObject({0, 0, 0}, 1.0f)->GetComponent<DamageNumber>();
  // Set before the text changes, because the point is that a text call leaves it alone.
  number->GetDamageNumberAnimation()->isSkipFadeIn = true;
  number->ChangeText(std::string("Chill"), std::nullopt, 50, true);
  EXPECT_EQ(number->_damageNumberText->text(), "<size=50%>Chill</size>");
  EXPECT_TRUE(number->GetDamageNumberAnimation()->isSkipFadeIn);
  EXPECT_TRUE(number->_blackBoxObject->ActiveSelf());
  // The same object now gets a number, so the flag left over from the ability name has to be
  // cleared by the call.
  number->ChangeText(7.0f, std::nullopt, 100, false);
  EXPECT_FALSE(number->GetDamageNumberAnimation()->isSkipFadeIn) << "a number always fades in";
}

}  // namespace
}  // namespace thornveil
