/*
 * Builds the house's bed-upgrade panel in code and makes it available to the panel spawner.
 * RegisterTemplates ties the builder to a key, and AddSpawnerEntries gives the spawner that same
 * key for the panel type, so the two must agree. The builder creates the window's objects and
 * stores pointers to them in the fields of House_Healing_Upgrade_Panel and its BedUpgradeBubble.
 * Several of those fields are parallel lists, filled in slot or button order, so the order of
 * creation matters.
 */
#include "game/scenes/Building_Panel_Templates.hpp"

#include <memory>
#include <string>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/ui/Ui.hpp"
#include "game/buildings/BedUpgradeBubble.hpp"
#include "game/buildings/House_Healing_Upgrade_Panel.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/scenes/Template_Kit.hpp"
#include "game/shop/IAP_Panel.hpp"

namespace thornveil {

using namespace engine;
using K = Template_Kit;

namespace {

// Taken from the panel's own limit, so the lists filled below have one entry for each bed the
// panel may offer.
constexpr int BED_SLOTS = House_Healing_Upgrade_Panel::MAXIMUM_BED_TO_UPGRADE;
// Measured from centre to centre: slots 190 wide keep 30 between them, bed marks 120 wide keep
// 100.
constexpr float SLOT_GAP = 220.0f;

// The button comes without a caption; callers add a label or a picture to its object.
Button* MakeButton(const char* name, GameObject& parent, glm::vec2 position, glm::vec2 size, Color color) {
  GameObject* o = K::Place(name, parent, position, size);
  K::SkinButton(o->AddComponent<Image>(), color);
  return o->AddComponent<Button>();
}

// Returns the image rather than its object, because some callers keep the image and others go on
// to its gameObject.
Image* Picture(GameObject& parent, const char* name, glm::vec2 position, glm::vec2 size, const char* atlas,
               const char* sprite) {
  auto* image = K::Place(name, parent, position, size)->AddComponent<Image>();
  image->sprite = std::make_shared<Sprite>(Sprite{atlas, sprite});
  return image;
}

// A price button: the amount and the gem beside it.
Button* PriceButton(const char* name, GameObject& window, glm::vec2 at, Color color,
                    House_Healing_Upgrade_Panel& panel) {
  Button* b = MakeButton(name, window, at, {300, 110}, color);
  GameObject& o = b->gameObject();
  // Each call adds one text and one image, so the same index in both lists means the same button:
  // 0 for EnoughButton and 1 for NotEnoughButton, in the order they are made below.
  panel._costTexts.emplace_back(K::Label(*K::Place("Cost", o, {-30, 0}, {140, 90}), "", 48, Color::White()));
  panel._costImages.emplace_back(Picture(o, "Gem", {70, 0}, {64, 64}, "icons", "icon_gem"));
  return b;
}

// Positions are offsets from the parent's centre with y growing downward: the title at -430 is
// near the top of the 1050 high window, the buttons at 380 near its bottom.
void BuildHouseBedUpgrade(GameObject& root) {
  auto* panel = root.AddComponent<House_Healing_Upgrade_Panel>();
  RectTransform::Of(root)->Stretch();
  GameObject* back = GameObject::Create("Back", &root);
  RectTransform::Of(*back)->Stretch();
  // A black sheet at 60 percent over the whole root, made before the window so that it comes first
  // among the root's children.
  back->AddComponent<Image>()->color = {0.0f, 0.0f, 0.0f, 0.6f};
  GameObject* window = K::Place("Window", root, {0, 0}, {900, 1050});
  K::Skin(window->AddComponent<Image>(), K::WINDOW);
  panel->_titleText = K::Label(*K::Place("Title", *window, {0, -430}, {760, 80}), "", 50, K::INK);
  panel->_etaText = K::Label(*K::Place("SubTitle", *window, {0, -350}, {760, 60}), "", 36, K::INK);

  // The bed slots: a bed where the house has one, a plus where the upgrade would add it.
  GameObject* beds = K::Place("Beds", *window, {0, -170}, {720, 220});
  K::Skin(beds->AddComponent<Image>(), K::BOARD);
  auto* row = beds->AddComponent<BedUpgradeBubble>();
  for (int i = 0; i < BED_SLOTS; ++i) {
    // Slot 1 sits in the middle: i = 0, 1, 2 gives x = -220, 0, 220. The fixed 1 centres a row of
    // three, so another slot count needs another offset.
    const glm::vec2 at{(static_cast<float>(i) - 1.0f) * SLOT_GAP, 0.0f};
    GameObject* slot = K::Place("Slot_" + std::to_string(i), *beds, at, {190, 190});
    K::Skin(slot->AddComponent<Image>(), K::SLOT);
    GameObject* bed = &Picture(*slot, "Bed", {0, 0}, {150, 150}, "effects", "fx_bed_free")->gameObject();
    // Bed and plus take the same spot in the slot, and each list grows once per turn, so index i
    // in both belongs to slot i.
    panel->_bedOccupiledObjects.emplace_back(bed);
    GameObject* plus = K::Place("Plus", *slot, {0, 0}, {150, 150});
    K::Label(*plus, "+", 110, K::MOSS);
    panel->_plusObjects.emplace_back(plus);
  }
  // The bed row under the slots: one mark per bed the level holds, lit while a bed is in use.
  GameObject* marks = K::Place("BedRow", *window, {0, -10}, {720, 80});
  for (int i = 0; i < BED_SLOTS; ++i) {
    // Same spacing as the slots, so mark i stands straight below slot i.
    const glm::vec2 at{(static_cast<float>(i) - 1.0f) * SLOT_GAP, 0.0f};
    GameObject* mark = K::Place("Bed_" + std::to_string(i), *marks, at, {120, 72});
    auto* image = mark->AddComponent<Image>();
    image->sprite = std::make_shared<Sprite>(Sprite{"effects", "fx_bed_free"});
    // Three lists grow together here: mark, its free-bed image and its used-bed object share index
    // i. The used picture is a child of the mark and has its full size, so it covers the free one
    // when shown.
    row->_energyObjects.emplace_back(mark);
    row->_energyImages.emplace_back(image);
    GameObject* used = &Picture(*mark, "Using", {0, 0}, {120, 72}, "effects", "fx_bed_used")->gameObject();
    row->_usingEnergyObjects.emplace_back(used);
  }
  panel->_bedUpgradeBubble = row;

  GameObject* rest = K::Place("Resting", *window, {0, 70}, {520, 110}, false);
  K::Skin(rest->AddComponent<Image>(), K::NOTE);
  panel->_healingTimerText = K::Label(*rest, "", 32, K::INK);
  // The timer text is on this same object, so switching the bubble off takes the text with it.
  panel->_restBubbleObject = rest;
  panel->_descriptionText = K::Label(*K::Place("Description", *window, {0, 200}, {780, 140}), "", 36, K::INK);

  // The free button and the two price buttons share one place and size, so they would lie on top
  // of each other if more than one were shown.
  panel->_freeButton = MakeButton("FreeButton", *window, {0, 380}, {300, 110}, K::MOSS);
  K::Keyed(panel->_freeButton->gameObject(), "free_btn", 44, Color::White());
  panel->_enoughButton = PriceButton("EnoughButton", *window, {0, 380}, K::MOSS, *panel);
  panel->_notEnoughButton = PriceButton("NotEnoughButton", *window, {0, 380}, K::BERRY, *panel);
  // A child of the free button, so the tutorial's point moves with it; at {110, 30} it lies inside
  // the button's lower right part.
  GameObject* anchor = K::Place("TutorialPosition", panel->_freeButton->gameObject(), {110, 30}, {10, 10});
  panel->_yesButtonTutorialPosition = RectTransform::Of(*anchor);
  panel->_backButton = MakeButton("BackButton", *window, {390, -470}, {90, 90}, K::BERRY);
  K::Label(panel->_backButton->gameObject(), "X", 44, Color::White());
  // Both lists hold the sheet and the window but not the root, which carries the panel component
  // itself.
  panel->objsPanel = {back, window};
  panel->objsPanelToHide = {back, window};
}

}  // namespace

void Building_Panel_Templates::RegisterTemplates() {
  TemplateLibrary::Register(HOUSE_BED_UPGRADE, [](GameObject& root) { BuildHouseBedUpgrade(root); });
  // The shop is looked up at the moment of the call, so it need not exist yet when the templates
  // are registered. Without a shop the call does nothing.
  House_Healing_Upgrade_Panel::openShopAtGemSection = [] {
    if (IAP_Panel* shop = IAP_Panel::Instance.Get()) shop->OnGoToGemSection();
  };
}

void Building_Panel_Templates::AddSpawnerEntries(PanelSpawner& spawner) {
  // A path the spawner already has for this type is kept, and no second entry is added.
  if (!spawner.GetPath(PanelSpawner::PanelType::HouseBedUpgrade))
    spawner._editorDatas.push_back({PanelSpawner::PanelType::HouseBedUpgrade, AssetReference{HOUSE_BED_UPGRADE, ""}});
}

}  // namespace thornveil
