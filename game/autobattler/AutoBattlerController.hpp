#pragma once
// The battle scene's controller. So far only what the village reads of it: the flag set while
// the game is away at (or returning from) a battle, and the battle camera's zoom.
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "game/foundation/AutoBattler_Launch.hpp"
#include "game/foundation/Save_Workers.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/units/WorkerSense.hpp"

namespace thornveil {

class AutoBattlerController : public engine::Component {
 public:
  static engine::InstanceSlot<AutoBattlerController> Instance;
  static inline auto& isWentToAutoBattler = Scene_Modes::isWentToAutoBattler;
  // After a battle the village camera first looks at the invader.
  static inline auto& isFocusInvader = Scene_Modes::isFocusInvader;
  static inline auto& isFocusBosses = Scene_Modes::isFocusBosses;
  static inline auto& isFocusDungeon = Scene_Modes::isFocusDungeon;
  static inline auto& isTrainingGround = Scene_Modes::isTrainingGround;
  static inline auto& invaderId = AutoBattler_Launch::invaderId;
  static inline auto& dungeonId = AutoBattler_Launch::dungeonId;
  // Raised once the battle scene is set up; the HUD's currency widgets refresh on it.
  static inline engine::Event<>& onAutoBattlerInit = Scene_Events::onAutoBattlerInit;

  // A new battle starts with the test switches of the last one's button panel off.
  AutoBattlerController() {
    Instance.Claim(this);
    // The units' sense reads the battle's state through its hook.
    WorkerSense::battleState = [] {
      const AutoBattlerController* battle = Instance.Get();
      return battle ? battle->state : -1;
    };
    isPlayer1HitFullSp = false;
    isEnemy1HitFullSp = false;
  }
  ~AutoBattlerController() override { Instance.Release(this); }

  // The battle camera's zoom: 16 in the battle's state 2, 18 otherwise; 19 and 21 on tall screens.
  float GetCameraHigh() const;

  // A fighter that fell: its saved record and world, brought back after the battle.
  struct ReviveData {
    int world = 0;
    Save_Workers::Data data;
  };
  // Test switches: one hit fills the skill points of the player's or the enemy's fighters.
  static inline engine::RunValue<bool> isPlayer1HitFullSp = false;
  static inline engine::RunValue<bool> isEnemy1HitFullSp = false;
  // Every hit of that side starts at the sense's infinite damage.
  static inline auto& isPlayerInfiniteDamage = WorkerSense::isPlayerInfiniteDamage;
  static inline auto& isEnemyInfiniteDamage = WorkerSense::isEnemyInfiniteDamage;

  void AddReviveData(int world, const Save_Workers::Data& data) { reviveDatas.push_back({world, data}); }
  std::vector<ReviveData> reviveDatas;
  int state = 0;
  bool isTallScreen = false;
};

}  // namespace thornveil
