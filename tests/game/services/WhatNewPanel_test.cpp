#include "game/services/WhatNewPanel.hpp"

#include <gtest/gtest.h>

#include "game/services/MoreGamesPanel.hpp"
#include "tests/game/presentation/Panel_Builder.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class WhatNewClosingTest : public testing::EngineTest {
 protected:
  WhatNewClosingTest() {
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

TEST_F(WhatNewClosingTest, ClosingTheWhatsNewPanelHidesItAndAsksForTheOfflineIncome) {
  Button* close = nullptr;
  auto* panel = testing::MakePanel<WhatNewPanel>(canvas_, "WhatNew", &close);
  StepFrames(1);
  panel->ShowPanel();
  close->Click();
  EXPECT_EQ(whatNewOpens_, 1);
  EXPECT_EQ(moreGamesOpens_, 0);
  StepSeconds(1.0);
  EXPECT_FALSE(panel->IsAnyPanelOpen());

  // Skipped when already shown in this run: the same hand-over without the panel showing.
  panel->SkipToShow();
  EXPECT_EQ(whatNewOpens_, 2);
}

}  // namespace
}  // namespace thornveil
