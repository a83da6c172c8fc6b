/*
 * Builds the bubble object in code and hands copies of it out and back. Build registers
 * BuildBubble as a template and makes the pool; BuildBubble lays out three faces through BuildFace
 * and wires their parts into the Wandering_Worker_Bubble handles. SpawnAtPosition then places an
 * object and calls Initialize on its bubble, and ReturnBubbleOf finds the bubbles of a unit and
 * returns them.
 */
#include "game/units/Wandering_Worker_Bubble_Pooling.hpp"

#include <memory>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/data/SettingConst.hpp"
#include "game/units/Wandering_Worker_Bubble.hpp"

namespace thornveil {

using namespace engine;

namespace {
// Canvas units are world units at half size, as on the groups' request bubbles.
constexpr float WORLD_UNITS_PER_CANVAS_UNIT = 0.5f;
// In canvas units: at 0.5 a bubble of 5 is 2.5 world units wide.
constexpr float BUBBLE_SIZE = 5.0f;
constexpr float ICON_SIZE = 3.0f;
constexpr float FILL_WIDTH = 4.0f;
constexpr float FILL_HEIGHT = 0.6f;
// With a height of 0.6 the bar's lower edge sits at -2.2 - 0.3 = -2.5, level with that of the
// bubble picture.
constexpr float FILL_Y = -2.2f;
constexpr float FILL_RIM = 0.1f;
// In world units, as the collider is not under the canvas; it reaches past the picture's half
// width of 1.25.
constexpr float TAP_RADIUS = 1.6f;
constexpr int BUBBLE_SORTING_ORDER = 20;
constexpr const char* BUBBLE_SPRITE = "bubble_worker_group";

GameObject* Child(const char* name, GameObject* parent, bool active = true) {
  GameObject* o = GameObject::Create(name, parent, active);
  o->SetLayer(SettingConst::LAYER_WORLD_BUBBLE);
  return o;
}

Image* AddImage(GameObject& parent, const char* name, glm::vec2 position, glm::vec2 size, SpritePtr sprite) {
  GameObject* o = Child(name, &parent);
  RectTransform::Of(*o)->Place({0.5f, 0.5f}, position, size);
  // The faces are tapped through their colliders; the pictures must not stop taps as a panel would.
  auto* image = o->AddComponent<Image>();
  image->raycastTarget = false;
  image->sprite = std::move(sprite);
  return image;
}

SpritePtr Icon(const char* name) { return std::make_shared<Sprite>(Sprite{"icons", name}); }

// Plain pointers, used only while BuildBubble wires the parts up; fill stays null on a face
// without a timer.
struct Face {
  GameObject* object = nullptr;
  GameObject* tap = nullptr;
  Image* icon = nullptr;
  Image* fill = nullptr;
};

// One face: the bubble picture with its icon over a tail, a time fill when timed, and the
// tagged tap target the tap router reports.
Face BuildFace(GameObject& bubble, const char* name, const char* tag, SpritePtr icon, bool isTimed) {
  Face face;
  // Faces start inactive; RefreshNewWorkerBubble turns on the one it picks.
  face.object = Child(name, &bubble, false);
  GameObject* tail = Child("Tail", face.object);
  auto* tailSprite = tail->AddComponent<SpriteRenderer>(BUBBLE_SPRITE, glm::vec2(1.0f, 1.0f));
  tailSprite->sortingOrder = BUBBLE_SORTING_ORDER;
  tail->transform().SetLocalPosition({0.0f, -1.2f, 0.0f});
  GameObject* canvasObject = Child("Canvas", face.object);
  auto* canvas = canvasObject->AddComponent<Canvas>();
  canvas->renderMode = Canvas::RenderMode::WorldSpace;
  canvas->worldUnitsPerCanvasUnit = WORLD_UNITS_PER_CANVAS_UNIT;
  canvas->sortingOrder = BUBBLE_SORTING_ORDER;
  RectTransform::Of(*canvasObject)->sizeDelta = {BUBBLE_SIZE, BUBBLE_SIZE};
  AddImage(*canvasObject, "Background", {0.0f, 0.0f}, {BUBBLE_SIZE, BUBBLE_SIZE},
           std::make_shared<Sprite>(Sprite{BUBBLE_SPRITE, ""}));
  face.icon = AddImage(*canvasObject, "Icon", {0.0f, 0.0f}, {ICON_SIZE, ICON_SIZE}, std::move(icon));
  if (isTimed) {
    Image* bar = AddImage(*canvasObject, "TimeBar", {0.0f, FILL_Y}, {FILL_WIDTH, FILL_HEIGHT},
                          std::make_shared<Sprite>(Sprite{"ui", "bar_frame"}));
    // The rim comes off both sides: 4.0 - 0.2 = 3.8 wide and 0.6 - 0.2 = 0.4 high.
    face.fill =
        AddImage(bar->gameObject(), "Fill", {0.0f, 0.0f}, {FILL_WIDTH - 2.0f * FILL_RIM, FILL_HEIGHT - 2.0f * FILL_RIM},
                 std::make_shared<Sprite>(Sprite{"ui", "bar_fill_gold"}));
    // The Filled type is what lets Update shrink the bar through SetFillAmount.
    face.fill->type = ImageType::Filled;
  }
  // A child of the face, so a hidden face takes its tap target with it.
  face.tap = Child("Tap", face.object);
  face.tap->SetTag(tag);
  face.tap->AddComponent<SphereCollider>(TAP_RADIUS)->SetTrigger(true);
  return face;
}

void BuildBubble(GameObject& root) {
  root.SetName("Wandering_Worker_Bubble");
  root.SetLayer(SettingConst::LAYER_WORLD_BUBBLE);
  auto* bubble = root.AddComponent<Wandering_Worker_Bubble>();
  // Hiding this child during the portal wait leaves the root, which carries the component, active.
  GameObject* whole = Child("Bubble", &root);
  const Face hire = BuildFace(*whole, "NewWorkerNormalBubble", "WanderingWorkerBubble",
                              Icon(Wandering_Worker_Bubble_Pooling::HIRE_ICON), false);
  const Face wiseman = BuildFace(*whole, "WisemanBubble", "WisemanWorkerBubble",
                                 Icon(Wandering_Worker_Bubble_Pooling::WISEMAN_ICON), true);
  const Face healer = BuildFace(*whole, "WisemanHealBubble", "WisemanHealBubble",
                                Icon(Wandering_Worker_Bubble_Pooling::HEAL_ICON), true);
  // Filled in after AddComponent, so Awake must not count on these handles; it only subscribes.
  bubble->objBubble = whole;
  bubble->objNewWorkerNormalBubble = hire.object;
  bubble->objNormalTapListener = hire.tap;
  bubble->objWisemanBubble = wiseman.object;
  bubble->objWisemanTapListener = wiseman.tap;
  bubble->imgWisemanReward = wiseman.icon;
  bubble->imgWisemanFill = wiseman.fill;
  bubble->objWisemanHealBubble = healer.object;
  bubble->objWisemanHealTapListener = healer.tap;
  bubble->imgWisemanHealerFill = healer.fill;
}
}  // namespace

Wandering_Worker_Bubble_Pooling* Wandering_Worker_Bubble_Pooling::Build(GameObject* parent) {
  // The library is static, so a later Build can find the key already registered and leaves it as
  // it is.
  if (!TemplateLibrary::Has(TEMPLATE_KEY)) TemplateLibrary::Register(TEMPLATE_KEY, BuildBubble);
  // Created inactive so that _template is set before the pool is switched on.
  GameObject* o = GameObject::Create("Wandering_Worker_Bubble_Pooling", parent, false);
  auto* pool = o->AddComponent<Wandering_Worker_Bubble_Pooling>();
  pool->_template = std::make_shared<Template>(Template{TEMPLATE_KEY, nullptr});
  o->SetActive(true);
  return pool;
}

Wandering_Worker_Bubble* Wandering_Worker_Bubble_Pooling::SpawnAtPosition(glm::vec3 position,
                                                                          const Deck_Data::Step& step, Worker* worker) {
  GameObject* object = SpawnAndReturnObject(position, 1.0f);
  Wandering_Worker_Bubble* bubble = object ? object->GetComponent<Wandering_Worker_Bubble>() : nullptr;
  // The object already stands at its position here, which Initialize needs to work out the offset
  // from the unit.
  if (bubble) bubble->Initialize(step, worker);
  return bubble;
}

void Wandering_Worker_Bubble_Pooling::ReturnBubbleOf(const Worker* worker) {
  // Without this a null would match bubbles whose unit is gone, because GetWorker then returns
  // null too.
  if (!worker) return;
  // A copy: returning a bubble takes it off the list being read.
  const ObjectList using_ = UsingObjects();
  for (const auto& h : using_) {
    auto* bubble = h ? h->GetComponent<Wandering_Worker_Bubble>() : nullptr;
    // There is no early exit: every live bubble of the unit goes back.
    if (bubble && !bubble->IsReturned() && bubble->GetWorker() == worker) bubble->ReturnToPool();
  }
}

}  // namespace thornveil
