/*
 * Wires the panel's buttons and toggles to handlers, and turns a first follow of a social network
 * into a stored reward. The follow path runs from a button through OnFollowSocialMedia, which
 * updates the save at once, to a delayed OnFollow that shows the effect and refreshes the bubbles.
 * Toggle handlers read the current value from Save and raise it as an event, so listeners need no
 * reference to the panel.
 */
#include "game/presentation/Setting_Panel.hpp"

#include <algorithm>

#include "engine/device/LinkOpener.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/presentation/FlyEffectController.hpp"
#include "game/presentation/SFX_Controller.hpp"
#include "game/presentation/Setting_Toggle.hpp"
#include "game/presentation/Tap_Blocker.hpp"

namespace thornveil {

using namespace engine;

InstanceSlot<Setting_Panel> Setting_Panel::Instance;

namespace {
void TapSound() {
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayButtonTap();
}
// Network numbers are 1, 2 and 4, the same ones kept in the save. 4 has no test of its own and
// comes out through the final return, as would any other number.
const char* LinkOf(int network) {
  if (network == 1) return Setting_Panel::TWITTER_URL;
  if (network == 2) return Setting_Panel::INSTAGRAM_URL;
  return Setting_Panel::FACEBOOK_URL;
}
}  // namespace

void Setting_Panel::Awake() {
  Base_Panel::Awake();
  Instance.Claim(this);
  if (btnClose) subs_ += btnClose->AddListener([this] { ClosePanel(true); });
  if (btnTwitter) subs_ += btnTwitter->AddListener([this] { OnFollowSocialMedia(1, btnTwitter->transform().Position()); });
  if (btnInstagram)
    subs_ += btnInstagram->AddListener([this] { OnFollowSocialMedia(2, btnInstagram->transform().Position()); });
  if (btnFacebook)
    subs_ += btnFacebook->AddListener([this] { OnFollowSocialMedia(4, btnFacebook->transform().Position()); });
  if (btnTerms) subs_ += btnTerms->AddListener([this] { OnTermsTap(); });
  if (sfxToggle) subs_ += sfxToggle->onToggleTap.Subscribe([this] { OnSfxChanged(); });
  if (bgmToggle) subs_ += bgmToggle->onToggleTap.Subscribe([this] { OnBgmChanged(); });
  if (shakeToggle) subs_ += shakeToggle->onToggleTap.Subscribe([this] { OnShakeChanged(); });
  if (notificationToggle) subs_ += notificationToggle->onToggleTap.Subscribe([this] { OnNotificationChanged(); });
}

void Setting_Panel::OnDestroy() {
  // The listeners capture this, so they go before the instance is released and the base is torn
  // down.
  subs_.Clear();
  Instance.Release(this);
  Base_Panel::OnDestroy();
}

void Setting_Panel::OnShowPanel() {
  if (_doNotSellToggleObject) _doNotSellToggleObject->SetActive(false);
}

void Setting_Panel::Setting_UI_onWorldButtonTap() {
  // Both refreshes run first so the panel opens with current switches and bubbles.
  RefreshToggle();
  RefreshSocialMediaBubble();
  ShowPanel(1, false, false);
}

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
    // A bubble shows while its number is absent from the followed list. With {1} saved, the first
    // bubble hides and those for 2 and 4 show.
    if (bubble) bubble->SetActive(std::find(followed.begin(), followed.end(), n) == followed.end());
  };
  show(objTwitterBubbleReward, 1);
  show(objInstagramBubbleReward, 2);
  show(objFacebookBubbleReward, 4);
}

void Setting_Panel::OnFollowSocialMedia(int network, glm::vec3 buttonPosition) {
  TapSound();
  Save* save = SaveStatic::Save();
  if (!save) return;
  auto& followed = save->socialMediaFollowed;
  // A network already in the list only opens its link, which keeps the reward to one per network.
  if (std::find(followed.begin(), followed.end(), network) != followed.end()) {
    LinkOpener::Open(LinkOf(network));
    return;
  }
  if (Tap_Blocker::Instance) Tap_Blocker::Instance->BlockNow(0.5f);
  LinkOpener::Open(LinkOf(network));
  followed.push_back(network);
  if (Save::Data* world = save->GetWorldData(-1))
    world->inventory.StorageStore(FOLLOW_SOCIAL_MEDIA_REWARD_AMOUNT, FOLLOW_SOCIAL_MEDIA_REWARD_TYPE);
  // OnFollow takes no arguments, so the tapped position waits in this field until the call 0.1 s
  // later.
  fireParticlePos = buttonPosition;
  Invoke("OnFollow", 0.1f, [this] { OnFollow(); });
  onFollowSocialMedia().Raise(network);
}

// Shows the reward only: OnFollowSocialMedia has already stored it, and storing it here would pay
// twice.
void Setting_Panel::OnFollow() {
  if (FlyEffectController::Instance)
    FlyEffectController::Instance->FireParticle(fireParticlePos, static_cast<float>(FOLLOW_SOCIAL_MEDIA_REWARD_AMOUNT),
                                                FOLLOW_SOCIAL_MEDIA_REWARD_TYPE);
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayKingTap();
  RefreshSocialMediaBubble();
}

void Setting_Panel::OnTermsTap() {
  TapSound();
  LinkOpener::Open(POLICY_URL);
}

void Setting_Panel::OnSfxChanged() {
  // Raised before the tap, unlike in the other toggle handlers, so the tap is asked for after the
  // new volume has gone out.
  onSfxChanged().Raise(Save::sfxVol());
  if (IsAnyPanelOpen()) TapSound();
}

void Setting_Panel::OnBgmChanged() {
  if (IsAnyPanelOpen()) TapSound();
  onBgmChanged().Raise(Save::bgmVol());
}

void Setting_Panel::OnShakeChanged() {
  if (IsAnyPanelOpen()) TapSound();
  onShakeChanged().Raise(Save::isShake() == 1);
}

void Setting_Panel::OnNotificationChanged() {
  if (IsAnyPanelOpen()) TapSound();
  onNotificationChanged().Raise(Save::isNotification() == 1);
}

}  // namespace thornveil
