#pragma once
// The facing component of beasts: the unit base's facing, named for the beasts' templates.
#include "game/units/Object_Facing.hpp"

namespace thornveil {

class Beast_Facing : public Object_Facing {};

}  // namespace thornveil
