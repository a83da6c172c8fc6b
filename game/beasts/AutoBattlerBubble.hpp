#pragma once
// The common base of the bubbles that lead into a fight; the kinds add their own behaviour. It
// stands with the invader's bubble, the first kind, so the beasts need nothing of the battle scene.
#include "engine/core/Object.hpp"

namespace thornveil {

class AutoBattlerBubble : public engine::Component {};

}  // namespace thornveil
