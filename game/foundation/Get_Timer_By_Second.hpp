#pragma once
// Seconds as clock text (01:02:05) or as short worded text with the language's unit words
// (2h 5m), optionally with size tags around the units.
#include <string>

namespace thornveil {

class Get_Timer_By_Second {
 public:
  static constexpr int HOUR_TO_DAY = 24;

  // A duration split into whole days, hours of the day, minutes and seconds, and its totals.
  struct Span {
    long long days = 0;
    int hours = 0, minutes = 0, seconds = 0;
    long long totalHours = 0, totalMinutes = 0;
    static Span FromSeconds(double second);
  };

  static std::string GetTimerBySecond(float second, bool isLessThanOneUseDecimal, bool isShowSecondInHours);
  static std::string GetTimeSpanBySecond(float second, bool isMinutesSeconds);
  static std::string GetTimerText(const Span& ts, bool isSizing);
  static std::string GetTimerText(float second, bool isSizing);

  static std::string GetS(float second);
  static std::string GetM(float second);
  static std::string GetH(float second);
  static std::string GetSecond(float second);
  static std::string GetSeconds(float second);
  static std::string GetMinute(float second);
  static std::string GetMinutes(float second);
  static std::string GetHour(float second);
  static std::string GetHours(float second);

  static std::string GetPureS();
  static std::string GetPureM();
  static std::string GetPureH();
  static std::string GetPureSecond();
  static std::string GetPureSeconds();
  static std::string GetPureMinute();
  static std::string GetPureMinutes();
  static std::string GetPureHour();
  static std::string GetPureHours();

  // Seconds left in the local day: 0 in its last second (23:59:59), 86399 at midnight.
  static float GetTotalSecondToNextDays();
};

}  // namespace thornveil
