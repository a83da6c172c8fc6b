#pragma once
// The dungeons' battle line-ups by world: each dungeon's floors with their opponent templates by
// stage, the units placed for the player, the placement limits, the refills of each reinforcement
// offer, the star budget of each wave and the set list the waves draw from.
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "game/autobattler/AutoBattlerLineups.hpp"

namespace thornveil {

class AutoBattlerDungeonPack : public engine::Component {
 public:
  static inline engine::InstanceSlot<AutoBattlerDungeonPack> Instance;

  using FloorData = AutoBattlerLineups::FloorData;
  using DungeonData = AutoBattlerLineups::DungeonData;
  using WorldData = AutoBattlerLineups::WorldData;

  // Scene data: one entry per world, by world index.
  std::vector<WorldData> worldDatas;

  // In worldDatas[world] (the index, not the world field) the first dungeon of that id; none (and
  // a log line) when there is none.
  const DungeonData* GetData(int world, int id) const;
  // The dungeon's floor; none (and a log line) outside its floors.
  static const FloorData* GetFloor(const DungeonData& dungeon, int floor);

  void Awake() override { Instance.Claim(this); }
  void OnDestroy() override { Instance.Release(this); }
};

}  // namespace thornveil
