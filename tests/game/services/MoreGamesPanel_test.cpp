#include "game/services/MoreGamesPanel.hpp"

#include <gtest/gtest.h>

#include "game/services/WhatNewPanel.hpp"
#include "tests/game/presentation/Panel_Builder.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class MoreGamesClosingTest : public testing::EngineTest {
 protected:
  MoreGamesClosingTest() {
    WhatNewPanel::Instance.Reset();
    MoreGamesPanel::Instance.Reset();
    MoreGamesPanel::isFromWhatNewPanel = false;
    canvas_ = testing::MakeCanvas();
    whatNew_ = WhatNewPanel::onAutoOpenPassiveIncomePanel().Subscribe([this] { ++whatNewOpens_; });
    moreGames_ = MoreGamesPanel::onAutoOpenPassiveIncomePanel().Subscribe([this] { ++moreGamesOpens_; });
  }
  GameObject* canvas_ = nullptr;
  int whatNewOpens_ = 0, moreGamesOpens_ = 0;
  Subscription whatNew_, moreGames_;
};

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
    EXPECT_FALSE(MoreGamesPanel::isFromWhatNewPanel);
  }
  EXPECT_EQ(moreGamesOpens_, 1);
  EXPECT_EQ(whatNewOpens_, 0);
}

}  // namespace
}  // namespace thornveil
