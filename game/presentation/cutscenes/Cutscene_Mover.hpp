#pragma once
// An actor's part that walks it through a cut's points at the cut's speed; the intro director
// finds it on the actor like any component (the units' movement implements it).
#include <vector>

#include <glm/glm.hpp>

namespace thornveil {

class Cutscene_Mover {
 public:
  virtual ~Cutscene_Mover() = default;
  virtual void MoveCutscene(std::vector<glm::vec3> targets, float speed, bool disableWalkAnimation) = 0;
};

}  // namespace thornveil
