#include "game/services/Analytics_Hub.hpp"

namespace thornveil {

engine::InstanceSlot<Analytics_Hub> Analytics_Hub::Instance;

}  // namespace thornveil
