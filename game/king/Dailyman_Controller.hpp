#pragma once
// The king's unlock announcer: moves ready feature keys into the unlocked list, one per call, and
// announces each unlock with the general event and with the event of its key. It readies the
// worker-count keys itself as the village grows.
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "game/data/Unlock_List.hpp"

namespace thornveil {

class Dailyman_Controller : public engine::Component {
 public:
  static engine::InstanceSlot<Dailyman_Controller> Instance;

  static engine::Event<const std::string&>& onUnlock();
  static engine::Event<>& onUnlockStamina();
  static engine::Event<>& onUnlockMiner();
  static engine::Event<>& onUnlockExplorer();
  static engine::Event<>& onUnlockDungeon();
  static engine::Event<>& onUnlockBoar();
  static engine::Event<>& onUnlockMuseum();
  static engine::Event<>& onUnlockIAP();
  static engine::Event<>& onUnlockPortal();
  static engine::Event<>& onUnlockCommander();
  static engine::Event<>& onUnlockPinkBean();
  static engine::Event<>& onUnlockBoss();
  static engine::Event<>& onUnlockHiringBoard();
  static engine::Event<>& onUnlockSpecialGachapon();
  static engine::Event<>& onUnlockAdvancedWorkers();
  static engine::Event<>& onUnlockHeroWorkers();
  static engine::Event<>& onUnlockPet();
  static engine::Event<>& onUnlockBabyDino();
  static engine::Event<>& onUnlockDinoWorkers();
  static engine::Event<>& onUnlockInvaderLv1();
  static engine::Event<>& onUnlockInvaderLv2();
  static engine::Event<>& onUnlockInvaderLv3();
  static engine::Event<>& onUnlockInvaderLv4();
  static engine::Event<>& onUnlockInvaderLv5();
  static engine::Event<>& onUnlockDungeonChest();
  static engine::Event<>& onUnlockBossChest();
  // The key's own event; null for a key that has none (its unlock raises onUnlock alone).
  static engine::Event<>* EventOf(std::string_view unlockFeature);

  // Makes a key of the unlock table ready, then unlocks the oldest ready key. A key already ready,
  // an empty one or one without a row changes nothing.
  static void ReadyToUnlock(const std::string& unlockFeature);
  static void ReadyToUnlock(Unlock_List::UnlockType unlockFeature);
  // Unlocks the oldest ready key that is still locked, if any.
  static void Unlock();
  static std::optional<std::string> GetNextUnlockFeatureName();
  // After each added worker: readies, in order, every worker-count key whose threshold the
  // count has reached. A threshold the tuning lacks (0) readies nothing.
  static void OnWorkerAmountChanged();
  // Adds the "progression" member: ready and unlocked keys, queued announcements, the VIP join.
  static void RegisterSummary();

  Dailyman_Controller();
  ~Dailyman_Controller() override { Instance.Release(this); }
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Subscriptions subs_;
};

}  // namespace thornveil
