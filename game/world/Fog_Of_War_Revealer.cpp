#include "game/world/Fog_Of_War_Revealer.hpp"

namespace thornveil {

void Fog_Of_War_Revealer::IsRevealable(bool value) { isRevealable = value; }

}  // namespace thornveil
