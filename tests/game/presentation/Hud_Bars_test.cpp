/*
 * Checks when the HUD's bars and main menu show and hide. Taps and direct calls both end in the
 * lower panel, which shows its parts at once but hides the menu in two stages, so a show in
 * between can still cancel the switch-off. Cutscenes, the museum and camera zoom switching block
 * taps through shared flags. The last test covers the resource bar, where placeholders vanish for
 * good once a currency was held and the extra currencies open by themselves a single time.
 */
#include <gtest/gtest.h>

#include "game/autobattler/AutoBattlerController.hpp"
#include "game/museum/Museum.hpp"
#include "game/presentation/cutscenes/Cutscene.hpp"
#include "game/presentation/panels/Lower_Panel.hpp"
#include "game/presentation/flow/Play_Scene_Controller.hpp"
#include "game/presentation/hud/Resource_Bar.hpp"
#include "game/presentation/input/Touch_Tap.hpp"
#include "tests/game/presentation/Hud_Fixture.hpp"

namespace thornveil {
namespace {

using testing::HudTest;

class BarsTest : public HudTest {
 protected:
  BarsTest() {
    Lower_Panel::Instance.Reset();
    auto* o = engine::GameObject::Create("LowerPanel", canvas_, false);
    upper_ = engine::GameObject::Create("Upper", o, false);
    lower_ = engine::GameObject::Create("Lower", o, false);
    menu_ = engine::GameObject::Create("Menu", o);
    panel_ = o->AddComponent<Lower_Panel>();
    panel_->_upperBar = upper_;
    panel_->_lowerBar = lower_;
    panel_->_mainMenu = menu_;
    // Activated last, when the bars and the menu are assigned. The two bars start switched off and
    // the menu switched on.
    o->SetActive(true);
  }
  engine::GameObject *upper_ = nullptr, *lower_ = nullptr, *menu_ = nullptr;
  Lower_Panel* panel_ = nullptr;
};

TEST_F(BarsTest, TapShowsTheBarsAndAQuietSpellHidesTheMenuHalfASecondLater) {
  // The upper bar stays hidden until its first show is recorded in the save, so the record is set
  // here for the tap to bring up both bars.
  save_.isShowUpperPanelFirstTime = 1;
  Touch_Tap::onAnyTap.Raise({0, 0, 0});
  EXPECT_TRUE(upper_->ActiveSelf());
  EXPECT_TRUE(lower_->ActiveSelf());
  EXPECT_TRUE(menu_->ActiveSelf());
  StepSeconds(Lower_Panel::DEFAULT_TIME_TO_HIDE_MENU + 0.1);
  EXPECT_TRUE(menu_->ActiveSelf());  // hiding started; the menu goes off 0.5 s later
  StepSeconds(0.5);
  EXPECT_FALSE(menu_->ActiveSelf());
}

TEST_F(BarsTest, ShowBetweenHideAndSwitchOffKeepsTheMenu) {
  panel_->SetActiveMainMenu(false, Lower_Panel::PanelControl::Both, false);
  // The hide would switch the menu off at 0.5 seconds. The show arrives at 0.3, and the check at
  // 0.8 is past the point where an uncancelled hide would have struck.
  StepSeconds(0.3);
  panel_->SetActiveMainMenu(true, Lower_Panel::PanelControl::Both, false);
  StepSeconds(0.5);
  EXPECT_TRUE(menu_->ActiveSelf());
}

TEST_F(BarsTest, BlockingStatesFreezeTheBarsUnlessForced) {
  // Pointers to the stored values let one loop set each flag and clear it again, so a single state
  // blocks at a time.
  bool* flags[] = {&Cutscene::isUsing.Get(), &Museum::isUsing.Get(),
                   &Play_Scene_Controller::isCameraZoomWorldSwitching.Get()};
  for (bool* flag : flags) {
    // The bar is switched off first, so a tap that got through would be seen turning it on.
    lower_->SetActive(false);
    *flag = true;
    Touch_Tap::onAnyTap.Raise({0, 0, 0});
    EXPECT_FALSE(lower_->ActiveSelf());
    *flag = false;
  }
}

TEST_F(BarsTest, UpperBarWaitsForItsFirstShowAndTheMuseumNeverKeepsTheLowerBar) {
  panel_->SetActiveMainMenu(true, Lower_Panel::PanelControl::Both, false);
  EXPECT_FALSE(upper_->ActiveSelf());
  panel_->ShowUpperBarForFirstTime();
  EXPECT_EQ(save_.isShowUpperPanelFirstTime, 1);
  EXPECT_TRUE(upper_->ActiveSelf());
  Museum::isUsing = true;
  // The lower bar was on from the first call. Even with the last argument set to force the change,
  // a show inside the museum ends with that bar off.
  panel_->SetActiveMainMenu(true, Lower_Panel::PanelControl::Both, true);
  EXPECT_FALSE(lower_->ActiveSelf());
}

TEST_F(HudTest, ResourceBarPlaceholdersStayHiddenOnceACurrencyWasHad) {
  Resource_Bar::Instance.Reset();
  auto* o = engine::GameObject::Create("ResourceBar", canvas_, false);
  auto* bar = o->AddComponent<Resource_Bar>();
  auto* stone = engine::GameObject::Create("StoneMystery", o);
  auto* gem = engine::GameObject::Create("GemMystery", o);
  bar->stoneMystery = stone;
  bar->gemMystery = gem;
  auto* extra = engine::GameObject::Create("Extra", o);
  auto* closed = engine::GameObject::Create("Closed", o);
  bar->objAdditionalCurrencyBars = {engine::Handle<engine::GameObject>(extra)};
  bar->objDropdownClosed = closed;
  bar->rt = engine::RectTransform::Of(*o);
  o->SetActive(true);

  bar->Refresh();
  EXPECT_TRUE(stone->ActiveSelf());
  Inv().StorageStore(5, CurrencyType::Stone);
  bar->Refresh();
  EXPECT_FALSE(stone->ActiveSelf());
  EXPECT_TRUE(gem->ActiveSelf());
  // The stone is back to zero, so the placeholder would return if the bar looked at the current
  // amount alone.
  Inv().StorageUse(5, CurrencyType::Stone, false);
  bar->Refresh();
  EXPECT_FALSE(stone->ActiveSelf());  // seen stays set

  bar->OnAdditionalCurrencyBarGain();
  EXPECT_TRUE(extra->ActiveSelf());
  EXPECT_FALSE(closed->ActiveSelf());
  EXPECT_FLOAT_EQ(bar->rt->sizeDelta.y, Resource_Bar::EXPANDED_HEIGHT);
  // The bar is open at this point, so the toggle closes it: the extra currencies go off and the
  // height drops to the collapsed value.
  bar->OnToggle();
  EXPECT_FALSE(extra->ActiveSelf());
  EXPECT_FLOAT_EQ(bar->rt->sizeDelta.y, Resource_Bar::COLLAPSE_HEIGHT);
  bar->OnAdditionalCurrencyBarGain();  // opens by itself only once
  EXPECT_FALSE(extra->ActiveSelf());
}

}  // namespace
}  // namespace thornveil
