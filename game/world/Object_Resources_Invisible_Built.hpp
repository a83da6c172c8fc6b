#pragma once
// On a farm site: the site itself and the plots it sets up. The first time the site is seen built
// in a world save, each plot gets its saved row and starts afresh at the site's tier; the site's
// uid is listed so a reload (which draws the site built again) does nothing. A plot names its
// site's component, through which it reads the site's saved tier.
#include "engine/assets/Assets.hpp"
#include "engine/core/Event.hpp"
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

  void OnSpriteChange();

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Subscription _subscription;
};

}  // namespace thornveil
