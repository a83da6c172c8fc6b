/*
 * Keeps the invader groups on the map in step with the saved records. Update counts toward the
 * next group, Spawn settles its id, row and places, SpawnNow builds the leader, and
 * OnLeaderAnimator adds the record, the followers and the walk, after which OnMoved opens the
 * bubble. Respawn sends the saved groups down the same path, and a newly unlocked level waits for
 * the king's speech. A group leaves through Scare or ForceScare, which unlist it at once, and
 * OnScareMove destroys it when its walk ends. Asset loads may finish late, so their callbacks hold
 * handles, not pointers.
 */
#include "game/beasts/InvaderSpawner.hpp"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/anim/Animator.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/RunSummary.hpp"
#include "engine/json/Json.hpp"
#include "engine/log/Log.hpp"
#include "game/autobattler/AutoBattlerData.hpp"
#include "game/autobattler/InvaderSetListData.hpp"
#include "game/beasts/Invader.hpp"
#include "game/beasts/InvaderBubble.hpp"
#include "game/beasts/InvaderRewardList.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/foundation/AutoBattler_Launch.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/GetAsset.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/foundation/TimerUpdate.hpp"
#include "game/king/Dailyman_Controller.hpp"
#include "game/king/Dailyman_Text_Hint.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/camera/Camera_Lerp_Zoom.hpp"
#include "game/presentation/bubbles/Emoji_Bubble.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/effects/State_Change_Particle_Pooling.hpp"
#include "game/units/Object_Buff.hpp"
#include "game/units/Object_Command.hpp"
#include "game/units/Object_Facing.hpp"
#include "game/units/Worker_Data.hpp"
#include "game/world/CalculateDistance.hpp"
#include "game/world/Fog_Of_War_Temporary_Revealer_Ultilities.hpp"
#include "game/world/RenderTextureToTexture2D.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

using Character = autobattler_data::Character;
using Classes = worker_group::Classes;
using SubClasses = worker_group::SubClasses;

namespace {

Scriptable_Object_Holder* Holder() { return DataHolder::Data(); }
const Game_Database* Database() {
  Scriptable_Object_Holder* holder = Holder();
  return holder ? holder->GameDatabase.get() : nullptr;
}
Save::Data* World() {
  Save* save = SaveStatic::Save();
  return save ? save->GetWorldData(-1) : nullptr;
}
// Points into the save, and is null until a save and its world exist. Look it up again after a
// load or a wait instead of holding on to it, as the steps below do.
InvaderInventory* InvaderRecords() {
  Save::Data* world = World();
  return world ? &world->invaderInventory : nullptr;
}
const AutoBattlerData* Record(Character character) {
  const Game_Database* db = Database();
  return db ? db->GetAutoBattlerData(character) : nullptr;
}
void SpawnParticle(glm::vec3 at) {
  if (State_Change_Particle_Pooling::Instance) State_Change_Particle_Pooling::Instance->Spawn(at, 1.0f);
}

}  // namespace

InvaderSpawner::~InvaderSpawner() { Instance.Release(this); }

void InvaderSpawner::Awake() {
  Instance.Claim(this);
  // Off until the saved groups stand again.
  SetEnabled(false);
  isReadyToFocus = false;
  // The zone event has to come before the timer can run, because Respawn is what switches the
  // component on again. The level events only raise flags; the speech event turns those flags into
  // groups.
  _subscriptions += World_Controller::onZoneSpawnDone().Subscribe([this] { OnGameStart(); });
  _subscriptions += Dailyman_Controller::onUnlockInvaderLv1().Subscribe([this] { OnInvaderLvUnlocked(1); });
  _subscriptions += Dailyman_Controller::onUnlockInvaderLv2().Subscribe([this] { OnInvaderLvUnlocked(2); });
  _subscriptions += Dailyman_Controller::onUnlockInvaderLv3().Subscribe([this] { OnInvaderLvUnlocked(3); });
  _subscriptions += Dailyman_Controller::onUnlockInvaderLv4().Subscribe([this] { OnInvaderLvUnlocked(4); });
  _subscriptions += Dailyman_Controller::onUnlockInvaderLv5().Subscribe([this] { OnInvaderLvUnlocked(5); });
  _subscriptions += Dailyman_Text_Hint::onKingSpeechDone().Subscribe([this] { OnKingSpeechDone(); });
}

void InvaderSpawner::OnDestroy() {
  _subscriptions.Clear();
  Instance.Release(this);
}

