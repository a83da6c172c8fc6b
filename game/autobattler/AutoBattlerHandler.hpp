#pragma once
// A card's press: it tells a tap (a drag starts) from a sideways scroll of the row, and holds the
// card's live counts, still to place and unfit to fight.
#include "engine/assets/Assets.hpp"
#include "engine/core/Handle.hpp"
#include "engine/ui/EventSystem.hpp"
#include "engine/ui/Image.hpp"
#include "game/autobattler/CardData.hpp"
#include "game/presentation/panels/GodModePowerButtonAnimation.hpp"

namespace thornveil {

class AutoBattlerHandler : public engine::PointerDownHandler {
 public:
  static constexpr float CHECK_TAP_DISTANCE = 50.0f;
  static constexpr float BEFORE_CHECK_DISTANCE_DELAY = 0.1f;
  // Screen taps stay blocked this long after a press, so the field under the row does not take it.
  static constexpr float TAP_BLOCK_TIMER = 0.5f;
  static constexpr const char* NO_MORE_REINFORCEMENT_LEFT = "no_more_reinforcement_left";

  thornveil::CardData CardData;
  int amount = 0;
  int deadAmount = 0;
  bool isTapFromWorld = false;

  // Set on the card; each may be missing.
  engine::Handle<GodModePowerButtonAnimation> _godModePowerButtonAnimation;
  engine::Handle<engine::Image> _image;

  void OnPointerDown(const engine::PointerEventData& eventData) override;
  // Under 50 px sideways since the press it was a tap: the drag starts, or an empty card says so.
  void CheckScrollDistance();
  // Starts a drag of this card's fighter; from the world, with the picked-up fighter's picture.
  void Tap(bool isFromWorld, engine::SpritePtr sprite);

 private:
  glm::vec2 _startTapPosition{0.0f};
};

}  // namespace thornveil
