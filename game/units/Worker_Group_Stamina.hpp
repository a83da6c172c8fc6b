#pragma once
// What a worker group asks of its stamina component, which the king's side implements over the
// saved stamina of the world.
#include "engine/core/Object.hpp"

namespace thornveil {

class Worker_Group_Stamina : public engine::Component {
 public:
  // One accepted request: a free request of the world first, else the saved stamina drops.
  virtual void CompleteRequest() = 0;
  virtual void Rest(bool isFromWiseman) = 0;
  // Saved stamina over the group's maximum; 0 without a record. Not clamped: a new day stores
  // far more than the maximum.
  virtual float GetStaminaLeftFillAmount() const = 0;
  virtual bool HasSaveData() const = 0;
};

}  // namespace thornveil
