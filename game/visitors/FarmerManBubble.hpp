#pragma once
// The farmer offer seller's bubble; it belongs to a seller who is switched off.
#include "engine/core/Object.hpp"

namespace thornveil {

class FarmerManBubble : public engine::Component {
 public:
  ~FarmerManBubble() override;
};

}  // namespace thornveil
