#pragma once
// The bed-upgrade offer of a house: its beds and the one to come, the resting countdown, the gem
// price (the first house's for nothing) and the buttons to pay, take it free, decline or go to
// the shop. Reached through Instance (set when the panel is created).
#include <functional>
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/presentation/panels/Base_Panel.hpp"

namespace thornveil {

class BedUpgradeBubble;
class House_Healing_Upgrade;

class House_Healing_Upgrade_Panel : public Base_Panel {
 public:
  static inline engine::InstanceSlot<House_Healing_Upgrade_Panel> Instance;
  static constexpr int UPGRADE_COST_FIRST_TIME = 30;
  static constexpr int UPGRADE_COST_SECOND_TIME = 150;
  static constexpr int MINIMUM_BED_TO_UPGRADE = 2;
  static constexpr int MAXIMUM_BED_TO_UPGRADE = 3;
  // Opens the shop's gem section once the shop panel exists; set by the scene that builds it.
  static inline engine::RunValue<std::function<void()>> openShopAtGemSection;

  engine::Handle<engine::Text> _descriptionText, _healingTimerText, _etaText, _titleText;
  engine::Handle<BedUpgradeBubble> _bedUpgradeBubble;
  std::vector<engine::Handle<engine::GameObject>> _bedOccupiledObjects;
  std::vector<engine::Handle<engine::GameObject>> _plusObjects;
  engine::Handle<engine::GameObject> _restBubbleObject;
  engine::Handle<engine::Button> _backButton, _freeButton, _enoughButton, _notEnoughButton;
  engine::Handle<engine::RectTransform> _yesButtonTutorialPosition;
  std::vector<engine::Handle<engine::Text>> _costTexts;
  std::vector<engine::Handle<engine::Image>> _costImages;

  void ShowPanelWhenHouseTap(House_Healing_Upgrade* houseHealingUpgrade);
  void ParseCost();
  void UpdateTimer();
  void OnEnoughButtonTap();
  void OnFreeButtonTap();
  void OnNotEnoughButtonTap();
  void OnNoButtonTap();
  void Upgrade();
  void ClearHint();

  House_Healing_Upgrade* HouseHealingUpgrade() const { return _houseHealingUpgrade.Get(); }
  int Cost() const { return _cost; }
  CurrencyType Currency() const { return _currencyType; }
  bool IsBuilderEnough() const { return _isBuilderEnough; }
  bool IsTimerRunning() const { return _isTimerRunning; }

  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Decline();

  engine::Handle<House_Healing_Upgrade> _houseHealingUpgrade;
  int _cost = 0;
  CurrencyType _currencyType = CurrencyType::Gem;
  bool _isBuilderEnough = false;
  bool _isTimerRunning = false;
  // Taps stay live under automatic orders: one opening accepts once.
  bool _isAnswered = false;
  engine::Subscriptions subscriptions_;
};

}  // namespace thornveil
