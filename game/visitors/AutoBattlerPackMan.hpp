#pragma once
// An auto-battler pack seller, one per pack. The packs are switched off, so none of them comes.
#include "game/units/Worker.hpp"

namespace thornveil {

class AutoBattlerPackMan : public Worker {
 public:
  ~AutoBattlerPackMan() override;
};

}  // namespace thornveil
