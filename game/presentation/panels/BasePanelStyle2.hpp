/*
 * Declares the base for offer panels: a derived class sets _analyticType, fills the panel through
 * SetupText and SetupItem, and overrides the tap and result hooks. Start connects both buttons to
 * those hooks, so an override of Start must call this one. The interface handles are tested before
 * use, so a panel may leave out elements it does not have.
 */
#pragma once
// The common shape of a rewarded-ad offer: title, description, up to six reward slots, an ad
// button and a no-ad button.
#include <string>
#include <vector>

#include "engine/assets/Assets.hpp"
#include "engine/core/Event.hpp"
#include "game/presentation/panels/Base_Item.hpp"
#include "game/presentation/panels/Base_Panel.hpp"

namespace thornveil {

class BasePanelStyle2 : public Base_Panel {
 public:
  // None turns off all four analytic events for the panel.
  enum class AnalyticType {
    None = 0, SkipHouseTimer = 1, SkipDungeonCooldown = 2, DoubleKingFloorResources = 3, SkipDinoEggTimer = 4,
    FreeBedAmountUpgrade = 5, FreePinkBean = 6, PassiveIncome = 7, FreeGemTotem = 8, FreeDoubleSpeed = 9,
    TryHotspring = 10, FreeWorkerInShop = 11,
  };
  using OnAnalytic = std::function<void(AnalyticType analyticType)>;

  // Limits SetupItem even when _baseItems holds more slots; slots beyond the sixth are left
  // untouched.
  static constexpr int MAX_REWARD_SLOTS = 6;

  static engine::Event<AnalyticType>& onAdView();
  static engine::Event<AnalyticType>& onAdAccept();
  static engine::Event<AnalyticType>& onAdDecline();
  static engine::Event<AnalyticType>& onAdSuccess();

  engine::Handle<engine::GameObject> _groupItemObject;
  // Matched to rewards by index; an empty handle skips its reward rather than shifting later ones.
  std::vector<engine::Handle<Base_Item>> _baseItems;
  engine::Handle<engine::Button> _noAdButton;
  engine::Handle<engine::Button> _adButton;
  engine::Handle<engine::Text> _titleText;
  engine::Handle<engine::Text> _descriptionText;
  engine::Handle<engine::Text> _adText;
  engine::Handle<engine::Text> _smallBarText;
  // Set this before ShowPanel, which reads it to report the view.
  AnalyticType _analyticType = AnalyticType::None;
  engine::Handle<engine::GameObject> _doubleAdsPayoutObject;

  engine::Button* NoAdButton() const { return _noAdButton.Get(); }
  engine::Button* AdButton() const { return _adButton.Get(); }
  engine::Text* DescriptionText() const { return _descriptionText.Get(); }

  void ShowPanel(int sfxType = 0, bool isForceShow = false, bool isSkipUnfollow = false) override;
  void HidePanel(bool isForceHide = false, bool isUsingShowReverseToHide = false, float timer = 0.5f,
                 bool isSkipHidePanelEvent = false, bool isShowMenuBar = true,
                 bool isSkipBackPanelAnimation = false) override;
  void OnHidePanelCompleteAnimation() override {}
  void OnShowPanel() override {}

  virtual void OnBackButtonTap();
  // Does nothing by default, not even raise the decline event, which comes from OnBackButtonTap.
  virtual void OnNoAdButtonTap() {}
  virtual void OnAdButtonTap();
  virtual void OnAdSuccess(bool isSuccess);

  void SetupText(const std::string& title, const std::string& description, const std::string& adButton,
                 const std::string& smallBarText = "");
  struct Reward {
    // A plain pointer that the Reward does not own; null means the slot has no item.
    const engine::AssetReference* item = nullptr;
    int amount = 0;
  };
  // Up to six rewards in slot order; missing ones are empty with amount 0.
  void SetupItem(const std::vector<Reward>& rewards);

  void Start() override;
  void OnDestroy() override;

 private:
  // The rewarded-ad multiplier; above 1 shows the double-payout markers.
  float RewardedAdMultiplier() const { return 1.0f; }
  // Keeps the button listeners connected until OnDestroy clears them.
  engine::Subscriptions buttons_;
};

}  // namespace thornveil
