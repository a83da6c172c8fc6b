/*
 * Replaces the base panel's product source with a record the opener sets, and reports a close to
 * the matching seller spawner. The getters read that record on each call, so it must be set before
 * the panel is filled.
 */
#include "game/shop/AutoBattlerPackManPanel.hpp"

#include "game/data/SettingConst.hpp"
#include "game/visitors/AutoBattlerManSpawner.hpp"
#include "game/visitors/BuilderPackManSpawner.hpp"
#include "game/visitors/FarmerManSpawner.hpp"

namespace thornveil {

engine::InstanceSlot<AutoBattlerPackManPanel> AutoBattlerPackManPanel::Instance;

void AutoBattlerPackManPanel::Initialize() { Instance.Claim(this); }

void AutoBattlerPackManPanel::OnDestroy() {
  Instance.Release(this);
  StarterPackManPanel::OnDestroy();
}

// Without a record the text getters return an empty string, the style falls back to One and the
// data list is null.
std::string AutoBattlerPackManPanel::GetUid() const { return _iapPackData ? _iapPackData->uid : std::string(); }
std::string AutoBattlerPackManPanel::GetSku() const { return _iapPackData ? _iapPackData->sku : std::string(); }
std::string AutoBattlerPackManPanel::GetTitle() const { return _iapPackData ? _iapPackData->title : std::string(); }
ShopContentDisplay::Style AutoBattlerPackManPanel::GetStyle() const {
  return _iapPackData && _iapPackData->isLowerContentHeight ? ShopContentDisplay::Style::Two
                                                            : ShopContentDisplay::Style::One;
}
// The pointer leads into the database record, so the caller must not free it.
const std::vector<IAP_Pack_Data::Data>* AutoBattlerPackManPanel::GetPackDatas() const {
  return _iapPackData ? &_iapPackData->datas : nullptr;
}

// The base closes first, then the uid picks one spawner. For example, IAP_038-2 goes to the
// auto-battler spawner with Pack telling which seller, while IAP_039 goes to the farmer spawner.
// Other uids notify no one.
void AutoBattlerPackManPanel::OnClosed() {
  StarterPackManPanel::OnClosed();
  if (!_iapPackData) return;
  const std::string& uid = _iapPackData->uid;
  if (uid == "IAP_038" || uid == "IAP_038-2" || uid == "IAP_038-3" || uid == "IAP_038-4") {
    if (AutoBattlerManSpawner* spawner = AutoBattlerManSpawner::Instance.Get()) spawner->BubbleReduction(Pack);
  } else if (uid == SettingConst::BUILDER_PACK_1_UID() || uid == SettingConst::BUILDER_PACK_2_UID() ||
             uid == SettingConst::BUILDER_PACK_3_UID()) {
    if (BuilderPackManSpawner* spawner = BuilderPackManSpawner::Instance.Get()) spawner->BubbleReduction();
  } else if (uid == "IAP_039") {
    if (FarmerManSpawner* spawner = FarmerManSpawner::Instance.Get()) spawner->BubbleReduction();
  }
}

}  // namespace thornveil
