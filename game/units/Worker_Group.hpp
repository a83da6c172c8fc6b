#pragma once
// A group of workers that takes orders together. So far what its members' walks and work read:
// whether it lines up at the king when idle, its stamina bands, the drops its order has left,
// whether it cleans or upgrades, and where a member reports its work done.
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "game/data/Stamina_List.hpp"

namespace thornveil {

class Worker;

class Worker_Group : public engine::Component {
 public:
  // The band at the group's fill ahead of the penalties; the band a little above it (fill + 0.2)
  // is the one its members' speeds are penalised by, so a group slows only once well spent.
  static constexpr float PREVIOUS_STAMINA_STEP = 0.2f;

  bool isLineUp = true;
  const Stamina_List::Data* _staminaData = nullptr;
  const Stamina_List::Data* _staminaDataPreviously = nullptr;
  // Units the current order may still drop; a gatherer stops once it reaches 0.
  int dropLeft = 0;
  bool isCleaning = false;
  bool isUpgrading = false;
  int upgradeToTier = 0;

  // A member finished its part of the order: (worker, isUseFarmGroupTier, isFromAutoBattler,
  // isFromBuyIap).
  engine::Event<Worker*, bool, bool, bool> onJobDone;

  bool IsLineUp() const { return isLineUp; }
  bool IsCleaning() const { return isCleaning; }
  bool IsUpgrading() const { return isUpgrading; }
  int UpgradeToTier() const { return upgradeToTier; }
  // Both bands for a stamina fill in 0..1.
  void RefreshStaminaData(const Stamina_List& table, float fillAmount);
  void IsJobDone(Worker* worker, bool isUseFarmGroupTier, bool isFromAutoBattler, bool isFromBuyIap);
};

}  // namespace thornveil
