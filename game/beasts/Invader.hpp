#pragma once
// A unit of an invader group on the village map. So far the leader's fight bubble.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class InvaderBubble;

class Invader : public engine::Component {
 public:
  // The unit's bubble component; none on followers.
  engine::Handle<InvaderBubble> _invaderBubble;

  InvaderBubble* GetInvaderBubble() const { return _invaderBubble.Get(); }
};

}  // namespace thornveil
