/*
 * Turns a sku into a catalogue record, grants its reward to the save and drives the shop tile that
 * sells it. TryGrantBySku does the granting: it checks every precondition first and writes only
 * afterwards. A tile's Initialize decides visibility and fills in texts, pictures and timers from
 * its record. A tap goes to a rewarded ad, a store purchase or a gem payment; gem and ad purchases
 * grant through OnSuccessBought, while a store purchase comes back as an event that is only
 * presented. Granting and presenting are separate steps, and PresentGranted adds nothing to the
 * save.
 */
#include "game/shop/IAP_Panel_Item.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Random.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/log/Log.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/Rounding.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/AddressableParser.hpp"
#include "game/foundation/Ads.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/GetAsset.hpp"
#include "game/foundation/Get_Timer_By_Second.hpp"
#include "game/foundation/IAP_Inventory.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Save_Workers.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/godpowers/GodUtilities.hpp"
#include "game/king/Dailyman_Text_Hint.hpp"
#include "game/king/King.hpp"
#include "game/king/King_Explorer_Worker_Holder.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/effects/FlyEffectController.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/presentation/panels/ShopContentDisplay.hpp"
#include "game/presentation/panels/ToastMessage.hpp"
#include "game/presentation/tutorial/HintTutorial.hpp"
#include "game/shop/IAP_Controller.hpp"
#include "game/shop/IAP_Gem_Data.hpp"
#include "game/shop/IAP_Hiring_Board_Data.hpp"
#include "game/shop/IAP_Other_Data.hpp"
#include "game/shop/IAP_Panel.hpp"
#include "game/shop/IAP_Resource_Data.hpp"
#include "game/shop/IAP_Starter_Pack_Item.hpp"
#include "game/units/ClassChecker.hpp"
#include "game/units/Worker_Data.hpp"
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
engine::Event<IAP_Panel_Item::AnalyticType>& IAP_Panel_Item::onAdAccept() {
  static engine::Event<AnalyticType> e;
  return e;
}
engine::Event<const MailInfo&>& IAP_Panel_Item::onMailClaim() {
  static engine::Event<const MailInfo&> e;
  return e;
}
// Hands out the event owned by Scene_Events, so tiles that subscribe here also hear it when it is
// raised there.
engine::Event<const std::string&, const MailInfo&>& IAP_Panel_Item::onMailProductClaimed() {
  return Scene_Events::onMailProductClaimed;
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

// With duplicate skus the first record wins. The result points into the vector and is valid only
// as long as the vector does not reallocate.
template <class T>
const T* FirstWithSku(const std::vector<T>& records, std::string_view sku) {
  for (const T& r : records)
    if (r.sku == sku) return &r;
  return nullptr;
}

}  // namespace

// Tries the tables in a fixed order, so a sku present in two of them resolves to the earlier one.
// On success exactly one pointer is set; on failure all are null.
bool IAP_Panel_Item::TryResolveSku(const Game_Database* database, std::string_view sku, ResolvedSku& resolved) {
  resolved = {};
  if (!database || sku.empty()) return false;
  if ((resolved.hiring = FirstWithSku(database->iap_Hiring_Board_Datas, sku))) return true;
  if ((resolved.pack = FirstWithSku(database->iap_Pack_Datas, sku))) return true;
  if ((resolved.gem = FirstWithSku(database->iap_Gem_Datas, sku))) return true;
  if ((resolved.other = FirstWithSku(database->iap_Other_Datas, sku))) return true;
  return (resolved.resource = FirstWithSku(database->iap_Resource_Datas, sku)) != nullptr;
}

// Example: a row base of 10, a record amount of 5 and a bonus of 2.7 give 10 + 5 + 2 = 17. Four
// matching workers make it 68, and with no power, a divider of 2 and a multiplier of 1 the reward
// is 34. A missing record or row gives 0, which the granting code treats as a refusal.
int IAP_Panel_Item::ComputeResourceReward(const Game_Database& database, const Save_Workers* roster,
                                          const IAP_Resource_Data* record, std::string_view sku) {
  if (!record) return 0;
  const Wiseman_Request_List::Data* row = database.WisemanRequestList().GetData(record->currency, sku);
  if (!row) return 0;
  auto count = [&](worker_group::Classes c) {
    // A row may leave a class slot at Null, which adds no workers; a missing roster counts as
    // empty.
    if (!roster || c == worker_group::Classes::Null) return 0;
    return roster->GetWorkerCountByType(c, false, true, false, false);
  };
  const int workers = count(row->classes1) + count(row->classes2);
  const float own =
      static_cast<float>(record->costOrReward) + static_cast<float>(Rounding::Truncate(record->costIncreaseOrBonus));
  // With no matching worker the factor is 1, so the player still receives the base reward.
  const float base = (row->baseAmount + own) * static_cast<float>(std::max(workers, 1));
  // A power of zero or less means the amount is used as it is, not raised to that power.
  const float value = (row->basePow > 0.0f ? std::pow(base, row->basePow) : base) / row->divider * row->multiplier;
  // NaN (a divider of 0 over 0, a negative base raised to a fraction) grants nothing.
  if (std::isnan(value)) return 0;
  return Rounding::Truncate(value);
}

namespace {

constexpr const char* ALL_GOD_POWER_UID = SettingConst::ALL_GOD_POWER_UID;

// Puts the sku in place of the first {0} in the message; a message without that mark is logged as
// written.
void FailLine(std::string_view what, std::string_view sku) {
  std::string line = "IAP_Panel_Item >> TryGrantBySku: FAIL. " + std::string(what);
  const std::string mark = "{0}";
  size_t at = line.find(mark);
  if (at != std::string::npos) line.replace(at, mark.size(), sku);
  engine::Log::Warning(line);
}

// Null when the holder or the world data is missing, so callers test the result. It is looked up
// again for each use instead of being kept across calls that raise events.
Inventory* WorldInventory() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  Save::Data* world = holder ? holder->Save().GetWorldData(-1) : nullptr;
  return world ? &world->inventory : nullptr;
}

bool IsWorkerEntry(const IAP_Pack_Data_Entry& e) {
  return e.currency == CurrencyType::None && e._class != worker_group::Classes::Null;
}
// An entry with no currency, class or subclass is neither worker nor egg; it needs no receiver and
// grants nothing.
bool IsEggEntry(const IAP_Pack_Data_Entry& e) {
  return e.currency == CurrencyType::None && e._class == worker_group::Classes::Null &&
         e.subClasses != worker_group::SubClasses::None;
}

