#pragma once
// Fixtures that give the holder a save of their own: the holder's own (empty) load runs first, as
// a scene gets it, then a new save of world 0 takes over.
#include <utility>

#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"

namespace thornveil::testing {

// `stepFrame` runs one frame of the fixture's clock; the wait ends after 200 frames at most.
template <class StepFrame>
void GiveNewSave(Scriptable_Object_Holder& holder, StepFrame stepFrame) {
  for (int i = 0; i < 200 && (Scriptable_Object_Holder::isSaveLoading || !SaveStatic::Save()); ++i) stepFrame();
  Save save;
  save.InitializeWorldData(0, 0);
  holder.SetSave(std::move(save));
}

}  // namespace thornveil::testing
