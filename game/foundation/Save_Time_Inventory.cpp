/*
 * Turns moments into UTC stamp text and back, and measures how long ago a stamp was taken. Parsing
 * normalises the text, then walks it once from left to right with a small scanner, and checks the
 * calendar ranges only after every field has been read. Failure is reported as an empty optional,
 * so callers can keep their old value or rank the save as undated.
 */
#include "game/foundation/Save_Time_Inventory.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <limits>

namespace thornveil {

namespace {
using engine::CivilTime;
using engine::Clock;
using engine::WallTime;

// 2024 and 2000 are leap years, 1900 is not.
bool IsLeap(int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }
// m must be 1 to 12, as it indexes the table; Valid tests the month before it calls here.
int DaysIn(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

// A forward-only cursor over text it does not own, so the string must outlive it. Nothing rewinds
// after a failed Number, so callers give up on the first failure.
class Scanner {
 public:
  explicit Scanner(std::string_view s) : s_(s) {}
  // Stops at maxDigits, which also bounds the value: four digits at most reach 9999. out is
  // written even when too few digits make it return false.
  bool Number(int& out, int minDigits, int maxDigits) {
    int n = 0, digits = 0;
    while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_])) && digits < maxDigits) {
      n = n * 10 + (s_[pos_++] - '0');
      ++digits;
    }
    out = n;
    return digits >= minDigits;
  }
  bool Char(char c) {
    if (pos_ < s_.size() && s_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  void Spaces() {
    while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
  }
  // Only the text is upper-cased, so w must be given in capitals. A mismatch leaves the position
  // alone, which lets the caller try another word.
  bool Word(std::string_view w) {
    if (s_.size() - pos_ < w.size()) return false;
    for (std::size_t i = 0; i < w.size(); ++i)
      if (std::toupper(static_cast<unsigned char>(s_[pos_ + i])) != w[i]) return false;
    pos_ += w.size();
    return true;
  }
  bool AtEnd() const { return pos_ == s_.size(); }
  char Peek() const { return pos_ < s_.size() ? s_[pos_] : '\0'; }

 private:
  std::string_view s_;
  std::size_t pos_ = 0;
};

// The && order matters: the month is known to be in range before DaysIn uses it.
bool Valid(const CivilTime& c) {
  return c.year >= 1 && c.year <= 9999 && c.month >= 1 && c.month <= 12 && c.day >= 1 &&
         c.day <= DaysIn(c.year, c.month) && c.hour >= 0 && c.hour <= 23 && c.minute >= 0 && c.minute <= 59 &&
         c.second >= 0 && c.second <= 59;
}

// "HH:MM:SS[.fff]" after the date.
bool ReadClock(Scanner& sc, CivilTime& c) {
  if (!sc.Number(c.hour, 1, 2) || !sc.Char(':') || !sc.Number(c.minute, 2, 2) || !sc.Char(':') ||
      !sc.Number(c.second, 2, 2))
    return false;
  if (sc.Char('.')) {
    int digits = 0, value = 0;
    while (std::isdigit(static_cast<unsigned char>(sc.Peek()))) {
      int d = 0;
      sc.Number(d, 1, 1);
      // Digits beyond the third are consumed but dropped, so ".123456" gives 123 ms.
      if (digits < 3) value = value * 10 + d;
      ++digits;
    }
    if (digits == 0) return false;
    // Scales short fractions up to milliseconds: ".5" reads as 5 and becomes 500.
    for (int i = digits; i < 3; ++i) value *= 10;
    c.millisecond = value;
  }
  return true;
}
}  // namespace

std::string Save_Time_Inventory::FormatUtc(WallTime t) {
  CivilTime c = Clock::ToUtcCivil(t);
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d/%02d/%02d %02d:%02d:%02d.%03d", c.year, c.month, c.day, c.hour, c.minute,
                c.second, c.millisecond);
  return buf;
}

