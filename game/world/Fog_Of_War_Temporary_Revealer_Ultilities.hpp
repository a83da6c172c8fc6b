#pragma once
// Switches the temporary fog revealer that an actor carries.
#include "engine/core/Object.hpp"

namespace thornveil {

class Fog_Of_War_Temporary_Revealer_Ultilities {
 public:
  // On: the actor's container takes a revealer from the pool when it holds none and shows it at
  // the actor, at the given scale (0 or less keeps the revealer's own). Off: the held revealer
  // is switched off and stays held until it is handed back. isNotTurnOffObjsRevealer is for the
  // actor's own permanent revealers, which no actor has yet.
  static void TurnOn(engine::GameObject* actor, bool isOn, float scale, bool isNotTurnOffObjsRevealer);
  // Every revealer held by a container on or under root (inactive ones too) goes back to the pool.
  static void ReturnAll(engine::GameObject& root);
  // Lends cut-scenes the switch of their actors' revealers (at the revealer's own scale) and
  // the hand-back at their end.
  static void RegisterCutsceneActing();
};

}  // namespace thornveil
