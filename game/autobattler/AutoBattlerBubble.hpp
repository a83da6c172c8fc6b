#pragma once
// The common base of the bubbles that lead into a fight; the kinds add their own behaviour.
#include "engine/core/Object.hpp"

namespace thornveil {

class AutoBattlerBubble : public engine::Component {};

}  // namespace thornveil
