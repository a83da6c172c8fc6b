#pragma once
// The builder-pack seller. The builder packs are retired, so he never walks into a village.
#include "game/units/Worker.hpp"

namespace thornveil {

class BuilderPackMan : public Worker {
 public:
  ~BuilderPackMan() override;
};

}  // namespace thornveil
