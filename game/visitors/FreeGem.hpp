#pragma once
// The free-gem totem: on a decoration site it makes the first such site cost 1 to build.
#include "engine/core/Object.hpp"

namespace thornveil {

class FreeGem : public engine::Component {};

}  // namespace thornveil