// Returns the sum of what was handed out, not the number of entries. Two workers, one egg entry
// and 500 gems give 503; as a restore the gems are skipped and the result is 3. Callers check
// ArePackEntriesGrantable first, because a missing receiver is passed over here without an error.
int GrantPackRewards(const std::vector<IAP_Pack_Data_Entry>* datas, bool isRestorePurchase) {
  if (!datas) return 0;
  // Stands in when no random position can be found, so the units still have somewhere to appear.
  glm::vec3 position = SettingConst::DefaultErrorPosition();
  if (auto found = CalculateDistance::GetBasicRandomPosition()) position = *found;
  King* king = King::Instance.Get();
  long long total = 0;
  bool workerAdded = false;
  // By index: a listener may reach the catalogue, which never grows during play.
  for (size_t i = 0; i < datas->size(); ++i) {
    // The entry is copied, so events raised while it is being granted cannot change it halfway.
    const IAP_Pack_Data_Entry e = (*datas)[i];
    if (IsWorkerEntry(e)) {
      for (int n = 0; n < e.costOrReward; ++n) {
        if (e._class == worker_group::Classes::Explorer) {
          // Explorers are not added through the king: one event is raised for each of them, and
          // its listeners do the rest.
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
      // A restore brings back units but does not pay out currency a second time.
      if (isRestorePurchase) continue;
      if (Inventory* inventory = WorldInventory()) inventory->StorageStore(e.costOrReward, e.currency);
      total += e.costOrReward;
    }
  }
  // Runs once after the whole bundle instead of once per worker. The king is looked up again
  // because the calls above may have run other code.
  if (workerAdded && (king = King::Instance.Get())) king->RunAutoBattlerUsedUnitRespawnFlow(true);
  // The sum is kept in 64 bits and clamped, so several large entries cannot wrap the int result.
  return static_cast<int>(std::clamp<long long>(total, 0, std::numeric_limits<int>::max()));
}

}  // namespace

// A dry run over the bundle that changes nothing. It makes a bundle all or nothing: if one entry
// has no receiver, none is granted. A missing list passes, as there is nothing to deliver.
bool IAP_Panel_Item::ArePackEntriesGrantable(const std::vector<IAP_Pack_Data_Entry>* datas, std::string_view sku) {
  if (!datas) return true;
  for (const IAP_Pack_Data_Entry& e : *datas) {
    if (IsWorkerEntry(e)) {
      if (!King::Instance.Get()) {
        FailLine("No king to receive the workers of sku '{0}', nothing granted.", sku);
        return false;
      }
      // Explorers need this holder in addition to the king tested above.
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

// All refusals come before MarkAsBought, so a false result means no reward was given and no
// purchase recorded. A caller that has already taken payment can therefore refund it in full. On
// failure uid may still name the resolved record, but grantedAmount is 0.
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
  // Exactly one pointer is set after a successful resolve, so when the other four are null the
  // resource record can be read without a test.
  uid = r.hiring ? r.hiring->uid : r.pack ? r.pack->uid : r.gem ? r.gem->uid : r.other ? r.other->uid : r.resource->uid;
  Save& save = holder->Save();
  Save::Data* world = save.GetWorldData(-1);
  auto refuse = [&](std::string_view what) {
    FailLine(what, sku);
    return false;
  };
  if (!world || !holder->SaveData()) return refuse("The save is not ready for sku '{0}', nothing granted.");
  // The product that unlocks all powers needs the god mode table, so an empty table refuses it
  // before it is marked as bought.
  if (uid == ALL_GOD_POWER_UID && db->godModeDatas.empty())
    return refuse("Sku '{0}' unlocks every god power but the god mode database is missing, nothing granted.");
  int resourceAmount = 0;
  if (r.pack) {
    if (!ArePackEntriesGrantable(&r.pack->datas, sku)) return false;
  } else if (r.hiring) {
    if (!King::Instance.Get()) return refuse("No king to receive the worker of sku '{0}', nothing granted.");
  } else if (r.other) {
    // The grant below reads the refill time through GameSetting without testing it again.
    if ((uid == ALL_GOD_POWER_UID || r.other->isGodModePower) && !holder->GameSetting)
      return refuse("Sku '{0}' unlocks god powers but the god mode inventory or setting is missing, nothing granted.");
    if (!ArePackEntriesGrantable(&r.other->datas, sku)) return false;
  } else if (r.resource) {
    // Worked out before any write, so a reward of zero can still be refused; the same number is
    // stored later.
    resourceAmount = ComputeResourceReward(*db, &world->save_Workers, r.resource, sku);
    if (resourceAmount <= 0) return refuse("No wiseman reward data for sku '{0}', nothing granted.");
  }

  // Recorded before the rewards go out, so listeners that react to them already see the product as
  // bought.
  save.iap_Inventory.MarkAsBought(uid);
  if (uid == ALL_GOD_POWER_UID) GodUtilities::GodPowersBought(holder);
  // The all-powers grant may not move the world list, but look the world up again all the same.
  if ((world = save.GetWorldData(-1))) world->iap_Buy_Count_Per_Map_Inventory.Buy(uid);
  if (r.pack) {
    // The starter pack ends its own hint twice over: the live hint is deleted, and its type is
    // noted in the save.
    if (sku == SettingConst::STARTER_PACK_SKU()) {
      if (HintTutorial* hints = HintTutorial::Instance.Get())
        hints->DeleteHint(hint_tutorial::HintType::StarterPackMan);
      auto& done = save.hintTutorialInventory.doneHintTypes;
      // Added only if absent, so buying or restoring the pack again leaves no duplicates in the
      // save.
      if (std::find(done.begin(), done.end(), hint_tutorial::HintType::StarterPackMan) == done.end())
        done.push_back(hint_tutorial::HintType::StarterPackMan);
    }
    grantedAmount = GrantPackRewards(&r.pack->datas, isRestorePurchase);
  } else if (r.gem) {
    // The bonus loses its fraction: 500 with a bonus of 50.9 stores 550. The 64-bit sum is clamped
    // to the int range before it is stored.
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
    // Raised only after the rewards are in place. The shop window reacts by remembering the uid
    // and closing.
    onIAPOtherBought().Raise(uid);
  } else {
    if (Inventory* inventory = WorldInventory()) inventory->StorageStore(resourceAmount, r.resource->currency);
    // Worlds are stored from zero, so the listener is given 1 for the first world.
    if (r.resource->currency == CurrencyType::Bean)
      Dailyman_Text_Hint::onBeanCollect().Raise("iap", resourceAmount, save.currentWorld + 1);
    grantedAmount = resourceAmount;
  }
  return true;
}

}  // namespace thornveil

namespace thornveil {

engine::Event<>& IAP_Panel_Item::onIAPWorkerBought() {
  static engine::Event<> e;
  return e;
}
engine::Event<>& IAP_Panel_Item::onIAPGemBought() {
  static engine::Event<> e;
  return e;
}
engine::Event<>& IAP_Panel_Item::onIAPPackBought() {
  static engine::Event<> e;
  return e;
}
engine::Event<int, std::string>& IAP_Panel_Item::onGemIAPPromptToBuy() {
  static engine::Event<int, std::string> e;
  return e;
}
engine::Event<const std::string&, const std::string&>& IAP_Panel_Item::onMoneyIAPPromptToBuy() {
  static engine::Event<const std::string&, const std::string&> e;
  return e;
}

namespace {

// The accessors below return references, so the empty fallback needs an object that outlives the
// call.
const std::string& Empty() {
  static const std::string empty;
  return empty;
}

// Rounds to the nearest whole number with halves going away from zero, so 2.5 becomes 3, and adds
// no digit grouping.
std::string F0(double value) { return std::to_string(static_cast<long long>(std::llround(value))); }

std::string F2(double value) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  return buffer;
}

void SetText(const engine::Handle<engine::Text>& text, const std::string& value) {
  if (engine::Text* t = text.Get()) t->SetText(value);
}

int WorldWorkerCount() {
  Save* save = SaveStatic::Save();
  Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  return world ? world->save_Workers.GetWorkerCount() : 0;
}

const GameSettingData* Settings() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder && holder->GameSetting ? &holder->GameSetting->gameSettingData : nullptr;
}

const Game_Database* Database() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder ? holder->GameDatabase.get() : nullptr;
}

const IAP_Hiring_Board_Data* FirstBuilderRecord() {
  const Game_Database* db = Database();
  if (!db) return nullptr;
  for (const IAP_Hiring_Board_Data& r : db->iap_Hiring_Board_Datas)
    if (r._class == worker_group::Classes::Builder) return &r;
  return nullptr;
}

// Without a save the first world, index 0, is assumed.
int CurrentWorld() {
  Save* save = SaveStatic::Save();
  return save ? save->currentWorld : 0;
}

bool IsHiddenPackFamily(const std::string& uid) {
  for (const char* hidden : {"IAP_038", "IAP_038-2", "IAP_038-3", "IAP_038-4", "IAP_039"})
    if (uid == hidden) return true;
  return false;
}

}  // namespace

