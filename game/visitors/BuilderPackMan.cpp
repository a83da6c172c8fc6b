#include "game/visitors/BuilderPackMan.hpp"

namespace thornveil {

// Out of line, so the class has one home for its type information.
BuilderPackMan::~BuilderPackMan() = default;

}  // namespace thornveil
