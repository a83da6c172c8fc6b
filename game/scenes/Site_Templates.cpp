#include "game/scenes/Site_Templates.hpp"

#include <algorithm>
#include <memory>

#include "engine/anim/Animator.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/core/Object.hpp"
#include "engine/nav/NavMeshObstacle.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/buildings/BaseSpecialWorkerAnim.hpp"
#include "game/buildings/Building_Built.hpp"
#include "game/buildings/Building_Upgrade.hpp"
#include "game/buildings/Decoration_Bonus.hpp"
#include "game/buildings/Decoration_Bonus_Tap_Listener.hpp"
#include "game/buildings/FarmAutoComplete.hpp"
#include "game/buildings/FarmResume.hpp"
#include "game/buildings/Free_Building.hpp"
#include "game/buildings/Hotspring.hpp"
#include "game/buildings/HotspringRestingVisual.hpp"
#include "game/buildings/House_Healing_Upgrade.hpp"
#include "game/buildings/House_Queue.hpp"
#include "game/buildings/House_Queue_Position.hpp"
#include "game/buildings/Pile.hpp"
#include "game/buildings/Statue.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/bubbles/Action_Timer.hpp"
#include "game/presentation/effects/Pulser.hpp"
#include "game/presentation/effects/Take_Damage_Animation.hpp"
#include "game/presentation/input/Tap_Parent_Object.hpp"
#include "game/scenes/Template_Kit.hpp"
#include "game/scenes/World_Scene_Builder.hpp"
#include "game/units/Object_Animation.hpp"
#include "game/units/Object_Facing.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Unit_Templates.hpp"
#include "game/units/WorkerAnimationSfxEvent.hpp"
#include "game/visitors/FreeGem.hpp"
#include "game/world/Action_Positions.hpp"
#include "game/world/ColliderType.hpp"
#include "game/world/Fog_Of_War_Object_SetActive.hpp"
#include "game/world/Fog_Of_War_Revealer.hpp"
#include "game/world/Map_Generator.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Action_Position.hpp"
#include "game/world/Object_Resources_Clean_Detector.hpp"
#include "game/world/Object_Resources_Group.hpp"
#include "game/world/Object_Resources_Invisible_Built.hpp"
#include "game/world/Object_Resources_Obstacle.hpp"
#include "game/world/Object_Resources_Sprite_Changer.hpp"
#include "game/world/Object_Resources_Templates.hpp"
#include "game/world/Portal.hpp"
#include "game/world/World_File_Loader.hpp"

