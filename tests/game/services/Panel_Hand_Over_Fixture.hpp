#pragma once
// The what's-new and more-games panels on a canvas, with their hand-overs to the offline income
// panel counted: each asks for it when it closes, unless the other one is to follow.
#include "engine/core/Event.hpp"
#include "game/services/MoreGamesPanel.hpp"
#include "game/services/WhatNewPanel.hpp"
#include "tests/game/presentation/Panel_Builder.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::testing {

class Panel_Hand_Over_Fixture : public EngineTest {
 protected:
  Panel_Hand_Over_Fixture() {
    WhatNewPanel::Instance.Reset();
    MoreGamesPanel::Instance.Reset();
    MoreGamesPanel::isFromWhatNewPanel = false;
    canvas_ = MakeCanvas();
    whatNew_ = WhatNewPanel::onAutoOpenPassiveIncomePanel().Subscribe([this] { ++whatNewOpens_; });
    moreGames_ = MoreGamesPanel::onAutoOpenPassiveIncomePanel().Subscribe([this] { ++moreGamesOpens_; });
  }
  engine::GameObject* canvas_ = nullptr;
  int whatNewOpens_ = 0, moreGamesOpens_ = 0;
  engine::Subscription whatNew_, moreGames_;
};

}  // namespace thornveil::testing