// Tests from the top down, so the highest unlocked level wins even when a lower one is not
// unlocked. With no holder, or with nothing unlocked, the level is 1.
int InvaderSpawner::CurrentLevel() {
  const Scriptable_Object_Holder* holder = Holder();
  if (!holder) return 1;
  using U = Unlock_List::UnlockType;
  if (holder->IsFeatureUnlock(U::InvaderLv5)) return 5;
  if (holder->IsFeatureUnlock(U::InvaderLv4)) return 4;
  if (holder->IsFeatureUnlock(U::InvaderLv3)) return 3;
  if (holder->IsFeatureUnlock(U::InvaderLv2)) return 2;
  return 1;
}

// Without settings the cap is 0, which refuses a new group unless it is forced. A level outside 2
// to 5 takes the level 1 limit.
int InvaderSpawner::Cap(int lv) {
  const Scriptable_Object_Holder* holder = Holder();
  if (!holder || !holder->GameSetting) return 0;
  const GameSettingData& s = holder->GameSetting->gameSettingData;
  switch (lv) {
    case 5:
      return s.maximumInvaderPerWorldLv5;
    case 4:
      return s.maximumInvaderPerWorldLv4;
    case 3:
      return s.maximumInvaderPerWorldLv3;
    case 2:
      return s.maximumInvaderPerWorldLv2;
    default:
      return s.maximumInvaderPerWorldLv1;
  }
}

// A snapshot of the leaders that still exist. Callers may unlist a leader while walking it, since
// ForceScare changes _invaders and not this copy.
std::vector<Invader*> InvaderSpawner::Invaders() const {
  std::vector<Invader*> out;
  for (const auto& h : _invaders)
    if (Invader* i = h.Get()) out.push_back(i);
  return out;
}

void InvaderSpawner::Update() {
  // The count stands still while saved groups are being restored, before invaders are unlocked,
  // and while the first group of a new level still waits for the king's speech.
  if (isRespawning || !_isUnlock) return;
  if (_isInvaderLv1FirstSpawn || _isInvaderLv2FirstSpawn || _isInvaderLv3FirstSpawn || _isInvaderLv4FirstSpawn ||
      _isInvaderLv5FirstSpawn)
    return;
  InvaderInventory* inventory = InvaderRecords();
  const Scriptable_Object_Holder* holder = Holder();
  if (!inventory || !holder || !holder->GameSetting) return;
  inventory->timeToSpawn = TimerUpdate::UpdateIncrease(inventory->timeToSpawn, 1.0f);
  // The timer is not reset here: Spawn does it for the id -1, even when the cap then refuses the
  // group. A full map therefore waits a whole interval before the next try.
  if (inventory->timeToSpawn >= holder->GameSetting->gameSettingData.invaderTimeToSpawn)
    Spawn(-1, std::nullopt, false, 0);
}

// Starts one above the number of leaders and climbs until neither a record nor a leader has the
// id. With leaders 1 and 3 it starts at 3, finds it taken and gives 4, or 5 if a record holds 4.
// The result is at least 1, so it can't clash with the -1 that asks for a new group.
int InvaderSpawner::NewId(const std::vector<int>& leaderIds, const InvaderInventory& inventory) {
  int id = static_cast<int>(leaderIds.size()) + 1;
  // A leader gets its record only once its animator is in: a group still loading keeps its id.
  while (inventory.GetData(id) || std::find(leaderIds.begin(), leaderIds.end(), id) != leaderIds.end()) ++id;
  return id;
}

