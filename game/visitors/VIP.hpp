#pragma once
// The king's invitation to the game's community: once the village has enough workers, a bubble
// at the king invites the player, and a tap on the king with no piles waiting opens it. It comes
// once per game: opening marks it seen.
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "game/king/King_Sprite_Changer.hpp"

namespace thornveil {

class VIP : public engine::Component {
 public:
  engine::Handle<King_Sprite_Changer> king_Sprite_Changer;
  engine::Handle<engine::GameObject> objVIPBubble;

  void RefreshBubble();
  void OnPassiveIncomePileChanged(bool isShow);
  void OnVIPBubbleTap();
  bool IsBubbleShown() const { return objVIPBubble && objVIPBubble->ActiveSelf(); }
  // Adds the "vip" member: the bubble at the king and the invitation on screen.
  static void RegisterSummary();

  void Awake() override;
  void OnDestroy() override;

 private:
  // Enough workers, the invitation not seen yet and the king free to show it.
  bool IsInvitationDue() const;
  engine::Subscriptions subs_;
};

}  // namespace thornveil
