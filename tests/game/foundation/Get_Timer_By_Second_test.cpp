/*
 * Checks how seconds become text: clock style, worded with units, single units, and the time to
 * the next local day. The fixture loads the unit table and starts in English. The words come
 * straight from Localization until a TimerLanguageWords component is in the scene; from then on
 * its cached words are used, and they change on the language panel's event.
 */
#include "game/foundation/Get_Timer_By_Second.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/loc/Localization.hpp"
#include "game/foundation/TimerLanguageWords.hpp"
#include "game/presentation/panels/LanguageItem.hpp"
#include "tests/support/Scoped_Time_Zone.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using testing::ScopedTimeZone;

using engine::Localization;
using G = Get_Timer_By_Second;

// The language and its table are static, so they are reset on both sides of a test. The load is
// checked with EXPECT because a fatal ASSERT cannot be used in a constructor.
class TimeText : public testing::EngineTest {
 protected:
  TimeText() {
    Localization::Reset();
    EXPECT_TRUE(
        Localization::LoadTable(std::filesystem::path(TEST_SOURCE_ROOT) / "assets/localization/time_units.csv"));
    Localization::SetLanguageAndCode("English", "en");
  }
  ~TimeText() override { Localization::Reset(); }
};

TEST_F(TimeText, ClockText) {
  // 3725 s is 1 h 2 min 5 s, shown as hours and minutes unless secondsInHours adds the rest. 90000
  // s is a day and an hour, so its "01:01" means days and hours. Under a minute a bare number is
  // shown, cut and not rounded: 59.9 gives 59.
  struct Case {
    float second;
    bool decimal, secondsInHours;
    const char* text;
  } cases[] = {
      {3725, false, false, "01:02"}, {3725, false, true, "01:02:05"}, {125, false, false, "02:05"},
      {7, false, false, "7"},        {90000, false, false, "01:01"},  {0.5f, true, false, "0.5"},
      {0.5f, false, false, "0"},     {59.9f, false, false, "59"},
  };
  for (auto& c : cases) EXPECT_EQ(G::GetTimerBySecond(c.second, c.decimal, c.secondsInHours), c.text) << c.second;
}

TEST_F(TimeText, ClockTextWithoutDays) {
  EXPECT_EQ(G::GetTimeSpanBySecond(90000, false), "01:00:00");
  EXPECT_EQ(G::GetTimeSpanBySecond(3725, false), "01:02:05");
  // With true the hours are folded into minutes: 3725 = 62 * 60 + 5.
  EXPECT_EQ(G::GetTimeSpanBySecond(3725, true), "62:05");
  EXPECT_EQ(G::GetTimeSpanBySecond(0, true), "00:00");
}

// At most two units are shown and hours do not roll over into days: 93784 s is 26 h 3 min 4 s, and
// the seconds are dropped. A zero second unit is left out at 7205 but kept at 86400.
TEST_F(TimeText, WordedTextInEnglish) {
  struct Case {
    float second;
    const char* text;
  } cases[] = {{93784, "26h 3m"}, {86400, "24h 0m"}, {7500, "2h 5m"}, {7205, "2h"},
               {303, "5m 3s"},    {300, "5m"},       {7, "7s"},       {0, "0s"}};
  for (auto& c : cases) EXPECT_EQ(G::GetTimerText(c.second, false), c.text) << c.second;
  EXPECT_EQ(G::GetTimerText(303, true), "5<size=65%>m</size> <size=75%>3</size><size=65%>s</size>");
  EXPECT_EQ(G::GetTimerText(93784, true), "26<size=65%>h</size> <size=75%>3</size><size=65%>m</size>");
  EXPECT_EQ(G::GetTimerText(7, true), "7<size=65%>s</size>");
}

// The single units are what remains after the larger ones: 3725 s gives 5, 2 and 1. GetPureMinutes
// returns its template with the {0} unfilled.
TEST_F(TimeText, UnitTemplatesAndBareWords) {
  EXPECT_EQ(G::GetS(3725), "5s");
  EXPECT_EQ(G::GetM(3725), "2m");
  EXPECT_EQ(G::GetH(3725), "1h");
  EXPECT_EQ(G::GetHours(7200), "2 hours");
  EXPECT_EQ(G::GetMinute(60), "1 minute");
  EXPECT_EQ(G::GetSeconds(45), "45 seconds");
  EXPECT_EQ(G::GetPureH(), "h");
  EXPECT_EQ(G::GetPureMinutes(), "{0} minutes");
}

TEST_F(TimeText, EveryLanguageOfTheTableGivesItsOwnUnits) {
  struct Case {
    const char* language;
    const char* code;
    const char* worded;  // 7500 s
  } cases[] = {{"Japanese", "ja", "2時間 5分"}, {"Korean", "ko", "2시간 5분"}, {"Russian", "ru", "2ч 5м"},
               {"French", "fr", "2h 5min"},     {"Thai", "th", "2ชม. 5น."},    {"Philippine", "en-PH", "2o 5min"}};
  for (auto& c : cases) {
    // A failed switch must stop the test, or the texts would be checked against the previous
    // language.
    ASSERT_TRUE(Localization::SetLanguageAndCode(c.language, c.code)) << c.language;
    EXPECT_EQ(G::GetTimerText(7500, false), c.worded) << c.language;
    EXPECT_EQ(G::GetTimerBySecond(3725, false, true), "01:02:05") << c.language;
  }
}

TEST_F(TimeText, TheSceneWordsFollowTheLanguageAndGiveTheSameTexts) {
  std::string without = G::GetTimerText(7500, false);
  auto* words = engine::GameObject::Create("Words")->AddComponent<TimerLanguageWords>();
  StepFrames(1);
  ASSERT_EQ(TimerLanguageWords::Instance.Get(), words);
  EXPECT_EQ(G::GetTimerText(7500, false), without);
  // A language change alone does not reach the cached words; the language panel's event does.
  Localization::SetLanguageAndCode("Japanese", "ja");
  EXPECT_EQ(words->GetH(), "{0}h");
  LanguageItem::onLanguageChanged().Raise();
  EXPECT_EQ(G::GetTimerText(7500, false), "2時間 5分");
}

// The count runs to 23:59:59 and not to midnight, so the day's last second gives 0 and its first
// 86399. 05:00 UTC is noon in this zone: 43200 - 1.
TEST_F(TimeText, SecondsToTheNextLocalDay) {
  ScopedTimeZone zone("Asia/Bangkok");
  // 16:59:59 UTC is the last second of the day seven hours east.
  clock_->Set(engine::Clock::FromUtcCivil({2026, 1, 15, 16, 59, 59}));
  EXPECT_FLOAT_EQ(G::GetTotalSecondToNextDays(), 0);
  clock_->Set(engine::Clock::FromUtcCivil({2026, 1, 15, 17, 0, 0}));
  EXPECT_FLOAT_EQ(G::GetTotalSecondToNextDays(), 86399);
  clock_->Set(engine::Clock::FromUtcCivil({2026, 1, 16, 5, 0, 0}));
  EXPECT_FLOAT_EQ(G::GetTotalSecondToNextDays(), 43199);
}

}  // namespace
}  // namespace thornveil
