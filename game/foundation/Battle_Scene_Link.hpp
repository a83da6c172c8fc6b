#pragma once
// The battle scene's controller as the subsystems before the battle see it: whether a battle scene
// is up, its camera's height, where its fallen fighters' records go, and its test switches. The
// controller derives from it and claims Current as it claims its own Instance.
#include <string>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "game/foundation/Save_Workers.hpp"

namespace thornveil {

class Battle_Scene_Link : public engine::Component {
 public:
  static inline engine::InstanceSlot<Battle_Scene_Link> Current;

  // The battle camera's zoom.
  virtual float GetCameraHigh() const = 0;
  // A fighter that fell: its saved record and world, brought back after the battle.
  virtual void AddReviveData(int world, const Save_Workers::Data& data) = 0;
  // The saved workers this battle marked hurt, by world and worker uid: a stopped round takes back
  // only its own marks, never one a worker brought from the village.
  struct HurtMark {
    int world = 0;
    std::string uid;
  };
  std::vector<HurtMark> hurtMarks;

  // Test switches: one hit fills the skill points of the player's or the enemy's fighters.
  static inline engine::RunValue<bool> isPlayer1HitFullSp = false;
  static inline engine::RunValue<bool> isEnemy1HitFullSp = false;
};

}  // namespace thornveil
