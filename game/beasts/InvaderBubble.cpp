#include "game/beasts/InvaderBubble.hpp"

#include "game/beasts/Invader.hpp"

namespace thornveil {

void InvaderBubble::SetInvader(Invader* invader) { _invader = engine::Handle<Invader>(invader); }

void InvaderBubble::ShowBubble(bool isActive) {
  _isShown = isActive;
  if (engine::GameObject* bubble = _bubbleObject.Get()) bubble->SetActive(isActive);
}

}  // namespace thornveil
