#pragma once
// The pack offer panel the shop opens: the offer panel with its product handed in by the opener.
// Declining it tells the seller spawner of that pack.
#include <string>
#include <vector>

#include "engine/core/Singleton.hpp"
#include "game/shop/StarterPackManPanel.hpp"

namespace thornveil {

class AutoBattlerPackManPanel : public StarterPackManPanel {
 public:
  static engine::InstanceSlot<AutoBattlerPackManPanel> Instance;

  // Which auto-battler seller opened the panel (1 to 4); 0 from every other opener.
  int Pack = 0;

  const IAP_Pack_Data* IAPPackData() const { return _iapPackData; }
  void IAPPackData(const IAP_Pack_Data* data) { _iapPackData = data; }

  void Initialize() override;
  void OnClosed() override;
  void TutorialStarterPackMan() override {}
  void OnBoughtHideTutorial() override {}
  std::string GetUid() const override;
  std::string GetSku() const override;
  std::string GetTitle() const override;
  ShopContentDisplay::Style GetStyle() const override;
  const std::vector<IAP_Pack_Data::Data>* GetPackDatas() const override;

  void OnDestroy() override;
  ~AutoBattlerPackManPanel() override { Instance.Release(this); }

 private:
  // A record of the loaded database, set by the opener.
  const IAP_Pack_Data* _iapPackData = nullptr;
};

}  // namespace thornveil
