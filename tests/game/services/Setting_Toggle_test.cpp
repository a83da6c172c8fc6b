/*
 * Checks the do-not-sell toggle together with the panel it opens. The fixture builds an object
 * carrying the toggle, its on and off buttons and the object shown for the on state, while the
 * panel comes from the base fixture. The world-start event must leave panel and preference
 * untouched, whereas a tap on the off button leads to the panel, whose opt-out button writes the
 * choice that the toggle then displays.
 */
#include "game/services/Setting_Toggle.hpp"

#include "engine/prefs/Prefs.hpp"
#include "engine/ui/Button.hpp"
#include "game/foundation/Save.hpp"
#include "game/shop/DoNotSellPanel.hpp"
#include "game/world/World_Controller.hpp"
#include "tests/game/shop/Do_Not_Sell_Fixture.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class DoNotSellToggleTest : public testing::Do_Not_Sell_Fixture {
 protected:
  DoNotSellToggleTest() {
    // Created inactive and activated only after the fields are filled, so the toggle does not
    // become active half wired.
    auto* o = GameObject::Create("DoNotSell", nullptr, false);
    toggle_ = o->AddComponent<Setting_Toggle>();
    toggle_->isDoNotSell = true;
    on_ = GameObject::Create("On", o);
    toggle_->objsToggleOn = {on_};
    toggle_->btnOn = on_->AddComponent<Button>();
    toggle_->btnOff = GameObject::Create("Off", o)->AddComponent<Button>();
    o->SetActive(true);
  }
  Setting_Toggle* toggle_ = nullptr;
  GameObject* on_ = nullptr;
};

TEST_F(DoNotSellToggleTest, TheWorldStartNeverOpensThePanel) {
  World_Controller::onInit().Raise();
  // Two frames pass so that an opening deferred to a later frame would also be caught.
  StepFrames(2);
  EXPECT_FALSE(panel_->IsAnyPanelOpen());
  EXPECT_FALSE(Prefs::HasKey("DO_NOT_SELL"));
  EXPECT_FALSE(on_->ActiveSelf());
}

TEST_F(DoNotSellToggleTest, ATapOpensThePanelWhoseChoiceTheToggleThenShows) {
  toggle_->btnOff->onClick.Raise();
  StepFrames(1);
  ASSERT_TRUE(panel_->IsAnyPanelOpen());
  EXPECT_FALSE(Prefs::HasKey("DO_NOT_SELL"));  // the panel stores the choice, not the toggle
  panel_->_optOutButton->onClick.Raise();
  EXPECT_EQ(Save::isDoNotSell(), 1);
  EXPECT_TRUE(on_->ActiveSelf());
}

}  // namespace
}  // namespace thornveil
