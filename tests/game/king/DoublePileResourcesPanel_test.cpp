#include "game/king/DoublePileResourcesPanel.hpp"

#include <gtest/gtest.h>

#include "game/king/King_Tap.hpp"
#include "tests/game/king/King_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;

// The offer stays closed behind the king's tap; these tests open it directly, with five wood and
// two stone on the throne's floor.
class DoublePileResourcesPanelTest : public testing::KingTest {
 protected:
  DoublePileResourcesPanelTest() {
    DoublePileResourcesPanel::Instance.Reset();
    tap_ = king_->AddComponent<King_Tap>();
    panel_ = testing::MakePanel<DoublePileResourcesPanel>(canvas_, "DoublePile");
    collections_ = King_Tap::onTapEvent().Subscribe([this] { ++collections; });
  }
  void Offer() {
    Inv().FloorStore(5, CurrencyType::Wood);
    Inv().FloorStore(2, CurrencyType::Stone);
    panel_->SetupKingTap(tap_);
    panel_->Open(0, 5, 2, 0, 0, 0);
  }

  King_Tap* tap_ = nullptr;
  DoublePileResourcesPanel* panel_ = nullptr;
  int collections = 0;
  Subscription collections_;
};

// Whatever follows the first answer, one collection: a later delivery is never doubled by a
// stale advert answer, nor collected by a second tap of the offer.
TEST_F(DoublePileResourcesPanelTest, TheOfferCollectsOnceByItsFirstAnswer) {
  enum Press { Collect, AdWatched, AdFailed };
  struct Case {
    const char* name;
    std::vector<Press> presses;
    int wood, stone;
    bool open;
  } cases[] = {
      {"collect", {Collect}, 5, 2, false},
      {"advert watched", {AdWatched}, 10, 4, false},
      {"advert failed", {AdFailed}, 0, 0, true},
      {"advert failed, then collect", {AdFailed, Collect}, 8, 2, false},
      {"collect, then the advert answers", {Collect, AdWatched}, 5, 2, false},
      {"advert watched, then collect", {AdWatched, Collect}, 10, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Inv().wood_Inventory.storageAmount = 0;
    Inv().stone_Inventory.storageAmount = 0;
    collections = 0;
    Offer();
    ASSERT_TRUE(panel_->IsAnyPanelOpen());
    for (Press press : c.presses) {
      // A delivery lands while the offer is up: only the first answer's collection may take it.
      if (press != c.presses.front()) Inv().FloorStore(3, CurrencyType::Wood);
      if (press == Collect) panel_->OnNoAdButtonTap();
      if (press == AdWatched) panel_->OnAdSuccess(true);
      if (press == AdFailed) panel_->OnAdSuccess(false);
    }
    StepFrames(60);
    EXPECT_EQ(Inv().GetStorageAmount(CurrencyType::Wood), c.wood);
    EXPECT_EQ(Inv().GetStorageAmount(CurrencyType::Stone), c.stone);
    EXPECT_EQ(collections, c.wood > 0 ? 1 : 0);
    EXPECT_EQ(panel_->IsAnyPanelOpen(), c.open);
    panel_->HideNow();
    Inv().wood_Inventory.onTheFloorAmount = 0;
    Inv().stone_Inventory.onTheFloorAmount = 0;
    StepFrames(1);
  }
}

}  // namespace
}  // namespace thornveil
