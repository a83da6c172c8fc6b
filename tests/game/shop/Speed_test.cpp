// The double-speed switch turned into the game speed, and the end of a free boost.
#include "game/shop/Speed.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "game/data/Game_Settings.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/flow/One_Second_Coroutine.hpp"
#include "game/shop/IAP_Speed_Toggle.hpp"
#include "game/visitors/Wiseman_Speed_Panel.hpp"
#include "game/world/World_Controller.hpp"
#include "tests/game/foundation/Play_Scene_Fixture.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// Speed and the toggle work here on save_, a member of the fixture, and not on the save that the
// holder makes for itself.
class SpeedTest : public testing::EngineTest {
 protected:
  SpeedTest() {
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    holder_->GameSetting->gameSettingData.iapSpeedBoostMultiplier = 2.0f;
    StepFrames(1);  // the holder starts on a save of its own
    save_.InitializeWorldData(0, 0);
    // Has to follow the frame above: set earlier, save_ could be replaced as the current save when
    // the holder starts.
    SaveStatic::SetSave(&save_);
    auto* o = GameObject::Create("Play");
    o->AddComponent<One_Second_Coroutine>();
    speed_ = o->AddComponent<Speed>();
    // The toggle ends a free boost as its time runs out.
    o->AddComponent<IAP_Speed_Toggle>();
    StepFrames(1);
  }
  // save_ is destroyed after this body, so the global pointer to it is dropped first.
  ~SpeedTest() override { SaveStatic::SetSave(nullptr); }

  void Own(const char* uid) { save_.iap_Inventory.MarkAsBought(uid); }
  // The world's start: the clock begins counting and the speed is set from the save.
  void StartWorld() {
    // Speed and the toggle have had a frame to start by now, so they can hear this event. The
    // frame that follows already takes a little off a free boost.
    World_Controller::onInit().Raise();
    StepFrames(1);
  }

  Scriptable_Object_Holder* holder_ = nullptr;
  Save save_;
  Speed* speed_ = nullptr;
};

// After 2.5 seconds about half a second of the 3 is left. Counted in game time at speed 2, 5
// seconds would have gone and the boost would be over, so the middle checks tell the two clocks
// apart.
TEST_F(SpeedTest, AFreeBoostRunsAtTheBoostSpeedAndEndsWithItsTimer) {
  save_.isSpeedBoostActive = true;
  save_.freeSpeedBoostTimer = 3.0f;
  StartWorld();
  EXPECT_FLOAT_EQ(Game_Clock::Speed(), 2.0f);
  StepSeconds(2.5);
  EXPECT_FLOAT_EQ(Game_Clock::Speed(), 2.0f) << "the boost counts frame time, not game time";
  EXPECT_TRUE(save_.isSpeedBoostActive);
  StepSeconds(1.0);
  EXPECT_FLOAT_EQ(save_.freeSpeedBoostTimer, 0.0f);
  EXPECT_FALSE(save_.isSpeedBoostActive);
  EXPECT_FLOAT_EQ(Game_Clock::Speed(), 1.0f);
}

TEST_F(SpeedTest, AtAWorldStartTheSwitchIsKeptOnlyWhileTimeIsLeftOrTheBoostIsOwned) {
  struct Case {
    bool active;
    float timer;
    const char* owned;
    bool activeAfter;
    float speed;
  } cases[] = {
      {true, 0.0f, nullptr, false, 1.0f},  // a restart after the free time ran out (or time away used it)
      {true, 60.0f, nullptr, true, 2.0f},
      {true, 0.0f, SettingConst::DOUBLE_SPEED_OFFER_PRICE_UID, true, 2.0f},
      {true, 0.0f, SettingConst::DOUBLE_SPEED_NORMAL_PRICE_UID, true, 2.0f},
      {false, 60.0f, nullptr, false, 1.0f},  // switched off by the player: free time alone does not switch it on
      {false, 0.0f, SettingConst::DOUBLE_SPEED_NORMAL_PRICE_UID, false, 1.0f},
  };
  for (const Case& c : cases) {
    // The cases share one save, so ownership from the case before has to go. The multiplier of 5
    // set below matches neither expected speed, so a world start that left the old speed standing
    // would fail.
    save_.iap_Inventory.datas.clear();
    if (c.owned) Own(c.owned);
    save_.isSpeedBoostActive = c.active;
    save_.freeSpeedBoostTimer = c.timer;
    Debugger::SetSpeedMultiplier(5.0f);  // whatever ran before
    StartWorld();
    EXPECT_EQ(save_.isSpeedBoostActive, c.activeAfter) << c.timer << " " << (c.owned ? c.owned : "-");
    EXPECT_FLOAT_EQ(Game_Clock::Speed(), c.speed) << c.timer << " " << (c.owned ? c.owned : "-");
  }
}