std::string Save_Time_Inventory::FormatDate(const CivilTime& c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%04d/%02d/%02d", c.year, c.month, c.day);
  return buf;
}

std::optional<WallTime> Save_Time_Inventory::ParseUtc(std::string_view raw) {
  // Rejects overlong text before it is copied.
  if (raw.size() > 64) return std::nullopt;
  std::string text(raw);
  std::replace(text.begin(), text.end(), '_', ':');
  std::replace(text.begin(), text.end(), '-', '/');
  // Trim surrounding spaces.
  auto b = text.find_first_not_of(' ');
  if (b == std::string::npos) return std::nullopt;
  text = text.substr(b, text.find_last_not_of(' ') - b + 1);

  CivilTime c;
  // ReadClock leaves the milliseconds alone when there is no fraction, so they need a starting
  // value.
  c.millisecond = 0;
  Scanner sc(text);
  int first = 0;
  if (!sc.Number(first, 1, 4) || !sc.Char('/')) return std::nullopt;
  // The first number decides the form: 2026 is a year, while the 1 in "1/15/2026 9:00:05 PM" is a
  // month. One to three digit years cannot lead.
  if (first >= 1000) {  // year first
    c.year = first;
    if (!sc.Number(c.month, 1, 2) || !sc.Char('/') || !sc.Number(c.day, 1, 2)) return std::nullopt;
    if (!sc.Char('T') && !sc.Char(' ')) return std::nullopt;
    sc.Spaces();
    if (!ReadClock(sc, c)) return std::nullopt;
    sc.Char('Z');
  } else {  // month/day/year
    c.month = first;
    if (!sc.Number(c.day, 1, 2) || !sc.Char('/') || !sc.Number(c.year, 4, 4)) return std::nullopt;
    if (!sc.Char(' ')) return std::nullopt;
    sc.Spaces();
    if (!ReadClock(sc, c)) return std::nullopt;
    sc.Spaces();
    // Twelve-hour conversion: 12 AM becomes 0, 12 PM stays 12 and 9 PM becomes 21. Without a
    // marker the hour is taken as 24-hour time.
    if (sc.Word("AM")) {
      if (c.hour < 1 || c.hour > 12) return std::nullopt;
      if (c.hour == 12) c.hour = 0;
    } else if (sc.Word("PM")) {
      if (c.hour < 1 || c.hour > 12) return std::nullopt;
      if (c.hour != 12) c.hour += 12;
    }
  }
  sc.Spaces();
  // Leftover text fails the whole stamp, and so do impossible dates such as February 30.
  if (!sc.AtEnd() || !Valid(c)) return std::nullopt;
  return Clock::FromUtcCivil(c);
}

void Save_Time_Inventory::SetDateTimeOnUnfocusGame(WallTime utcNow) {
  dtOnUnfocusGame = FormatUtc(utcNow);
  // Taken from the same instant as the stamp, so the two agree on the UTC day.
  day = Clock::ToUtcCivil(utcNow).day;
}

void Save_Time_Inventory::CalculateTimePassed(const std::string& stamp) {
  if (stamp.empty()) return;
  auto then = ParseUtc(stamp);
  if (!then) return;
  using std::chrono::duration_cast;
  using std::chrono::seconds;
  long long now = duration_cast<seconds>(Clock::UtcNow().time_since_epoch()).count();
  long long at = duration_cast<seconds>(then->time_since_epoch()).count();
  // A stamp in the future gives 0, and the upper clamp keeps the cast to int from overflowing.
  // Both times were cut to whole seconds first, so 10.9 to 12.1 counts as 2.
  totalSecondPassed = static_cast<int>(std::clamp<long long>(now - at, 0, std::numeric_limits<int>::max()));
}

std::optional<WallTime> Save_Time_Inventory::GetSaveDateTime() const {
  if (dtOnSave.empty()) return std::nullopt;
  return ParseUtc(dtOnSave);
}

}  // namespace thornveil
