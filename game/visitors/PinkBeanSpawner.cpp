/*
 * Lays beans out under the spawner's own object, both newly drawn ones and those recorded in the
 * world's save inventory. When the zone has spawned, the recorded beans are requested first and
 * per-frame updates are switched on after that. From then on an expired timer, or the unlock
 * event, leads to TrySpawn, which draws spots and hands each to Spawn; Spawn asks for the template
 * and Create places, records and initializes the bean. The inventory is the shared state: its
 * record count is held against the cap, and a uid made from the spot ties a bean to its record.
 */
#include "game/visitors/PinkBeanSpawner.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/json/Json.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/Object_Resources_Data.hpp"
#include "game/data/SettingConst.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/GetAsset.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/Dailyman_Controller.hpp"
#include "game/units/Unit_Templates.hpp"
#include "game/visitors/PinkBean.hpp"
#include "game/world/CalculateDistance.hpp"
#include "game/world/ColliderType.hpp"
#include "game/world/Fog_Of_War_Object_SetActive.hpp"
#include "game/world/Fog_Of_War_Revealer.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Portal_Panel.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

using namespace engine;

namespace {
// The bean's hole in the fog once shown, and its look, in map units.
constexpr float HOLE_SIZE = 3.0f;
constexpr float LOOK_SIZE = 1.6f;
constexpr float BUBBLE_HEIGHT = 2.0f;
constexpr float BUBBLE_SIZE = 1.3f;
constexpr float TAP_RADIUS = 0.9f;

// Null as long as there is no save. Callers fetch the world again instead of keeping the pointer,
// above all inside load callbacks, which may run later.
Save::Data* WorldData() {
  Save* save = SaveStatic::Save();
  return save ? save->GetWorldData(-1) : nullptr;
}
const GameSettingData* Settings() {
  Scriptable_Object_Holder* h = DataHolder::Data();
  return h && h->GameSetting ? &h->GameSetting->gameSettingData : nullptr;
}
// A missing save counts as locked. The key is compared as text against the save's list of unlocked
// features.
bool IsBeanUnlocked() {
  const Save* save = SaveStatic::Save();
  if (!save) return false;
  const std::string key(Unlock_List::KeyOf(Unlock_List::UnlockType::Bean));
  return std::find(save->unlockedFeatures.begin(), save->unlockedFeatures.end(), key) != save->unlockedFeatures.end();
}
}  // namespace

void PinkBeanSpawner::RegisterTemplate() {
  TemplateLibrary::Register(TEMPLATE, [](GameObject& root) {
    auto* bean = root.AddComponent<PinkBean>();
    // The node on a child: a node names its object after its own save key, the bean's object
    // keeps the bean's. The spawner turns the bean flat onto the map (90 degrees about x), so
    // what stands up here lies towards the top of the screen there.
    GameObject* nodeObject = GameObject::Create("Node", &root);
    nodeObject->SetLayer(SettingConst::LAYER_DETECT);
    auto* node = nodeObject->AddComponent<Object_Resources>();
    node->worker_Group_Type = worker_group::Classes::Explorer;
    node->IsCannotBeAttack(true);
    GameObject* look = GameObject::Create("Sprite", nodeObject);
    auto* renderer = look->AddComponent<SpriteRenderer>("pink_bean", glm::vec2(LOOK_SIZE));
    node->spriteRenderer = renderer;
    node->Sprites({std::make_shared<Sprite>(Sprite{"pink_bean", ""})});
    nodeObject->AddComponent<ColliderType>(ColliderType::Type::PinkBean);
    auto* fog = nodeObject->AddComponent<Fog_Of_War_Object_SetActive>();
    fog->spriteRenderers.emplace_back(renderer);
    // Once seen a bean stays seen, so its bubble can be trusted after the fog moves on.
    fog->isOneTimeReveal = true;
    fog->isDetectNearbyRevealedWhenSpawned = true;
    nodeObject->AddComponent<SphereCollider>(TAP_RADIUS)->SetTrigger(true);
    // Node, fog object and revealer are linked to one another here by plain pointers. They sit on
    // the same object, so they share its lifetime.
    Fog_Of_War_Revealer* revealer = Fog_Of_War_Revealer::Attach(*nodeObject, HOLE_SIZE, 0.0f);
    revealer->object_Resources = node;
    fog->fog_Of_War_Revealer = revealer;
    node->fog_Of_War_Object_SetActive = fog;
    bean->objectResource = node;

    GameObject* bubble = GameObject::Create("Bubble", &root, false);
    // The offset is along local y, yet the bubble ends up along z: Create's quarter turn about x
    // carries (0, 2, 0) to (0, 0, 2), two units up the screen from the bean.
    bubble->transform().SetLocalPosition({0.0f, BUBBLE_HEIGHT, 0.0f});
    bubble->SetLayer(SettingConst::LAYER_WORLD_BUBBLE);
    bubble->AddComponent<SpriteRenderer>("bubble_pink_bean", glm::vec2(BUBBLE_SIZE))->sortingOrder = 20;
    bean->_bubbleObject = bubble;

    // A second sphere of the same radius as the node's. The node's is a trigger on the detect
    // layer; this one is no trigger, sits on the collider layer and carries the tag.
    GameObject* tap = GameObject::Create("Collider", &root);
    tap->SetLayer(Unit_Templates::COLLIDER_LAYER);
    tap->AddComponent<SphereCollider>(TAP_RADIUS);
    tap->SetTag(TAG);
  });
}

