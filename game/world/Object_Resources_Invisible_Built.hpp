#pragma once
// On a farm site: the site itself and the plots it sets up. A plot names its site's component,
// through which it reads the site's saved tier.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Object_Resources;
class Object_Resources_Group;

class Object_Resources_Invisible_Built : public engine::Component {
 public:
  engine::Handle<Object_Resources> self;
  engine::Handle<Object_Resources> target;
  engine::Handle<Object_Resources_Group> targetGroup;

  Object_Resources* Self() const { return self.Get(); }
  Object_Resources* Target() const { return target.Get(); }
  Object_Resources_Group* TargetGroup() const { return targetGroup.Get(); }
  bool IsAlreadyBuild() const;
};

}  // namespace thornveil
