/*
 * Reads the time from a replaceable source and converts between time points and calendar fields. A
 * mutex guards the source pointer, and the conversions do not touch that shared state.
 */
#include "engine/core/Clock.hpp"

#include <mutex>

namespace thornveil::engine {

namespace {
std::mutex g_mutex;
std::shared_ptr<WallClockSource>& Current() {
  static std::shared_ptr<WallClockSource> s = std::make_shared<SystemWallClock>();
  return s;
}

CivilTime FromTm(const std::tm& tm, int ms) {
  CivilTime c;
  // std::tm counts years from 1900 and months from 0, while CivilTime holds the plain year and
  // months 1 to 12.
  c.year = tm.tm_year + 1900;
  c.month = tm.tm_mon + 1;
  c.day = tm.tm_mday;
  c.hour = tm.tm_hour;
  c.minute = tm.tm_min;
  c.second = tm.tm_sec;
  c.millisecond = ms;
  c.dayOfWeek = tm.tm_wday;
  return c;
}

void Split(WallTime t, std::time_t& secs, int& ms) {
  auto total = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
  auto s = total / 1000;
  auto rem = total % 1000;
  // Division rounds toward zero, so times before 1970 need a borrow: -1 ms gives s 0 and rem -1,
  // which becomes second -1 and 999 ms.
  if (rem < 0) {
    rem += 1000;
    --s;
  }
  secs = static_cast<std::time_t>(s);
  ms = static_cast<int>(rem);
}
}  // namespace

WallTime Clock::UtcNow() {
  std::shared_ptr<WallClockSource> s;
  {
    // The lock covers only the pointer copy. That copy keeps the source alive if another thread
    // replaces it while UtcNow runs.
    std::lock_guard lock(g_mutex);
    s = Current();
  }
  return s->UtcNow();
}

CivilTime Clock::ToUtcCivil(WallTime t) {
  std::time_t secs;
  int ms;
  Split(t, secs, ms);
  std::tm tm{};
  gmtime_r(&secs, &tm);
  return FromTm(tm, ms);
}

CivilTime Clock::ToLocalCivil(WallTime t) {
  std::time_t secs;
  int ms;
  Split(t, secs, ms);
  std::tm tm{};
  localtime_r(&secs, &tm);
  return FromTm(tm, ms);
}

WallTime Clock::FromUtcCivil(const CivilTime& c) {
  std::tm tm{};
  tm.tm_year = c.year - 1900;
  tm.tm_mon = c.month - 1;
  tm.tm_mday = c.day;
  tm.tm_hour = c.hour;
  tm.tm_min = c.minute;
  tm.tm_sec = c.second;
  // timegm reads the fields as UTC whatever the process time zone, and normalises them: January 32
  // becomes February 1. dayOfWeek is ignored.
  std::time_t secs = timegm(&tm);
  return std::chrono::system_clock::from_time_t(secs) + std::chrono::milliseconds(c.millisecond);
}

std::shared_ptr<WallClockSource> Clock::SetSource(std::shared_ptr<WallClockSource> source) {
  std::lock_guard lock(g_mutex);
  auto prev = Current();
  Current() = source ? std::move(source) : std::make_shared<SystemWallClock>();
  return prev;
}

std::shared_ptr<WallClockSource> Clock::Source() {
  std::lock_guard lock(g_mutex);
  return Current();
}

ScopedManualClock::ScopedManualClock(WallTime start)
    : clock_(std::make_shared<ManualWallClock>(start)), previous_(Clock::SetSource(clock_)) {}
// Each scope puts back the source it found, so nested scopes must end in reverse order.
ScopedManualClock::~ScopedManualClock() { Clock::SetSource(previous_); }

}  // namespace thornveil::engine
