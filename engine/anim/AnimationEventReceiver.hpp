#pragma once
// Components that take clip events: the animator on the same object calls them by the
// event's method name. Answer true when the name is one of the component's methods.
#include <string_view>

namespace thornveil::engine {

class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  virtual bool OnAnimationEvent(std::string_view functionName) = 0;
};

}  // namespace thornveil::engine
