/*
 * Keeps the beast rings of the map stocked. The world's start and each request for more beasts
 * both end in Generate, which picks the kinds per ring from the spawn table and starts one
 * routine. That routine waits until the listed bodies have loaded or failed, then revives dead
 * beasts or makes new ones under a shared parent. The templates must be registered before bodies
 * can be made from them, and Build fills in rings, parent and records before it switches the
 * spawner on.
 */
#include "game/beasts/Beast_Spawn.hpp"

#include "game/beasts/BeastBoss.hpp"

#include <algorithm>

#include "engine/anim/Animator.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/log/Log.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "game/beasts/Beast.hpp"
#include "game/beasts/Beast_Animation.hpp"
#include "game/beasts/Beast_Data.hpp"
#include "game/beasts/Beast_Facing.hpp"
#include "game/beasts/Beast_HUD.hpp"
#include "game/beasts/Beast_Movement.hpp"
#include "game/beasts/Beast_Respawn.hpp"
#include "game/data/DataTemplates.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/GetAsset.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/Deck_Step_Runner.hpp"
#include "game/king/King.hpp"
#include "game/presentation/effects/BossDeadAnimation.hpp"
#include "game/presentation/effects/Fade_Animation.hpp"
#include "game/presentation/effects/Red_Sprite.hpp"
#include "game/world/CalculateDistance.hpp"
#include "game/world/Fog_Of_War_Object_SetActive.hpp"
#include "game/world/King_Discovery.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

namespace {
const Game_Database* Database() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder ? holder->GameDatabase.get() : nullptr;
}
float Discovery() {
  King* king = King::Instance.Get();
  King_Discovery* discovery = king ? king->kingDiscovery.get() : nullptr;
  return discovery ? discovery->GetDiscoveryPercentage() : 0.0f;
}
// Keeps the order of first appearance. An empty cell names no beast, and a uid offered by two rows
// enters a ring once, so its amount is not doubled.
void AddOnce(std::vector<std::string>& list, const std::string& uid) {
  if (!uid.empty() && std::find(list.begin(), list.end(), uid) == list.end()) list.push_back(uid);
}
}  // namespace

void Beast_Spawn::Awake() {
  Instance.Claim(this);
  _onInit = World_Controller::onInit().Subscribe([this] { OnGameStart(); });
  _onNeedMoreBeast = Deck_Step_Runner::onNeedMoreBeast.Subscribe([this](int lv, int n) { OnNeedMoreBeast(lv, n); });
  // The hook looks up Instance on each call instead of holding this spawner, so a call made while
  // the slot is empty gets no point rather than a dangling pointer.
  King::getBeastSpawnPoint = std::function<std::optional<glm::vec3>(int)>([](int lv) -> std::optional<glm::vec3> {
    if (Beast_Spawn* spawn = Instance.Get()) return spawn->GetRandomSpawnPointTransform(lv);
    return std::nullopt;
  });
}

void Beast_Spawn::OnDestroy() {
  _onInit.Reset();
  _onNeedMoreBeast.Reset();
  // Ownership is tested before the slot is released; a spawner that does not hold the slot must
  // leave the hook of the one that does.
  if (Instance.Get() == this) King::getBeastSpawnPoint = std::function<std::optional<glm::vec3>(int)>();
  Instance.Release(this);
}

// The level-1 row is taken whatever the discovery; a higher row needs a share strictly above its
// threshold. For lv 3 with its threshold passed, rows 1 and 3 are merged and 2, 4 and 5 left out;
// not passed, row 1 stands alone. lv 0 takes every open row.
std::array<std::vector<std::string>, Beast_Spawn::RING_COUNT> Beast_Spawn::Lists(int lv, float discovery) {
  std::array<std::vector<std::string>, RING_COUNT> lists;
  const Game_Database* db = Database();
  if (!db) return lists;
  const Beast_Spawn_List& table = db->BeastSpawnList();
  auto add = [&](const Beast_Spawn_List::Data& row) {
    const std::string* mobs[RING_COUNT] = {&row.huntedMob1, &row.huntedMob2, &row.huntedMob3, &row.huntedMob4,
                                           &row.huntedMob5};
    // The five cells of a row stand for the rings, not for levels: one row can feed all five
    // rings.
    for (int k = 0; k < RING_COUNT; ++k) AddOnce(lists[static_cast<std::size_t>(k)], *mobs[k]);
  };
  if (const Beast_Spawn_List::Data* first = table.GetData(0)) add(*first);
  for (int n = 2; n <= RING_COUNT; ++n) {
    const Beast_Spawn_List::Data* row = table.GetData(n - 1);
    if (row && discovery > table.GetDiscoveryPercentageNeedByLevel(n) && (lv < 1 || lv == n)) add(*row);
  }
  return lists;
}