// Expands to a whole function body, since every path ends in a return. The records are tested in
// the same order as TryResolveSku tries the tables, and a tile with no record yields the fallback.
#define THORNVEIL_TILE_FIELD(field, fallback)         \
  if (hiringBoardData) return hiringBoardData->field; \
  if (packData) return packData->field;               \
  if (gemData) return gemData->field;                 \
  if (otherData) return otherData->field;             \
  if (resourceData) return resourceData->field;       \
  return fallback;

const std::string& IAP_Panel_Item::Sku() const { THORNVEIL_TILE_FIELD(sku, Empty()) }
const std::string& IAP_Panel_Item::UID() const { THORNVEIL_TILE_FIELD(uid, Empty()) }
const std::string& IAP_Panel_Item::Title() const { THORNVEIL_TILE_FIELD(title, Empty()) }
bool IAP_Panel_Item::IsActive() const { THORNVEIL_TILE_FIELD(isActive, false) }
float IAP_Panel_Item::ShowTimer() const { THORNVEIL_TILE_FIELD(showTimer, 0.0f) }

#undef THORNVEIL_TILE_FIELD

bool IAP_Panel_Item::IsNotificationAdd() const {
  if (IsPack()) return packData->isAddNotificationOnAdd;
  if (IsOther()) return otherData->isAddNotificationOnAdd;
  return false;
}

float IAP_Panel_Item::DiscountPercentage() const {
  if (IsPack()) return packData->discountPercentage;
  if (IsOther()) return otherData->discountPercentage;
  return 0.0f;
}

// The leading space lets callers append the result straight to a title. Other kinds of product get
// an empty string, so their titles stay unchanged.
std::string IAP_Panel_Item::PackNumberName() const { return IsPack() ? " " + packData->packNumberName : std::string(); }

bool IAP_Panel_Item::IsBought() const {
  Save* save = SaveStatic::Save();
  return save && save->iap_Inventory.IsBought(UID());
}

bool IAP_Panel_Item::IsTimeOut() const {
  Save* save = SaveStatic::Save();
  return save && save->iap_Inventory.IsTimeOut(UID());
}

bool IAP_Panel_Item::IsGodPowerItem() const {
  return IsOther() && (otherData->isGodModePower || otherData->uid == SettingConst::ALL_GOD_POWER_UID);
}

// Tiles that are not packs answer true, as do packs with a negative world index. Callers can
// therefore test this together with IsOtherSameWorld without asking for the kind first.
bool IAP_Panel_Item::IsPackSameWorld() const {
  if (!IsPack()) return true;
  Save* save = SaveStatic::Save();
  return packData->worldIndex < 0 || (save && packData->worldIndex == save->currentWorld);
}

bool IAP_Panel_Item::IsOtherSameWorld() const {
  if (!IsOther()) return true;
  Save* save = SaveStatic::Save();
  return otherData->worldIndex < 0 || (save && otherData->worldIndex == save->currentWorld);
}

// Visibility is read from the separate object when one is assigned, otherwise from the tile's own
// object. SetShown follows the same choice, and the two must stay in step.
bool IAP_Panel_Item::IsShown() const {
  const engine::GameObject* o = obj.Get();
  return (o ? o : &gameObject())->ActiveSelf();
}

void IAP_Panel_Item::SetShown(bool shown) {
  engine::GameObject* o = obj.Get();
  (o ? o : &gameObject())->SetActive(shown);
  // Playback is started again on every show; PlayIdle itself limits this to hiring-board tiles.
  if (shown) PlayIdle();
}

// A missing save, database or row counts as locked. The save is searched for the feature stored in
// the row, not for the type passed in.
bool IAP_Panel_Item::IsFeatureUnlocked(Unlock_List::UnlockType feature) {
  Save* save = SaveStatic::Save();
  Scriptable_Object_Holder* holder = DataHolder::Data();
  if (!save || !holder || !holder->GameDatabase) return false;
  const Unlock_List::Data* row = holder->GameDatabase->UnlockList().GetData(feature);
  if (!row) return false;
  const auto& unlocked = save->unlockedFeatures;
  return std::find(unlocked.begin(), unlocked.end(), row->unlockFeature) != unlocked.end();
}

// Must run before the tile can react to taps, timers or purchases. It can be repeated: old
// subscriptions are dropped first, and the reset flags make the next Initialize draw texts and
// pictures afresh.
void IAP_Panel_Item::SetupAwake() {
  _subscriptions.Clear();
  if (engine::Button* b = btn.Get()) _subscriptions += b->AddListener([this] { OnBuyTap(); });
  _subscriptions += IAP_Inventory::onTimeChanged.Subscribe([this](std::string uid) { OnIAPTimeLeftChanged(uid); });
  _subscriptions +=
      IAP_Controller::onIAPPurchaseSuccess().Subscribe([this](const std::string& sku) { OnIAPBought(sku); });
  _subscriptions += onMailProductClaimed().Subscribe(
      [this](const std::string& sku, const MailInfo& mailInfo) { OnMailIAPRestored(sku, mailInfo); });
  _gemCost = 0;
  _isTextInitialize = false;
  _isPackItemInitialize = false;
  _isIconInitialize = false;
  _isIconCostInitialize = false;
}

// The handlers capture this, so they have to be gone before the tile is.
void IAP_Panel_Item::SetupOnDestroy() { _subscriptions.Clear(); }

void IAP_Panel_Item::OnIAPTimeLeftChanged(const std::string& uid) {
  // Every tile hears every timer, so the uid picks out its own.
  if (HasRecord() && uid == UID()) UpdatePackTimer();
}

