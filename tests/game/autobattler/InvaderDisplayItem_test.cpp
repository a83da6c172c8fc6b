#include "game/autobattler/InvaderDisplayItem.hpp"

#include <gtest/gtest.h>

#include "engine/ui/Text.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// A row with three pictures, as the report's row template makes it.
class InvaderDisplayItemTest : public testing::EngineTest {
 protected:
  InvaderDisplayItemTest() {
    GameObject* row = GameObject::Create("Row", nullptr, false);
    item_ = row->AddComponent<InvaderDisplayItem>();
    item_->_amountText = GameObject::Create("Amount", row)->AddComponent<Text>();
    item_->_adHintObject = GameObject::Create("AdHint", row);
    for (int i = 0; i < 3; ++i)
      item_->_displays.emplace_back(GameObject::Create("Icon", row, false)->AddComponent<ShopContentDisplay>());
  }
  InvaderDisplayItem* item_ = nullptr;
};

TEST_F(InvaderDisplayItemTest, WorkersStandOncePerKindOrOncePerUnitUpToThePictures) {
  struct Case {
    bool isOnePerKind;
    int amount;
    int pictures;
  } cases[] = {{false, 1, 1}, {false, 2, 2}, {false, 5, 3}, {true, 3, 1}, {false, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "one per kind " << c.isOnePerKind << " amount " << c.amount);
    item_->IS_SHOW_ONE_WORKER_IF_SAME_CLASS = c.isOnePerKind;
    item_->ShowWorker(nullptr, c.amount);
    EXPECT_EQ(item_->ShownIcons(), c.pictures);
    EXPECT_EQ(item_->_amountText->text(), "x" + std::to_string(c.amount));
    EXPECT_FALSE(item_->IsAdHint());
    EXPECT_TRUE(item_->gameObject().ActiveSelf());
    for (int i = 0; i < c.pictures; ++i)
      EXPECT_EQ(item_->_displays[static_cast<std::size_t>(i)]->informationType,
                ShopContentDisplay::InformationType::Worker);
  }
}

// Without a display record (no database here) a currency shows its amount only, even on a row
// that pictured three workers before; a chest without its drop record does the same.
TEST_F(InvaderDisplayItemTest, WithoutARecordARowShowsItsAmountOnlyAndMarksTheAdvertsRow) {
  for (bool isAd : {false, true}) {
    item_->ShowWorker(nullptr, 3);
    item_->ShowResource(CurrencyType::Gem, 25, isAd);
    EXPECT_EQ(item_->ShownIcons(), 0);
    EXPECT_EQ(item_->_amountText->text(), "x25");
    EXPECT_EQ(item_->IsAdHint(), isAd);
  }
  item_->ShowChest(nullptr, 2);
  EXPECT_EQ(item_->ShownIcons(), 0);
  EXPECT_EQ(item_->_amountText->text(), "x2");
  EXPECT_FALSE(item_->IsAdHint());
}

}  // namespace
}  // namespace thornveil
