#pragma once
// On a building site: the nodes standing on its ground, which must be felled and cleaned before
// the site can be built. So far its set-up and the list the site's clearing fills.
#include <vector>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Object_Resources;

class Object_Resources_Clean_Detector : public engine::Component {
 public:
  float _heightOffset = 0.0f;
  bool isKillResourceOnInit = false;
  engine::Handle<Object_Resources> object_Resources;
  bool isNotStoreStump = false;
  float detectRange = 1.0f;

  Object_Resources* ObjectResource() const { return object_Resources.Get(); }
  bool IsSkipStumpDetection() const { return isNotStoreStump; }
  float DetectionRange() const { return detectRange; }
  const std::vector<engine::Handle<Object_Resources>>& Stumps() const { return _stumps; }
  bool IsInitialized() const { return _isInitialized; }

  std::vector<engine::Handle<Object_Resources>> _stumps;
  bool _isCleaned = false;
  bool _isInitialized = false;
};

}  // namespace thornveil
