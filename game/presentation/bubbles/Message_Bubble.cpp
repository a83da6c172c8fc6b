/*
 * Shows or hides a bubble from one call, while Update counts a timed bubble down and closes it
 * through that same call.
 */
#include "game/presentation/bubbles/Message_Bubble.hpp"

#include "game/presentation/effects/Effect_Time.hpp"

namespace thornveil {

void Message_Bubble::SetMessageBubble(bool isActive, const std::string& text, float showTimer) {
  _showTimer = isActive ? showTimer : 0.0f;
  if (objBubblePointLeft) objBubblePointLeft->SetActive(isActive);
  gameObject().SetActive(isActive);
  for (auto& t : _messageTexts)
    if (t) t->SetText(text);
  // A timer of zero or less leaves the bubble up until another call hides it.
  isTimed_ = isActive && showTimer > 0.0f;
}

void Message_Bubble::Update() {
  if (!isTimed_) return;
  _showTimer -= effect_time::FrameDelta();
  if (_showTimer > 0.0f) return;
  isTimed_ = false;
  SetMessageBubble(false, "", 0.0f);
}

}  // namespace thornveil
