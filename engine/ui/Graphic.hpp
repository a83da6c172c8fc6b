#pragma once
// Something a canvas draws: it has a colour and may be a target of pointer hits.
#include "engine/core/Object.hpp"
#include "engine/ui/Color.hpp"

namespace thornveil::engine {

class Graphic : public Component {
 public:
  Color color = Color::White();
  bool raycastTarget = true;
};

}  // namespace thornveil::engine
