#pragma once
// The part of a unit that makes it a visiting wiseman: whether it is on a visit, which kind, and
// the resource its deal rewards.
#include "engine/core/Object.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/data/Wiseman_Request_List.hpp"

namespace thornveil {

class Worker_Wiseman : public engine::Component {
 public:
  enum class WisemanType : int { None = 0, Wiseman = 1, WisemanHealer = 2, WisemanSpeed = 3 };

  bool IsUsing() const { return _isUsing; }
  WisemanType Type() const { return _type; }
  CurrencyType RewardCurrencyType() const { return _rewardCurrencyType; }
  int RewardAmount() const { return _rewardAmount; }

  // A resource wiseman draws its reward as it starts its visit.
  void Use(bool isUse, WisemanType wisemanType);
  void UseHealing(bool isUse);
  void UseSpeed(bool isUse);
  // The first visit offers food; later ones the scarcest resource, scaled by its producers.
  void GenerateReward();
  // Gems may be offered once the starter pack is settled, or for a retired pack once the village
  // is big enough.
  static bool IsGemRewardable();
  // A table row's amount for the producers of its two classes.
  static int RewardAmountFor(const Wiseman_Request_List::Data& row, int count1, int count2);

 private:
  bool _isUsing = false;
  WisemanType _type = WisemanType::None;
  CurrencyType _rewardCurrencyType = CurrencyType::Food;
  int _rewardAmount = 0;
};

}  // namespace thornveil
