/*
 * Rebuilds the king's workers from the current world's roster in a coroutine. Restore waits for
 * the king and adds the recorded workers, waits for the healing registry, then repositions and
 * splits the groups, resumes old work through ReLogin_ReOrder, and last runs the respawn flow for
 * units used in a fight. The waits for these objects are bounded, so one that never appears
 * doesn't block the later steps. isSpawningFromSave stays raised throughout.
 */
#include "game/king/King_Spawn_From_Save.hpp"

#include <vector>

#include "engine/render/SpriteRenderer.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/AutoBattler_Launch.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/King.hpp"
#include "game/king/ReLogin_ReOrder.hpp"
#include "game/units/Idle_Position.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"

namespace thornveil {

using engine::WaitFrame;
using engine::WaitSeconds;

void King_Spawn_From_Save::SpawnFromSave() {
  // Stops a restore still under way, so two never run side by side.
  if (_routine) StopRoutine(_routine);
  _routine = StartRoutine(Restore());
}

void King_Spawn_From_Save::OnDestroy() {
  // A restore cut short by the scene's end leaves no flag raised for the next scene.
  if (_routine) isSpawningFromSave = false;
}

// Switches only the body and shadow renderers, either of which may be absent; the worker object
// itself is left alone.
void King_Spawn_From_Save::SetWorkerShown(Worker& worker, bool isShown) {
  if (engine::SpriteRenderer* body = worker.spriteRenderer.Get()) body->SetEnabled(isShown);
  if (engine::SpriteRenderer* shadow = worker.spriteRendererShadow.Get()) shadow->SetEnabled(isShown);
}

namespace {

// True when some entry of the last fight's units matches the record's character; each matching
// entry gives up one unit.
bool TakeUsedUnit(const Save_Workers::Data& record) {
  auto& used = AutoBattler_Launch::autoBattlerUsedUnitDatas.Get();
  if (used.empty()) return false;
  const Scriptable_Object_Holder* holder = DataHolder::Data();
  const AutoBattlerData* data = holder && holder->GameDatabase
                                    ? holder->GameDatabase->GetAutoBattlerData(
                                          record.worker_Group_Type, record.subClasses, record.isAdvanced, record.isHero)
                                    : nullptr;
  if (!data) return false;
  bool matched = false;
  for (auto& entry : used)
    if (entry.amount >= 1 && entry.character == data->character) {
      // An entry with amount 2 can mark two records of its character; at 0 it stays in the list
      // but no longer matches.
      --entry.amount;
      matched = true;
    }
  return matched;
}

// Copies the live groups into a separate list, so callers can loop over it while their calls
// change the king's own list.
std::vector<Worker_Group*> Groups(const King& king) {
  std::vector<Worker_Group*> groups;
  for (const auto& h : king.WorkerGroups())
    if (Worker_Group* g = h.Get()) groups.push_back(g);
  return groups;
}

}  // namespace

engine::Routine King_Spawn_From_Save::Restore() {
  isSpawningFromSave = true;
  co_await WaitFrame{};
  for (int i = 0; i < MAX_WAIT_LOOKS && !King::Instance; ++i) co_await WaitSeconds{WAIT_LOOK_SECONDS};

  bool isHadDelayedWorker = false;
  if (King* king = King::Instance.Get()) {
    Save* save = SaveStatic::Save();
    Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
    // Fixed before the loop, so records appended during set-up aren't visited; a roster that
    // shrinks is caught by the bounds check inside.
    const std::size_t count = world ? world->save_Workers.datas.size() : 0;
    for (std::size_t i = 0; i < count; ++i) {
      // Looked up again each time: a worker's set-up may touch the roster.
      world = save->GetWorldData(-1);
      if (!world || i >= world->save_Workers.datas.size()) break;
      // A reference into the roster: the hero flag set below changes the saved record itself, and
      // the copy made later carries it too.
      Save_Workers::Data& record = world->save_Workers.datas[i];
      // A buff caster has always been a hero of its own group.
      if (record.worker_Group_Type == worker_group::Classes::BuffCaster) record.isHero = true;
      // A record marked gone fails the first test, so it uses up none of the fight's units.
      const bool isDelayed = !record.isGone && TakeUsedUnit(record);
      if (isDelayed) isHadDelayedWorker = true;
      // AddWorker is given a copy because a roster change during the call could leave the
      // reference dangling.
      const Save_Workers::Data copy = record;
      king->AddWorker(copy.worker_Group_Type, &copy, false, false, nullptr, false, copy.isAdvanced, glm::vec3(0.0f),
                      0.0f, 0.0f, copy.isHero, copy.subClasses, isDelayed);
    }
    for (Worker_Group* g : Groups(*king)) g->RefreshGroupHealtyByOfflineTimePass();
  }
  if (Idle_Position* idle = Idle_Position::Instance.Get()) idle->QueuingUpdate();
  for (int i = 0; i < MAX_WAIT_LOOKS && !healingRegistry; ++i) co_await WaitSeconds{WAIT_LOOK_SECONDS};
  // Fetched again because the king may have been destroyed while the routine was suspended.
  if (King* king = King::Instance.Get()) {
    const std::vector<Worker_Group*> groups = Groups(*king);
    // Every group is repositioned before the first one is split.
    for (Worker_Group* g : groups) g->ReloginReposition();
    // Splitting lists temporary groups in the registry: only the groups of before split.
    for (Worker_Group* g : groups) g->SeperateWorker(true, nullptr, nullptr);
  }
  for (int i = 0; i < MAX_WAIT_LOOKS && !ReLogin_ReOrder::Instance; ++i) co_await WaitSeconds{WAIT_LOOK_SECONDS};
  if (ReLogin_ReOrder* replay = ReLogin_ReOrder::Instance.Get()) replay->ContinueRunOldWorkNow();
  // Only a restore that marked a worker as delayed waits for the report to close, and that wait
  // has no limit.
  if (isHadDelayedWorker) {
    while (AutoBattler_Launch::isReportShowing) co_await WaitFrame{};
    if (King* king = King::Instance.Get()) king->RunAutoBattlerUsedUnitRespawnFlow(false);
  }
  isSpawningFromSave = false;
  _routine = {};
}

}  // namespace thornveil
