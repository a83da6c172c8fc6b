/*
 * Runs the bosses of the current world: their saved records, their bodies and the list of those
 * standing. World start, the boss unlock and early house building start RespawnRoutine, which
 * places the saved bosses and then lets Update watch the spawn timer. When the timer runs out,
 * SpawnBoss picks a place and SpawnRoutine writes record and body in one go. A tap stores the
 * boss's uid, by which the request panel's hooks find it again. That uid, made from the position,
 * ties body to record and must be set before the body is activated.
 */
#include "game/beasts/BossController.hpp"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/log/Log.hpp"
#include "game/beasts/Beast.hpp"
#include "game/beasts/BeastBoss.hpp"
#include "game/beasts/Beast_Data.hpp"
#include "game/beasts/BossDebuff.hpp"
#include "game/buildings/BuildOrderController.hpp"
#include "game/buildings/Building_Built.hpp"
#include "game/data/GameSettingData.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/AutoBattler_Launch.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/Dailyman_Controller.hpp"
#include "game/king/Dailyman_Text_Hint.hpp"
#include "game/king/King.hpp"
#include "game/king/Request_Panel.hpp"
#include "game/presentation/camera/Camera_Follow_Target.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/tutorial/HintTutorial.hpp"
#include "game/presentation/input/Tap_Parent_Object.hpp"
#include "game/presentation/input/Touch_Tap.hpp"
#include "game/units/Object_Animation.hpp"
#include "game/world/CalculateDistance.hpp"
#include "game/world/Fog_Of_War_Object_SetActive.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Portal_Panel.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

namespace {

Scriptable_Object_Holder* Holder() { return Scriptable_Object_Holder::Instance.Get(); }

const GameSettingData* Settings() {
  Scriptable_Object_Holder* holder = Holder();
  return holder && holder->GameSetting ? &holder->GameSetting->gameSettingData : nullptr;
}

const Game_Database* Database() {
  Scriptable_Object_Holder* holder = Holder();
  return holder ? holder->GameDatabase.get() : nullptr;
}

Save::Data* World() {
  Scriptable_Object_Holder* holder = Holder();
  return holder ? holder->SaveData() : nullptr;
}

int CurrentWorldIndex() {
  Scriptable_Object_Holder* holder = Holder();
  // Save() is used only once SaveData() is known to exist; without a save the index is 0.
  return holder && holder->SaveData() ? holder->Save().currentWorld : 0;
}

// x rounded to the nearest whole number, halves to the even one.
int RoundHalfEven(float x) { return static_cast<int>(std::nearbyint(x)); }

// The uid a beast standing at p gets from its position.
std::string PositionUID(const glm::vec3& p) {
  char text[96];
  // Coordinates are cut toward zero: (-3.7, 0, 12.9) gives BEAST_-3_0_12. Two places whose
  // coordinates differ only in their fractions therefore share a uid.
  std::snprintf(text, sizeof text, "BEAST_%d_%d_%d", static_cast<int>(std::trunc(p.x)),
                static_cast<int>(std::trunc(p.y)), static_cast<int>(std::trunc(p.z)));
  return text;
}

}  // namespace

// Turns a record's numeric type into a uid for records that hold no uid of their own. An unknown
// type gives an empty string, which RespawnRoutine takes as a reason to skip the record.
std::string BossController::BossUIDOfType(int bossType) {
  switch (bossType) {
    case 0:
      return REXX_UID;
    case 1:
      return HENHEN_UID;
    case 2:
      return GOLLE_UID;
    case 3:
      return MASQUE_UID;
    case 4:
      return NIAN_UID;
    default:
      return {};
  }
}

