#pragma once
// On a building site: the nodes standing on its ground, which must be felled and cleaned before
// the site can be built. So far the list the site's clearing fills.
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Object_Resources;

class Object_Resources_Clean_Detector : public engine::Component {
 public:
  const std::vector<engine::Handle<Object_Resources>>& Stumps() const { return _stumps; }
  bool IsCleaned() const { return _isCleaned; }

  std::vector<engine::Handle<Object_Resources>> _stumps;
  bool _isCleaned = false;
};

}  // namespace thornveil
