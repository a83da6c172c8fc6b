/*
 * Runs one claim of the totem's gems from tap to payout. Setup binds the panel to a totem and
 * clears the claimed flag; a tap on either claim button saves the game first, and the step after
 * the save either grants at once or asks for a rewarded ad. Success sets isClaimed_ and schedules
 * OnRewarded one second later, which stores the gems and tells the totem. Further taps and
 * callbacks stop at isClaimed_, so Setup has to run before the panel can pay again.
 */
#include "game/visitors/FreeGemPanel.hpp"

#include <algorithm>

#include "engine/anim/Animator.hpp"
#include "engine/loc/Localization.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/Ads.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/effects/FlyEffectController.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/presentation/panels/ToastMessage.hpp"
#include "game/visitors/FreeGem.hpp"

namespace thornveil {

namespace {
// The gem's own flying icon, found by its entry in the fly list so a reordered list still flies
// gems; null without data.
engine::SpritePtr GemFlyingSprite() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  if (!holder || !holder->GameDatabase) return nullptr;
  const auto& entries = holder->GameDatabase->FlyEffectDatabases();
  const std::vector<engine::SpritePtr> sprites = holder->FlyingSprites();
  // The two lists are matched by index, so the walk ends with the shorter one: with 5 entries and
  // 3 sprites, entries 3 and 4 cannot supply an icon.
  for (std::size_t i = 0; i < entries.size() && i < sprites.size(); ++i)
    if (entries[i].uid == FreeGemPanel::GEM_FLYING_SPRITE_UID) return sprites[i];
  return nullptr;
}
}  // namespace

void FreeGemPanel::Awake() {
  Base_Panel::Awake();
  Instance.Claim(this);
}

void FreeGemPanel::Start() {
  Base_Panel::Start();
  if (_closeButton) buttons_ += _closeButton->AddListener([this] { OnCloseButtonTap(); });
  if (_watchAdButton) buttons_ += _watchAdButton->AddListener([this] { OnWatchAdButtonTap(); });
  if (_freeButton) buttons_ += _freeButton->AddListener([this] { OnWatchAdButtonTap(); });
}

void FreeGemPanel::OnDestroy() {
  // The listeners capture a bare this, so they are dropped before the rest of the panel is torn
  // down.
  buttons_ = {};
  Instance.Release(this);
  Base_Panel::OnDestroy();
}

bool FreeGemPanel::IsFreeClaim() {
  const Save* save = SaveStatic::Save();
  // Without a save the first-time gift does not apply, and owning the upgrade alone decides.
  return (save && !save->isFreeGemTotemPanelSeen) || FreeGem::IsBoughtIAP();
}

int FreeGemPanel::GetRevertAdWatchedAmount() {
  FreeGem* totem = _freeGem.Get();
  const FreeGemData* data = totem ? totem->SaveDatabase() : nullptr;
  // Counts down from one ad: 0 watched gives 1, 1 watched gives 0. A missing totem or record gives
  // 0 as well.
  return data ? 1 - data->adWatchAmount : 0;
}

void FreeGemPanel::Setup(const std::string& header, const std::string& description, FreeGem* freeGem) {
  isClaimed_ = false;
  if (_titleText) _titleText->SetText(header);
  if (_descriptionText) _descriptionText->SetText(description);
  _freeGem = freeGem;
  const Save* save = SaveStatic::Save();
  if (_tutorialObject) _tutorialObject->SetActive(save && !save->isFreeGemTotemPanelSeen);
  const bool free = IsFreeClaim();
  if (_freeButton) _freeButton->gameObject().SetActive(free);
  // Exactly one of the two buttons is offered, yet both call OnWatchAdButtonTap; OnGameSaved asks
  // IsFreeClaim again to choose between grant and ad.
  if (_watchAdButton) _watchAdButton->gameObject().SetActive(!free);
  BasePanelStyle2::onAdView().Raise(_analyticType);
  if (_doubleAdsPayoutObject) _doubleAdsPayoutObject->SetActive(false);
}

