#pragma once
// The farmer offer's seller. The offer is switched off, so he never comes to a farm.
#include "game/units/Worker.hpp"

namespace thornveil {

class FarmerMan : public Worker {
 public:
  ~FarmerMan() override;
};

}  // namespace thornveil
