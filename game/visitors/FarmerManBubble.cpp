#include "game/visitors/FarmerManBubble.hpp"

namespace thornveil {

// Out of line, so the class has one home for its type information.
FarmerManBubble::~FarmerManBubble() = default;

}  // namespace thornveil