// The id -1 asks for a new group and goes through the timer reset, the cap and NewId. Any other id
// restores a saved group and skips all three. isForce lifts only the cap, and a saveSetListId of 0
// means that a row is drawn for the current level.
void InvaderSpawner::Spawn(int inputId, std::optional<glm::vec3> respawnPosition, bool isForce, int saveSetListId) {
  InvaderInventory* inventory = InvaderRecords();
  const Game_Database* db = Database();
  if (!inventory || !db) return;
  const int lv = CurrentLevel();
  const int cap = Cap(lv);
  int id = inputId;
  if (inputId == -1) {
    inventory->timeToSpawn = 0.0f;
    if (static_cast<int>(Invaders().size()) >= cap) {
      // On a full map the first leader with a record below the current level makes way, one per
      // spawn, so older groups are replaced step by step. A leader that has no record yet is
      // passed over.
      for (Invader* leader : Invaders()) {
        const InvaderInventory::Data* data = leader->Data();
        if (!data || data->lv >= lv) continue;
        // The record has to go here because ForceScare leaves it alone; otherwise the replaced
        // group would stand again at the next restore.
        inventory->Remove(leader->id);
        ForceScare(leader);
        break;
      }
    }
    // Counted afresh, since the loop above may have freed a place. With a cap of 3 and three
    // leaders, one of them of a lower level, two are left and the spawn goes on; with all three at
    // the current level it ends here unless forced.
    if (static_cast<int>(Invaders().size()) >= cap && !isForce) return;
    std::vector<int> ids;
    for (Invader* leader : Invaders()) ids.push_back(leader->id);
    id = NewId(ids, *inventory);
  }
  const InvaderSetListData& list = db->invaderSetListData;
  const int setListId = saveSetListId != 0 ? saveSetListId : list.GetRandomGroupIdFromLevel(lv);
  const AutoBattlerSetListData::Data* row = list.GetData(setListId);
  if (!row) {
    // A saved group whose row has gone is dropped.
    inventory->Remove(inputId);
    return;
  }
  const Character character = row->GetLeaderCharacter();
  // A saved group appears where it stands. A new one gets two separate random points, one to
  // appear at and one to walk to, and if either can't be found no group is made.
  std::optional<glm::vec3> spawnAt = respawnPosition ? respawnPosition : CalculateDistance::GetBasicRandomPosition();
  if (!spawnAt) return;
  std::optional<glm::vec3> standAt = respawnPosition ? respawnPosition : CalculateDistance::GetBasicRandomPosition();
  if (!standAt) return;
  SpawnParticle(*spawnAt);
  if (_invaderObject) {
    SpawnNow(lv, row->id, _invaderObject, *spawnAt, character, id, *standAt, respawnPosition);
    return;
  }
  GetAsset* loader = GetAsset::Instance.Get();
  if (!loader) return;
  engine::Handle<InvaderSpawner> self(this);
  // Only the row's id travels with the load, and OnLeaderAnimator looks the row up again by it.
  // The positions are copied for the same reason: this call has returned by the time a slow load
  // ends.
  const int rowId = row->id;
  const glm::vec3 spawn = *spawnAt, stand = *standAt;
  loader->Load(
      [self, lv, rowId, spawn, character, id, stand, respawnPosition](engine::TemplatePtr object) {
        InvaderSpawner* spawner = self.Get();
        if (!spawner || !object) return;
        spawner->_invaderObject = object;
        spawner->SpawnNow(lv, rowId, object, spawn, character, id, stand, respawnPosition);
      },
      &invaderAA, {}, false);
}

void InvaderSpawner::SpawnNow(int lv, int setListId, engine::TemplatePtr invaderObject, glm::vec3 spawnPosition,
                              Character character, int inputId, glm::vec3 standPosition,
                              std::optional<glm::vec3> respawnPosition) {
  Invader* leader = nullptr;
  try {
    engine::GameObject* o = engine::TemplateLibrary::Instantiate(invaderObject.get(), &gameObject(), false);
    if (!o) return;
    o->transform().SetPosition(spawnPosition);
    leader = o->GetComponent<Invader>();
    Scriptable_Object_Holder* holder = Holder();
    InvaderInventory* inventory = InvaderRecords();
    const Game_Database* db = Database();
    if (!leader || !holder || !inventory || !db) {
      o->SetActive(true);
      if (!leader) return;
      DropFailedLeader(leader);
      return;
    }
    o->SetActive(true);
    if (engine::Collider* c = leader->Collider()) c->SetEnabled(true);
    // Listed before its animator is loaded, so that the cap and NewId already count it. From here
    // on a failure has to go through DropFailedLeader, or the half-made leader would keep its
    // place.
    _invaders.emplace_back(leader);
    leader->id = inputId;
    InvaderInventory::Data* record = inventory->GetData(inputId);
    // Rewards are drawn once per group. A restored group takes those in its record, and an empty
    // saved list is filled and stored back. A new group has no record yet, so its draw waits on
    // the leader until OnLeaderAnimator adds one.
    if (record && !record->rewardDatas.empty()) {
      leader->rewardDatas = record->rewardDatas;
    } else {
      leader->rewardDatas = db->InvaderRewardList_().GetInvaderRewardList(lv);
      if (record) record->rewardDatas = leader->rewardDatas;
    }
    leader->RedTint();
    const Worker_Data* workerData = db->GetWorkerByType(Classes::Invader, SubClasses::None);
    const AutoBattlerData* characterData = db->GetAutoBattlerData(character);
    if (!workerData || !characterData) {
      DropFailedLeader(leader);
      return;
    }
    if (Object_Facing* facing = leader->ObjectFacing()) facing->isReverseFacing = characterData->isReverseFacing;
    GetAsset* loader = GetAsset::Instance.Get();
    if (!loader) {
      DropFailedLeader(leader);
      return;
    }
    engine::Handle<InvaderSpawner> self(this);
    engine::Handle<Invader> handle(leader);
    loader->Load(
        [self, handle, lv, setListId, spawnPosition, character, standPosition, respawnPosition](engine::TemplatePtr t) {
          if (InvaderSpawner* spawner = self.Get())
            spawner->OnLeaderAnimator(handle, std::move(t), lv, setListId, spawnPosition, character, standPosition,
                                      respawnPosition);
        },
        &characterData->runtimeAnimatorControllerAA, {}, true);
  } catch (const std::exception& e) {
    // A throw costs only this group: the leader is unlisted and destroyed, and the caller goes on,
    // so Respawn still gets to the remaining saved groups.
    engine::Log::Warning(std::string("an invader leader could not be made: ") + e.what());
    if (leader) DropFailedLeader(leader);
  }
}

