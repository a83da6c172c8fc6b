#pragma once
// The nine time-unit words of the current language, kept at hand for the timer texts and read
// again when the language changes.
#include <string>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class TimerLanguageWords : public engine::Component {
 public:
  static engine::InstanceSlot<TimerLanguageWords> Instance;

  std::string GetS() const { return Word(_s, "s"); }
  std::string GetM() const { return Word(_m, "m"); }
  std::string GetH() const { return Word(_h, "h"); }
  std::string GetSecond() const { return Word(_second, "second"); }
  std::string GetMinute() const { return Word(_minute, "minute"); }
  std::string GetHour() const { return Word(_hour, "hour"); }
  std::string GetSeconds() const { return Word(_seconds, "seconds"); }
  std::string GetMinutes() const { return Word(_minutes, "minutes"); }
  std::string GetHours() const { return Word(_hours, "hours"); }

  void RefreshTimerWords();
  // The key's translation in the current language.
  static std::string Translate(const char* key);

  ~TimerLanguageWords() override { Instance.Release(this); }
  void Start() override;
  void OnDestroy() override;

 private:
  static std::string Word(const std::string& cached, const char* key) { return cached.empty() ? Translate(key) : cached; }

  std::string _s, _m, _h, _second, _minute, _hour, _seconds, _minutes, _hours;
  engine::Subscription languageChanged_;
};

}  // namespace thornveil
