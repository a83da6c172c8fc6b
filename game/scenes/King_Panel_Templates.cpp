/*
 * Builds three king panels in code and ties them to the panel spawner through string keys.
 * RegisterTemplates stores one builder per key, and a builder fills the root object it is given
 * with a panel component, a dimmed backdrop and a window, then hands the created widgets to the
 * panel's fields. Two of the builders share OfferWindow for the common layout, while the
 * invitation panel lays out its own. AddSpawnerEntries maps panel types to the same keys, so a key
 * changed in one method must be changed in the other.
 */
#include "game/scenes/King_Panel_Templates.hpp"

#include <memory>
#include <string>
#include <utility>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/loc/Localize.hpp"
#include "engine/ui/Ui.hpp"
#include "game/king/DoublePileResourcesPanel.hpp"
#include "game/king/Passive_Income_Item.hpp"
#include "game/king/Passive_Income_Panel.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/scenes/Template_Kit.hpp"
#include "game/shop/IAP_Panel.hpp"
#include "game/visitors/VIPPanel.hpp"

namespace thornveil {

using namespace engine;
using PanelType = PanelSpawner::PanelType;
using K = Template_Kit;

namespace {

// Layouts here are written with y up; the canvas counts y down.
using template_kit_y_up::CloseButton;
using template_kit_y_up::MakeButton;
using template_kit_y_up::Place;

// The shared shape: backdrop, window, title, description, reward row, the ad button and the
// plain collect button; the reward slots are of the panel's own item kind.
template <class Item = Base_Item>
GameObject* OfferWindow(GameObject& root, BasePanelStyle2* panel, int slots) {
  // Call once per panel, with the component already added: the slots are appended to _baseItems
  // and nothing is cleared first.
  RectTransform::Of(root)->Stretch();
  GameObject* back = GameObject::Create("Back", &root);
  RectTransform::Of(*back)->Stretch();
  back->AddComponent<Image>()->color = {0.0f, 0.0f, 0.0f, 0.6f};
  GameObject* window = Place("Window", root, {0, 0}, {900, 1100});
  K::Skin(window->AddComponent<Image>(), K::WINDOW);
  // Title and description start empty; only the fields tie them to the panel, so wording set later
  // has to go through these.
  panel->_titleText = K::Label(*Place("Title", *window, {0, 470}, {820, 100}), "", 60, K::INK);
  panel->_descriptionText = K::Label(*Place("Description", *window, {0, 330}, {800, 160}), "", 40, K::INK);
  GameObject* items = Place("Items", *window, {0, 80}, {840, 220});
  panel->_groupItemObject = items;
  // Splits the 840-wide row evenly. With 3 slots each share is 280, the centres fall at -280, 0
  // and 280, and the 270-wide slots leave gaps of 10.
  const float width = 840.0f / static_cast<float>(slots);
  for (int i = 0; i < slots; ++i) {
    GameObject* slot = Place(("Item" + std::to_string(i)).c_str(), *items,
                             {-420.0f + width * (static_cast<float>(i) + 0.5f), 0}, {width - 10, 200});
    auto* item = slot->AddComponent<Item>();
    item->obj = slot;
    item->img = Place("Icon", *slot, {0, 30}, {96, 96})->AddComponent<Image>();
    item->_mainText = K::Label(*Place("Amount", *slot, {0, -70}, {width - 10, 60}), "", 40, K::INK);
    // Appended left to right, so an index in _baseItems is also the slot's position in the row.
    panel->_baseItems.emplace_back(item);
  }
  // MakeButton hands the caption back through the pointer. The advert caption is kept in _adText
  // without wording, while the plain one gets its localisation key here and is not stored.
  Text* adCaption = nullptr;
  panel->_adButton = MakeButton("AdButton", *window, {0, -180}, {560, 110}, K::MOSS, &adCaption);
  panel->_adText = adCaption;
  // The advert's mark, so the two collect buttons tell apart at a glance.
  Place("AdIcon", panel->_adButton->gameObject(), {-210, 0}, {80, 80})->AddComponent<Image>()->sprite =
      std::make_shared<Sprite>(Sprite{"icons", "icon_ad_video"});
  Text* noAdCaption = nullptr;
  panel->_noAdButton = MakeButton("NoAdButton", *window, {0, -320}, {560, 110}, K::BERRY, &noAdCaption);
  Localize::Attach(noAdCaption, "collect");
  panel->_smallBarText = K::Label(*Place("SmallBar", *window, {0, -450}, {800, 60}), "", 32, K::INK);
  // Centred 60 in from the window's top right corner, as the window reaches 450 sideways and 550
  // up.
  Button* close = CloseButton(*window, {390, 490});
  // The root is in neither list: it carries the panel component, while the backdrop and window are
  // the parts listed.
  panel->objsPanel = {back, window};
  panel->objsPanelToHide = {back, window};
  panel->btnsClose = std::make_shared<Base_Panel::CloseButtons>(Base_Panel::CloseButtons{Handle<Button>(close)});
  return window;
}

}  // namespace

void King_Panel_Templates::RegisterTemplates() {
  TemplateLibrary::Register("panel_passive_income", [](GameObject& root) {
    auto* panel = root.AddComponent<Passive_Income_Panel>();
    panel->_analyticType = BasePanelStyle2::AnalyticType::PassiveIncome;
    panel->_adType = Save::AdType::PassiveIncome;
    GameObject* w = OfferWindow<Passive_Income_Item>(root, panel, 3);
    // Doubles for gems, below the amounts; the advert and the plain collect move down under it.
    // The grey cover lies over it while the gems do not suffice.
    Text* caption = nullptr;
    // Spans 55 to 165 below the window's centre, which would overlap the shared advert button at
    // 125 to 235; hence the moves further down.
    Button* twice = MakeButton("DoubleButton", *w, {0, -110}, {560, 110}, K::MOSS, &caption);
    // The price comes from the panel's constant, so the caption follows when that changes.
    caption->SetText("x2  " + std::to_string(Passive_Income_Panel::DOUBLE_GEM_COST));
    Place("GemIcon", twice->gameObject(), {120, 0}, {64, 64})->AddComponent<Image>()->sprite =
        std::make_shared<Sprite>(Sprite{"icons", "icon_gem"});
    panel->_doubleButton = twice;
    // RectTransform's own Place counts y down, unlike the helper above, so positive values go
    // below the centre here. The advert button then spans 185 to 295, the plain collect 315 to 425
    // and the small bar 445 to 505, inside the window's 550.
    RectTransform::Of(panel->_adButton->gameObject())->Place({0.5f, 0.5f}, {0, 240}, {560, 110});
    RectTransform::Of(panel->_noAdButton->gameObject())->Place({0.5f, 0.5f}, {0, 370}, {560, 110});
    RectTransform::Of(panel->_smallBarText->gameObject())->Place({0.5f, 0.5f}, {0, 475}, {800, 60});
    // Same size as the button and a child of it, so it covers the whole face and moves along with
    // it; hidden until switched on.
    GameObject* grey = Place("Grey", twice->gameObject(), {0, 0}, {560, 110});
    grey->AddComponent<Image>()->color = {0.4f, 0.4f, 0.4f, 0.7f};
    grey->SetActive(false);
    panel->_doubleGreyObject = grey;
    // A static hook shared by all instances. The lambda captures nothing, so setting it again with
    // each build changes nothing, and the shop is looked up at call time: with no shop present the
    // call does nothing.
    Passive_Income_Panel::openShopAtGemSection = [] {
      if (IAP_Panel* shop = IAP_Panel::Instance.Get()) shop->OnGoToGemSection();
    };
  });
  TemplateLibrary::Register("panel_double_pile_resources", [](GameObject& root) {
    auto* panel = root.AddComponent<DoublePileResourcesPanel>();
    panel->_analyticType = BasePanelStyle2::AnalyticType::DoubleKingFloorResources;
    OfferWindow(root, panel, BasePanelStyle2::MAX_REWARD_SLOTS);
  });
  // The community invitation: the king's picture, the invitation, the reward badge and the two
  // buttons.
  TemplateLibrary::Register("panel_vip", [](GameObject& root) {
    // Does not go through OfferWindow, as this panel has no reward row and no advert button.
    auto* panel = root.AddComponent<VIPPanel>();
    RectTransform::Of(root)->Stretch();
    GameObject* back = GameObject::Create("Back", &root);
    RectTransform::Of(*back)->Stretch();
    back->AddComponent<Image>()->color = {0.0f, 0.0f, 0.0f, 0.6f};
    GameObject* window = Place("Window", root, {0, 0}, {900, 1100});
    K::Skin(window->AddComponent<Image>(), K::WINDOW);
    Text* title = K::Label(*Place("Title", *window, {0, 470}, {820, 100}), "", 60, K::INK);
    title->minFontSize = 40;
    Localize::Attach(title, "vip_title");
    Place("Picture", *window, {0, 200}, {520, 360})->AddComponent<Image>()->sprite =
        std::make_shared<Sprite>(Sprite{"ui", "vip_invitation"});
    Localize::Attach(K::Label(*Place("Description", *window, {0, -80}, {800, 160}), "", 40, K::INK), "vip_description");
    // Fits between the description, which ends at -160, and the join button, which starts at -325:
    // the badge spans -165 to -255. Icon and amount are its children, so they show and hide with
    // it.
    GameObject* badge = Place("RewardBadge", *window, {0, -210}, {300, 90});
    badge->AddComponent<Image>()->sprite = std::make_shared<Sprite>(Sprite{"ui", "bubble_note"});
    panel->objBubbleReward = badge;
    panel->imgRewardType = Place("Icon", *badge, {-80, 0}, {70, 70})->AddComponent<Image>();
    panel->_rewardText = K::Label(*Place("Amount", *badge, {40, 0}, {160, 80}), "", 44, K::INK);
    Text* joinCaption = nullptr;
    panel->btnJoin = MakeButton("JoinButton", *window, {0, -380}, {560, 110}, K::MOSS, &joinCaption);
    Localize::Attach(joinCaption, "vip_join");
    Button* close = CloseButton(*window, {390, 490});
    // The close button goes into a single field here, not into the btnsClose set that OfferWindow
    // fills.
    panel->btnClose = close;
    panel->objsPanel = {back, window};
    panel->objsPanelToHide = {back, window};
  });
}

void King_Panel_Templates::AddSpawnerEntries(PanelSpawner& spawner) {
  // Each key must match a registered one letter for letter; the compiler cannot check the pairing.
  const std::pair<PanelType, const char*> rows[] = {{PanelType::PassiveIncome, "panel_passive_income"},
                                                    {PanelType::DoublePileResources, "panel_double_pile_resources"},
                                                    {PanelType::VIP, "panel_vip"}};
  // A type the spawner already has a path for is skipped, so an existing entry wins over the one
  // here.
  for (const auto& [type, key] : rows)
    if (!spawner.GetPath(type)) spawner._editorDatas.push_back({type, AssetReference{key, ""}});
}

}  // namespace thornveil