// The second half of making a leader, run once the animator is loaded. The leader may have been
// destroyed by then, and the database and records are fetched anew. Any of them missing drops the
// leader, but a record saved earlier stays.
void InvaderSpawner::OnLeaderAnimator(engine::Handle<Invader> handle, engine::TemplatePtr animatorObject, int lv,
                                      int setListId, glm::vec3 spawnPosition, Character character,
                                      glm::vec3 standPosition, std::optional<glm::vec3> respawnPosition) {
  Invader* leader = handle.Get();
  if (!leader) return;
  const Game_Database* db = Database();
  InvaderInventory* inventory = InvaderRecords();
  const Worker_Data* workerData = db ? db->GetWorkerByType(Classes::Invader, SubClasses::None) : nullptr;
  if (!animatorObject || !animatorObject->animator || !db || !inventory || !workerData) {
    DropFailedLeader(leader);
    return;
  }
  leader->Initialize(workerData, Classes::Invader, workerData->overrideMoveSpeed, nullptr, SubClasses::None, 0.0f,
                     animatorObject->animator);
  if (Scene_Modes::isFocusInvader)
    if (Object_Buff* buff = leader->ObjectBuff())
      buff->AddMovementSpeedBuff(Object_Buff::BuffType::System, FOCUS_SPEED_BUFF, FOCUS_SPEED_BUFF_SECONDS, true, false,
                                 false);
  const InvaderSetListData& list = db->invaderSetListData;
  const AutoBattlerSetListData::Data* row = list.GetData(setListId);
  const int budget = list.GetMaxInvaderStar(lv);
  std::vector<Character> opponents;
  if (row) opponents = DrawOpponents(list, *row, budget, true);
  // Counted in a statement of its own because the call below moves the list away, and the order in
  // which arguments are evaluated is not fixed.
  const int drawn = static_cast<int>(opponents.size());
  // A saved group keeps its record: the draw is dropped.
  inventory->Add(lv, leader->id, standPosition, character, drawn, setListId, std::move(opponents), leader->rewardDatas);
  InvaderInventory::Data* record = inventory->GetData(leader->id);
  leader->HasData(record != nullptr);
  if (record) {
    // Fills the gaps in a saved record, in an order that matters: the row id must be usable before
    // the opponents are drawn from that row, and the opponents must be there before they are
    // counted. The redraw uses the record's own level, not the current one, and leaves out the
    // fixed part.
    if (record->character == Character::None) record->character = Character::SmallBoar;
    if (record->setListId <= 0) record->setListId = 1;
    if (record->opponents.empty()) {
      const AutoBattlerSetListData::Data* own = list.GetData(record->setListId);
      if (own) record->opponents = DrawOpponents(list, *own, list.GetMaxInvaderStar(record->lv), false);
    }
    if (record->opponentAmount <= 0) record->opponentAmount = static_cast<int>(record->opponents.size());
    if (!record->opponents.empty()) {
      // The list is copied: the record may move while the followers load.
      const std::vector<Character> pool = record->opponents;
      // The number of followers doesn't depend on opponentAmount. Each one is picked from the
      // whole list again, so the same character can come up more than once, and a list of one
      // gives identical followers.
      for (int k = 0; k < FOLLOWER_COUNT; ++k) {
        const Character pick = pool[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(pool.size())))];
        SpawnFollowerNow(leader, _invaderObject, spawnPosition, pick);
      }
    }
  }
  // A restored group already stands in its place, so the arrival step runs at once. A new group
  // walks there first and reaches OnMoved through the callback.
  if (respawnPosition) {
    OnMoved(leader);
  } else if (Object_Command* command = leader->ObjectCommand()) {
    engine::Handle<InvaderSpawner> self(this);
    command->Move(
        standPosition,
        [self](Worker* w) {
          if (InvaderSpawner* spawner = self.Get()) spawner->OnMoved(w);
        },
        Invader::MOVE_STOP_DISTANCE, leader);
  }
  Fog_Of_War_Temporary_Revealer_Ultilities::TurnOn(&leader->gameObject(), true, 0.0f, false);
  if (SFX_Controller* sfx = SFX_Controller::Instance.Get()) sfx->PlayLevelStart();
  // Counts the groups that got as far as a working leader, restored ones included.
  ++spawnedCount;
}

