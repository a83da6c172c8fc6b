#pragma once
// One reward slot of the offline income panel: the icon and amount of food, wood or stone.
#include "game/presentation/panels/Base_Item.hpp"

namespace thornveil {

class Passive_Income_Item : public Base_Item {};

}  // namespace thornveil
