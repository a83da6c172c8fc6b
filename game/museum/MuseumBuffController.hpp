#pragma once
// The museum buffs that collected artifacts and boss rooms give. So far only the drop and
// damage bonuses that resource nodes read. The holder creates one; the last one created is Instance.
// Nodes, workers and the start-up below the museum read these bonuses, so the class is a record:
// the data and its own lookups. The scene registration points the units', beasts' and houses'
// hooks at Instance.
// thornveil:record
#include <vector>

#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

class MuseumBuffController {
 public:
  struct DropData {
    worker_group::Classes classes = worker_group::Classes::Miner;
    int dropAmount = 0;
  };
  struct AspdData {
    worker_group::Classes classes = worker_group::Classes::Miner;
    float aspdValue = 0.0f;
  };
  struct BonusDropData {
    worker_group::Classes classes = worker_group::Classes::Miner;
    float chance = 0.0f;
  };
  struct DamageData {
    worker_group::Classes classes = worker_group::Classes::Miner;
    float damageValue = 0.0f;
  };

  static inline MuseumBuffController* Instance = nullptr;
  MuseumBuffController() { Instance = this; }
  ~MuseumBuffController() {
    if (Instance == this) Instance = nullptr;
  }
  MuseumBuffController(const MuseumBuffController&) = delete;
  MuseumBuffController& operator=(const MuseumBuffController&) = delete;

  // The dropAmount of the first drop entry of the class; 0 when none.
  int DropBuffValue(worker_group::Classes classes) const {
    for (auto& d : _dropDatas)
      if (d.classes == classes) return d.dropAmount;
    return 0;
  }
  // The chance in 0..1 that a stage of the class also drops one bonus unit; -1 (never) for a
  // class without such an entry.
  float BonusDropBuffValue(worker_group::Classes classes) const {
    for (auto& d : _bonusDropDatas)
      if (d.classes == classes) return d.chance;
    return -1.0f;
  }
  // The damage factor b of the first damage entry of the class (a hit deals 1 + b times its
  // damage); 0 when none.
  float DamageBuffValue(worker_group::Classes classes) const {
    for (auto& d : _damageDatas)
      if (d.classes == classes) return d.damageValue;
    return 0.0f;
  }
  // The attack-speed bonus of the first entry of the class, added to its working animation; 0 when none.
  float AspdBuffValue(worker_group::Classes classes) const {
    for (auto& d : _aspdDatas)
      if (d.classes == classes) return d.aspdValue;
    return 0.0f;
  }
  // Recomputes the buffs from the artifacts of every world. No artifact gives a buff yet, so
  // the drop bonuses keep what they hold; the count shows the start of the game asked.
  void Calculate() { ++calculateCount; }
  int calculateCount = 0;
  // How much faster workers rest in houses; no artifact speeds it up yet.
  float RestSpeedMultiplier() const { return 1.0f; }
  // Walking-speed bonus fractions of an empty-handed and of a carrying worker.
  float movementSpeed = 0.0f;
  float carryMovementSpeed = 0.0f;
  // The share a hit on a zombie grows by; no artifact gives it yet.
  float zombieWeakenPercentage = 0.0f;
  // The share a hit on the chicken kinds grows by; no artifact gives it yet.
  float _chickenWeakenPercentage = 0.0f;

  std::vector<DropData> _dropDatas;
  std::vector<BonusDropData> _bonusDropDatas;
  std::vector<DamageData> _damageDatas;
  std::vector<AspdData> _aspdDatas;
};

}  // namespace thornveil
