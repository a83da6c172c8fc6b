#include "game/services/WhatNewPanel.hpp"

#include <gtest/gtest.h>

#include "tests/game/services/Panel_Hand_Over_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;

class WhatNewClosingTest : public testing::Panel_Hand_Over_Fixture {};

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
