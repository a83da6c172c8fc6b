/*
 * Looks up a dungeon, and then one of its floors, in the authored world data; a failed lookup
 * gives a log line and null.
 */
#include "game/autobattler/AutoBattlerDungeonPack.hpp"

#include <string>

#include "engine/log/Log.hpp"

namespace thornveil {

const AutoBattlerDungeonPack::FloorData* AutoBattlerDungeonPack::GetFloor(const DungeonData& dungeon, int floor) {
  // With three floors, 0 to 2 pass and 3 is refused.
  if (floor < 0 || floor >= static_cast<int>(dungeon.floorDatas.size())) {
    engine::Log::Warning("dungeon pack: dungeon " + std::to_string(dungeon.dungeonId) + " has no floor " +
                         std::to_string(floor));
    return nullptr;
  }
  // The pointer aims into the dungeon's own vector, so it holds only while that vector is neither
  // resized nor destroyed.
  return &dungeon.floorDatas[static_cast<std::size_t>(floor)];
}

const AutoBattlerDungeonPack::DungeonData* AutoBattlerDungeonPack::GetData(int world, int id) const {
  if (world < 0 || world >= static_cast<int>(worldDatas.size())) {
    engine::Log::Warning("dungeon pack: no pack for world " + std::to_string(world));
    return nullptr;
  }
  for (const DungeonData& data : worldDatas[static_cast<std::size_t>(world)].dungeons)
    if (data.dungeonId == id) return &data;
  engine::Log::Warning("dungeon pack: world " + std::to_string(world) + " has no dungeon " + std::to_string(id));
  return nullptr;
}

}  // namespace thornveil
