#include "game/foundation/Game_Clock.hpp"

#include <gtest/gtest.h>

#include "engine/core/Object.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/TimerUpdate.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

// A count-down in game time and one in frame time, stepped once a frame as the game's timers are.
class TwoTimers : public engine::Component {
 public:
  float game = 10.0f, frame = 10.0f;
  void Update() override {
    game = TimerUpdate::Update(game, 1.0f);
    frame = TimerUpdate::UpdateWithoutSpeedMultiplier(frame);
  }
};

class GameClockTest : public testing::EngineTest {};

// The engine's time scale scales the frame time under both game clocks; the speed only the
// game time; real time neither.
TEST_F(GameClockTest, EachClockFollowsTheTimeScaleAndTheSpeedItShould) {
  struct Case {
    const char* name;
    double timeScale;
    float speed;
    bool slowMotion;
    float game, frame, real;
  };
  const Case cases[] = {
      {"normal", 1.0, 1.0f, false, 0.1f, 0.1f, 0.1f},
      {"double speed", 1.0, 2.0f, false, 0.2f, 0.1f, 0.1f},
      {"slow motion wins over the speed", 1.0, 2.0f, true, 0.01f, 0.1f, 0.1f},
      {"an advert on screen stops game and frame time", 0.0, 2.0f, false, 0.0f, 0.0f, 0.1f},
      {"the battle's slow ending halves both", 0.5, 2.0f, false, 0.1f, 0.05f, 0.1f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Debugger::SetGameSpeed(c.speed);
    Debugger::SetSlowMotion(c.slowMotion);
    engine_->SetTimeScale(c.timeScale);
    StepFrames(1, 0.1);
    EXPECT_NEAR(Game_Clock::Delta(), c.game, 1e-6f);
    EXPECT_NEAR(Game_Clock::FrameDelta(), c.frame, 1e-6f);
    EXPECT_NEAR(Game_Clock::RealDelta(), c.real, 1e-6f);
  }
}

// While an advert covers the game (time scale 0) no game timer moves, and once it is back to
// 1 they go on from where they were; at 0.5 a game timer at double speed keeps real pace.
TEST_F(GameClockTest, GameTimersStopUnderAnAdvertAndSlowInTheBattleEnding) {
  auto* timers = engine_->CreateObject("Timers")->AddComponent<TwoTimers>();
  Debugger::SetGameSpeed(2.0f);
  engine_->SetTimeScale(0.0);
  StepSeconds(3.0);
  EXPECT_FLOAT_EQ(timers->game, 10.0f);
  EXPECT_FLOAT_EQ(timers->frame, 10.0f);

  engine_->SetTimeScale(0.5);
  StepSeconds(2.0);
  EXPECT_NEAR(timers->game, 8.0f, 1e-3f);
  EXPECT_NEAR(timers->frame, 9.0f, 1e-3f);

  engine_->SetTimeScale(1.0);
  StepSeconds(1.0);
  EXPECT_NEAR(timers->game, 6.0f, 1e-3f);
  EXPECT_NEAR(timers->frame, 8.0f, 1e-3f);
}

TEST(Game_Clock, NoEngineMeansNoTimePasses) {
  EXPECT_EQ(Game_Clock::Delta(), 0.0f);
  EXPECT_EQ(TimerUpdate::Update(4.0f, 1.0f), 4.0f);
}

}  // namespace
}  // namespace thornveil
