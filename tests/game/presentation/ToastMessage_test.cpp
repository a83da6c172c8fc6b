/*
 * Checks a short on-screen message: its text, how long it stays, and the colour and icon of its
 * style. One fixture builds a toast with background, icon and text, while the board test builds
 * one whose only image is the background. Time is stepped on both sides of the expected end, so a
 * toast that closes too early or too late fails.
 */
#include "game/presentation/panels/ToastMessage.hpp"

#include "engine/ui/UiQuery.hpp"
#include "game/foundation/Debugger.hpp"
#include "tests/game/presentation/Panel_Builder.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class ToastMessageTest : public testing::EngineTest {
 protected:
  void SetUp() override {
    auto* canvas = testing::MakeCanvas();
    auto* root = GameObject::Create("Toast", canvas, false);
    auto* main = GameObject::Create("Main", root);
    RectTransform::Of(*main)->Place({0.5f, 0.8f}, {0, 0}, {800, 120});
    background_ = main->AddComponent<Image>();
    background_->color = {0.2f, 0.2f, 0.2f, 0.8f};
    auto* iconObject = GameObject::Create("Icon", main);
    icon_ = iconObject->AddComponent<Image>();
    icon_->sprite = std::make_shared<Sprite>(Sprite{"icon_warning", "icon_warning"});
    auto* textObject = GameObject::Create("Message", main);
    auto* text = textObject->AddComponent<Text>();
    toast_ = root->AddComponent<ToastMessage>();
    // Only the main object, the text and the positive icon are handed over. The background and the
    // warning icon must be found by the toast itself.
    toast_->_objMain = Handle<GameObject>(main);
    toast_->_messageText = Handle<Text>(text);
    positive_ = std::make_shared<Sprite>(Sprite{"icon_ok", "icon_ok"});
    toast_->_positiveIconSprite = positive_;
    // The toast becomes active while Main is still active, and Main is hidden afterwards, so that
    // showing it is left to Show.
    root->SetActive(true);
    main->SetActive(false);
  }
  ToastMessage* toast_ = nullptr;
  Image* background_ = nullptr;
  Image* icon_ = nullptr;
  SpritePtr positive_;
};

TEST_F(ToastMessageTest, ShowsTheMessageForTheDefaultDuration) {
  toast_->Show("Not enough wood");
  EXPECT_EQ(UiQuery::TextOf(*engine_, "Canvas/Toast/Main"), "Not enough wood");
  // The default time must end between 1.4 s and 1.55 s.
  StepSeconds(1.4);
  EXPECT_TRUE(toast_->IsShown());
  StepSeconds(0.15);
  EXPECT_FALSE(toast_->IsShown());
}

TEST_F(ToastMessageTest, CountsGameTimeSoDoubleSpeedHalvesIt) {
  Debugger::realSpeedChange = 2.0f;
  toast_->Show("Coming soon");
  // At double speed 0.7 s counts as 1.4 s, still shown, and 0.8 s counts as 1.6 s, past the end.
  StepSeconds(0.7);
  EXPECT_TRUE(toast_->IsShown());
  StepSeconds(0.1);
  EXPECT_FALSE(toast_->IsShown());
}

TEST_F(ToastMessageTest, ANewToastReplacesTheShownOneWithItsStyleAndAFreshTime) {
  toast_->Show("first");
  StepSeconds(1.0);
  toast_->Show("second", ToastMessage::ToastStyle::Positive);
  EXPECT_EQ(UiQuery::TextOf(*engine_, "Canvas/Toast/Main"), "second");
  // The style replaces red, green and blue but keeps the background's own alpha of 0.8.
  EXPECT_EQ(background_->color, (Color{0.16f, 0.66f, 0.29f, 0.8f}));
  EXPECT_EQ(icon_->sprite, positive_);
  // This is 2.4 s after the first toast, whose time would have run out long before; the second
  // must have started its own.
  StepSeconds(1.4);
  EXPECT_TRUE(toast_->IsShown());
  StepSeconds(0.15);
  EXPECT_FALSE(toast_->IsShown());
  toast_->Show("third", ToastMessage::ToastStyle::Negative);
  // The negative style has no colour of its own here: it brings back the colour and icon that the
  // scene had before the green toast.
  EXPECT_EQ(background_->color, (Color{0.2f, 0.2f, 0.2f, 0.8f}));
  EXPECT_EQ(icon_->sprite->name, "icon_warning");
}

// Uses the plain engine fixture, because the toast built below must have no icon or positive
// sprite.
class ToastBoardTest : public testing::EngineTest {};

TEST_F(ToastBoardTest, APositiveToastWithoutIconKeepsItsBoardShownAndTinted) {
  auto* canvas = testing::MakeCanvas();
  auto* root = GameObject::Create("Toast", canvas, false);
  auto* main = GameObject::Create("Main", root);
  auto* board = main->AddComponent<Image>();
  board->sprite = std::make_shared<Sprite>(Sprite{"ui", "panel_bar"});
  board->color = {0.85f, 0.85f, 0.85f, 1.0f};
  auto* toast = root->AddComponent<ToastMessage>();
  toast->_objMain = Handle<GameObject>(main);
  root->SetActive(true);
  toast->Show("Well done", ToastMessage::ToastStyle::Positive);
  // The board is the only image under the toast, so it must not be taken for the icon and be
  // hidden or given another sprite.
  EXPECT_TRUE(board->Enabled());
  EXPECT_EQ(board->sprite->name, "panel_bar");
  // The alpha is 1 this time, as on this board, which shows that it is taken from the image and
  // not fixed.
  EXPECT_EQ(board->color, (Color{0.16f, 0.66f, 0.29f, 1.0f}));
  toast->Show("Not enough wood", ToastMessage::ToastStyle::Negative);
  EXPECT_TRUE(board->Enabled());
  EXPECT_EQ(board->color, (Color{0.85f, 0.85f, 0.85f, 1.0f}));
}

TEST_F(ToastMessageTest, ZeroDurationHidesWithinTheCall) {
  toast_->Show("gone", ToastMessage::ToastStyle::Negative, 0.0f);
  // Checked without a frame step: with no time to run, the toast must be hidden before Show
  // returns.
  EXPECT_FALSE(toast_->IsShown());
}

}  // namespace
}  // namespace thornveil