// The template is registered once and reused by later spawners. The node row is set after the
// component has been added, so Awake must not count on it.
PinkBeanSpawner* PinkBeanSpawner::Build(const Object_Resources_Data* beanNode) {
  if (!TemplateLibrary::Has(TEMPLATE)) RegisterTemplate();
  auto* spawner = GameObject::Create("PinkBeanSpawner")->AddComponent<PinkBeanSpawner>();
  spawner->_pinkBeanData = beanNode;
  return spawner;
}

void PinkBeanSpawner::Awake() {
  Instance.Claim(this);
  _isUpdatable = false;
  SetWantsUpdate(false);
  // A source set before Awake is kept; the default fills in just when none is there.
  if (!spotSource) spotSource = [] { return CalculateDistance::GetBasicRandomPosition(); };
  subs_ += World_Controller::onZoneSpawnDone().Subscribe([this] { OnZoneSpawnDone(); });
  subs_ += Dailyman_Controller::onUnlockPinkBean().Subscribe([this] { TrySpawn(); });
}

// The subscribed lambdas hold a bare this, so they have to go before the spawner does.
void PinkBeanSpawner::OnDestroy() {
  subs_.Clear();
  Instance.Release(this);
}

// The order matters: records a top-up had already added when the respawn read the list would be
// laid out a second time.
void PinkBeanSpawner::OnZoneSpawnDone() {
  RespawnFromSave();
  _isUpdatable = true;
  SetWantsUpdate(true);
}

// The timer is read here, not counted down. TrySpawn refills it, so with a positive setting one
// expiry gives one round of spawning and not one per frame.
void PinkBeanSpawner::Update() {
  if (!_isUpdatable) return;
  Save::Data* world = WorldData();
  if (world && world->pinkBeanSpawnInventory.timeToSpawnPinkBean <= 0.0f) TrySpawn();
}

void PinkBeanSpawner::TrySpawn() {
  Save::Data* world = WorldData();
  const GameSettingData* settings = Settings();
  if (!world) return;
  // Refilled before the unlock check, so a world whose feature is still locked also waits out the
  // full time before the next try. Without settings it stays at 0 and Update tries again on its
  // next call.
  world->pinkBeanSpawnInventory.timeToSpawnPinkBean = settings ? settings->timeToSpawnPinkBean : 0.0f;
  if (!IsBeanUnlocked() || !settings) return;
  // A draw that finds no spot, or one already taken, uses up a round too, so a crowded map can end
  // below the cap. With a cap of 3, one record and loads that finish at once, two good draws add
  // two records and the next round returns at 3 >= 3.
  for (int i = 0; i < MAX_SPAWN_ATTEMPTS; ++i) {
    // Looked up again each round: a spawn adds to the list.
    Save::Data* w = WorldData();
    if (!w || static_cast<int>(w->pinkBeanSpawnInventory.datas.size()) >= settings->maxPinkBeanPerWorld) return;
    std::optional<glm::vec3> spot = spotSource ? spotSource() : std::nullopt;
    if (!spot) continue;
    // A spot whose bean would share a record with one already lying there counts as not found.
    if (w->pinkBeanSpawnInventory.GetData(PinkBean::UIDOf(*spot))) continue;
    Spawn(*spot, true);
  }
}

// Pass isAdd as true for a new bean, which needs a record, and false for one that already has its
// record. During a warp the request is dropped, not queued. The handle is there because the
// spawner may be gone when the load answers.
void PinkBeanSpawner::Spawn(glm::vec3 spawnPosition, bool isAdd) {
  if (Portal_Panel::isWarping) return;
  GetAsset* assets = GetAsset::Instance.Get();
  if (!assets) return;
  Handle<PinkBeanSpawner> self(this);
  // Without waiting: a load already running drops this request.
  assets->Load(
      [self, spawnPosition, isAdd](GetAsset::TemplatePtr loaded) {
        if (self) self->Create(loaded.get(), spawnPosition, isAdd);
      },
      &_pinkBeanPrefabAA, {}, false);
}

