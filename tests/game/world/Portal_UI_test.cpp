#include "game/world/Portal_UI.hpp"

#include <gtest/gtest.h>

#include "game/presentation/panels/PanelSpawner.hpp"
#include "tests/game/world/Portal_Panel_Fixture.hpp"

namespace thornveil {
namespace {

class PortalUITest : public testing::PortalMap {};

// The HUD button asks for the world map and opens it on its map page, every opened world then
// counted as looked at.
TEST_F(PortalUITest, TheHudButtonOpensTheWorldMapAndMarksTheOpenedWorldsSeen) {
  Save& save = Loaded();
  save.portal_Inventory.AddData(1);
  save.portal_Inventory.GetData(1)->isUnlockedFake = true;
  ASSERT_EQ(save.portal_Inventory.UnseenCount(), 2);
  engine::GameObject::Create("PanelSpawner")->AddComponent<PanelSpawner>();
  auto* o = engine::GameObject::Create("WorldMapButton", nullptr, false);
  auto* button = o->AddComponent<Portal_UI>();
  button->btn = o->AddComponent<engine::Button>();
  o->SetActive(true);
  StepFrames(1);
  ASSERT_FALSE(panel_->IsShown());
  button->btn->Click();
  StepFrames(1);
  EXPECT_TRUE(panel_->IsShown());
  EXPECT_TRUE(panel_->objMiniMapPanel->ActiveSelf());
  EXPECT_FALSE(panel_->objUnlockPanel->ActiveSelf());
  EXPECT_EQ(ShownState(*items_[0]), "current");
  EXPECT_EQ(ShownState(*items_[1]), "locked");
  EXPECT_EQ(save.portal_Inventory.UnseenCount(), 0);
}

// The run summary's portals: the save's worlds and tokens, its rows and the warp flags.
TEST_F(PortalUITest, TheSummaryNamesTheCurrentWorldTokensRowsAndFlags) {
  Save& save = Loaded();
  save.portalToken = 2;
  EXPECT_EQ(Portal_Panel::SummaryJson(),
            "{\"currentWorld\":0,\"tokens\":2,\"rows\":[{\"worldIndex\":0,\"isUnlocked\":true,"
            "\"isUnlockedFake\":false,\"isSeen\":false,\"isComplete\":false}],\"isPortalWarping\":false,"
            "\"isPanelWarping\":false,\"lastStartSeconds\":0,\"lastStartWorldSeconds\":[0,-1,-1]}");
}

}  // namespace
}  // namespace thornveil
