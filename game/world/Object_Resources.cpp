/*
 * Runs a world node from its first look through its work stages to a stump or a finished building,
 * and on until it is cleaned away. A hit goes through Gathering, which adds damage, lets
 * VisualizeSprite turn it into _spriteState, and lets Drop pay the stages between _state (already
 * counted) and _spriteState (reached). Once the node is dead, Cleaning and VisualizeCleaning do
 * the same for the stump. Spawn and Initialize rebuild all this from the saved row found by UID(),
 * so the uid must not change while a node lives. Without a world save, stages are neither counted
 * nor paid.
 */
#include "game/world/Object_Resources.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/anim/Animator.hpp"
#include "engine/core/Random.hpp"
#include "engine/json/Json.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Color.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/IconWeight.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/data/Resources_Drop_Data.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/museum/MuseumBuffController.hpp"
#include "game/presentation/bubbles/Action_Timer.hpp"
#include "game/presentation/bubbles/Action_Timer_Pooling.hpp"
#include "game/presentation/effects/FlyEffectController.hpp"
#include "game/presentation/flow/Play_Scene_Controller.hpp"
#include "game/presentation/effects/Red_Sprite.hpp"
#include "game/presentation/effects/Resource_Scale_Animation.hpp"
#include "game/presentation/audio/SFX_Controller.hpp"
#include "game/presentation/effects/State_Change_Particle_Pooling.hpp"
#include "game/presentation/effects/Take_Damage_Animation.hpp"
#include "game/units/Object_Buff.hpp"
#include "game/world/Building_Node_Part.hpp"
#include "game/world/Fog_Of_War_Object_SetActive.hpp"
#include "game/world/Object_Resources_Action_Position.hpp"
#include "game/world/Object_Resources_Group.hpp"
#include "game/world/Object_Resources_Invisible_Built.hpp"
#include "game/world/Object_Resources_Obstacle.hpp"
#include "game/world/Object_Resources_Sprite_Changer.hpp"
#include "game/world/ResourceDropSpawner.hpp"
#include "game/world/Resource_Fire.hpp"
#include "game/world/SplitPileCalculation.hpp"
#include "game/world/StumpController.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

using namespace engine;
using worker_group::Classes;

namespace {

// Null when there is no data row or its state table is not set; callers take that as a node
// without stages.
const std::vector<Resource_State_Data>* Rows(const Object_Resources_Data* data) {
  if (!data) return nullptr;
  const Resources_State_Data* states = data->resources_State_Data.Get();
  return states ? &states->resource_State_Datas : nullptr;
}

// The classes whose nodes leave a stump and can be cleaned. For Builder and Farmer, dead means
// built or grown.
bool IsGathering(Classes c) { return c == Classes::Harvester || c == Classes::Miner || c == Classes::Woodcutter; }

// The integer part toward zero, kept inside 32 bits so a stray far position still names a node.
std::string Truncated(float v) {
  // Cuts toward zero, so 3.7 gives "3" and -3.7 gives "-3". The clamp must come before the cast,
  // because casting a value outside 32 bits is undefined.
  double t = std::trunc(static_cast<double>(v));
  t = std::clamp(t, static_cast<double>(std::numeric_limits<std::int32_t>::min()),
                 static_cast<double>(std::numeric_limits<std::int32_t>::max()));
  // A NaN passes through the clamp, as its comparisons are both false, so it is caught here and
  // becomes 0.
  if (std::isnan(t)) t = 0.0;
  return std::to_string(static_cast<std::int32_t>(t));
}

std::string ClassName(Classes c) { return std::string(json::EnumToName(c)); }

Scriptable_Object_Holder* Holder() { return DataHolder::Data(); }

Save::Data* WorldSave() {
  auto* holder = Holder();
  // While a save is loading there is none to use: callers then neither store nor pay, and a
  // half-read save is not touched.
  if (!holder || Scriptable_Object_Holder::isSaveLoading) return nullptr;
  return holder->SaveData();
}

const Game_Database* Database() {
  auto* holder = Holder();
  return holder ? holder->GameDatabase.get() : nullptr;
}

// A share added to 1: a bonus of 0.25 turns 10 damage into 12.5, and no museum means no bonus.
float DamageBonus(Classes c) {
  const MuseumBuffController* museum = MuseumBuffController::Instance;
  return museum ? museum->DamageBuffValue(c) : 0.0f;
}

// Keeps work between 0 and the largest float, so no infinity reaches the save; a sum that is NaN
// leaves the old value.
float AddClamped(float value, float add) {
  float r = value + add;
  if (std::isnan(r)) return value;
  return std::clamp(r, 0.0f, std::numeric_limits<float>::max());
}

}  // namespace

// Shared by all nodes and created on first use, so a subscriber does not depend on the order in
// which files are initialised.
Event<Object_Resources*>& Object_Resources::onResourceSync() {
  static Event<Object_Resources*> e;
  return e;
}
Event<Object_Resources*>& Object_Resources::onDead() {
  static Event<Object_Resources*> e;
  return e;
}
Event<Object_Resources*>& Object_Resources::onCleaned() {
  static Event<Object_Resources*> e;
  return e;
}
Event<Object_Resources*, Worker*, int, int>& Object_Resources::onStageDropped() {
  static Event<Object_Resources*, Worker*, int, int> e;
  return e;
}

Object_Resources::Object_Resources() : _objectBuff(std::make_unique<Object_Buff>()) {}
Object_Resources::~Object_Resources() = default;

// Only subscribes. The node spawns on the start event, or earlier when a marker spawns it
// directly.
void Object_Resources::Awake() {
  _isDamageOverTimeRegister = false;
  _subscriptions += World_Controller::onResourcesInit().Subscribe([this] { OnGameStart(); });
  _subscriptions += Play_Scene_Controller::onFocus().Subscribe([this] { OnGameFocus(); });
}

// The callbacks hold this, so they are released before the node goes, and the stump list drops its
// entry.
void Object_Resources::OnDestroy() {
  _subscriptions.Clear();
  _onDamageOverTime.Reset();
  if (auto* stumps = StumpController::Instance.Get()) stumps->DeleteStump(this);
}

// ---------------------------------------------------------------------------------------------
// Identity and saved row

