/*
 * Declares the panel's reward and link constants, its scene references and its handlers. Events
 * are reached through static accessors that forward to Setting_Events, so subscribers can use
 * either class for the same event. Handles may be left unset, since the code tests them before
 * use.
 */
#pragma once
// The settings panel: five switches stored in the preference store, the social follow buttons
// with their one-time reward, and the links to the game's pages and terms.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Button.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/presentation/Base_Panel.hpp"
#include "game/presentation/Setting_Events.hpp"

namespace thornveil {

class Setting_Toggle;

class Setting_Panel : public Base_Panel {
 public:
  // Credited once per network, and also passed to the fly effect as its amount.
  static constexpr int FOLLOW_SOCIAL_MEDIA_REWARD_AMOUNT = 5;
  static constexpr CurrencyType FOLLOW_SOCIAL_MEDIA_REWARD_TYPE = CurrencyType::Gem;
  static constexpr const char* TWITTER_URL = "https://twitter.com/thornveilgame";
  static constexpr const char* INSTAGRAM_URL = "https://www.instagram.com/thornveilgame";
  static constexpr const char* FACEBOOK_URL = "https://www.facebook.com/thornveilgame";
  static constexpr const char* POLICY_URL = "https://thornveil.example/terms";
  static engine::InstanceSlot<Setting_Panel> Instance;

  static engine::Event<int>& onFollowSocialMedia() { return Setting_Events::onFollowSocialMedia(); }
  static engine::Event<float>& onSfxChanged() { return Setting_Events::onSfxChanged(); }
  static engine::Event<float>& onBgmChanged() { return Setting_Events::onBgmChanged(); }
  static engine::Event<bool>& onShakeChanged() { return Setting_Events::onShakeChanged(); }
  static engine::Event<bool>& onNotificationChanged() { return Setting_Events::onNotificationChanged(); }

  engine::Handle<engine::Button> btnClose, btnTwitter, btnInstagram, btnFacebook, btnTerms;
  engine::Handle<engine::GameObject> objTwitterBubbleReward, objInstagramBubbleReward, objFacebookBubbleReward;
  // The first four are subscribed to in Awake; _doNotSellToggle only has its visual refreshed.
  engine::Handle<Setting_Toggle> sfxToggle, bgmToggle, shakeToggle, notificationToggle, _doNotSellToggle;
  engine::Handle<engine::GameObject> _doNotSellToggleObject;
  // Where the fly effect starts; written by OnFollowSocialMedia and read by the delayed OnFollow.
  glm::vec3 fireParticlePos{0.0f};

  void Awake() override;
  void OnDestroy() override;
  void OnShowPanel() override;

  void Setting_UI_onWorldButtonTap();
  void ClosePanel(bool isShowMenuBar);
  void RefreshToggle();
  void RefreshSocialMediaBubble();
  // The network is 1, 2 or 4. Without a save it stops after the tap sound and opens no link.
  void OnFollowSocialMedia(int network, glm::vec3 buttonPosition = glm::vec3(0.0f));
  void OnTermsTap();

  void OnSfxChanged();
  void OnBgmChanged();
  void OnShakeChanged();
  void OnNotificationChanged();

 private:
  void OnFollow();
  // Holds every listener added in Awake; cleared in OnDestroy because they capture this.
  engine::Subscriptions subs_;
};

}  // namespace thornveil
