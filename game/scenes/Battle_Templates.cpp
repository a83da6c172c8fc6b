#include "game/scenes/Battle_Templates.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/loc/Localize.hpp"
#include "engine/log/Log.hpp"
#include "engine/nav/NavMeshSurface.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/TouchCamera.hpp"
#include "engine/ui/Ui.hpp"
#include "game/autobattler/AbilityRound.hpp"
#include "game/autobattler/AutoBattlerBossPack.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/autobattler/AutoBattlerDungeonPack.hpp"
#include "game/autobattler/AutoBattlerPanel.hpp"
#include "game/autobattler/AutoBattlerReinforcement.hpp"
#include "game/autobattler/AutoBattlerReportPanel.hpp"
#include "game/autobattler/AutoBattlerSetupPanel.hpp"
#include "game/autobattler/AutoBattlerSlot.hpp"
#include "game/autobattler/AutoBattlerSlotClaimer.hpp"
#include "game/autobattler/AutoBattlerSpawner.hpp"
#include "game/autobattler/AutoBattlerVisual.hpp"
#include "game/autobattler/BackStabWeaklingHint.hpp"
#include "game/autobattler/BackStagePooling.hpp"
#include "game/autobattler/BackstabParticlePooling.hpp"
#include "game/autobattler/BattleStandIn.hpp"
#include "game/autobattler/BoarCharge.hpp"
#include "game/autobattler/BoarChargePooling.hpp"
#include "game/autobattler/CastAbilityPooling.hpp"
#include "game/autobattler/ChildCollider.hpp"
#include "game/autobattler/CleaveAttack.hpp"
#include "game/autobattler/CleaveAttackHitPooling.hpp"
#include "game/autobattler/CleaveAttackRangeHitPooling.hpp"
#include "game/autobattler/FireBomb.hpp"
#include "game/autobattler/FireBombParticlePooling.hpp"
#include "game/autobattler/FireBombPooling.hpp"
#include "game/autobattler/FreezeLine.hpp"
#include "game/autobattler/FreezeLinePooling.hpp"
#include "game/autobattler/HealBeam.hpp"
#include "game/autobattler/HealBeamPooling.hpp"
#include "game/autobattler/HealBomb.hpp"
#include "game/autobattler/HealBombParticlePooling.hpp"
#include "game/autobattler/HealBombPooling.hpp"
#include "game/autobattler/HealRound.hpp"
#include "game/autobattler/HealRoundHitPooling.hpp"
#include "game/autobattler/LineAttack.hpp"
#include "game/autobattler/LineAttackPooling.hpp"
#include "game/autobattler/RockOnKiller.hpp"
#include "game/autobattler/RockOnKillerColliderPooling.hpp"
#include "game/autobattler/RockOnKillerPooling.hpp"
#include "game/autobattler/RocksPooling.hpp"
#include "game/autobattler/ShieldRound.hpp"
#include "game/autobattler/ShieldRoundPooling.hpp"
#include "game/autobattler/ShrinkBeam.hpp"
#include "game/autobattler/ShrinkBeamPooling.hpp"
#include "game/autobattler/ShrinkFront.hpp"
#include "game/autobattler/ShrinkFrontPooling.hpp"
#include "game/autobattler/ShrinkRound.hpp"
#include "game/autobattler/ShrinkRoundHitPooling.hpp"
#include "game/autobattler/SideBuff.hpp"
#include "game/autobattler/SideBuffPooling.hpp"
#include "game/autobattler/SlotEnterHint.hpp"
#include "game/autobattler/TauntFront.hpp"
#include "game/autobattler/TauntFrontPooling.hpp"
#include "game/autobattler/ThrowCarrot.hpp"
#include "game/autobattler/ThrowCarrotHint.hpp"
#include "game/autobattler/ThrowCarrotHitParticlePooling.hpp"
#include "game/autobattler/ThrowCarrotPooling.hpp"
#include "game/autobattler/Zombify.hpp"
#include "game/autobattler/ZombifyPooling.hpp"
#include "game/beasts/DamageNumber.hpp"
#include "game/beasts/DamageNumberAnimation.hpp"
#include "game/data/DataTemplates.hpp"
#include "game/foundation/Pooling_Returner.hpp"
#include "game/godpowers/ZombieEnding.hpp"
#include "game/presentation/camera/Camera_Follow_Target.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/camera/Camera_Lerp_Zoom.hpp"
#include "game/presentation/effects/AnyBuffParticlePooling.hpp"
#include "game/presentation/effects/BackStabWeaklingHintPooling.hpp"
#include "game/presentation/effects/Fade_Screen.hpp"
#include "game/presentation/effects/Red_Sprite.hpp"
#include "game/presentation/effects/RocksHintParticlePooling.hpp"
#include "game/presentation/effects/ShrinkFrontHintPooling.hpp"
#include "game/presentation/effects/TauntFrontHintPooling.hpp"
#include "game/presentation/effects/ThrowCarrotHintPooling.hpp"
#include "game/presentation/flow/Play_Scene_Controller.hpp"
#include "game/presentation/hud/Hider.hpp"
#include "game/presentation/hud/Worker_Count.hpp"
#include "game/presentation/input/Tap_Blocker.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/presentation/panels/ToastMessage.hpp"
#include "game/scenes/Battle_Card_Templates.hpp"
#include "game/scenes/Battle_Field.hpp"
#include "game/scenes/Battle_Lineups.hpp"
#include "game/scenes/Battle_Placement_Templates.hpp"
#include "game/scenes/Battle_Report_Templates.hpp"
#include "game/scenes/Battle_Strip_Templates.hpp"
#include "game/scenes/GodPower_Templates.hpp"
#include "game/scenes/Hud_Templates.hpp"
#include "game/scenes/Template_Kit.hpp"

