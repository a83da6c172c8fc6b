#pragma once
// Sits on the throne and, each frame once everything has moved, keeps the bubbles shown over the
// groups and the job seekers from covering each other and the king: his throne, his piles and
// the bubbles over him. It nudges only what is drawn and tapped (the pictures and the tap
// targets), never an object, so where the groups and bubbles stand is the same with it or
// without it.
#include <vector>

#include "engine/core/Object.hpp"
#include "game/presentation/bubbles/Bubble_Separation.hpp"

namespace thornveil {

class Bubble_Spacing : public engine::Component {
 public:
  void LateUpdate() override;

  // The boxes the bubbles keep out of, as the king's parts are shown now.
  std::vector<Bubble_Separation::Box> KingBoxes() const;

  // The drawn part of a bubble (its pivot or its faces), nudged or put back with nudge 0.
  static void Nudge(engine::GameObject& part, glm::vec2 offset);
};

}  // namespace thornveil
