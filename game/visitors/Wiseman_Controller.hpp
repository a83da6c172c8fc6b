#pragma once
// The resource wiseman's visits, one controller per world scene: when his timer runs out it rolls
// for a visit and sends him to the throne, re-arms the timer when his stay ends, and gives each
// wiseman visitor his part.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "game/foundation/Base_Timer_Inventory.hpp"
#include "game/units/Wandering_Worker.hpp"

namespace thornveil {

class Worker;

class Wiseman_Controller : public engine::Component {
 public:
  static constexpr const char* WISEMAN_UID = "wiseman";

  static inline engine::InstanceSlot<Wiseman_Controller> Instance;
  // (step, isUseInstantSpawnPoint, classes): a resource wiseman walks in; the visitors' spawner
  // makes him.
  static inline Wandering_Worker::OnNewWorker& onWiseman = Wandering_Worker::onWisemanReady;

  // What the run's wisemen did, by kind (resource, healer, speed), for the run summary.
  struct Tally {
    int visits[3] = {0, 0, 0};
    int rewards[3] = {0, 0, 0};
    // The resource wiseman's payouts into storage: the currency's saved name and the amount.
    std::vector<std::pair<std::string, long long>> stored;
  };
  static inline engine::RunValue<Tally> tally;
  static void CountVisit(int kind) { ++tally.Get().visits[kind]; }
  static void CountReward(int kind) { ++tally.Get().rewards[kind]; }
  static void CountStored(const std::string& currency, long long amount) {
    tally.Get().stored.emplace_back(currency, amount);
  }
  static void RegisterSummary();

  void Awake() override;
  void OnDestroy() override;

  // The step of a wiseman's visit: a resource wiseman's without a code, else "heal" or "speed".
  static Deck_Data::Step WisemanStep(const std::string& actionCode = "");
  // The "wiseman" timer ran out: a visit if the roll, the king's free wiseman list and the first
  // tutorial allow it, else the timer is re-armed.
  void OnWisemanReadyToSpawn(const Base_Timer_Inventory::Data& data);
  // A resource or speed wiseman is on the map (healers do not count).
  static bool IsWisemanPresent();
  static bool IsTutorialDone();
  // Sends a resource wiseman now.
  void ForceSpawnWiseman();
  // Re-arms the current world's "wiseman" timer: the first cooldown until the first visit has
  // passed, then a draw in the additional range.
  void AddWisemanTimer();
  // A resource wiseman's stay ended untaken: the first visit has passed.
  void OnWisemanTimeOut();
  // The new wiseman takes up his visit as a resource wiseman.
  void OnWisemanSpawned(Worker* worker);

 private:
  engine::Subscriptions subscriptions_;
};

}  // namespace thornveil
