/*
 * Plays across midnight in UTC and checks that DayCheck clears the day's free speed boost count
 * once, stores the new date and leaves the count alone later that day.
 */
#include "game/presentation/flow/DayCheck.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "game/presentation/panels/Base_Panel.hpp"
#include "tests/game/foundation/Play_Scene_Fixture.hpp"
#include "tests/support/Scoped_Time_Zone.hpp"

namespace thornveil {
namespace {

using testing::ScopedTimeZone;

class DayCheckTest : public testing::PlayScene {};

// Playing across local midnight resets the day once, in the first second of the new day.
TEST_F(DayCheckTest, PlayingAcrossMidnightResetsOnce) {
  ScopedTimeZone zone("UTC");
  clock_->Set(engine::Clock::FromUtcCivil({2026, 1, 15, 23, 59, 0}));
  Save s = RunningGame(0);
  Open(std::move(s));
  auto* day = play_->gameObject().AddComponent<DayCheck>();
  StepFrames(1);
  // The component is off after its first frame, and hiding a panel is what switches it on.
  EXPECT_FALSE(day->Enabled());
  Base_Panel::onHidePanel().Raise();
  EXPECT_TRUE(day->Enabled());
  Loaded().freeSpeedBoostUsedToday = 2;
  // From 23:59:00, 55 s stop just short of midnight and the next 10 s reach about 00:00:05.
  StepSeconds(55);
  EXPECT_EQ(Loaded().freeSpeedBoostUsedToday, 2);
  StepSeconds(10);
  EXPECT_EQ(Loaded().freeSpeedBoostUsedToday, 0);
  EXPECT_EQ(Loaded().save_Time_Inventory.dtOnDailyReset, "2026/01/16");
  Loaded().freeSpeedBoostUsedToday = 2;
  Base_Panel::onHidePanel().Raise();
  StepSeconds(5);
  EXPECT_EQ(Loaded().freeSpeedBoostUsedToday, 2);
}

}  // namespace
}  // namespace thornveil
