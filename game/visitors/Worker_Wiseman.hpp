#pragma once
// The part of a unit that makes it a visiting wiseman: whether it is on a visit, which kind, and
// the resource its deal rewards.
#include "engine/core/Object.hpp"
#include "game/data/CurrencyType.hpp"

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
  // The reward of the first visit, else a uniform amount, in a resource of the reward table.
  void GenerateReward();

 private:
  bool _isUsing = false;
  WisemanType _type = WisemanType::None;
  CurrencyType _rewardCurrencyType = CurrencyType::Food;
  int _rewardAmount = 0;
};

}  // namespace thornveil
