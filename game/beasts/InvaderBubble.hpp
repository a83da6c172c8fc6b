#pragma once
// The fight bubble over an invader group's leader. So far its leader and showing or hiding it.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "game/autobattler/AutoBattlerBubble.hpp"

namespace thornveil {

class Invader;

class InvaderBubble : public AutoBattlerBubble {
 public:
  // The visible bubble; may be missing.
  engine::Handle<engine::GameObject> _bubbleObject;

  Invader* GetInvader() const { return _invader.Get(); }
  void SetInvader(Invader* invader);

  void ShowBubble(bool isActive);
  bool IsShown() const { return _isShown; }

 private:
  engine::Handle<Invader> _invader;
  bool _isShown = false;
};

}  // namespace thornveil
