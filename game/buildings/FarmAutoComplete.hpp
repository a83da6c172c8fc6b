#pragma once
// Finishes every plot of a farm at once for the group working it. So far the plots it finishes;
// the completion itself comes with the farm's automation.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Object_Resources_Group;

class FarmAutoComplete : public engine::Component {
 public:
  engine::Handle<Object_Resources_Group> group;
};

}  // namespace thornveil
