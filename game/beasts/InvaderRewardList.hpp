#pragma once
// The invaders' reward rows: the wiseman's rows with sku empty and divider and multiplier 1. A
// new group's rewards grow with the village's workers of the row's classes and with its level.
// thornveil:record
#include <string>
#include <vector>

#include "game/autobattler/AutoBattlerSetupData.hpp"
#include "game/data/Wiseman_Request_List.hpp"

namespace thornveil {

class Save_Workers;

class InvaderRewardList : public Wiseman_Request_List {
 public:
  // Gems come as 3 this often; otherwise a draw of exactly 3 is drawn again.
  static constexpr float HIGH_CHANCE = 0.8f;
  static constexpr int HIGH_CHANCE_REWARD = 3;
  static constexpr int GEM_REDRAWS = 30;

  // One reward per usable row, in table order, for a new group of level lv in the current world.
  std::vector<AutoBattlerSetupData::RewardData> GetInvaderRewardList(int lv) const;
  // The same over a roster and a list of unlocked feature keys.
  std::vector<AutoBattlerSetupData::RewardData> GetInvaderRewardList(
      int lv, const Save_Workers* workers, const std::vector<std::string>& unlockedFeatures) const;
  // The workers a row's classes count: Null none, AnyDino the dinos, else the normal workers.
  static int WorkerFactor(const Data& row, const Save_Workers* workers);
};

}  // namespace thornveil
