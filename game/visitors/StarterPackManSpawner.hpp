#pragma once
// The starter pack's seller, built on the double-speed seller's visits. The starter pack is a
// retired pack, so he never comes; his listeners still answer their own moments: a closed or
// declined offer snoozes him, and a grant or a mail of the pack sends him (nobody) away.
#include <string>
#include <vector>

#include "game/visitors/DoubleSpeedManSpawner.hpp"

namespace thornveil {

class IAP_Pack_Data;

class StarterPackManSpawner : public DoubleSpeedManSpawner {
 public:
  static constexpr float RANDOM_SPAWN_RANGE = 3.0f;
  static constexpr const char* STARTER_PACK_EVENT_PARAMETER_NAME = "sellStarterPack";

  // One pack per world index.
  std::vector<const IAP_Pack_Data*> _starterPackDatabases;

  // His own subscriptions only: the double-speed seller's Instance is not his to claim.
  void Awake() override { Init(); }
  bool IsSpawnable() override;
  std::string UID() const override;
  void OnBoughtIAP(const std::string& sku) override;
  void OnRestoreIAP(const std::string& sku) override;
  void ShopInformationPanel_onDoubleSpeedManClose(CloseType type) override;
  void BubbleReductionInventory_onTimeOut(BubbleReductionInventory::ReductionType reductionType) override;
  void StarterPackManPanel_onIAPPanelDeclined(const std::string& uid) override;

 private:
  void Snooze();
};

}  // namespace thornveil
