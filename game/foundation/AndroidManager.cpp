/*
 * Each pulse only raises a counter local to this file, which holds its total until it is reset.
 */
#include "game/foundation/AndroidManager.hpp"

#include "engine/core/RunValue.hpp"

namespace thornveil {

namespace {
engine::RunValue<std::size_t> hapticCount{0};
}

void AndroidManager::HapticFeedback() { ++hapticCount.Get(); }
std::size_t AndroidManager::HapticCount() { return hapticCount; }
void AndroidManager::ResetHapticCount() { hapticCount = 0; }

}  // namespace thornveil
