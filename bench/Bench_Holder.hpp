#pragma once
// The holder set-up the benchmarks that build their own world share.
#include "engine/core/Engine.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"

namespace thornveil::bench {

class Bench_Holder {
 public:
  // The holder's own (empty) load runs first, as a scene gets it, for up to 200 frames; then a new
  // save of world 0 takes over.
  static void GiveNewSave(engine::Engine& engine, Scriptable_Object_Holder& holder) {
    for (int i = 0; i < 200 && (Scriptable_Object_Holder::isSaveLoading || !SaveStatic::Save()); ++i)
      engine.Step(1.0 / 60.0);
    Save save;
    save.isInitialize = true;
    save.InitializeWorldData(0, 0);
    holder.SetSave(std::move(save));
  }
};

}  // namespace thornveil::bench
