#include "game/king/King.hpp"

namespace thornveil {

engine::InstanceSlot<King> King::Instance;

}  // namespace thornveil
