#pragma once
// Finishes every plot of a farm at once for the group working it, so an upgrade never starts
// while the farm grows.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Object_Resources_Group;

class FarmAutoComplete : public engine::Component {
 public:
  // A hit far above any plot's life: one is enough to finish it.
  static constexpr float COMPLETE_DAMAGE = 9999999.0f;

  engine::Handle<Object_Resources_Group> group;

  // Every present plot is finished; the group that worked the farm last then checks its job.
  void AutoComplete();
  // Lends the king's upgrade order the finishing of a plot group's farm.
  static void RegisterUpgradeHook();
};

}  // namespace thornveil
