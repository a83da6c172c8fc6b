#include "game/scenes/Beast_Summary.hpp"

#include <map>

#include "engine/json/Json.hpp"
#include "game/beasts/Beast.hpp"
#include "game/beasts/Beast_Data.hpp"
#include "game/beasts/Beast_Projectile.hpp"
#include "game/beasts/Beast_Respawn.hpp"
#include "game/beasts/Beast_Spawn.hpp"
#include "game/beasts/Hunter.hpp"
#include "game/king/King.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/world/ResourceDropController.hpp"

namespace thornveil {

namespace {
void Counts(engine::json::Writer& w, const char* key, const std::map<int, int>& byLevel) {
  w.Key(key);
  w.BeginObject();
  for (const auto& [lv, n] : byLevel) {
    w.Key(std::to_string(lv));
    w.Int(n);
  }
  w.EndObject();
}
void Member(engine::json::Writer& w, const char* key, long long value) {
  w.Key(key);
  w.Int(value);
}
}  // namespace

std::string Beast_Summary::BeastsJson() {
  std::map<int, int> alive, dead;
  if (King* king = King::Instance.Get())
    for (const auto& h : king->Beasts()) {
      const Beast* b = h.Get();
      if (!b || !b->beast_Data || b->isUseInCutscene) continue;
      ++(b->IsDead() ? dead : alive)[b->beast_Data->level];
    }
  int running = 0;
  if (King* king = King::Instance.Get())
    for (const auto& h : king->WorkerGroups())
      if (const Worker_Group* g = h.Get();
          g && !g->IsDestroyPending() && g->IsHunting() && !g->IsJobDone())
        ++running;
  std::string out;
  engine::json::Writer w(out);
  w.BeginObject();
  Counts(w, "alive", alive);
  Counts(w, "dead", dead);
  Member(w, "spawned", Beast_Spawn::spawnedCount.Get());
  Member(w, "recycled", Beast_Respawn::recycledCount);
  Member(w, "killsByHunters", Beast::killsByHunters.Get());
  Member(w, "killsByOthers", Beast::killsByOthers.Get());
  Member(w, "huntFoodDropped", Beast::huntDropAmount.Get());
  Member(w, "huntFoodDelivered", ResourceDropController::huntFoodDelivered.Get());
  Member(w, "huntersHurt", Hunter::hurtCount.Get());
  Member(w, "shotsInFlight", Beast_Projectile::inFlight.Get());
  Member(w, "huntsOrdered", huntsOrdered.Get());
  Member(w, "huntsClosed", Worker_Group::huntsClosed.Get());
  Member(w, "huntsRunning", running);
  w.EndObject();
  return out;
}

}  // namespace thornveil