const std::string& Object_Resources::UID() const {
  // A stamped uid wins over the position, so a node that carries one finds its saved row even
  // after it was moved.
  if (!old_uid_v1.empty()) return old_uid_v1;
  // Built once and kept, so position, class and data row have to be set before the first call. A
  // Woodcutter node at (12.9, 0, -3.2) becomes RES_Woodcutter_12_0_-3.
  if (_uid.empty()) {
    glm::vec3 p = transform().Position();
    std::string kind;
    if (object_Resources_Data) {
      if (object_Resources_Data->buildingsType == Object_Resources_Data::BuildingsType::Farm)
        kind = "_B";
      else if (object_Resources_Data->buildingsType == Object_Resources_Data::BuildingsType::Statue)
        kind = "_S";
    }
    _uid = "RES_" + ClassName(worker_Group_Type) + kind + "_" + Truncated(p.x) + "_" + Truncated(p.y) + "_" +
           Truncated(p.z);
  }
  return _uid;
}

// Stamping changes which saved row a node finds, so it is refused outside the map tool.
bool Object_Resources::IsOldUIDStampable(int version) {
  if (!isEditTimeTool) {
    Log::Warning("Old uids are stamped by the map tool only.");
    return false;
  }
  if (version != 1) {
    Log::Warning("Version:" + std::to_string(version) + " is not support right now.");
    return false;
  }
  return true;
}

void Object_Resources::SetOldUID(int version) {
  if (!IsOldUIDStampable(version)) return;
  glm::vec3 p = transform().Position();
  // Differs from UID() in two ways: z comes before y, and "_B" depends on the invisible-built
  // component instead of the row's type. The spot (12.9, 0, -3.2) ends in _12_-3_0.
  old_uid_v1 = "RES_" + ClassName(worker_Group_Type) +
               (gameObject().GetComponent<Object_Resources_Invisible_Built>() ? "_B" : "") + "_" + Truncated(p.x) +
               "_" + Truncated(p.z) + "_" + Truncated(p.y);
  Log::Info("Set old UID version:" + std::to_string(version) + ", old_uid_v1:" + old_uid_v1);
}

// Takes the text as given; an empty one puts UID() back on the position form.
void Object_Resources::SetOldUID(const std::string& oldUID, int version) {
  if (!IsOldUIDStampable(version)) return;
  old_uid_v1 = oldUID;
  Log::Info("Set old UID version:" + std::to_string(version) + ", old_uid_v1:" + old_uid_v1);
}

Save_Damaged_Resources* Object_Resources::DamagedList() const {
  Save::Data* w = WorldSave();
  return w ? &w->save_Damaged_Resources : nullptr;
}

// Points into the saved list. Storing or removing a row can move it, so fetch it again after such
// a call.
Save_Damaged_Resources::Data* Object_Resources::DamagedData() {
  Save_Damaged_Resources* list = DamagedList();
  return list ? list->GetData(UID()) : nullptr;
}

void Object_Resources::StoreRow(bool isForceUpdate) {
  if (Save_Damaged_Resources* list = DamagedList())
    list->StoreDamagedResources(UID(), _damage, _cleaningDamage, _state, isForceUpdate);
}

void Object_Resources::RemoveMeFromSave() {
  if (Save_Damaged_Resources* list = DamagedList()) list->RemoveFromList(UID());
}

// ---------------------------------------------------------------------------------------------
// Derived tests

bool Object_Resources::IsFarm() const {
  return object_Resources_Data && object_Resources_Data->buildingsType == Object_Resources_Data::BuildingsType::Farm;
}
bool Object_Resources::IsDecoration() const {
  return object_Resources_Data &&
         object_Resources_Data->buildingsType == Object_Resources_Data::BuildingsType::Decoration;
}
bool Object_Resources::IsSmallHouse() const {
  return object_Resources_Data && object_Resources_Data->objectSize == Object_Resources_Data::ObjectSize::Small;
}

bool Object_Resources::IsStatue() const {
  return object_Resources_Data && object_Resources_Data->buildingsType == Object_Resources_Data::BuildingsType::Statue;
}
// Marble rows carry the Copper type.
bool Object_Resources::IsMarble() const {
  return object_Resources_Data && object_Resources_Data->buildingsType == Object_Resources_Data::BuildingsType::Copper;
}

Pile* Object_Resources::GetPile() const { return building_Built ? building_Built.Part()->SitePile() : nullptr; }

Building_Node_Part* Object_Resources::PilePart() const {
  return building_Built ? building_Built.Part()->SitePilePart() : nullptr;
}

// Measured from the world's origin.
float Object_Resources::Distance() const { return glm::length(transform().Position()); }

bool Object_Resources::IsHadAnyWorkersWorkingOn() const {
  return object_Resources_Action_Position && object_Resources_Action_Position->IsAnyPositionUsing();
}

// A node that cannot be attacked reports itself as marked, and so does a building site whose pile
// is in use, whatever _isMarked holds.
bool Object_Resources::IsMarked() const {
  if (_isCannotBeAttack) return true;
  if (worker_Group_Type == Classes::Builder && building_Built && building_Built.Part()->IsPileUsing()) return true;
  return _isMarked;
}

// Marking also shows the node through the fog; unmarking does not hide it again. The group follows
// both ways.
void Object_Resources::IsMarked(bool value) {
  if (_isCannotBeAttack) return;
  _isMarked = value;
  if (value && fog_Of_War_Object_SetActive) fog_Of_War_Object_SetActive->SetRendererActive(true, true);
  if (_resourceGroup) _resourceGroup->IsWorking(value);
}

// ---------------------------------------------------------------------------------------------
// Start and spawn

void Object_Resources::OnGameStart() {
  if (!_isInitialized) Spawn(false, 0);
  _isInitialized = true;
}

void Object_Resources::Spawn(bool isReplenish, int spriteIndex) {
  // Spawns once: a node made by a marker has already spawned when the start event arrives.
  if (_isSpawned) return;
  // Removed first, so SpawnState2 finds no row and starts the node afresh.
  if (isReplenish) RemoveMeFromSave();
  if (worker_Group_Type == Classes::Farmer) {
    Save_Damaged_Resources::Data* row = DamagedData();
    int tier = row ? row->tier : 0;
    // The tier picks the data row and looks, and the hit points come from that row, so the rest of
    // the spawn waits in the callback.
    FarmUpdateLevelSprite(
        false, tier, [this](bool r, int i) { SpawnState2(r, i); }, isReplenish, spriteIndex);
  } else {
    SpawnState2(isReplenish, spriteIndex);
  }
  _isSpawned = true;
}

