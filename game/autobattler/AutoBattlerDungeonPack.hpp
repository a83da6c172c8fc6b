#pragma once
// The dungeons' battle line-ups by world. So far what the battle scene's start reads of them: a
// floor's placement limits.
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class AutoBattlerDungeonPack : public engine::Component {
 public:
  static inline engine::InstanceSlot<AutoBattlerDungeonPack> Instance;

  struct FloorData {
    int normalUnit = 0;
    int specialUnit = 0;
  };
  struct Data {
    int id = 0;
    std::vector<FloorData> floorDatas;
    // The floor's row; none (and a log line) outside the list.
    const FloorData* GetFloor(int floor) const;
  };
  struct WorldPack {
    std::vector<Data> datas;
  };

  // Scene data: one pack per world, by world index.
  std::vector<WorldPack> _worldPacks;

  // The dungeon of that id in the world's pack; none (and a log line) for a world without one.
  const Data* GetData(int world, int dungeonId) const;

  void Awake() override { Instance.Claim(this); }
  void OnDestroy() override { Instance.Release(this); }
};

}  // namespace thornveil