// Adds one follower near the leader's spawn point. Followers are kept in the leader's own list and
// not in _invaders, so they take no place under the cap and are destroyed along with their leader.
void InvaderSpawner::SpawnFollowerNow(Invader* leader, engine::TemplatePtr invaderObject, glm::vec3 spawnPosition,
                                      Character character) {
  if (!leader || !invaderObject) return;
  engine::GameObject* o = engine::TemplateLibrary::Instantiate(invaderObject.get(), &gameObject(), false);
  if (!o) return;
  // Two statements, so that x takes the first draw and z the second; as arguments of one call
  // their order would be open.
  const float x = Invader::RandomOffset();
  const float z = Invader::RandomOffset();
  o->transform().SetPosition(spawnPosition + glm::vec3(x, 0.0f, z));
  Invader* follower = o->GetComponent<Invader>();
  o->SetActive(true);
  if (!follower) return;
  // Put on the leader's list before the load starts, so that a group which leaves early also takes
  // along a follower whose animator has not arrived.
  leader->_follower.emplace_back(follower);
  if (engine::Collider* c = follower->Collider()) c->SetEnabled(false);
  const Game_Database* db = Database();
  const Worker_Data* workerData = db ? db->GetWorkerByType(Classes::Invader, SubClasses::None) : nullptr;
  if (!workerData) return;
  const AutoBattlerData* characterData = Record(character);
  if (!characterData) return;
  if (Object_Facing* facing = follower->ObjectFacing()) facing->isReverseFacing = characterData->isReverseFacing;
  GetAsset* loader = GetAsset::Instance.Get();
  if (!loader) return;
  engine::Handle<Invader> self(follower), chief(leader);
  loader->Load(
      [self, chief, workerData](engine::TemplatePtr t) {
        Invader* f = self.Get();
        if (!f || !t || !t->animator) return;
        f->Initialize(workerData, Classes::Invader, workerData->overrideMoveSpeed, nullptr, SubClasses::None, 0.0f,
                      t->animator);
        if (Scene_Modes::isFocusInvader)
          if (Object_Buff* buff = f->ObjectBuff())
            buff->AddMovementSpeedBuff(Object_Buff::BuffType::System, FOCUS_SPEED_BUFF, FOCUS_SPEED_BUFF_SECONDS, true,
                                       false, false);
        Fog_Of_War_Temporary_Revealer_Ultilities::TurnOn(&f->gameObject(), true, 0.0f, false);
        // The leader may have gone while the animator loaded, so the follower is tied to it only
        // if it still exists.
        if (Invader* l = chief.Get()) f->Setup(&l->gameObject());
        f->RedTint();
      },
      &characterData->runtimeAnimatorControllerAA, {}, true);
}

// Spends a star budget on characters. The fixed part is taken in order while at least 1 star is
// left, and its last entry may cost more than that: with a budget of 5 and three fixed characters
// of 2 stars, all three are taken, the budget ends at -1 and nothing random follows.
std::vector<Character> InvaderSpawner::DrawOpponents(const AutoBattlerSetListData& list,
                                                     const AutoBattlerSetListData::Data& row, int budget,
                                                     bool fixedPart) {
  std::vector<Character> out;
  int b = budget;
  if (fixedPart) {
    for (Character c : row.GetOpponentSetList(true)) {
      if (b < 1) break;
      out.push_back(c);
      if (const AutoBattlerData* r = Record(c)) b -= r->stars;
    }
  }
  // A row without characters draws nothing, rather than spinning on empty draws.
  if (row.GetOpponentSetList(false).empty()) return out;
  // Counts misfits over the whole draw, not in a row, so the loop ends even when no character fits
  // the stars that are left. The list may then cost less than the budget.
  int misfits = 0;
  while (b >= 1) {
    const Character c = row.GetRandomCharacter(list.higherChanceSpawnRates);
    const AutoBattlerData* r = Record(c);
    // With 3 stars left, a character of 2 is taken and leaves 1; another of 2 is a misfit and is
    // drawn again; one of 1 then uses up the budget.
    if (!r || r->stars > b) {
      if (++misfits >= MAX_MISFITS) break;
      continue;
    }
    out.push_back(c);
    b -= r->stars;
    // A zero-star record would never use the budget up.
    if (r->stars <= 0 && ++misfits >= MAX_MISFITS) break;
  }
  return out;
}

