#include "game/visitors/AutoBattlerPackManBubble.hpp"

namespace thornveil {

// Out of line, so the class has one home for its type information.
AutoBattlerPackManBubble::~AutoBattlerPackManBubble() = default;

}  // namespace thornveil
