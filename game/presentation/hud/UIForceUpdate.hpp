#pragma once
// Forces a list's layout to be rebuilt over the next two frames (after its content changed).
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/LayoutGroup.hpp"

namespace thornveil {

class UIForceUpdate : public engine::Component {
 public:
  engine::Handle<engine::VerticalLayoutGroup> v;
  engine::Handle<engine::HorizontalLayoutGroup> h;

  void ForceUpdate();

 private:
  engine::Routine Rebuild();
  engine::RoutineHandle running_;
};

}  // namespace thornveil
