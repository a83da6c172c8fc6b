#pragma once
// The invaders' reward rows: the wiseman's rows with sku empty and divider and multiplier 1.
// thornveil:record
#include "game/data/Wiseman_Request_List.hpp"

namespace thornveil {

class InvaderRewardList : public Wiseman_Request_List {};

}  // namespace thornveil
