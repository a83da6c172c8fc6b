/*
 * Checks how Save_Time_Inventory writes UTC stamps as text, reads them back and turns a stored
 * stamp into seconds away. Time moves only through the fixture's clock, which stands at 2026/01/15
 * 09:00:00 until a test advances it, so the expected texts and differences are exact.
 */
#include "game/foundation/Save_Time_Inventory.hpp"

#include <gtest/gtest.h>

#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using engine::CivilTime;
using engine::Clock;

class SaveTime : public testing::EngineTest {};

TEST_F(SaveTime, StampsReadBackExactlyWithMilliseconds) {
  clock_->Advance(5.123);
  Save_Time_Inventory t;
  t.SetDateTimeOnSaveGame();
  EXPECT_EQ(t.dtOnSave, "2026/01/15 09:00:05.123");
  auto back = t.GetSaveDateTime();
  ASSERT_TRUE(back);
  EXPECT_EQ(*back, Clock::FromUtcCivil(CivilTime{2026, 1, 15, 9, 0, 5, 123}));
  std::string first = t.dtOnSave;
  // Moves from 5.123 to 5.323 seconds, so only the millisecond part can make the second stamp
  // later.
  clock_->Advance(0.2);
  t.SetDateTimeOnSaveGame();
  EXPECT_GT(*t.GetSaveDateTime(), *Save_Time_Inventory::ParseUtc(first));  // same second, no tie
}

TEST_F(SaveTime, TextForms) {
  struct Case {
    const char* text;
    bool ok;
    CivilTime at;
  } cases[] = {
      {"2026/01/15 09:00:05.123", true, {2026, 1, 15, 9, 0, 5, 123}},
      {"2026-01-15 09_00_05", true, {2026, 1, 15, 9, 0, 5, 0}},
      {"2026-01-15T09:00:05.5Z", true, {2026, 1, 15, 9, 0, 5, 500}},
      {"1/15/2026 9:00:05 PM", true, {2026, 1, 15, 21, 0, 5, 0}},
      {"1/15/2026 12:00:00 AM", true, {2026, 1, 15, 0, 0, 0, 0}},
      {"2024/02/29 00:00:00", true, {2024, 2, 29, 0, 0, 0, 0}},
      {"2025/02/29 00:00:00", false, {}},
      {"2026/13/01 00:00:00", false, {}},
      {"2026/01/15 24:00:00", false, {}},
      {"2026/01/15", false, {}},
      {"", false, {}},
      {"yesterday", false, {}},
      {"2026/01/15 09:00:05 trailing", false, {}},
  };
  for (auto& c : cases) {
    auto t = Save_Time_Inventory::ParseUtc(c.text);
    EXPECT_EQ(t.has_value(), c.ok) << c.text;
    // Refused texts have no value to compare, and an empty result must not be dereferenced.
    if (t && c.ok) {
      EXPECT_EQ(*t, Clock::FromUtcCivil(c.at)) << c.text;
    }
  }
}

TEST_F(SaveTime, SecondsAwayAndLeaveStamp) {
  Save_Time_Inventory t;
  t.totalSecondPassed = 77;
  struct Case {
    const char* stamp;
    int expected;
  } cases[] = {{"", 77}, {"not a time", 77}, {"2026/01/15 08:59:00.900", 60}, {"2026/01/15 09:10:00.000", 0}};
  // An unreadable stamp leaves the count alone, so it is put back to 77 on each pass. The
  // 08:59:00.900 stamp lies 59.1 seconds back and must give 60, not 59; one ten minutes ahead
  // gives 0, not a negative count.
  for (auto& c : cases) {
    t.totalSecondPassed = 77;
    t.CalculateTimePassed(c.stamp);
    EXPECT_EQ(t.totalSecondPassed, c.expected) << c.stamp;
  }
  t.SetDateTimeOnUnfocusGame(Clock::UtcNow());
  EXPECT_EQ(t.dtOnUnfocusGame, "2026/01/15 09:00:00.000");
  EXPECT_EQ(t.day, 15);
  t.SetDateTimeOnFirstTimeInstall();
  std::string first = t.dtOnFirstTimeInstall;
  // Without this step a rewritten install stamp would match the first and the check would prove
  // nothing.
  clock_->Advance(10);
  t.SetDateTimeOnFirstTimeInstall();
  EXPECT_EQ(t.dtOnFirstTimeInstall, first);
}

}  // namespace
}  // namespace thornveil