void PinkBeanSpawner::Create(const Template* loaded, glm::vec3 spawnPosition, bool isAdd) {
  if (!loaded) {
    Log::Warning("PinkBeanSpawner >> Spawn: FAIL. The bean's object did not load.");
    return;
  }
  // Created switched off, so that place, turn, node row and name are set before the bean becomes
  // active.
  GameObject* object = TemplateLibrary::Instantiate(loaded, &gameObject(), false);
  if (!object) return;
  // Must come before the uid is read: PinkBean::UIDOf makes a uid from a spot.
  object->transform().SetPosition(spawnPosition);
  object->transform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
  object->transform().SetLocalScale(glm::vec3(1.0f));
  PinkBean* bean = object->GetComponent<PinkBean>();
  if (bean) {
    // A node that already has a row keeps it.
    if (Object_Resources* node = bean->ObjectResource(); node && !node->ObjectResourceData())
      node->ObjectResourceData(_pinkBeanData);
    object->SetName(bean->UID());
  }
  object->SetActive(true);
  if (!bean) return;
  Save::Data* world = WorldData();
  if (!world) return;
  // Add comes before GetData, which would otherwise find no record for a new bean. For a respawned
  // bean the lookup finds the saved one.
  if (isAdd) world->pinkBeanSpawnInventory.Add(bean->UID(), spawnPosition);
  bean->Initialize(world->pinkBeanSpawnInventory.GetData(bean->UID()));
}

// Distance is measured on the ground, over x and z; the height just has to be finite. So (3, 50,
// 4) counts as 5 from the centre. The finite test is needed because a comparison with NaN is
// false, and such a spot would pass as on the map.
bool PinkBeanSpawner::IsOffMap(const glm::vec3& p) {
  if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) return true;
  return std::hypot(p.x, p.z) > CalculateDistance::MAXIMUM_GAME_DISTANCE;
}

void PinkBeanSpawner::RespawnFromSave() {
  Save::Data* world = WorldData();
  GetAsset* assets = GetAsset::Instance.Get();
  if (!world || world->pinkBeanSpawnInventory.datas.empty() || !assets) return;
  Handle<PinkBeanSpawner> self(this);
  assets->Load(
      [self](GetAsset::TemplatePtr loaded) {
        // The loaded template serves as a test here; each Spawn below asks for it again by itself.
        if (!self || !loaded) return;
        Save::Data* w = WorldData();
        if (!w) return;
        // A copy of the spots: each spawn looks its record up again.
        std::vector<PinkBeanSpawnInventory::Data> records = w->pinkBeanSpawnInventory.datas;
        for (const auto& r : records) {
          if (IsOffMap(r.spawnPos)) {
            // Kept in the save: a later version may know where it belongs.
            Log::Warning("PinkBeanSpawner >> RespawnFromSave: SKIP. Bean " + r.uid + " was saved off the map.");
            continue;
          }
          // The saved uid is not handed on. Create finds the record by the placed bean's uid, so a
          // record's uid and spot have to agree. Passing false keeps the list from growing.
          self->Spawn(r.spawnPos, false);
        }
      },
      &_pinkBeanPrefabAA, {}, false);
}

// Create parents beans to the spawner, so looking at direct children is enough. A switched-off
// bean is not counted.
int PinkBeanSpawner::ShownCount() const {
  int n = 0;
  for (GameObject* child : gameObject().Children())
    if (child->ActiveSelf() && child->GetComponent<PinkBean>()) ++n;
  return n;
}

// Works without a spawner or a save: with no save the result is an empty array. The world number
// is the index in the save's list.
std::string PinkBeanSpawner::SummaryJson() {
  std::string out;
  json::Writer w(out);
  const Save* save = SaveStatic::Save();
  const PinkBeanSpawner* spawner = Instance.Get();
  w.BeginArray();
  if (save)
    for (std::size_t i = 0; i < save->datas.size(); ++i) {
      const PinkBeanSpawnInventory& beans = save->datas[i].pinkBeanSpawnInventory;
      w.BeginObject();
      w.Key("world");
      w.Int(static_cast<int>(i));
      w.Key("timer");
      w.Double(beans.timeToSpawnPinkBean);
      w.Key("records");
      w.BeginArray();
      for (const auto& r : beans.datas) {
        w.BeginObject();
        w.Key("uid");
        w.String(r.uid);
        w.Key("isWorking");
        w.Bool(r.isWorking);
        w.Key("dropRemain");
        w.Int(r.dropRemain);
        w.EndObject();
      }
      w.EndArray();
      // Only the world on screen has beans lying on its map.
      w.Key("shown");
      w.Int(spawner && static_cast<int>(i) == save->currentWorld ? spawner->ShownCount() : 0);
      w.EndObject();
    }
  w.EndArray();
  return out;
}

}  // namespace thornveil
