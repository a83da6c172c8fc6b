#pragma once
// A worker's health bar holder: the worker bar's pooling and heights.
#include "game/units/Base_HP_HUD.hpp"

namespace thornveil {

class Worker_HP_HUD : public Base_HP_HUD {};

}  // namespace thornveil
