/*
 * Works out how much of the current world is explored as fog record entries over markers, and
 * keeps the result in both the save's world data and the king's own field. DiscoveryOf does the
 * sum and the storing.
 */
#include "game/world/King_Discovery.hpp"

#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

engine::Event<float>& King_Discovery::onDiscoveryPercentageChanged() {
  static engine::Event<float> e;
  return e;
}

float King_Discovery::GetDiscoveryPercentage() {
  Save* save = SaveStatic::Save();
  const Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  const World_Controller* controller = World_Controller::Instance.Get();
  // With an empty record the last held share is kept and still raised, rather than falling to 0.
  if (world && controller && world->fog_Of_War_Inventory.datas.Count() > 0)
    discoveryPercentage = DiscoveryOf(save, controller->MaxResources());
  onDiscoveryPercentageChanged().Raise(discoveryPercentage);
  return discoveryPercentage;
}

float King_Discovery::DiscoveryOf(Save* save, int markerCount) {
  Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  if (!world || markerCount <= 0) return 0.0f;
  const std::size_t entries = world->fog_Of_War_Inventory.datas.Count();
  if (entries == 0) return 0.0f;
  // For example, 30 entries over 120 markers give 0.25.
  world->discoveryPercentage = static_cast<float>(entries) / static_cast<float>(markerCount);
  return world->discoveryPercentage;
}

}  // namespace thornveil
