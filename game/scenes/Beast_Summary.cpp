/*
 * Writes two JSON objects for the run summary: one counts the king's beasts by level and adds the
 * hunt totals, the other lists the bosses on the map. Both functions only read. They reach the
 * game through the current instances of the king, the boss director, the camera follower, the save
 * holder and the hints, and test each for null, so a scene without one of them still yields a full
 * object with zeros, false or an empty array in its place.
 */
#include "game/scenes/Beast_Summary.hpp"

#include <map>

#include "engine/json/Json.hpp"
#include "game/beasts/Beast.hpp"
#include "game/beasts/BeastBoss.hpp"
#include "game/beasts/BeastHealing.hpp"
#include "game/beasts/Beast_Data.hpp"
#include "game/beasts/Beast_Projectile.hpp"
#include "game/beasts/Beast_Respawn.hpp"
#include "game/beasts/Beast_Spawn.hpp"
#include "game/beasts/BossController.hpp"
#include "game/beasts/BossDebuff.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/hunting/Hunter.hpp"
#include "game/king/King.hpp"
#include "game/presentation/camera/Camera_Follow_Target.hpp"
#include "game/presentation/tutorial/HintTutorial.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/world/RenderTextureToTexture2D.hpp"
#include "game/world/ResourceDropController.hpp"

namespace thornveil {

namespace {
// The map keeps its keys sorted, so levels come out in ascending order. JSON keys must be strings,
// hence to_string: two beasts of level 1 and one of level 3 give {"1": 2, "3": 1}. A level without
// beasts is left out, and an empty map still writes {}.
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
      // The cast gives null for an empty handle as well as for another type, so the one test below
      // covers both. Beasts without data have no level to count under, and cutscene beasts are
      // kept out of the totals.
      const auto* b = dynamic_cast<const Beast*>(h.Get());
      if (!b || !b->beast_Data || b->isUseInCutscene) continue;
      // Both maps have the same type, so the conditional picks the map itself, not a copy, and the
      // increment lands in it. A level seen for the first time starts at 0 and becomes 1.
      ++(b->IsDead() ? dead : alive)[b->beast_Data->level];
    }
  // Counted afresh from the groups on each call: a group about to be destroyed or with its job
  // done no longer counts, even if it still reports hunting.
  int running = 0;
  if (King* king = King::Instance.Get())
    for (const auto& h : king->WorkerGroups())
      if (const Worker_Group* g = h.Get(); g && !g->IsDestroyPending() && g->IsHunting() && !g->IsJobDone()) ++running;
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

std::string Beast_Summary::BossesJson() {
  std::string out;
  engine::json::Writer w(out);
  w.BeginObject();
  w.Key("onMap");
  w.BeginArray();
  const Camera_Follow_Target* follower = Camera_Follow_Target::Instance.Get();
  // Stays null without a follower or a target, and then no boss is marked as followed.
  const engine::GameObject* followed = follower ? follower->Target() : nullptr;
  if (BossController* director = BossController::Instance.Get())
    for (const auto& h : director->SpawnedBosses()) {
      // There is no test on hp here: whatever boss the director still lists gets an entry.
      const auto* boss = dynamic_cast<const BeastBoss*>(h.Get());
      if (!boss) continue;
      w.BeginObject();
      w.Key("uid");
      w.String(boss->UID());
      w.Key("hp");
      w.Double(boss->Hp());
      w.Key("maxHp");
      w.Double(boss->MaxHp());
      const BeastHealing* healing = boss->_beastHealing.Get();
      w.Key("regenerating");
      w.Bool(healing && healing->IsRunning());
      const BossDebuff* aura = boss->BossDebuffZone();
      w.Key("debuffedWorkers");
      // A boss without an aura, or with a dead one, reports 0 whatever workers the aura may still
      // hold.
      w.Int(aura && !aura->IsDead() ? static_cast<long long>(aura->WorkersInside().size()) : 0);
      w.Key("followed");
      w.Bool(followed && followed == &boss->gameObject());
      // Whether the fog still hides the ground it stands on.
      w.Key("inFog");
      w.Bool(!RenderTextureToTexture2D::IsGroundUncovered(boss->transform().Position()));
      w.EndObject();
    }
  w.EndArray();
  Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  // The saved count comes from the save data, not from the director's list above, so the two
  // numbers may differ.
  const Save::Data* world = holder ? holder->SaveData() : nullptr;
  w.Key("saved");
  w.Int(world ? static_cast<long long>(world->bossInventory.datas.size()) : 0);
  // The hint that points at the first boss once the king has announced it.
  bool hinted = false;
  if (const HintTutorial* hints = HintTutorial::Instance.Get())
    for (const HintTutorial::Data& d : hints->Datas())
      if (d.hint && d.hintType == HintTutorial::HintType::Boss) hinted = true;
  w.Key("hintShown");
  w.Bool(hinted);
  w.EndObject();
  return out;
}

}  // namespace thornveil
