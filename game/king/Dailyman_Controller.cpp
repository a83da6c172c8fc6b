#include "game/king/Dailyman_Controller.hpp"

#include <algorithm>

#include "game/data/Game_Settings.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"

namespace thornveil {

engine::InstanceSlot<Dailyman_Controller> Dailyman_Controller::Instance;

namespace {
bool Has(const std::vector<std::string>& list, const std::string& key) {
  return std::find(list.begin(), list.end(), key) != list.end();
}
}  // namespace

engine::Event<>& Dailyman_Controller::onUnlockIAP() {
  static engine::Event<> e;
  return e;
}

engine::Event<>& Dailyman_Controller::onUnlockMiner() {
  static engine::Event<> e;
  return e;
}

Dailyman_Controller::Dailyman_Controller() { Instance.Claim(this); }

void Dailyman_Controller::Awake() {
  subs_ += Scene_Events::onWorkerCapacityChange.Subscribe([] { OnWorkerAmountChanged(); });
}

void Dailyman_Controller::OnDestroy() { subs_ = {}; }

void Dailyman_Controller::ReadyToUnlock(const std::string& unlockFeature) {
  Save* save = SaveStatic::Save();
  if (!save || unlockFeature.empty()) return;
  if (Has(save->unlockedFeatures, unlockFeature) || Has(save->readyToUnlockedFeatures, unlockFeature)) return;
  save->readyToUnlockedFeatures.push_back(unlockFeature);
}

void Dailyman_Controller::OnWorkerAmountChanged() {
  Save* save = SaveStatic::Save();
  Scriptable_Object_Holder* holder = DataHolder::Data();
  // Without the tuning the threshold is unknown: nothing unlocks early on a zero.
  if (!save || !holder || !holder->GameSetting) return;
  const Save::Data* world = save->GetWorldData(-1);
  if (!world) return;
  const std::string key = Unlock_List::MINER;
  if (Has(save->unlockedFeatures, key) || Has(save->readyToUnlockedFeatures, key)) return;
  if (world->save_Workers.GetWorkerCount() < holder->GameSetting->gameSettingData.workerAmountRequiredToUnlockMiner)
    return;
  save->readyToUnlockedFeatures.push_back(key);
  save->unlockedFeatures.push_back(key);
  onUnlockMiner().Raise();
}

}  // namespace thornveil
