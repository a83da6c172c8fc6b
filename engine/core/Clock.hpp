#pragma once
// The wall clock (UTC and local), injectable so tests and the headless runner control dates.
#include <chrono>
#include <ctime>
#include <memory>

namespace thornveil::engine {

using WallTime = std::chrono::system_clock::time_point;

class WallClockSource {
 public:
  virtual ~WallClockSource() = default;
  virtual WallTime UtcNow() = 0;
};

class SystemWallClock : public WallClockSource {
 public:
  WallTime UtcNow() override { return std::chrono::system_clock::now(); }
};

// A clock that moves only when told.
class ManualWallClock : public WallClockSource {
 public:
  explicit ManualWallClock(WallTime start) : now_(start) {}
  WallTime UtcNow() override { return now_; }
  void Set(WallTime t) { now_ = t; }
  void Advance(double seconds) {
    now_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(seconds));
  }

 private:
  WallTime now_;
};

// Broken-down calendar time.
struct CivilTime {
  int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
  int dayOfWeek = 4;  // 0 Sunday
};

class Clock {
 public:
  static WallTime UtcNow();
  static CivilTime UtcCivil() { return ToUtcCivil(UtcNow()); }
  static CivilTime LocalCivil() { return ToLocalCivil(UtcNow()); }
  static CivilTime ToUtcCivil(WallTime t);
  static CivilTime ToLocalCivil(WallTime t);  // the process time zone (TZ)
  static WallTime FromUtcCivil(const CivilTime& c);
  static double SecondsBetween(WallTime from, WallTime to) { return std::chrono::duration<double>(to - from).count(); }

  // Installs a source; returns the previous one. Null restores the system clock.
  static std::shared_ptr<WallClockSource> SetSource(std::shared_ptr<WallClockSource> source);
  static std::shared_ptr<WallClockSource> Source();
};

// Installs a manual clock for a scope (tests).
class ScopedManualClock {
 public:
  explicit ScopedManualClock(WallTime start);
  ~ScopedManualClock();
  ManualWallClock& operator*() { return *clock_; }
  ManualWallClock* operator->() { return clock_.get(); }

 private:
  std::shared_ptr<ManualWallClock> clock_;
  std::shared_ptr<WallClockSource> previous_;
};

}  // namespace thornveil::engine
