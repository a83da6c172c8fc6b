#pragma once
// The thumbs-up icons over worker groups and burning resources.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class ThumbsUpPooling : public Pooling_Kind<ThumbsUpPooling, PoolRegistration::LastCreatedWins> {};

}  // namespace thornveil