void Beast_Spawn::Generate(int lv, int needAmount) {
  if (!hasRings) return;
  auto lists = Lists(lv, Discovery());
  if (IsSpawning()) return;
  // A spawn with nothing to wait for runs through inside the start: the handle is kept only
  // while it still runs, or every later call would be dropped.
  _spawn = {};
  // An inactive spawner starts nothing and leaves _spawn empty, so a later call is free to try
  // again.
  if (gameObject().ActiveInHierarchy()) {
    const engine::RoutineHandle started = StartRoutine(Spawn(needAmount, std::move(lists)));
    if (IsRunning(started)) _spawn = started;
  }
}

// The lists come by value because the routine can outlive the Generate call that built them; a
// reference would dangle after the first wait.
engine::Routine Beast_Spawn::Spawn(int needAmount, std::array<std::vector<std::string>, RING_COUNT> lists) {
  // Bodies first: a body whose load failed counts as loaded without a body, so one broken
  // template never holds up every later spawn.
  for (;;) {
    bool waiting = false;
    for (const Beast_Data* data : _spawnBeastDatas) {
      if (!data || data->GetTemplate()) continue;
      const bool failed = !data->beastTemplateAA.RuntimeKeyIsValid() ||
                          (GetAsset::Instance && GetAsset::Instance->IsFailed(&data->beastTemplateAA));
      if (failed) {
        // This scan runs again on each waiting frame and at each later spawn, so the remembered
        // uid keeps the warning to one per kind.
        if (std::find(_failedBodies.begin(), _failedBodies.end(), data->uid) == _failedBodies.end()) {
          _failedBodies.push_back(data->uid);
          engine::Log::Warning("beast body of " + data->uid + " did not load: none of it spawns");
        }
        continue;
      }
      waiting = true;
    }
    if (!waiting) break;
    co_await engine::WaitFrame{};
  }
  const Game_Database* db = Database();
  engine::GameObject* parent = toParent.Get() ? toParent.Get() : &gameObject();
  for (int k = 1; k <= RING_COUNT && db; ++k) {
    for (const std::string& uid : lists[static_cast<std::size_t>(k - 1)]) {
      const int ringAmount = initialSpawnMaxAmount[static_cast<std::size_t>(k - 1)];
      const Beast_Data* data = db->GetBeastDataByUID(uid);
      engine::TemplatePtr body = data ? data->GetTemplate() : nullptr;
      if (!body) continue;
      // The amount applies to each listed kind, not to the ring as a whole: at the world's start
      // two kinds in a ring of amount 3 give 6 beasts.
      int count = needAmount > 0 ? needAmount : ringAmount;
      // A call for a level the map cannot offer yet brings the level-1 kinds too, however many of
      // them still wander: a kind is topped up to its ring amount and the need, no further, or a
      // long session's hunts would fill the map with bodies that never go.
      if (needAmount > 0) count = std::min(count, std::max(0, ringAmount + needAmount - AliveBodies(*parent, data)));
      for (int i = 0; i < count; ++i) {
        // A body of the kind lying dead past its wait comes back first: the map grows only while
        // every body it has is alive.
        if (Beast* dead = ReusableBody(*parent, data)) {
          // A revived beast uses up one of the count but leaves spawnedCount alone, which counts
          // bodies made. ReusableBody offers only beasts that are ready, so no force is needed.
          dead->beast_Respawn->RespawnNoTimer(GetRandomSpawnPointTransform(k), false);
          continue;
        }
        // Made inactive, so that position and record are set before the beast goes live.
        engine::GameObject* o = engine::TemplateLibrary::Instantiate(body.get(), parent, false);
        if (!o) break;
        glm::vec3 at = GetRandomSpawnPointTransform(k);
        at.y = 0.0f;
        o->transform().SetPosition(at);
        Beast* beast = o->GetComponent<Beast>();
        if (!beast) beast = o->AddComponent<Beast>();
        beast->beast_Data = data;
        o->SetActive(true);
        ++spawnedCount;
      }
    }
  }
}

