/*
 * Checks that the engine's clock answers from whichever source is installed, and that instants
 * turn into calendar fields and back without loss. The fixture's manual clock starts in hour 9 UTC
 * of 15 January 2026 and moves by frame steps or Advance, so the expected fields can be plain
 * numbers.
 */
#include "engine/core/Clock.hpp"

#include <cstdlib>
#include <ctime>
#include <string>

#include "tests/support/Scoped_Time_Zone.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

using testing::ScopedTimeZone;

class ClockTest : public testing::EngineTest {};

TEST_F(ClockTest, ManualClockIsWhatTheGameReads) {
  EXPECT_EQ(Clock::UtcNow(), testing::DefaultTestStart());
  CivilTime c = Clock::UtcCivil();
  EXPECT_EQ(c.year, 2026);
  EXPECT_EQ(c.month, 1);
  EXPECT_EQ(c.day, 15);
  EXPECT_EQ(c.hour, 9);
  EXPECT_EQ(c.dayOfWeek, 4);  // a Thursday
  StepSeconds(90);
  // Each step is whole nanoseconds of the system clock, so allow the rounding of 5400 steps.
  EXPECT_NEAR(Clock::SecondsBetween(testing::DefaultTestStart(), Clock::UtcNow()), 90.0, 1e-5);
  // Hour 9 plus fifteen hours is hour 24, so the day has to carry from 15 to 16.
  clock_->Advance(15 * 3600.0);
  EXPECT_EQ(Clock::UtcCivil().day, 16);
}

TEST_F(ClockTest, ScopedClockRestoresThePreviousSource) {
  auto outer = Clock::Source();
  {
    ScopedManualClock inner(Clock::FromUtcCivil(CivilTime{2030, 6, 1, 0, 0, 0, 0}));
    EXPECT_EQ(Clock::UtcCivil().year, 2030);
  }
  EXPECT_EQ(Clock::Source(), outer);
  EXPECT_EQ(Clock::UtcCivil().year, 2026);
}

TEST_F(ClockTest, CivilConversionRoundTripsWithMilliseconds) {
  CivilTime c{2028, 2, 29, 23, 59, 58, 250};
  CivilTime back = Clock::ToUtcCivil(Clock::FromUtcCivil(c));
  EXPECT_EQ(back.year, 2028);
  EXPECT_EQ(back.month, 2);
  EXPECT_EQ(back.day, 29);
  EXPECT_EQ(back.hour, 23);
  EXPECT_EQ(back.minute, 59);
  EXPECT_EQ(back.second, 58);
  EXPECT_EQ(back.millisecond, 250);
  // This instant lies half a second before 1970. Rounding its seconds toward zero would land in
  // 1970, so the conversion has to round down and keep 500 ms.
  CivilTime before = Clock::ToUtcCivil(Clock::FromUtcCivil(CivilTime{1969, 12, 31, 23, 59, 59, 500}));
  EXPECT_EQ(before.year, 1969);
  EXPECT_EQ(before.millisecond, 500);
}

TEST_F(ClockTest, LocalTimeFollowsTheProcessTimeZone) {
  ScopedTimeZone tz("Asia/Bangkok");
  CivilTime local = Clock::LocalCivil();
  EXPECT_EQ(local.hour, 16);  // UTC+7
  EXPECT_EQ(local.day, 15);
  ScopedTimeZone west("America/New_York");
  EXPECT_EQ(Clock::LocalCivil().hour, 4);  // UTC-5 in January
}

}  // namespace
}  // namespace thornveil::engine
