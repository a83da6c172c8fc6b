#pragma once
// The settings panel: five switches stored in the preference store, the social follow buttons
// with their one-time reward, the links to the game's pages and terms, and the doors to the
// information, mail, shop-restore, consent and account panels.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/presentation/panels/Auto_Scroll.hpp"
#include "game/presentation/panels/Base_Panel.hpp"
#include "game/presentation/panels/Setting_Events.hpp"
#include "game/presentation/panels/Setting_Links.hpp"
#include "game/shop/IAP_Controller.hpp"

namespace thornveil {

class Setting_Toggle;

class Setting_Panel : public Base_Panel {
 public:
  using RestorePurchaseState = IAP_Controller::RestorePurchaseState;

  static constexpr int FOLLOW_SOCIAL_MEDIA_REWARD_AMOUNT = 5;
  static constexpr CurrencyType FOLLOW_SOCIAL_MEDIA_REWARD_TYPE = CurrencyType::Gem;
  static constexpr const char* TWITTER_URL = Setting_Links::TWITTER_URL;
  static constexpr const char* INSTAGRAM_URL = Setting_Links::INSTAGRAM_URL;
  static constexpr const char* FACEBOOK_URL = Setting_Links::FACEBOOK_URL;
  static constexpr const char* POLICY_URL = Setting_Links::POLICY_URL;
  static constexpr const char* RELEASE_NOTES_URL = Setting_Links::RELEASE_NOTES_URL;
  static constexpr const char* MAKER_SITE_URL = Setting_Links::MAKER_SITE_URL;
  // Taps stay blocked while an answer from outside is awaited, but never longer than these.
  static constexpr float WAIT_TAP_BLOCK_TIMER = 99.0f;
  static constexpr float MAIL_BOX_TIME_OUT = 10.0f;
  static constexpr float RESTORE_TIME_OUT = 10.0f;
  static engine::InstanceSlot<Setting_Panel> Instance;

  static engine::Event<int>& onFollowSocialMedia() { return Setting_Events::onFollowSocialMedia(); }
  static engine::Event<float>& onSfxChanged() { return Setting_Events::onSfxChanged(); }
  static engine::Event<float>& onBgmChanged() { return Setting_Events::onBgmChanged(); }
  static engine::Event<bool>& onShakeChanged() { return Setting_Events::onShakeChanged(); }
  static engine::Event<bool>& onNotificationChanged() { return Setting_Events::onNotificationChanged(); }

  engine::Handle<engine::Button> btnClose, btnTwitter, btnInstagram, btnFacebook;
  engine::Handle<engine::GameObject> objTwitterBubbleReward, objInstagramBubbleReward, objFacebookBubbleReward;
  engine::Handle<engine::Button> btnFacebookConnect;
  engine::Handle<engine::GameObject> objFacebookConnect;
  engine::Handle<Setting_Toggle> sfxToggle, bgmToggle, shakeToggle, notificationToggle, _doNotSellToggle;
  engine::Handle<engine::GameObject> _doNotSellToggleObject;
  engine::Handle<engine::Button> btnEmail, btnMailBox, btnRestorePurchase, btnTerms, _revokeConsentButton, btnLanguages,
      btnRateUs, btnWhatsNew, btnMoreGames, _deleteAccountAndRestartGameButton;
  engine::Handle<engine::GameObject> objMailBoxRedDot;
  engine::Handle<engine::Text> _mailAmountText;
  engine::Handle<engine::Button> _appleConnectButton;
  engine::Handle<engine::Text> _appleConnectText;
  engine::Handle<Auto_Scroll> _autoScroll;

  bool isRestoreBtnTap = false;
  glm::vec3 fireParticlePos{0.0f};
  bool _isMailInit = false;

  void Awake() override;
  void OnDestroy() override;
  void OnShowPanel() override;

  void Setting_UI_onWorldButtonTap();
  void ClosePanel(bool isShowMenuBar);
  void RefreshToggle();
  void RefreshSocialMediaBubble();
  void OnFollowSocialMedia(int network, glm::vec3 buttonPosition = glm::vec3(0.0f));

  void OnFacebookConnectTap();
  void OnEmailTap();
  void OnMailBoxTap();
  void OnRestorePurchaseTap();
  void OnTermsTap();
  void OnRevokeConsentTap();
  void OnLanguagesTap();
  void OnRateUsTap();
  void OnWhatsNewTap();
  void OnMoreGamesTap();
  void OnDeleteAccountTap();
  void OnAppleConnectTap() {}
  // Results of the platform sign-in; nothing calls them on this platform.
  void OnAppleSignIn(bool isShowPanel);
  void OnAppleSignOut(bool isShowPanel);

  void World_Controller_onInit();
  void MailBoxPanel_onMailCountRefresh(int mailCount);
  void MailBoxPanel_onMailLoaded();
  void Tutorial_onTutorialDone();
  void IAP_Controller_onRestorePurchase(RestorePurchaseState state);
  void NothingToRestore();
  void OnMailBoxTimeOut();
  // Products of the save's restore list that belong to this world or to no world.
  int CountLocalRestorable() const;

  void OnSfxChanged();
  void OnBgmChanged();
  void OnShakeChanged();
  void OnNotificationChanged();

 private:
  void OnFollow();
  void EndRestoreWait();
  void ShowFoundToRestore();
  engine::Routine ConsentRoutine();
  engine::RoutineHandle consent_;
  // A restore that timed out still shows what a late answer found.
  bool isRestoreLateAnswerAwaited_ = false;
  engine::Subscriptions subs_;
};

}  // namespace thornveil
