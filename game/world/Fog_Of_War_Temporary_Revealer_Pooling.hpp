#pragma once
// The pool of temporary fog revealers that cut-scene actors carry while they act.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class Fog_Of_War_Temporary_Revealer_Pooling
    : public Pooling_Kind<Fog_Of_War_Temporary_Revealer_Pooling, PoolRegistration::LastCreatedWins> {
 public:
  static constexpr const char* TEMPLATE_KEY = "TemporaryFogRevealer";

  // Registers the revealer template and creates the pool under parent (a scene root when null).
  static Fog_Of_War_Temporary_Revealer_Pooling* Build(engine::GameObject* parent);
};

}  // namespace thornveil
