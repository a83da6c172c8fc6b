#pragma once
// The starter pack's seller on his ready-made object: the double-speed seller's bubble and tap.
// The pack is retired, so no such object is ever made.
#include "game/visitors/DoubleSpeedMan.hpp"

namespace thornveil {

class StarterPackMan : public DoubleSpeedMan {};

}  // namespace thornveil
