#include "game/autobattler/AutoBattlerDungeonPack.hpp"

#include <string>

#include "engine/log/Log.hpp"

namespace thornveil {

const AutoBattlerDungeonPack::FloorData* AutoBattlerDungeonPack::Data::GetFloor(int floor) const {
  if (floor < 0 || floor >= static_cast<int>(floorDatas.size())) {
    engine::Log::Warning("dungeon pack: dungeon " + std::to_string(id) + " has no floor " + std::to_string(floor));
    return nullptr;
  }
  return &floorDatas[static_cast<std::size_t>(floor)];
}

const AutoBattlerDungeonPack::Data* AutoBattlerDungeonPack::GetData(int world, int dungeonId) const {
  if (world < 0 || world >= static_cast<int>(_worldPacks.size())) {
    engine::Log::Warning("dungeon pack: no pack for world " + std::to_string(world));
    return nullptr;
  }
  for (const Data& data : _worldPacks[static_cast<std::size_t>(world)].datas)
    if (data.id == dungeonId) return &data;
  engine::Log::Warning("dungeon pack: world " + std::to_string(world) + " has no dungeon " + std::to_string(dungeonId));
  return nullptr;
}

}  // namespace thornveil
