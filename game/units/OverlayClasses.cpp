/*
 * Picks at random which ordinary class a dino worker takes on and writes it with its flag into the
 * saved record. Classes without a case leave the record untouched.
 */
#include "game/units/OverlayClasses.hpp"

#include <algorithm>
#include <vector>

#include "engine/core/Random.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"

namespace thornveil {

using worker_group::Classes;

Scriptable_Object_Holder* OverlayClasses::Holder() {
  if (!_scriptableObjectHolder) _scriptableObjectHolder = Scriptable_Object_Holder::Instance.Get();
  return _scriptableObjectHolder.Get();
}

void OverlayClasses::RandomOverlayClasses(Classes classes, Save_Workers::Data& workerSaveDatabase) {
  if (workerSaveDatabase.isUsingOverlayClasses) return;
  std::vector<Classes> candidates;
  switch (classes) {
    case Classes::DinoFighter:
      candidates.push_back(Classes::Hunter);
      break;
    case Classes::DinoGatherer: {
      Scriptable_Object_Holder* holder = Holder();
      if (holder) {
        // Miner is offered only once its unlock key is in the save; without a holder, Woodcutter
        // is the only candidate.
        const auto& unlocked = holder->Save().unlockedFeatures;
        if (std::find(unlocked.begin(), unlocked.end(), Unlock_List::KeyOf(Unlock_List::UnlockType::Miner)) !=
            unlocked.end())
          candidates.push_back(Classes::Miner);
      }
      candidates.push_back(Classes::Woodcutter);
      break;
    }
    case Classes::DinoHarvester:
      candidates.push_back(Classes::Harvester);
      // The first test asks whether a function is installed, the second calls it; calling an empty
      // std::function would throw.
      if (isStillHadFarm.Get() && isStillHadFarm.Get()()) candidates.push_back(Classes::Farmer);
      break;
    default:
      return;
  }
  // The list has at least one entry here. The index relies on Range leaving out its upper bound:
  // two candidates give 0 or 1.
  const int pick = engine::Random::Range(0, static_cast<int>(candidates.size()));
  workerSaveDatabase.overlayClasses = candidates[static_cast<std::size_t>(pick)];
  workerSaveDatabase.isUsingOverlayClasses = true;
}

}  // namespace thornveil
