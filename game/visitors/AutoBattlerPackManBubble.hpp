#pragma once
// An auto-battler pack seller's bubble; it belongs to a seller who is switched off.
#include "engine/core/Object.hpp"

namespace thornveil {

class AutoBattlerPackManBubble : public engine::Component {
 public:
  ~AutoBattlerPackManBubble() override;
};

}  // namespace thornveil