void Object_Resources::SpawnState2(bool isReplenish, int spriteIndex) {
  if (Save_Damaged_Resources::Data* row = DamagedData()) {
    float damage = row->damage;
    // The larger count is kept as already paid: 2 dropped and 3 credited stages give 3. It has to
    // be read before the row is zeroed, and the row zeroed before Initialize copies it.
    if (worker_Group_Type == Classes::Farmer) {
      // Plots come back unworked; farm work in progress is resumed by the farm itself.
      _farmStagesPaidBeforeLoad = std::max(row->currentDropped, row->creditedStages);
      row->damage = 0.0f;
      row->currentDropped = 0;
      row->creditedStages = 0;
      damage = 0.0f;
    }
    Initialize(damage, row, false, false, 0.0f);
    // The level first: the built count and the bed bubble read the building as it stands.
    if (building_Upgrade) building_Upgrade.Part()->OnNodeRestored(*this);
    if (building_Built) building_Built.Part()->OnNodeRestored(*this);
    if (house_Healing_Upgrade) house_Healing_Upgrade.Part()->OnNodeRestored(*this);
  } else {
    _farmStagesPaidBeforeLoad = 0;
    Initialize(0.0f, nullptr, false, false, 0.0f);
    if (IsGathering(worker_Group_Type)) {
      // A new node may start partly worked. A replenished one with index 0 stays whole.
      if (spriteIndex > 0 || !isReplenish) {
        // With no worker and no damage over time, Gathering plays no hit and leaves the drop to
        // the caller.
        Gathering(GetStartDamage(spriteIndex), nullptr, false);
        // Nobody worked the start stage: it counts as dropped, so no later hit pays for it.
        Drop(nullptr, false);
      }
      // Gathering stored the damage before the stage was counted; this saves the count. It also
      // gives an untouched node a row, so the next start does not roll its stage again.
      StoreRow(false);
    }
  }
  onResourceSync().Raise(this);
}

float Object_Resources::GetStartDamage(int spriteIndex) const {
  // One point past the stage's border: with 90 hit points, index 1 gives 31 and index 2 gives 61.
  if (spriteIndex > 0) return _maxHp / 3.0f * static_cast<float>(spriteIndex) + 1.0f;
  const auto* rows = Rows(object_Resources_Data);
  if (!rows) return 0.0f;
  float sum = 0.0f;
  for (const auto& row : *rows) {
    // A fresh draw per row. The first row that hits decides, and the hits of the rows before it
    // are the start damage: with 10 hits a row, stopping at the third gives 20.
    float r = Random::Value();
    if (r <= row.setToThisChance) return sum;
    sum += static_cast<float>(row.hitCount);
  }
  // No row hit, so the node starts whole, not with the full sum.
  return 0.0f;
}

// ---------------------------------------------------------------------------------------------
// Initialisation and looks

void Object_Resources::Sprites(std::vector<SpritePtr> looks) {
  // The given looks are kept aside because RebuildLooks replaces sprites and must start from these
  // again.
  _baseSprites = looks;
  sprites = std::move(looks);
  if (!sprites.empty()) SetSprite(sprites.front());
}

void Object_Resources::ReplaceLooks(std::vector<SpritePtr> looks) {
  if (looks.empty()) return;
  // Before the spawn it is enough to set them, since Initialize will spread them over the rows.
  if (!_isSpawned) {
    Sprites(std::move(looks));
    return;
  }
  _baseSprites = looks;
  sprites = std::move(looks);
  const auto* rows = Rows(object_Resources_Data);
  // Rebuilt by stage as the node's start rebuilds them.
  if (rows && !rows->empty()) {
    const int n = static_cast<int>(rows->size());
    // The same test as in Initialize; the two must stay in step or a swapped look would map to
    // other stages than a loaded one.
    if ((worker_Group_Type == Classes::Woodcutter && static_cast<int>(sprites.size()) <= n) ||
        worker_Group_Type == Classes::Miner || worker_Group_Type == Classes::Harvester)
      RebuildLooks(n);
  }
  // A cleaned node shows nothing, so its new looks are kept but not drawn.
  if (_isCleaned) return;
  // Only the looks change: the dead step already ran for this node.
  const int shown = std::clamp(IsDead() ? static_cast<int>(sprites.size()) - 1 : _spriteState, 0,
                               static_cast<int>(sprites.size()) - 1);
  SetSprite(sprites[static_cast<std::size_t>(shown)]);
}

void Object_Resources::RebuildLooks(int n) {
  // Always from the looks the template or pack gave: the current array may already be rebuilt
  // for another row count and hold fewer looks, or a stage look where the stump was.
  if (_baseSprites.size() < 4) {
    if (!_isFewLooksLogged) {
      Log::Warning(gameObject().Name() + " has " + std::to_string(_baseSprites.size()) +
                   " looks; a gathering node needs four (three stages and the stump). Its looks stay as they are.");
      _isFewLooksLogged = true;
    }
    return;
  }
  if (n <= 0) return;
  // Spreads three stage looks over the rows and keeps the last for the stump. With 7 rows m is 2:
  // rows 0 and 1 take look 0, rows 2 and 3 look 1, rows 4 and 5 look 2, row 6 the stump. Spare
  // rows take look 2.
  const int m = n / 3;
  std::vector<SpritePtr> out(static_cast<std::size_t>(n));
  for (int i = 0; i < n - 1; ++i)
    out[static_cast<std::size_t>(i)] = i < m ? _baseSprites[0] : (i < 2 * m ? _baseSprites[1] : _baseSprites[2]);
  out.back() = _baseSprites[3];
  sprites = std::move(out);
  SetSprite(sprites.front());
}

