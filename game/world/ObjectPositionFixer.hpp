#pragma once
// Maintenance command: puts every resource node's sprite back at its node's origin.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class ObjectPositionFixer : public engine::Component {
 public:
  engine::Handle<engine::GameObject> _fixObject;
  // Returns how many sprites it moved.
  int Fix();
};

}  // namespace thornveil
