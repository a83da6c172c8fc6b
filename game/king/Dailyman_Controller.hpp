#pragma once
// The king's unlock announcer: readies feature keys, and unlocks the miner once the village has
// enough workers, announcing it to those who hand out the miner's gifts. So far the shop's and
// the miner's announcements.
#include <string>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class Dailyman_Controller : public engine::Component {
 public:
  static engine::InstanceSlot<Dailyman_Controller> Instance;

  static engine::Event<>& onUnlockIAP();
  static engine::Event<>& onUnlockMiner();
  // Puts the key on the save's ready-to-unlock list unless it is there or unlocked already; the
  // announcement that unlocks it comes later.
  static void ReadyToUnlock(const std::string& unlockFeature);
  // After each added worker: at the tuning's worker count the miner is readied and unlocked at
  // once, announced once; a key already ready or unlocked is left alone.
  static void OnWorkerAmountChanged();

  Dailyman_Controller();
  ~Dailyman_Controller() override { Instance.Release(this); }
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Subscriptions subs_;
};

}  // namespace thornveil
