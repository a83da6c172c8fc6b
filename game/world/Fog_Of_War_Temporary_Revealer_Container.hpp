#pragma once
// Holds the temporary fog revealer a cut-scene actor took from the pool, so the cut-scene's end
// can hand it back.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Fog_Of_War_Temporary_Revealer_Container : public engine::Component {
 public:
  bool isRevealTree = true;
  bool isStayStill = false;
  float scale = 70.0f;
  // The tick interval in seconds.
  float revealPerSec = 1.0f;
  engine::Handle<engine::GameObject> TemporaryFogRevealer;

  // Starts the held revealer on followObj with these settings; nothing without one.
  void TemporaryReveal(engine::GameObject* followObj, bool isNotTurnOffObjsRevealer);
  void TurnOff();

  // Gives the held revealer back to the pool (switched off there); without a pool it is only
  // switched off. Holding none does nothing.
  void ReturnToPool();
};

}  // namespace thornveil
