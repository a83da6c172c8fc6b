#pragma once
// The save's time stamps. Every stamp is UTC text in one invariant form with milliseconds,
// "2026/01/15 09:00:05.123", which reads back unchanged after the readers' "_" -> ":" and
// "-" -> "/" replacement, so two writes in one second never tie.
// thornveil:record
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Clock.hpp"
#include "engine/json/Json.hpp"

namespace thornveil {

struct Save_Time_Inventory {
  std::string dtOnFirstTimeInstall;
  std::string dtOnEnterGame;
  std::string dtOnUnfocusGame;
  std::string dtOnSave;
  int totalSecondPassed = 0;
  int totalHourPassed = 0;
  int totalDayPassed = 0;
  int totalSecondPassedStack = 0;
  int day = 0;  // day of month of the last leave or daily reset; read only when the date below is missing
  std::string dtOnDailyReset;  // local date of the last daily reset, "2026/01/15"

  void SetDateTimeOnSaveGame() { dtOnSave = FormatUtc(engine::Clock::UtcNow()); }
  void SetDateTimeOnFirstTimeInstall() {
    if (dtOnFirstTimeInstall.empty()) dtOnFirstTimeInstall = FormatUtc(engine::Clock::UtcNow());
  }
  void SetDateTimeOnEnterGame() { dtOnEnterGame = FormatUtc(engine::Clock::UtcNow()); }
  void SetDateTimeOnUnfocusGame(engine::WallTime utcNow);
  // Seconds from the stamp to now, never negative; an empty or unreadable stamp keeps the value.
  void CalculateTimePassed(const std::string& worldDtOnUnfocusGame);
  // dtOnSave read back; none when it is empty or unreadable.
  std::optional<engine::WallTime> GetSaveDateTime() const;

  static std::string FormatUtc(engine::WallTime t);
  static std::string FormatDate(const engine::CivilTime& c);
  // Reads a stamp after the "_" -> ":" and "-" -> "/" replacement. Takes our own form (also with
  // a "T" and a trailing "Z") and the older "M/D/YYYY h:mm:ss [AM|PM]" form.
  static std::optional<engine::WallTime> ParseUtc(std::string_view text);

  template <class V>
  void Fields(V& v) {
    v.Field("dtOnFirstTimeInstall", dtOnFirstTimeInstall).Field("dtOnEnterGame", dtOnEnterGame)
        .Field("dtOnUnfocusGame", dtOnUnfocusGame).Field("dtOnSave", dtOnSave)
        .Field("totalSecondPassed", totalSecondPassed).Field("totalHourPassed", totalHourPassed)
        .Field("totalDayPassed", totalDayPassed).Field("totalSecondPassedStack", totalSecondPassedStack)
        .Field("day", day).Field("dtOnDailyReset", dtOnDailyReset);
  }
};

}  // namespace thornveil