// The end of a leader's walk to its place, also called directly for a restored group. It opens the
// bubble, which starts the roaming, except for the group that was just fought.
void InvaderSpawner::OnMoved(Worker* w) {
  auto* leader = dynamic_cast<Invader*>(w);
  if (!leader) return;
  InvaderBubble* bubble = leader->GetInvaderBubble();
  if (!bubble) return;
  if (Scene_Modes::isFocusInvader && AutoBattler_Launch::invaderId == leader->id) {
    // The group just fought: the camera is on it as the village comes back.
    if (Camera_Lerp_To_Target* glide = Camera_Lerp_To_Target::Instance.Get())
      glide->LerpTo(leader->transform().Position(), 0.0f, {}, true);
    if (Camera_Lerp_Zoom* zoom = Camera_Lerp_Zoom::Instance.Get())
      zoom->Zoom(FOCUS_ZOOM, FOCUS_ZOOM_SECONDS, FOCUS_ZOOM_START, true);
    // The bubble stays shut for this group: Scare decides by the fight's result whether it opens
    // again or the group leaves.
    isReadyToFocus = true;
    return;
  }
  bubble->SetInvader(leader);
  bubble->ShowBubble(true);
}

// Falls back to the spawner's own position when no random place is found, so a group that is sent
// off has somewhere to walk to. The height is set to 0 in both cases.
glm::vec3 InvaderSpawner::ScareDestination() const {
  std::optional<glm::vec3> at = CalculateDistance::GetBasicRandomPosition();
  glm::vec3 p = at ? *at : transform().Position();
  p.y = 0.0f;
  return p;
}

void InvaderSpawner::ShowScareEmoji(Invader* leader) const {
  Emoji_Bubble* emoji = leader ? leader->EmojiBubble() : nullptr;
  if (!emoji) return;
  const Game_Database* db = Database();
  emoji->ShowEmoji(emoji_bubble::EmojiType::Dead2, {}, SCARE_EMOJI_SECONDS,
                   db ? db->GetEmojiIcon(emoji_bubble::EmojiType::Dead2) : nullptr, SCARE_EMOJI_LAYER, 0.0f,
                   SCARE_EMOJI_SCALE, 1.0f);
}

// Sweeps out handles whose leader no longer exists along with the one asked for.
void InvaderSpawner::RemoveLeader(Invader* leader) {
  std::erase_if(_invaders, [leader](const engine::Handle<Invader>& h) { return !h || h.Get() == leader; });
}

// Undoes a leader that could not be finished, with any followers it has. The records are not
// touched: a new group has none before OnLeaderAnimator adds it, and a saved group can be tried
// again at the next restore.
void InvaderSpawner::DropFailedLeader(Invader* leader) {
  if (!leader) return;
  RemoveLeader(leader);
  for (Invader* f : leader->Follower()) engine::Destroy(&f->gameObject());
  engine::Destroy(&leader->gameObject());
}

// Settles the fight that just ended for the group whose id is in AutoBattler_Launch. The focus
// flag is cleared first, even if no leader on the map has that id.
void InvaderSpawner::Scare(bool isPlayerWin) {
  Scene_Modes::isFocusInvader = false;
  Invader* fought = nullptr;
  for (Invader* leader : Invaders())
    if (leader->id == AutoBattler_Launch::invaderId) {
      fought = leader;
      break;
    }
  if (!fought) return;
  if (isPlayerWin) {
    // A roaming walk would take the group off its way out.
    if (InvaderBubble* bubble = fought->GetInvaderBubble()) bubble->ShowBubble(false);
    engine::Handle<InvaderSpawner> self(this);
    fought->Move(ScareDestination(), [self](Worker* w) {
      if (InvaderSpawner* spawner = self.Get()) spawner->OnScareMove(w);
    });
    ShowScareEmoji(fought);
    // Unlisted while it still walks away, so it no longer counts toward the cap. The object itself
    // lives on until OnScareMove destroys it.
    RemoveLeader(fought);
    ++scaredCount;
  } else if (InvaderBubble* bubble = fought->GetInvaderBubble()) {
    bubble->ShowBubble(true);
    bubble->SetInvader(fought);
  }
  // Cleared so that neither a later OnMoved nor another Scare takes this group for the one just
  // fought.
  AutoBattler_Launch::invaderId = 0;
}

