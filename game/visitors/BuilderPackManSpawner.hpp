#pragma once
// The builder-pack seller's spawner. The builder packs are retired, so no seller ever comes; the
// spawner still listens where he would have come and answers the offer's endings and dismissal.
#include <string>

#include "engine/assets/Assets.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "game/foundation/Base_Timer_Inventory.hpp"
#include "game/visitors/BuilderPackMan.hpp"

namespace thornveil {

class BuilderPackManSpawner : public engine::Component {
 public:
  static inline engine::InstanceSlot<BuilderPackManSpawner> Instance;

  engine::AssetReference _builderManPrefabAA;
  engine::Handle<BuilderPackMan> _builderPackMan;
  bool _isSpawning = false;
  int bubbleReductionCount = 0;

  // World start-up done, a worker joined, or his snooze ended: ends at once while the first
  // builder pack is retired.
  void Spawn();
  // A builder pack's offer ran out: its snooze goes quietly, the seller is forgotten and the
  // spawn is tried again.
  void OnTimeOutIAP(const Base_Timer_Inventory::Data& data);
  // A builder pack was bought: its snooze goes quietly and the seller is forgotten.
  void OnIAPBought(const std::string& sku);
  // The offer panel of a builder pack was declined: with no seller present it only forgets him.
  void BubbleReduction();

  void Awake() override;
  void OnDestroy() override;
  ~BuilderPackManSpawner() override { Instance.Release(this); }

 private:
  void ForgetSeller();
  engine::Subscriptions subs_;
};

}  // namespace thornveil
