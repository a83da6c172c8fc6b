#pragma once
// One card of the placement row (and of the roster): the fighter's animated portrait, its role
// icon, its rarity colours, "x3" still to place and a badge of those unfit to fight. Edge cards of
// the row shrink.
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Color.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/autobattler/AutoBattlerHandler.hpp"
#include "game/autobattler/CardData.hpp"

namespace thornveil {

class AutoBattlerCard : public engine::Component {
 public:
  static constexpr const char* KEY = "key";
  // The card's own animation: a card with units left, and an empty one.
  static constexpr int FILLED_KEY = 2;
  static constexpr int EMPTY_KEY = 3;
  // The scaler's: shrunk at the row's edges, and full size.
  static constexpr int SCALED_DOWN_KEY = 1;
  static constexpr int SCALED_UP_KEY = 2;
  static constexpr float PORTRAIT_SIZE = 350.0f;
  // The dinos are drawn smaller in their pictures: a larger frame with its foot on the others'
  // line (the canvas counts y down) matches them.
  static constexpr float DINO_PORTRAIT_SIZE = 425.0f;
  static constexpr float DINO_PORTRAIT_Y = -37.5f;
  static constexpr const char* AMOUNT_PREFIX = "<size=55%>x</size>";

  // Set on the card template; each may be missing.
  engine::Handle<AutoBattlerHandler> _autoBattlerHandler;
  engine::Handle<engine::Animator> _cardAnimator;
  engine::Handle<engine::Animator> _animator;
  engine::Handle<engine::Image> _unitImage;
  engine::Color _greyOutColor{0.45f, 0.45f, 0.45f, 1.0f};
  engine::Handle<engine::Image> _classImage;
  engine::Handle<engine::Text> _amountText;
  engine::Handle<engine::GameObject> _deadAmountObject;
  engine::Handle<engine::Text> _deadAmountText;
  std::vector<engine::Handle<engine::Image>> _rarityImages;
  std::vector<engine::Color> _normalColors;
  std::vector<engine::Color> _specialColors;
  engine::Handle<engine::Animator> _scalerAnimator;
  std::vector<engine::Handle<engine::GameObject>> _scaleDownHideObjects;

  void Setup(const CardData& cardData);
  // An explicit amount sets the count; without one the count goes one up (increase) or down
  // (and, when the fighter fell, one more on the badge).
  void AmountUpdate(bool isAmountBarActive, std::optional<int> amount, bool isDead, bool isIncrease);
  void DeadAmountUpdate(bool isDead);
  void ForceSetDeadAmount(int startDeadAmount);
  void UnitClassIcon();
  void PlayScaleDown(bool isScaleDown);

  void Update() override;

  bool IsBlankCard() const;
  autobattler_data::Character GetMyCharacter() const;
  AutoBattlerHandler* GetAutoBattlerHandler() const { return _autoBattlerHandler.Get(); }
  engine::Animator* ScalerAnimator() const { return _scalerAnimator.Get(); }

  // "x3", the small x before the count.
  static std::string AmountText(int amount);
  // The tuning switch that lets each kind place only one fighter (and hides the counts).
  static bool IsOneAmountPerUnit();

 private:
  bool _isWaitingRoleIcon = false;
};

}  // namespace thornveil
