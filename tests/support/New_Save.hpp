#pragma once
// Fixtures that give the holder a save of their own: the holder's own (empty) load runs first, as
// a scene gets it, then a new save of world 0 takes over.
#include <memory>
#include <utility>

#include "engine/core/Object.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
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

// A holder with empty design data and a new save of world 0 that the game's static access
// reads, after the frame in which the holder wakes.
template <class StepFrame>
Scriptable_Object_Holder* HolderWithNewSave(StepFrame stepFrame) {
  auto* holder = engine::GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
  holder->GameSetting = std::make_shared<Game_Settings>();
  holder->GameDatabase = std::make_shared<Game_Database>();
  stepFrame();
  Save save;
  save.InitializeWorldData(0, 0);
  holder->SetSave(std::move(save));
  SaveStatic::SetSave(&holder->Save());
  return holder;
}

}  // namespace thornveil::testing
