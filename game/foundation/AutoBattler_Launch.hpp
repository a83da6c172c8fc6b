#pragma once
// What a fight in the battle scene leaves for the village to read when it comes back: where the
// units that fought gather, the invader group fought, how many units of each character are still
// to come back, how many fell hurt or for good, and whether the fight's report is open. The
// battle controller and its report panel own these under their own names; they live down here so
// the king needs neither. The unit lists outlive the scene change and are never saved.
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/RunValue.hpp"
#include "game/autobattler/AutoBattlerData_Types.hpp"
#include "game/beasts/InvaderInventory.hpp"

namespace thornveil {

struct AutoBattler_Launch {
  // One character of the last fight and how many of its units are still to come back.
  struct AutoBattlerUnitListData {
    autobattler_data::Character character = autobattler_data::Character::None;
    int amount = 0;
  };

  static inline engine::RunValue<glm::vec3> dungeonPosition{glm::vec3(0.0f)};
  static inline engine::RunValue<glm::vec3> bossPosition{glm::vec3(0.0f)};
  static inline engine::RunValue<std::optional<InvaderInventory::Data>> opponentData;
  // The invader or dungeon the battle is against; 0 for neither.
  static inline engine::RunValue<int> invaderId = 0;
  static inline engine::RunValue<int> dungeonId = 0;
  static inline engine::RunValue<std::vector<AutoBattlerUnitListData>> autoBattlerUsedUnitDatas;
  // The last fight's fallen by character: hurt ones (back after healing) and ones gone for good.
  static inline engine::RunValue<std::vector<AutoBattlerUnitListData>> autoBattlerDeadDatas;
  static inline engine::RunValue<std::vector<AutoBattlerUnitListData>> autoBattlerPermanentDeadDatas;
  // AutoBattlerController::isPlayerWinAutoBattler: the last fight was won.
  static inline engine::RunValue<bool> isPlayerWinAutoBattler = false;
  // AutoBattlerController::isShowAutoBattlerReportPanel: the village is to show the fight's report.
  static inline engine::RunValue<bool> isShowAutoBattlerReportPanel = false;
  // AutoBattlerReportPanel::isShowing: the after-fight report is open.
  static inline engine::RunValue<bool> isReportShowing = false;
};

}  // namespace thornveil