// Brings the whole tile into line with the save and is called again whenever something changes.
// Visibility is settled first, then the content for the record's kind is filled in, and the
// free-worker state comes last. A tile without a record is left as it is.
void IAP_Panel_Item::Initialize() {
  if (_isFreeWorker) {
    if (FreeShopInventory::Data* free = GetFreeShopInventory()) {
      // A free slot off cooldown that has not been rolled yet picks its worker now. Otherwise the
      // slot is set to Builder and the first builder record is used, if there is one.
      if (free->cooldown <= 0.0f && !free->isReroll) {
        RerollFreeWorker();
      } else if ((free = GetFreeShopInventory())) {
        free->classes = worker_group::Classes::Builder;
        if (const IAP_Hiring_Board_Data* builder = FirstBuilderRecord()) hiringBoardData = builder;
      }
    }
  }
  if (!HasRecord()) return;
  const std::string& uid = UID();
  // Only packs and special products disappear once bought or timed out; gems, resources and
  // workers can be bought repeatedly. God power products and retired worker packs are hidden
  // whatever their state.
  if (((IsPack() || IsOther()) && (IsBought() || IsTimeOut())) || IsGodPowerItem() ||
      (IsPack() && SettingConst::IsRetiredWorkerPack(uid))) {
    SetShown(false);
    return;
  }
  // The default for products without a rule of their own; the branches below may override it.
  SetShown(IsActive());
  const int w = WorldWorkerCount();
  const GameSettingData* settings = Settings();
  Save* save = SaveStatic::Save();
  auto bought = [&](const char* other) { return save && save->iap_Inventory.IsBought(other); };

  if (IsOther()) {
    if (!IsOtherSameWorld()) {
      SetShown(false);
      return;
    }
    // Without settings the threshold is too high to reach, so both speed offers stay hidden.
    const int speedMen = settings ? settings->workerAmountToSpawnDoubleSpeedMan : 9999999;
    if (uid == "IAP_023") {
      const Base_Timer_Inventory::Data* timer = save ? save->iap_Inventory.GetData("IAP_018") : nullptr;
      // A follow-up offer: it appears only after IAP_018 has run out without being bought. Buying
      // this one in turn hides IAP_018, so the player cannot hold both through the shop.
      SetShown(IsActive() && timer && timer->isTimeOut && !bought("IAP_018") && w >= speedMen);
    } else if (uid == "IAP_018") {
      SetShown(IsActive() && !bought("IAP_023") && w >= speedMen);
    } else if (uid == SettingConst::GEM_TOTEM_UPGRADE_UID()) {
      Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
      // The upgrade is offered only in a world that already has free gem data to act on.
      SetShown(IsActive() && world && !world->freeGemInventory.freeGemDatas.empty());
    } else if (uid == "IAP_030") {
      // For this and the next three products the unlocked feature alone decides, replacing the
      // isActive default.
      SetShown(IsFeatureUnlocked(Unlock_List::UnlockType::GodRainfall));
    } else if (uid == "IAP_031") {
      SetShown(IsFeatureUnlocked(Unlock_List::UnlockType::GodThunder));
    } else if (uid == "IAP_032") {
      SetShown(IsFeatureUnlocked(Unlock_List::UnlockType::GodZombie));
    } else if (uid == "IAP_036") {
      SetShown(IsFeatureUnlocked(Unlock_List::UnlockType::GodMeteor));
    }
    // Comes after the visibility rules, because the timer step starts a countdown only for a tile
    // that is shown.
    SetupOther();
  } else if (IsPack()) {
    if (!IsPackSameWorld()) {
      SetShown(false);
      return;
    }
    // Without settings the threshold is 0, so the worker count does not hold these packs back.
    const int explorers = settings ? settings->workerAmountToSpawnExplorer : 0;
    if (uid == "IAP_002") {
      SetShown(IsActive() && w >= explorers);
    } else if (uid == "IAP_002-2") {
      // The second pack takes over once the first was bought or ran out, so the two are not
      // offered side by side.
      const bool firstGone = bought("IAP_002") || (save && save->iap_Inventory.IsTimeOut("IAP_002"));
      SetShown(IsActive() && firstGone && w >= explorers);
    } else if (uid == "IAP_028") {
      SetShown(IsFeatureUnlocked(Unlock_List::UnlockType::SpecialGachapon));
    } else if (IsHiddenPackFamily(uid)) {
      SetShown(false);
      // Leaving here skips SetupPack, so a hidden pack starts no countdown.
      return;
    }
    SetupPack();
  } else {
    SetupNotPack();
    if (IsHiringBoard()) {
      if (hiringBoardData->_class == worker_group::Classes::Miner)
        SetShown(IsFeatureUnlocked(Unlock_List::UnlockType::Miner));
      else
        SetShown(IsActive() && !_isFreeWorker);
    } else if (IsResource()) {
      const CurrencyType c = resourceData->currency;
      // Stone and marble depend on the same unlock as the miner, and beans on their own. Other
      // resources keep the isActive default.
      if (c == CurrencyType::Stone || c == CurrencyType::Marble)
        SetShown(IsFeatureUnlocked(Unlock_List::UnlockType::Miner));
      else if (c == CurrencyType::Bean)
        SetShown(IsFeatureUnlocked(Unlock_List::UnlockType::Bean));
    }
  }
  // Must stay last: for a free-worker tile it replaces the price text and hides the gem icon that
  // the steps above set.
  AdSetup();
}

// SetupCost has to run first, because SetupCostType reads the gem price it computes.
void IAP_Panel_Item::SetupNotPack() {
  SetupCost();
  SetupCostType();
  SetupRewardImage();
  SetupRewardText();
  if (MainText()) SetText(_mainText, engine::Localization::GetTranslation(Title()) + PackNumberName());
}

void IAP_Panel_Item::SetupCostType() {
  engine::GameObject* icon = imgCostType.Get();
  if (!icon) return;
  // The gem icon is for gem prices only; a product priced by the store shows its price text alone.
  icon->SetActive(_gemCost > 0);
  if (_gemCost <= 0 || _isIconCostInitialize) return;
  const Game_Database* db = Database();
  Save* save = SaveStatic::Save();
  if (!db || !save) return;
  // Set only once database and save are both present, so a tile set up too early tries again on
  // the next refresh.
  _isIconCostInitialize = true;
  const Resources_Data* gem = db->GetResourcesDataByCurrencyType(CurrencyType::Gem);
  // The record's own currency is compared as well, so a lookup that answers with some other
  // resource draws nothing.
  if (gem && gem->currency_Type == CurrencyType::Gem)
    if (engine::Image* image = icon->GetComponent<engine::Image>())
      gem->ParseIcon(image, save->currentWorld, icon_element::IconWeight::icon);
}

void IAP_Panel_Item::SetupPack() {
  SetupRewardImage();
  SetupPackTitle();
  SetupPackItem();
  SetupPackCost();
  SetupPackTimer();
  SetupContentDisplay();
}

// Takes the same steps as a pack except SetupPackItem, which reads entries from pack data only.
void IAP_Panel_Item::SetupOther() {
  SetupRewardImage();
  SetupPackTitle();
  SetupPackCost();
  SetupPackTimer();
  SetupContentDisplay();
}

// Example: a worker at 100 gems with a rise of 0.1 that was bought 3 times in this world costs 100
// + 0.1 * 100 * 3 = 130. The rise is linear on the starting price, not compounded. Other kinds of
// product keep a gem cost of 0.
void IAP_Panel_Item::SetupCost() {
  _gemCost = 0;
  if (IsHiringBoard()) {
    _gemCost = hiringBoardData->costOrReward;
    Save* save = SaveStatic::Save();
    Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
    if (world) {
      if (const auto* entry = world->iap_Buy_Count_Per_Map_Inventory.GetData(hiringBoardData->uid)) {
        const float rise = hiringBoardData->costIncreaseOrBonus * static_cast<float>(hiringBoardData->costOrReward) *
                           static_cast<float>(entry->buyCount);
        _gemCost = hiringBoardData->costOrReward + Rounding::HalfEven(rise);
      }
    }
  }
  if (_isFreeWorker && GetFreeShopInventory()) {
    SetText(_costText, engine::Localization::GetTranslation("free_btn"));
  } else if (_gemCost < 1) {
    const IAP_Controller* shop = IAP_Controller::Instance.Get();
    const std::string& sku = Sku();
    if (shop && !sku.empty() && shop->IsHadSKU(sku)) SetText(_costText, shop->GetIAPLocalizedPriceString(sku));
  } else {
    SetText(_costText, F0(_gemCost));
  }
}

