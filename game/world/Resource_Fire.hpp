#pragma once
// A node's fire as the world sees it: the node it burns on and putting it out at once. The fire
// powers' sense derives from it; the world needs nothing of the powers.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Object_Resources;

class Resource_Fire : public engine::Component {
 public:
  engine::Handle<Object_Resources> objectResource;

  virtual void ForceExtinguish() = 0;
};

}  // namespace thornveil
