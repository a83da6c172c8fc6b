/*
 * Counts the requests made to a seller and lets go of the `_farmerMan` handle on leaving, on a
 * declined offer or on a builder pack grant; no method here ever fills that handle.
 */
#include "game/visitors/FarmerManSpawner.hpp"
#include "game/foundation/Scene_Events.hpp"

#include "engine/core/Engine.hpp"
#include "engine/log/Log.hpp"
#include "game/data/SettingConst.hpp"

namespace thornveil {

void FarmerManSpawner::Awake() {
  Instance.Claim(this);
  Current.Claim(this);
  _isSpawning = false;
  subs_ += Scene_Events::onIAPPurchaseSuccess.Subscribe([this](const std::string& sku) { OnIAPBought(sku); });
}

void FarmerManSpawner::Spawn(const glm::vec3& farmPosition) {
  ++spawnCount;
  (void)farmPosition;
  // The count is raised before this test, so a refused call is still counted.
  if (!SettingConst::IS_FARMER_AND_AUTO_BATTLER_IAP_READY) return;
  engine::Log::Warning("FarmerManSpawner >> Spawn: the farmer offer is on sale but no seller exists.");
}

void FarmerManSpawner::LeaveVillage() {
  ++leaveCount;
  if (!_farmerMan) return;
  // Clearing the handle afterwards makes a repeated call count but destroy nothing.
  engine::Destroy(&_farmerMan->gameObject());
  _farmerMan = {};
}

void FarmerManSpawner::BubbleReduction() {
  ++bubbleReductionCount;
  _farmerMan = {};
}

void FarmerManSpawner::OnIAPBought(const std::string& sku) {
  if (sku == SettingConst::BUILDER_PACK_1_SKU() || sku == SettingConst::BUILDER_PACK_2_SKU() ||
      sku == SettingConst::BUILDER_PACK_3_SKU())
    _farmerMan = {};
}

}  // namespace thornveil
