#pragma once
// Sits on a child object that carries a trigger collider and passes its contacts up to whoever
// listens, so an effect can react to the contacts of a shape that is not its own.
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/physics/Collider.hpp"

namespace thornveil {

class ChildCollider : public engine::Component, public engine::TriggerListener {
 public:
  // Takes the other collider of the contact.
  using OnTriggerEntered = engine::Event<engine::Collider&>;

  OnTriggerEntered onTriggerEntered;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace thornveil
