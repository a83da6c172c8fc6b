#pragma once
// The request-accepted effects (in the scene, drawn from by nothing yet).
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class Request_Accepted_Pooling : public Pooling_Kind<Request_Accepted_Pooling, PoolRegistration::FirstWins> {};

}  // namespace thornveil
