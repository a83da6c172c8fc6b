#include "game/shop/IAP_Panel_Item.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/log/Log.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/Rounding.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Save_Workers.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/godpowers/GodUtilities.hpp"
#include "game/king/Dailyman_Text_Hint.hpp"
#include "game/king/King.hpp"
#include "game/king/King_Explorer_Worker_Holder.hpp"
#include "game/presentation/HintTutorial.hpp"
#include "game/visitors/DinoEggController.hpp"
#include "game/world/CalculateDistance.hpp"

namespace thornveil {

engine::Event<int, std::string>& IAP_Panel_Item::onGemIAPSuccessBought() {
  static engine::Event<int, std::string> e;
  return e;
}
engine::Event<IAP_Panel_Item::AnalyticType>& IAP_Panel_Item::onAdSuccess() {
  static engine::Event<AnalyticType> e;
  return e;
}
engine::Event<const std::string&, const std::string&>& IAP_Panel_Item::onMoneyIAPSuccessBought() {
  static engine::Event<const std::string&, const std::string&> e;
  return e;
}
engine::Event<const std::string&>& IAP_Panel_Item::onIAPOtherBought() {
  static engine::Event<const std::string&> e;
  return e;
}

namespace {

template <class T>
const T* FirstWithSku(const std::vector<T>& records, std::string_view sku) {
  for (const T& r : records)
    if (r.sku == sku) return &r;
  return nullptr;
}

}  // namespace

bool IAP_Panel_Item::TryResolveSku(const Game_Database* database, std::string_view sku, ResolvedSku& resolved) {
  resolved = {};
  if (!database || sku.empty()) return false;
  if ((resolved.hiring = FirstWithSku(database->iap_Hiring_Board_Datas, sku))) return true;
  if ((resolved.pack = FirstWithSku(database->iap_Pack_Datas, sku))) return true;
  if ((resolved.gem = FirstWithSku(database->iap_Gem_Datas, sku))) return true;
  if ((resolved.other = FirstWithSku(database->iap_Other_Datas, sku))) return true;
  return (resolved.resource = FirstWithSku(database->iap_Resource_Datas, sku)) != nullptr;
}

int IAP_Panel_Item::ComputeResourceReward(const Game_Database& database, const Save_Workers* roster,
                                          const IAP_Resource_Data* record, std::string_view sku) {
  if (!record) return 0;
  const Wiseman_Request_List::Data* row = database.WisemanRequestList().GetData(record->currency, sku);
  if (!row) return 0;
  auto count = [&](worker_group::Classes c) {
    if (!roster || c == worker_group::Classes::Null) return 0;
    return roster->GetWorkerCountByType(c, false, true, false, false);
  };
  const int workers = count(row->classes1) + count(row->classes2);
  const float own =
      static_cast<float>(record->costOrReward) + static_cast<float>(Rounding::Truncate(record->costIncreaseOrBonus));
  const float base = (row->baseAmount + own) * static_cast<float>(std::max(workers, 1));
  const float value = (row->basePow > 0.0f ? std::pow(base, row->basePow) : base) / row->divider * row->multiplier;
  // NaN (a divider of 0 over 0, a negative base raised to a fraction) grants nothing.
  if (std::isnan(value)) return 0;
  return Rounding::Truncate(value);
}

namespace {

constexpr const char* ALL_GOD_POWER_UID = SettingConst::ALL_GOD_POWER_UID;

void FailLine(std::string_view what, std::string_view sku) {
  std::string line = "IAP_Panel_Item >> TryGrantBySku: FAIL. " + std::string(what);
  const std::string mark = "{0}";
  size_t at = line.find(mark);
  if (at != std::string::npos) line.replace(at, mark.size(), sku);
  engine::Log::Warning(line);
}

Inventory* WorldInventory() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  Save::Data* world = holder ? holder->Save().GetWorldData(-1) : nullptr;
  return world ? &world->inventory : nullptr;
}

bool IsWorkerEntry(const IAP_Pack_Data_Entry& e) {
  return e.currency == CurrencyType::None && e._class != worker_group::Classes::Null;
}
bool IsEggEntry(const IAP_Pack_Data_Entry& e) {
  return e.currency == CurrencyType::None && e._class == worker_group::Classes::Null &&
         e.subClasses != worker_group::SubClasses::None;
}

int GrantPackRewards(const std::vector<IAP_Pack_Data_Entry>* datas, bool isRestorePurchase) {
  if (!datas) return 0;
  glm::vec3 position = SettingConst::DefaultErrorPosition();
  if (auto found = CalculateDistance::GetBasicRandomPosition()) position = *found;
  King* king = King::Instance.Get();
  long long total = 0;
  bool workerAdded = false;
  // By index: a listener may reach the catalogue, which never grows during play.
  for (size_t i = 0; i < datas->size(); ++i) {
    const IAP_Pack_Data_Entry e = (*datas)[i];
    if (IsWorkerEntry(e)) {
      for (int n = 0; n < e.costOrReward; ++n) {
        if (e._class == worker_group::Classes::Explorer) {
          Scene_Events::onIAPExplorerWorkerBought.Raise();
        } else if (king) {
          king->AddWorker(e._class, nullptr, true, true, nullptr, false, e.isAdvance, position, 0.0f, 0.0f, e.isHero,
                          e.subClasses, true);
          workerAdded = true;
        }
      }
      total += std::max(e.costOrReward, 0);
    } else if (IsEggEntry(e)) {
      if (DinoEggController* eggs = DinoEggController::Instance.Get()) eggs->AddDinoEgg(e.subClasses, position);
      total += 1;
    } else if (e.currency != CurrencyType::None) {
      if (isRestorePurchase) continue;
      if (Inventory* inventory = WorldInventory()) inventory->StorageStore(e.costOrReward, e.currency);
      total += e.costOrReward;
    }
  }
  if (workerAdded && (king = King::Instance.Get())) king->RunAutoBattlerUsedUnitRespawnFlow(true);
  return static_cast<int>(std::clamp<long long>(total, 0, std::numeric_limits<int>::max()));
}

}  // namespace

