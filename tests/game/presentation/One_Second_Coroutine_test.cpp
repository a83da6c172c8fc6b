/*
 * Checks the clock that counts the seconds of play, and the timers and speed settings around it,
 * by stepping a play scene through simulated time. OpenWorld starts the world, without which
 * nothing counts; a test then runs frames and reads static counters, events or saved timers. The
 * last three tests leave the tick aside and check the speed, single timer steps and the time since
 * a saved text.
 */
#include "game/presentation/flow/One_Second_Coroutine.hpp"

#include <gtest/gtest.h>

#include "engine/device/Device.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/TimeTick.hpp"
#include "game/foundation/TimerUpdate.hpp"
#include "tests/game/foundation/Play_Scene_Fixture.hpp"

namespace thornveil {
namespace {

class SessionClock : public testing::PlayScene {
 protected:
  // Opens a world scene and runs until the world's onInit has reached the clock.
  void OpenWorld(int loginCount) {
    Save s = RunningGame(0);
    s.loginCount = loginCount;
    Open(std::move(s), true);
    // Ten frames at most, so a world that does not start gives a failure and not an endless loop.
    // The ASSERT leaves just this helper; the calling test still runs on.
    for (int i = 0; i < 10 && !second_->IsUpdatable(); ++i) StepFrames(1);
    ASSERT_TRUE(second_->IsUpdatable());
  }
};

TEST_F(SessionClock, TenMinutesOfPlaySendOneAttributionEventEach) {
  OpenWorld(3);
  // Five ten-minute marks lie within 3590 s, the last at 3000. A tick takes a second plus a frame,
  // so the count lags behind the stepped time: 3660 s in all leave 60 s for those frames before
  // the mark at 3600.
  StepSeconds(3590);
  EXPECT_EQ(Attribution::Count("sessiontime_10m"), 5);
  StepSeconds(70);
  EXPECT_EQ(Attribution::Count("sessiontime_10m"), 6);
  EXPECT_EQ(Attribution::SentEvents().back().values.size(), 0u);
}

TEST_F(SessionClock, HeartbeatsOnlyInTheRunOfTheFirstStart) {
  for (int login : {0, 1}) {
    std::vector<int> beats;
    auto sub = One_Second_Coroutine::onHeartbeat().Subscribe([&](int m) { beats.push_back(m); });
    OpenWorld(login);
    // Minutes 0 to 3 beat within 185 s, with 5 s to spare for the lag of the ticks. Opening raises
    // the saved count, so 0 marks the first start and the pass with 1 must stay silent.
    StepSeconds(185);
    EXPECT_EQ(beats, login == 0 ? (std::vector<int>{0, 1, 2, 3}) : std::vector<int>{}) << login;
    EXPECT_EQ(Loaded().loginCount, login + 1);
    engine::Destroy(&play_->gameObject());
    StepFrames(1);
  }
}

TEST_F(SessionClock, NothingCountsBeforeTheWorldStarts) {
  auto* o = engine::GameObject::Create("Clock");
  auto* c = o->AddComponent<One_Second_Coroutine>();
  StepSeconds(700);
  EXPECT_FALSE(c->IsUpdatable());
  EXPECT_EQ(One_Second_Coroutine::sessionTime, 0);
  EXPECT_EQ(Attribution::Count("sessiontime_10m"), 0);
}

TEST_F(SessionClock, ATickIsOneSecondAndAFrameAndTheNetworkIsReportedOnChange) {
  OpenWorld(1);
  int ticks = 0, changes = 0;
  auto a = One_Second_Coroutine::onOneSecondPass().Subscribe([&] { ++ticks; });
  auto b = One_Second_Coroutine::onNetworkStatusChanged().Subscribe([&] { ++changes; });
  int start = One_Second_Coroutine::sessionTime;
  // Quarter-second frames: four empty the second, the fifth finds it at 0 and ticks.
  StepFrames(4, 0.25);
  EXPECT_EQ(ticks, 0);
  StepFrames(1, 0.25);
  EXPECT_EQ(ticks, 1);
  // Nine more rounds of five frames make ten ticks in 50 frames: 12.5 s of frames count as 10 s of
  // session.
  StepFrames(5 * 9, 0.25);
  EXPECT_EQ(One_Second_Coroutine::sessionTime - start, 10);
  EXPECT_EQ(changes, 0);
  // Reachable and lost again between two ticks: no change seen at the tick.
  engine::Device::Facts().internetReachable = true;
  StepFrames(1, 0.25);
  engine::Device::Facts().internetReachable = false;
  StepFrames(4, 0.25);
  EXPECT_EQ(changes, 0);
  engine::Device::Facts().internetReachable = true;
  StepFrames(5, 0.25);
  EXPECT_EQ(changes, 1);
}

TEST_F(SessionClock, SavedTimersRunInGameOrFrameTimeAsAssigned) {
  OpenWorld(1);
  Save& s = Loaded();
  Save::Data& w = *s.GetWorldData(0);
  s.iap_Inventory.AddTimeOut("IAP_1", 100, false, false, false);
  s.freeSpeedBoostTimer = 100;
  w.wiseman_Inventory.AddTimeOut("wiseman_x", 100, false, false, false);
  w.freeShopInventory.datas.push_back({"FS", 100});
  w.godInventory.godDatas.push_back({});
  w.godInventory.godDatas[0].timeToComeback = 100;
  Debugger::SetSpeedMultiplier(1.0f);  // a double-speed boost
  // Ten seconds at double speed take 20 from a timer in game time (100 to 80) and 10 from one in
  // frame time (100 to 90).
  StepSeconds(10);
  EXPECT_NEAR(s.iap_Inventory.GetData("IAP_1")->timeLeft, 90, 0.1);
  EXPECT_NEAR(s.freeSpeedBoostTimer, 90, 0.1);
  EXPECT_NEAR(w.freeShopInventory.datas[0].cooldown, 90, 0.1);
  EXPECT_NEAR(w.wiseman_Inventory.GetData("wiseman_x")->timeLeft, 80, 0.1);
  EXPECT_NEAR(w.godInventory.godDatas[0].timeToComeback, 80, 0.1);
}

TEST_F(SessionClock, GameSpeedAndSlowMotion) {
  std::vector<float> raised;
  auto sub = Debugger::onSpeedChange().Subscribe([&](float f) { raised.push_back(f); });
  Debugger::SetSpeedMultiplier(1.0f);
  EXPECT_FLOAT_EQ(Game_Clock::Speed(), 2.0f);
  // Slow motion replaces the speed and does not scale it: a tenth of the boosted 2.0 would be 0.2.
  // The multiplier is kept meanwhile, so 2.0 comes back afterwards.
  Debugger::SetSlowMotion(true);
  EXPECT_FLOAT_EQ(Game_Clock::Speed(), 0.1f);
  Debugger::SetSlowMotion(false);
  EXPECT_FLOAT_EQ(Game_Clock::Speed(), 2.0f);
  EXPECT_EQ(raised, (std::vector<float>{2.0f, 0.1f, 2.0f}));
}

TEST_F(SessionClock, TimerStepsClampAtZeroAndFollowTheSpeed) {
  Debugger::SetSpeedMultiplier(1.0f);
  // The steps below use this frame's 0.25 s, doubled to 0.5 where the speed counts: 0.3 - 0.5
  // stops at 0, and an increase with factor 2 adds 1.0.
  engine_->Step(0.25);
  EXPECT_FLOAT_EQ(TimerUpdate::Update(0.3f, 1.0f), 0.0f);
  EXPECT_FLOAT_EQ(TimerUpdate::Update(1.0f, 1.0f), 0.5f);
  EXPECT_FLOAT_EQ(TimerUpdate::UpdateIncrease(1.0f, 2.0f), 2.0f);
  EXPECT_FLOAT_EQ(TimerUpdate::UpdateWithoutSpeedMultiplier(1.0f), 0.75f);
  EXPECT_FLOAT_EQ(TimerUpdate::UpdateWithoutSpeedMultiplier(0.1f), 0.0f);
  EXPECT_FLOAT_EQ(TimerUpdate::UpdateIncreaseWithoutSpeedMultiplier(1.0f), 1.25f);
  EXPECT_FLOAT_EQ(TimerUpdate::UpdateIncrease(std::numeric_limits<float>::max(), 1.0f), std::numeric_limits<float>::max());
}

TEST_F(SessionClock, TimePassSinceASavedText) {
  // The second text lies 7199.5 s back and still gives 7200. Text that does not parse, or a time
  // still to come, gives 0 and not a negative count.
  clock_->Set(engine::Clock::FromUtcCivil({2026, 1, 15, 9, 0, 0}));
  struct Case {
    const char* text;
    int seconds;
  } cases[] = {{"2026-01-15 08_59_30", 30}, {"2026/01/15 07:00:00.500", 7200}, {"", 0},
               {"not a date", 0},         {"2026/01/16 09:00:00", 0}};
  for (auto& c : cases) EXPECT_EQ(TimeTick::GetTimePass(c.text), c.seconds) << c.text;
}

}  // namespace
}  // namespace thornveil
