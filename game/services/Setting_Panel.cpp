/*
 * Runs the settings screen: toggles, social links with a one-time reward, doors to other panels,
 * the mail count and the restore of purchases. Most doors take the same path: the spawner provides
 * the panel, the pending loads finish, then the target opens and this panel closes. Mail and
 * restore requests may stay unanswered, so each starts a named Invoke that the answer cancels. The
 * restore flow shares two flags: isRestoreBtnTap marks a wait in progress,
 * isRestoreLateAnswerAwaited_ one that has timed out.
 */
#include "game/services/Setting_Panel.hpp"

#include <algorithm>
#include <functional>

#include "engine/core/Random.hpp"
#include "engine/device/LinkOpener.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/loc/Localize.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/NetworkStatus.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/effects/FlyEffectController.hpp"
#include "game/presentation/panels/LanguagePanel.hpp"
#include "game/presentation/flow/Loading.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/presentation/input/RapidTapFix.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/presentation/panels/ToastMessage.hpp"
#include "game/presentation/tutorial/Tutorial.hpp"
#include "game/services/AccountDeletionPanel.hpp"
#include "game/services/EmailUsPanel.hpp"
#include "game/services/FacebookConnectPanel.hpp"
#include "game/services/FacebookController.hpp"
#include "game/services/MailBoxPanel.hpp"
#include "game/services/Mail_Controller.hpp"
#include "game/services/MoreGamesPanel.hpp"
#include "game/services/Setting_Alert.hpp"
#include "game/services/Setting_Toggle.hpp"
#include "game/services/WhatNewPanel.hpp"
#include "game/shop/AdsController.hpp"
#include "game/shop/ImportantRewardedPanel.hpp"
#include "game/shop/Restore_Purchase_Panel.hpp"
#include "game/visitors/ReviewManPanel.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

using namespace engine;
using PanelType = PanelSpawner::PanelType;

InstanceSlot<Setting_Panel> Setting_Panel::Instance;

namespace {
void TapSound() {
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayButtonTap();
}
void BlockTaps(float timer) {
  if (Tap_Blocker::Instance) Tap_Blocker::Instance->BlockNow(timer);
}
void Toast(const std::string& message) {
  if (ToastMessage::Instance) ToastMessage::Instance->Show(message);
}
std::string Translated(const char* key) { return Localization::GetTranslation(key); }
// Texts with a fixed English wording keep it when no table has loaded the key.
std::string Translated(const char* key, const char* english) {
  // A missing term and an empty translation both end in the English wording.
  std::string text = Localization::HasTerm(key) ? Translated(key) : std::string();
  return text.empty() ? english : text;
}
// The caption follows the language, so a state change gives it another key, not another text.
void SetCaption(Text* text, const char* key, const char* english) {
  if (!text) return;
  if (auto* localize = text->gameObject().GetComponent<Localize>()) {
    localize->SetTerm(key);
    localize->OnLocalize(true);  // also while the button is hidden, so it shows the state when shown
  } else {
    text->SetText(Translated(key, english));
  }
}
// Any number but 1 and 2 gives the Facebook link; this panel passes 4 for it.
const char* LinkOf(int network) {
  if (network == 1) return Setting_Panel::TWITTER_URL;
  if (network == 2) return Setting_Panel::INSTAGRAM_URL;
  return Setting_Panel::FACEBOOK_URL;
}
// Asks the spawner for a panel type; without a spawner a panel placed in the scene is used.
void Spawn(PanelType type, std::function<void()> then) {
  if (PanelSpawner::Instance)
    PanelSpawner::Instance->Spawn(type, std::move(then));
  else
    then();
}
// Without a loader the step runs inside this call, otherwise possibly later, so callers have to
// cope with both.
void AfterLoads(std::function<void()> then) {
  if (AddressableLoading::Instance)
    AddressableLoading::Instance->WaitForLoad(std::move(then));
  else
    then();
}
}  // namespace

