#pragma once
// The culling of a resource node: it may switch off whenever it is on.
#include "game/world/BaseCulling.hpp"

namespace thornveil {

class ResourceCulling : public BaseCulling {
 public:
  ~ResourceCulling() override;
};

}  // namespace thornveil
