/*
 * Builds the double-speed user interface out of Template_Kit pieces: two panel templates and the
 * HUD toggle with its offer hint. RegisterTemplates stores the builders under string keys, and
 * AddSpawnerEntries ties panel types to those same keys so a spawner can find them. Both builders
 * start from Window, which makes the common frame, and then fill in the references their panel
 * component holds. BuildToggle creates its objects directly on the canvas and activates them only
 * once they are wired.
 */
#include "game/scenes/Speed_Templates.hpp"

#include <memory>
#include <string>
#include <utility>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/loc/Localize.hpp"
#include "engine/ui/Ui.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/scenes/Template_Kit.hpp"
#include "game/shop/DoubleSpeedOffer.hpp"
#include "game/shop/FreeDoubleSpeedBoostPanel.hpp"
#include "game/shop/FreeDoubleSpeedBoostStackPanel.hpp"
#include "game/shop/IAP_Speed_Toggle.hpp"

namespace thornveil {

using namespace engine;
using PanelType = PanelSpawner::PanelType;
using K = Template_Kit;

namespace {

// Layouts here are written with y up; the canvas counts y down.
using template_kit_y_up::CloseButton;
using template_kit_y_up::MakeButton;
using template_kit_y_up::Place;

Image* Icon(GameObject& parent, const char* name, glm::vec2 position, glm::vec2 size, const char* atlas,
            const char* picture) {
  // The position is relative to the parent's centre with y up, since Place here is the flipping
  // helper.
  Image* i = Place(name, parent, position, size)->AddComponent<Image>();
  i->sprite = std::make_shared<Sprite>(Sprite{atlas, picture});
  return i;
}

// Backdrop, window, title, description and the reward row shared by both panels.
GameObject* Window(GameObject& root, BasePanelStyle2* panel, const char* titleKey, const char* descriptionKey) {
  // Expects the panel component to be on the root already and fills the base fields both panels
  // have in common. The window comes back so that the caller can add its own rows to it.
  RectTransform::Of(root)->Stretch();
  GameObject* back = GameObject::Create("Back", &root);
  RectTransform::Of(*back)->Stretch();
  back->AddComponent<Image>()->color = {0.0f, 0.0f, 0.0f, 0.6f};
  GameObject* window = Place("Window", root, {0, 0}, {900, 1100});
  K::Skin(window->AddComponent<Image>(), K::WINDOW);
  // Created with empty text because the attached key supplies the words; the same goes for the
  // description.
  Text* title = K::Label(*Place("Title", *window, {0, 470}, {820, 100}), "", 60, K::INK);
  title->minFontSize = 40;
  Localize::Attach(title, titleKey);
  panel->_titleText = title;
  Text* description = K::Label(*Place("Description", *window, {0, 330}, {800, 160}), "", 40, K::INK);
  description->minFontSize = 30;
  Localize::Attach(description, descriptionKey);
  panel->_descriptionText = description;
  Icon(*window, "Picture", {0, 150}, {200, 200}, "icons", "icon_double_speed");
  // The window's half size is 450 by 550, so a 90-unit button centred at (390, 490) reaches 435
  // and 535 and stays inside the top right corner.
  Button* close = CloseButton(*window, {390, 490});
  // The backdrop and the window are siblings under the root, so both have to be listed: hiding one
  // does not hide the other.
  panel->objsPanel = {back, window};
  panel->objsPanelToHide = {back, window};
  panel->btnsClose = std::make_shared<Base_Panel::CloseButtons>(Base_Panel::CloseButtons{Handle<Button>(close)});
  panel->_analyticType = BasePanelStyle2::AnalyticType::FreeDoubleSpeed;
  panel->_adType = Save::AdType::None;
  return window;
}

// The component is added before Window runs, because Window writes its references into it.
void BuildOfferPanel(GameObject& root) {
  auto* panel = root.AddComponent<FreeDoubleSpeedBoostPanel>();
  GameObject* window = Window(root, panel, "free_double_speed_title", "free_double_speed_desc");
  GameObject* items = Place("Items", *window, {0, -20}, {840, 160});
  panel->_groupItemObject = items;
  // The 840-unit row is divided evenly among the slots. With four slots, for example, each would
  // be 210 wide and their centres would lie at -315, -105, 105 and 315.
  const float width = 840.0f / static_cast<float>(BasePanelStyle2::MAX_REWARD_SLOTS);
  for (int i = 0; i < BasePanelStyle2::MAX_REWARD_SLOTS; ++i) {
    // The half step puts the centre in the middle of its share, and the 10 units taken off the
    // width leave a gap between neighbours.
    GameObject* slot = Place(("Item" + std::to_string(i)).c_str(), *items,
                             {-420.0f + width * (static_cast<float>(i) + 0.5f), 0}, {width - 10, 150});
    auto* item = slot->AddComponent<Base_Item>();
    item->obj = slot;
    item->img = Place("Icon", *slot, {0, 20}, {80, 80})->AddComponent<Image>();
    item->_mainText = K::Label(*Place("Amount", *slot, {0, -50}, {width - 10, 50}), "", 34, K::INK);
    // Slots are appended from left to right, so an index in _baseItems is also the position on
    // screen.
    panel->_baseItems.emplace_back(item);
  }
  Text* price = nullptr;
  // The caption gets no text key here; it is handed to the panel as _priceText and stays empty
  // until something sets it.
  panel->_buyButton = MakeButton("BuyButton", *window, {0, -180}, {560, 110}, K::MOSS, &price);
  panel->_priceText = price;
  // Holds the same picture MakeButton has just put on the button, looked up by the same colour. If
  // the button's colour changes, this one must change with it.
  panel->_buyButtonNormalSprite = std::make_shared<Sprite>(Sprite{"ui", K::ButtonFor(K::MOSS)});
  panel->_hintText = K::Label(*Place("Hint", *window, {0, -280}, {800, 60}), "", 34, K::INK);
  Text* adCaption = nullptr;
  panel->_adButton = MakeButton("AdButton", *window, {0, -380}, {560, 110}, K::BERRY, &adCaption);
  Localize::Attach(adCaption, "free_double_speed_try_free");
  panel->_adText = adCaption;
  // The icon is a child of the button, 210 left of its centre, so it covers -250 to -170 within a
  // half width of 280 and is shown or hidden with the button.
  Icon(panel->_adButton->gameObject(), "AdIcon", {-210, 0}, {80, 80}, "icons", "icon_ad_video");
}

// Same frame as the offer panel, with a countdown in place of the rewards and the price.
void BuildStackPanel(GameObject& root) {
  auto* panel = root.AddComponent<FreeDoubleSpeedBoostStackPanel>();
  GameObject* window = Window(root, panel, "free_double_speed_stack_title", "free_double_speed_stack_desc");
  GameObject* timer = Place("Timer", *window, {0, -20}, {600, 100});
  K::Skin(timer->AddComponent<Image>(), K::SLOT);
  panel->_timerText = K::Label(*timer, "", 52, K::INK);
  Text* adCaption = nullptr;
  panel->_adButton = MakeButton("AdButton", *window, {0, -200}, {560, 110}, K::MOSS, &adCaption);
  Localize::Attach(adCaption, "free_double_speed_watch");
  panel->_adText = adCaption;
  Icon(panel->_adButton->gameObject(), "AdIcon", {-210, 0}, {80, 80}, "icons", "icon_ad_video");
  // Shown once today's ad is used: the wait to midnight and the way to the paid offer.
  Text* keep = nullptr;
  // Takes exactly the place and size of the ad button, so the two must not be shown together; this
  // one starts hidden.
  Button* cooldown = MakeButton("CooldownButton", *window, {0, -200}, {560, 110}, K::BERRY, &keep);
  Localize::Attach(keep, "free_double_speed_keep_forever");
  cooldown->gameObject().SetActive(false);
  panel->_cooldownButton = cooldown;
  // This line and the countdown below it are children of the cooldown button, so switching that
  // button on or off switches all three. Their positions count from the button's centre: 110 up
  // from -200 is -90 in the window.
  K::Keyed(*Place("NextFree", cooldown->gameObject(), {0, 110}, {700, 50}), "free_double_speed_next_free", 30, K::INK);
  panel->_cooldownText = K::Label(*Place("Cooldown", cooldown->gameObject(), {0, 70}, {400, 50}), "", 34, K::INK);
}

}  // namespace

// The keys must match the ones in AddSpawnerEntries letter for letter, as nothing else links a
// panel type to its builder.
void Speed_Templates::RegisterTemplates() {
  TemplateLibrary::Register("panel_free_double_speed", BuildOfferPanel);
  TemplateLibrary::Register("panel_free_double_speed_stack", BuildStackPanel);
}

void Speed_Templates::AddSpawnerEntries(PanelSpawner& spawner) {
  const std::pair<PanelType, const char*> rows[] = {
      {PanelType::FreeDoubleSpeed, "panel_free_double_speed"},
      {PanelType::FreeDoubleSpeedStackPanel, "panel_free_double_speed_stack"}};
  // A type the spawner already has a path for is left alone, so an existing entry wins and a
  // second call does not add duplicates once GetPath sees the first ones.
  for (const auto& [type, key] : rows)
    if (!spawner.GetPath(type)) spawner._editorDatas.push_back({type, AssetReference{key, ""}});
}

void Speed_Templates::BuildToggle(GameObject& hudCanvas) {
  // Built inactive so the toggle wakes with every reference in place.
  GameObject* root = GameObject::Create("IAP_Speed_Toggle", &hudCanvas, false);
  // This goes straight to the RectTransform, where y counts down, unlike the Place calls below
  // that take y up. The offset is measured from the canvas's right edge, hence the negative x.
  RectTransform::Of(*root)->Place({1.0f, 0.0f}, {-90, 330}, {150, 150});
  GameObject* body = Place("Toggle", *root, {0, 0}, {150, 150});
  // The body holds the three buttons and starts hidden, as do the buttons themselves, so a button
  // is visible only when both it and the body are switched on.
  body->SetActive(false);
  Button* on = MakeButton("BtnOn", *body, {0, 0}, {140, 140}, K::MOSS);
  Icon(on->gameObject(), "Icon", {0, 0}, {100, 100}, "icons", "icon_double_speed");
  on->gameObject().SetActive(false);
  // No caption is asked for, so the label stays empty. The nearest kit picture to this mid grey is
  // button_grey.
  Button* off = MakeButton("BtnOff", *body, {0, 0}, {140, 140}, Color{0.5f, 0.5f, 0.5f, 1.0f});
  Image* offIcon = Icon(off->gameObject(), "Icon", {0, 0}, {100, 100}, "icons", "icon_double_speed");
  offIcon->color = {0.6f, 0.6f, 0.6f, 1.0f};
  off->gameObject().SetActive(false);
  Button* ad = MakeButton("AdButton", *body, {0, 0}, {140, 140}, K::BERRY);
  Icon(ad->gameObject(), "Icon", {0, 10}, {90, 90}, "icons", "icon_double_speed");
  Icon(ad->gameObject(), "AdIcon", {40, -45}, {56, 56}, "icons", "icon_ad_video");
  ad->gameObject().SetActive(false);
  // A child of the root and not of the body, so the countdown can be shown while the buttons are
  // hidden.
  GameObject* timer = Place("FreeTimer", *root, {0, -100}, {170, 56}, false);
  K::Skin(timer->AddComponent<Image>(), K::NOTE);
  Text* timerText = K::Label(*timer, "", 32, K::INK);

  // The component sits on the root, which stays active when the body is switched off.
  auto* toggle = root->AddComponent<IAP_Speed_Toggle>();
  toggle->objsToggle = {body};
  toggle->objsToggleOn = {Handle<GameObject>(&on->gameObject())};
  toggle->objsToggleOff = {Handle<GameObject>(&off->gameObject())};
  toggle->btnOn = on;
  toggle->btnOff = off;
  toggle->_adButton = ad;
  toggle->_freeSpeedBoostTimerObject = timer;
  toggle->_freeSpeedBoostTimerText = timerText;

  // The hint sits to the toggle's left.
  GameObject* hintRoot = GameObject::Create("DoubleSpeedOffer", &hudCanvas, false);
  // Centred 265 from the edge and 190 wide, the hint ends 170 from it, 5 units short of the
  // toggle's own left side at 165.
  RectTransform::Of(*hintRoot)->Place({1.0f, 0.0f}, {-265, 330}, {190, 110});
  GameObject* hint = Place("Offer", *hintRoot, {0, 0}, {190, 110});
  K::Skin(hint->AddComponent<Image>(), K::NOTE);
  K::Keyed(*Place("Sale", *hint, {0, 25}, {180, 44}), "double_speed_offer_hint_sale", 30, K::BERRY);
  // Kept on the outer object for the same reason as the toggle: hiding the hint object leaves the
  // component's own object active.
  auto* offer = hintRoot->AddComponent<DoubleSpeedOffer>();
  offer->_offerObject = hint;
  offer->_offerButton = hint->AddComponent<Button>();
  offer->_offerTimerText = K::Label(*Place("Timer", *hint, {0, -22}, {180, 44}), "", 30, K::INK);
  // Activation has to stay last, after every field above is assigned; the hint wakes before the
  // toggle.
  hintRoot->SetActive(true);
  root->SetActive(true);
}

}  // namespace thornveil
