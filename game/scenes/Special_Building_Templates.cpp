/*
 * Registers three panel layouts under string keys, maps panel types to those keys in a spawner,
 * and sets up the object that can produce a shopkeeper with a bubble. Each layout callback adds
 * its panel component to the given root, gets a backdrop and window from one shared helper, then
 * stores the labels and buttons it creates in that component's fields. The keys are the only link
 * shown here between a layout and its spawner row, so a renamed key must change in both places.
 * The shopkeeper takes a separate path, through a callback stored on the spawner component.
 */
#include "game/scenes/Special_Building_Templates.hpp"

#include <memory>
#include <utility>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/loc/Localize.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Ui.hpp"
#include "game/buildings/HotspringPanel.hpp"
#include "game/data/SettingConst.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/scenes/Template_Kit.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/visitors/FreeGemPanel.hpp"
#include "game/visitors/GemTotemUpgradePanel.hpp"
#include "game/visitors/GemTotemUpgradeSpawner.hpp"
#include "game/visitors/ShopMan.hpp"
#include "game/visitors/ShopManBubble.hpp"

namespace thornveil {

using namespace engine;
using PanelType = PanelSpawner::PanelType;
using K = Template_Kit;

namespace {

// Layouts here are written with y up; the canvas counts y down.
using template_kit_y_up::CloseButton;
using template_kit_y_up::MakeButton;
using template_kit_y_up::Place;

// Backdrop and window; returns the window.
GameObject* Window(GameObject& root, std::vector<Handle<GameObject>>& shown, std::vector<Handle<GameObject>>& hidden) {
  RectTransform::Of(root)->Stretch();
  GameObject* back = GameObject::Create("Back", &root);
  RectTransform::Of(*back)->Stretch();
  back->AddComponent<Image>()->color = {0.0f, 0.0f, 0.0f, 0.6f};
  GameObject* window = Place("Window", root, {0, 0}, {900, 900});
  K::Skin(window->AddComponent<Image>(), K::WINDOW);
  // Both lists are overwritten, not appended to, and hold the same two objects, so the backdrop
  // and window can be shown or hidden together. Later content is parented to the window and needs
  // no entry of its own.
  shown = {back, window};
  hidden = {back, window};
  return window;
}

Image* Picture(GameObject& parent, const char* atlas, const char* name, glm::vec2 at, glm::vec2 size) {
  Image* image = Place("Picture", parent, at, size)->AddComponent<Image>();
  image->sprite = std::make_shared<Sprite>(Sprite{atlas, name});
  return image;
}

}  // namespace

// The callbacks capture nothing, so they stay valid after this method returns and depend only on
// the root they are given.
void Special_Building_Templates::RegisterTemplates() {
  // The totem's claim: title, the gift, a first-time note, the free and the advert buttons.
  TemplateLibrary::Register("panel_free_gem", [](GameObject& root) {
    auto* panel = root.AddComponent<FreeGemPanel>();
    GameObject* window = Window(root, panel->objsPanel, panel->objsPanelToHide);
    // Offsets run upward from the window's middle: a title at 370 and 100 high reaches 420, inside
    // the window's half height of 450.
    panel->_titleText = K::Label(*Place("Title", *window, {0, 370}, {820, 100}), "", 60, K::INK);
    Picture(*window, "sites", "deco_totem", {0, 150}, {280, 280});
    panel->_descriptionText = K::Label(*Place("Description", *window, {0, -60}, {800, 140}), "", 40, K::INK);
    GameObject* tutorial = Place("Tutorial", *window, {0, -160}, {700, 60});
    Localize::Attach(K::Label(*tutorial, "", 32, K::INK), "free_btn");
    panel->_tutorialObject = tutorial;
    Text* freeCaption = nullptr;
    panel->_freeButton = MakeButton("FreeButton", *window, {0, -300}, {560, 110}, K::MOSS, &freeCaption);
    // The caption is null until MakeButton fills it through the pointer, so the key can only be
    // attached after that call.
    Localize::Attach(freeCaption, "collect");
    Text* adCaption = nullptr;
    // Has the same place and size as the free button, so the two cover each other if both are
    // active. This template hides neither.
    panel->_watchAdButton = MakeButton("WatchAdButton", *window, {0, -300}, {560, 110}, K::MOSS, &adCaption);
    Localize::Attach(adCaption, "watch_ad");
    // Parented to the button, so it moves and hides with it. Centred at -210 and 80 wide, it spans
    // -250 to -170, within the button's left edge at -280.
    Place("AdIcon", panel->_watchAdButton->gameObject(), {-210, 0}, {80, 80})->AddComponent<Image>()->sprite =
        std::make_shared<Sprite>(Sprite{"icons", "icon_ad_video"});
    panel->_closeButton = CloseButton(*window, {390, 390});
  });
  // The hotspring's offer: its picture, the price and "permanent", Buy and No.
  TemplateLibrary::Register("panel_hotspring", [](GameObject& root) {
    auto* panel = root.AddComponent<HotspringPanel>();
    GameObject* window = Window(root, panel->objsPanel, panel->objsPanelToHide);
    Localize::Attach(K::Label(*Place("Title", *window, {0, 370}, {820, 100}), "", 60, K::INK), "site_name_hotspring");
    Picture(*window, "sites", "hotspring_built", {0, 140}, {420, 300});
    panel->_etaText = K::Label(*Place("Eta", *window, {0, -60}, {800, 70}), "", 44, K::INK);
    panel->btnBuy = MakeButton("BuyButton", *window, {0, -200}, {560, 110}, K::MOSS, nullptr);
    // No caption pointer was passed above, so the price text is found by searching the finished
    // button's children.
    panel->_costText = panel->btnBuy->gameObject().GetComponentInChildren<Text>();
    // Uses the same colour as the buy button above; change both together, or the stored normal
    // look will differ from the built one.
    panel->_buyButtonNormalSprite = std::make_shared<Sprite>(Sprite{"ui", K::ButtonFor(K::MOSS)});
    Text* noCaption = nullptr;
    panel->btnNo = MakeButton("NoButton", *window, {0, -340}, {560, 100}, K::BERRY, &noCaption);
    Localize::Attach(noCaption, "no_thanks");
  });
  // The upgrade's offer: the upgraded totem, the description, the price button and Close.
  TemplateLibrary::Register("panel_gem_totem_upgrade", [](GameObject& root) {
    auto* panel = root.AddComponent<GemTotemUpgradePanel>();
    GameObject* window = Window(root, panel->objsPanel, panel->objsPanelToHide);
    Localize::Attach(K::Label(*Place("Title", *window, {0, 370}, {820, 100}), "", 60, K::INK), "totem_free_gem_header");
    Picture(*window, "sites", "deco_totem", {0, 150}, {280, 280});
    panel->_descriptionText = K::Label(*Place("Description", *window, {0, -60}, {800, 140}), "", 40, K::INK);
    Text* price = nullptr;
    panel->_buyButton = MakeButton("BuyButton", *window, {0, -260}, {560, 110}, K::MOSS, &price);
    panel->_priceText = price;
    panel->_closeButton = CloseButton(*window, {390, 390});
  });
}

void Special_Building_Templates::AddSpawnerEntries(PanelSpawner& spawner) {
  const std::pair<PanelType, const char*> rows[] = {{PanelType::FreeGem, "panel_free_gem"},
                                                    {PanelType::Hotspring, "panel_hotspring"},
                                                    {PanelType::GemTotemUpgradePanel, "panel_gem_totem_upgrade"}};
  // A type that already has a path is skipped, so an earlier entry wins over the row here.
  for (const auto& [type, key] : rows)
    if (!spawner.GetPath(type)) spawner._editorDatas.push_back({type, AssetReference{key, ""}});
}

void Special_Building_Templates::BuildMerchantSpawner() {
  GameObject* holder = GameObject::Create("GemTotemUpgradeSpawner", nullptr, false);
  auto* spawner = holder->AddComponent<GemTotemUpgradeSpawner>();
  // Each call builds a new shopkeeper under the given parent, and the caller gets the raw pointer.
  spawner->createShopMan = [](GameObject* parent) {
    GameObject* man = GameObject::Create("ShopMan", parent, false);
    man->AddComponent<SpriteRenderer>("shop_man", glm::vec2(1.8f, 1.8f))->sortingOrder = 30;
    man->AddComponent<Object_Movement>()->moveSpeed = 3.0f;
    auto* shopMan = man->AddComponent<ShopMan>();
    GameObject* bubbleObject = GameObject::Create("ShopManBubble", man, false);
    bubbleObject->transform().SetLocalPosition({0.0f, 0.5f, 2.4f});
    bubbleObject->SetLayer(SettingConst::LAYER_WORLD_BUBBLE);
    GameObject* look = GameObject::Create("GemTotemUpgrade", bubbleObject, false);
    // Order 40 against the shopkeeper's 30 keeps the bubble picture in front of him.
    look->AddComponent<SpriteRenderer>("bubble_gem_totem_upgrade", glm::vec2(2.0f, 2.0f))->sortingOrder = 40;
    bubbleObject->SetTag("ShopMan");
    // The radius of 1.3 reaches 0.3 past the sides of the 2.0 wide picture.
    bubbleObject->AddComponent<SphereCollider>(1.3f);
    auto* bubble = bubbleObject->AddComponent<ShopManBubble>();
    // The bubble and shopkeeper point at each other; both links are set before he is activated.
    bubble->_shopMan = shopMan;
    bubble->_bubbleTypeObjects = {Handle<GameObject>(look)};
    // The listener is the object that carries the collider and tag, not the picture below it.
    bubble->_tapListenerObject = bubbleObject;
    shopMan->_shopManBubble = bubble;
    man->SetActive(true);
    return man;
  };
  // Activated last, so the component already has its callback when the holder goes live.
  holder->SetActive(true);
}

}  // namespace thornveil
