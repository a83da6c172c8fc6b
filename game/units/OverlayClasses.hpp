#pragma once
// Lets a dino worker act, for the length of one job, as one of the ordinary classes: a fighter as
// a hunter, a gatherer as a miner or woodcutter, a harvester as a harvester or farmer. The choice
// lives in the worker's saved record, so it survives a restart.
#include <functional>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "game/foundation/Save_Workers.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

class Scriptable_Object_Holder;

class OverlayClasses : public engine::Component {
 public:
  // Whether the king still has a farm plot that can take a farmer's order; the king installs
  // it. Unset, there is no king and so no farm to offer.
  static inline engine::RunValue<std::function<bool()>> isStillHadFarm;

  // Chooses the class once: a record already using one keeps it until its flag is cleared.
  void RandomOverlayClasses(worker_group::Classes classes, Save_Workers::Data& workerSaveDatabase);

 private:
  Scriptable_Object_Holder* Holder();

  engine::Handle<Scriptable_Object_Holder> _scriptableObjectHolder;
};

}  // namespace thornveil
