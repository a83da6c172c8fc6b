#include "game/visitors/AutoBattlerPackMan.hpp"

namespace thornveil {

// Out of line, so the class has one home for its type information.
AutoBattlerPackMan::~AutoBattlerPackMan() = default;

}  // namespace thornveil