bool IAP_Panel_Item::ArePackEntriesGrantable(const std::vector<IAP_Pack_Data_Entry>* datas, std::string_view sku) {
  if (!datas) return true;
  for (const IAP_Pack_Data_Entry& e : *datas) {
    if (IsWorkerEntry(e)) {
      if (!King::Instance.Get()) {
        FailLine("No king to receive the workers of sku '{0}', nothing granted.", sku);
        return false;
      }
      if (e._class == worker_group::Classes::Explorer && !King_Explorer_Worker_Holder::Instance.Get()) {
        FailLine("No explorer worker holder to receive the explorers of sku '{0}', nothing granted.", sku);
        return false;
      }
    } else if (IsEggEntry(e)) {
      if (!DinoEggController::Instance.Get()) {
        FailLine("No dino egg controller to receive the eggs of sku '{0}', nothing granted.", sku);
        return false;
      }
    } else if (e.currency != CurrencyType::None && !WorldInventory()) {
      FailLine("No inventory to store the rewards of sku '{0}', nothing granted.", sku);
      return false;
    }
  }
  return true;
}

bool IAP_Panel_Item::TryGrantBySku(std::string_view sku, std::string& uid, int& grantedAmount, bool isRestorePurchase) {
  uid.clear();
  grantedAmount = 0;
  Scriptable_Object_Holder* holder = DataHolder::Data();
  const Game_Database* db = holder ? holder->GameDatabase.get() : nullptr;
  ResolvedSku r;
  if (!TryResolveSku(db, sku, r)) {
    FailLine("No reward data for sku '{0}', nothing granted.", sku);
    return false;
  }
  uid = r.hiring ? r.hiring->uid : r.pack ? r.pack->uid : r.gem ? r.gem->uid : r.other ? r.other->uid : r.resource->uid;
  Save& save = holder->Save();
  Save::Data* world = save.GetWorldData(-1);
  auto refuse = [&](std::string_view what) {
    FailLine(what, sku);
    return false;
  };
  if (!world || !holder->SaveData()) return refuse("The save is not ready for sku '{0}', nothing granted.");
  if (uid == ALL_GOD_POWER_UID && db->godModeDatas.empty())
    return refuse("Sku '{0}' unlocks every god power but the god mode database is missing, nothing granted.");
  int resourceAmount = 0;
  if (r.pack) {
    if (!ArePackEntriesGrantable(&r.pack->datas, sku)) return false;
  } else if (r.hiring) {
    if (!King::Instance.Get()) return refuse("No king to receive the worker of sku '{0}', nothing granted.");
  } else if (r.other) {
    if ((uid == ALL_GOD_POWER_UID || r.other->isGodModePower) && !holder->GameSetting)
      return refuse("Sku '{0}' unlocks god powers but the god mode inventory or setting is missing, nothing granted.");
    if (!ArePackEntriesGrantable(&r.other->datas, sku)) return false;
  } else if (r.resource) {
    resourceAmount = ComputeResourceReward(*db, &world->save_Workers, r.resource, sku);
    if (resourceAmount <= 0) return refuse("No wiseman reward data for sku '{0}', nothing granted.");
  }

  save.iap_Inventory.MarkAsBought(uid);
  if (uid == ALL_GOD_POWER_UID) GodUtilities::GodPowersBought(holder);
  // The all-powers grant may not move the world list, but look the world up again all the same.
  if ((world = save.GetWorldData(-1))) world->iap_Buy_Count_Per_Map_Inventory.Buy(uid);
  if (r.pack) {
    if (sku == SettingConst::STARTER_PACK_SKU()) {
      if (HintTutorial* hints = HintTutorial::Instance.Get())
        hints->DeleteHint(hint_tutorial::HintType::StarterPackMan);
      auto& done = save.hintTutorialInventory.doneHintTypes;
      if (std::find(done.begin(), done.end(), hint_tutorial::HintType::StarterPackMan) == done.end())
        done.push_back(hint_tutorial::HintType::StarterPackMan);
    }
    grantedAmount = GrantPackRewards(&r.pack->datas, isRestorePurchase);
  } else if (r.gem) {
    long long amount = static_cast<long long>(r.gem->costOrReward) + Rounding::Truncate(r.gem->costIncreaseOrBonus);
    grantedAmount = static_cast<int>(std::clamp<long long>(amount, 0, std::numeric_limits<int>::max()));
    if (Inventory* inventory = WorldInventory()) inventory->StorageStore(grantedAmount, r.gem->currency);
  } else if (r.hiring) {
    glm::vec3 position = CalculateDistance::GetBasicRandomPosition().value_or(glm::vec3(0.0f));
    if (King* king = King::Instance.Get())
      king->AddWorker(r.hiring->_class, nullptr, true, true, nullptr, true, false, position, 1.0f, 0.0f, false,
                      worker_group::SubClasses::None, false);
    grantedAmount = 1;
  } else if (r.other) {
    if (r.other->isGodModePower)
      save.godModeInventory.Add(uid, holder->GameSetting->gameSettingData.godModeTimeToRefillOneEnergy, false);
    grantedAmount = GrantPackRewards(&r.other->datas, isRestorePurchase);
    onIAPOtherBought().Raise(uid);
  } else {
    if (Inventory* inventory = WorldInventory()) inventory->StorageStore(resourceAmount, r.resource->currency);
    if (r.resource->currency == CurrencyType::Bean)
      Dailyman_Text_Hint::onBeanCollect().Raise("iap", resourceAmount, save.currentWorld + 1);
    grantedAmount = resourceAmount;
  }
  return true;
}

}  // namespace thornveil
