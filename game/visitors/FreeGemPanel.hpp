#pragma once
// The free-gem totem's panel: the claim of the totem's gems, free the very first time and with
// the gem-totem upgrade, else for a rewarded ad.
#include <string>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/presentation/panels/BasePanelStyle2.hpp"
#include "game/presentation/panels/Base_Panel.hpp"

namespace thornveil {

class FreeGem;

class FreeGemPanel : public Base_Panel {
 public:
  static inline engine::InstanceSlot<FreeGemPanel> Instance;
  // No claim was left: the shop opens on its gem section.
  static inline engine::Event<> onAdUnavailable;
  // The fly list's entry whose icon flies with the paid gems.
  static constexpr const char* GEM_FLYING_SPRITE_UID = "FLY_GEM";

  engine::Handle<engine::Button> _closeButton;
  engine::Handle<engine::Button> _watchAdButton;
  engine::Handle<engine::Button> _freeButton;
  engine::Handle<engine::Text> _titleText;
  engine::Handle<engine::Text> _descriptionText;
  engine::Handle<engine::GameObject> _tutorialObject;
  engine::Handle<engine::GameObject> _doubleAdsPayoutObject;
  BasePanelStyle2::AnalyticType _analyticType = BasePanelStyle2::AnalyticType::FreeGemTotem;
  engine::Handle<FreeGem> _freeGem;

  void Setup(const std::string& header, const std::string& description, FreeGem* freeGem);
  void OnCloseButtonTap();
  void OnWatchAdButtonTap();
  void OnGameSaved();
  void OnAdWatched(bool isSuccess);
  void OnRewarded();
  int GetRevertAdWatchedAmount();
  // Whether this opening's claim needs no ad: the panel never seen, or the upgrade owned.
  static bool IsFreeClaim();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  ~FreeGemPanel() override { Instance.Release(this); }

 private:
  // A claim pays once per opening, however many taps or ad callbacks reach it.
  bool isClaimed_ = false;
  engine::Subscriptions buttons_;
};

}  // namespace thornveil
