#pragma once
// Leads from a tappable collider object to the scene object that owns it.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Tap_Parent_Object : public engine::Component {
 public:
  Tap_Parent_Object() = default;
  explicit Tap_Parent_Object(engine::GameObject* parent) : objParent(parent) {}

  engine::Handle<engine::GameObject> objParent;
  engine::GameObject* TargetObject() const { return objParent.Get(); }
};

}  // namespace thornveil
