#include "game/world/Portal_Item.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/game/world/Portal_Panel_Fixture.hpp"

namespace thornveil {
namespace {

class PortalItemTest : public testing::PortalMap {};

// What one world's item shows for its row and record; the map lists world 0 (current) too.
TEST_F(PortalItemTest, AnItemShowsTheStateOfItsWorldsRowAndRecord) {
  enum class Row { None, Seen, Paid, Unlocked };
  struct Case {
    const char* name;
    Row row;
    bool hasRecord;
    int workers;
    float discovery;
    int currentWorld;  // as the refresh is told; -1 for the save's
    const char* state;
    const char* percentage;  // empty: not written
  };
  const Case cases[] = {
      {"no row", Row::None, false, 0, 0.0f, -1, "locked", ""},
      {"seen at its portal", Row::Seen, false, 0, 0.0f, -1, "locked", ""},
      {"paid but not unlocked with a token", Row::Paid, true, 2, 0.5f, -1, "locked", ""},
      {"unlocked, never visited", Row::Unlocked, false, 0, 0.0f, -1, "new", ""},
      {"unlocked, a record without workers", Row::Unlocked, true, 0, 0.2f, -1, "new", ""},
      {"visited", Row::Unlocked, true, 1, 0.374f, -1, "unlocked", "37%"},
      {"visited and chosen as the next current", Row::Unlocked, true, 1, 0.374f, 1, "current", "37%"},
      {"visited, all discovered", Row::Unlocked, true, 3, 1.0f, -1, "unlocked", "100%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Save& save = Loaded();
    save.portal_Inventory.datas.erase(save.portal_Inventory.datas.begin() + 1, save.portal_Inventory.datas.end());
    save.datas.erase(save.datas.begin() + 1, save.datas.end());
    if (c.row != Row::None) save.portal_Inventory.AddData(1);
    if (c.row == Row::Paid) save.portal_Inventory.GetData(1)->isUnlockedFake = true;
    if (c.row == Row::Unlocked) save.portal_Inventory.Unlock(1);
    if (c.hasRecord) {
      save.InitializeWorldData(1, 0);
      for (int i = 0; i < c.workers; ++i) AddWorker(*save.GetWorldData(1));
      save.GetWorldData(1)->discoveryPercentage = c.discovery;
    }
    Portal_Item& item = *items_[1];
    item._discoveryPercentageTexts[0]->SetText("");
    item.Refresh(c.currentWorld);
    EXPECT_EQ(ShownState(item), c.state);
    EXPECT_EQ(item._discoveryPercentageTexts[0]->text(), c.percentage);
  }
}

TEST_F(PortalItemTest, TheCurrentWorldShowsAsCurrentUntilAnotherIsChosenAndTheFourthStaysLocked) {
  items_[0]->Refresh(-1);
  EXPECT_EQ(ShownState(*items_[0]), "current");
  items_[0]->Refresh(2);
  EXPECT_EQ(ShownState(*items_[0]), "unlocked");
  items_[3]->Refresh(-1);
  EXPECT_EQ(ShownState(*items_[3]), "locked");
}

// A tap tells the map which world it was and whether the world still needs a token: a row
// only paid at its portal does.
TEST_F(PortalItemTest, ATapRaisesTheWorldAndWhetherItIsLocked) {
  std::vector<std::pair<int, bool>> taps;
  subscriptions_ += Portal_Item::onPortalMinimapTap().Subscribe(
      [&](const Portal_Data* data, bool isLocked) { taps.emplace_back(data->worldIndex, isLocked); });
  Save& save = Loaded();
  save.portal_Inventory.AddData(1);
  save.portal_Inventory.GetData(1)->isUnlockedFake = true;
  save.portal_Inventory.AddData(2);
  save.portal_Inventory.Unlock(2);
  OpenMap();
  for (Portal_Item* item : items_) {
    // A locked world's tap turns the map to its unlock page.
    panel_->OpenMiniMapPanel();
    item->btn->Click();
  }
  EXPECT_EQ(taps, (std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {2, false}, {3, true}}));
}

}  // namespace
}  // namespace thornveil
