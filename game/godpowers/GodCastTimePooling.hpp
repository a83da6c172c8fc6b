#pragma once
// The rings drawn at a cast point while a power or an ability takes effect.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class GodCastTimePooling : public Pooling_Kind<GodCastTimePooling, PoolRegistration::FirstWins> {
 public:
  // Lends the battle's delayed zombies its rings.
  void Awake() override;
};

}  // namespace thornveil