// Sends a group off without a fight, on the map only. Its record is the caller's to remove: Spawn
// does so before the call, the overload without arguments after it.
void InvaderSpawner::ForceScare(Invader* invader) {
  if (!invader) return;
  if (Object_Command* command = invader->ObjectCommand()) {
    engine::Handle<InvaderSpawner> self(this);
    command->Move(
        ScareDestination(),
        [self](Worker* w) {
          if (InvaderSpawner* spawner = self.Get()) spawner->OnScareMove(w);
        },
        Invader::MOVE_STOP_DISTANCE, invader);
  }
  if (InvaderBubble* bubble = invader->GetInvaderBubble()) bubble->ShowBubble(false);
  ShowScareEmoji(invader);
  RemoveLeader(invader);
  ++scaredCount;
}

void InvaderSpawner::ForceScare() {
  std::vector<Invader*> leaders = Invaders();
  if (leaders.empty()) return;
  Invader* first = leaders.front();
  // Read before the group is sent off, so that removing the record doesn't depend on the leader
  // still being there afterwards.
  const int id = first->id;
  ForceScare(first);
  if (InvaderInventory* inventory = InvaderRecords()) inventory->Remove(id);
}

void InvaderSpawner::OnScareMove(Worker* w) {
  if (!w) return;
  SpawnParticle(w->transform().Position());
  // The followers go first, because the leader's list is the way to reach them.
  if (auto* invader = dynamic_cast<Invader*>(w))
    for (Invader* f : invader->Follower()) engine::Destroy(&f->gameObject());
  engine::Destroy(&w->gameObject());
}

void InvaderSpawner::OnGameStart() {
  Save* save = SaveStatic::Save();
  _isUnlock = save && std::find(save->unlockedFeatures.begin(), save->unlockedFeatures.end(),
                                Unlock_List::INVADER_LV1) != save->unlockedFeatures.end();
  // A restore that is still running is stopped before a new one starts, or both would spawn the
  // same saved groups.
  if (_respawn) StopRoutine(_respawn);
  _respawn = StartRoutine(Respawn());
}

// Stands the saved groups up again: loads the shared template, waits for it, walks a copy of the
// records through Spawn, clears out the beaten ones and lets Update run. isRespawning holds the
// timer back until the end.
engine::Routine InvaderSpawner::Respawn() {
  isRespawning = true;
  // Even with no records the component is switched on, so Update can begin once they exist.
  if (!InvaderRecords()) {
    isRespawning = false;
    SetEnabled(true);
    co_return;
  }
  if (GetAsset* loader = GetAsset::Instance.Get()) {
    engine::Handle<InvaderSpawner> self(this);
    loader->Load(
        [self](engine::TemplatePtr object) {
          if (InvaderSpawner* spawner = self.Get(); spawner && object) spawner->_invaderObject = object;
        },
        &invaderAA, {}, false);
  }
  // Waits up to LOAD_WAIT_ROUNDS rounds of one second each, and stops as soon as the template is
  // in. If it never comes the restore still goes on, and each Spawn then asks for the template
  // itself.
  for (int round = 0; round < LOAD_WAIT_ROUNDS && !_invaderObject; ++round) {
    float timer = 1.0f;
    while (timer > 0.0f && !_invaderObject) {
      co_await engine::WaitFrame{};
      timer = TimerUpdate::UpdateWithoutSpeedMultiplier(timer);
    }
  }
  // A copy: a group whose row has gone leaves the list while it is walked.
  struct Saved {
    int id;
    bool isDead;
    glm::vec3 standPosition;
    int setListId;
  };
  std::vector<Saved> saved;
  if (InvaderInventory* inventory = InvaderRecords())
    for (const InvaderInventory::Data& d : inventory->datas)
      saved.push_back({d.id, d.isDead, d.standPosition, d.setListId});
  for (const Saved& d : saved) {
    // Beaten groups are left out, except on the way back from a fight: then the group just fought
    // has to stand once more, so that Scare can send it off.
    if (d.isDead && !Scene_Modes::isFocusInvader) continue;
    Spawn(d.id, d.standPosition, false, d.setListId);
  }
  // The beaten records are kept while a fought group is still to be settled, and dropped at a
  // later restore. Walking from the back keeps the indexes ahead valid: with records 1 and 2 of
  // four beaten, 2 is erased first and 1 hasn't moved.
  if (!Scene_Modes::isFocusInvader)
    if (InvaderInventory* inventory = InvaderRecords())
      for (std::size_t k = inventory->datas.size(); k-- > 0;)
        if (inventory->datas[k].isDead) inventory->datas.erase(inventory->datas.begin() + static_cast<long>(k));
  isRespawning = false;
  SetEnabled(true);
}

