/*
 * Checks the bubbles and pop-ups that float over the world: when they hide, what they show and how
 * they are reused. They run on different clocks, which the tests tell apart by changing the game
 * speed: emoji bubbles follow game time, while message bubbles and the timer's dots ignore it.
 * Each test builds its objects by hand and steps the engine past the moment in question.
 */
#include <gtest/gtest.h>

#include "engine/assets/TemplateLibrary.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/bubbles/Action_Timer.hpp"
#include "game/presentation/bubbles/Bubble_Height.hpp"
#include "game/presentation/bubbles/EmojiBubblePooling.hpp"
#include "game/presentation/bubbles/Emoji_Bubble.hpp"
#include "game/presentation/bubbles/Message_Bubble.hpp"
#include "game/presentation/panels/World_Pop_Up.hpp"
#include "tests/support/New_Save.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using testing::EngineTest;

class BubblesTest : public EngineTest {
 protected:
  // Templates are registered globally, so they are dropped here and none reaches the next test.
  ~BubblesTest() override { engine::TemplateLibrary::Reset(); }
};

TEST_F(BubblesTest, EmojiHidesAfterItsTimeInGameTimeKeepsItsHeightAndCallsBackOnce) {
  // Kept inactive until the height component is linked, so the bubble does not wake half set up.
  auto* o = engine::GameObject::Create("Emoji", nullptr, false);
  auto* height = o->AddComponent<Bubble_Height>();
  height->_transform = o;
  auto* emoji = o->AddComponent<Emoji_Bubble>();
  emoji->_bubbleHeight = height;
  o->SetActive(true);
  int hides = 0;
  emoji->ShowEmoji(Emoji_Bubble::EmojiType::Sad, [&] { ++hides; }, 1.0f, nullptr, 10, 2.5f, 1.2f, 1.0f);
  EXPECT_TRUE(emoji->IsUsing());
  EXPECT_EQ(o->Layer(), 10);
  emoji->ShowEmoji(Emoji_Bubble::EmojiType::Happy, [&] { ++hides; }, 1.0f, nullptr, 10, 0.0f, 1.2f, 1.0f);
  EXPECT_FLOAT_EQ(height->height, 2.5f);  // 0 keeps the last height
  Debugger::SetGameSpeed(0.0f);
  StepSeconds(2.0);
  EXPECT_TRUE(emoji->IsUsing());  // game time stands still
  Debugger::SetGameSpeed(1.0f);
  // The bubble may be destroyed during the next step, so a handle that can tell is checked instead
  // of the raw pointer.
  engine::Handle<Emoji_Bubble> alive(emoji);
  StepSeconds(1.1);
  // A bubble no pool made is destroyed once hidden.
  EXPECT_TRUE(!alive || !alive->IsUsing());
  EXPECT_EQ(hides, 1);  // the second show replaced the first's callback
}

// An emoji whose icon is still loading keeps its picture off, neither the stand-in nor the last
// emoji shown, and shows the icon once it has arrived.
TEST_F(BubblesTest, AnEmojiStillLoadingShowsNothingUntilItsIconArrives) {
  Scriptable_Object_Holder* holder = testing::HolderWithNewSave([this] { StepFrames(1); });
  Game_Database& db = *holder->GameDatabase;
  db._sadEmoji.icons.icon = std::make_shared<engine::Sprite>(engine::Sprite{"", "emoji_sad"});
  auto* o = engine::GameObject::Create("Emoji");
  auto* emoji = o->AddComponent<Emoji_Bubble>();
  auto* picture = engine::GameObject::Create("Picture", o)->AddComponent<engine::SpriteRenderer>("bubble_emoji");
  emoji->_imgEmoji = picture;
  StepFrames(1);
  emoji->ShowEmoji(Emoji_Bubble::EmojiType::Sad, nullptr, 5.0f, nullptr, 0, 0.0f, 1.0f, 1.0f);
  EXPECT_TRUE(picture->Enabled());
  EXPECT_EQ(picture->spriteKey, "emoji_sad");
  // The database has no fighter icon yet, which plays the part of one still loading.
  emoji->ShowEmoji(Emoji_Bubble::EmojiType::Fighter, nullptr, 5.0f, nullptr, 0, 0.0f, 1.0f, 1.0f);
  StepFrames(2);
  EXPECT_FALSE(picture->Enabled()) << "not the last emoji while the fighter's loads";
  db._fighterEmoji.icons.icon = std::make_shared<engine::Sprite>(engine::Sprite{"", "emoji_fighter"});
  // The bubble is not shown again; it has to notice by itself that the icon has come.
  StepFrames(1);
  EXPECT_TRUE(picture->Enabled());
  EXPECT_EQ(picture->spriteKey, "emoji_fighter");
}