void IAP_Panel_Item::SetupRewardText() {
  // Most reward texts are fixed by the record and written once. A resource reward grows with the
  // number of workers, so it is computed again on each refresh.
  if (_isTextInitialize && !IsResource()) return;
  _isTextInitialize = true;
  std::string text;
  if (IsGem()) {
    text = F0(gemData->costOrReward);
    if (gemData->costIncreaseOrBonus > 0.0f) text += "+<color=#EC972D>" + F0(gemData->costIncreaseOrBonus) + "</color>";
  } else if (IsResource()) {
    Scriptable_Object_Holder* holder = DataHolder::Data();
    Save* save = SaveStatic::Save();
    Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
    if (holder && holder->GameDatabase)
      text = F0(ComputeResourceReward(*holder->GameDatabase, world ? &world->save_Workers : nullptr, resourceData,
                                      resourceData->sku));
  }
  SetText(_rewardText, text);
}

void IAP_Panel_Item::SetupRewardImage() {
  engine::Image* picture = imgReward.Get();
  // The flag is set only after this test passes, so a refresh before the save or database exists
  // does not use up the single attempt.
  if (_isIconInitialize || !picture || !SaveStatic::Save() || !Database()) return;
  _isIconInitialize = true;
  const int world = CurrentWorld();
  if (IsHiringBoard()) {
    const Game_Database* db = Database();
    // The catalogue's own record of the uid, as every other reader of the board finds it.
    const IAP_Hiring_Board_Data* record = hiringBoardData;
    for (const IAP_Hiring_Board_Data& r : db->iap_Hiring_Board_Datas)
      if (r.uid == hiringBoardData->uid) record = &r;
    record->ParseIcon(picture, world, icon_element::IconWeight::icon);
    // The controller arrives in a later frame: the shown tile starts idling then.
    if (engine::Animator* a = animator.Get(); a && GetAsset::Instance)
      if (db->scaleRuntimeAnimatorController.RuntimeKeyIsValid()) {
        // The load may finish after the tile is gone, so the callback holds a handle and tests it
        // instead of capturing this.
        engine::Handle<IAP_Panel_Item> self(this);
        GetAsset::Instance->Load(a, &db->scaleRuntimeAnimatorController, [self] {
          if (self && self->gameObject().ActiveInHierarchy()) self->PlayIdle();
        });
      }
    // The class's illustration takes the icon's place once it has loaded.
    if (const Worker_Data* worker = db->GetWorkerByType(record->_class, worker_group::SubClasses::None))
      AddressableParser::Parse(picture, &worker->illustrationClassAA);
  } else if (IsPack()) {
    packData->ParseIcon(picture, world, icon_element::IconWeight::icon);
  } else if (IsOther()) {
    otherData->ParseIcon(picture, world, icon_element::IconWeight::icon);
  } else if (IsGem()) {
    gemData->ParseIcon(picture, world, icon_element::IconWeight::icon);
  } else if (IsResource()) {
    resourceData->ParseIcon(picture, world, icon_element::IconWeight::icon);
  }
}

// Does nothing until an animator controller is in place; the load callback in SetupRewardImage
// calls it again once the controller has arrived.
void IAP_Panel_Item::PlayIdle() {
  engine::Animator* a = animator.Get();
  if (IsHiringBoard() && a && a->runtimeAnimatorController) a->Play("Idle");
}

void IAP_Panel_Item::SetupPackTitle() {
  SetText(_packTitleText, engine::Localization::GetTranslation(Title()) + PackNumberName());
  // The description's key is derived from the title's: a title key of pack_a looks up pack_a_desc.
  SetText(_packDescriptionText, engine::Localization::GetTranslation(Title() + "_desc"));
}

void IAP_Panel_Item::SetupPackCost() {
  const IAP_Controller* shop = IAP_Controller::Instance.Get();
  const std::string& sku = Sku();
  // Also guards the two uses of shop below, which are reached only when this is true and shop is
  // therefore not null.
  const bool priced = shop && !sku.empty() && shop->IsHadSKU(sku);
  if (priced) SetText(_packCostText, shop->GetIAPLocalizedPriceString(sku));
  // A plain number with two decimals and no currency sign; it reads 0.00 while the store has no
  // price.
  SetText(_packCostIncreasedText, priced ? F2(static_cast<float>(shop->GetIAPLocalizedPrice(sku))) : "0.00");
  const std::string& uid = UID();
  if (uid == SettingConst::STARTER_PACK_UID()) {
    SetText(_packDiscountPercentageText, engine::Localization::GetTranslation("get_now"));
  } else {
    // The discount is stored as a fraction, so 0.3 goes into the pattern as 30. The starter pack
    // above shows a call to action in place of a percentage.
    const std::string pattern = engine::Localization::GetTranslation(uid == "IAP_018" ? "percent_sale" : "sale_off");
    SetText(_packDiscountPercentageText, engine::Localization::Format(pattern, {F0(DiscountPercentage() * 100.0f)}));
  }
}

void IAP_Panel_Item::SetupPackTimer() {
  Save* save = SaveStatic::Save();
  // Hidden tiles start no countdown, so a limited offer does not run down before the player can
  // see it.
  if (save && IsShown()) {
    const std::string& uid = UID();
    if (IsNotificationAdd()) save->accountIAPSeenInventory.AddData(uid);
    save->iap_Inventory.AddTimeOut(uid, ShowTimer(), false, false, false);
    // A show time of zero or less means no time limit, so there is no countdown to resume.
    if (ShowTimer() > 0.0f) save->iap_Inventory.ResumeTimeOut(uid);
  }
  UpdatePackTimer();
}

void IAP_Panel_Item::UpdatePackTimer() {
  Save* save = SaveStatic::Save();
  const Base_Timer_Inventory::Data* timer = save ? save->iap_Inventory.GetData(UID()) : nullptr;
  // Both an offer without a time limit and one without a timer entry show a dash, and their
  // visibility is left alone.
  if (ShowTimer() <= 0.0f || !timer) {
    SetText(_packTimerText, "-");
    return;
  }
  SetText(_packTimerText, Get_Timer_By_Second::GetTimeSpanBySecond(timer->timeLeft, false));
  SetShown(!timer->isTimeOut);
}

// Grants first and presents only if that worked. The result tells the gem payment in OnBuyTap
// whether it has to give the gems back.
bool IAP_Panel_Item::OnSuccessBought(bool isRestorePurchase) {
  std::string uid;
  int amount = 0;
  if (!TryGrantBySku(Sku(), uid, amount, isRestorePurchase)) {
    engine::Log::Warning("IAP_Panel_Item >> OnSuccessBought: FAIL. Grant refused for '" + Sku() +
                         "', nothing presented.");
    return false;
  }
  PresentGranted(isRestorePurchase);
  return true;
}