// A kind is one database record, compared by pointer, and the tally runs over the whole parent: a
// kind listed in two rings shares one count.
int Beast_Spawn::AliveBodies(const engine::GameObject& parent, const Beast_Data* data) {
  int alive = 0;
  for (engine::GameObject* child : parent.Children()) {
    const Beast* beast = child->GetComponent<Beast>();
    alive += beast && beast->beast_Data == data && !beast->IsDead() ? 1 : 0;
  }
  return alive;
}

// Gives the first match in child order and does not mark it, so the caller has to revive it before
// asking again or would be handed the same body twice.
Beast* Beast_Spawn::ReusableBody(const engine::GameObject& parent, const Beast_Data* data) {
  for (engine::GameObject* child : parent.Children()) {
    Beast* beast = child->GetComponent<Beast>();
    if (beast && beast->beast_Data == data && Beast_Respawn::IsReusable(beast)) return beast;
  }
  return nullptr;
}

glm::vec3 Beast_Spawn::GetRandomSpawnPointTransform(int level) const {
  // Level 3 reads index 2, while 0 and 6 both read index 0, so no level can index past the range
  // arrays.
  const std::size_t ring = level >= 2 && level <= RING_COUNT ? static_cast<std::size_t>(level - 1) : 0;
  std::optional<glm::vec3> at =
      CalculateDistance::GetRandomPosition(minRange[ring], maxRange[ring], RANDOM_POSITION_RETRY);
  glm::vec3 p = at.value_or(glm::vec3(0.0f));
  p.y = 0.0f;
  return p;
}

