/*
 * Checks the marker that stands in for a request bubble while storage cannot pay, and the red
 * cross on the same marker. SetupBubble hides the request and shows the shortfall; later storage
 * changes update the amount, or restore the request and run the callback. The fixture wires the
 * marker's parts while its owner is inactive and activates the owner last.
 */
#include "game/presentation/bubbles/NotEnoughCostBubble.hpp"

#include <gtest/gtest.h>

#include "tests/game/presentation/Hud_Fixture.hpp"

namespace thornveil {
namespace {

using testing::HudTest;

class NotEnoughTest : public HudTest {
 protected:
  NotEnoughTest() {
    request_ = engine::GameObject::Create("RequestBubble");
    requestCanvas_ = request_->AddComponent<engine::Canvas>();
    auto* o = engine::GameObject::Create("NotEnough", nullptr, false);
    marker_ = engine::GameObject::Create("Marker", o, false);
    amount_ = engine::GameObject::Create("Amount", marker_);
    cross_ = engine::GameObject::Create("Cross", marker_);
    bubble_ = o->AddComponent<NotEnoughCostBubble>();
    bubble_->objNotEnoughCostBubble = marker_;
    bubble_->objAmountBubble = amount_;
    bubble_->objXBubble = cross_;
    bubble_->_amountNeededText = amount_->AddComponent<engine::Text>();
    o->SetActive(true);
  }
  engine::GameObject* request_ = nullptr;
  engine::Canvas* requestCanvas_ = nullptr;
  engine::GameObject *marker_ = nullptr, *amount_ = nullptr, *cross_ = nullptr;
  NotEnoughCostBubble* bubble_ = nullptr;
};

TEST_F(NotEnoughTest, ShowsTheMissingAmountAndRestoresOnceWhenStorageCanPay) {
  Inv().StorageStore(30, CurrencyType::Wood);
  int calls = 0;
  // 50 needed less 30 stored leaves 20 on the marker. The request object stays active but is
  // hidden twice over, by its disabled canvas and by a scale of 0, so both must be restored later.
  bubble_->SetupBubble(request_, request_, nullptr, 50, CurrencyType::Wood, [&] { ++calls; }, true);
  EXPECT_TRUE(marker_->ActiveSelf());
  EXPECT_TRUE(bubble_->IsNotEnoughCostAmountBubbleActived());
  EXPECT_EQ(bubble_->_amountNeededText->text(), "20");
  EXPECT_FALSE(requestCanvas_->Enabled());
  EXPECT_EQ(request_->transform().LocalScale(), glm::vec3(0.0f));

  Inv().StorageStore(10, CurrencyType::Wood);  // still short: the amount follows
  EXPECT_EQ(bubble_->_amountNeededText->text(), "10");
  EXPECT_EQ(calls, 0);

  Inv().StorageStore(15, CurrencyType::Wood);  // 55 now pays 50
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(requestCanvas_->Enabled());
  EXPECT_EQ(request_->transform().LocalScale(), glm::vec3(1.0f));
  bubble_->HideBubble();  // what the owner does in its callback
  // More stock after hiding must not run the callback again, or the owner would handle the same
  // request twice.
  Inv().StorageStore(100, CurrencyType::Wood);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(marker_->ActiveSelf());
}

// The marker waits for Stone, yet a change in Food is enough: a storage change makes it look at
// its request, and it hides if that is no longer active.
TEST_F(NotEnoughTest, MarkerWhoseBubbleWentAwayHidesAtTheNextChange) {
  bubble_->SetupBubble(request_, request_, nullptr, 50, CurrencyType::Stone, [] {}, false);
  request_->SetActive(false);
  Inv().StorageStore(1, CurrencyType::Food);
  EXPECT_FALSE(marker_->ActiveSelf());
}

TEST_F(NotEnoughTest, RedCrossShowsForItsTimeInGameTime) {
  // The checks at 0.9 s and 1.1 s enclose the one second asked for. The amount stays hidden while
  // the cross shows.
  bubble_->ShowXBubble(request_, 1.0f);
  EXPECT_TRUE(cross_->ActiveSelf());
  EXPECT_FALSE(amount_->ActiveSelf());
  StepSeconds(0.9);
  EXPECT_TRUE(cross_->ActiveSelf());
  StepSeconds(0.2);
  EXPECT_FALSE(cross_->ActiveSelf());
}

}  // namespace
}  // namespace thornveil
