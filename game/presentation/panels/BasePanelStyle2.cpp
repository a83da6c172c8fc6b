/*
 * Runs a rewarded-ad offer from display to result, reporting view, accept, decline and success
 * through four static events shared by every panel of this kind. A tap on the ad button blocks
 * further taps, checks the ad limit, saves, plays the advert and ends in OnAdSuccess. With
 * _analyticType at None the flow is the same but no event is raised.
 */
#include "game/presentation/panels/BasePanelStyle2.hpp"

#include "game/foundation/AddressableParser.hpp"
#include "game/foundation/Ads.hpp"
#include "engine/loc/Localization.hpp"
#include "game/foundation/Get_Timer_By_Second.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/presentation/panels/ToastMessage.hpp"

namespace thornveil {

using namespace engine;

Event<BasePanelStyle2::AnalyticType>& BasePanelStyle2::onAdView() {
  static Event<AnalyticType> e;
  return e;
}
Event<BasePanelStyle2::AnalyticType>& BasePanelStyle2::onAdAccept() {
  static Event<AnalyticType> e;
  return e;
}
Event<BasePanelStyle2::AnalyticType>& BasePanelStyle2::onAdDecline() {
  static Event<AnalyticType> e;
  return e;
}
Event<BasePanelStyle2::AnalyticType>& BasePanelStyle2::onAdSuccess() {
  static Event<AnalyticType> e;
  return e;
}

void BasePanelStyle2::Start() {
  Base_Panel::Start();
  // The lambdas call virtual methods, so a derived panel's override is reached without adding a
  // listener of its own.
  if (_noAdButton) buttons_ += _noAdButton->AddListener([this] { OnNoAdButtonTap(); });
  if (_adButton) buttons_ += _adButton->AddListener([this] { OnAdButtonTap(); });
}

void BasePanelStyle2::OnDestroy() {
  // The listeners hold this, so they are released before the base class tears down.
  buttons_.Clear();
  Base_Panel::OnDestroy();
}

void BasePanelStyle2::ShowPanel(int sfxType, bool isForceShow, bool isSkipUnfollow) {
  Base_Panel::ShowPanel(sfxType, isForceShow, isSkipUnfollow);
  if (_analyticType != AnalyticType::None) onAdView().Raise(_analyticType);
  if (_doubleAdsPayoutObject) _doubleAdsPayoutObject->SetActive(RewardedAdMultiplier() > 1.0f);
}

void BasePanelStyle2::HidePanel(bool isForceHide, bool isUsingShowReverseToHide, float timer, bool isSkipHidePanelEvent,
                                bool isShowMenuBar, bool /*isSkipBackPanelAnimation*/) {
  Base_Panel::HidePanel(isForceHide, isUsingShowReverseToHide, timer, isSkipHidePanelEvent, isShowMenuBar, false);
}

void BasePanelStyle2::OnBackButtonTap() {
  HidePanel();
  if (_analyticType != AnalyticType::None) onAdDecline().Raise(_analyticType);
}

// The game is saved first, so a crash during the advert loses nothing; the advert plays from
// the save's completion. A panel destroyed while its advert plays is not called back.
void BasePanelStyle2::OnAdButtonTap() {
  if (Tap_Blocker::Instance) Tap_Blocker::Instance->BlockNow(Tap_Blocker::PANEL_TAP_YES_BLOCK_TIMER);
  Save* save = SaveStatic::Save();
  // Without a save there is no limit to check, so the advert is allowed. The toast code after this
  // branch can use save unchecked, since a null one never gets there.
  if (!save || !save->IsMaximumAdReach(GetAdType())) {
    // Raised on the tap, before the save and the advert, so an accept may have no matching
    // success.
    if (_analyticType != AnalyticType::None) onAdAccept().Raise(_analyticType);
    engine::Handle<BasePanelStyle2> self(this);
    auto show = [self] {
      // Looked up when the save completes, not at the tap. With no Ads instance the flow ends here
      // and OnAdSuccess is not called.
      Ads* ads = Ads::Instance.Get();
      if (!ads) return;
      ads->ShowRewardedAd([self](bool isSuccess) {
        if (self) self->OnAdSuccess(isSuccess);
      });
    };
    if (save)
      save->SaveGameProgress(show);
    else
      show();
    return;
  }
  if (ToastMessage::Instance) {
    std::string wait = Get_Timer_By_Second::GetTimerText(save->GetAdCooldown(GetAdType()), false);
    ToastMessage::Instance->Show(engine::Localization::Format(engine::Localization::GetTranslation("available_in"), {wait}));
  }
}

// Reports success but grants nothing. An override that hands out the reward must call this too if
// the success event is to be raised.
void BasePanelStyle2::OnAdSuccess(bool isSuccess) {
  if (isSuccess && _analyticType != AnalyticType::None) onAdSuccess().Raise(_analyticType);
}

void BasePanelStyle2::SetupText(const std::string& title, const std::string& description, const std::string& adButton,
                                const std::string& smallBarText) {
  if (_titleText) _titleText->SetText(title);
  if (_descriptionText) _descriptionText->SetText(description);
  if (_adText) _adText->SetText(adButton);
  if (_smallBarText) _smallBarText->SetText(smallBarText);
}

void BasePanelStyle2::SetupItem(const std::vector<Reward>& rewards) {
  // Slots past the end of the list read as no item and amount 0, so a short list also clears what
  // an earlier offer left in them.
  auto reward = [&](std::size_t i) { return i < rewards.size() ? rewards[i] : Reward{}; };
  bool any = false;
  // The group depends on items, while each slot depends on its amount. With rewards of 5 and 0,
  // both with items, the group shows, slot 0 reads "x5", and slot 1 and the rest are hidden.
  for (std::size_t i = 0; i < MAX_REWARD_SLOTS; ++i) any = any || reward(i).item != nullptr;
  if (_groupItemObject) _groupItemObject->SetActive(any);
  for (std::size_t i = 0; i < MAX_REWARD_SLOTS && i < _baseItems.size(); ++i) {
    Base_Item* slot = _baseItems[i].Get();
    if (!slot) continue;
    Reward r = reward(i);
    if (slot->img && r.item) AddressableParser::Parse(slot->img.Get(), r.item);
    if (slot->_mainText) slot->_mainText->SetText("x" + std::to_string(r.amount));
    if (slot->obj) slot->obj->SetActive(r.amount > 0);
    if (slot->_doubleAdsPayoutObject) slot->_doubleAdsPayoutObject->SetActive(RewardedAdMultiplier() > 1.0f);
  }
}

}  // namespace thornveil
