#pragma once
// The battle scene's controller. So far what the village reads of it (the flag set while the
// game is away at, or returning from, a battle, and the battle camera's zoom) and what its
// fighters' senses tell it: the fallen, and the end of the fight when a side is all down.
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "game/foundation/AutoBattler_Launch.hpp"
#include "game/foundation/Battle_Scene_Link.hpp"
#include "game/foundation/Save_Workers.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/units/WorkerSense.hpp"

namespace thornveil {

class AutoBattlerController : public Battle_Scene_Link, public WorkerSense::BattleLink {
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
  static inline auto& bossPosition = AutoBattler_Launch::bossPosition;
  // Where the units that fought a dungeon or a boss gather on the return.
  static inline auto& dungeonPosition = AutoBattler_Launch::dungeonPosition;
  // The record of the invader group fought; its stand position is where returning units gather.
  static inline auto& opponentData = AutoBattler_Launch::opponentData;
  static inline auto& isPlayerWinAutoBattler = AutoBattler_Launch::isPlayerWinAutoBattler;
  static inline auto& isShowAutoBattlerReportPanel = AutoBattler_Launch::isShowAutoBattlerReportPanel;

  // A won fight pays out: every reward of the battle set-up goes into the current world's
  // storage; an invader fight counts the win (up to three) and marks the group beaten.
  static void OnPlayerWin();
  // Raised once the battle scene is set up; the HUD's currency widgets refresh on it.
  static inline engine::Event<>& onAutoBattlerInit = Scene_Events::onAutoBattlerInit;

  // A new battle starts with the test switches of the last one's button panel off.
  AutoBattlerController() {
    Instance.Claim(this);
    Current.Claim(this);
    // The units' sense reads the battle's state through its hook.
    WorkerSense::battleState = [] {
      const AutoBattlerController* battle = Instance.Get();
      return battle ? battle->state : -1;
    };
    WorkerSense::battle = []() -> WorkerSense::BattleLink* { return Instance.Get(); };
    isPlayer1HitFullSp = false;
    isEnemy1HitFullSp = false;
    // Only this match's fallen are reported; the used units are the village's to take back.
    deadUnits.Get().clear();
    permanentDeadUnits.Get().clear();
  }
  ~AutoBattlerController() override {
    Instance.Release(this);
    Current.Release(this);
  }

  // The battle camera's zoom: 16 in the battle's state 2, 18 otherwise; 19 and 21 on tall screens.
  float GetCameraHigh() const override;

  // A fighter that fell: its saved record and world, brought back after the battle.
  struct ReviveData {
    int world = 0;
    Save_Workers::Data data;
  };
  // The test switches isPlayer1HitFullSp and isEnemy1HitFullSp are the link's, for the units.
  // Every hit of that side starts at the sense's infinite damage.
  static inline auto& isPlayerInfiniteDamage = WorkerSense::isPlayerInfiniteDamage;
  static inline auto& isEnemyInfiniteDamage = WorkerSense::isEnemyInfiniteDamage;

  void AddReviveData(int world, const Save_Workers::Data& data) override { reviveDatas.push_back({world, data}); }
  std::vector<ReviveData> reviveDatas;
  // The battle's states.
  static constexpr int STATE_NONE = 0, STATE_PLACEMENT = 1, STATE_BATTLE = 2, STATE_ENDING = 3;
  int state = 0;
  // A round whose fallen keep their saved records as they were.
  static inline engine::RunValue<bool> isSafeRound = false;
  std::vector<engine::Handle<WorkerSense>> playerUnits;
  std::vector<engine::Handle<WorkerSense>> opponentUnits;
  std::vector<engine::Handle<WorkerSense>> environmentUnits;
  // Fallen fighters by character, the holder's lists that the village's report reads: hurt ones
  // and ones gone for good; a count at 0 leaves its row.
  using DeadCount = AutoBattler_Launch::AutoBattlerUnitListData;
  static inline auto& deadUnits = AutoBattler_Launch::autoBattlerDeadDatas;
  static inline auto& permanentDeadUnits = AutoBattler_Launch::autoBattlerPermanentDeadDatas;
  engine::Handle<WorkerSense> lastDeadUnit;

  bool IsSafeRound() const override { return isSafeRound; }
  // During the fight: a boss's fall takes its whole side down, and the fight ends once every
  // player unit or every opponent is down.
  void CheckBattleEnded(WorkerSense& lastDead, bool isBoss) override;
  // Nothing on the training ground.
  void AddDeadUnit(const AutoBattlerData& character, bool isAdd) override;
  void AddPermanentDeadUnit(const AutoBattlerData& character, bool isAdd) override;
  bool isTallScreen = false;
};

}  // namespace thornveil
