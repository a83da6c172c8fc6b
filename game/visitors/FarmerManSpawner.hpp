#pragma once
// The seller of the farmer offer: asked by the build order to come to a free built farm, or to
// leave. The offer is switched off, so he never comes; the calls are counted for the village's
// checks.
#include <string>

#include <glm/vec3.hpp>

#include "engine/assets/Assets.hpp"
#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "game/buildings/Farm_Offer_Seller.hpp"
#include "game/visitors/FarmerMan.hpp"

namespace thornveil {

class FarmerManSpawner : public Farm_Offer_Seller {
 public:
  static inline engine::InstanceSlot<FarmerManSpawner> Instance;
  // currentFarmUID (the farm site the offer is about) comes from Farm_Offer_Seller.

  engine::AssetReference _farmerManPrefabAA;
  engine::Handle<FarmerMan> _farmerMan;
  bool _isSpawning = false;
  int spawnCount = 0;
  int leaveCount = 0;
  int bubbleReductionCount = 0;

  // Keeps nothing and ends while the farmer offer is switched off.
  void Spawn(const glm::vec3& farmPosition) override;
  // Nothing to send away without a seller.
  void LeaveVillage() override;
  // The farmer offer's panel was declined: with no seller present it only forgets him.
  void BubbleReduction();
  // A builder pack was bought: with no seller present it only forgets him.
  void OnIAPBought(const std::string& sku);

  void Awake() override;
  void OnDestroy() override {
    subs_.Clear();
    Instance.Release(this);
    Current.Release(this);
  }
  ~FarmerManSpawner() override {
    Instance.Release(this);
    Current.Release(this);
  }

 private:
  engine::Subscriptions subs_;
};

}  // namespace thornveil
