/*
 * Runs one on/off switch whose kind is picked by its bool flags, so the same code reads, writes
 * and labels any of the five settings. A tap stores 0 or 1, or asks for the consent panel in the
 * do-not-sell case, then redraws the buttons and the text from the stored value. That redraw also
 * raises onToggleTap. At world start the same redraw runs under isQuietRefresh, a flag shared by
 * all toggles, which holds back the event.
 */
#include "game/services/Setting_Toggle.hpp"

#include "engine/loc/Localization.hpp"
#include "engine/prefs/Prefs.hpp"
#include "game/foundation/Save.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/shop/DoNotSellPanel.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

using namespace engine;

namespace {
// The first flag set wins, in the same order as in Stored and Store. With no flag set, the
// do-not-sell key is used.
const char* KeyOf(const Setting_Toggle& t) {
  if (t.isSfx) return Save::SAVE_SFX_SETTING;
  if (t.isBgm) return Save::SAVE_BGM_SETTING;
  if (t.isShake) return Save::SAVE_SHAKE_SETTING;
  if (t.isNotification) return Save::SAVE_NOTIFICATION_SETTING;
  return "DO_NOT_SELL";
}
const char* TextKeyOf(const Setting_Toggle& t) {
  if (t.isSfx) return "setting_panel_sfx";
  if (t.isBgm) return "setting_panel_bgm";
  if (t.isShake) return "setting_panel_shake";
  return "setting_panel_notification";
}
}  // namespace

bool Setting_Toggle::HasKey() const { return Prefs::HasKey(KeyOf(*this)); }

float Setting_Toggle::Stored() const {
  if (isSfx) return Save::sfxVol();
  if (isBgm) return Save::bgmVol();
  if (isShake) return static_cast<float>(Save::isShake());
  if (isNotification) return static_cast<float>(Save::isNotification());
  return static_cast<float>(Save::isDoNotSell());
}

// Only exactly 1 counts as on, so a stored volume of 0.5 reads as off.
bool Setting_Toggle::IsOn() const { return Stored() == 1.0f; }

// Do-not-sell has no branch here, so nothing is written for it.
void Setting_Toggle::Store(int value) {
  if (isSfx) {
    Save::SetSfxVol(static_cast<float>(value));
  } else if (isBgm) {
    Save::SetBgmVol(static_cast<float>(value));
  } else if (isShake) {
    Save::SetIsShake(value);
  } else if (isNotification) {
    Save::SetIsNotification(value);
  }
}

void Setting_Toggle::Awake() {
  Base_Toggle::Awake();
  subs_ += World_Controller::onInit().Subscribe([this] { OnGameStart(); });
  // Tap redraws without waiting for the player's choice, so this later redraw is what shows the
  // new state.
  subs_ += DoNotSellPanel::onDoNotSellSelect().Subscribe([this] {
    if (!isDoNotSell) return;
    RefreshToggleVisual();
    RefreshToggleText();
  });
}

void Setting_Toggle::OnDestroy() {
  subs_.Clear();
  Base_Toggle::OnDestroy();
}

void Setting_Toggle::Tap(int value) {
  if (isDoNotSell) {
    // Only a tap opens the do-not-sell panel, which stores the choice itself.
    auto show = [] {
      if (DoNotSellPanel::Instance) DoNotSellPanel::Instance->ShowPanel(1, false, false);
    };
    if (PanelSpawner::Instance)
      PanelSpawner::Instance->Spawn(PanelSpawner::PanelType::DoNotSellPanel, show);
    else
      show();
  } else {
    Store(value);
  }
  if (!isQuietRefresh && SFX_Controller::Instance) SFX_Controller::Instance->PlayButtonTap();
  RefreshToggleVisual();
  RefreshToggleText();
}

// The button for the on state stores 0 and the one for the off state stores 1, so a tap flips the
// setting.
void Setting_Toggle::OnToggleOnButtonTap() { Tap(0); }
void Setting_Toggle::OnToggleOffButtonTap() { Tap(1); }

void Setting_Toggle::RefreshToggleVisual() {
  bool on = IsOn();
  for (auto& o : objsToggleOn)
    if (o) o->SetActive(on);
  for (auto& o : objsToggleOff)
    if (o) o->SetActive(!on);
  if (!isQuietRefresh) onToggleTap.Raise();
}

void Setting_Toggle::SetActiveToggle() {
  for (auto& o : objsToggle)
    if (o) o->SetActive(true);
}

void Setting_Toggle::RefreshToggleText() {
  Text* text = ToggleStatusText();
  if (!text) return;
  std::string state = Localization::GetTranslation(IsOn() ? "toggle_on" : "toggle_off");
  if (isDoNotSell) {
    // A fixed English name unless the tables give it in the player's language.
    std::string name = Localization::HasTerm("setting_panel_do_not_sell")
                           ? Localization::GetTranslation("setting_panel_do_not_sell")
                           : std::string("Do not sell");
    text->SetText(name + ":" + state);
  } else {
    text->SetText(Localization::GetTranslation(TextKeyOf(*this)) + ":" + state);
  }
}

void Setting_Toggle::OnGameStart() {
  SetActiveToggle();
  if (isDoNotSell) {
    isQuietRefresh = true;
    RefreshToggleVisual();
    RefreshToggleText();
    isQuietRefresh = false;
    return;
  }
  // Both are read before Store overwrites the value. A missing key gives 1 without an event; a
  // stored 0.5 becomes 0 and, having changed, raises the event below; a stored 1 stays 1,
  // silently.
  const bool had = HasKey();
  const float before = Stored();
  const int normal = (!had || before == 1.0f) ? 1 : 0;
  Store(normal);
  isQuietRefresh = true;
  RefreshToggleVisual();
  RefreshToggleText();
  // Cleared before the event below; left set, it would mute later taps on every toggle.
  isQuietRefresh = false;
  // A missing key already sounds at full volume, so only a real change is announced.
  const bool changed = had && before != static_cast<float>(normal);
  if (changed) onToggleTap.Raise();
}

}  // namespace thornveil