// Nothing spawns yet. The raised flag stops the timer in Update until OnKingSpeechDone makes the
// level's first group; level 1 also opens the timer for the first time.
void InvaderSpawner::OnInvaderLvUnlocked(int lv) {
  switch (lv) {
    case 1:
      _isUnlock = true;
      _isInvaderLv1FirstSpawn = true;
      break;
    case 2:
      _isInvaderLv2FirstSpawn = true;
      break;
    case 3:
      _isInvaderLv3FirstSpawn = true;
      break;
    case 4:
      _isInvaderLv4FirstSpawn = true;
      break;
    case 5:
      _isInvaderLv5FirstSpawn = true;
      break;
    default:
      break;
  }
}

// Makes one group per raised flag, past the cap if need be. The group's level comes from
// CurrentLevel and not from the flag, so two flags raised together give two groups of the highest
// unlocked level.
void InvaderSpawner::OnKingSpeechDone() {
  for (bool* flag : {&_isInvaderLv1FirstSpawn, &_isInvaderLv2FirstSpawn, &_isInvaderLv3FirstSpawn,
                     &_isInvaderLv4FirstSpawn, &_isInvaderLv5FirstSpawn}) {
    if (!*flag) continue;
    *flag = false;
    Spawn(-1, std::nullopt, true, 0);
  }
}

void InvaderSpawner::RegisterSummary() {
  // The function runs when the summary is written, not now, so the spawner, the save and the
  // records are looked up then; any of them may be null, which gives zeros and empty lists.
  engine::RunSummary::Contribute("invaders", [] {
    std::string out;
    engine::json::Writer w(out);
    const Save* save = SaveStatic::Save();
    const InvaderInventory* records = InvaderRecords();
    InvaderSpawner* spawner = Instance.Get();
    w.BeginObject();
    w.Key("groupsByLevel");
    w.BeginArray();
    for (int lv = 1; lv <= MAX_LEVEL; ++lv) {
      long long n = 0;
      if (spawner)
        for (Invader* leader : spawner->Invaders())
          if (const InvaderInventory::Data* d = leader->Data(); d && d->lv == lv) ++n;
      // Only leaders with a record are counted by level, so these numbers can add up to less than
      // onMap while a group is still loading.
      w.Int(n);
    }
    w.EndArray();
    w.Key("onMap");
    w.Int(spawner ? static_cast<long long>(spawner->Invaders().size()) : 0);
    // Where each leader stands, for framing a look at the group.
    w.Key("leaders");
    w.BeginArray();
    if (spawner)
      for (Invader* leader : spawner->Invaders()) {
        const glm::vec3 at = leader->transform().Position();
        w.BeginObject();
        w.Key("x");
        w.Float(at.x);
        w.Key("z");
        w.Float(at.z);
        // Whether the fog still hides the ground it stands on.
        w.Key("inFog");
        w.Bool(!RenderTextureToTexture2D::IsGroundUncovered(at));
        w.EndObject();
      }
    w.EndArray();
    w.Key("timer");
    w.Float(records ? records->timeToSpawn : 0.0f);
    w.Key("wins");
    w.Int(save ? save->invaderWinCount : 0);
    w.Key("spawned");
    w.Int(spawnedCount);
    w.Key("sentOff");
    w.Int(scaredCount);
    // Every saved record, beaten ones included, whether or not its leader is on the map.
    w.Key("records");
    w.BeginArray();
    if (records)
      for (const InvaderInventory::Data& d : records->datas) {
        w.BeginObject();
        w.Key("id");
        w.Int(d.id);
        w.Key("lv");
        w.Int(d.lv);
        w.Key("setListId");
        w.Int(d.setListId);
        w.Key("isDead");
        w.Bool(d.isDead);
        w.Key("opponentAmount");
        w.Int(d.opponentAmount);
        w.Key("rewards");
        w.Int(static_cast<long long>(d.rewardDatas.size()));
        w.EndObject();
      }
    w.EndArray();
    w.EndObject();
    return out;
  });
}

}  // namespace thornveil
