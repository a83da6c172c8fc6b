/*
 * Looks up a boss's arena and its first floor by a linear scan in which the earlier of two equal
 * ids wins; the pointers lead into worldDatas itself, so changing that list can invalidate them.
 */
#include "game/autobattler/AutoBattlerBossPack.hpp"

namespace thornveil {

const AutoBattlerDungeonPack::DungeonData* AutoBattlerBossPack::GetBossData(BossType bossType) const {
  if (worldDatas.empty()) return nullptr;
  for (const DungeonData& data : worldDatas.front().dungeons)
    if (data.dungeonId == static_cast<int>(bossType)) return &data;
  return nullptr;
}

const AutoBattlerDungeonPack::FloorData* AutoBattlerBossPack::GetBossFloor(BossType bossType) const {
  const DungeonData* arena = GetBossData(bossType);
  return arena && !arena->floorDatas.empty() ? &arena->floorDatas.front() : nullptr;
}

}  // namespace thornveil
