#pragma once
// Marks the hotspring's site: its ground is cleared at once when its zone starts, markers on it
// included, instead of waiting for workers.
#include "engine/core/Object.hpp"

namespace thornveil {

class Hotspring : public engine::Component {};

}  // namespace thornveil
