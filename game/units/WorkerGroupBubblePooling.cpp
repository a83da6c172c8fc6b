/*
 * Builds the template object for group bubbles in code and creates the pool that uses it.
 * RegisterTemplate files BuildBubble under BUBBLE_TEMPLATE, and Create gives the pool a template
 * that refers to that same key. BuildBubble assembles the pivot, tail, canvas, ad bar and tap
 * collider, then stores handles to them in the WorkerGroupBubbleSetup on the root, which hands
 * them on to a group.
 */
#include "game/units/WorkerGroupBubblePooling.hpp"

#include <memory>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/FollowObject.hpp"
#include "game/presentation/bubbles/Bubble_Height.hpp"
#include "game/units/WorkerGroupBubbleSetup.hpp"
#include "game/units/WorkerGroupBubbleSkin.hpp"

namespace thornveil {

using namespace engine;

namespace {
// Canvas units are world units at half size: the 5-unit picture spans 2.5 world units.
constexpr float WORLD_UNITS_PER_CANVAS_UNIT = 0.5f;
constexpr float ICON_SIZE = 3.0f;
// In canvas units: at half scale the 4 by 0.6 bar covers 2 by 0.3 world units.
constexpr float AD_BAR_WIDTH = 4.0f;
constexpr float AD_BAR_HEIGHT = 0.6f;
// Centred on 2.2, the 0.6-high bar spans 1.9 to 2.5, so its upper edge is level with that of the
// 5-unit picture.
constexpr float AD_BAR_Y = 2.2f;
// Taken off both sides of the bar, so the fill is 4.0 - 0.2 = 3.8 wide and 0.6 - 0.2 = 0.4 high.
constexpr float AD_BAR_RIM = 0.1f;
// Shared by the tail sprite and the canvas; change it here so that the two stay on the same
// sorting order.
constexpr int BUBBLE_SORTING_ORDER = 20;

// Adds a child with an Image, placed relative to the middle of the parent, with position and size
// in canvas units. The sprite is left for the caller to set.
Image* AddImage(GameObject& parent, const char* name, glm::vec2 position, glm::vec2 size) {
  GameObject* o = GameObject::Create(name, &parent);
  RectTransform::Of(*o)->Place({0.5f, 0.5f}, position, size);
  // The bubble is tapped through its collider; its pictures must not stop taps as a panel would.
  auto* image = o->AddComponent<Image>();
  image->raycastTarget = false;
  return image;
}

void BuildBubble(GameObject& root) {
  root.SetName("WorkerGroupBubble");
  root.SetLayer(SettingConst::LAYER_WORLD_BUBBLE);
  root.AddComponent<FollowObject>();
  auto* setup = root.AddComponent<WorkerGroupBubbleSetup>();

  // The pivot starts inactive, so the tail, pictures and tap collider under it stay off until the
  // pivot is activated.
  GameObject* pivot = GameObject::Create("Pivot", &root, false);
  pivot->SetLayer(SettingConst::LAYER_WORLD_BUBBLE);
  auto* height = root.AddComponent<Bubble_Height>();
  height->_transform = pivot;

  // The tail under the picture; the skin dresses it with the bubble sprite too.
  GameObject* tail = GameObject::Create("Tail", pivot);
  tail->SetLayer(SettingConst::LAYER_WORLD_BUBBLE);
  auto* tailSprite =
      tail->AddComponent<SpriteRenderer>(WorkerGroupBubbleSkin::NORMAL_BUBBLE_SPRITE, glm::vec2(1.0f, 1.0f));
  tailSprite->sortingOrder = BUBBLE_SORTING_ORDER;
  tail->transform().SetLocalPosition({0.0f, -1.2f, 0.0f});

  GameObject* canvasObject = GameObject::Create("Canvas", pivot);
  // The camera culls by each object's own layer, so every drawn part carries the bubble layer.
  canvasObject->SetLayer(SettingConst::LAYER_WORLD_BUBBLE);
  auto* canvas = canvasObject->AddComponent<Canvas>();
  canvas->renderMode = Canvas::RenderMode::WorldSpace;
  canvas->worldUnitsPerCanvasUnit = WORLD_UNITS_PER_CANVAS_UNIT;
  canvas->sortingOrder = BUBBLE_SORTING_ORDER;
  RectTransform::Of(*canvasObject)->sizeDelta = {WorkerGroupBubbleSkin::NORMAL_WORKERS_BUBBLE_IMAGE_SIZE,
                                                 WorkerGroupBubbleSkin::NORMAL_WORKERS_BUBBLE_IMAGE_SIZE};
  const float size = WorkerGroupBubbleSkin::NORMAL_WORKERS_BUBBLE_IMAGE_SIZE;
  Image* background = AddImage(*canvasObject, "Background", {0.0f, 0.0f}, {size, size});
  background->sprite = std::make_shared<Sprite>(Sprite{WorkerGroupBubbleSkin::NORMAL_BUBBLE_SPRITE, ""});
  Image* icon = AddImage(*canvasObject, "Icon", {0.0f, 0.0f}, {ICON_SIZE, ICON_SIZE});

  Image* adBar = AddImage(*canvasObject, "AdFillBar", {0.0f, AD_BAR_Y}, {AD_BAR_WIDTH, AD_BAR_HEIGHT});
  // The "ui" atlas's gauge: its frame, and the gold fill inset within the rim.
  adBar->sprite = std::make_shared<Sprite>(Sprite{"ui", "bar_frame"});
  Image* adFill = AddImage(adBar->gameObject(), "Fill", {0.0f, 0.0f},
                           {AD_BAR_WIDTH - 2.0f * AD_BAR_RIM, AD_BAR_HEIGHT - 2.0f * AD_BAR_RIM});
  adFill->sprite = std::make_shared<Sprite>(Sprite{"ui", "bar_fill_gold"});
  adFill->type = ImageType::Filled;
  // Hidden by default; the setup below passes this object to the group's ad part.
  adBar->gameObject().SetActive(false);

  GameObject* tap = GameObject::Create("Tap", pivot);
  tap->SetTag("WorkerGroupBubble");
  tap->SetLayer(SettingConst::LAYER_WORLD_BUBBLE);
  tap->AddComponent<SphereCollider>(WorkerGroupBubblePooling::TAP_RADIUS)->SetTrigger(true);

  // A group receives just the parts stored in these handles, so a part added to the bubble must be
  // stored here, and passed on in WorkerGroupBubbleSetup::Setup, before a group can use it.
  setup->_workImage = icon;
  setup->_tapListenerObject = tap;
  setup->_pivotHover = pivot;
  setup->_bubbleHeight = height;
  setup->_adFillBarObject = &adBar->gameObject();
  setup->_adFillAmountImage = adFill;
  // The tail and the background go into separate lists because their types differ; the skin gives
  // both the same sprite.
  setup->_bubbleSpriteRenderers = {Handle<SpriteRenderer>(tailSprite)};
  setup->_bubbleImages = {Handle<Image>(background)};
}
}  // namespace

void WorkerGroupBubblePooling::RegisterTemplate() { TemplateLibrary::Register(BUBBLE_TEMPLATE, BuildBubble); }

WorkerGroupBubblePooling* WorkerGroupBubblePooling::Create(GameObject& parent) {
  RegisterTemplate();
  // The object is created inactive and switched on only after _template is set, so whatever the
  // pool does on activation already finds its template.
  GameObject* o = GameObject::Create("WorkerGroupBubblePooling", &parent, false);
  auto* pool = o->AddComponent<WorkerGroupBubblePooling>();
  pool->_template = std::make_shared<Template>(Template{BUBBLE_TEMPLATE, nullptr});
  o->SetActive(true);
  return pool;
}

}  // namespace thornveil
