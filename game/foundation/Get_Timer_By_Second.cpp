/*
 * Turns seconds into clock text or worded text. Apart from the one-decimal form for values under a
 * second, durations are first split by Span::FromSeconds, and the formatters pick their fields
 * from the Span. Unit words come from the TimerLanguageWords instance, or from its static
 * Translate while there is no instance. The Get methods with a duration format a number into the
 * word, and the GetPure methods return the word without a number.
 */
#include "game/foundation/Get_Timer_By_Second.hpp"

#include <cmath>
#include <cstdio>
#include <string_view>

#include "engine/core/Clock.hpp"
#include "engine/loc/Localization.hpp"
#include "game/foundation/TimerLanguageWords.hpp"

namespace thornveil {

namespace {

enum class Unit { S, M, H, Second, Minute, Hour, Seconds, Minutes, Hours };

std::string Word(Unit u) {
  TimerLanguageWords* w = TimerLanguageWords::Instance.Get();
  switch (u) {
    case Unit::S: return w ? w->GetS() : TimerLanguageWords::Translate("s");
    case Unit::M: return w ? w->GetM() : TimerLanguageWords::Translate("m");
    case Unit::H: return w ? w->GetH() : TimerLanguageWords::Translate("h");
    case Unit::Second: return w ? w->GetSecond() : TimerLanguageWords::Translate("second");
    case Unit::Minute: return w ? w->GetMinute() : TimerLanguageWords::Translate("minute");
    case Unit::Hour: return w ? w->GetHour() : TimerLanguageWords::Translate("hour");
    case Unit::Seconds: return w ? w->GetSeconds() : TimerLanguageWords::Translate("seconds");
    case Unit::Minutes: return w ? w->GetMinutes() : TimerLanguageWords::Translate("minutes");
    case Unit::Hours: return w ? w->GetHours() : TimerLanguageWords::Translate("hours");
  }
  return {};
}

std::string Fill(Unit u, long long n) { return engine::Localization::Format(Word(u), {std::to_string(n)}); }

// Erases each "{0}", so a term such as "{0}h" becomes "h". The loop ends because every pass
// shortens the text.
std::string Pure(Unit u) {
  std::string s = Word(u);
  for (auto at = s.find("{0}"); at != std::string::npos; at = s.find("{0}")) s.erase(at, 3);
  return s;
}

// Pads to at least two digits but never cuts: 5 gives "05" and 120 stays "120".
std::string Two(long long n) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02lld", n);
  return buf;
}

std::string Pair(long long a, long long b) { return Two(a) + ":" + Two(b); }

const Get_Timer_By_Second::Span SpanOf(float second) { return Get_Timer_By_Second::Span::FromSeconds(second); }

}  // namespace

// The plain fields hold what is left below the next larger unit, the totals the whole duration.
// 90061.9 is floored to 90061, which gives 1 day, 1 hour, 1 minute and 1 second, with totalHours
// 25 and totalMinutes 1501. NaN fails the test against zero and gives an empty Span.
Get_Timer_By_Second::Span Get_Timer_By_Second::Span::FromSeconds(double second) {
  Span s;
  // Shown timers never count below zero.
  if (!(second > 0.0)) return s;
  long long whole = static_cast<long long>(std::floor(second));
  s.days = whole / 86400;
  s.hours = static_cast<int>(whole / 3600 % HOUR_TO_DAY);
  s.minutes = static_cast<int>(whole / 60 % 60);
  s.seconds = static_cast<int>(whole % 60);
  s.totalHours = whole / 3600;
  s.totalMinutes = whole / 60;
  return s;
}

// Shows the two largest units: 90061 gives "01:01" as days and hours, 65 gives "01:05", and 42
// gives "42" without padding. 3725 gives "01:02", or "01:02:05" with isShowSecondInHours.
std::string Get_Timer_By_Second::GetTimerBySecond(float second, bool isLessThanOneUseDecimal, bool isShowSecondInHours) {
  // Decided before the Span is made, since that would floor the fraction away: 0.34 gives "0.3".
  if (second < 1.0f && isLessThanOneUseDecimal) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(second));
    return buf;
  }
  Span s = SpanOf(second);
  if (s.days >= 1) return Pair(s.days, s.hours);
  if (s.hours >= 1) return isShowSecondInHours ? Pair(s.hours, s.minutes) + ":" + Two(s.seconds) : Pair(s.hours, s.minutes);
  if (s.minutes >= 1) return Pair(s.minutes, s.seconds);
  return std::to_string(s.seconds);
}