// Three routes: a free worker leads to an ad or a cooldown notice, a real-money product to the
// store, and anything else is paid in gems at once. Each route returns on its own, so one tap
// cannot take two of them.
void IAP_Panel_Item::OnBuyTap() {
  if (SFX_Controller* sfx = SFX_Controller::Instance.Get()) sfx->PlayButtonTap();
  if (Tap_Blocker* blocker = Tap_Blocker::Instance.Get()) blocker->BlockNow(0.5f);
  // Copied, because Sku returns a reference into the tile's record, and the events raised below
  // may give the tile another record.
  const std::string sku = Sku();
  if (_isFreeWorker && GetFreeShopInventory()) {
    const engine::GameObject* cooling = _cooldownObject.Get();
    if (!cooling || !cooling->ActiveSelf()) {
      // Saving comes before the ad, and the ad is requested from the save's callback. With no save
      // to write, the ad is requested directly. The handle covers a tile destroyed in the
      // meantime.
      engine::Handle<IAP_Panel_Item> self(this);
      if (Save* save = SaveStatic::Save())
        save->SaveGameProgress([self] {
          if (self) self->OnSuccessSaveGame();
        });
      else
        OnSuccessSaveGame();
      // Reports that the offer was accepted, whether or not the ad is later watched to its end.
      onAdAccept().Raise(_analyticType);
      return;
    }
    const FreeShopInventory::Data* free = GetFreeShopInventory();
    if (ToastMessage* toast = ToastMessage::Instance.Get())
      toast->Show(engine::Localization::Format(engine::Localization::GetTranslation("available_in"),
                                               {Get_Timer_By_Second::GetTimerText(free->cooldown, false)}));
    return;
  }
  // This route only opens the purchase and grants nothing. When the purchase succeeds, the tile
  // hears of it through onIAPPurchaseSuccess and presents the result in OnIAPBought.
  if (IsPaidByRealMoney()) {
    onMoneyIAPPromptToBuy().Raise(UID(), sku);
    if (IAP_Controller* shop = IAP_Controller::Instance.Get()) shop->BuyConsumable(sku);
    return;
  }
  // Held in a local so that the charge, the refund and the notice all use one number.
  const int cost = _gemCost;
  onGemIAPPromptToBuy().Raise(cost, sku);
  Inventory* inventory = WorldInventory();
  // The gems are taken before the grant, and a failed payment falls through to the notice below.
  // Without an inventory nothing can be spent and the same notice is shown.
  if (inventory && inventory->TrySpend(cost, CurrencyType::Gem, false)) {
    if (!OnSuccessBought(false)) {
      // The grant was refused (no one to receive it): the gems go back and no purchase is counted.
      if ((inventory = WorldInventory())) inventory->StorageStore(cost, CurrencyType::Gem);
      return;
    }
    onGemIAPSuccessBought().Raise(_gemCost, sku);
    return;
  }
  const std::string pattern = engine::Localization::GetTranslation("warning_need_more");
  const std::string gem = engine::Localization::GetTranslation("inventory_resource_name_gem");
  // With either translation missing no notice is shown, rather than one with a gap in it.
  if (pattern.empty() || gem.empty()) return;
  if (ToastMessage* toast = ToastMessage::Instance.Get())
    toast->Show(engine::Localization::Format(pattern, {F0(cost), gem}));
}

// A tile without a _uid has no free slot and gets null, which is how callers tell that the free
// route does not apply. The pointer leads into the world's save data, so it is fetched again after
// steps that may change that data.
FreeShopInventory::Data* IAP_Panel_Item::GetFreeShopInventory() const {
  if (_uid.empty()) return nullptr;
  Save* save = SaveStatic::Save();
  Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  return world ? &world->freeShopInventory.GetData(_uid) : nullptr;
}

void IAP_Panel_Item::RefreshCharge() {
  if (FreeShopInventory::Data* free = GetFreeShopInventory()) free->charge = 1;
}

void IAP_Panel_Item::RerollFreeWorker() {
  FreeShopInventory::Data* free = GetFreeShopInventory();
  if (!free) return;
  // A tile that already offers a builder keeps its record; otherwise one is drawn from all builder
  // records. With no such record the tile keeps what it had.
  if (!hiringBoardData || hiringBoardData->_class != worker_group::Classes::Builder) {
    std::vector<const IAP_Hiring_Board_Data*> builders;
    if (const Game_Database* db = Database())
      for (const IAP_Hiring_Board_Data& r : db->iap_Hiring_Board_Datas)
        if (r._class == worker_group::Classes::Builder) builders.push_back(&r);
    if (!builders.empty()) hiringBoardData = builders[engine::Random::Range(0, static_cast<int>(builders.size()))];
  }
  if (hiringBoardData) free->classes = hiringBoardData->_class;
  // Tells Initialize that this slot has had its roll, so a refresh does not roll again.
  free->isReroll = true;
}

// Without an ad service nothing happens and no reward is given. The ad may end after the tile is
// gone, hence the handle in the callback.
void IAP_Panel_Item::OnSuccessSaveGame() {
  Ads* ads = Ads::Instance.Get();
  if (!ads) return;
  engine::Handle<IAP_Panel_Item> self(this);
  ads->ShowRewardedAd([self](bool isSuccess) {
    if (self) self->OnRewardedAdWatched(isSuccess);
  });
}

// An ad that was not completed leaves the slot untouched. Otherwise the worker is granted, the
// slot is rolled and charged, and only then is the tile redrawn, so that it shows the new
// cooldown.
void IAP_Panel_Item::OnRewardedAdWatched(bool isSuccess) {
  if (!isSuccess) return;
  OnSuccessBought(false);
  RerollFreeWorker();
  if (FreeShopInventory::Data* free = GetFreeShopInventory()) {
    const GameSettingData* settings = Settings();
    const float cooldown = settings ? settings->freeWorkerCooldown : 0.0f;
    // With 2 charges one is used and the next ad is available at once. Using the last one brings
    // the count to 0 and starts the cooldown. The next watched ad finds 0, sets the count back to
    // 1 and starts the cooldown again.
    if (free->charge <= 0) {
      free->charge = 1;
      free->cooldown = cooldown;
    } else if (--free->charge == 0) {
      free->cooldown = cooldown;
    }
  }
  // The reward has been given by now, so a failing redraw is logged and the success event below is
  // still raised.
  try {
    Initialize();
  } catch (const std::exception& e) {
    engine::Log::Error(std::string("IAP_Panel_Item >> OnRewardedAdWatched: FAIL. Set-up threw: ") + e.what());
  } catch (...) {
    engine::Log::Error("IAP_Panel_Item >> OnRewardedAdWatched: FAIL. Set-up threw.");
  }
  onAdSuccess().Raise(_analyticType);
}

void IAP_Panel_Item::AdSetup() {
  if (!_isFreeWorker) return;
  const FreeShopInventory::Data* free = GetFreeShopInventory();
  if (!free) return;
  const bool cooling = free->cooldown > 0.0f;
  if (engine::GameObject* ad = _adObject.Get()) ad->SetActive(!cooling);
  if (engine::GameObject* icon = imgCostType.Get()) icon->SetActive(false);
  if (engine::GameObject* mark = _cooldownObject.Get()) mark->SetActive(cooling);
  SetText(_costText, engine::Localization::GetTranslation("free_btn"));
  if (engine::Image* image = MainImage()) image->color = cooling ? engine::Color::Black() : engine::Color::White();
  // The component runs only while a cooldown needs counting on screen; an available tile costs no
  // updates.
  SetEnabled(cooling);
}

