/*
 * Raises the panel's opt-out and opt-in buttons in turn and checks the stored preference, the
 * announcement and the closing.
 */
#include "game/shop/DoNotSellPanel.hpp"

#include "engine/prefs/Prefs.hpp"
#include "game/foundation/Save.hpp"
#include "tests/game/shop/Do_Not_Sell_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;

class DoNotSellPanelTest : public testing::Do_Not_Sell_Fixture {
 protected:
  DoNotSellPanelTest() {
    sub_ = DoNotSellPanel::onDoNotSellSelect().Subscribe([this] { ++selects_; });
  }

  int selects_ = 0;
  Subscription sub_;
};

TEST_F(DoNotSellPanelTest, EachChoiceIsStoredAnnouncedAndClosesThePanel) {
  struct Case {
    const char* name;
    bool optOut;
    int stored;
  };
  // Opting out runs first, so the 0 expected after opting in has to replace a stored 1.
  for (const Case& c : {Case{"opt out", true, 1}, Case{"opt in", false, 0}}) {
    SCOPED_TRACE(c.name);
    panel_->ShowPanel();
    const int before = selects_;
    (c.optOut ? panel_->_optOutButton : panel_->_optInButton)->onClick.Raise();
    EXPECT_EQ(Prefs::GetInt("DO_NOT_SELL"), c.stored);
    EXPECT_EQ(selects_, before + 1);
    // Closing takes time, so the panel is asked after 0.6 seconds.
    StepSeconds(0.6);
    EXPECT_FALSE(panel_->IsAnyPanelOpen());
  }
}

}  // namespace
}  // namespace thornveil
