#pragma once
// The culling of a beast: a beast in the middle of its strike stays drawn when its detector
// leaves the view.
#include "engine/core/Handle.hpp"
#include "game/world/BaseCulling.hpp"

namespace thornveil {

class Beast;

class BeastCulling : public BaseCulling {
 public:
  engine::Handle<Beast> _beast;

  bool IsAbleToInvisible() const override;
};

}  // namespace thornveil