// Rebuilds the node in a fixed order: data row and looks, hit points, shown stage, saved counts,
// cleaning, obstacle. Each step reads what the earlier ones set.
void Object_Resources::Initialize(float damage, Save_Damaged_Resources::Data* saveData, bool isFromFarmUpgrade,
                                  bool isForce, float workPercentageLeft) {
  // A node whose cleaning has begun keeps its state; the catch-up on focus passes isForce to get
  // past this.
  if (_cleaningDamage > 0.0f && !isForce) return;
  // The row may move while the steps below write the save: keep what is read of it.
  std::optional<Save_Damaged_Resources::Data> saved;
  if (saveData) saved = *saveData;
  // The farm tier decides which rows give the hit points, so it comes first. When
  // FarmUpdateLevelSprite is the caller it has already done this.
  if (!isFromFarmUpgrade) FarmUpdateLevelSprite(false, -1, nullptr, false, 0);
  if (worker_Group_Type == Classes::Farmer && damage > 0.0f && fog_Of_War_Object_SetActive)
    fog_Of_War_Object_SetActive->SetRendererActive(true, true);
  _damage = damage;
  // A plot takes the damage passed in; the other classes take the saved value over it.
  if (saved && worker_Group_Type != Classes::Farmer) _damage = saved->damage;
  if (const auto* rows = Rows(object_Resources_Data); rows && !rows->empty()) {
    const int n = static_cast<int>(rows->size());
    if ((worker_Group_Type == Classes::Woodcutter && static_cast<int>(sprites.size()) <= n) ||
        worker_Group_Type == Classes::Miner || worker_Group_Type == Classes::Harvester)
      RebuildLooks(n);
    // The last row is the stump and gives the cleaning work; the others add up to the hit points.
    // Rows of 10, 10, 10 and 5 hits give _maxHp 30, _cleaningMaxHp 5 and _maxState 3.
    float hp = 0.0f;
    for (int i = 0; i < n - 1; ++i) hp += static_cast<float>((*rows)[static_cast<std::size_t>(i)].hitCount);
    _maxHp = hp;
    _cleaningMaxHp = static_cast<float>(rows->back().hitCount);
    _state = 0;
    _maxState = n - 1;
  }
  // This asks for the uid, which may fix it for good, so the node must already stand in its place.
  gameObject().SetName(UID());
  _spriteState = 0;
  _maxState = std::max(_maxState, 0);
  if (workPercentageLeft > 0.0f) {
    // The argument is the share still to do: 0.25 of 40 hit points sets the damage to 30.
    _damage = _maxHp - _maxHp * workPercentageLeft;
    VisualizeSprite();
    if (sub_SpriteRenderer && _spriteState != 0 && _spriteState != 5) {
      sub_SpriteRenderer->gameObject().SetActive(false);
      sub_SpriteRenderer->gameObject().SetActive(true);
    }
    if (worker_Group_Type == Classes::Farmer) {
      // A resumed plot has dropped what was paid for before the load, not what its growth
      // shows: stages nobody was paid for drop at its next hit, paid ones never again.
      _state = std::clamp(_farmStagesPaidBeforeLoad, 0, _maxState);
    } else {
      Drop(nullptr, false);
    }
  } else {
    VisualizeSprite();
  }
  // The saved counts come last and replace what the redraw or Drop set, so stages crossed but not
  // yet counted stay owed.
  if (saved) {
    _state = saved->currentDropped;
    _cleaningDamage = saved->damageCleaning;
  }
  // Cleans the node away again if its saved cleaning work was complete. With no worker given it
  // pays nothing.
  VisualizeCleaning(nullptr, false);
  if (object_Resources_Obstacle) {
    // IsDead means built for a site, which blocks from then on; a gathering node blocks until it
    // is dead.
    bool isSite = worker_Group_Type == Classes::Builder || worker_Group_Type == Classes::Farmer;
    // A stump, and a stump cleaned away, never block: also when they come back from the save.
    SetObstacle(isSite ? IsDead() : !(IsGathering(worker_Group_Type) && IsDead()));
    if (object_Resources_Data) object_Resources_Obstacle->SetSizeByLevel(object_Resources_Data->level);
  }
}

// Gives a plot the data row and looks of its farm's tier; -1 asks for the tier saved with the farm
// site. Nodes of other classes skip to the refresh and the callback.
void Object_Resources::FarmUpdateLevelSprite(bool isRefreshSprite, int tier,
                                             const std::function<void(bool, int)>& callback, bool isReplenish,
                                             int spriteIndex) {
  if (worker_Group_Type == Classes::Farmer && sprite_Changer) {
    Object_Resources* site = object_Resources_Invisible_Built ? object_Resources_Invisible_Built->Self() : nullptr;
    if (!site) {
      // A plot linked to no farm site has no tier to take; it still spawns as it is.
      if (!_isFarmTierLogged)
        Log::Warning(gameObject().Name() + ": farm plot without a farm site keeps its row and looks.");
      _isFarmTierLogged = true;
    } else {
      bool show = true;
      if (Save_Damaged_Resources::Data* siteRow = site->DamagedData()) {
        if (tier == -1) tier = siteRow->tier;
      } else if (tier == -1) {
        // A site with no saved row counts as tier 0, and the looks stay as they are.
        tier = 0;
        show = false;
      }
      if (show) sprite_Changer->UseSpritePack(tier, -1);
      const Game_Database* db = Database();
      if (db && tier >= 0 && static_cast<std::size_t>(tier) < db->farmDatas.size()) {
        // Points into the database's own list, where the tier is the index.
        object_Resources_Data = &db->farmDatas[static_cast<std::size_t>(tier)];
      } else {
        if (!_isFarmTierLogged)
          Log::Warning(gameObject().Name() + ": farm tier " + std::to_string(tier) +
                       " has no farm row; the plot keeps its row.");
        _isFarmTierLogged = true;
      }
    }
  }
  // Passing true tells Initialize that the tier is already chosen, so it does not come back here.
  if (isRefreshSprite) {
    Initialize(0.0f, DamagedData(), true, false, 0.0f);
    VisualizeSprite();
  }
  // Called even when no tier was found, because Spawn leaves the rest of its work to it.
  if (callback) callback(isReplenish, spriteIndex);
}

void Object_Resources::SetSprite(const SpritePtr& sprite) {
  if (sub_SpriteRenderer) {
    if (!sprite) sub_SpriteRenderer->gameObject().SetActive(false);
    // When the second renderer already carries this look, it is switched on and the main one is
    // emptied, so the look is not drawn twice. Sprites are compared by name, or by key when the
    // name is empty.
    if (sprite && sub_SpriteRenderer->spriteKey == (sprite->name.empty() ? sprite->key : sprite->name)) {
      if (spriteRenderer) spriteRenderer->spriteKey.clear();
      _shownSprite = nullptr;
      sub_SpriteRenderer->gameObject().SetActive(true);
      FireSpriteChangeEvent();
      return;
    }
  }
  _shownSprite = sprite;
  if (spriteRenderer) spriteRenderer->ShowSprite(sprite.get());
  FireSpriteChangeEvent();
}

