/*
 * Assembles the hiring side of a world scene from bare objects and reports its state as JSON.
 * BuildRecruits makes the controller and fills its slots with inactive walkers, whose bubble and
 * body both pass taps to the walker's root. BuildPanel lays out the trade window, hands its
 * widgets to the panel component and only then activates the panel's root. SummaryJson reads the
 * save, the calculator and the recruits active at that moment.
 */
#include "game/scenes/Hiring_Templates.hpp"
#include "game/units/Wandering_Worker.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/json/Json.hpp"
#include "engine/nav/NavMeshAgent.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/CalculateNewWorkerClass.hpp"
#include "game/king/NewWorker.hpp"
#include "game/king/NewWorkerAnimation.hpp"
#include "game/king/NewWorkerController.hpp"
#include "game/king/NewWorkerPanel.hpp"
#include "game/presentation/bubbles/Not_Enough_Cost_Hint.hpp"
#include "game/presentation/input/Tap_Parent_Object.hpp"
#include "game/scenes/Template_Kit.hpp"
#include "game/shop/IAP_Panel.hpp"
#include "game/units/Object_Facing.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Unit_Templates.hpp"
#include "game/visitors/DinoEggController.hpp"

namespace thornveil {

using namespace engine;
using K = Template_Kit;

namespace {

// A null key leaves the button without a caption, for callers that hang their own children on it
// or want a bare tap area.
Button* ButtonAt(const std::string& name, GameObject& parent, glm::vec2 position, glm::vec2 size, Color color,
                 const char* key) {
  GameObject* b = K::Place(name, parent, position, size);
  K::SkinButton(K::Fill(*b, color), color);
  if (key) K::Keyed(*b, key, 44, Color::White());
  return b->AddComponent<Button>();
}

// The hire bubble's picture: the job seekers' newcomer, the merchant's sack of wares, the
// explorer's spyglass.
const char* BubbleIcon(const std::string& name) {
  // Matched by substring, case included, so the names listed in BuildRecruits decide the picture:
  // "LeftSideSpecialWorker" gives the merchant, and a name with neither word, such as
  // "RightSideNormalWorker", falls through to the hire icon.
  if (name.find("Special") != std::string::npos) return "icon_recruit_merchant";
  if (name.find("Explorer") != std::string::npos) return "icon_recruit_explorer";
  return "icon_recruit_hire";
}

// The merchant's stay: a ring round its bubble that empties as the stay runs out.
Image* BuildStayRing(GameObject& decoration) {
  // Hung under the decoration, so the ring can show only while the decoration does.
  GameObject* ring = GameObject::Create("StayRing", &decoration);
  auto* canvas = ring->AddComponent<Canvas>();
  canvas->renderMode = Canvas::RenderMode::WorldSpace;
  canvas->worldUnitsPerCanvasUnit = Hiring_Templates::STAY_RING_WORLD_UNITS_PER_CANVAS_UNIT;
  // Over the ground and the bubble it rings, as the groups' bubble canvases are.
  canvas->sortingOrder = Hiring_Templates::BUBBLE_SORTING_ORDER + 3;
  // 190 canvas units at 0.01 each come to 1.9 world units, wider than the decoration's 1.4 and the
  // bubble's 1.2, so the ring runs outside both.
  RectTransform::Of(*ring)->sizeDelta = {Hiring_Templates::STAY_RING_SIZE, Hiring_Templates::STAY_RING_SIZE};
  GameObject* fill = GameObject::Create("Fill", ring);
  RectTransform::Of(*fill)->Stretch();
  auto* image = fill->AddComponent<Image>();
  image->sprite = std::make_shared<Sprite>(Sprite{Hiring_Templates::RING_SPRITE, ""});
  // A radial fill cuts the picture by angle: an amount of 0.25 leaves a quarter of the ring.
  image->type = ImageType::Filled;
  image->fillMethod = FillMethod::Radial;
  image->raycastTarget = false;
  return image;
}

// Builds one recruit, inactive from the start, so its components can be linked to each other
// before the object first wakes. It is returned still inactive.
NewWorker* BuildRecruit(const std::string& name) {
  GameObject* root = GameObject::Create(name, nullptr, false);
  root->AddComponent<nav::NavMeshAgent>();
  auto* recruit = root->AddComponent<NewWorker>();
  GameObject* body = GameObject::Create("Body", root);
  // The picture sits under Body, while the bubble and the tap collider hang from the root beside
  // it. Scaling Body therefore leaves both at their own size.
  recruit->_scalerTransform = body;
  GameObject* pivot = GameObject::Create("Pivot", body);
  auto* sprite =
      pivot->AddComponent<SpriteRenderer>(Unit_Templates::VISITOR_SPRITE, glm::vec2(Unit_Templates::BODY_SIZE));
  auto* animator = pivot->AddComponent<Animator>();
  root->AddComponent<Object_Movement>();
  auto* animation = root->AddComponent<NewWorkerAnimation>();
  animation->animator = animator;
  animation->_newWorker = recruit;
  root->AddComponent<Object_Facing>()->spriteRenderer = sprite;

  // Hidden by its own flag, apart from the root's: a recruit can be out with no bubble, and
  // SummaryJson reports this flag as "waiting".
  GameObject* bubble = GameObject::Create("Bubble", root, false);
  bubble->transform().SetLocalPosition({0.0f, 0.0f, Hiring_Templates::BUBBLE_HEIGHT});
  bubble->AddComponent<SpriteRenderer>(Hiring_Templates::BUBBLE_SPRITE, glm::vec2(1.2f))->sortingOrder =
      Hiring_Templates::BUBBLE_SORTING_ORDER;
  // Layer, collider, tag and the link to the root make the bubble a tap target. The Collider
  // object below repeats the four, so keep the two sets in step.
  bubble->SetLayer(Unit_Templates::COLLIDER_LAYER);
  bubble->AddComponent<SphereCollider>(0.7f);
  bubble->SetTag(Hiring_Templates::NEW_WORKER_TAG);
  bubble->AddComponent<Tap_Parent_Object>(root);
  recruit->_bubbleObject = bubble;
  GameObject* decoration = GameObject::Create("Decoration", bubble, false);
  decoration->AddComponent<SpriteRenderer>("bubble_worker_group_hero", glm::vec2(1.4f))->sortingOrder =
      Hiring_Templates::BUBBLE_SORTING_ORDER + 1;
  recruit->_specialBubbleObject = decoration;
  recruit->_timerFillAmount = BuildStayRing(*decoration);
  GameObject* icon = GameObject::Create("Icon", bubble);
  icon->transform().SetLocalPosition({0.0f, 0.0f, 0.08f});
  auto* iconSprite = icon->AddComponent<SpriteRenderer>(BubbleIcon(name), glm::vec2(0.75f));
  iconSprite->atlas = "icons";
  // Drawing order within the bubble: bubble 20, decoration 21, this icon 22, stay ring 23. Without
  // the steps the decoration could cover the icon.
  iconSprite->sortingOrder = Hiring_Templates::BUBBLE_SORTING_ORDER + 2;
  // The body takes taps too: a tap on the recruit opens the same trade.
  GameObject* tap = GameObject::Create("Collider", root);
  tap->SetLayer(Unit_Templates::COLLIDER_LAYER);
  tap->AddComponent<SphereCollider>(Unit_Templates::COLLIDER_RADIUS);
  tap->SetTag(Hiring_Templates::NEW_WORKER_TAG);
  tap->AddComponent<Tap_Parent_Object>(root);
  return recruit;
}

// Each side shows its full-width illustration at half size, centred on its half of the window:
// the panel places the outline at x = -175 or 175 inside the side.
constexpr float SIDE_SCALE = 0.48f;
// A side is 900 * 0.48 = 432 wide, so the left one spans -446 to -14 and the right one 14 to 446.
// The tap buttons in BuildPanel repeat 230 as plain numbers; change them together.
constexpr float SIDE_CENTRE = 230.0f;
// The choices stand in the middle of the room between the title and the description.
constexpr float CHOICES_Y = -380.0f;

// Builds one side of the two-way choice and hands its three parts back through the handles.
// Picture and mark are children of the outline, so they move and hide with it.
void Choice(GameObject& parent, const char* name, glm::vec2 at, Handle<Image>& picture, Handle<Image>& outline,
            Handle<GameObject>& selected) {
  // Cancels the offset that at.x adds after scaling. Left: -230 + 175 * 0.48 = -146, and the
  // outline's own -175 * 0.48 = -84 brings it back to -230. The right side mirrors this: 146 + 84
  // = 230.
  const float x = at.x < 0.0f ? -SIDE_CENTRE - at.x * SIDE_SCALE : SIDE_CENTRE - at.x * SIDE_SCALE;
  // Named apart from the side's button, so a scene path finds the button.
  GameObject* side = K::Place(std::string(name) + "Choice", parent, {x, 0}, {900, 800});
  side->transform().SetLocalScale(glm::vec3(SIDE_SCALE));
  GameObject* o = K::Place(std::string(name) + "Outline", *side, at, {900, 800});
  outline = K::Fill(*o, Color::White());
  picture = K::Fill(*K::Place(std::string(name) + "Picture", *o, {0, 0}, {900, 800}), Color::White());
  selected = K::Place(std::string(name) + "Selected", *o, {0, -330}, {120, 120}, false);
  K::Fill(*selected, Color::White())->sprite =
      std::make_shared<Sprite>(Sprite{"ui", Hiring_Templates::SELECTED_SPRITE});
}

}  // namespace

void Hiring_Templates::BuildRecruits() {
  GameObject* controllerObject = GameObject::Create("NewWorkerController");
  controllerObject->AddComponent<CalculateNewWorkerClass>();
  auto* controller = controllerObject->AddComponent<NewWorkerController>();
  // The position here is the slot in the controller's _newWorkers, and the name picks the bubble
  // icon and appears in the summary. The loop's 5 must match the length of this list.
  const char* names[] = {"LeftSideNormalWorker", "RightSideNormalWorker", "LeftSideSpecialWorker",
                         "RightSideSpecialWorker", "ExplorerWorker"};
  for (std::size_t i = 0; i < 5; ++i) controller->_newWorkers[i] = BuildRecruit(names[i]);
  GameObject::Create("DinoEggController")->AddComponent<DinoEggController>();
}

// The root is inactive while the fields are filled, and Back and Window carry inactive flags of
// their own. Activating the root at the end therefore wakes the panel component without showing
// the window.
void Hiring_Templates::BuildPanel(GameObject& hudCanvas) {
  GameObject* root = GameObject::Create("NewWorkerPanel", &hudCanvas, false);
  RectTransform::Of(*root)->Stretch();
  auto* panel = root->AddComponent<NewWorkerPanel>();
  GameObject* back = GameObject::Create("Back", root, false);
  RectTransform::Of(*back)->Stretch();
  K::Fill(*back, {0.0f, 0.0f, 0.0f, 0.6f});
  GameObject* window = K::Place("Window", *root, {0, 0}, {1000, 1600}, false);
  K::Skin(K::Fill(*window, K::PAPER), K::WINDOW);
  panel->objsPanel = {back, window};
  panel->objsPanelToHide = {back, window};
  panel->_titleText = K::Label(*K::Place("Title", *window, {0, -700}, {900, 100}), "", 56, K::INK);
  panel->_descriptionText = K::Label(*K::Place("Description", *window, {0, 330}, {900, 160}, true), "", 40, K::INK);

  GameObject* one = K::Place("OneChoice", *window, {0, CHOICES_Y}, {900, 900});
  panel->_oneChoiceObject = one;
  panel->_rewardImage = K::Fill(*K::Place("Reward", *one, {0, 195}, {900, 900}), Color::White());
  // Takes the same rectangle as OneChoice and starts hidden; with both active the two layouts
  // would overlap.
  GameObject* two = K::Place("TwoChoice", *window, {0, CHOICES_Y}, {900, 900}, false);
  panel->_twoChoiceObject = two;
  Choice(*two, "Left", {-175, 180}, panel->_leftSideRewardImage, panel->_leftSideRewardOutlineImage,
         panel->_leftSideSelectedObject);
  Choice(*two, "Right", {175, 180}, panel->_rightSideRewardImage, panel->_rightSideRewardOutlineImage,
         panel->_rightSideSelectedObject);
  // Clear buttons over the two pictures: alpha 0 keeps them unseen while they still take taps.
  // Made after the choices, they lie in front. At 440 wide with centres 460 apart, they leave a
  // gap of 20.
  panel->_leftSideButton = ButtonAt("LeftSide", *two, {-230, 0}, {440, 800}, Color{0, 0, 0, 0}, nullptr);
  panel->_rightSideButton = ButtonAt("RightSide", *two, {230, 0}, {440, 800}, Color{0, 0, 0, 0}, nullptr);

  Button* trade = ButtonAt("Trade", *window, {0, 560}, {460, 140}, K::MOSS, nullptr);
  panel->_tradeButton = trade;
  GameObject& tradeObject = trade->gameObject();
  panel->_costImage = K::Fill(*K::Place("CostIcon", tradeObject, {-90, 0}, {80, 80}), Color::White());
  panel->_costText = K::Label(*K::Place("CostAmount", tradeObject, {50, 0}, {220, 100}), "", 48, Color::White());
  GameObject* free = K::Place("Free", tradeObject, {0, 0}, {400, 100}, false);
  K::Keyed(*free, "request_panel_free", 48, Color::White());
  panel->_freeCostObject = free;
  // Made last and as large as the button, so this half-clear grey veil lies over the cost and the
  // Free label.
  GameObject* notEnough = K::Place("NotEnough", tradeObject, {0, 0}, {460, 140}, false);
  K::Fill(*notEnough, {0.5f, 0.5f, 0.5f, 0.55f});
  panel->_notEnoughCostObject = notEnough;
  panel->_closeButton = ButtonAt("Close", *window, {430, -730}, {110, 110}, K::BERRY, nullptr);
  K::Label(panel->_closeButton->gameObject(), "X", 60, Color::White());

  // The component sits on a root that stays active, and only Box starts hidden, so the hint can
  // run while nothing shows.
  GameObject* hintRoot = K::Place("NotEnoughHint", *window, {0, 430}, {860, 80});
  auto* hint = hintRoot->AddComponent<Not_Enough_Cost_Hint>();
  hint->obj = K::Place("Box", *hintRoot, {0, 0}, {860, 80}, false);
  K::Skin(K::Fill(*hint->obj, {0.16f, 0.13f, 0.11f, 0.9f}), K::BOARD);
  hint->_text = K::Label(*hint->obj, "", 36, K::PAPER);
  panel->not_Enough_Cost_Hint = hint;
  root->SetActive(true);
  // The shop is looked up when the callback runs, so it may be built after this panel; with no
  // shop the call does nothing. The callback captures nothing, so it holds no pointer to this
  // panel.
  NewWorkerPanel::openShopOnResourceNotEnough = [] {
    if (IAP_Panel* shop = IAP_Panel::Instance.Get()) shop->Request_Panel_onResourceNotEnough();
  };
}

// Without a holder or its save data the answer is the bare JSON null, not an empty object, so
// readers must accept both.
std::string Hiring_Templates::SummaryJson() {
  Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  Save::Data* d = holder ? holder->SaveData() : nullptr;
  if (!d) return "null";
  auto name = [](NewWorkerClasses::Type t) { return std::string(json::EnumToName(t)); };
  std::string out;
  json::Writer w(out);
  w.BeginObject();
  w.Key("offer");
  w.BeginObject();
  w.Key("left");
  w.String(name(d->leftClassNormal));
  w.Key("right");
  w.String(name(d->rightClassNormal));
  w.Key("cost");
  CalculateNewWorkerClass* calc = CalculateNewWorkerClass::Instance.Get();
  // A missing calculator also writes 0, so a 0 here does not prove that the hire costs nothing.
  w.Int(calc ? calc->cost : 0);
  w.EndObject();
  w.Key("special");
  w.BeginObject();
  w.Key("left");
  w.String(name(d->leftClassSpecial));
  w.Key("right");
  w.String(name(d->rightClassSpecial));
  w.Key("free");
  Save* save = SaveStatic::Save();
  w.Bool(save && !save->isFreeSpecialHiringBoard);
  w.EndObject();
  w.Key("specialUnitCooldown");
  w.Double(d->specialUnitCooldown);
  w.Key("recruits");
  w.BeginArray();
  if (NewWorkerController* controller = NewWorkerController::Instance.Get())
    for (const auto& handle : controller->_newWorkers) {
      NewWorker* r = handle.Get();
      // Recruits not called out are inactive and left out, so the list can be empty.
      if (!r || !r->gameObject().ActiveSelf()) continue;
      w.BeginObject();
      w.Key("name");
      w.String(r->gameObject().Name());
      w.Key("kind");
      const auto t = r->GetTradeType();
      w.String(t == NewWorker::TradeType::Normal     ? "Normal"
               : t == NewWorker::TradeType::Special  ? "Special"
               : t == NewWorker::TradeType::Explorer ? "Explorer"
                                                     : "None");
      w.Key("waiting");
      w.Bool(r->BubbleObject() && r->BubbleObject()->ActiveSelf());
      w.Key("stayLeft");
      w.Double(r->ShowTimer());
      const glm::vec3 at = r->transform().Position();
      w.Key("at");
      w.BeginArray();
      // Two numbers, x then z; the y coordinate is dropped.
      w.Double(at.x);
      w.Double(at.z);
      w.EndArray();
      w.EndObject();
    }
  w.EndArray();
  w.Key("workers");
  w.Int(d->save_Workers.GetWorkerCount());
  w.Key("eggs");
  w.Int(static_cast<int>(d->dinoEggInventory.datas.size()));
  w.Key("jobSeekers");
  // Raw puts the text in as it stands, so this summary has to be a complete JSON value by itself.
  w.Raw(Wandering_Worker::SummaryJson());
  w.EndObject();
  return out;
}

}  // namespace thornveil
