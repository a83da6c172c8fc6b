/*
 * Keeps the progression of unlocked features in the save and announces each new one. A feature key
 * passes through two saved lists: ReadyToUnlock appends it to the ready list, and Unlock copies
 * the oldest ready key not yet unlocked to the unlocked list, then raises the events. Keys stay in
 * the ready list afterwards, so whether one still waits is judged by the unlocked list.
 * Worker-count changes and portals feed in through the hooks set in Awake.
 */
#include "game/king/Dailyman_Controller.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

#include "engine/core/RunSummary.hpp"
#include "engine/json/Json.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/Dailyman_Text_Hint.hpp"
#include "game/world/Portal.hpp"

namespace thornveil {

engine::InstanceSlot<Dailyman_Controller> Dailyman_Controller::Instance;

namespace {
bool Has(const std::vector<std::string>& list, std::string_view key) {
  return std::find(list.begin(), list.end(), key) != list.end();
}

// An empty key counts as blank, since all_of holds for an empty range. The unsigned char parameter
// matters: isspace is undefined for negative char values.
bool IsBlank(const std::string& key) {
  return std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

const Unlock_List* Table() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  if (!holder || !holder->GameDatabase) return nullptr;
  return &holder->GameDatabase->UnlockList();
}
}  // namespace

// Each event lives in a function-local static, built on first call, so a subscriber can reach it
// whatever the order in which static objects are set up. onUnlockPortal is left out of the list
// because it hands back an event owned by Scene_Events.
#define THORNVEIL_UNLOCK_EVENT(NAME)             \
  engine::Event<>& Dailyman_Controller::NAME() { \
    static engine::Event<> e;                    \
    return e;                                    \
  }
THORNVEIL_UNLOCK_EVENT(onUnlockStamina)
THORNVEIL_UNLOCK_EVENT(onUnlockMiner)
THORNVEIL_UNLOCK_EVENT(onUnlockExplorer)
THORNVEIL_UNLOCK_EVENT(onUnlockDungeon)
THORNVEIL_UNLOCK_EVENT(onUnlockBoar)
THORNVEIL_UNLOCK_EVENT(onUnlockMuseum)
THORNVEIL_UNLOCK_EVENT(onUnlockIAP)
THORNVEIL_UNLOCK_EVENT(onUnlockCommander)
THORNVEIL_UNLOCK_EVENT(onUnlockPinkBean)
THORNVEIL_UNLOCK_EVENT(onUnlockBoss)
THORNVEIL_UNLOCK_EVENT(onUnlockHiringBoard)
THORNVEIL_UNLOCK_EVENT(onUnlockSpecialGachapon)
THORNVEIL_UNLOCK_EVENT(onUnlockAdvancedWorkers)
THORNVEIL_UNLOCK_EVENT(onUnlockHeroWorkers)
THORNVEIL_UNLOCK_EVENT(onUnlockPet)
THORNVEIL_UNLOCK_EVENT(onUnlockBabyDino)
THORNVEIL_UNLOCK_EVENT(onUnlockDinoWorkers)
THORNVEIL_UNLOCK_EVENT(onUnlockInvaderLv1)
THORNVEIL_UNLOCK_EVENT(onUnlockInvaderLv2)
THORNVEIL_UNLOCK_EVENT(onUnlockInvaderLv3)
THORNVEIL_UNLOCK_EVENT(onUnlockInvaderLv4)
THORNVEIL_UNLOCK_EVENT(onUnlockInvaderLv5)
THORNVEIL_UNLOCK_EVENT(onUnlockDungeonChest)
THORNVEIL_UNLOCK_EVENT(onUnlockBossChest)
#undef THORNVEIL_UNLOCK_EVENT

engine::Event<const std::string&>& Dailyman_Controller::onUnlock() {
  static engine::Event<const std::string&> e;
  return e;
}

engine::Event<>* Dailyman_Controller::EventOf(std::string_view key) {
  using Accessor = engine::Event<>& (*)();
  // The table holds accessors, not events, so building it creates none of them. Keep the array
  // size equal to the rows: a spare element would have an empty key and a null accessor, which a
  // lookup of an empty key would call.
  static const std::array<std::pair<std::string_view, Accessor>, 25> EVENTS = {{
      {Unlock_List::STAMINA, &onUnlockStamina},
      {Unlock_List::MINER, &onUnlockMiner},
      {Unlock_List::EXPLORER, &onUnlockExplorer},
      {Unlock_List::DUNGEON, &onUnlockDungeon},
      {Unlock_List::BOAR, &onUnlockBoar},
      {Unlock_List::MUSEUM, &onUnlockMuseum},
      {Unlock_List::IAP, &onUnlockIAP},
      {Unlock_List::PORTAL, &onUnlockPortal},
      {Unlock_List::COMMANDER, &onUnlockCommander},
      {Unlock_List::BEAN, &onUnlockPinkBean},
      {Unlock_List::BOSS, &onUnlockBoss},
      {Unlock_List::HIRING, &onUnlockHiringBoard},
      {Unlock_List::SPECIAL_GACHAPON, &onUnlockSpecialGachapon},
      {Unlock_List::ADVANCED_WORKERS, &onUnlockAdvancedWorkers},
      {Unlock_List::HERO_WORKERS, &onUnlockHeroWorkers},
      {Unlock_List::PET, &onUnlockPet},
      {Unlock_List::BABY_DINO, &onUnlockBabyDino},
      {Unlock_List::DINO_WORKERS, &onUnlockDinoWorkers},
      {Unlock_List::INVADER_LV1, &onUnlockInvaderLv1},
      {Unlock_List::INVADER_LV2, &onUnlockInvaderLv2},
      {Unlock_List::INVADER_LV3, &onUnlockInvaderLv3},
      {Unlock_List::INVADER_LV4, &onUnlockInvaderLv4},
      {Unlock_List::INVADER_LV5, &onUnlockInvaderLv5},
      {Unlock_List::DUNGEON_CHEST, &onUnlockDungeonChest},
      {Unlock_List::BOSS_CHEST, &onUnlockBossChest},
  }};
  for (auto& [k, accessor] : EVENTS)
    if (k == key) return &accessor();
  return nullptr;
}

Dailyman_Controller::Dailyman_Controller() { Instance.Claim(this); }

engine::Event<>& Dailyman_Controller::onUnlockPortal() { return Scene_Events::onUnlockPortal; }

void Dailyman_Controller::Awake() {
  subs_ += Scene_Events::onWorkerCapacityChange.Subscribe([] { OnWorkerAmountChanged(); });
  // The portals ready their feature through this while the progression runs.
  Portal::readyToUnlockPortal = [] {
    // OnDestroy leaves this hook in place, so the check keeps a later call from readying the
    // portal without a controller.
    if (Instance) ReadyToUnlock(Unlock_List::UnlockType::Portal);
  };
}

void Dailyman_Controller::OnDestroy() { subs_ = {}; }

void Dailyman_Controller::ReadyToUnlock(const std::string& unlockFeature) {
  Save* save = SaveStatic::Save();
  const Unlock_List* table = Table();
  if (!save || !table || unlockFeature.empty() || !table->GetData(unlockFeature)) return;
  // An unlocked key is ready too; a save that lost it from the ready list must not announce it again.
  if (Has(save->readyToUnlockedFeatures, unlockFeature) || Has(save->unlockedFeatures, unlockFeature)) return;
  // The key must be listed before Unlock looks for one. Unlock takes the oldest waiting key, which
  // need not be this one: with A and B ready and only A unlocked, readying C unlocks B, and C
  // waits for the next call.
  save->readyToUnlockedFeatures.push_back(unlockFeature);
  Unlock();
}

// Translates the type into its row's key and goes on through the string overload, so both forms
// share the same duplicate checks.
void Dailyman_Controller::ReadyToUnlock(Unlock_List::UnlockType unlockFeature) {
  const Unlock_List* table = Table();
  const Unlock_List::Data* row = table ? table->GetData(unlockFeature) : nullptr;
  if (!row || row->unlockFeature.empty()) return;
  ReadyToUnlock(row->unlockFeature);
}

// Walks the ready list from the front, oldest first, and returns a copy of the first key missing
// from the unlocked list; none when every ready key is unlocked or there is no save.
std::optional<std::string> Dailyman_Controller::GetNextUnlockFeatureName() {
  Save* save = SaveStatic::Save();
  if (!save) return std::nullopt;
  for (const std::string& key : save->readyToUnlockedFeatures)
    if (!Has(save->unlockedFeatures, key)) return key;
  return std::nullopt;
}

void Dailyman_Controller::Unlock() {
  Save* save = SaveStatic::Save();
  std::optional<std::string> next = GetNextUnlockFeatureName();
  if (!save || !next || IsBlank(*next) || Has(save->unlockedFeatures, *next)) return;
  // A copy: listeners may ready more keys and grow the lists while this key is announced.
  const std::string key = *next;
  // Listed before the events go out, so a listener that calls Unlock or ReadyToUnlock sees this
  // key as done and cannot announce it twice.
  save->unlockedFeatures.push_back(key);
  onUnlock().Raise(key);
  if (engine::Event<>* own = EventOf(key)) own->Raise();
}

// One call can unlock several features. If miner needed 5 workers, stamina 8 and boar 12, a count
// of 8 would ready miner and stamina in turn and pass over boar. Keys already in either list are
// skipped, so repeated calls with the same count ready nothing new.
void Dailyman_Controller::OnWorkerAmountChanged() {
  Save* save = SaveStatic::Save();
  Scriptable_Object_Holder* holder = DataHolder::Data();
  if (!save || !holder || !holder->GameSetting) return;
  const Save::Data* world = save->GetWorldData(-1);
  if (!world) return;
  const int count = world->save_Workers.GetWorkerCount();
  const GameSettingData& s = holder->GameSetting->gameSettingData;
  // Miner before stamina, then the rest in the order of the unlock types.
  const std::array<std::pair<const char*, int>, 11> thresholds = {{
      {Unlock_List::MINER, s.workerAmountRequiredToUnlockMiner},
      {Unlock_List::STAMINA, s.workerAmountRequiredToUnlockStamina},
      {Unlock_List::BOAR, s.workerAmountRequiredToUnlockBoar},
      {Unlock_List::BOSS, s.workerAmountRequiredToUnlockBoss},
      {Unlock_List::HIRING, s.workerAmountRequiredToUnlockHiringBoard},
      {Unlock_List::SPECIAL_GACHAPON, s.workerAmountRequiredToUnlockSpecialGachapon},
      {Unlock_List::INVADER_LV1, s.workerAmountRequiredToUnlockInvaderLv1},
      {Unlock_List::INVADER_LV2, s.workerAmountRequiredToUnlockInvaderLv2},
      {Unlock_List::INVADER_LV3, s.workerAmountRequiredToUnlockInvaderLv3},
      {Unlock_List::INVADER_LV4, s.workerAmountRequiredToUnlockInvaderLv4},
      {Unlock_List::INVADER_LV5, s.workerAmountRequiredToUnlockInvaderLv5},
  }};
  for (auto& [key, threshold] : thresholds) {
    // Without the first test a threshold of 0 would pass at once, as no count is below 0.
    if (threshold <= 0 || count < threshold) continue;
    // The save is looked up again: a listener of an earlier unlock may have replaced it.
    Save* current = SaveStatic::Save();
    if (!current || Has(current->unlockedFeatures, key) || Has(current->readyToUnlockedFeatures, key)) continue;
    ReadyToUnlock(std::string(key));
  }
}

void Dailyman_Controller::RegisterSummary() {
  // The lambda captures nothing and reads the save when it runs. Without a save it still writes
  // every member, with empty arrays, 0 and false, though speaking depends on the text hint alone.
  engine::RunSummary::Contribute("progression", [] {
    const Save* save = SaveStatic::Save();
    std::string out;
    engine::json::Writer w(out);
    auto keys = [&](const char* name, const std::vector<std::string>* list) {
      w.Key(name);
      w.BeginArray();
      if (list)
        for (const std::string& k : *list) w.String(k);
      w.EndArray();
    };
    w.BeginObject();
    keys("ready", save ? &save->readyToUnlockedFeatures : nullptr);
    keys("unlocked", save ? &save->unlockedFeatures : nullptr);
    w.Key("queuedMessages");
    w.Int(save ? static_cast<long long>(save->dailyman_Text_Inventory.datas.size()) : 0);
    w.Key("isVIPJoin");
    w.Bool(save && save->isVIPJoin);
    w.Key("speaking");
    w.Bool(Dailyman_Text_Hint::Instance && Dailyman_Text_Hint::Instance->IsSpeaking());
    w.EndObject();
    return out;
  });
}

}  // namespace thornveil