namespace thornveil {

using namespace engine;
using PanelType = PanelSpawner::PanelType;
using K = Template_Kit;

namespace {

constexpr float BATTLE_CAMERA_HEIGHT = 100.0f;
constexpr int BATTLE_CELL_SORTING_ORDER = -26;
constexpr int BATTLE_NAV_OBSTACLES = 64;
constexpr int BATTLE_HUD_SORTING_ORDER = 10;
constexpr int BATTLE_TOP_SORTING_ORDER = 100;

Button* MakeButton(const char* name, GameObject& parent, glm::vec2 position, glm::vec2 size, Color color,
                   Text** captionOut = nullptr) {
  return K::CaptionButton(name, parent, position, size, color, captionOut);
}

// Backdrop and window, both shown and hidden with the panel.
GameObject* Window(GameObject& root, Base_Panel* panel, glm::vec2 size) {
  RectTransform::Of(root)->Stretch();
  GameObject* back = GameObject::Create("Back", &root);
  RectTransform::Of(*back)->Stretch();
  back->AddComponent<Image>()->color = {0.0f, 0.0f, 0.0f, 0.6f};
  GameObject* window = K::Place("Window", root, {0, 0}, size);
  K::Skin(window->AddComponent<Image>(), K::WINDOW);
  panel->objsPanel = {back, window};
  panel->objsPanelToHide = {back, window};
  return window;
}

void BuildSetupPanel(GameObject& root) {
  auto* panel = root.AddComponent<AutoBattlerSetupPanel>();
  GameObject* window = Window(root, panel, {900, 1300});
  panel->_titleText = K::Label(*K::Place("Title", *window, {0, -570}, {820, 100}), "", 60, K::INK);
  // The group's picture: chicken, boar, zombie, villager.
  GameObject* picture = K::Place("Leader", *window, {0, -380}, {420, 285});
  K::Fill(*picture, Color::White());
  panel->_leaderIllustrationObject = picture;
  for (const char* art :
       {"illu_invader_chicken", "illu_invader_boar", "illu_invader_zombie", "illu_invader_villager"}) {
    PanelIllustrationData look;
    look.spriteAA = AssetReference{"illustrations", art};
    look.position = RectTransform::Of(*picture)->anchoredPosition;
    look.widthHeight = RectTransform::Of(*picture)->sizeDelta;
    panel->_illustrationDatas.push_back(look);
  }
  for (int i = 0; i < 5; ++i) {
    GameObject* bar = K::Place("Energy" + std::to_string(i), *window,
                               {-200.0f + 100.0f * static_cast<float>(i), -210.0f}, {80, 40}, false);
    K::Skin(bar->AddComponent<Image>(), "energy_bar");
    panel->_energyBarObjects.emplace_back(bar);
  }
  panel->_descriptionText = K::Label(*K::Place("Description", *window, {0, -110}, {800, 140}), "", 40, K::INK);
  GameObject* items = K::Place("Items", *window, {0, 60}, {840, 180});
  panel->_groupItemObject = items;
  const float width = 840.0f / BasePanelStyle2::MAX_REWARD_SLOTS;
  for (int i = 0; i < BasePanelStyle2::MAX_REWARD_SLOTS; ++i) {
    GameObject* slot = K::Place("Item" + std::to_string(i), *items,
                                {-420.0f + width * (static_cast<float>(i) + 0.5f), 0}, {width - 10, 170});
    auto* item = slot->AddComponent<Base_Item>();
    item->obj = slot;
    item->img = K::Place("Icon", *slot, {0, -20}, {90, 90})->AddComponent<Image>();
    item->_mainText = K::Label(*K::Place("Amount", *slot, {0, 55}, {width - 10, 50}), "", 36, K::INK);
    panel->_baseItems.emplace_back(item);
  }
  GameObject* warning = K::Place("NotEnoughWorker", *window, {0, 200}, {700, 70}, false);
  K::Keyed(*warning, "not_enough_workers", 36, K::BERRY);
  panel->_notEnoughImage = warning;
  Text* fightCaption = nullptr;
  panel->_adButton = MakeButton("FightButton", *window, {0, 330}, {560, 110}, K::MOSS, &fightCaption);
  panel->_adText = fightCaption;
  Text* backCaption = nullptr;
  panel->_backButton = MakeButton("BackButton", *window, {0, 470}, {560, 110}, K::BERRY, &backCaption);
  Localize::Attach(backCaption, "battle_setup_back");
  panel->_smallBarText = K::Label(*K::Place("SmallBar", *window, {0, 580}, {800, 60}), "", 32, K::INK);
}

// The card panel from its authored layout; a layout that fails its check leaves the panel without it.
void BuildPlacement(GameObject& root, GameObject& shown, AutoBattlerPanel& panel) {
  Battle_Placement_Templates::Layout layout;
  std::string error;
  if (!Battle_Placement_Templates::ReadFile(Battle_Placement_Templates::DefaultPath(), layout, error)) {
    Log::Warning("battle: " + error);
    return;
  }
  Battle_Placement_Templates::Build(root, shown, panel, layout);
}

// The battle's panel: the cards, shown while the panel is on, and the stand-in that plays them in
// runs given an outcome or driven by the automatic orders.
void BuildBattlePanel(GameObject& root) {
  RectTransform::Of(root)->Stretch();
  auto* panel = root.AddComponent<AutoBattlerPanel>();
  GameObject* shown = GameObject::Create("Panel", &root, false);
  RectTransform::Of(*shown)->Stretch();
  panel->_panelObject = shown;
  BuildPlacement(root, *shown, *panel);
  root.AddComponent<BattleStandIn>();
}

glm::vec4 Vec(Color c) { return {c.r, c.g, c.b, c.a}; }

SpriteRenderer* Picture(const Battle_Field::Picture& p, GameObject& parent, const std::string& name) {
  GameObject* o = GameObject::Create(name, &parent);
  o->transform().SetPosition(p.position);
  auto* renderer = o->AddComponent<SpriteRenderer>(p.sprite, glm::vec2(p.width, p.height));
  renderer->color = Vec(p.color);
  renderer->sortingOrder = p.sortingOrder;
  return renderer;
}

GameObject* Group(const std::vector<Battle_Field::Picture>& pictures, GameObject& parent, const char* name) {
  GameObject* group = GameObject::Create(name, &parent);
  for (std::size_t i = 0; i < pictures.size(); ++i) Picture(pictures[i], *group, name + std::to_string(i));
  return group;
}

// A cell: its picture, faded by its slot, and the trigger the slot claimers and drags find.
void Cells(const std::vector<glm::vec3>& positions, const Battle_Field& field, GameObject& parent, const char* name,
           std::vector<Handle<GameObject>>& cells, std::vector<Handle<AutoBattlerSlot>>& slots) {
  for (std::size_t i = 0; i < positions.size(); ++i) {
    GameObject* cell = GameObject::Create(name + std::to_string(i), &parent);
    cell->transform().SetPosition(positions[i]);
    cell->SetTag(AutoBattlerSlotClaimer::SLOT_TAG);
    auto* renderer = cell->AddComponent<SpriteRenderer>(field.cellSprite, glm::vec2(field.cellSize));
    // Clear until the start colours it, so every cell fades in.
    renderer->color = glm::vec4(0.0f);
    renderer->sortingOrder = BATTLE_CELL_SORTING_ORDER;
    auto* red = cell->AddComponent<Red_Sprite>();
    red->spriteRenderers.emplace_back(renderer);
    red->normalColor = glm::vec4(0.0f);
    auto* collider = cell->AddComponent<BoxCollider>(glm::vec3(field.cellSize, 1.0f, field.cellSize));
    collider->SetTrigger(true);
    auto* slot = cell->AddComponent<AutoBattlerSlot>();
    slot->_redSprite = red;
    slot->_darkColor = Vec(field.darkColor);
    slot->_lightColor = Vec(field.lightColor);
    cells.emplace_back(cell);
    slots.emplace_back(slot);
  }
}

// The battlefield from its file: a file that does not read leaves a field without cells.
void BuildField(AutoBattlerController& battle) {
  Battle_Field field;
  std::string error;
  if (!Battle_Field::ReadFile(Battle_Field::DefaultPath(), field, error)) {
    Log::Warning("battlefield not loaded: " + error);
    return;
  }
  battle._startPosition = field._startPosition;
  battle._centerPosition = field._centerPosition;
  battle._abilitySkinData._datas = field.skins;
  GodPower_Templates::BuildBodyPools(field);
  GameObject* root = GameObject::Create("Battlefield", nullptr, false);
  auto* visual = root->AddComponent<AutoBattlerVisual>();
  visual->_groundRenderer = Picture(field.ground, *root, "Ground");
  visual->_dungeonGroundColor = Vec(field.dungeonGroundColor);
  visual->_dungeonDirtColor = Vec(field.dungeonDirtColor);
  GameObject* dirt = GameObject::Create("Dirt", root);
  for (std::size_t i = 0; i < field.dirt.size(); ++i)
    visual->_dirtRenderers.emplace_back(Picture(field.dirt[i], *dirt, "Dirt" + std::to_string(i)));
  visual->_invaderDecorations = Group(field.invaderDecorations, *root, "InvaderDecorations");
  visual->_dungeonDecorations = Group(field.dungeonDecorations, *root, "DungeonDecorations");
  GameObject* bossArea = Group(field.bossSlotObject, *root, "BossSlotObject");
  visual->_bossSlotObject = bossArea;
  visual->_mainBattlefieldWavyObject = Group(field.mainBattlefieldWavyObject, *root, "MainBattlefieldWavy");
  battle._autoBattlerVisual = visual;

  Cells(field.playerCells, field, *GameObject::Create("PlayerCells", root), "Cell", battle._spawnPositions,
        battle._playerSlots);
  Cells(field.opponentCells, field, *GameObject::Create("OpponentCells", root), "Cell", battle._opponentSpawnPositions,
        battle._enemySlots);
  Cells(field.bossCells, field, *bossArea, "BossCell", battle._bossSpawnPositions, battle._bossSlots);

  GameObject* boundary = GameObject::Create("BattlefieldCollider", root, false);
  const glm::vec3 size = field.boundary.max - field.boundary.min;
  boundary->transform().SetPosition((field.boundary.min + field.boundary.max) * 0.5f);
  boundary->AddComponent<BoxCollider>(glm::vec3(size.x, 1.0f, size.z));
  battle._collider = boundary;

  // The walkable ground; the decoration units carve it where they stand.
  GameObject* ground = GameObject::Create("WalkableGround", root);
  auto* surface = ground->AddComponent<nav::NavMeshSurface>();
  nav::NavBakeInput input;
  const Battle_Field::Area& w = field.walkable;
  input.walkable.push_back(
      {{{w.min.x, 0, w.min.z}, {w.max.x, 0, w.min.z}, {w.max.x, 0, w.max.z}, {w.min.x, 0, w.max.z}}, {}});
  input.mapRadius = std::max({std::abs(w.min.x), std::abs(w.max.x), std::abs(w.min.z), std::abs(w.max.z)}) + 1.0f;
  input.maxObstacles = BATTLE_NAV_OBSTACLES;
  if (!surface->Bake(input, error)) Log::Warning("battlefield ground not baked: " + error);
  root->SetActive(true);
}

// The battle camera: no pan or zoom of the player's, the game's glide, zoom and follow, and
// the world-bubble hider.
void BuildCamera(AutoBattlerController& battle) {
  GameObject* camObject = GameObject::Create("Main Camera", nullptr, false);
  camObject->SetTag("MainCamera");
  camObject->transform().SetPosition({0.0f, BATTLE_CAMERA_HEIGHT, 0.0f});
  auto* cam = camObject->AddComponent<Camera>();
  cam->orthographicSize = AutoBattlerController::CAMERA_HIGH_START;
  auto* touch = camObject->AddComponent<TouchCamera>();
  touch->SetMaxZoom(Camera_Lerp_Zoom::MAXIMUM_ZOOM);
  battle.touchCamera = touch;
  camObject->AddComponent<Camera_Follow_Target>();
  camObject->AddComponent<Camera_Lerp_To_Target>();
  camObject->AddComponent<Camera_Lerp_Zoom>()->m_Camera = cam;
  camObject->AddComponent<Hider>()->gameCamera = cam;
  camObject->SetActive(true);
}

// Panels, the worker count, and over everything the fade, the toast line and the tap blocker.
void BuildHud() {
  GameObject* hud = GameObject::Create("BattleHud", nullptr, false);
  RectTransform::Of(*hud)->Stretch();
  hud->AddComponent<Canvas>()->sortingOrder = BATTLE_HUD_SORTING_ORDER;
  hud->AddComponent<CanvasScaler>();
  auto* spawner = hud->AddComponent<PanelSpawner>();
  Battle_Templates::AddSpawnerEntries(*spawner);
  GameObject* workers = K::Place("WorkerCount", *hud, {0, 880}, {220, 100});
  K::Skin(workers->AddComponent<Image>(), K::SLOT_DARK);
  workers->AddComponent<Worker_Count>()->_workerAmountText = K::Label(*workers, "0", 48, K::PAPER);
  hud->SetActive(true);

  GameObject* top = GameObject::Create("BattleTop", nullptr, false);
  RectTransform::Of(*top)->Stretch();
  top->AddComponent<Canvas>()->sortingOrder = BATTLE_TOP_SORTING_ORDER;
  top->AddComponent<CanvasScaler>();
  GameObject* cover = GameObject::Create("Fade_Screen", top);
  RectTransform::Of(*cover)->Stretch();
  auto* fade = cover->AddComponent<Fade_Screen>();
  // Dark until the start fades the field in.
  fade->imgFadeScreen = K::Fill(*cover, Color::Black());
  GameObject* toastRoot = GameObject::Create("Toast", top, false);
  RectTransform::Of(*toastRoot)->Stretch();
  GameObject* main = K::Place("Main", *toastRoot, {0, 660}, {960, 250}, false);
  K::Skin(main->AddComponent<Image>(), K::BOARD);
  auto* toast = toastRoot->AddComponent<ToastMessage>();
  toast->_objMain = Handle<GameObject>(main);
  toast->_messageText = Handle<Text>(K::Label(*main, "", 44, K::PAPER));
  toastRoot->SetActive(true);
  GameObject* blockerRoot = GameObject::Create("Tap_Blocker", top, false);
  RectTransform::Of(*blockerRoot)->Stretch();
  GameObject* block = GameObject::Create("Block", blockerRoot, false);
  RectTransform::Of(*block)->Stretch();
  K::Fill(*block, Color::Clear());
  blockerRoot->AddComponent<Tap_Blocker>()->objTapBlock = Handle<GameObject>(block);
  blockerRoot->SetActive(true);
  top->SetActive(true);
}

// The placement hints of the fighters' start abilities: a mark on the ground for a few seconds,
// with a trigger over the cells the ability will reach, which flash. Only the player's fighters
// show hints, so ahead is always +z; shapes are measured from where the mark is put, a little
// narrower than a cell so that no neighbour is reached.
constexpr float HINT_SECONDS = 2.0f;
constexpr int HINT_SORTING_ORDER = 6;
constexpr float HINT_WIDTH = 1.0f;
struct Hint {
  const char* key;
  const char* sprite;
  glm::vec3 size;
  glm::vec3 center;
  void (*addHint)(GameObject&);
};
template <class H>
void AddHint(GameObject& o) {
  o.AddComponent<H>();
}
const Hint HINTS[] = {
    // On the one cell it is put on.
    {"pool_hint_backstab",
     "fx_hint_backstab",
     {HINT_WIDTH, 1.0f, HINT_WIDTH},
     {0, 0, 0},
     AddHint<BackStabWeaklingHint>},
    // From the thrower's cell down its whole column, over both halves.
    {"pool_hint_throw_carrot",
     "fx_hint_throw_carrot",
     {HINT_WIDTH, 1.0f, 24.0f},
     {0, 0, 11.0f},
     AddHint<ThrowCarrotHint>},
    // Put half a unit ahead of the fighter: the row one slot ahead, that cell and its two neighbours.
    {"pool_hint_rocks",
     "fx_hint_rocks",
     {Battle_Field::SLOT_DISTANCE * 2.0f + HINT_WIDTH, 1.0f, HINT_WIDTH},
     {0, 0, Battle_Field::SLOT_DISTANCE - 0.5f},
     AddHint<SlotEnterHint>},
    // Put two units ahead of the fighter's cell: the cell one slot ahead.
    {"pool_hint_taunt_front",
     "fx_hint_taunt_front",
     {HINT_WIDTH, 1.0f, HINT_WIDTH},
     {0, 0, Battle_Field::SLOT_DISTANCE - 2.0f},
     AddHint<SlotEnterHint>},
    // Put on the cell one slot ahead.
    {"pool_hint_shrink_front",
     "fx_hint_shrink_front",
     {HINT_WIDTH, 1.0f, HINT_WIDTH},
     {0, 0, 0},
     AddHint<SlotEnterHint>}};

template <class Pool>
void AddPool(GameObject& parent, const char* name, const char* key) {
  GameObject* o = GameObject::Create(name, &parent, false);
  o->AddComponent<Pool>()->_template = std::make_shared<Template>(Template{key, nullptr});
  o->SetActive(true);
}

// The battle counts the copies of every pool under the root in its run log.
void CountPools(AutoBattlerController& battle, GameObject& root) {
  for (GameObject* child : root.Children())
    if (Pooling* pool = child->GetComponent<Pooling>()) battle._effectPools.emplace_back(pool);
}

void BuildHintPools(AutoBattlerController& battle) {
  GameObject* pools = GameObject::Create("HintPools", nullptr, false);
  AddPool<BackStabWeaklingHintPooling>(*pools, "BackStabWeaklingHintPooling", "pool_hint_backstab");
  AddPool<ThrowCarrotHintPooling>(*pools, "ThrowCarrotHintPooling", "pool_hint_throw_carrot");
  AddPool<RocksHintParticlePooling>(*pools, "RocksHintParticlePooling", "pool_hint_rocks");
  AddPool<TauntFrontHintPooling>(*pools, "TauntFrontHintPooling", "pool_hint_taunt_front");
  AddPool<ShrinkFrontHintPooling>(*pools, "ShrinkFrontHintPooling", "pool_hint_shrink_front");
  CountPools(battle, *pools);
  pools->SetActive(true);
}

// The pools of the fighters' effects and the shapes their copies touch the field with. Circles
// and cleaves are one unit wide: the effect scales them to its ability's range when it is laid.
// Rows of three cells (fronts, the side patch, the rock spawner) reach the cells beside the
// middle one and no further, and stay within their own row.
enum class Shape { None, Sphere, Box, Circle, SolidSphere };
constexpr float ROW_WIDTH = 2.0f * Battle_Field::SLOT_DISTANCE + 2.0f;
constexpr float ROW_DEPTH = 1.0f;
constexpr int EFFECT_SORTING_ORDER = 30;
// Patches on the ground lie over the cells and under the fighters.
constexpr int GROUND_SORTING_ORDER = -20;
struct EffectPicture {
  const char* key = nullptr;
  glm::vec2 size{1.0f, 1.0f};  // in world units
  int sortingOrder = EFFECT_SORTING_ORDER;
};
struct Effect {
  const char* name;
  const char* key;
  void (*add)(GameObject& parent, const char* name, const char* key);
  float returnSeconds;
  Shape shape;
  glm::vec3 size;  // the radius in x for round shapes
  // A circle's picture lies on its scaled child, so it grows with the range as its trigger does.
  EffectPicture sprite;
  // The effect's own component, where it has one yet.
  void (*addEffect)(GameObject& root) = nullptr;
};
// A rock strikes through the collider its template gives it.
void AddRockOnKiller(GameObject& root) {
  root.AddComponent<RockOnKiller>()->_collder = Handle<Collider>(root.GetComponent<Collider>());
}
// The straight movers travel until their time runs out: long enough to cross the field.
constexpr float CROSSING_SECONDS = 3.0f;
// A circle's effect scales the child its contacts come from.
template <class Round>
void AddRound(GameObject& root) {
  AbilityRound* round = root.AddComponent<Round>();
  if (auto* child = root.GetComponentInChildren<ChildCollider>(true)) {
    round->_childCollider = Handle<ChildCollider>(child);
    round->_scaler = Handle<GameObject>(&child->gameObject());
  }
}
template <class Patch>
void AddPatch(GameObject& root) {
  root.AddComponent<Patch>();
}
const Effect EFFECTS[] = {
    {"AnyBuffParticlePooling",
     "pool_fx_any_buff",
     &AddPool<AnyBuffParticlePooling>,
     1.0f,
     Shape::None,
     {},
     {"effects/fx_any_buff", {1.4f, 1.4f}}},
    // Carried by a fighter on its way to the back of the field; it is let go on arrival.
    {"BackStagePooling",
     "pool_fx_backstage",
     &AddPool<BackStagePooling>,
     5.0f,
     Shape::None,
     {},
     {"effects/fx_backstage", {1.6f, 1.6f}}},
    {"BackstabParticlePooling",
     "pool_fx_backstab",
     &AddPool<BackstabParticlePooling>,
     0.6f,
     Shape::None,
     {},
     {"effects/fx_backstab", {1.6f, 1.6f}}},
    // A charge that strikes nobody rides with its fighter down the whole column.
    {"BoarChargePooling",
     "pool_fx_boar_charge",
     &AddPool<BoarChargePooling>,
     5.0f,
     Shape::Sphere,
     {0.8f, 0, 0},
     {"effects/fx_boar_charge", {2.4f, 2.4f}},
     [](GameObject& root) { root.AddComponent<BoarCharge>(); }},
    {"CleaveAttackHitPooling",
     "pool_fx_cleave",
     &AddPool<CleaveAttackHitPooling>,
     0.4f,
     Shape::Sphere,
     {1.0f, 0, 0},
     {"effects/fx_cleave", {2.0f, 2.0f}},
     [](GameObject& root) { root.AddComponent<CleaveAttack>(); }},
    {"CleaveAttackRangeHitPooling",
     "pool_fx_cleave_range",
     &AddPool<CleaveAttackRangeHitPooling>,
     0.4f,
     Shape::Sphere,
     {1.0f, 0, 0},
     {"effects/fx_cleave_range", {2.0f, 2.0f}},
     [](GameObject& root) { root.AddComponent<CleaveAttack>(); }},
    {"FireBombParticlePooling",
     "pool_fx_fire_bomb_burst",
     &AddPool<FireBombParticlePooling>,
     0.8f,
     Shape::None,
     {},
     {"effects/fx_fire_bomb_burst", {2.0f, 2.0f}, GROUND_SORTING_ORDER}},
    // A bomb whose thrower is gone on landing waits out its time.
    {"FireBombPooling",
     "pool_fx_fire_bomb",
     &AddPool<FireBombPooling>,
     4.0f,
     Shape::None,
     {},
     {"effects/fx_fire_bomb", {1.0f, 1.0f}},
     [](GameObject& root) { root.AddComponent<FireBomb>(); }},
    {"FreezeLinePooling",
     "pool_fx_freeze_line",
     &AddPool<FreezeLinePooling>,
     CROSSING_SECONDS,
     Shape::Sphere,
     {0.5f, 0, 0},
     {"effects/fx_freeze_line", {1.2f, 1.2f}},
     [](GameObject& root) { root.AddComponent<FreezeLine>(); }},
    {"HealBeamPooling",
     "pool_fx_heal_beam",
     &AddPool<HealBeamPooling>,
     CROSSING_SECONDS,
     Shape::Sphere,
     {0.5f, 0, 0},
     {"effects/fx_heal_beam", {1.2f, 1.2f}},
     [](GameObject& root) { root.AddComponent<HealBeam>(); }},
    {"HealBombParticlePooling",
     "pool_fx_heal_bomb_splash",
     &AddPool<HealBombParticlePooling>,
     0.8f,
     Shape::None,
     {},
     {"effects/fx_heal_bomb_splash", {2.0f, 2.0f}, GROUND_SORTING_ORDER}},
    {"HealBombPooling",
     "pool_fx_heal_bomb",
     &AddPool<HealBombPooling>,
     4.0f,
     Shape::None,
     {},
     {"effects/fx_heal_bomb", {1.0f, 1.0f}},
     [](GameObject& root) { root.AddComponent<HealBomb>(); }},
    {"HealRoundHitPooling",
     "pool_fx_heal_round",
     &AddPool<HealRoundHitPooling>,
     1.0f,
     Shape::Circle,
     {1.0f, 0, 0},
     {"effects/fx_heal_round", {2.0f, 2.0f}, GROUND_SORTING_ORDER},
     AddRound<HealRound>},
    {"RockOnKillerColliderPooling",
     "pool_fx_rock_collider",
     &AddPool<RockOnKillerColliderPooling>,
     1.0f,
     Shape::SolidSphere,
     {1.2f, 0, 0},
     {"effects/fx_rock_collider", {2.4f, 2.4f}, GROUND_SORTING_ORDER},
     &AddRockOnKiller},
    // Harmless while it falls, then it strikes what it lands on.
    {"RockOnKillerPooling",
     "pool_fx_rock_on_killer",
     &AddPool<RockOnKillerPooling>,
     1.0f,
     Shape::Sphere,
     {1.2f, 0, 0},
     {"effects/fx_rock_on_killer", {2.4f, 2.4f}},
     &AddRockOnKiller},
    {"RocksPooling",
     "pool_fx_rocks",
     &AddPool<RocksPooling>,
     0.5f,
     Shape::Box,
     {ROW_WIDTH, 1.0f, ROW_DEPTH},
     {"effects/fx_rocks", {9.0f, 3.0f}, GROUND_SORTING_ORDER},
     [](GameObject& root) { root.AddComponent<AutoBattlerSpawner>(); }},
    {"ShieldRoundPooling",
     "pool_fx_shield_round",
     &AddPool<ShieldRoundPooling>,
     1.0f,
     Shape::Circle,
     {1.0f, 0, 0},
     {"effects/fx_shield_round", {2.0f, 2.0f}, GROUND_SORTING_ORDER},
     AddRound<ShieldRound>},
    {"ShrinkBeamPooling",
     "pool_fx_shrink_beam",
     &AddPool<ShrinkBeamPooling>,
     CROSSING_SECONDS,
     Shape::Sphere,
     {0.5f, 0, 0},
     {"effects/fx_shrink_beam", {1.2f, 1.2f}},
     [](GameObject& root) { root.AddComponent<ShrinkBeam>(); }},
    {"ShrinkFrontPooling",
     "pool_fx_shrink_front",
     &AddPool<ShrinkFrontPooling>,
     1.0f,
     Shape::Box,
     {ROW_WIDTH, 1.0f, ROW_DEPTH},
     {"effects/fx_shrink_front", {9.0f, 3.0f}, GROUND_SORTING_ORDER},
     AddPatch<ShrinkFront>},
    {"ShrinkRoundHitPooling",
     "pool_fx_shrink_round",
     &AddPool<ShrinkRoundHitPooling>,
     1.0f,
     Shape::Circle,
     {1.0f, 0, 0},
     {"effects/fx_shrink_round", {2.0f, 2.0f}, GROUND_SORTING_ORDER},
     AddRound<ShrinkRound>},
    {"SideBuffPooling",
     "pool_fx_side_buff",
     &AddPool<SideBuffPooling>,
     1.0f,
     Shape::Box,
     {ROW_WIDTH, 1.0f, ROW_DEPTH},
     {"effects/fx_side_buff", {9.0f, 3.0f}, GROUND_SORTING_ORDER},
     AddPatch<SideBuff>},
    {"TauntFrontPooling",
     "pool_fx_taunt_front",
     &AddPool<TauntFrontPooling>,
     1.0f,
     Shape::Box,
     {ROW_WIDTH, 1.0f, ROW_DEPTH},
     {"effects/fx_taunt_front", {9.0f, 3.0f}, GROUND_SORTING_ORDER},
     AddPatch<TauntFront>},
    {"ThrowCarrotHitParticlePooling",
     "pool_fx_carrot_hit",
     &AddPool<ThrowCarrotHitParticlePooling>,
     0.5f,
     Shape::None,
     {},
     {"effects/fx_carrot_hit", {1.2f, 1.2f}}},
    // Dressed as a carrot or an egg when thrown.
    {"ThrowCarrotPooling",
     "pool_fx_throw_carrot",
     &AddPool<ThrowCarrotPooling>,
     CROSSING_SECONDS,
     Shape::Sphere,
     {0.4f, 0, 0},
     {"effects/skin_carrot", {1.0f, 1.0f}},
     [](GameObject& root) {
       auto* item = root.AddComponent<ThrowCarrot>();
       item->_renderer = Handle<SpriteRenderer>(root.GetComponent<SpriteRenderer>());
       item->_particleSystem = Handle<ParticleSystem>(root.GetComponentInChildren<ParticleSystem>());
     }},
    // The zombie rises and sends its mark back by itself; the time only covers a battle that is
    // left meanwhile.
    {"ZombifyPooling",
     "pool_fx_zombify",
     &AddPool<ZombifyPooling>,
     6.0f,
     Shape::Sphere,
     {0.5f, 0, 0},
     {"effects/fx_zombify", {1.8f, 1.8f}, GROUND_SORTING_ORDER},
     [](GameObject& root) { root.AddComponent<Zombify>(); }},
};

// The beasts' piercing lines, fired through the beasts' attack command while this pool stands.
const Effect LINE_ATTACK = {"LineAttackPooling",
                            "pool_fx_line_attack",
                            &AddPool<LineAttackPooling>,
                            CROSSING_SECONDS,
                            Shape::Sphere,
                            {0.5f, 0, 0},
                            {"effects/fx_line_attack", {1.2f, 1.2f}}};

void BuildEffect(const Effect& e, GameObject& root) {
  const auto draw = [&e](GameObject& on) {
    if (e.sprite.key)
      on.AddComponent<SpriteRenderer>(e.sprite.key, e.sprite.size)->sortingOrder = e.sprite.sortingOrder;
  };
  if (e.shape != Shape::Circle) draw(root);
  Collider* collider = nullptr;
  switch (e.shape) {
    case Shape::None:
      break;
    case Shape::Sphere:
    case Shape::SolidSphere:
      collider = root.AddComponent<SphereCollider>(e.size.x);
      break;
    case Shape::Box:
      collider = root.AddComponent<BoxCollider>(e.size);
      break;
    case Shape::Circle: {
      // The circle's effect scales this child to its range and listens to its contacts.
      GameObject* scaler = GameObject::Create("Scaler", &root);
      draw(*scaler);
      collider = scaler->AddComponent<SphereCollider>(e.size.x);
      scaler->AddComponent<ChildCollider>();
      break;
    }
  }
  if (collider) collider->SetTrigger(e.shape != Shape::SolidSphere);
  root.AddComponent<Pooling_Returner>()->returnTimer = e.returnSeconds;
  if (e.addEffect) e.addEffect(root);
}

void BuildEffectPools(AutoBattlerController& battle) {
  GameObject* pools = GameObject::Create("EffectPools", nullptr, false);
  for (const Effect& e : EFFECTS) e.add(*pools, e.name, e.key);
  LINE_ATTACK.add(*pools, LINE_ATTACK.name, LINE_ATTACK.key);
  CountPools(battle, *pools);
  pools->SetActive(true);
}

// A cast's name, or a placed unit's hint line, floating over the fighter in its dark box; wider
// and larger than a damage number, so a name reads at the battle camera's distance; a longer name
// is drawn smaller to stay in its box.
constexpr float CAST_NAME_SECONDS = 1.5f;
constexpr int CAST_NAME_SORTING_ORDER = 9;
constexpr glm::vec2 CAST_NAME_SIZE = {640, 100};
constexpr float CAST_NAME_FONT_SIZE = 62.0f;
constexpr float CAST_NAME_SMALLEST_FONT_SIZE = 36.0f;

void BuildCastName(GameObject& root) {
  auto* canvas = root.AddComponent<Canvas>();
  canvas->renderMode = Canvas::RenderMode::WorldSpace;
  canvas->sortingOrder = CAST_NAME_SORTING_ORDER;
  RectTransform::Of(root)->Place({0.5f, 0.5f}, {0, 0}, CAST_NAME_SIZE);
  auto* number = root.AddComponent<DamageNumber>();
  GameObject* box = K::Place("BlackBox", root, {0, 0}, CAST_NAME_SIZE, false);
  K::Fill(*box, Color::White())->sprite = std::make_shared<Sprite>(Sprite{"effects", "damage_number_box"});
  number->_blackBoxObject = box;
  number->_damageNumberText = K::Label(root, "", CAST_NAME_FONT_SIZE, Color::White());
  number->_damageNumberText->minFontSize = CAST_NAME_SMALLEST_FONT_SIZE;
  number->_damageNumberAnimation = root.AddComponent<DamageNumberAnimation>();
  root.AddComponent<Pooling_Returner>()->returnTimer = CAST_NAME_SECONDS;
}

// A boss's claim on the cells under its body: a trigger as wide as its shadow, so the cell it stands
// on is taken and no neighbour three units off is; nothing of it is drawn.
constexpr float BOSS_CLAIM_WIDTH = 2.0f;
constexpr const char* SLOT_CLAIMER_PREFIX = "template_slot_claimer_";

void BuildSlotClaimer(GameObject& root) {
  auto* trigger = root.AddComponent<BoxCollider>(glm::vec3(BOSS_CLAIM_WIDTH, 1.0f, BOSS_CLAIM_WIDTH));
  trigger->SetTrigger(true);
  root.AddComponent<AutoBattlerSlotClaimer>();
}

void BuildCastNamePool() {
  GameObject* o = GameObject::Create("CastAbilityPooling", nullptr, false);
  o->AddComponent<CastAbilityPooling>()->_template = std::make_shared<Template>(Template{"pool_cast_ability", nullptr});
  o->SetActive(true);
}

}  // namespace

void Battle_Templates::RegisterTemplates() {
  TemplateLibrary::Register("pool_cast_ability", BuildCastName);
  for (const std::string& key : DataTemplates::Keys())
    if (key.rfind(SLOT_CLAIMER_PREFIX, 0) == 0) TemplateLibrary::Register(key, BuildSlotClaimer);
  for (const Hint& hint : HINTS)
    TemplateLibrary::Register(hint.key, [hint](GameObject& root) {
      root.AddComponent<SpriteRenderer>(hint.sprite, glm::vec2(2.0f, 2.0f))->sortingOrder = HINT_SORTING_ORDER;
      root.AddComponent<Pooling_Returner>()->returnTimer = HINT_SECONDS;
      auto* shape = root.AddComponent<BoxCollider>(hint.size);
      shape->SetCenter(hint.center);
      shape->SetTrigger(true);
      hint.addHint(root);
    });
  for (const Effect& e : EFFECTS) TemplateLibrary::Register(e.key, [&e](GameObject& root) { BuildEffect(e, root); });
  TemplateLibrary::Register(LINE_ATTACK.key, [](GameObject& root) {
    BuildEffect(LINE_ATTACK, root);
    root.AddComponent<LineAttack>();
  });
  TemplateLibrary::Register("panel_auto_battler_setup", BuildSetupPanel);
  TemplateLibrary::Register("panel_auto_battler_report", Battle_Report_Templates::BuildReportPanel);
  TemplateLibrary::Register("panel_auto_battler", BuildBattlePanel);
  Battle_Card_Templates::RegisterTemplates();
  // The end card and the cast rings serve the battle as they serve the village's powers.
  GodPower_Templates::RegisterTemplates();
}

std::vector<Battle_Templates::PoolReturn> Battle_Templates::PoolReturns() {
  std::vector<PoolReturn> out;
  for (const Effect& e : EFFECTS) out.push_back({e.key, e.returnSeconds});
  out.push_back({LINE_ATTACK.key, LINE_ATTACK.returnSeconds});
  for (const Hint& hint : HINTS) out.push_back({hint.key, HINT_SECONDS});
  out.push_back({"pool_cast_ability", CAST_NAME_SECONDS});
  return out;
}

std::vector<DataCheck::Failure> Battle_Templates::CheckPoolReturns(const std::vector<PoolReturn>& returns) {
  std::vector<DataCheck::Failure> out;
  for (const PoolReturn& r : returns)
    if (!(std::isfinite(r.returnSeconds) && r.returnSeconds > 0.0f))
      out.push_back({"pool-returns", "template " + r.key,
                     "returns to its pool after " + std::to_string(r.returnSeconds) +
                         " s: it must be above 0, or its copies never go back"});
  return out;
}

void Battle_Templates::AddSpawnerEntries(PanelSpawner& spawner) {
  const std::pair<PanelType, const char*> rows[] = {{PanelType::AutoBattlerSetupPanel, "panel_auto_battler_setup"},
                                                    {PanelType::AutoBattlerReportPanel, "panel_auto_battler_report"},
                                                    {PanelType::AutoBattlerPanel, "panel_auto_battler"}};
  for (const auto& [type, key] : rows)
    if (!spawner.GetPath(type)) spawner._editorDatas.push_back({type, AssetReference{key, ""}});
  GodPower_Templates::AddSpawnerEntries(spawner);
}

void Battle_Templates::BuildBattleScene(Engine&) {
  GameObject* holder = GameObject::Create("AutoBattlerController", nullptr, false);
  auto* battle = holder->AddComponent<AutoBattlerController>();
  auto* dungeons = holder->AddComponent<AutoBattlerDungeonPack>();
  auto* bosses = holder->AddComponent<AutoBattlerBossPack>();
  holder->AddComponent<AutoBattlerReinforcement>();
  AutoBattlerLineups lineups;
  std::string error;
  if (Battle_Lineups::ReadFile(Battle_Lineups::DefaultPath(), lineups, error)) {
    Battle_Lineups::RegisterTemplates(lineups);
    Battle_Lineups::Fill(lineups, *dungeons, *bosses);
  } else {
    Log::Warning("battle line-ups not loaded: " + error);
  }
  // Each lost round and the won match are named on the end card.
  AutoBattlerController::announceVictor = [](bool isPlayerWin, glm::vec3 position, const std::string& word) {
    ZombieEnding::Announce(isPlayerWin, position, word);
  };
  // The battle's start counts the time since the launch's save, as any play scene's start does.
  GameObject::Create("Play_Scene_Controller")->AddComponent<Play_Scene_Controller>();
  BuildCamera(*battle);
  BuildField(*battle);
  BuildHud();
  Battle_Strip_Templates::Build();
  // Fighters show the village's bars, numbers and hit particles.
  GameObject* services = GameObject::Create("BattleServices", nullptr, false);
  Hud_Templates::BuildUnitPools(*services);
  services->SetActive(true);
  BuildHintPools(*battle);
  BuildEffectPools(*battle);
  BuildCastNamePool();
  holder->SetActive(true);
}

}  // namespace thornveil