// Each hunter weighs 10 points, advanced and hero ones more by their multiplier, and each group
// beyond the first adds 30. With 4 normal, 2 advanced at multiplier 0.5, 1 hero at 1.0 and 2
// groups: (4 + 3 + 2) * 10 + 60 - 30 = 120. No hunters and one group give 0, which is raised to 1.
int BossController::BossHp(int normalHunters, int advancedHunters, int heroHunters, int hunterGroups,
                           const GameSettingData& settings) {
  const float advanced = (1.0f + settings.bossAdvancedWorkerHpMultiplier) * static_cast<float>(advancedHunters);
  const float hero = (1.0f + settings.bossHeroWorkerHpMultiplier) * static_cast<float>(heroHunters);
  // Wide enough that no roster overflows before the cap applies.
  const long long raw = (static_cast<long long>(normalHunters) + RoundHalfEven(advanced) + RoundHalfEven(hero)) * 10LL +
                        static_cast<long long>(hunterGroups) * 30LL - 30LL;
  if (raw < 1) return 1;
  return static_cast<int>(std::min<long long>(raw, settings.maxBossHp));
}

// The three roster queries differ only in the flag that is set, so normal, advanced and hero
// hunters are counted apart; the group count comes from the king. Missing settings give 1, the
// same floor BossHp keeps.
int BossController::CurrentBossHp() {
  const GameSettingData* settings = Settings();
  if (!settings) return 1;
  int n = 0, a = 0, h = 0, g = 0;
  if (Save::Data* world = World()) {
    const auto& roster = world->save_Workers;
    const auto hunter = worker_group::Classes::Hunter;
    n = roster.GetWorkerCountByType(hunter, false, true, false, false);
    a = roster.GetWorkerCountByType(hunter, false, false, true, false);
    h = roster.GetWorkerCountByType(hunter, false, false, false, true);
  }
  if (King* king = King::Instance.Get()) g = king->GetWorkerGroupAmount(worker_group::Classes::Hunter);
  return BossHp(n, a, h, g, *settings);
}

// Looks through the placed bosses first, then the king's beasts, which also finds a boss that is
// not in this list. Handles whose beast is gone are passed over, and an empty uid is refused at
// once so it cannot match a beast that has none.
Beast* BossController::GetBossByUID(const std::string& uid) {
  if (uid.empty()) return nullptr;
  if (BossController* director = Instance.Get())
    for (const auto& h : director->_spawnedBosses)
      if (Beast* beast = h.Get(); beast && beast->UID() == uid) return beast;
  if (King* king = King::Instance.Get())
    for (const auto& h : king->Beasts())
      if (auto* beast = dynamic_cast<Beast*>(h.Get()); beast && beast->UID() == uid) return beast;
  return nullptr;
}

void BossController::OnBossFightDeclined() {
  // The boss is looked up before the current uid is cleared, since that uid is the only key to it.
  // The choice is dropped even when the boss is already gone.
  Beast* boss = GetBossByUID(currentBossUID.Get());
  currentBossUID = std::string();
  if (!boss) return;
  if (Save::Data* world = World())
    world->bubbleReductionInventory.Add(boss->UID(), BubbleReductionInventory::ReductionType::Boss, 0.0f);
  if (auto* part = dynamic_cast<BeastBoss*>(boss)) part->RefreshBossBubble();
}

bool BossController::IsOnMap(const std::string& uid) const {
  for (const auto& h : _spawnedBosses)
    if (const Beast* boss = h.Get(); boss && boss->UID() == uid) return true;
  return false;
}

BossInventory* BossController::Inventory() {
  Save::Data* world = World();
  return world ? &world->bossInventory : nullptr;
}

void BossController::SaveNullHelper() {
  // The inventory is a plain member of the world's record, so an older save gets an empty one
  // when it loads; nothing is left to create here.
}

// A latch: once true it is not asked again, and while there is no build order controller it stays
// as it was.
void BossController::RefreshSecondHouseBuilt() {
  if (!_isSecondHouseBuilt && BuildOrderController::Instance.Get())
    _isSecondHouseBuilt = BuildOrderController::IsSecondHouseBuilt();
}

// ---------------------------------------------------------------- spawn attempts

