#pragma once
// The work positions around a resource node or building site, where its workers stand.
#include "game/world/Action_Positions.hpp"

namespace thornveil {

class Object_Resources_Action_Position : public Action_Positions {
 public:
  ~Object_Resources_Action_Position() override;
};

}  // namespace thornveil
