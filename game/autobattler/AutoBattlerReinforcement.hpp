#pragma once
// The boss's reinforcement waves: opponents drawn from the arena's set list, one a second, until
// the arena's star budget is spent, each summoned on a cell no shown fighter stands on. Also the
// random opponent for the player's progress that a spawn without a character takes.
#include "engine/core/Object.hpp"
#include "engine/core/Routine.hpp"
#include "engine/core/Singleton.hpp"
#include "game/autobattler/AutoBattlerSetListData.hpp"

namespace thornveil {

class AutoBattlerReinforcement : public engine::Component {
 public:
  static inline engine::InstanceSlot<AutoBattlerReinforcement> Instance;

  static constexpr float SPAWN_DELAY = 1.0f;
  // A cell is tested this many times in all before the last one stands.
  static constexpr int CELL_TESTS = 30;
  static constexpr float FIRST_CELL_RADIUS = 0.1f;
  static constexpr float OTHER_CELL_RADIUS = 1.0f;

  // Starts a wave for the current boss, stopping a running one; a wave without an arena, a floor
  // or a set ends at once.
  void Spawn();
  // A random opponent of a set open to the player's invader level; None when no set is.
  autobattler_data::Character GetCurrentRandomOpponent() const;
  // The invader level the player's unlocked features reach, 1 to 5.
  static int CurrentInvaderLevel();

  bool IsSpawning() const { return IsRunning(_spawnCoroutine); }
  int Stars() const { return _stars; }

  void Awake() override { Instance.Claim(this); }
  void OnDestroy() override { Instance.Release(this); }

 private:
  engine::Routine SpawnCoroutine();

  AutoBattlerSetListData::Data _setListData;
  int _stars = 0;
  engine::RoutineHandle _spawnCoroutine;
};

}  // namespace thornveil