// The sprite passed is null while the second renderer shows the look; the stage number still
// holds.
void Object_Resources::FireSpriteChangeEvent() { onSpriteChange.Raise(_shownSprite, _spriteState); }

void Object_Resources::SetObstacle(bool on) {
  if (object_Resources_Obstacle) object_Resources_Obstacle->TurnOnOff(on);
}

// Works out the look from _damage alone, so it serves hits, loads and healing alike. It does not
// pay; Drop later compares _spriteState with _state.
void Object_Resources::VisualizeSprite() {
  const auto* rows = Rows(object_Resources_Data);
  const int n = rows ? static_cast<int>(rows->size()) : 0;
  const int last = static_cast<int>(sprites.size()) - 1;
  if (_damage < _maxHp) {
    _spriteState = 0;
    float d = _damage;
    // Takes the rows' hits off the damage one after another. With rows of 10, 10, 10 and 5, damage
    // 25 passes two rows, the 5 left do not fill the third, and _spriteState is 2. The stump row
    // is left out.
    for (int i = 0; i <= n - 2; ++i) {
      if (i < (n - 1) - _maxState) continue;
      const float hit = static_cast<float>((*rows)[static_cast<std::size_t>(i)].hitCount);
      if (d < hit) break;
      _spriteState = std::max(0, std::min(_spriteState + 1, last));
      d -= hit;
      if (d <= 0.0f) break;
    }
    // Without sprites last is -1, so nothing is drawn.
    if (_spriteState <= last) SetSprite(sprites[static_cast<std::size_t>(_spriteState)]);
    return;
  }
  // Dead: runs on every redraw, so a load restores the flag, the built farm and the stump.
  if (Save_Damaged_Resources* list = DamagedList()) list->MarkAsDead(UID());
  if (worker_Group_Type == Classes::Farmer)
    if (Save::Data* w = WorldSave()) {
      // The list is searched first because this runs on each redraw of a grown plot and must not
      // add it twice.
      auto& built = w->farm_Inventory.builtFarms;
      if (std::find(built.begin(), built.end(), UID()) == built.end()) built.push_back(UID());
    }
  if (take_Damage_Animation) {
    // A stump keeps its hit animation until it is cleaned, as cleaning plays it too. A building
    // stops when it has no upgrade part or has reached level 2.
    bool isBuilder = worker_Group_Type == Classes::Builder;
    if ((!isBuilder && _isCleaned) ||
        (isBuilder && (!building_Upgrade || building_Upgrade.Part()->BuildingLevel() >= 2)))
      take_Damage_Animation->ForceStop();
  }
  _spriteState = std::max(last, 0);
  if (last >= 0) SetSprite(sprites.back());
  // Right for a finished building or plot; gathering nodes are switched off again just below.
  SetObstacle(true);
  if (IsGathering(worker_Group_Type)) {
    SetObstacle(false);  // a stump does not block
    // Portals and buildings that can be upgraded are not listed as stumps.
    if (!portal && !building_Upgrade)
      if (auto* stumps = StumpController::Instance.Get()) stumps->AddStump(this);
  }
  // Raised on each redraw of a dead node, a load included, so a listener must cope with hearing of
  // the same node again.
  onDead().Raise(this);
}

// ---------------------------------------------------------------------------------------------
// Work

void Object_Resources::PlayTakeDamage() {
  if (take_Damage_Animation) take_Damage_Animation->PlayTakeDamage(false, Take_Damage_Animation::AnimationType::Normal);
}

// The order matters: damage, then the shown stage, then the drops, then the save, as each step
// uses the one before.
void Object_Resources::Gathering(float damage, Worker* worker, bool isDamageOverTime) {
  if (_isCannotBeAttack) return;
  if (worker || isDamageOverTime) PlayTakeDamage();
  _damage = AddClamped(_damage, damage * (1.0f + DamageBonus(worker_Group_Type)));
  VisualizeSprite();
  // Start damage arrives with neither a worker nor the flag, and so pays nothing here.
  if ((worker || isDamageOverTime) && object_Resources_Data && object_Resources_Data->MaxDrop() > 0)
    Drop(worker, isDamageOverTime);
  // Stored after Drop, so damage and counted stages reach the save together.
  if (WorldSave()) {
    StoreRow(false);
    onHit.Raise();
  }
}

// Pays the stages between the counted and the shown one. A big hit can cross several, and the loop
// pays them one by one: _state 0 and _spriteState 2 make two rounds.
void Object_Resources::Drop(Worker* worker, bool isDamageOverTime) {
  _droppedPositions.clear();
  // Most hits end no stage: they cost no look-up of the saved row.
  const int steps = _spriteState - _state;
  if (steps <= 0 || _state >= _maxState) return;
  const Game_Database* db = Database();
  // Returns before _state moves, so stages crossed without a save or database stay owed.
  if (!db || !WorldSave()) return;
  const auto* rows = Rows(object_Resources_Data);
  // Stages the time-away replay already paid for drop nothing again.
  const Save_Damaged_Resources::Data* row = DamagedData();
  const int credited = row ? row->creditedStages : 0;
  for (int s = 0; s < steps && _state < _maxState; ++s) {
    const int stage = _state;
    // The row that pays for this stage. With 4 looks and _maxState 3 it equals _state; with one
    // look fewer it lies one row lower, held at 0 or above.
    const int k = std::clamp(_state + static_cast<int>(sprites.size()) - _maxState - 1, 0, _maxState);
    // Counted before the tests below, so a stage skipped as credited or unworked is not paid by a
    // later hit.
    ++_state;
    if (stage < credited) continue;
    AdditionalDropStateChange(worker, k, isDamageOverTime);
    AdditionalBonusDropStateChange(worker, isDamageOverTime);
    if (!worker && !isDamageOverTime) continue;
    const bool isRow = rows && static_cast<std::size_t>(k) < rows->size();
    int amount = 0;
    if (worker_Group_Type != Classes::Builder && isRow) amount = (*rows)[static_cast<std::size_t>(k)].dropQuantity;
    if (amount > 0) {
      // The last stage adds the bonus. The data row exists here, because a positive amount can
      // only have come from its rows.
      if (_state >= _maxState) amount += object_Resources_Data->bonusDrop();
      onStageDropped().Raise(this, worker, k, amount);
      // A uid that names no record: the stage is counted and nothing falls.
      if (const Resources_Drop_Data* record =
              db->GetResourcesDrop((*rows)[static_cast<std::size_t>(k)].dropResourceUID)) {
        if (SFX_Controller* sfx = SFX_Controller::Instance.Get()) sfx->PlayItemDrop(transform().Position());
        if (worker) {
          const int piles = DropOnGround(worker, amount, record, false);
          // Only a main drop's piles count against a gathering job's budget.
          if (ResourceDropSpawner::onMainDropLaid) ResourceDropSpawner::onMainDropLaid(worker, piles);
        } else if (!_isFakeResource) {
          // Damage over time has no worker to carry the goods, so they go straight into storage.
          StoreDrop(amount, record);
        }
        if (!sub_SpriteRenderer)
          if (auto* puffs = State_Change_Particle_Pooling::Instance.Get()) puffs->Spawn(transform().Position(), 1.0f);
      }
    }
    // A farm stage that yields nothing still shows its change with a puff.
    if (amount <= 0 && worker_Group_Type == Classes::Farmer)
      if (auto* puffs = State_Change_Particle_Pooling::Instance.Get()) puffs->Spawn(transform().Position(), 1.0f);
  }
}