// The short form counts hours as minutes, so 3725 gives "62:05"; the long form gives "01:02:05".
// The long form takes the hour of the day, so whole days do not appear in it.
std::string Get_Timer_By_Second::GetTimeSpanBySecond(float second, bool isMinutesSeconds) {
  Span s = SpanOf(second);
  if (isMinutesSeconds) return Pair(s.totalMinutes, s.seconds);
  return Pair(s.hours, s.minutes) + ":" + Two(s.seconds);
}

// Shows at most two units and below one day leaves out a zero second unit: with the words "h" and
// "m", 7500 gives "2h 5m" and 7200 gives "2h". From one day up the hours are the total and the
// minutes are always written, so 86400 gives "24h 0m".
std::string Get_Timer_By_Second::GetTimerText(const Span& ts, bool isSizing) {
  const std::string h = GetPureH(), m = GetPureM(), sec = GetPureS();
  // With isSizing the leading number keeps its full size, while the units and the second number
  // are wrapped in smaller size tags.
  auto unit = [&](const std::string& u) { return isSizing ? "<size=65%>" + u + "</size>" : u; };
  auto second = [&](long long n) { return isSizing ? "<size=75%>" + std::to_string(n) + "</size>" : std::to_string(n); };
  auto two = [&](long long a, const std::string& ua, long long b, const std::string& ub) {
    return std::to_string(a) + unit(ua) + " " + second(b) + unit(ub);
  };
  if (ts.totalHours >= HOUR_TO_DAY) return two(ts.totalHours, h, ts.minutes, m);
  if (ts.hours > 0 && ts.minutes > 0) return two(ts.hours, h, ts.minutes, m);
  if (ts.hours > 0) return std::to_string(ts.hours) + unit(h);
  if (ts.minutes > 0 && ts.seconds > 0) return two(ts.minutes, m, ts.seconds, sec);
  if (ts.minutes > 0) return std::to_string(ts.minutes) + unit(m);
  return std::to_string(ts.seconds) + unit(sec);
}

std::string Get_Timer_By_Second::GetTimerText(float second, bool isSizing) { return GetTimerText(SpanOf(second), isSizing); }

// These methods use the field within the next larger unit, not the total: GetM(3725) formats 2,
// not 62.
std::string Get_Timer_By_Second::GetS(float second) { return Fill(Unit::S, SpanOf(second).seconds); }
std::string Get_Timer_By_Second::GetM(float second) { return Fill(Unit::M, SpanOf(second).minutes); }
std::string Get_Timer_By_Second::GetH(float second) { return Fill(Unit::H, SpanOf(second).hours); }
std::string Get_Timer_By_Second::GetSecond(float second) { return Fill(Unit::Second, SpanOf(second).seconds); }
std::string Get_Timer_By_Second::GetSeconds(float second) { return Fill(Unit::Seconds, SpanOf(second).seconds); }
std::string Get_Timer_By_Second::GetMinute(float second) { return Fill(Unit::Minute, SpanOf(second).minutes); }
std::string Get_Timer_By_Second::GetMinutes(float second) { return Fill(Unit::Minutes, SpanOf(second).minutes); }
std::string Get_Timer_By_Second::GetHour(float second) { return Fill(Unit::Hour, SpanOf(second).hours); }
std::string Get_Timer_By_Second::GetHours(float second) { return Fill(Unit::Hours, SpanOf(second).hours); }

// The placeholder is stripped for the three short words; the six long words below come back as
// Word gives them.
std::string Get_Timer_By_Second::GetPureS() { return Pure(Unit::S); }
std::string Get_Timer_By_Second::GetPureM() { return Pure(Unit::M); }
std::string Get_Timer_By_Second::GetPureH() { return Pure(Unit::H); }
std::string Get_Timer_By_Second::GetPureSecond() { return Word(Unit::Second); }
std::string Get_Timer_By_Second::GetPureSeconds() { return Word(Unit::Seconds); }
std::string Get_Timer_By_Second::GetPureMinute() { return Word(Unit::Minute); }
std::string Get_Timer_By_Second::GetPureMinutes() { return Word(Unit::Minutes); }
std::string Get_Timer_By_Second::GetPureHour() { return Word(Unit::Hour); }
std::string Get_Timer_By_Second::GetPureHours() { return Word(Unit::Hours); }

float Get_Timer_By_Second::GetTotalSecondToNextDays() {
  engine::CivilTime c = engine::Clock::LocalCivil();
  // Subtracts the second of the day from that of the day's last second: at 22:00:00 this is 86399
  // - 79200 = 7199.
  return static_cast<float>(86399 - (c.hour * 3600 + c.minute * 60 + c.second));
}

}  // namespace thornveil
