#pragma once
// The launch record of one battle, handed from the village to the battle scene, and its rewards.
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"
#include "game/data/CurrencyType.hpp"

namespace thornveil {

struct AutoBattlerSetupData {
  struct RewardData {
    CurrencyType currencyType = CurrencyType::Wood;
    int amount = 0;
    std::string artifactChestUid;
    std::string bossUid;
    template <class V>
    void Fields(V& v) {
      v.Field("currencyType", currencyType)
          .Field("amount", amount)
          .Field("artifactChestUid", artifactChestUid)
          .Field("bossUid", bossUid);
    }
  };

  std::string stageName;
  std::string stageDescription;
  int maximumStage = 0;
  int maximumNormalUnit = 0;
  int maximumSpecialUnit = 0;
  int maximumLife = 0;
  std::vector<RewardData> rewardDatas;
  int opponentAmount = 0;

  // The chest and the boss piece a win gives: the first reward that names one, else empty.
  std::string GetArtifactChest() const { return FirstNamed(&RewardData::artifactChestUid); }
  std::string GetBossUid() const { return FirstNamed(&RewardData::bossUid); }

 private:
  std::string FirstNamed(std::string RewardData::*uid) const {
    for (const RewardData& reward : rewardDatas)
      if (!(reward.*uid).empty()) return reward.*uid;
    return {};
  }
};

}  // namespace thornveil