// Registers two builders per beast key, the body and the falling copy. The record lookup sits
// inside the body's builder and so sees the database as it is when a body is built, not at
// registration. The keys are captured by copy because the builders outlive this loop.
void Beast_Spawn::RegisterBeastTemplates() {
  for (const std::string& key : DataTemplates::Keys()) {
    const std::string prefix = "template_beast_";
    if (key.rfind(prefix, 0) != 0) continue;
    engine::TemplateLibrary::Register(key, [key, prefix](engine::GameObject& root) {
      root.AddComponent<engine::nav::NavMeshAgent>();
      auto* sprite = root.AddComponent<engine::SpriteRenderer>();
      sprite->spriteKey = key;
      auto* animator = root.AddComponent<engine::Animator>();
      animator->runtimeAnimatorController = std::make_shared<engine::AnimatorController>(
          engine::AnimatorController{"anim_beast_" + key.substr(prefix.size())});
      root.AddComponent<Beast_Movement>();
      root.AddComponent<Beast_Facing>()->spriteRenderer = sprite;
      root.AddComponent<Beast_Animation>()->animator = animator;
      auto* red = root.AddComponent<Red_Sprite>();
      red->spriteRenderers.emplace_back(sprite);
      auto* fog = root.AddComponent<Fog_Of_War_Object_SetActive>();
      fog->spriteRenderers.emplace_back(sprite);
      // The bar's kind follows the record whose body this template is. A hen's bar heights count
      // from a holder over its head, the others' from the ground.
      Base_HP_HUD::Type barType = Base_HP_HUD::Type::None;
      const Beast_Data* record = nullptr;
      const Scriptable_Object_Holder* holder = DataHolder::Data();
      if (const Game_Database* db = holder ? holder->GameDatabase.get() : nullptr)
        for (const Beast_Data& row : db->beast_Data)
          if (row.beastTemplateAA.runtimeKey == key) {
            barType = Beast_HUD::TypeFor(row);
            record = &row;
            break;
          }
      engine::GameObject* barHolder = &root;
      // The range test relies on the chicken types from ChickenLv1 to ChickenLv5 staying next to
      // each other in the enum.
      if (barType >= Base_HP_HUD::Type::ChickenLv1 && barType <= Base_HP_HUD::Type::ChickenLv5) {
        barHolder = engine::GameObject::Create("HP bar holder", &root);
        barHolder->transform().SetLocalPosition({0.0f, 0.0f, Beast_HUD::CHICKEN_BAR_HOLDER_HEIGHT});
      }
      auto* hud = barHolder->AddComponent<Beast_HUD>();
      hud->HpBarType(barType);
      auto* respawn = root.AddComponent<Beast_Respawn>();
      // A boss's body carries its bubble, aura and regeneration besides.
      Beast* beast =
          record && record->IsBoss() ? BeastBoss::AddTo(root, record->debuffRange) : root.AddComponent<Beast>();
      if (auto* boss = dynamic_cast<BeastBoss*>(beast)) {
        // A beaten boss leaves a copy of itself playing its fall where it stood, fading out once
        // the body is gone.
        auto* death = root.AddComponent<BossDeadAnimation>();
        // This template carries only a key; the builder registered below under the same suffixed
        // key fills it, so both places must form the key alike.
        death->copierTemplate = std::make_shared<engine::Template>(engine::Template{key + DEATH_COPY_SUFFIX, nullptr});
        death->animatorToCopy = animator;
        death->timeBeforeFadeOut = DEATH_COPY_SECONDS;
        death->_isDestroyWhenDone = true;
        boss->bossDeadAnimation = death;
      }
      // The beast is added after the parts it points to, so the links are made here at the end;
      // beast and respawn part point at each other.
      beast->spriteRenderer = sprite;
      beast->red_Sprite = red;
      beast->fog_Of_War_Object_SetActive = fog;
      beast->beast_HUD = hud;
      beast->beast_Respawn = respawn;
      respawn->beast = beast;
    });
    // The copy has looks only. Without a Beast part it is neither counted by AliveBodies nor
    // offered by ReusableBody.
    engine::TemplateLibrary::Register(key + DEATH_COPY_SUFFIX, [key](engine::GameObject& root) {
      root.SetName(key + DEATH_COPY_SUFFIX);
      auto* sprite = root.AddComponent<engine::SpriteRenderer>();
      sprite->spriteKey = key;
      root.AddComponent<engine::Animator>();
      root.AddComponent<Fade_Animation>()->spriteRenderers.emplace_back(sprite);
    });
  }
}

Beast_Spawn* Beast_Spawn::Build(const World_File::BeastSpawn& section) {
  engine::GameObject* o = engine::GameObject::Create("Beast_Spawn", nullptr, false);
  Beast_Spawn* spawn = o->AddComponent<Beast_Spawn>();
  // On any other count the range arrays keep their defaults, which position requests still use,
  // while hasRings stops Generate. With exactly five rings the loop below stays inside the arrays.
  if (static_cast<int>(section.rings.size()) != RING_COUNT) {
    engine::Log::Warning("the world file has " + std::to_string(section.rings.size()) +
                         " beast rings, not 5: no beasts spawn");
    spawn->hasRings = false;
  } else {
    for (std::size_t k = 0; k < section.rings.size(); ++k) {
      spawn->initialSpawnMaxAmount[k] = section.rings[k].initialAmount;
      spawn->minRange[k] = section.rings[k].minRange;
      spawn->maxRange[k] = section.rings[k].maxRange;
    }
  }
  spawn->toParent = engine::GameObject::Create(section.parent.empty() ? "Beasts" : section.parent);
  // The bodies a hunting request may ask for load before anything spawns.
  if (const Game_Database* db = Database()) {
    // These records decide only what Spawn waits for; what it places comes from the spawn table. A
    // kind from the table that is not listed here is skipped if its body is not loaded when its
    // turn comes.
    for (const std::string& uid : section.beasts) {
      const Beast_Data* data = db->GetBeastDataByUID(uid);
      if (!data) {
        engine::Log::Warning("the world file lists beast " + uid + ", which has no record");
        continue;
      }
      if (std::find(spawn->_spawnBeastDatas.begin(), spawn->_spawnBeastDatas.end(), data) ==
          spawn->_spawnBeastDatas.end())
        spawn->_spawnBeastDatas.push_back(data);
    }
  }
  o->SetActive(true);
  return spawn;
}

}  // namespace thornveil