void Setting_Panel::Awake() {
  Base_Panel::Awake();
  Instance.Claim(this);
  // Unset buttons are skipped, so a layout may leave any of them out. The handlers may capture
  // this because their subscriptions end with subs_ in OnDestroy.
  auto bind = [this](const Handle<Button>& button, std::function<void()> handler) {
    if (button) subs_ += button->AddListener(std::move(handler));
  };
  bind(btnClose, [this] { ClosePanel(true); });
  // The network numbers 1, 2 and 4 go into the save and are matched again by
  // RefreshSocialMediaBubble, so changing one would make a network already rewarded pay out again.
  bind(btnTwitter, [this] { OnFollowSocialMedia(1, btnTwitter->transform().Position()); });
  bind(btnInstagram, [this] { OnFollowSocialMedia(2, btnInstagram->transform().Position()); });
  bind(btnFacebook, [this] { OnFollowSocialMedia(4, btnFacebook->transform().Position()); });
  bind(btnFacebookConnect, [this] { OnFacebookConnectTap(); });
  bind(btnEmail, [this] { OnEmailTap(); });
  bind(btnMailBox, [this] { OnMailBoxTap(); });
  bind(btnRestorePurchase, [this] { OnRestorePurchaseTap(); });
  bind(btnTerms, [this] { OnTermsTap(); });
  bind(_revokeConsentButton, [this] { OnRevokeConsentTap(); });
  bind(btnLanguages, [this] { OnLanguagesTap(); });
  bind(btnRateUs, [this] { OnRateUsTap(); });
  bind(btnWhatsNew, [this] { OnWhatsNewTap(); });
  bind(btnMoreGames, [this] { OnMoreGamesTap(); });
  bind(_deleteAccountAndRestartGameButton, [this] { OnDeleteAccountTap(); });
  bind(_appleConnectButton, [this] { OnAppleConnectTap(); });
  if (sfxToggle) subs_ += sfxToggle->onToggleTap.Subscribe([this] { OnSfxChanged(); });
  if (bgmToggle) subs_ += bgmToggle->onToggleTap.Subscribe([this] { OnBgmChanged(); });
  if (shakeToggle) subs_ += shakeToggle->onToggleTap.Subscribe([this] { OnShakeChanged(); });
  if (notificationToggle) subs_ += notificationToggle->onToggleTap.Subscribe([this] { OnNotificationChanged(); });
  subs_ += MailBoxPanel::onMailLoaded().Subscribe([this] { MailBoxPanel_onMailLoaded(); });
  subs_ += MailBoxPanel::onMailCountRefresh().Subscribe([this](int n) { MailBoxPanel_onMailCountRefresh(n); });
  subs_ += World_Controller::onInit().Subscribe([this] { World_Controller_onInit(); });
  subs_ += Tutorial::onTutorialDone().Subscribe([this] { Tutorial_onTutorialDone(); });
  subs_ += IAP_Controller::onRestorePurchase().Subscribe(
      [this](RestorePurchaseState state) { IAP_Controller_onRestorePurchase(state); });
  if (_revokeConsentButton)
    _revokeConsentButton->gameObject().SetActive(AdsController::IsConsentOrPrivacyOptionsRequired());
  if (_appleConnectButton) _appleConnectButton->gameObject().SetActive(false);
  // Hidden until the tutorial is done. Either the tutorial's own event shows it, or a mail count
  // that arrives afterwards.
  if (btnMailBox) btnMailBox->gameObject().SetActive(false);
}

void Setting_Panel::OnDestroy() {
  // The static events outlive this panel and would otherwise go on calling into a destroyed
  // object.
  subs_.Clear();
  Instance.Release(this);
  Base_Panel::OnDestroy();
}

void Setting_Panel::OnShowPanel() {
  if (_autoScroll) _autoScroll->ForceToTop();
  if (_doNotSellToggleObject) _doNotSellToggleObject->SetActive(false);
}

