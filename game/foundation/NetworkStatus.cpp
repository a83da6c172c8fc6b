/*
 * Reads the device layer's reachability flag afresh on each call.
 */
#include "game/foundation/NetworkStatus.hpp"

#include "engine/device/Device.hpp"

namespace thornveil {

bool NetworkStatus::IsNetworkOkay() { return engine::Device::Facts().internetReachable; }

}  // namespace thornveil