// The first half lets 3 seconds pass over a 1 second timer, with ownership alone keeping the
// switch on. The second half takes ownership away and lets the granted event bring the speed back.
TEST_F(SpeedTest, AnOwnedBoostOutlivesItsFreeTimeAndTheSpeedWisemansRewardTakesEffectAtOnce) {
  Own(SettingConst::DOUBLE_SPEED_NORMAL_PRICE_UID);
  save_.isSpeedBoostActive = true;
  save_.freeSpeedBoostTimer = 1.0f;
  StartWorld();
  StepSeconds(3.0);
  EXPECT_TRUE(save_.isSpeedBoostActive);
  EXPECT_FLOAT_EQ(Game_Clock::Speed(), 2.0f);

  save_.iap_Inventory.datas.clear();
  save_.isSpeedBoostActive = false;
  // Brings the clock back to 1 after the save was edited by hand. The assert stops the test if
  // that fails, as the last check for 2 would then prove nothing.
  speed_->SpeedCalculate();
  ASSERT_FLOAT_EQ(Game_Clock::Speed(), 1.0f);
  save_.isSpeedBoostActive = true;
  save_.freeSpeedBoostTimer = 600.0f;
  Wiseman_Speed_Panel::onSuperSpeedGranted.Raise();
  EXPECT_FLOAT_EQ(Game_Clock::Speed(), 2.0f) << "no world start needed";
}

TEST_F(SpeedTest, TheSummaryReportsTheSpeedTheSwitchAndTheFreeTimeLeft) {
  save_.isSpeedBoostActive = true;
  save_.freeSpeedBoostTimer = 90.0f;
  StartWorld();
  const std::string json = Speed::SummaryJson();
  EXPECT_NE(json.find("\"gameSpeed\":2"), std::string::npos) << json;
  EXPECT_NE(json.find("\"boostActive\":true"), std::string::npos) << json;
  // The world start uses up one frame of the 90 seconds, so the text is matched on its first
  // digits, 89, and not on an exact value.
  EXPECT_NE(json.find("\"freeBoostSeconds\":89."), std::string::npos) << json;
  EXPECT_NE(json.find("\"owned\":false"), std::string::npos) << json;
}

TEST_F(SpeedTest, GameTimeAdvancesByFrameTimeTimesTheGameSpeed) {
  Own(SettingConst::DOUBLE_SPEED_NORMAL_PRICE_UID);
  save_.isSpeedBoostActive = true;
  StartWorld();
  // The total is static, so the test compares differences: 3 seconds at speed 2 add 6, and 3
  // seconds at speed 1 add 3.
  const double before = Speed::gameTimeAdvanced.Get();
  StepSeconds(3.0);
  EXPECT_NEAR(Speed::gameTimeAdvanced.Get() - before, 6.0, 0.05);
  // Switched off but still owned: the speed drops to 1 while the summary goes on reporting
  // ownership.
  save_.isSpeedBoostActive = false;
  speed_->SpeedCalculate();
  const double slow = Speed::gameTimeAdvanced.Get();
  StepSeconds(3.0);
  EXPECT_NEAR(Speed::gameTimeAdvanced.Get() - slow, 3.0, 0.05);
  EXPECT_NE(Speed::SummaryJson().find("\"owned\":true"), std::string::npos) << Speed::SummaryJson();
}

// A restart of the game: the time away is taken off the free boost before the world starts.
struct RestartCase {
  double away;
  float timer;
  // Compared with a tolerance of one second, since the frames run after loading also count against
  // the boost.
  float timerAfter;
  float speed;
};

// The Speed object is made in the constructor, before a test opens its save, so it is already
// there when the world starts.
class SpeedRestartTest : public testing::PlayScene, public ::testing::WithParamInterface<RestartCase> {
 protected:
  SpeedRestartTest() {
    holder_->GameSetting->gameSettingData.iapSpeedBoostMultiplier = 2.0f;
    GameObject::Create("Speed")->AddComponent<Speed>();
  }
};

TEST_P(SpeedRestartTest, TheFreeBoostLeftAfterTheTimeAwayDecidesTheSpeed) {
  const RestartCase& c = GetParam();
  Save s = RunningGame(c.away);
  s.isSpeedBoostActive = true;
  s.freeSpeedBoostTimer = c.timer;
  Open(std::move(s), true);
  StepFrames(6);
  // s was moved into Open, so the results are read from the save the game loaded.
  Save& save = Loaded();
  EXPECT_NEAR(save.freeSpeedBoostTimer, c.timerAfter, 1.0f);
  // The expected switch follows from the expected speed: 2 means on, 1 means off.
  EXPECT_EQ(save.isSpeedBoostActive, c.speed > 1.0f);
  EXPECT_FLOAT_EQ(Game_Clock::Speed(), c.speed);
}

// In the second case 3000 less 10 leaves 2990, which is then cut to 900. In the first, 300 less
// 1000 stops at zero and does not go negative.
INSTANTIATE_TEST_SUITE_P(Restarts, SpeedRestartTest,
                         ::testing::Values(RestartCase{1000.0, 300.0f, 0.0f, 1.0f},   // used up while away
                                           RestartCase{10.0, 3000.0f, 900.0f, 2.0f},  // the rest capped after time away
                                           RestartCase{0.0, 0.0f, 0.0f, 1.0f}));      // saved on with nothing left

}  // namespace
}  // namespace thornveil
