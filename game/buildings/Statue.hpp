#pragma once
// Marks a building site as a statue: it is ordered and priced with the statues.
#include "engine/core/Object.hpp"

namespace thornveil {

class Statue : public engine::Component {};

}  // namespace thornveil