// Redraws the remaining time while the slot cools down. When the time is up it switches itself
// off, and AdSetup brings back the available look. The cooldown is only read here, not counted
// down.
void IAP_Panel_Item::Update() {
  if (_uid.empty()) {
    SetEnabled(false);
    return;
  }
  const FreeShopInventory::Data* free = GetFreeShopInventory();
  if (free && free->cooldown > 0.0f) {
    SetText(_cooldownText, Get_Timer_By_Second::GetTimerBySecond(free->cooldown, false, false));
    return;
  }
  SetEnabled(false);
  AdSetup();
}

void IAP_Panel_Item::OnIAPBought(const std::string& sku) {
  // The event goes to every tile, so the sku selects the one to react.
  if (HasRecord() && sku == Sku()) PresentGranted(false);
}

// Plays effects, raises the bought events and hides single-purchase tiles for a reward that was
// already granted. Calling it without a grant would show the player something they did not get.
void IAP_Panel_Item::PresentGranted(bool isRestorePurchase) {
  FlyEffectController* fly = FlyEffectController::Instance.Get();
  const glm::vec3 here = gameObject().transform().Position();
  if (IsPack()) {
    PresentPackRewards(packData->datas, isRestorePurchase);
    onIAPPackBought().Raise();
    SetShown(false);
  } else if (IsGem()) {
    const long long amount =
        static_cast<long long>(gemData->costOrReward) + Rounding::Truncate(gemData->costIncreaseOrBonus);
    if (fly && IsShown()) {
      // One particle for each 100 gems, held between 3 and 25: 1200 gems fly as 12, 100 gems as 3
      // and 9000 gems as 25.
      const int particles = static_cast<int>(std::max<long long>(std::min<long long>(amount / 100, 25), 3));
      fly->FireParticle(here, static_cast<float>(amount), CurrencyType::Gem, false, particles);
    }
    onIAPGemBought().Raise();
  } else if (IsHiringBoard()) {
    // The shop window answers this by refreshing the small tiles, which is when the raised price
    // appears.
    onIAPWorkerBought().Raise();
  } else if (IsOther()) {
    PresentPackRewards(otherData->datas, isRestorePurchase);
    SetShown(false);
  } else if (IsResource()) {
    // A hidden tile has no visible place for the icons to start from, so the reward arrives
    // without an effect.
    if (!fly || !IsShown()) return;
    Scriptable_Object_Holder* holder = DataHolder::Data();
    Save* save = SaveStatic::Save();
    Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
    if (!holder || !holder->GameDatabase) return;
    // The amount is computed again rather than passed in, so this must stay the same calculation
    // as in the grant for the effect to match what was stored.
    const int r = ComputeResourceReward(*holder->GameDatabase, world ? &world->save_Workers : nullptr, resourceData,
                                        resourceData->sku);
    if (resourceData->currency != CurrencyType::Food) {
      fly->FireParticle(here, static_cast<float>(r), resourceData->currency, false, std::max(std::min(r, 9), 3));
      return;
    }
    // Food flies as up to three different sprites with the same count each. A reward of 15 gives 5
    // per sprite, and the count is held between 1 and 9.
    const int n = std::max(std::min(r / 3, 9), 1);
    const std::vector<engine::SpritePtr> sprites = holder->FlyingSprites();
    for (size_t i = 0; i < sprites.size() && i < 3; ++i)
      fly->FireSpecificIcon(sprites[i], here, static_cast<float>(n), CurrencyType::Food, false, n);
  }
}

void IAP_Panel_Item::PresentPackRewards(const std::vector<IAP_Pack_Data_Entry>& datas, bool isRestorePurchase) {
  const glm::vec3 set = IAP_Panel::flyEffectPosition;
  // A near-zero length counts as not set, so the icons then start at the tile itself.
  const bool setIsZero = glm::dot(set, set) < 1e-10f;
  const glm::vec3 start = setIsZero ? gameObject().transform().Position() : set;
  if (!isRestorePurchase) {
    // A copy: a fly effect may reach the catalogue while it starts.
    const std::vector<IAP_Pack_Data_Entry> entries = datas;
    for (const IAP_Pack_Data_Entry& e : entries) {
      if (e.currency == CurrencyType::None) continue;
      FlyEffectController* fly = FlyEffectController::Instance.Get();
      // A hidden tile can still present its rewards when an offer panel supplied the starting
      // point.
      if (!fly || (!IsShown() && setIsZero)) continue;
      fly->FireParticle(start, static_cast<float>(e.costOrReward), e.currency, false, 0, nullptr, false, false, false,
                        true);
    }
  }
  // The position serves one grant only. It is cleared on a restore too, or the next purchase would
  // start its icons at an old button.
  IAP_Panel::flyEffectPosition = glm::vec3(0.0f);
}

// Delivers a product claimed from mail through the tile that sells it; tiles with another sku
// ignore the event.
void IAP_Panel_Item::OnMailIAPRestored(const std::string& sku, const MailInfo& mailInfo) {
  if (!HasRecord() || Sku() != sku) return;
  // A product bound to another world is not delivered here: the player is told where it belongs,
  // and the mail stays unclaimed.
  if (!IsPackSameWorld() || !IsOtherSameWorld()) {
    ToastMessage* toast = ToastMessage::Instance.Get();
    if (toast && IAP_Controller::Instance.Get()) {
      // Only a pack or a special product can fail the world test, so if it is not a pack,
      // otherData is set. The text counts worlds from one: index 1 is shown as 2.
      const int world = IsPack() ? packData->worldIndex : otherData->worldIndex;
      toast->Show(
          engine::Localization::Format(engine::Localization::GetTranslation("shop_mail_other_world"),
                                       {engine::Localization::GetTranslation(Title()), std::to_string(world + 1)}));
    }
    return;
  }
  onMailClaim().Raise(mailInfo);
  if (Save* save = SaveStatic::Save()) save->mail_Box_Inventory.Claim(mailInfo.MailId);
  // Passed on as a restore, so currency entries in a pack or special product are skipped while
  // workers and eggs are granted.
  OnSuccessBought(true);
}

namespace {

using Display = ShopContentDisplay;

// The order matters: an egg is recognised by its missing class before class checks are made, and
// Worker is what remains when nothing more specific fits.
Display::InformationType UnitDisplayType(const IAP_Pack_Data_Entry& e) {
  if (e._class == worker_group::Classes::Null && e.subClasses != worker_group::SubClasses::None)
    return Display::InformationType::DinoEgg;
  if (ClassChecker::IsBabyDino(e._class, e.subClasses)) return Display::InformationType::BabyDino;
  if (e._class == worker_group::Classes::Pet) return Display::InformationType::Pet;
  return Display::InformationType::Worker;
}

void Show(const engine::Handle<engine::Text>& text, bool shown) {
  if (engine::Text* t = text.Get()) t->gameObject().SetActive(shown);
}

}  // namespace

