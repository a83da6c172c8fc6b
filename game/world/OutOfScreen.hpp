#pragma once
// Switches an object's marker on when the object comes into the camera's view, unless its
// bubble is snoozed, and off when it leaves.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/Renderer.hpp"
#include "game/presentation/bubbles/BubbleReductionInventory.hpp"

namespace thornveil {

class Object_Resources;
class OutOfScreenCondition;

class OutOfScreen : public engine::Component, public engine::VisibilityListener {
 public:
  engine::Handle<engine::GameObject> _pivot;
  BubbleReductionInventory::ReductionType reductionType = BubbleReductionInventory::ReductionType::None;
  engine::Handle<Object_Resources> _objectResource;
  engine::Handle<OutOfScreenCondition> _outOfScreenCondition;
  // The snooze list to read; the current world's in the loaded save when not set.
  BubbleReductionInventory* inventory = nullptr;

  void OnBecameVisible() override;
  void OnBecameInvisible() override;

 private:
  BubbleReductionInventory* Inventory() const;
};

}  // namespace thornveil
