/*
 * Scales its own transform by the farthest distance stored in the current world's save. Awake
 * keeps the starting scale and subscribes to two events that lead to the same refresh; the refresh
 * works from that kept scale, so repeated calls don't compound.
 */
#include "game/king/KingFarAway.hpp"

#include <algorithm>
#include <limits>

#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/world/Fog_Of_War_Revealer.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

engine::InstanceSlot<KingFarAway> KingFarAway::Instance;

void KingFarAway::Awake() {
  Instance.Claim(this);
  _originalScale = transform().LocalScale();
  subs_ += World_Controller::onZoneSpawnDone().Subscribe([this] { RefreshFarAwayDistance(); });
  // Each area revealed for good may push the farthest explored distance out.
  subs_ += Fog_Of_War_Revealer::onFarestDistanceChanged().Subscribe([this](float) { RefreshFarAwayDistance(); });
}

void KingFarAway::OnDestroy() {
  subs_ = {};
  Instance.Release(this);
}

void KingFarAway::RefreshFarAwayDistance() {
  Save* save = DataHolder::Data() ? SaveStatic::Save() : nullptr;
  const Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  if (!world) return;
  // Distances below 5 leave the multiplier at 1: 3 gives 0.6, raised to 1, while 20 gives 4.
  const float m =
      std::clamp(world->farestDistance / FAR_AWAY_DIVIDER, MINIMUM_MULTIPLIER, std::numeric_limits<float>::max());
  // Only x is tested: a starting x of 10 with m at 4 gives 40, under 60, so all three axes become
  // 60.
  if (_originalScale.x * m < MINIMUM_SCALE)
    transform().SetLocalScale(glm::vec3(MINIMUM_SCALE));
  else
    transform().SetLocalScale(_originalScale * m);
}

}  // namespace thornveil
