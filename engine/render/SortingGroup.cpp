/*
 * Climbs the parent chain, so a disabled group is passed over for one higher up.
 */
#include "engine/render/SortingGroup.hpp"

namespace thornveil::engine {

const SortingGroup* SortingGroup::Of(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->Parent())
    if (auto* g = o->GetComponent<SortingGroup>(); g && g->Enabled()) return g;
  return nullptr;
}

}  // namespace thornveil::engine