// Null means nothing falls: an index outside the rows, a row without a second drop, a failed roll
// or an unknown uid.
const Resources_Drop_Data* Object_Resources::RollAdditionalDrop(int index) const {
  const auto* rows = Rows(object_Resources_Data);
  const Game_Database* db = Database();
  if (!rows || !db || index < 0 || static_cast<std::size_t>(index) >= rows->size()) return nullptr;
  const Resource_State_Data& r = (*rows)[static_cast<std::size_t>(index)];
  // Tested before the roll, so a row without a second drop uses up no random number.
  if (r.additionalDrop01Chance <= 0.0f || r.additionalDrop01Amount <= 0 || r.additionalDrop01.empty()) return nullptr;
  if (Random::Value() > r.additionalDrop01Chance) return nullptr;
  return db->GetResourcesDrop(r.additionalDrop01);
}

void Object_Resources::AdditionalDropStateChange(Worker* worker, int index, bool isDamageOverTime) {
  if (!worker && !isDamageOverTime) return;
  const Resources_Drop_Data* record = RollAdditionalDrop(index);
  if (!record) return;
  // A record was found, so the rows exist and the index lies inside them.
  const int amount = (*Rows(object_Resources_Data))[static_cast<std::size_t>(index)].additionalDrop01Amount;
  // Even a god power's node pays its second drop into storage.
  if (worker)
    DropOnGround(worker, amount, record, false);
  else
    StoreDrop(amount, record);
}

void Object_Resources::AdditionalBonusDropStateChange(Worker* worker, bool isDamageOverTime) {
  if (!worker && !isDamageOverTime) return;
  const MuseumBuffController* museum = MuseumBuffController::Instance;
  // Without a museum the chance is -1, below any draw, so no bonus falls.
  const float chance = museum ? museum->BonusDropBuffValue(worker_Group_Type) : -1.0f;
  if (Random::Value() > chance) return;
  const auto* rows = Rows(object_Resources_Data);
  const Game_Database* db = Database();
  if (worker_Group_Type == Classes::Builder || !rows || rows->empty() || !db) return;
  // The bonus is one item of the first row's resource, whichever stage was just crossed.
  const Resources_Drop_Data* record = db->GetResourcesDrop(rows->front().dropResourceUID);
  if (!record) return;
  if (!worker) {
    StoreDrop(1, record);
    return;
  }
  DropOnGround(worker, 1, record, true);
  if (ResourceDropSpawner::onBonusDropLaid) ResourceDropSpawner::onBonusDropLaid(worker);
}

void Object_Resources::AdditionalDropStumpCleaned(Worker* worker, bool isDamageOverTime) {
  if (!worker && !isDamageOverTime) return;
  const auto* rows = Rows(object_Resources_Data);
  if (!rows || rows->empty()) return;
  // The stump is the last row; its second drop is rolled here and not by the work stages.
  const int last = static_cast<int>(rows->size()) - 1;
  const Resources_Drop_Data* record = RollAdditionalDrop(last);
  if (!record || !WorldSave()) return;
  if (SFX_Controller* sfx = SFX_Controller::Instance.Get()) sfx->PlayItemDrop(transform().Position());
  const int amount = (*rows)[static_cast<std::size_t>(last)].additionalDrop01Amount;
  if (worker)
    DropOnGround(worker, amount, record, false);
  else
    StoreDrop(amount, record);
}

// Asks for the spot at index -1 first, then for a random one. A node without action positions
// drops at its own place.
glm::vec3 Object_Resources::GetRandomActionPositionForDropResources() const {
  if (const Object_Resources_Action_Position* spots = object_Resources_Action_Position.Get()) {
    if (std::optional<glm::vec3> at = spots->GetPositionByIndex(-1)) return *at;
    return spots->GetRandomPosition();
  }
  return transform().Position();
}

int Object_Resources::DropOnGround(Worker* worker, int amount, const Resources_Drop_Data* record, bool isBonus) {
  SplitPileCalculation::Piles piles{};
  const int count = SplitPileCalculation::Calculate(amount, piles);
  FloorDropHelper* floor = ResourceDropSpawner::CurrentFloorDropHelper();
  const glm::vec3 source = transform().Position();
  for (int i = 0; i < count; ++i) {
    // The positions laid so far go into both calls, so the piles of one drop can keep apart.
    const glm::vec3 ground =
        ResourceDropSpawner::RandomDropPosition(GetRandomActionPositionForDropResources(), _droppedPositions);
    ResourceDropSpawner::Spawn(i, piles[static_cast<std::size_t>(i)], record, nullptr, this, _droppedPositions, worker,
                               floor, source, ground, nullptr, isBonus);
  }
  // The count of piles, not of items: Drop reports it against the worker's job.
  return count;
}

void Object_Resources::StoreDrop(int amount, const Resources_Drop_Data* record) {
  Save::Data* world = WorldSave();
  if (!world || !record || amount <= 0) return;
  // Stored before the effect, which may show nothing, so the goods arrive even when the node is
  // out of view.
  world->inventory.StorageStore(amount, record->currency_Type);
  const thornveil::Save* save = SaveStatic::Save();
  FireParticle(amount, record->currency_Type,
               record->GetIcon(save ? save->currentWorld : 0, icon_element::IconWeight::icon));
}

