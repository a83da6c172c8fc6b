#pragma once
// Marks a decoration site as a free-gem totem, so the world's start-up can price the first one at
// a single gem without knowing the visitors; the totem itself derives from it.
#include "engine/core/Object.hpp"

namespace thornveil {

class Free_Gem_Site : public engine::Component {};

}  // namespace thornveil
