#pragma once
// The animation of beasts and hunters' bodies: a body plays its worker's newcomer clips while the
// worker is a wandering job seeker, and its carrying clips while it holds goods.
#include "engine/core/Handle.hpp"
#include "game/units/Object_Animation.hpp"

namespace thornveil {

class Worker;

class Beast_Animation : public Object_Animation {
 public:
  engine::Handle<Worker> worker;

  bool IsNewcomer() const override;
  bool IsCarry() const override;
};

}  // namespace thornveil
