/*
 * Tells whether the linked portal's world is open; a missing portal counts as not built.
 */
#include "game/world/Portal_Entrance.hpp"

#include "game/world/Portal.hpp"

namespace thornveil {

engine::InstanceSlot<Portal_Entrance> Portal_Entrance::Instance;

bool Portal_Entrance::m_IsBuilt() const {
  const Portal* p = portal.Get();
  return p && p->IsUnlocked();
}

}  // namespace thornveil
