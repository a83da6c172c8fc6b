#pragma once
// An actor's part that turns it toward a point when a cut says where to look; the intro director
// finds it on the actor like any component (the units' facing implements it).
#include <glm/glm.hpp>

namespace thornveil {

class Cutscene_Facing {
 public:
  virtual ~Cutscene_Facing() = default;
  virtual void FacingToDirection(glm::vec2 pos) = 0;
};

}  // namespace thornveil