void BossController::SpawnBoss(bool isCheat) {
  if (!World_Controller::Instance.Get()) return;
  SaveNullHelper();
  RefreshSecondHouseBuilt();
  BossInventory* inventory = Inventory();
  const GameSettingData* settings = Settings();
  if (!inventory || !settings) return;
  // A cheat skips the unlock, the house condition and the cap, but still needs a place and a uid
  // from the spawn list. It also latches the house flag, so later house building starts no further
  // respawn pass.
  if (isCheat) {
    _isSecondHouseBuilt = true;
  } else {
    Scriptable_Object_Holder* holder = Holder();
    if (!holder || !holder->IsFeatureUnlock(Unlock_List::UnlockType::Boss) || !_isSecondHouseBuilt) return;
    // At the cap the timer is parked at FULL_MAP_GATE instead of the normal interval, and no place
    // is searched for.
    if (static_cast<int>(_spawnedBosses.size()) >= settings->maxBossPerMap) {
      inventory->timeToSpawnBoss = FULL_MAP_GATE;
      return;
    }
  }
  // The timer is rearmed before the search, so a failed search costs a whole interval; left at
  // zero it would make Update repeat the search on every frame.
  inventory->timeToSpawnBoss = settings->timeToSpawnBoss;
  std::optional<glm::vec3> place = GetBossSpawnPosition();
  if (!place) return;
  const Game_Database* db = Database();
  const std::string bossUID = db ? db->bossSpawnList.GetBossUID(CurrentWorldIndex()) : std::string();
  if (bossUID.empty()) return;
  SpawnAt(*place, bossUID);
}

// A newer attempt replaces one still waiting for its body. SpawnRoutine writes the save only after
// its wait, so stopping it there leaves no record behind.
void BossController::SpawnAt(glm::vec3 position, const std::string& bossUID) {
  if (IsRunning(_spawnRoutine)) StopRoutine(_spawnRoutine);
  _spawnRoutine = StartRoutine(SpawnRoutine(position, bossUID));
}

// Draws from an area scaled to the farthest building, so the range grows with the settlement. With
// no building to measure by, the first narrow draw is the answer, whether it found a place or not;
// a narrow draw is also the last resort when the wide ones find nothing.
std::optional<glm::vec3> BossController::GetBossSpawnPosition() {
  CalculateDistance* distance = CalculateDistance::Instance.Get();
  if (!distance) return std::nullopt;
  Scriptable_Object_Holder* holder = Holder();
  const float farest = holder ? holder->FarestDistance() : 12.0f;
  auto narrow = [&] { return distance->GetRandomPositionForBoss(farest, COLLIDER_CHECK_SIZE, FIRST_DRAW_RETRY); };
  std::optional<glm::vec3> first = narrow();
  Object_Resources* farthest =
      BuildOrderController::Instance.Get() ? BuildOrderController::GetFarestBuildings() : nullptr;
  if (!farthest) return first;
  const float radius = glm::length(farthest->transform().Position()) * FAREST_DIST_MAX_MULTIPLIER;
  auto wide = [&] { return distance->GetRandomPositionForBoss(radius, COLLIDER_CHECK_SIZE, BOSS_RETRY_AMOUNT); };
  std::optional<glm::vec3> candidate = wide();
  auto crowded = [&](const glm::vec3& p) {
    for (const auto& h : _spawnedBosses)
      if (const Beast* boss = h.Get(); boss && glm::distance(boss->transform().Position(), p) < DIST_BETWEEN_BOSS)
        return true;
    return false;
  };
  // Spacing is a preference, not a guarantee: once the redraws are used up the last candidate is
  // returned even if it is crowded. For a new boss the firm check is IsAddable in SpawnRoutine.
  for (int redraw = 0; candidate && redraw < SPACING_REDRAWS && crowded(*candidate); ++redraw) candidate = wide();
  if (candidate) return candidate;
  return narrow();
}

// ---------------------------------------------------------------- placing

BeastBoss* BossController::CreateBoss(const std::string& bossUID, glm::vec3 position, const std::string& uid) {
  const Game_Database* db = Database();
  const Beast_Data* data = db ? db->GetBeastDataByUID(bossUID) : nullptr;
  engine::TemplatePtr body = data ? data->GetTemplate() : nullptr;
  if (!body) return nullptr;
  World_Controller* world = World_Controller::Instance.Get();
  engine::GameObject* parent = world ? &world->gameObject() : nullptr;
  // Instantiated inactive, so position, record and uid are all set before the boss goes live. A
  // null result from this method means nothing was left on the map, and the caller decides what
  // becomes of the saved record.
  engine::GameObject* o = engine::TemplateLibrary::Instantiate(body.get(), parent, false);
  if (!o) return nullptr;
  o->transform().SetPosition(position);
  auto* boss = o->GetComponent<BeastBoss>();
  if (!boss) {
    engine::Log::Warning("the body of boss " + bossUID + " is no boss: it is not placed");
    engine::Destroy(o);
    return nullptr;
  }
  boss->beast_Data = data;
  // A boss's record is found by the uid of the place it stands on.
  boss->_uid = uid;
  o->SetActive(true);
  return boss;
}

