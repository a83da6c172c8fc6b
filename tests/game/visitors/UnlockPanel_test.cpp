#include "game/visitors/UnlockPanel.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/loc/Localization.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/Dailyman_Controller.hpp"
#include "game/presentation/input/RapidTapFix.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// Adds up the game time of each frame, as every game timer counts it.
class GameTimeMeter : public Component {
 public:
  double total = 0.0;
  void Update() override { total += Game_Clock::Delta(); }
};

// The panel with every part, the switch on, a save and an unlock table whose BABY_DINO row has
// no message; texts in capitals so a shown text is told from its key.
class UnlockPanelTest : public testing::EngineTest {
 protected:
  UnlockPanelTest() {
    SettingConst::IS_UNLOCK_PANEL_READY = true;
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder_->GameDatabase = std::make_shared<Game_Database>();
    holder_->GameDatabase->unlock_List.datas.push_back({"BABY_DINO", {}});
    std::string table = "Key,English\nCode,en\n";
    for (const char* k : {"title", "detail", "extra"})
      table += std::string("daily_unlock_baby_dino_") + k + ",BABY DINO " + k + "\n";
    Localization::Reset();
    EXPECT_TRUE(Localization::LoadTableText(table));
    // The holder starts (and loads its own game) before the test's save is put in place.
    StepFrames(1);
    save_.InitializeWorldData(0, 0);
    SaveStatic::SetSave(&save_);
    panel_ = Make();
    meter_ = GameObject::Create("Meter")->AddComponent<GameTimeMeter>();
  }
  ~UnlockPanelTest() override {
    SaveStatic::SetSave(nullptr);
    Localization::Reset();
    Debugger::SetSlowMotion(false);
    SettingConst::IS_UNLOCK_PANEL_READY = false;
  }
  UnlockPanel* Make() {
    GameObject* root = GameObject::Create("UnlockPanel", nullptr, false);
    auto* panel = root->AddComponent<UnlockPanel>();
    auto part = [&](const char* name) { return GameObject::Create(name, root, false); };
    panel->_backgroundObject = part("Background");
    panel->_dailymanPartObject = part("DailymanPart");
    panel->_panelPartObject = part("PanelPart");
    auto text = [&](const char* name) { return GameObject::Create(name, root)->AddComponent<Text>(); };
    panel->_numberDailymanText = text("DailymanNumber");
    panel->_numberText = text("Number");
    panel->_titleText = text("Title");
    panel->_descriptionText = text("Description");
    panel->_extraText = text("Extra");
    root->SetActive(true);
    return panel;
  }
  // Game seconds counted over one second of frames.
  double GameSecondsPerSecond() {
    meter_->total = 0.0;
    StepSeconds(1.0);
    return meter_->total;
  }
  void TapPart(void (UnlockPanel::*tap)()) {
    RapidTapFix::tapBlockTimer = 0.0f;
    (panel_->*tap)();
  }

  Scriptable_Object_Holder* holder_ = nullptr;
  UnlockPanel* panel_ = nullptr;
  GameTimeMeter* meter_ = nullptr;
  Save save_;
};

TEST_F(UnlockPanelTest, ShowGivesTheNumberAndTheThreeTextsOfTheKey) {
  panel_->Show("BABY_DINO", 3);
  EXPECT_EQ(panel_->_numberDailymanText->text(), "3");
  EXPECT_EQ(panel_->_numberText->text(), "#3");
  EXPECT_EQ(panel_->_titleText->text(), "BABY DINO title");
  EXPECT_EQ(panel_->_descriptionText->text(), "BABY DINO detail");
  EXPECT_EQ(panel_->_extraText->text(), "BABY DINO extra");
  EXPECT_TRUE(panel_->_backgroundObject->ActiveSelf());
  EXPECT_TRUE(panel_->_dailymanPartObject->ActiveSelf());
  EXPECT_FALSE(panel_->_panelPartObject->ActiveSelf());
}

// Game time runs at a tenth through both steps and comes back with the detail panel's tap.
TEST_F(UnlockPanelTest, GameTimersRunAtATenthUntilTheDetailPanelIsTapped) {
  EXPECT_NEAR(GameSecondsPerSecond(), 1.0, 1e-3);
  panel_->Show("BABY_DINO", 3);
  EXPECT_NEAR(GameSecondsPerSecond(), 0.1, 1e-3);
  TapPart(&UnlockPanel::OnDailymanPartButtonTap);
  EXPECT_TRUE(panel_->_panelPartObject->ActiveSelf());
  EXPECT_NEAR(GameSecondsPerSecond(), 0.1, 1e-3) << "the detail panel still holds the game back";
  StepFrames(2);
  EXPECT_FALSE(panel_->_dailymanPartObject->ActiveSelf()) << "the announcer leaves a second after its tap";
  TapPart(&UnlockPanel::OnPanelPartButtonTap);
  EXPECT_NEAR(GameSecondsPerSecond(), 1.0, 1e-3);
  StepSeconds(1.0);
  EXPECT_FALSE(panel_->_backgroundObject->ActiveSelf());
  EXPECT_FALSE(panel_->_panelPartObject->ActiveSelf());
}

TEST_F(UnlockPanelTest, ATapInsideTheGuardDoesNotSkipTheAnnouncer) {
  panel_->Show("BABY_DINO", 3);
  TapPart(&UnlockPanel::OnDailymanPartButtonTap);
  panel_->OnPanelPartButtonTap();  // at once: inside the guard
  EXPECT_TRUE(Debugger::isSlowMotion);
  EXPECT_TRUE(panel_->_panelPartObject->ActiveSelf());
}

// A scene switch destroys the panel while it shows: the slow motion must not outlive it.
TEST_F(UnlockPanelTest, DestroyedWhileShowingTheGameSpeedComesBack) {
  panel_->Show("BABY_DINO", 3);
  Destroy(&panel_->gameObject());
  StepFrames(1);
  EXPECT_FALSE(Debugger::isSlowMotion);
  EXPECT_NEAR(GameSecondsPerSecond(), 1.0, 1e-3);
}

// The unlock itself calls the panel, with the count of ready keys, only while the switch is on.
TEST_F(UnlockPanelTest, AnUnlockShowsThePanelOnlyWhileTheSwitchIsOn) {
  GameObject::Create("Dailyman_Controller")->AddComponent<Dailyman_Controller>();
  SettingConst::IS_UNLOCK_PANEL_READY = false;
  Dailyman_Controller::ReadyToUnlock(std::string("BABY_DINO"));
  EXPECT_FALSE(panel_->IsShowing());
  EXPECT_FALSE(Debugger::isSlowMotion);
  save_.unlockedFeatures.clear();
  save_.readyToUnlockedFeatures = {"STAMINA"};
  save_.unlockedFeatures = {"STAMINA"};
  SettingConst::IS_UNLOCK_PANEL_READY = true;
  Dailyman_Controller::ReadyToUnlock(std::string("BABY_DINO"));
  EXPECT_TRUE(panel_->IsShowing());
  EXPECT_EQ(panel_->_numberText->text(), "#2");
}

}  // namespace
}  // namespace thornveil
