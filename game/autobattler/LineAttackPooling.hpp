#pragma once
// The pool of the battle's line attacks. While it stands, beasts and fighters fire their lines
// from it; the village has none, so its units fire no lines.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class LineAttackPooling : public Pooling_Kind<LineAttackPooling, PoolRegistration::LastCreatedWins> {
 public:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace thornveil