void Object_Resources::FireParticle(int quality, CurrencyType currencyType, SpritePtr sprite) {
  if (spriteRenderer && !spriteRenderer->IsVisible()) return;
  FlyEffectController* fly = FlyEffectController::Instance.Get();
  Camera* camera = Camera::Main();
  if (!fly || !camera) return;
  // The cap limits the icons that fly; the amount stored above is not cut.
  fly->FireSpecificIcon(std::move(sprite), camera->WorldToScreenPoint(transform().Position()),
                        static_cast<float>(std::clamp(quality, 0, FlyEffectController::DEFAULT_MAXIMUM_PARTICLE_BURST)),
                        currencyType);
}

void Object_Resources::Cleaning(float dmg, Worker* worker, bool isDamageOverTime) {
  // Gathering works without a save, but cleaning does not: its end is recorded in the saved row.
  if (_isCannotBeAttack || !WorldSave()) return;
  if (worker || isDamageOverTime) PlayTakeDamage();
  _cleaningDamage = AddClamped(_cleaningDamage, dmg * (1.0f + DamageBonus(worker_Group_Type)));
  // Stored first, so the row exists when VisualizeCleaning looks for it to set its marks.
  StoreRow(false);
  VisualizeCleaning(worker, isDamageOverTime);
  onHit.Raise();
}

void Object_Resources::VisualizeCleaning(Worker* worker, bool isDamageOverTime) {
  // Less than the stump row's hits, so there is nothing to show yet.
  if (_cleaningDamage < _cleaningMaxHp) return;
  const bool isBuilder = worker_Group_Type == Classes::Builder;
  if (take_Damage_Animation && (!isBuilder || (building_Upgrade && building_Upgrade.Part()->BuildingLevel() >= 2)))
    take_Damage_Animation->ForceStop();
  if (IsGathering(worker_Group_Type)) {
    // The stump drop is rolled once in a node's life, however often the row is cleaned or read.
    if (Save_Damaged_Resources::Data* row = DamagedData(); row && !row->isGemStumpRandomize) {
      // Set before the roll, so a roll that gives nothing, or finds no one to pay, is not
      // repeated.
      row->isGemStumpRandomize = true;
      _droppedPositions.clear();
      AdditionalDropStumpCleaned(worker, isDamageOverTime);
    }
    if (Save_Damaged_Resources* list = DamagedList()) list->MarkAsClean(UID());
  }
  if (auto* stumps = StumpController::Instance.Get()) stumps->DeleteStump(this);
  if (fog_Of_War_Object_SetActive) fog_Of_War_Object_SetActive->isForceHide = true;
  _isCleaned = true;
  if (auto* puffs = State_Change_Particle_Pooling::Instance.Get()) puffs->Spawn(transform().Position(), 1.0f);
  _spriteState = std::max(static_cast<int>(sprites.size()) - 1, 0);
  // A finished building keeps its picture; other nodes disappear.
  if (!isBuilder && spriteRenderer) spriteRenderer->SetEnabled(false);
  SetObstacle(false);
  onCleaned().Raise(this);
  onClean.Raise(this);
  gameObject().SetName("(Cleaned)" + gameObject().Name());
  // A node that burned until it was cleaned must stop burning: its fire object ends it when there
  // is one, otherwise the debuff is cleared directly.
  if (_resourceSense)
    _resourceSense->ForceExtinguish();
  else
    RemoveDamageOverTimeDebuff();
}

// Clears the damage and the paid stages in the node and in its row, so that regrowth pays again.
// Without isCallInitialize the looks stay until the next redraw.
void Object_Resources::Revive(bool isCallInitialize) {
  _damage = 0.0f;
  _farmStagesPaidBeforeLoad = 0;
  if (Save_Damaged_Resources::Data* row = DamagedData()) {
    row->currentDropped = 0;
    row->creditedStages = 0;
    row->damage = 0.0f;
  }
  if (isCallInitialize) Initialize(0.0f, nullptr, false, false, 0.0f);
}

// ---------------------------------------------------------------------------------------------
// Fire and rain

void Object_Resources::AddDamageOverTimeDebuff(int buffType, float damageOverTime, float damageOverTimeFrequency,
                                               float timer) {
  _objectBuff->AddDamageOverTimeDebuff(static_cast<Object_Buff::BuffType>(buffType), damageOverTime,
                                       damageOverTimeFrequency, timer);
  // Subscribed once for the node's life; a second subscription would deal each tick twice.
  if (!_isDamageOverTimeRegister) {
    _isDamageOverTimeRegister = true;
    _onDamageOverTime = _objectBuff->onDamageOverTime.Subscribe(
        [this](float damage, bool isTimeOut) { OnDamageOverTimeDamaged(damage, isTimeOut); });
  }
  _isDamageOverTimeUpdating = true;
  // Update switches itself off when no debuff is left, so a new one has to wake it.
  SetWantsUpdate(true);
}

void Object_Resources::RemoveDamageOverTimeDebuff() { _objectBuff->ClearDamageOverTimeDebuff(); }

void Object_Resources::Update() {
  // Only a burning node does work per frame: the others sleep until a fire or rain starts.
  if (!_isDamageOverTimeUpdating) {
    SetWantsUpdate(false);
    return;
  }
  if (_objectBuff->Buffs().empty()) {
    _isDamageOverTimeUpdating = false;
    SetWantsUpdate(false);
    return;
  }
  _objectBuff->OnUpdate();
}

void Object_Resources::OnDamageOverTimeDamaged(float damageOverTime, bool /*isTimeOut*/) {
  // A tick can still arrive after the cleaning; it ends the fire and does no more damage.
  if (_isCleaned) {
    if (_resourceSense)
      _resourceSense->ForceExtinguish();
    else
      RemoveDamageOverTimeDebuff();
    return;
  }
  // The same fire first works the node down and then clears its stump. Passing true with no worker
  // sends the drops into storage.
  if (!IsDead())
    Gathering(damageOverTime, nullptr, true);
  else
    Cleaning(damageOverTime, nullptr, true);
}

void Object_Resources::Heal(float distanceFromGodPower) { Heal(distanceFromGodPower, Random::Value()); }

