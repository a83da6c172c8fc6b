#pragma once
// The invaders' opponent sets, one placement limit, spawn rate and star cap per invader level.
// thornveil:record
#include "game/autobattler/AutoBattlerSetListData.hpp"

namespace thornveil {

class InvaderSetListData : public AutoBattlerSetListData {};

}  // namespace thornveil