// Shared by new and restored bosses. Entering the list is what makes a boss count for the cap, the
// spacing check and IsOnMap, so every placed body has to pass through here.
void BossController::AfterPlaced(BeastBoss* boss) {
  if (Fog_Of_War_Object_SetActive* fog = boss->fog_Of_War_Object_SetActive.Get()) fog->SetRendererActive(true, true);
  if (BossDebuff* aura = boss->BossDebuffZone()) aura->SetObjectResourcesColor(true);
  _spawnedBosses.emplace_back(boss);
}

engine::Routine BossController::SpawnRoutine(glm::vec3 position, std::string bossUID) {
  const Game_Database* db = Database();
  const Beast_Data* data = db ? db->GetBeastDataByUID(bossUID) : nullptr;
  if (!data) co_return;
  // The database hands out const records while loading changes them, hence the cast. The wait that
  // follows is for the whole loading list to empty, not just for this body.
  const_cast<Beast_Data*>(data)->LoadAddressableNow(CurrentWorldIndex(), false, false);
  while (AddressableLoading::Instance.Get() && !AddressableLoading::Instance->LoadingAssets().empty())
    co_await engine::WaitFrame{};
  if (!data->GetTemplate()) co_return;
  // Fetched after the wait, because a pointer taken before it might not outlast the frames in
  // between. From here on there is no further wait, so record and body appear in the same step.
  BossInventory* inventory = Inventory();
  if (!inventory) co_return;
  const int id = inventory->GetAvailableID();
  // A place the save would refuse (a saved boss within reach) would leave a boss without a
  // record: 0 hit points, counted against the cap and never tappable. None is placed.
  if (!inventory->IsAddable(id, position)) co_return;
  const int hp = CurrentBossHp();
  const std::string uid = PositionUID(position);
  // The record goes in before the body, so the boss finds it by uid when it is activated. The last
  // value is a tenth of the hit points, cut down: 125 gives 12, and 9 gives 0.
  inventory->AddBossData(id, bossUID, position, static_cast<float>(hp), hp / 10);
  inventory->UpdateBossUID(id, uid);
  BeastBoss* boss = CreateBoss(bossUID, position, uid);
  if (!boss) {
    // Takes the record back, or the next respawn pass would try to place a boss that never stood
    // here.
    inventory->RemoveBossData(id);
    co_return;
  }
  AfterPlaced(boss);
  onBossSpawn.Raise(data->title);
  onSpawned.Raise();
  boss->RefreshColor();
}

