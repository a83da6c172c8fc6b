#pragma once
// An actor's part that picks up the drop it walked to and carries it off; the intro director
// finds it on the actor like any component (the king's intro delivery implements it).
#include "engine/core/Object.hpp"

namespace thornveil {

class Cutscene_Drop_Taker {
 public:
  virtual ~Cutscene_Drop_Taker() = default;
  // Whether the target is a drop this actor can take.
  virtual bool IsCutsceneDrop(const engine::GameObject& target) const = 0;
  virtual void TakeCutsceneDrop(engine::GameObject& target) = 0;
};

}  // namespace thornveil