void Setting_Panel::Setting_UI_onWorldButtonTap() {
  // Toggles and reward bubbles are brought up to date first, so the panel does not open with an
  // old state.
  RefreshToggle();
  RefreshSocialMediaBubble();
  ShowPanel(1, false, false);
  // Covers a panel created after the world had already raised onInit. If the count was asked for
  // before, the call does nothing.
  World_Controller_onInit();
}

// Callers that hand over to another panel pass false; the close button passes true.
void Setting_Panel::ClosePanel(bool isShowMenuBar) {
  TapSound();
  HidePanel(false, false, 0.5f, false, isShowMenuBar);
}

void Setting_Panel::RefreshToggle() {
  for (auto* t : {sfxToggle.Get(), bgmToggle.Get(), shakeToggle.Get(), notificationToggle.Get()})
    if (t) t->OnGameStart();
  if (_doNotSellToggle) _doNotSellToggle->RefreshToggleVisual();
}

void Setting_Panel::RefreshSocialMediaBubble() {
  Save* save = SaveStatic::Save();
  if (!save) return;
  auto& followed = save->socialMediaFollowed;
  auto show = [&](const Handle<GameObject>& bubble, int n) {
    // A bubble promises a reward, so it shows only while its network is missing from the followed
    // list.
    if (bubble) bubble->SetActive(std::find(followed.begin(), followed.end(), n) == followed.end());
  };
  show(objTwitterBubbleReward, 1);
  show(objInstagramBubbleReward, 2);
  show(objFacebookBubbleReward, 4);
}

// Opens the link on each tap but pays the reward once per network; the saved followed list is the
// record of what was paid. Without a save there is no such record, so neither happens.
void Setting_Panel::OnFollowSocialMedia(int network, glm::vec3 buttonPosition) {
  TapSound();
  Save* save = SaveStatic::Save();
  if (!save) return;
  auto& followed = save->socialMediaFollowed;
  if (std::find(followed.begin(), followed.end(), network) != followed.end()) {
    LinkOpener::Open(LinkOf(network));
    return;
  }
  BlockTaps(0.5f);
  LinkOpener::Open(LinkOf(network));
  // Entered before the event below is raised, so listeners that recount from the save already find
  // this network. The next tap on the same button then takes the branch above and only opens the
  // link.
  followed.push_back(network);
  if (Save::Data* world = save->GetWorldData(-1))
    world->inventory.StorageStore(FOLLOW_SOCIAL_MEDIA_REWARD_AMOUNT, FOLLOW_SOCIAL_MEDIA_REWARD_TYPE);
  // Kept in a field for OnFollow, which runs 0.1 seconds later. That step only plays the effect
  // and refreshes the bubbles; the reward is stored above and does not depend on it.
  fireParticlePos = buttonPosition;
  Invoke("OnFollow", 0.1f, [this] { OnFollow(); });
  onFollowSocialMedia().Raise(network);
}

void Setting_Panel::OnFollow() {
  if (FlyEffectController::Instance)
    FlyEffectController::Instance->FireParticle(fireParticlePos, static_cast<float>(FOLLOW_SOCIAL_MEDIA_REWARD_AMOUNT),
                                                FOLLOW_SOCIAL_MEDIA_REWARD_TYPE);
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayKingTap();
  RefreshSocialMediaBubble();
}

// ---- doors to other panels

