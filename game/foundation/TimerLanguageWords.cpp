/*
 * Fills a cache of translated words at start and refills it on each language event. The getters
 * translate on demand while a cached word is empty, so they also work before Start has run.
 */
#include "game/foundation/TimerLanguageWords.hpp"

#include "engine/loc/Localization.hpp"
#include "game/foundation/Scene_Events.hpp"

namespace thornveil {

engine::InstanceSlot<TimerLanguageWords> TimerLanguageWords::Instance;

std::string TimerLanguageWords::Translate(const char* key) { return engine::Localization::GetTranslation(key); }

void TimerLanguageWords::Start() {
  Instance.Claim(this);
  RefreshTimerWords();
  languageChanged_ = Scene_Events::onLanguageChanged.Subscribe([this] { RefreshTimerWords(); });
}

void TimerLanguageWords::OnDestroy() {
  // The callback captures this, so the subscription is dropped here and cannot call into a
  // destroyed component.
  languageChanged_.Reset();
  Instance.Release(this);
}

void TimerLanguageWords::RefreshTimerWords() {
  _s = Translate("s");
  _m = Translate("m");
  _h = Translate("h");
  _second = Translate("second");
  _minute = Translate("minute");
  _hour = Translate("hour");
  _seconds = Translate("seconds");
  _minutes = Translate("minutes");
  _hours = Translate("hours");
}

}  // namespace thornveil