void FreeGemPanel::OnWatchAdButtonTap() {
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayButtonTap();
  if (Tap_Blocker::Instance) Tap_Blocker::Instance->BlockNow(1.5f);
  if (isClaimed_) return;
  FreeGem* totem = _freeGem.Get();
  // A totem that is gone is handled like one whose daily limit is reached: the player gets the
  // toast and the shop, and no ad is started.
  if (!totem || totem->IsReachMaximumAdPerDay()) {
    if (ToastMessage::Instance)
      ToastMessage::Instance->Show(engine::Localization::GetTranslation("warning_wait_tomorrow"));
    onAdUnavailable.Raise();
    FreeGem::OpenShopOnGemSection();
    HidePanel(true, false, 0.0f, true);
    return;
  }
  BasePanelStyle2::onAdAccept().Raise(_analyticType);
  // The grant or the ad waits for the save to report back. The callback holds a handle because the
  // panel may be destroyed by then; with no save to write, the next step runs directly.
  if (Save* save = SaveStatic::Save())
    save->SaveGameProgress([handle = engine::Handle<FreeGemPanel>(this)] {
      if (FreeGemPanel* self = handle.Get()) self->OnGameSaved();
    });
  else
    OnGameSaved();
}

void FreeGemPanel::OnGameSaved() {
  if (isClaimed_) return;
  // Asked before the flag is set: for a player without the upgrade, setting
  // isFreeGemTotemPanelSeen turns this answer to false.
  if (IsFreeClaim()) {
    if (Save* save = SaveStatic::Save()) save->isFreeGemTotemPanelSeen = true;
    OnAdWatched(true);
    return;
  }
  // With no ad service the claim ends like an unwatched ad: isClaimed_ stays false, so the player
  // can tap again.
  if (Ads* ads = Ads::Instance.Get())
    ads->ShowRewardedAd([handle = engine::Handle<FreeGemPanel>(this)](bool ok) {
      if (FreeGemPanel* self = handle.Get()) self->OnAdWatched(ok);
    });
  else
    OnAdWatched(false);
}

void FreeGemPanel::OnAdWatched(bool isSuccess) {
  if (Tap_Blocker::Instance) Tap_Blocker::Instance->BlockNow(1.5f);
  if (!isSuccess || isClaimed_) return;
  // Taken at once so a second tap or callback in the second before the payout cannot pay again.
  isClaimed_ = true;
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayRequestAccept();
  Invoke("OnRewarded", 1.0f, [this] { OnRewarded(); });
  BasePanelStyle2::onAdSuccess().Raise(_analyticType);
}

void FreeGemPanel::OnRewarded() {
  FreeGem* totem = _freeGem.Get();
  // A used-up claim has been paid already (or its rest began elsewhere): nothing more to give.
  if (totem && totem->IsClaimUsedUp()) return;
  // If the totem vanished during the one-second wait, the claim is still paid, with the fixed
  // amount.
  const int amount = totem ? FreeGem::GetGemsAmount() : FreeGem::FREE_GEM_REWARD_GOOGLE;
  if (Save* save = SaveStatic::Save())
    if (Save::Data* world = save->GetWorldData(-1)) world->inventory.StorageStore(amount, CurrencyType::Gem);
  // The gems are stored before this point, so a missing controller or button costs the player the
  // effect and not the reward.
  if (FlyEffectController* fly = FlyEffectController::Instance.Get(); fly && _watchAdButton) {
    const glm::vec3 from = _watchAdButton->transform().Position();
    if (engine::SpritePtr icon = GemFlyingSprite())
      fly->FireSpecificIcon(std::move(icon), from, static_cast<float>(amount), CurrencyType::Gem);
    else
      fly->FireParticle(from, static_cast<float>(amount), CurrencyType::Gem);
  }
  if (totem) totem->OnRewardGranted();
  HidePanel(false, false, 0.5f);
  if (engine::Animator* a = MainPanelAnimator()) a->SetInteger("key", 2);
}

void FreeGemPanel::OnCloseButtonTap() {
  if (SFX_Controller::Instance) SFX_Controller::Instance->PlayRequestDecline();
  if (Tap_Blocker::Instance) Tap_Blocker::Instance->BlockNow(0.5f);
  // A claim already under way is paid out; closing then only hides the panel.
  HidePanel(false, false, 0.5f);
  if (engine::Animator* a = MainPanelAnimator()) a->SetInteger("key", 1);
  // With a claim under way this is no refusal, so the decline event and the totem's
  // BubbleReduction are both skipped.
  if (isClaimed_) return;
  BasePanelStyle2::onAdDecline().Raise(_analyticType);
  if (FreeGem* totem = _freeGem.Get()) totem->BubbleReduction();
}

}  // namespace thornveil