void Setting_Panel::OnFacebookConnectTap() {
  BlockTaps(0.5f);
  // The spawner and the loads may call back after this panel is destroyed, so the callbacks hold a
  // handle and test it instead of capturing this.
  Handle<Setting_Panel> self(this);
  Spawn(PanelType::Facebook, [self] {
    if (!self) return;
    FacebookController* controller = FacebookController::Instance.Get();
    if (!controller) {
      Toast(Translated("warning_not_available_now", "Not available right now."));
      return;
    }
    // Both branches prefer the connect panel. When none exists after the spawn, the controller
    // acts directly: a logged-in player is logged out, a logged-out one gets a log-in request.
    if (FacebookController::IsLogin()) {
      if (!FacebookConnectPanel::Instance) {
        controller->Logout();
        return;
      }
      AfterLoads([self] {
        if (!self || !FacebookConnectPanel::Instance) return;
        self->ClosePanel(false);
        FacebookConnectPanel::Instance->ShowPanel(1, false, false);
        FacebookConnectPanel::Instance->ShowLogout();
      });
    } else {
      if (!FacebookConnectPanel::Instance) {
        controller->RequestLogin();
        return;
      }
      AfterLoads([self] {
        if (!self || !FacebookConnectPanel::Instance) return;
        self->ClosePanel(false);
        FacebookConnectPanel::Instance->ShowPanel();
      });
    }
  });
}

void Setting_Panel::OnEmailTap() {
  Handle<Setting_Panel> self(this);
  Spawn(PanelType::EmailUs, [self] {
    if (!self) return;
    TapSound();
    if (!EmailUsPanel::Instance) return;
    AfterLoads([self] {
      if (!self || !EmailUsPanel::Instance) return;
      EmailUsPanel::Instance->ShowPanel(1, false, false);
      // Hidden directly, since ClosePanel would play the tap sound a second time.
      self->HidePanel(false, false, 0.5f, false, false);
    });
  });
}

void Setting_Panel::OnMailBoxTap() {
  Handle<Setting_Panel> self(this);
  Spawn(PanelType::MailBox, [self] {
    if (!self) return;
    TapSound();
    // Tested before the wait begins: offline, the mail controller drops a request without an
    // answer, so the player would see this message only after the full time-out.
    if (!NetworkStatus::IsNetworkOkay()) {
      Toast(Translated("network_error_warning"));
      return;
    }
    BlockTaps(WAIT_TAP_BLOCK_TIMER);
    // The mail list may never come: the wait always ends.
    self->CancelInvoke("OnMailBoxTimeOut");
    // The cancel above leaves one timer running however often the button is tapped.
    // MailBoxPanel_onMailLoaded stops it when the list arrives.
    self->Invoke("OnMailBoxTimeOut", MAIL_BOX_TIME_OUT, [self] {
      if (self) self->OnMailBoxTimeOut();
    });
    if (!MailBoxPanel::Instance) return;
    AfterLoads([] {
      if (MailBoxPanel::Instance) MailBoxPanel::Instance->OpenPanel();
    });
  });
}

// Ends a mail wait that got no answer. The request itself is not withdrawn: a list that arrives
// later still reaches MailBoxPanel and opens the box.
void Setting_Panel::OnMailBoxTimeOut() {
  if (Loading::Instance) Loading::Instance->SetLoadingActive(false);
  BlockTaps(0.1f);
  Toast(Translated("network_error_warning"));
}

void Setting_Panel::OnTermsTap() {
  TapSound();
  LinkOpener::Open(POLICY_URL);
}

void Setting_Panel::OnRevokeConsentTap() {
  RapidTapFix::Tap(0.5f);
  TapSound();
  BlockTaps(2.0f);
  // A second tap starts the routine over, so its one-second wait begins again and the options open
  // once, not twice.
  if (consent_) StopRoutine(consent_);
  consent_ = StartRoutine(ConsentRoutine());
}

Routine Setting_Panel::ConsentRoutine() {
  if (AdsController::Instance) AdsController::Instance->ResetConsent();
  co_await WaitRealSeconds{1.0};
  // Fetched anew after the wait, because the controller may have gone in the meantime.
  if (AdsController::Instance) AdsController::Instance->OpenPrivacyOptions();
}

