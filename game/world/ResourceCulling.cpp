/*
 * Gives the class its out-of-line destructor; the culling behaviour itself is inherited.
 */
#include "game/world/ResourceCulling.hpp"

namespace thornveil {

ResourceCulling::~ResourceCulling() = default;

}  // namespace thornveil
