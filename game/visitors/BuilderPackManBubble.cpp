#include "game/visitors/BuilderPackManBubble.hpp"

namespace thornveil {

// Out of line, so the class has one home for its type information.
BuilderPackManBubble::~BuilderPackManBubble() = default;

}  // namespace thornveil