// A damaged node heals whatever the draw is; a whole one grows only when the draw is at most
// RAIN_GROW_CHANCE. The draw is a parameter, so a caller can fix the outcome.
void Object_Resources::Heal(float distanceFromGodPower, float draw) {
  if (_isCleaned) return;
  const bool isHeal = _damage > 0.0f;
  if (!isHeal && draw > RAIN_GROW_CHANCE) return;
  if (!Holder() || !WorldSave()) return;
  // The node and its save are healed at once and only the looks wait, so a save made during the
  // delay already holds the healed node.
  HealNow();
  // Farther nodes change later, as if the rain spread outward; a negative distance counts as 0.
  const float delay = std::max(distanceFromGodPower, 0.0f) * RAIN_DELAY_PER_DISTANCE;
  if (isHeal)
    Invoke("HealColorFading", delay, [this] { HealColorFading(); });
  else
    Invoke("IncreaseLevelColorFading", delay, [this] { IncreaseLevelColorFading(); });
}

void Object_Resources::HealNow() {
  _damage = 0.0f;
  _cleaningDamage = 0.0f;
  _state = 0;
  // A node grown back whole owes every stage again, whatever the replay paid of its last life.
  if (Save_Damaged_Resources::Data* row = DamagedData()) row->creditedStages = 0;
  // Forced, because the values go down here, while work makes them rise.
  StoreRow(true);
}

namespace {
void PopAndFade(Object_Resources& node) {
  // The pop needs no database, so it comes before the return; the fade takes its colour from
  // there.
  if (node._resourceScaleAnimation) node._resourceScaleAnimation->DelaySpawn(0.0f);
  const Game_Database* db = Database();
  if (!db) return;
  if (auto* tint = node.gameObject().GetComponentInChildren<Red_Sprite>(true)) {
    const Color& c = db->waterThrowColor;
    tint->PlayFadeColor(glm::vec4(c.r, c.g, c.b, c.a), Object_Resources::RAIN_FADE_SECONDS, std::nullopt, true);
  }
}
}  // namespace

void Object_Resources::HealColorFading() {
  // The healed looks were held back until the delay ended and are drawn together with the pop.
  VisualizeSprite();
  PopAndFade(*this);
}

void Object_Resources::IncreaseLevelColorFading() {
  PopAndFade(*this);
  // A row with no next level keeps its row: the node still freshens, it does not change kind.
  if (const Game_Database* db = Database())
    if (const Object_Resources_Data* upper = db->GetUpperLevelDatabase(object_Resources_Data))
      object_Resources_Data = upper;
  if (sprite_Changer) {
    const thornveil::Save* save = SaveStatic::Save();
    const int world = save ? save->currentWorld : 0;
    int pack = 0;
    // Draws again until the pack differs from the current world's number.
    do pack = Random::Range(0, 3);
    while (pack == world);
    sprite_Changer->UseSpritePack(pack, -1);
  }
  Spawn(true, 0);
}

void Object_Resources::OnGameFocus() {
  Save_Damaged_Resources::Data* row = DamagedData();
  // Buildings and farm plots are left out; the others catch up with a row that moved on while the
  // game was away.
  if (!row || building_Built || worker_Group_Type == Classes::Farmer) return;
  if (gameObject().GetComponent<Object_Resources_Invisible_Built>() && IsDead()) return;
  // Acts only when the save is ahead of the node: saved damage 20 against 12 is taken over, 12
  // against 12 is not.
  if (!(row->damage > _damage) && !(row->damageCleaning > _cleaningDamage)) return;
  // The catch-up pays nothing: State keeps the saved count, so the next worker hit drops the
  // stages the time away crossed.
  Initialize(row->damage, row, false, true, 0.0f);
}

// ---------------------------------------------------------------------------------------------
// Bubble and animation

glm::vec3 Object_Resources::GetBubblePosition() const {
  glm::vec3 p = transform().Position();
  // Height on the screen runs along z; a dead node lifts its bubble by 2 more.
  p.z += actionProcessHeight + (IsDead() ? 2.0f : 0.0f);
  return p;
}

Action_Timer* Object_Resources::ActionTimer() const { return _actionTimer.Get(); }

void Object_Resources::SetupActionTimerBubble(bool isOn, std::optional<glm::vec3> overridePosition) {
  if (isOn) {
    // A node in a group shows no bubble of its own.
    if (_resourceGroup) return;
    // A bubble already held is kept, so turning it on twice does not take a second from the pool.
    if (!_actionTimerObject)
      if (auto* pool = Action_Timer_Pooling::Instance.Get())
        if (GameObject* bubble = pool->GetObjectFromPool()) {
          _actionTimerObject = Handle<GameObject>(bubble);
          _actionTimer = Handle<Action_Timer>(bubble->GetComponentInChildren<Action_Timer>(true));
          bubble->SetActive(true);
          bubble->transform().SetPosition(GetBubblePosition());
        }
    // Outside the pool branch, so a bubble already shown moves as well.
    if (overridePosition && _actionTimerObject) _actionTimerObject->transform().SetPosition(*overridePosition);
    return;
  }
  if (GameObject* bubble = _actionTimerObject.Get()) {
    bubble->SetActive(false);
    if (auto* pool = Action_Timer_Pooling::Instance.Get()) pool->Return(bubble);
  }
  // Forgotten once returned, since the pool may hand the bubble to another node that this one must
  // not move.
  _actionTimerObject.Reset();
  _actionTimer.Reset();
}

void Object_Resources::SetActiveAnimation(bool isActive) {
  if (!take_Damage_Animation) return;
  GameObject& target = take_Damage_Animation->gameObject();
  auto* animator = target.GetComponent<Animator>();
  // Added on first use and then kept, so later calls just switch it. Without a valid key it has no
  // controller to play.
  if (!animator) {
    animator = target.AddComponent<Animator>();
    if (object_Resources_Data && object_Resources_Data->active_animator.RuntimeKeyIsValid()) {
      auto controller = std::make_shared<AnimatorController>();
      controller->key = object_Resources_Data->active_animator.runtimeKey;
      animator->runtimeAnimatorController = controller;
    }
  }
  animator->SetEnabled(isActive);
}

void Object_Resources::MarkAsUpgradable() {
  if (building_Upgrade) building_Upgrade.Part()->MarkAsUpgradable();
}

}  // namespace thornveil
