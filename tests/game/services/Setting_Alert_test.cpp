/*
 * Checks the badge on the settings button, which shows how many follow rewards are left once the
 * tutorial is done. The count comes from the save's list of followed channels, and the badge has
 * two forms: a number, or a special object for exactly one. Four events from other parts of the
 * game refresh it, and each is raised in turn.
 */
#include "game/services/Setting_Alert.hpp"

#include "engine/ui/Text.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/presentation/cutscenes/Cutscene.hpp"
#include "game/presentation/panels/Setting_Events.hpp"
#include "game/services/WhatNewPanel.hpp"
#include "game/world/World_Controller.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class SettingAlertTest : public testing::EngineTest {
 protected:
  SettingAlertTest() {
    SaveStatic::SetSave(&save_);
    auto* o = GameObject::Create("Alert", nullptr, false);
    alert_ = o->AddComponent<Setting_Alert>();
    // The child objects and the text are wired before activation, because the alert hides its
    // badge when it wakes up.
    alert_->objAlert = GameObject::Create("Badge", o);
    alert_->_alertAmountObject = GameObject::Create("Amount", o);
    alert_->_alertJustOneObject = GameObject::Create("JustOne", o);
    alert_->_alertCountText = alert_->_alertAmountObject->AddComponent<Text>();
    o->SetActive(true);
  }
  ~SettingAlertTest() override { SaveStatic::SetSave(nullptr); }
  bool Shown() const { return alert_->objAlert->ActiveSelf(); }

  Save save_;
  Setting_Alert* alert_ = nullptr;
};

TEST_F(SettingAlertTest, HiddenWhenCreated) { EXPECT_FALSE(Shown()); }

struct BadgeCase {
  const char* name;
  bool tutorialDone;
  std::vector<int> followed;
  bool shown;
  const char* text;
  bool singleForm;
};

TEST_F(SettingAlertTest, ShowsTheRewardsLeftOnceTheTutorialIsDone) {
  // There are three rewards: none followed leaves 3, following 1 and 2 leaves 1 and switches to
  // the single form, and following 1, 2 and 4 leaves nothing to show.
  const BadgeCase cases[] = {
      {"none taken", true, {}, true, "3", false},
      {"two taken", true, {1, 2}, true, "1", true},
      {"all taken", true, {1, 2, 4}, false, "", false},
      {"before the tutorial", false, {}, false, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    save_.tutorial_Inventory.datas = {{1, 3, c.tutorialDone}};
    save_.socialMediaFollowed = c.followed;
    // Hidden first, so a badge left over from the previous case cannot pass for this one.
    alert_->Hide();
    alert_->OnRefreshNotification(0);
    EXPECT_EQ(Shown(), c.shown);
    // Text and form are not compared for a hidden badge, as they may still hold the previous
    // case's state.
    if (!c.shown) continue;
    EXPECT_EQ(alert_->_alertCountText->text(), c.text);
    EXPECT_EQ(alert_->_alertJustOneObject->ActiveSelf(), c.singleForm);
    EXPECT_EQ(alert_->_alertAmountObject->ActiveSelf(), !c.singleForm);
  }
}

TEST_F(SettingAlertTest, RefreshesOnEveryEventItListensTo) {
  // Tutorial done and nothing followed: any refresh has to show the badge, so a badge that stays
  // hidden means the event was not heard.
  save_.tutorial_Inventory.datas = {{1, 3, true}};
  const std::vector<std::pair<const char*, std::function<void()>>> events = {
      {"zones spawned", [] { World_Controller::onZoneSpawnDone().Raise(); }},
      {"settings follow", [] { Setting_Events::onFollowSocialMedia().Raise(1); }},
      {"what's new follow", [] { WhatNewPanel::onFollowSocialMedia().Raise(2); }},
      {"cut-scene end", [] { Cutscene::onEndCutscene().Raise(); }},
  };
  for (const auto& [name, raise] : events) {
    SCOPED_TRACE(name);
    alert_->Hide();
    raise();
    EXPECT_TRUE(Shown());
  }
}

}  // namespace
}  // namespace thornveil