void Setting_Panel::OnLanguagesTap() {
  Handle<Setting_Panel> self(this);
  Spawn(PanelType::Language, [self] {
    if (!self) return;
    TapSound();
    if (!LanguagePanel::Instance) return;
    AfterLoads([self] {
      if (!self || !LanguagePanel::Instance) return;
      LanguagePanel::Instance->ShowPanel(0, false, false);
      self->ClosePanel(false);
    });
  });
}

void Setting_Panel::OnRateUsTap() {
  Handle<Setting_Panel> self(this);
  Spawn(PanelType::Reviewman, [self] {
    if (!self) return;
    TapSound();
    if (!ReviewManPanel::Instance) return;
    AfterLoads([self] {
      if (!self || !ReviewManPanel::Instance) return;
      // Runs the review panel's own tap handler instead of showing that panel from here.
      ReviewManPanel::Instance->OnRateUsTap();
      self->ClosePanel(true);
    });
  });
}

void Setting_Panel::OnWhatsNewTap() {
  // Closing first means the callbacks need nothing from this panel and hold no handle to it. The
  // settings stay closed even when the target does not appear.
  ClosePanel(false);
  Spawn(PanelType::WhatNew, [] {
    if (!WhatNewPanel::Instance) return;
    AfterLoads([] {
      if (WhatNewPanel::Instance) WhatNewPanel::Instance->ShowPanel(1, false, false);
    });
  });
}

void Setting_Panel::OnMoreGamesTap() {
  Handle<Setting_Panel> self(this);
  Spawn(PanelType::MoreGames, [self] {
    // When the spawner brings no panel the settings stay open, so the player is not left without
    // either.
    if (!self || !MoreGamesPanel::Instance) return;
    AfterLoads([self] {
      if (!self || !MoreGamesPanel::Instance) return;
      MoreGamesPanel::Instance->ShowPanel(1, false, false);
      self->ClosePanel(false);
    });
  });
}

void Setting_Panel::OnDeleteAccountTap() {
  ClosePanel(false);
  Spawn(PanelType::AccountDeletionPanel, [] {
    if (!AccountDeletionPanel::Instance) return;
    AfterLoads([] {
      if (AccountDeletionPanel::Instance) AccountDeletionPanel::Instance->ShowPanel(1, false, false);
    });
  });
}

// The caption names what the next tap would do, so a completed sign-in sets the sign-out text.
// With isShowPanel false only the caption changes and no message appears.
void Setting_Panel::OnAppleSignIn(bool isShowPanel) {
  SetCaption(_appleConnectText.Get(), "setting_panel_sign_out", "Sign out");
  if (!isShowPanel || !ImportantRewardedPanel::Instance) return;
  ImportantRewardedPanel::Instance->Setup(Translated("setting_panel_sign_in_apple", "Sign in with Apple"),
                                          Translated("setting_panel_sign_in_success", "Sign in successful."));
  ImportantRewardedPanel::Instance->ShowPanel();
}

// The counterpart of OnAppleSignIn: the caption offers the sign-in again, and the message is just
// as optional.
void Setting_Panel::OnAppleSignOut(bool isShowPanel) {
  SetCaption(_appleConnectText.Get(), "setting_panel_sign_in_apple", "Sign in with Apple");
  if (!isShowPanel || !ImportantRewardedPanel::Instance) return;
  ImportantRewardedPanel::Instance->Setup(Translated("setting_panel_sign_in_apple", "Sign in with Apple"),
                                          Translated("setting_panel_sign_out_success", "Sign out successful."));
  ImportantRewardedPanel::Instance->ShowPanel();
}

// ---- mail count

void Setting_Panel::World_Controller_onInit() {
  if (_isMailInit) return;
  // Set before the request goes out, so the world's event and the opening of the panel together
  // ask for the count at most once.
  _isMailInit = true;
  if (!NetworkStatus::IsNetworkOkay() || !Mail_Controller::Instance) return;
  Handle<Setting_Panel> self(this);
  Mail_Controller::Instance->GetMailList([self](const std::vector<MailInfo>& list) {
    if (self) self->MailBoxPanel_onMailCountRefresh(static_cast<int>(list.size()));
  });
}