namespace thornveil {

using namespace engine;
using worker_group::Classes;

namespace {

constexpr const char* HOUSE_UPGRADE_TAG = "HouseHealingUpgradeBubble";
constexpr const char* HOTSPRING_BUILDER_ANIMATOR = "anim_worker_builder";

bool IsBuilding(const std::string& kind) {
  return kind == "house" || kind == "farm" || kind == "decoration" || kind == "statue";
}

std::vector<SpritePtr> PackLooks(const Game_Database& db, const Object_Resources_Data* row) {
  std::vector<SpritePtr> looks;
  if (!row || row->spritePack < 0 || static_cast<std::size_t>(row->spritePack) >= db.siteSpirtePacks.size())
    return looks;
  for (const AssetReference& ref : db.siteSpirtePacks[static_cast<std::size_t>(row->spritePack)].spritesAA)
    looks.push_back(std::make_shared<Sprite>(Sprite{ref.runtimeKey, ref.subObjectName}));
  return looks;
}

// A farm plot: a farmer's node in the farm's first pack, linked to its site for the tier.
Object_Resources* BuildPlot(GameObject& parent, const World_File::Plot& plot, const Game_Database& db,
                            Object_Resources_Invisible_Built* link, int index) {
  GameObject* o = GameObject::Create("Plot" + std::to_string(index), &parent, false);
  o->transform().SetPosition(plot.position);
  Object_Resources_Templates::BuildNode(*o, Classes::Farmer, "farm", 3);
  auto* node = o->GetComponent<Object_Resources>();
  node->ObjectResourceData(World_File_Loader::FindRow(db, plot.row));
  node->object_Resources_Invisible_Built = link;
  o->SetActive(true);
  return node;
}

// A house's or the hotspring's healing queue where the world file lays it out: the door spot,
// the ring of waiting spots, its own countdown bubble over the roof and the bed markers. A world
// made in code carries no layout and gets the one the map generator would give its footprint.
void BuildHouseQueue(GameObject& root, Object_Resources& node, const World_File::Site& site, Hotspring* spring) {
  const World_File::HouseQueue layout = site.queue.IsLaidOut() ? site.queue : Map_Generator::HouseQueueOf(site);
  auto* queue = root.AddComponent<House_Queue>();
  queue->_objectResources = &node;
  queue->_hotspring = spring;
  GameObject* door = GameObject::Create("InfrontOfBuilding", &root);
  door->transform().SetPosition(layout.door);
  queue->_infrontOfBuilding = door;
  GameObject* ring = GameObject::Create("House_Queue_Position", &root);
  ring->transform().SetPosition(layout.ring);
  auto* spots = ring->AddComponent<House_Queue_Position>();
  spots->_offsetMultiplier = layout.offsetMultiplier;
  queue->_houseQueuePosition = spots;
  const Template bubble{"pool_action_timer", nullptr};
  if (TemplateLibrary::Has("pool_action_timer"))
    if (GameObject* timer = TemplateLibrary::Instantiate(&bubble, &root, false)) {
      timer->SetName("HealTimer");
      timer->transform().SetPosition(layout.timer);
      queue->_actionTimer = timer->GetComponent<Action_Timer>();
    }
  for (std::size_t i = 0; i < layout.beds.size(); ++i) {
    GameObject* bed = GameObject::Create("Bed_" + std::to_string(i), &root, false);
    GameObject* used = GameObject::Create("BedUsing_" + std::to_string(i), &root, false);
    bed->transform().SetPosition(layout.beds[i]);
    used->transform().SetPosition(layout.beds[i] + glm::vec3(0.0f, 0.01f, 0.0f));
    bed->AddComponent<SpriteRenderer>("fx_bed_free", glm::vec2(0.4f, 0.4f))->sortingOrder = 5;
    used->AddComponent<SpriteRenderer>("fx_bed_used", glm::vec2(0.4f, 0.4f))->sortingOrder = 6;
    queue->_objZzBox.emplace_back(bed);
    queue->_objZzBoxUsing.emplace_back(used);
  }
}

// The hotspring stands built from the world's start, so its queue registers with the healing
// places; whether it takes workers is its own bought state. Its buy bubble floats above it, and
// its building-up scene sends small builders.
void BuildHotspring(GameObject& root, Object_Resources& node, SpriteRenderer& renderer, Fog_Of_War_Revealer& revealer,
                    Hotspring& spring, const World_File::Site& site) {
  auto* prebuilt = root.AddComponent<Free_Building>();
  prebuilt->objRes = &node;
  prebuilt->isNotAffectBuildingOrder = true;
  spring.object_Resources = &node;
  spring.spriteRenderer = &renderer;
  spring.fog_Of_War_Revealer = &revealer;
  spring.hotspringBuilt = std::make_shared<Sprite>(Sprite{"sites", "hotspring_built"});
  spring.hotspringNotBuilt = std::make_shared<Sprite>(Sprite{"sites", "hotspring_not_built"});
  GameObject* bubble = GameObject::Create("HotspringBubble", &root, false);
  bubble->SetTag("HotspringBubble");
  bubble->transform().SetLocalPosition({0.0f, 0.5f, site.size.z * 0.5f + 1.5f});
  bubble->AddComponent<SpriteRenderer>("bubble_hotspring", glm::vec2(2.2f, 2.2f))->sortingOrder = 40;
  bubble->AddComponent<SphereCollider>(1.3f);
  spring.objBuyBubble = bubble;
  auto* scene = root.AddComponent<BaseSpecialWorkerAnim>();
  scene->parentTo = &root;
  scene->take_Damage_Animation = node.take_Damage_Animation;
  // Builders in their working clothes: they walk, turn to the pool and swing at it.
  scene->createActor = [](GameObject* parent) {
    GameObject* actor = GameObject::Create("HotspringBuilder", parent, false);
    auto* look = actor->AddComponent<SpriteRenderer>("hotspring_builder", glm::vec2(1.4f, 1.4f));
    look->sortingOrder = 30;
    actor->AddComponent<Object_Movement>();
    actor->AddComponent<Object_Facing>()->spriteRenderer = look;
    auto* animator = actor->AddComponent<Animator>();
    animator->runtimeAnimatorController =
        std::make_shared<AnimatorController>(AnimatorController{std::string(HOTSPRING_BUILDER_ANIMATOR)});
    actor->AddComponent<Object_Animation>()->animator = animator;
    // Their swing sounds as a builder's.
    Scriptable_Object_Holder* holder = DataHolder::Data();
    if (const Game_Database* db = holder && holder->GameDatabase ? holder->GameDatabase.get() : nullptr)
      actor->AddComponent<WorkerAnimationSfxEvent>()->_workerData =
          db->GetWorkerByType(worker_group::Classes::Builder, worker_group::SubClasses::None);
    actor->SetActive(true);
    return actor;
  };
  spring.baseSpecialWorkerAnim = scene;
  const Template progress{"pool_action_timer", nullptr};
  if (TemplateLibrary::Has("pool_action_timer"))
    if (GameObject* timer = TemplateLibrary::Instantiate(&progress, &root, false)) {
      timer->SetName("BuildTimer");
      timer->transform().SetLocalPosition({0.0f, 1.0f, site.size.z * 0.5f + 2.5f});
      scene->action_Timer = timer->GetComponent<Action_Timer>();
    }
  // Resting workers show as bathers in the pool under a plume of steam.
  auto* visual = root.AddComponent<HotspringRestingVisual>();
  const float spread = std::min(site.size.x, site.size.z) * 0.28f;
  const glm::vec3 spots[] = {{-spread, 0.02f, spread * 0.4f},
                             {spread, 0.02f, spread * 0.4f},
                             {0.0f, 0.02f, -spread * 0.5f},
                             {-spread * 0.5f, 0.02f, -spread},
                             {spread * 0.5f, 0.02f, -spread}};
  for (std::size_t i = 0; i < std::size(spots); ++i) {
    GameObject* figure = GameObject::Create("RestingWorker_" + std::to_string(i), &root, false);
    figure->transform().SetLocalPosition(spots[i]);
    auto* look = figure->AddComponent<SpriteRenderer>("hotspring_resting_worker", glm::vec2(1.2f, 1.2f));
    look->sortingOrder = 8;
    visual->objWorkers.emplace_back(figure);
    visual->lookWorkers.emplace_back(look);
  }
  // Each gathering class bathes in its own headgear.
  for (const char* name : {"miner", "woodcutter", "harvester", "builder", "farmer", "hunter", "explorer"})
    visual->classLooks.push_back(std::make_shared<Sprite>(Sprite{"bathers", std::string("bather_") + name}));
  GameObject* steam = GameObject::Create("Steam", &root, false);
  steam->transform().SetLocalPosition({0.0f, 0.05f, 1.0f});
  steam->AddComponent<SpriteRenderer>("fx_hotspring_steam", glm::vec2(3.0f, 3.0f))->sortingOrder = 9;
  visual->_objParticle = steam;
  if (House_Queue* queue = root.GetComponent<House_Queue>()) queue->_hotspringRestingVisual = visual;
}

// Added to the fog hole of a site with a bubble over it.
constexpr float BUBBLE_HOLE_MARGIN = 5.0f;

// The free-gem totem's claim bubble above it, and the tap target that opens its panel.
void BuildFreeGem(GameObject& root, Object_Resources& node, SpriteRenderer& look, const World_File::Site& site) {
  auto* totem = root.AddComponent<FreeGem>();
  totem->_objectResource = &node;
  // Once built the totem draws its own looks over the site's, on a plinth of its own.
  totem->_totemRenderer = &look;
  totem->_totemFreeSprite = std::make_shared<Sprite>(Sprite{"sites", "deco_totem"});
  totem->_totemSprite = std::make_shared<Sprite>(Sprite{"sites", "deco_totem_upgraded"});
  totem->_totemCooldownSprite = std::make_shared<Sprite>(Sprite{"sites", "deco_totem_resting"});
  // The plinth stands in for the totem's ground shadow: shown only once the site is built.
  GameObject* plinth = GameObject::Create("TotemBase", &root, false);
  plinth->transform().SetLocalPosition({0.0f, 0.01f, -site.size.z * 0.35f});
  auto* base = plinth->AddComponent<SpriteRenderer>("", glm::vec2(site.size.x * 1.3f, site.size.x * 0.65f));
  base->sortingOrder = look.sortingOrder - 1;
  totem->_baseRenderer = base;
  totem->_shadowObject = plinth;
  totem->_baseFreeSprite = std::make_shared<Sprite>(Sprite{"sites", "totem_base_free"});
  totem->_baseSprite = std::make_shared<Sprite>(Sprite{"sites", "totem_base_upgraded"});
  GameObject* bubble = GameObject::Create("FreeGemBubble", &root, false);
  bubble->transform().SetLocalPosition({0.0f, 0.5f, site.size.z * 0.5f + 1.5f});
  bubble->AddComponent<SpriteRenderer>("bubble_free_gem", glm::vec2(2.0f, 2.0f))->sortingOrder = 40;
  totem->_bubbleObject = bubble;
  GameObject* tap = GameObject::Create("FreeGemTap", &root, false);
  tap->SetTag("FreeGem");
  tap->transform().SetLocalPosition({0.0f, 0.5f, 1.0f});
  tap->AddComponent<SphereCollider>(std::max(1.5f, std::max(site.size.x, site.size.z) * 0.6f));
  totem->_tapListenerObject = tap;
  totem->_tapFocusOffset = 2.0f;
}

// The statue's tap target, its bubbles over the head (bean invite, timer with its ring and
// text, the class count) and its buff glow; all hidden until the statue shows them.
void BuildStatue(GameObject& root, Object_Resources& node, SpriteRenderer& look, const World_File::Site& site) {
  auto* statue = root.AddComponent<Statue>();
  const World_File::StatueLook& l = site.statue;
  statue->statueId = l.id;
  statue->classes = l.workerClass;
  statue->minerStatueSpritesAA = l.miner;
  statue->woodcutterStatueSpritesAA = l.woodcutter;
  statue->harvesterStatueSpritesAA = l.harvester;
  statue->builderStatueSpritesAA = l.builder;
  statue->farmerStatueSpritesAA = l.farmer;
  statue->hunterStatueSpritesAA = l.hunter;
  statue->_spriteRenderer = &look;
  statue->objectResources = &node;
  statue->takeDamageAnimation = node.take_Damage_Animation;
  GameObject* tap = GameObject::Create("StatueTap", &root);
  tap->SetTag("Statue");
  tap->SetLayer(root.Layer());
  tap->AddComponent<BoxCollider>()->SetSize(site.size);
  statue->objTapCollider = tap;
  // Bubbles stand above the statue on screen (the map camera looks down the y axis).
  const glm::vec3 over(0.0f, 0.0f, site.size.z * 0.5f + 1.0f);
  GameObject* invite = GameObject::Create("PinkBeanBubble", &root);
  invite->transform().SetLocalPosition(over);
  invite->AddComponent<SpriteRenderer>("bubble_worker_group", glm::vec2(1.2f, 1.2f))->sortingOrder = 20;
  GameObject* bean = GameObject::Create("Bean", invite);
  auto* beanIcon = bean->AddComponent<SpriteRenderer>("icon_bean_25px", glm::vec2(0.6f, 0.6f));
  beanIcon->atlas = "icons";
  beanIcon->sortingOrder = 21;
  statue->objPinkBeanBubble = invite;
  GameObject* timer = GameObject::Create("PinkBeanTimerBubble", &root);
  timer->transform().SetLocalPosition(over);
  timer->AddComponent<SpriteRenderer>("bubble_worker_group", glm::vec2(1.6f, 1.2f))->sortingOrder = 20;
  // The time left and its gauge draw on a small world canvas of their own, over the bubble.
  GameObject* face = GameObject::Create("Face", timer);
  face->transform().SetLocalPosition({0.0f, 0.1f, 0.1f});
  auto* canvas = face->AddComponent<Canvas>();
  canvas->renderMode = Canvas::RenderMode::WorldSpace;
  canvas->sortingOrder = 21;
  RectTransform::Of(*face)->Place({0.5f, 0.5f}, {0, 0}, {140, 100});
  auto* ring = Template_Kit::Fill(*Template_Kit::Place("Ring", *face, {0, 28}, {110, 14}), {0.88f, 0.35f, 0.62f, 1.0f});
  ring->type = ImageType::Filled;
  ring->fillAmount = 0.0f;
  // Only shown: a tap there goes on to the map (the totem beside the statue, its own bubble).
  ring->raycastTarget = false;
  statue->imgPinkBeanTimer = ring;
  statue->_activeDurationText =
      Template_Kit::Label(*Template_Kit::Place("Time", *face, {0, -8}, {136, 50}), "", 30, Template_Kit::INK);
  statue->_activeDurationText->raycastTarget = false;
  statue->objPinkBeanTimerBubble = timer;
  GameObject* amount = GameObject::Create("WorkerAmountBubble", &root);
  amount->transform().SetLocalPosition(over + glm::vec3(0.0f, 0.0f, 1.3f));
  statue->imgPinkBeanWorkerClass = amount->AddComponent<Image>();
  statue->_workerAmountText = GameObject::Create("Amount", amount)->AddComponent<Text>();
  statue->objPinkBeanWorkerAmountBubble = amount;
  GameObject* glow = GameObject::Create("BuffParticle", &root);
  auto* glowLook =
      glow->AddComponent<SpriteRenderer>("fx_statue_glow", glm::vec2(site.size.x * 1.3f, site.size.z * 1.3f));
  glowLook->color = {1.0f, 0.55f, 0.8f, 0.6f};
  glowLook->sortingOrder = -1;
  statue->objBuffParticle = glow;
  statue->pulser = root.AddComponent<Pulser>();
}

// A decoration that makes something: its look follows the stages, and a bubble with the
// currency waits over it when it is ready.
void BuildBonusDecoration(GameObject& root, Object_Resources& node, SpriteRenderer& look,
                          const World_File::Site& site) {
  root.SetTag("DecorationBonus");
  auto* bonus = root.AddComponent<Decoration_Bonus>();
  for (const std::string& key : site.bonus.stages) bonus->decoration_Data.datas.push_back({key});
  bonus->decoration_Data.hasFire = site.bonus.hasFire;
  bonus->currency_Type = site.bonus.currency;
  bonus->object_Resources = &node;
  bonus->decorRenderer = &look;
  bonus->addedPoofPositon = glm::vec3(0.0f, 0.0f, site.size.z * 0.25f);
  if (site.bonus.hasFire) {
    GameObject* fire = GameObject::Create("Fire", &root);
    fire->transform().SetLocalPosition(glm::vec3(0.0f, 0.0f, site.size.z * 0.5f));
    auto* flame = fire->AddComponent<SpriteRenderer>("fx_shrine_flame", glm::vec2(0.6f, 0.6f));
    flame->atlas = "effects";
    flame->sortingOrder = 8;
    bonus->fireObject = fire;
  }
  GameObject* bubble = GameObject::Create("DecorationBonusBubble", &root);
  bubble->SetTag("DecorationBonusBubble");
  bubble->SetLayer(root.Layer());
  bubble->transform().SetLocalPosition(glm::vec3(0.0f, 0.0f, site.size.z * 0.5f + 1.0f));
  bubble->AddComponent<SpriteRenderer>("bubble_worker_group", glm::vec2(1.1f, 1.1f))->sortingOrder = 20;
  bubble->AddComponent<BoxCollider>()->SetSize(glm::vec3(1.1f, 1.1f, 1.1f));
  GameObject* icon = GameObject::Create("Reward", bubble);
  auto* iconLook = icon->AddComponent<SpriteRenderer>(std::string(), glm::vec2(0.6f, 0.6f));
  iconLook->sortingOrder = 21;
  bonus->_rewardSpriteRenderer = iconLook;
  bubble->AddComponent<Decoration_Bonus_Tap_Listener>()->decoration_Bonus = bonus;
  bonus->objBubble = bubble;
}

// The way to another world: the node's own look is the locked one, the open look stands beside it
// hidden, and the take-down and open bubbles wait over it; the portal shows what its row allows.
void BuildPortal(GameObject& root, Object_Resources& node, SpriteRenderer& lockedLook, Fog_Of_War_Object_SetActive& fog,
                 const World_File::Site& site, const Game_Database& database) {
  auto* portal = root.AddComponent<Portal>();
  portal->portalData = database.GetPortalDataByIndex(site.portal.portalData);
  portal->object_Resources = &node;
  portal->fog_Of_War_Object_SetActive = &fog;
  lockedLook.spriteKey = site.portal.locked;
  lockedLook.atlas = Site_Templates::PORTAL_ATLAS;
  node.Sprites({std::make_shared<Sprite>(Sprite{Site_Templates::PORTAL_ATLAS, site.portal.locked})});
  portal->objLocked = &lockedLook.gameObject();
  GameObject* open = GameObject::Create("Unlocked", &root, false);
  auto* openLook = open->AddComponent<SpriteRenderer>(site.portal.open, glm::vec2(site.size.x, site.size.z));
  openLook->atlas = Site_Templates::PORTAL_ATLAS;
  openLook->sortingOrder = lockedLook.sortingOrder;
  fog.spriteRenderers.emplace_back(openLook);
  portal->objUnlocked = open;
  struct Bubble {
    const char* name;
    const char* sprite;
    Handle<GameObject>* slot;
  };
  for (const Bubble& b : {Bubble{"PortalTakedownBubble", Site_Templates::PORTAL_TAKEDOWN_BUBBLE, &portal->objTakedown},
                          Bubble{"PortalOpenBubble", Site_Templates::PORTAL_OPEN_BUBBLE, &portal->objPortal}}) {
    GameObject* bubble = GameObject::Create(b.name, &root, false);
    bubble->transform().SetLocalPosition({0.0f, 0.0f, site.size.z * 0.5f + 1.4f});
    bubble->AddComponent<SpriteRenderer>(b.sprite, glm::vec2(1.4f))->sortingOrder = 20;
    // Tapped through the router's "PortalEntrance" route, which hands the portal the bubble.
    bubble->SetLayer(Unit_Templates::COLLIDER_LAYER);
    bubble->AddComponent<SphereCollider>(0.8f);
    bubble->SetTag(Site_Templates::PORTAL_BUBBLE_TAG);
    *b.slot = bubble;
  }
}

}  // namespace

Object_Resources* Site_Templates::BuildSite(GameObject& parent, const World_File::Site& site,
                                            const Game_Database& database) {
  if (!World_File_Loader::IsSiteKind(site.kind) || site.kind == "museum" || site.kind == "hiringBoard") return nullptr;
  GameObject* root = GameObject::Create(site.kind, &parent, false);
  root->transform().SetPosition(site.position);
  root->SetLayer(Object_Resources_Templates::DETECT_LAYER);
  const Object_Resources_Data* row = World_File_Loader::FindRow(database, site.row);

  auto* node = root->AddComponent<Object_Resources>();
  node->worker_Group_Type = World_File_Loader::SiteClass(site.kind);
  node->ObjectResourceData(row);
  node->old_uid_v1 = site.oldUid;

  GameObject* look = GameObject::Create("Sprite", root);
  auto* renderer = look->AddComponent<SpriteRenderer>();
  renderer->SetSize({site.size.x, site.size.z});
  node->spriteRenderer = renderer;
  node->take_Damage_Animation = look->AddComponent<Take_Damage_Animation>();
  auto* fog = root->AddComponent<Fog_Of_War_Object_SetActive>();
  fog->spriteRenderers.emplace_back(renderer);
  node->fog_Of_War_Object_SetActive = fog;
  // Once shown, the site keeps its ground uncovered and counts as discovered.
  // A statue, the totem, the hotspring and a portal carry a bubble (and the statue its timer) over
  // them: their hole is wide enough to show it.
  const bool bubbleAbove = site.kind == "statue" || site.kind == "hotspring" || site.kind == "portal" || site.freeGem;
  Fog_Of_War_Revealer* revealer = Fog_Of_War_Revealer::Attach(
      *root, std::max(site.size.x, site.size.z) + (bubbleAbove ? BUBBLE_HOLE_MARGIN : 0.0f), 0.0f);
  revealer->object_Resources = node;
  fog->fog_Of_War_Revealer = revealer;
  World_Scene_Builder::UseFogFlags(*node, site.fog);

  auto* collider = root->AddComponent<BoxCollider>();
  root->AddComponent<ColliderType>(World_Scene_Builder::ColliderTypeOf(site.kind));
  collider->SetSize(site.size);
  GameObject* block = GameObject::Create("Obstacle", root);
  auto* obstacle = root->AddComponent<Object_Resources_Obstacle>();
  obstacle->_navMeshObstacle = block->AddComponent<nav::NavMeshObstacle>(glm::vec3(0.0f), site.size);
  obstacle->_collider = collider;
  node->object_Resources_Obstacle = obstacle;

  node->object_Resources_Action_Position =
      Action_Positions::AddWithPoints<Object_Resources_Action_Position>(*root, site.workPositions);

  if (IsBuilding(site.kind)) {
    auto* built = root->AddComponent<Building_Built>();
    GameObject* pileObject = GameObject::Create("Pile", root);
    auto* pile = pileObject->AddComponent<Pile>();
    pile->objectResources = node;
    built->pile = pile;
    node->building_Built = built;
    if (site.freeBuilding) root->AddComponent<Free_Building>()->objRes = node;
  }
  if (site.kind == "statue") BuildStatue(*root, *node, *renderer, site);
  if (site.kind == "decoration" && site.bonus.IsLaidOut()) BuildBonusDecoration(*root, *node, *renderer, site);
  Hotspring* spring = site.kind == "hotspring" ? root->AddComponent<Hotspring>() : nullptr;
  if (site.kind == "house" || spring) BuildHouseQueue(*root, *node, site, spring);
  if (spring) BuildHotspring(*root, *node, *renderer, *revealer, *spring, site);
  if (site.freeGem) BuildFreeGem(*root, *node, *renderer, site);
  if (site.upgrade) {
    node->building_Upgrade = root->AddComponent<Building_Upgrade>();
    node->building_Upgrade->object_Resources = node;
    // The building redraws in stone, then marble, with its beds.
    node->building_Upgrade->spriteRenderer = renderer;
    auto* beds = root->AddComponent<House_Healing_Upgrade>();
    beds->_objectResource = node;
    node->house_Healing_Upgrade = beds;
    // A tap on the building or on its upgrade bubble reaches the building's own answer.
    root->SetTag(HOUSE_UPGRADE_TAG);
    GameObject* bubble = GameObject::Create("HouseHealingUpgradeBubble", root, false);
    bubble->transform().SetLocalPosition({0.0f, 0.0f, site.size.z + 1.2f});
    bubble->AddComponent<SpriteRenderer>("bubble_worker_group", glm::vec2(1.2f))->sortingOrder = 20;
    bubble->SetLayer(Unit_Templates::COLLIDER_LAYER);
    bubble->AddComponent<SphereCollider>(0.7f);
    bubble->SetTag(HOUSE_UPGRADE_TAG);
    bubble->AddComponent<Tap_Parent_Object>(root);
    GameObject* icon = GameObject::Create("Icon", bubble);
    icon->transform().SetLocalPosition({0.0f, 0.0f, 0.08f});
    auto* iconSprite = icon->AddComponent<SpriteRenderer>("icon_gem", glm::vec2(0.75f));
    iconSprite->atlas = "icons";
    iconSprite->sortingOrder = 22;
    beds->_bubbleObject = bubble;
    beds->_iconSpriteRenderer = iconSprite;
  }
  // Builders build and farmers farm only on ground that reports cleaned, so every building site
  // has a detector, whether or not nodes stand on its ground.
  if (site.cleanRange > 0.0f || site.notStoreStump || IsBuilding(site.kind)) {
    auto* detector = root->AddComponent<Object_Resources_Clean_Detector>();
    detector->object_Resources = node;
    detector->detectRange = site.cleanRange > 0.0f ? site.cleanRange : detector->detectRange;
    detector->isNotStoreStump = site.notStoreStump;
    detector->isKillResourceOnInit = site.kind == "hotspring" || site.kind == "explorer";
    node->object_Resources_Clean_Detector = detector;
  }
  node->Sprites(PackLooks(database, row));
  // A portal site leading nowhere stays a bare node.
  if (site.kind == "portal" && site.portal.IsLaidOut()) BuildPortal(*root, *node, *renderer, *fog, site, database);

  if (site.kind == "farm") {
    auto* link = root->AddComponent<Object_Resources_Invisible_Built>();
    link->self = node;
    node->object_Resources_Invisible_Built = link;
    auto* group = root->AddComponent<Object_Resources_Group>();
    group->isUseSameTier = true;
    group->farmAutoComplete = root->AddComponent<FarmAutoComplete>();
    group->farmAutoComplete->group = group;
    if (Building_Upgrade* upgrade = node->building_Upgrade.Get()) upgrade->object_Resources_Group = group;
    root->AddComponent<FarmResume>()->objResGroup = group;
    link->targetGroup = group;
    // The king's farm queries read the plots' group from the farm itself.
    node->_resourceGroup = group;
    for (std::size_t i = 0; i < site.plots.size(); ++i) {
      Object_Resources* plot = BuildPlot(parent, site.plots[i], database, link, static_cast<int>(i));
      plot->_resourceGroup = group;
      group->resources.emplace_back(plot);
    }
  }
  root->SetActive(true);
  return node;
}

}  // namespace thornveil
