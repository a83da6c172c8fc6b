/*
 * Builds in code what the god powers need: an end card, a ring that fills at the cast point, and
 * worker and hunter bodies for battle. Builder functions are registered with the TemplateLibrary
 * under keys, and the pools made here carry just such a key, so a key must be registered before
 * its pool builds anything. The end card and ring are registered by one call that needs no battle
 * data. The bodies depend on the battle field's settings, so their builders are registered along
 * with their pools, which are then filled in advance.
 */
#include "game/scenes/GodPower_Templates.hpp"

#include <memory>
#include <string>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/foundation/Pooling_Returner.hpp"
#include "game/godpowers/GodCastTime.hpp"
#include "game/godpowers/GodCastTimePooling.hpp"
#include "game/godpowers/ZombieEnding.hpp"
#include "game/godpowers/ZombieHunterPooling.hpp"
#include "game/godpowers/ZombieWorkerPooling.hpp"
#include "game/hunting/Hunter.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/scenes/Battle_Field.hpp"
#include "game/scenes/Template_Kit.hpp"
#include "game/units/Unit_Templates.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerSense.hpp"
#include "game/units/Worker_Plate.hpp"
#include "game/world/Fog_Of_War_Revealer.hpp"

namespace thornveil {

using namespace engine;
using K = Template_Kit;

namespace {

constexpr Color BANNER_INK{1.0f, 0.97f, 0.88f, 1.0f};
// Canvas units are a hundredth of a world unit: a ring 2 world units wide would need a canvas 200
// units wide.
constexpr float CAST_RING_WORLD_UNITS_PER_CANVAS_UNIT = 0.01f;
constexpr int CAST_RING_SORTING_ORDER = 7;

// A banner across the middle of the screen with its line of text, hidden until a card names it.
GameObject* Banner(GameObject& card, const char* name, const char* picture, const char* key, Text** textOut) {
  GameObject* banner = K::Place(name, card, {0, -160}, {1000, 420}, false);
  K::Skin(banner->AddComponent<Image>(), picture);
  GameObject* line = K::Place("Text", *banner, {0, 40}, {680, 110});
  Text* text = K::Keyed(*line, key, 64, BANNER_INK);
  text->minFontSize = 36;
  *textOut = text;
  return banner;
}

// The ZombieEnding component sits on the root while everything visible hangs under the "Card"
// child, so the card can be shown or hidden without switching off the component that controls it.
void BuildEndCard(GameObject& root) {
  RectTransform::Of(root)->Stretch();
  auto* card = root.AddComponent<ZombieEnding>();
  GameObject* shown = GameObject::Create("Card", &root);
  RectTransform::Of(*shown)->Stretch();
  card->objsPanel = {shown};
  card->objsPanelToHide = {shown};
  // Starts inactive, like both banners, and is created before them, which makes it their earlier
  // sibling.
  GameObject* fade = GameObject::Create("Fade", shown, false);
  RectTransform::Of(*fade)->Stretch();
  Image* veil = K::Skin(fade->AddComponent<Image>(), "end_card_veil");
  // The veil covers the whole screen, so it must not catch pointer input.
  veil->raycastTarget = false;
  card->_fadeAnimationObject = fade;
  Text* kingdomText = nullptr;
  Text* zombiesText = nullptr;
  GameObject* kingdom = Banner(*shown, "KingdomWins", "banner_kingdom_wins", "zombie_human_won", &kingdomText);
  GameObject* zombies = Banner(*shown, "ZombiesWin", "banner_zombies_win", "zombie_zombie_won", &zombiesText);
  card->_kingdomWinsObject = kingdom;
  card->_zombiesWinObject = zombies;
  card->_kingdomWinText = kingdomText;
  card->_zombieWinText = zombiesText;
  // The veil and both banners fade together.
  auto* fader = shown->AddComponent<Fade_Animation>();
  // The fader takes the banners' own Image components, which Banner always adds; the text lines
  // are not in this list.
  fader->_images = {Handle<Image>(veil), Handle<Image>(kingdom->GetComponent<Image>()),
                    Handle<Image>(zombies->GetComponent<Image>())};
  fader->_maxAlpha = 1.0f;
  fader->fadeInTimer = 0.5f;
  fader->fadeTimer = 0.5f;
  card->_zombieEndingFadeAnimation = fader;
}

// A ring on the ground at the cast point: its track and the fill that runs round it.
void BuildCastRing(GameObject& root) {
  auto* canvas = root.AddComponent<Canvas>();
  canvas->renderMode = Canvas::RenderMode::WorldSpace;
  canvas->worldUnitsPerCanvasUnit = CAST_RING_WORLD_UNITS_PER_CANVAS_UNIT;
  canvas->sortingOrder = CAST_RING_SORTING_ORDER;
  const float size = GodPower_Templates::CAST_RING_SIZE / CAST_RING_WORLD_UNITS_PER_CANVAS_UNIT;
  RectTransform::Of(root)->sizeDelta = {size, size};
  GameObject* track = GameObject::Create("Track", &root);
  RectTransform::Of(*track)->Stretch();
  auto* back = track->AddComponent<Image>();
  back->sprite = std::make_shared<Sprite>(Sprite{"effects", "cast_ring_track"});
  back->raycastTarget = false;
  GameObject* fill = GameObject::Create("Fill", &root);
  RectTransform::Of(*fill)->Stretch();
  auto* ring = fill->AddComponent<Image>();
  ring->sprite = std::make_shared<Sprite>(Sprite{"effects", "cast_ring"});
  ring->type = ImageType::Filled;
  ring->fillMethod = FillMethod::Radial;
  // The ring starts empty; GodCastTime holds the image and so can drive its fill.
  ring->fillAmount = 0.0f;
  ring->raycastTarget = false;
  root.AddComponent<GodCastTime>()->_castTimeFillAmount = ring;
  // Armed by the pool, so the ring can go back by itself when it fills.
  root.AddComponent<Pooling_Returner>();
}

// A worker body for the pools: the village's worker, its sense object findable by the battle's
// probes, with the parts only the village uses gathered under one child.
void BuildBody(GameObject& root, const Battle_Field::Bodies& bodies, bool isHunter) {
  // Must come first: the sense, worker, plate and fog parts fetched below are expected from this
  // call. WorkerSense and, for a hunter, Worker are used without a null check, while the plate and
  // fog revealer may be absent.
  Unit_Templates::BuildWorker(root);
  root.SetTag(bodies.senseTag);
  root.SetLayer(bodies.senseLayer);
  auto* sense = root.GetComponent<WorkerSense>();
  auto* probe = root.AddComponent<SphereCollider>(bodies.movementDetectRadius);
  probe->SetTrigger(true);
  sense->myMovementDetectCollider = Handle<Collider>(probe);
  GameObject* village = GameObject::Create("Village", &root);
  // The position is a shared constant, so inserting a sibling ahead of this child later would move
  // it off the agreed index.
  village->SetSiblingIndex(GodPower_Templates::VILLAGE_ONLY_CHILD_INDEX);
  // Only the plate's and fog's visible objects move under "Village"; their components stay on the
  // root.
  if (auto* plate = root.GetComponent<Worker_Plate>(); plate && plate->PlateObject())
    plate->PlateObject()->SetParent(village, false);
  if (auto* fog = root.GetComponent<Fog_Of_War_Revealer>(); fog && fog->spriteRenderer)
    fog->spriteRenderer->gameObject().SetParent(village, false);
  if (isHunter) Hunter::GiveTo(*root.GetComponent<Worker>());
}

template <class Pool>
Pool* AddPool(GameObject& parent, const char* name, const char* key) {
  // Created inactive so that the pool has its template before it is first activated.
  GameObject* o = GameObject::Create(name, &parent, false);
  auto* pool = o->AddComponent<Pool>();
  pool->_template = std::make_shared<Template>(Template{key, nullptr});
  o->SetActive(true);
  return pool;
}

// Bodies made now and put away, so the fights hand them out instead of building them.
void Warm(Pooling* pool, std::size_t count) {
  // AddPool has already activated the pool, so it may be marked for destruction by now; such a
  // pool gets no bodies.
  if (!pool || pool->IsDestroyPending()) return;
  std::vector<GameObject*> made;
  // Bodies are all made before the first is returned, and a null result is skipped: a count of 3
  // means three SpawnMore calls, then at most three returns.
  for (std::size_t i = 0; i < count; ++i)
    if (GameObject* body = pool->SpawnMore()) made.push_back(body);
  for (GameObject* body : made) pool->Return(body);
}

}  // namespace

void GodPower_Templates::RegisterTemplates() {
  TemplateLibrary::Register(END_CARD_TEMPLATE, BuildEndCard);
  TemplateLibrary::Register(CAST_RING_TEMPLATE, BuildCastRing);
}

// A path the spawner already has for this panel type is kept, and no second entry is added.
void GodPower_Templates::AddSpawnerEntries(PanelSpawner& spawner) {
  if (!spawner.GetPath(ZombieEnding::PANEL_TYPE))
    spawner._editorDatas.push_back({ZombieEnding::PANEL_TYPE, AssetReference{END_CARD_TEMPLATE, ""}});
}

// Nothing is built ahead here, unlike the body pools.
void GodPower_Templates::BuildCastRingPool(GameObject& parent) {
  AddPool<GodCastTimePooling>(parent, "GodCastTimePooling", CAST_RING_TEMPLATE);
}

void GodPower_Templates::BuildBodyPools(const Battle_Field& field) {
  // Copied because the builders stay in the library after this call and must not refer back to the
  // field.
  const Battle_Field::Bodies bodies = field.bodies;
  TemplateLibrary::Register(WORKER_BODY_TEMPLATE, [bodies](GameObject& root) { BuildBody(root, bodies, false); });
  TemplateLibrary::Register(HUNTER_BODY_TEMPLATE, [bodies](GameObject& root) { BuildBody(root, bodies, true); });
  GameObject* root = GameObject::Create("BodyPools");
  // Each pool gets one body per cell, so a field of 40 cells asks for 40 workers and 40 hunters.
  // Warming spawns at once, which is why both builders are registered above.
  Warm(AddPool<ZombieWorkerPooling>(*root, "ZombieWorkerPooling", WORKER_BODY_TEMPLATE), field.CellCount());
  Warm(AddPool<ZombieHunterPooling>(*root, "ZombieHunterPooling", HUNTER_BODY_TEMPLATE), field.CellCount());
}

}  // namespace thornveil
