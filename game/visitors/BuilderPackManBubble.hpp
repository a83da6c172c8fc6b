#pragma once
// The builder-pack seller's bubble; it belongs to a seller who no longer comes.
#include "engine/core/Object.hpp"

namespace thornveil {

class BuilderPackManBubble : public engine::Component {
 public:
  ~BuilderPackManBubble() override;
};

}  // namespace thornveil