engine::Routine BossController::RespawnRoutine() {
  BossInventory* inventory = Inventory();
  const Game_Database* db = Database();
  if (inventory && db) {
    // Ids are stable while records come and go; a removed record is skipped by its id.
    std::vector<int> ids;
    for (const auto& d : inventory->datas) ids.push_back(d.id);
    for (auto it = ids.rbegin(); it != ids.rend(); ++it) {
      inventory = Inventory();
      BossInventory::Data* record = inventory ? inventory->GetData(*it) : nullptr;
      if (!record) continue;
      // A record without a uid string falls back on its numeric type.
      const std::string bossUID = record->bossUID.empty() ? BossUIDOfType(record->bossType) : record->bossUID;
      if (bossUID.empty()) continue;
      // A later pass (a new house, the Boss unlock) finds the earlier bosses still standing: a
      // second body on the same record would double the cap count and the aura.
      if (!record->uid.empty() && IsOnMap(record->uid)) continue;
      const Beast_Data* data = db->GetBeastDataByUID(bossUID);
      if (!data) continue;
      const_cast<Beast_Data*>(data)->LoadAddressableNow(CurrentWorldIndex(), false, false);
      while (AddressableLoading::Instance.Get() && !AddressableLoading::Instance->LoadingAssets().empty())
        co_await engine::WaitFrame{};
      // Inventory and record are fetched again because the wait may have let records come or go. A
      // body that did not load leaves its record in place for a later pass.
      inventory = Inventory();
      record = inventory ? inventory->GetData(*it) : nullptr;
      if (!record || !data->GetTemplate()) continue;
      // A saved place outside the current range is replaced, and the uid changes with it because
      // it is derived from the position. If no new place is found, the record is dropped.
      if (CalculateDistance::Instance.Get() && CalculateDistance::IsOutOfRange(record->spawnPosition)) {
        std::optional<glm::vec3> place = GetBossSpawnPosition();
        if (!place) {
          inventory->RemoveBossData(*it);
          continue;
        }
        record->spawnPosition = *place;
        record->uid = PositionUID(*place);
      }
      if (record->uid.empty()) record->uid = PositionUID(record->spawnPosition);
      BeastBoss* boss = CreateBoss(bossUID, record->spawnPosition, record->uid);
      // Unlike SpawnRoutine, a failed body here keeps its record: the boss was saved earlier and
      // can be tried again.
      if (!boss) continue;
      AfterPlaced(boss);
      onSpawned.Raise();
      // The boss the player chose and then beat in the auto battle is placed first and then killed
      // here, so its death is handled on the map.
      if (currentBossUID.Get() == boss->UID() && AutoBattler_Launch::isPlayerWinAutoBattler.Get()) {
        boss->Dead(nullptr, true);
        if (Object_Animation* animation = boss->ObjectAnimation()) animation->PlayDead(false);
        boss->HideDebuffAura(true);
      }
    }
  }
  // Timed spawning opens only after the saved bosses have been gone through, so the cap and the
  // spacing check already see them.
  _isTimerUpdatable = true;
  SetWantsUpdate(true);
  RefreshSecondHouseBuilt();
  // The flag is set before the attempt, so later passes do not ask for another first boss, whether
  // or not this one finds a place; from then on the timer decides.
  if (BossInventory* inv = Inventory(); inv && !inv->isFirstBossSpawn && _isSecondHouseBuilt) {
    inv->isFirstBossSpawn = true;
    SpawnBoss(false);
  }
}

// Stopping a running pass halfway is harmless to the bosses it already placed: the new pass finds
// them through IsOnMap and goes on to the rest.
void BossController::OnRespawn() {
  SaveNullHelper();
  if (IsRunning(_respawnRoutine)) StopRoutine(_respawnRoutine);
  _respawnRoutine = StartRoutine(RespawnRoutine());
}

void BossController::OnBeastDead(Beast* beast) {
  // A beast already on its way out is ignored, so a second report of the same death neither raises
  // the event nor touches the save again.
  if (!beast || beast->IsDestroyPending()) return;
  auto it = std::find_if(_spawnedBosses.begin(), _spawnedBosses.end(),
                         [&](const engine::Handle<Beast>& h) { return h.Get() == beast; });
  // A boss placed before this director (or by hand) is not in its list but is still removed.
  if (it == _spawnedBosses.end() && !beast->IsBoss()) return;
  // Raised while the boss is still listed and has its body, so a listener can still find it by
  // uid.
  onBossDead.Raise(beast->beast_Data ? beast->beast_Data->title : std::string());
  if (it != _spawnedBosses.end()) _spawnedBosses.erase(it);
  // Without this the next respawn pass would bring the beaten boss back from its record.
  if (BossInventory* inventory = Inventory()) inventory->RemoveBossDataByUID(beast->UID());
  if (auto* boss = dynamic_cast<BeastBoss*>(beast)) {
    if (BossDebuff* aura = boss->BossDebuffZone()) aura->SetObjectResourcesColor(false);
    // The aura's colouring and the falling copy both need the living body, so they come before the
    // destroy below.
    boss->PlayDeathAnimation();
  }
  engine::Destroy(&beast->gameObject());
}

// ---------------------------------------------------------------- taps, unlock, houses

