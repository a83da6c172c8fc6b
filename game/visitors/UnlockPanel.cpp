/*
 * Plays the two-step reveal of an unlocked feature over a slowed game. Show fills in the texts and
 * starts with the announcer part; a tap there brings in the detail part, and a tap on that plays
 * the exit and restores the speed. Each tap leaves the switching off of the old objects to a
 * delayed call, so they stay visible while the animation runs. isShowing_ pairs turning slow
 * motion on with turning it off.
 */
#include "game/visitors/UnlockPanel.hpp"

#include <cctype>
#include <memory>

#include "engine/loc/Localization.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/SettingConst.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/king/Dailyman_Controller.hpp"
#include "game/king/Dailyman_Text_Hint.hpp"
#include "game/presentation/flow/Presentation_Database.hpp"
#include "game/presentation/input/RapidTapFix.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"

namespace thornveil {

using namespace engine;

InstanceSlot<UnlockPanel> UnlockPanel::Instance;

namespace {
void SetText(const Handle<Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}
void SetActive(const Handle<GameObject>& o, bool active) {
  if (o) o->SetActive(active);
}
}  // namespace

void UnlockPanel::Awake() {
  Instance.Claim(this);
  // The unlock itself announces the feature; the panel joins in only where it is ready.
  subs_ += Dailyman_Controller::onUnlock().Subscribe([this](const std::string& key) {
    if (!SettingConst::IS_UNLOCK_PANEL_READY) return;
    const Save* save = SaveStatic::Save();
    Show(key, save ? static_cast<int>(save->readyToUnlockedFeatures.size()) : 0);
  });
}

void UnlockPanel::Start() {
  if (_dailymanPartButton) subs_ += _dailymanPartButton->AddListener([this] { OnDailymanPartButtonTap(); });
  if (_panelPartButton) subs_ += _panelPartButton->AddListener([this] { OnPanelPartButtonTap(); });
}

void UnlockPanel::OnDestroy() {
  subs_ = {};
  // Gone while showing (a scene switch): the next scene must not run at a tenth of its speed.
  if (isShowing_) {
    isShowing_ = false;
    Debugger::SetSlowMotion(false);
  }
  Instance.Release(this);
}

void UnlockPanel::Show(const std::string& unlockType, int unlockAmount) {
  // Checked here as well as in the subscription, because Show is public and can be called
  // directly.
  if (!SettingConst::IS_UNLOCK_PANEL_READY) return;
  isShowing_ = true;
  Debugger::SetSlowMotion(true);
  const Game_Database* db = Presentation_Database::Get();
  const Unlock_List::IllustrationData* illustration = db ? db->UnlockList().GetIllustrationData(unlockType) : nullptr;
  SetText(_numberDailymanText, std::to_string(unlockAmount));
  SetText(_numberText, "#" + std::to_string(unlockAmount));
  std::string key = unlockType;
  // The localization keys use lower case, so a type "Mine" looks up "daily_unlock_mine_title". The
  // cast to unsigned char is needed because std::tolower is undefined for negative char values.
  for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::string stem = "daily_unlock_" + key;
  SetText(_titleText, Localization::GetTranslation(stem + "_title"));
  SetText(_descriptionText, Localization::GetTranslation(stem + "_detail"));
  SetText(_extraText, Localization::GetTranslation(stem + "_extra"));
  SetActive(_backgroundObject, true);
  if (_backgroundAnimator) _backgroundAnimator->SetInteger("key", 0);
  SetActive(_dailymanPartObject, true);
  // The part is switched on just above, but an inactive parent would still keep it out of the
  // hierarchy; the animation is played only when it is really active.
  if (_dailymanPartAnimator && _dailymanPartAnimator->gameObject().ActiveInHierarchy())
    _dailymanPartAnimator->Play("Show");
  // The detail part waits for the first tap and may still be on from an earlier reveal.
  SetActive(_panelPartObject, false);
  if (_illustrationImage && illustration && illustration->illustrationAA.RuntimeKeyIsValid())
    _illustrationImage->sprite = std::make_shared<Sprite>(
        Sprite{illustration->illustrationAA.runtimeKey, illustration->illustrationAA.subObjectName});
}

// Refuses a tap while a guard is running. An accepted tap starts a new guard of TAP_GUARD seconds
// and also holds the tap blocker for that time, so both buttons share one guard.
bool UnlockPanel::PassTapGuard() {
  if (RapidTapFix::IsTapBlockingNow()) return false;
  RapidTapFix::Tap(TAP_GUARD);
  if (Tap_Blocker::Instance) Tap_Blocker::Instance->BlockNow(TAP_GUARD);
  return true;
}

void UnlockPanel::OnDailymanPartButtonTap() {
  if (!PassTapGuard()) return;
  // The detail part comes on before the announcer goes off, so the two overlap for STEP_TIME.
  SetActive(_panelPartObject, true);
  if (_panelPartAnimator && _panelPartAnimator->gameObject().ActiveInHierarchy()) _panelPartAnimator->Play("Show");
  // The guard lasts 0.5 seconds and the step 1, so a second tap can get through while the first
  // call is still pending. Cancelling it leaves one call, timed from the latest tap.
  CancelInvoke("OnDailymanPartTap");
  Invoke("OnDailymanPartTap", STEP_TIME, [this] { OnDailymanPartTap(); });
}

void UnlockPanel::OnDailymanPartTap() { SetActive(_dailymanPartObject, false); }

void UnlockPanel::OnPanelPartButtonTap() {
  if (!PassTapGuard()) return;
  if (_backgroundAnimator) _backgroundAnimator->SetInteger("key", 1);
  if (_panelPartAnimator && _panelPartAnimator->gameObject().ActiveInHierarchy())
    _panelPartAnimator->Play("Show Reverse");
  CancelInvoke("OnHided");
  Invoke("OnHided", STEP_TIME, [this] { OnHided(); });
  if (Dailyman_Text_Hint::Instance) Dailyman_Text_Hint::Instance->ShowFirstMessage();
  // A further tap during the exit finds the flag already cleared and does not switch slow motion
  // off twice.
  if (isShowing_) {
    isShowing_ = false;
    Debugger::SetSlowMotion(false);
  }
}

void UnlockPanel::OnHided() {
  SetActive(_backgroundObject, false);
  SetActive(_panelPartObject, false);
}

}  // namespace thornveil
