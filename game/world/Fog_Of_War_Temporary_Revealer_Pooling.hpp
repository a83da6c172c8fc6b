#pragma once
// The pool of temporary fog revealers that cut-scene actors and new workers carry while they
// walk: each a trigger that wakes the tiles it enters and two hole objects for its trail.
#include "game/foundation/Pooling_Kind.hpp"

namespace thornveil {

class Fog_Of_War_Temporary_Revealer_Pooling
    : public Pooling_Kind<Fog_Of_War_Temporary_Revealer_Pooling, PoolRegistration::LastCreatedWins> {
 public:
  static constexpr const char* TEMPLATE_KEY = "TemporaryFogRevealer";
  // A hole's width at scale 1; a worker's revealer runs at scale 100.
  static constexpr float HOLE_SIZE = 0.05f;
  static constexpr int HOLE_COUNT = 2;

  // What each pooled revealer is made of.
  static void BuildRevealer(engine::GameObject& root);

  // Registers the revealer template and creates the pool under parent (a scene root when null).
  static Fog_Of_War_Temporary_Revealer_Pooling* Build(engine::GameObject* parent);
};

}  // namespace thornveil