void BossController::OnBossTap(engine::GameObject* tapped) {
  // The tapped object is only a handle that points to the boss through its Tap_Parent_Object. A
  // tap that leads to no boss keeps the earlier choice.
  auto* link = tapped ? tapped->GetComponent<Tap_Parent_Object>() : nullptr;
  engine::GameObject* parent = link ? link->TargetObject() : nullptr;
  auto* boss = parent ? parent->GetComponent<BeastBoss>() : nullptr;
  if (!boss) return;
  currentBossUID = boss->UID();
  currentBossType = boss->beast_Data ? boss->beast_Data->bossType : BossType::None;
}

// The focus flag waits for OnKingSpeechDone, which turns the camera to the boss; the respawn pass
// started here gives it time to be placed meanwhile.
void BossController::OnBossUnlocked() {
  _isFirstBossFocus = true;
  OnRespawn();
}

// Only the way to the second house matters: each pass refreshes the latch, and once it is set
// further houses start nothing.
void BossController::OnHouseBuilt() {
  if (!_isSecondHouseBuilt) OnRespawn();
}

void BossController::OnKingSpeechDone() {
  if (!_isFirstBossFocus) return;
  // Cleared before the checks, so one unlock gives at most one camera move, even if no boss or
  // camera is there to use it.
  _isFirstBossFocus = false;
  Camera_Follow_Target* follower = Camera_Follow_Target::Instance.Get();
  Beast* first = _spawnedBosses.empty() ? nullptr : _spawnedBosses.front().Get();
  if (!follower || !first) return;
  if (Camera_Lerp_To_Target* glide = Camera_Lerp_To_Target::Instance.Get()) glide->StopAll();
  follower->Follow(&first->gameObject(), false, true);
  if (HintTutorial* hint = HintTutorial::Instance.Get())
    hint->ShowInWorld(first->transform().Position() + glm::vec3(0.0f, 0.0f, FIRST_BOSS_HINT_HEIGHT),
                      HintTutorial::HintType::Boss);
}

void BossController::OnWarp() {
  _isTimerUpdatable = false;
  SetWantsUpdate(false);
}

// ---------------------------------------------------------------- life cycle

void BossController::Awake() {
  Instance.Claim(this);
  // Both hooks look the boss up by uid at the call and hold no pointer, so a boss destroyed since
  // the tap comes back as null.
  Request_Panel::getCurrentBoss = std::function<Fight_Target*()>([] { return GetBossByUID(currentBossUID.Get()); });
  Request_Panel::declineBossFight = std::function<void()>([] { OnBossFightDeclined(); });
  _subscriptions += World_Controller::onInit().Subscribe([this] { OnRespawn(); });
  _subscriptions += Touch_Tap::onAttackBossTap.Subscribe([this](engine::GameObject* o) { OnBossTap(o); });
  _subscriptions += Dailyman_Controller::onUnlockBoss().Subscribe([this] { OnBossUnlocked(); });
  _subscriptions += Building_Built::onHouseBuilt().Subscribe([this] { OnHouseBuilt(); });
  _subscriptions += Dailyman_Text_Hint::onKingSpeechDone().Subscribe([this] { OnKingSpeechDone(); });
  // The other world's scene follows a warp: no boss may come into this one meanwhile.
  _subscriptions += Portal_Panel::onWarp.Subscribe([this] { OnWarp(); });
  // Nothing to check each frame until the saved bosses are placed.
  SetWantsUpdate(false);
}

// At zero or below a spawn is tried; SpawnBoss normally sets the timer anew, which keeps this from
// firing again on the next frame.
void BossController::Update() {
  if (!_isTimerUpdatable) return;
  BossInventory* inventory = Inventory();
  if (inventory && inventory->timeToSpawnBoss <= 0.0f) SpawnBoss(false);
}

void BossController::OnDestroy() {
  _subscriptions.Clear();
  // The panel's hooks are cleared only by the director that holds the slot, so one that does not
  // cannot cut off the one in charge. The test has to come before Release.
  if (Instance.Get() == this) {
    Request_Panel::getCurrentBoss = std::function<Fight_Target*()>();
    Request_Panel::declineBossFight = std::function<void()>();
  }
  Instance.Release(this);
}

}  // namespace thornveil
