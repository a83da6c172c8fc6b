/*
 * Turns a press on a card into a drag unless the finger first travels sideways. The press records
 * where it began and schedules one delayed distance check, which either hands the card's fighter
 * to the shared dragger or shows a message when none is left. A drag can also be started directly
 * through Tap, which the check itself uses.
 */
#include "game/autobattler/AutoBattlerHandler.hpp"

#include <cmath>

#include "engine/input/Input.hpp"
#include "engine/loc/Localization.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/autobattler/AutoBattlerDragger.hpp"
#include "game/autobattler/AutoBattlerPanel.hpp"
#include "game/presentation/input/RapidTapFix.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/presentation/panels/ToastMessage.hpp"

namespace thornveil {

namespace {

constexpr const char* CHECK_SCROLL_DISTANCE = "CheckScrollDistance";

}  // namespace

void AutoBattlerHandler::OnPointerDown(const engine::PointerEventData& eventData) {
  const AutoBattlerDragger* dragger = AutoBattlerDragger::Instance.Get();
  if (RapidTapFix::IsTapBlockingNow() || (dragger && dragger->IsDragging())) return;
  if (CardData.classes == worker_group::Classes::Null || CardData.IsBlank() || !AutoBattlerController::Instance) return;
  RapidTapFix::Tap(RapidTapFix::TAP_BLOCK_TIMER);
  if (Tap_Blocker* blocker = Tap_Blocker::Instance.Get()) blocker->BlockNow(TAP_BLOCK_TIMER);
  // A drag holds the row still, so an accepted press first frees it to scroll again.
  if (const AutoBattlerPanel* panel = AutoBattlerPanel::Instance.Get())
    if (engine::ScrollRect* scroll = panel->UnitScrollRect()) scroll->SetEnabled(true);
  _startTapPosition = eventData.position;
  // A second press within the delay replaces the pending check, which then measures from the
  // latest start.
  CancelInvoke(CHECK_SCROLL_DISTANCE);
  engine::Handle<AutoBattlerHandler> self(this);
  Invoke(CHECK_SCROLL_DISTANCE, BEFORE_CHECK_DISTANCE_DELAY, [self] {
    if (AutoBattlerHandler* handler = self.Get()) handler->CheckScrollDistance();
  });
}

void AutoBattlerHandler::CheckScrollDistance() {
  // A finger already lifted has not moved since its press.
  const auto& touches = engine::Input::Touches();
  const glm::vec2 now = touches.empty() ? _startTapPosition : touches.front().position;
  // Vertical travel is ignored: 49 px across is still a tap, 50 is a scroll.
  if (std::fabs(now.x - _startTapPosition.x) >= CHECK_TAP_DISTANCE) return;
  if (amount > 0) return Tap(false, nullptr);
  if (ToastMessage* toast = ToastMessage::Instance.Get())
    toast->Show(engine::Localization::GetTranslation(NO_MORE_REINFORCEMENT_LEFT));
}

void AutoBattlerHandler::Tap(bool isFromWorld, engine::SpritePtr sprite) {
  // Set ahead of the checks below, so it changes even when no drag starts.
  isTapFromWorld = isFromWorld;
  AutoBattlerDragger* dragger = AutoBattlerDragger::Instance.Get();
  GodModePowerButtonAnimation* press = _godModePowerButtonAnimation.Get();
  const engine::Image* picture = _image.Get();
  if (!dragger || !press || !CardData.autoBattlerData || !picture) return;
  // A world tap that brings no picture falls back to the card's own.
  dragger->OnDragStart(press, CardData.autoBattlerData, 0, isFromWorld && sprite ? sprite : picture->sprite, this);
}

}  // namespace thornveil