void Setting_Panel::MailBoxPanel_onMailCountRefresh(int mailCount) {
  const Save* save = SaveStatic::Save();
  // Only the button waits for the tutorial. The red dot and the number are updated either way, so
  // they are already right when the button appears.
  if (btnMailBox && save && Setting_Alert::IsTutorialDone(*save)) btnMailBox->gameObject().SetActive(true);
  if (objMailBoxRedDot) objMailBoxRedDot->SetActive(mailCount > 0);
  if (_mailAmountText) _mailAmountText->SetText(std::to_string(mailCount));
}

void Setting_Panel::Tutorial_onTutorialDone() {
  if (btnMailBox) btnMailBox->gameObject().SetActive(true);
}

void Setting_Panel::MailBoxPanel_onMailLoaded() {
  // The list is here, so the timer must not fire any more; it would report a network error over
  // the open mail box.
  CancelInvoke("OnMailBoxTimeOut");
  if (IsAnyPanelOpen()) ClosePanel(false);
}

// ---- restore of earlier purchases

int Setting_Panel::CountLocalRestorable() const {
  const Save* save = SaveStatic::Save();
  if (!save) return 0;
  const Scriptable_Object_Holder* holder = DataHolder::Data();
  const Game_Database* db = holder ? holder->GameDatabase.get() : nullptr;
  int count = 0;
  // A sku counts when one of its packs belongs to the current world or none belongs to any world.
  // With currentWorld 2, a pack with worldIndex 2 adds 1, one with worldIndex 3 adds nothing, and
  // a sku whose only pack has worldIndex -1 adds 1. A sku missing from the database, or a missing
  // database, leaves hasWorld false and adds 1 too.
  for (const std::string& sku : save->restore_Purchase.readyToRestoreSkus) {
    bool hasWorld = false;
    if (db) {
      for (const auto& pack : db->iap_Pack_Datas) {
        // The loop goes on after a match, because the same sku may be listed for several worlds.
        if (pack.sku != sku) continue;
        if (pack.worldIndex == save->currentWorld) ++count;
        if (pack.worldIndex >= 0) hasWorld = true;
      }
    }
    // A product of no world restores anywhere.
    if (!hasWorld) ++count;
  }
  return count;
}

void Setting_Panel::OnRestorePurchaseTap() {
  TapSound();
  // Purchases already marked as ready need no store, so this comes before the network test and
  // works offline.
  if (CountLocalRestorable() >= 1) {
    BlockTaps(0.5f);
    Handle<Setting_Panel> self(this);
    Spawn(PanelType::RestorePurchase, [self] {
      if (!self || !Restore_Purchase_Panel::Instance) return;
      AfterLoads([self] {
        if (!self || !Restore_Purchase_Panel::Instance) return;
        // The local path does not wait for the store, so a store answer from now on must not be
        // taken for the end of a wait.
        self->isRestoreBtnTap = false;
        Restore_Purchase_Panel::Instance->FoundToRestore();
        self->ClosePanel(false);
      });
    });
    return;
  }
  if (!NetworkStatus::IsNetworkOkay()) {
    Toast(Translated("network_error_warning"));
    return;
  }
  BlockTaps(WAIT_TAP_BLOCK_TIMER);
  isRestoreBtnTap = true;
  // A new request replaces the one that timed out; from here its answer is handled as part of the
  // current wait.
  isRestoreLateAnswerAwaited_ = false;
  if (Loading::Instance) Loading::Instance->SetLoadingActive(true);
  // The store may never answer: the wait always ends.
  CancelInvoke("NothingToRestore");
  Invoke("NothingToRestore", RESTORE_TIME_OUT, [this] { NothingToRestore(); });
  // Called last, because the answer may come inside this call. The flag must be set by then for
  // the answer to count, and the timer must be running so that the answer can cancel it.
  if (IAP_Controller::Instance) IAP_Controller::Instance->RestorePurchases();
}

