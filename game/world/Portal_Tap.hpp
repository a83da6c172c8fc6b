#pragma once
// Marks a tappable object of the map as belonging to a portal, wherever it stands.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Portal;

class Portal_Tap : public engine::Component {
 public:
  engine::Handle<Portal> portal;
};

}  // namespace thornveil