TEST_F(BubblesTest, MessageWithoutTimerStaysAndTimedOneHidesInFrameTime) {
  auto* o = engine::GameObject::Create("Speech");
  auto* text = o->AddComponent<engine::Text>();
  auto* msg = o->AddComponent<Message_Bubble>();
  msg->_messageTexts = {engine::Handle<engine::Text>(text)};
  // A time of 0 means no timer: the bubble stays visible, yet IsUsing() is false because nothing
  // is counting down.
  msg->SetMessageBubble(true, "Hello", 0.0f);
  StepSeconds(5.0);
  EXPECT_TRUE(o->ActiveSelf());
  EXPECT_FALSE(msg->IsUsing());
  Debugger::SetGameSpeed(0.0f);  // plain frame time: game speed does not hold it
  msg->SetMessageBubble(true, "Bye", 1.0f);
  EXPECT_EQ(text->text(), "Bye");
  StepSeconds(1.1);
  EXPECT_FALSE(o->ActiveSelf());
  EXPECT_EQ(text->text(), "");
}

TEST_F(BubblesTest, PopUpsGrowToTheMostShownAtOnceAndAreReused) {
  engine::TemplateLibrary::Register("popup", [](engine::GameObject& o) {
    auto* textObject = engine::GameObject::Create("Text", &o);
    auto* content = o.AddComponent<World_Pop_Up_Content>();
    content->_amountText = textObject->AddComponent<engine::Text>();
  });
  auto* popUps = engine::GameObject::Create("PopUps")->AddComponent<World_Pop_Up>();
  popUps->popUpTemplate = std::make_shared<engine::Template>(engine::Template{"popup", nullptr});
  for (int i = 0; i < 3; ++i) {
    popUps->ShowWorldPopUp({float(i), 0, 0}, "+5", nullptr, 1.0f);
    StepSeconds(0.2);
  }
  // The shows are 0.2 s apart and last 1 s. The first is only 0.6 s old here, so none could be
  // reused and three had to be made.
  EXPECT_EQ(popUps->UsingPopUps().size(), 3u);
  StepSeconds(1.0);
  EXPECT_EQ(popUps->FreePopUps().size(), 3u);
  World_Pop_Up_Content* first = popUps->FreePopUps().front().Get();
  popUps->ShowWorldPopUp({9, 0, 9}, "+1", nullptr, 1.0f);
  // The next show takes the front of the free list instead of making a fourth, and moves it to the
  // new place.
  EXPECT_EQ(popUps->UsingPopUps().front().Get(), first);
  EXPECT_EQ(popUps->FreePopUps().size(), 2u);
  EXPECT_EQ(first->transform().Position(), glm::vec3(9, 0, 9));
}

TEST_F(BubblesTest, ActionTimerDotsCycleOncePerSecondOfRealTime) {
  auto* o = engine::GameObject::Create("Timer", nullptr, false);
  auto* text = o->AddComponent<engine::Text>();
  auto* timer = o->AddComponent<Action_Timer>();
  timer->_messageText = text;
  o->SetActive(true);
  Debugger::SetGameSpeed(3.0f);  // dots ignore the game speed
  timer->SetText("Healing", true);
  std::vector<std::string> seen{text->text()};
  // The half second puts the samples at 1.5, 2.5, 3.5 and 4.5 s, away from the changes on the full
  // seconds, so a frame's rounding cannot alter the result. The fourth change returns to the bare
  // text.
  StepSeconds(0.5);  // sample between the steps
  for (int i = 0; i < 4; ++i) {
    StepSeconds(1.0);
    seen.push_back(text->text());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"Healing", "Healing.", "Healing..", "Healing...", "Healing"}));
  timer->SetTimeLeft(0.25f);
}

}  // namespace
}  // namespace thornveil