// Takes back what OnRestorePurchaseTap set up: timer, loading screen, tap block and flag. It is
// shared by answers and the time-out, and also runs for a late answer, when no wait is in
// progress.
void Setting_Panel::EndRestoreWait() {
  CancelInvoke("NothingToRestore");
  if (Loading::Instance) Loading::Instance->SetLoadingActive(false);
  BlockTaps(0.1f);
  isRestoreBtnTap = false;
}

// Restore states are raised on a static event and can come at any time, so isRestoreBtnTap decides
// whether one belongs to a wait of this panel. Each state but restoring ends that wait.
void Setting_Panel::IAP_Controller_onRestorePurchase(RestorePurchaseState state) {
  if (!isRestoreBtnTap) {
    // What a timed-out restore found is still the player's.
    if (state == RestorePurchaseState::restored && isRestoreLateAnswerAwaited_) ShowFoundToRestore();
    return;
  }
  switch (state) {
    case RestorePurchaseState::notInit:
      EndRestoreWait();
      Toast(Translated("network_error_warning"));
      break;
    case RestorePurchaseState::notSupport:
      EndRestoreWait();
      Toast(Translated("warning_not_support_device"));
      break;
    case RestorePurchaseState::restoring:
      // The store is at work, so the wait goes on with a fresh random time-out between the bounds
      // 4 and 8. Without the cancel the first timer would still run and could end the wait too
      // early.
      CancelInvoke("NothingToRestore");
      Invoke("NothingToRestore", static_cast<float>(Random::Range(4, 8)), [this] { NothingToRestore(); });
      break;
    case RestorePurchaseState::restored:
      ShowFoundToRestore();
      break;
  }
}

void Setting_Panel::ShowFoundToRestore() {
  EndRestoreWait();
  // A late find is shown once: with both flags down, a further restored state is ignored until the
  // player asks again.
  isRestoreLateAnswerAwaited_ = false;
  // A late answer can come after the player has left the settings, and then there is nothing to
  // close.
  if (IsAnyPanelOpen()) ClosePanel(false);
  Spawn(PanelType::RestorePurchase, [] {
    if (!Restore_Purchase_Panel::Instance) return;
    AfterLoads([] {
      if (Restore_Purchase_Panel::Instance) Restore_Purchase_Panel::Instance->FoundToRestore();
    });
  });
}

void Setting_Panel::NothingToRestore() {
  EndRestoreWait();
  // Set so that a slow store is still heard. Traced: tap, time-out, this message, then restored
  // arrives; isRestoreBtnTap is false but this flag is true, so ShowFoundToRestore runs after all.
  isRestoreLateAnswerAwaited_ = true;
  Toast(Translated("warning_nothing_to_restore", "Nothing to restore."));
}

// ---- change events

void Setting_Panel::OnSfxChanged() {
  // Raised before the tap sound, the other way round from the three handlers below, so listeners
  // have the new volume before the sound is asked for.
  onSfxChanged().Raise(Save::sfxVol());
  if (IsAnyPanelOpen()) TapSound();
}

void Setting_Panel::OnBgmChanged() {
  // A toggle may also report while no panel is open; the change is then passed on without a sound.
  if (IsAnyPanelOpen()) TapSound();
  onBgmChanged().Raise(Save::bgmVol());
}

void Setting_Panel::OnShakeChanged() {
  if (IsAnyPanelOpen()) TapSound();
  // The setting is stored as a number and only 1 means on; listeners get a plain bool.
  onShakeChanged().Raise(Save::isShake() == 1);
}

void Setting_Panel::OnNotificationChanged() {
  if (IsAnyPanelOpen()) TapSound();
  onNotificationChanged().Raise(Save::isNotification() == 1);
}

}  // namespace thornveil
