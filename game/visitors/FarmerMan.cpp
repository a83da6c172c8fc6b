#include "game/visitors/FarmerMan.hpp"

namespace thornveil {

// Out of line, so the class has one home for its type information.
FarmerMan::~FarmerMan() = default;

}  // namespace thornveil
