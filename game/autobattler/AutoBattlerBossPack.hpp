#pragma once
// The boss arenas: a dungeon pack whose first world holds one dungeon per boss type, its id the
// type's value; only an arena's first floor is read.
#include "engine/core/Singleton.hpp"
#include "game/autobattler/AutoBattlerDungeonPack.hpp"
#include "game/beasts/BossType.hpp"

namespace thornveil {

class AutoBattlerBossPack : public AutoBattlerDungeonPack {
 public:
  static inline engine::InstanceSlot<AutoBattlerBossPack> Instance;

  // The arena of the boss type; none when the pack has none.
  const DungeonData* GetBossData(BossType bossType) const;
  // The arena's first floor; none without an arena or a floor.
  const FloorData* GetBossFloor(BossType bossType) const;

  // Claims its own slot, not the dungeons'.
  void Awake() override { Instance.Claim(this); }
  void OnDestroy() override { Instance.Release(this); }
};

}  // namespace thornveil
