/*
 * Closes the more-games panel twice, once opened on its own and once from the what's-new panel,
 * and counts the requests for the offline income panel.
 */
#include "game/services/MoreGamesPanel.hpp"

#include <gtest/gtest.h>

#include "tests/game/services/Panel_Hand_Over_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;

class MoreGamesClosingTest : public testing::Panel_Hand_Over_Fixture {};

TEST_F(MoreGamesClosingTest, TheMoreGamesPanelHandsOverOnlyWhenTheWhatsNewPanelOpenedIt) {
  Button* close = nullptr;
  auto* panel = testing::MakePanel<MoreGamesPanel>(canvas_, "MoreGames", &close);
  StepFrames(1);
  for (bool fromWhatNew : {false, true}) {
    SCOPED_TRACE(fromWhatNew);
    MoreGamesPanel::isFromWhatNewPanel = fromWhatNew;
    panel->ShowPanel();
    close->Click();
    StepSeconds(1.0);
    EXPECT_FALSE(panel->IsAnyPanelOpen());
    // Closing clears the flag, so a later opening does not inherit it.
    EXPECT_FALSE(MoreGamesPanel::isFromWhatNewPanel);
  }
  // Two closings add up to one request.
  EXPECT_EQ(moreGamesOpens_, 1);
  EXPECT_EQ(whatNewOpens_, 0);
}

}  // namespace
}  // namespace thornveil