// Everything is switched off first and then filled from the record, so a second call leaves
// nothing behind from the first. Without a save, a database or reward entries the display stays
// empty.
void IAP_Panel_Item::SetupContentDisplay() {
  std::vector<engine::Handle<ShopContentDisplay>>* arrays[] = {&_firstRewards, &_secondRewards, &_thirdRewards,
                                                               &_fouthRewards};
  const engine::Handle<engine::Text>* amounts[] = {&_firstRewardAmountText, &_secondRewardAmountText,
                                                   &_thirdRewardAmountText, &_fouthRewardAmountText};
  for (auto* list : arrays)
    for (auto& d : *list)
      if (ShopContentDisplay* display = d.Get()) display->gameObject().SetActive(false);
  for (size_t i = 0; i < _rewards.size(); ++i)
    if (engine::GameObject* slot = _rewards[i].Get()) {
      slot->SetActive(false);
      // Restores the original row order, which a rare reward may have changed in an earlier call.
      slot->SetSiblingIndex(static_cast<int>(i));
    }
  for (auto* text : amounts) Show(*text, false);

  Save* save = SaveStatic::Save();
  const Game_Database* db = Database();
  const std::vector<IAP_Pack_Data_Entry>* datas = IsPack() ? &packData->datas : IsOther() ? &otherData->datas : nullptr;
  if (!save || !db || !datas) return;
  const int world = CurrentWorld();
  size_t k = 0;
  for (const IAP_Pack_Data_Entry& e : *datas) {
    if (e.costOrReward <= 0) continue;
    // Slots are counted over displayed entries only: amounts of 0, 5 and 10 put the 5 in slot 0
    // and the 10 in slot 1, with no gap.
    const size_t slot = k++;
    if (slot < _rewards.size())
      if (engine::GameObject* o = _rewards[slot].Get()) o->SetActive(true);
    // There are four display lists and four amount texts, so a later entry can only have its slot
    // object switched on.
    if (slot >= 4) continue;
    if (engine::Text* text = amounts[slot]->Get()) {
      text->SetText("x" + F0(e.costOrReward));
      if (auto* rect = text->gameObject().GetComponent<engine::RectTransform>())
        rect->anchoredPosition = e.currency == CurrencyType::None ? glm::vec2(45.0f, 85.0f) : glm::vec2(27.5f, 0.0f);
      text->gameObject().SetActive(true);
    }
    std::vector<engine::Handle<ShopContentDisplay>>& displays = *arrays[slot];
    const engine::AssetReference* controller = &db->scaleRuntimeAnimatorController;
    if (e.currency == CurrencyType::None) {
      const Worker_Data* worker = db->GetWorkerByType(e._class, e.subClasses);
      const Display::InformationType type = UnitDisplayType(e);
      const engine::AssetReference* picture = nullptr;
      if (type == Display::InformationType::DinoEgg)
        picture = db->GetDinoEggSprite(e.subClasses);
      else if (worker)
        picture = e.isAdvance ? &worker->illustrationClassAdvancedAA
                  : e.isHero  ? &worker->illustrationClassHeroAA
                              : &worker->illustrationClassAA;
      if (!displays.empty() && worker) {
        if (ShopContentDisplay* first = displays[0].Get()) {
          // One picture stands for every worker of the entry.
          first->SetupAA(1, 0, type, picture, controller, e.isRare, Display::Style::One);
          first->gameObject().SetActive(true);
        } else {
          // With no first display, a worker entry is spread over the remaining ones. Empty handles
          // are passed over without using up a number, so set counts the displays actually filled.
          int set = 0;
          for (auto& d : displays) {
            ShopContentDisplay* display = d.Get();
            if (!display) continue;
            if (type == Display::InformationType::DinoEgg)
              display->SetupAA(1, 0, type, picture, controller, e.isRare, Display::Style::One);
            else
              display->SetupAA(e.costOrReward, set, type, picture, controller, e.isRare, Display::Style::One);
            display->gameObject().SetActive(true);
            ++set;
          }
        }
      }
    } else if (const Resources_Data* currency = db->GetResourcesDataByCurrencyType(e.currency)) {
      ShopContentDisplay* first = displays.empty() ? nullptr : displays[0].Get();
      if (first) {
        const auto weight =
            _isSmallSizeRewards ? icon_element::IconWeight::icon_20px : icon_element::IconWeight::iconIAPShop;
        first->SetupAA(1, 0, Display::InformationType::Resource, &currency->GetIconAA(world, weight), controller, false,
                       Display::Style::One);
        first->gameObject().SetActive(true);
      }
    }
    // A rare reward leads the row, just behind the first.
    if (e.isRare && slot < _rewards.size())
      if (engine::GameObject* o = _rewards[slot].Get(); o && o->SiblingIndex() != 1) o->SetSiblingIndex(1);
  }
}

// Fills the fixed slots once, and SetupAwake allows it again. Resource slots start in their
// inactive look and worker slots start hidden, so slots without a matching reward stay that way.
void IAP_Panel_Item::SetupPackItem() {
  if (_isPackItemInitialize) return;
  _isPackItemInitialize = true;
  for (auto& p : packItems)
    if (IAP_Starter_Pack_Item* item = p.Get()) item->SetActiveInActiveObjects(true);
  for (auto& w : workers)
    if (IAP_Starter_Pack_Item* item = w.Get()) item->gameObject().SetActive(false);
  const Game_Database* db = Database();
  if (!IsPack() || !db) return;
  // These point into the pack's own entries, which are not changed while this method runs.
  std::vector<const IAP_Pack_Data_Entry*> units, resources;
  for (const IAP_Pack_Data_Entry& e : packData->datas) {
    if (e.costOrReward <= 0) continue;
    if (e.currency == CurrencyType::None) {
      if (e._class != worker_group::Classes::Null || e.subClasses != worker_group::SubClasses::None)
        units.push_back(&e);
    } else {
      resources.push_back(&e);
    }
  }
  const int world = CurrentWorld();
  // Slots and resources are paired by position. An empty slot handle drops its resource instead of
  // passing it on, and resources beyond the last slot are not drawn.
  for (size_t i = 0; i < packItems.size() && i < resources.size(); ++i) {
    IAP_Starter_Pack_Item* item = packItems[i].Get();
    if (!item) continue;
    item->SetActiveInActiveObjects(false);
    if (const Resources_Data* currency = db->GetResourcesDataByCurrencyType(resources[i]->currency))
      currency->ParseIcon(item->MainImage(), world, icon_element::IconWeight::icon);
    if (engine::Text* text = item->MainText()) text->SetText("<size=65%>x</size>" + F0(resources[i]->costOrReward));
  }
  std::vector<std::pair<worker_group::Classes, worker_group::SubClasses>> pairs;
  // Each unit gets a slot of its own: an entry of two miners followed by one of a single builder
  // gives three pairs in that order. Units beyond the available slots are left out.
  for (const IAP_Pack_Data_Entry* e : units)
    for (int n = 0; n < e->costOrReward; ++n) pairs.emplace_back(e->_class, e->subClasses);
  for (size_t i = 0; i < workers.size() && i < pairs.size(); ++i) {
    IAP_Starter_Pack_Item* item = workers[i].Get();
    if (!item) continue;
    item->gameObject().SetActive(true);
    const Worker_Data* worker = db->GetWorkerByType(pairs[i].first, pairs[i].second);
    if (engine::Animator* a = item->m_Animator()) {
      if (worker) AddressableParser::Parse(a, &worker->animatorControllerAA);
      // The idle animation is started only if the tile is visible at this moment.
      if (IsShown()) a->Play("Idle");
    }
  }
}

}  // namespace thornveil
