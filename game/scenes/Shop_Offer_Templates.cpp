/*
 * Builds the object trees of two offer panels and makes them known to the panel spawner. A shared
 * step lays out the common window and hands back pointers to its parts; each template's builder
 * then copies those into its own panel component and adds what differs, the picture frames and
 * badges of a single product or a row of reward slots. The texts that change with the offer start
 * empty, so the panel components have to fill them. The keys used for registering and for the
 * spawner entries must stay the same.
 */
#include "game/scenes/Shop_Offer_Templates.hpp"

#include <memory>
#include <string>
#include <utility>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/Ui.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/scenes/Template_Kit.hpp"
#include "game/shop/AutoBattlerPackManPanel.hpp"
#include "game/shop/ShopInformationPanel.hpp"

namespace thornveil {

using namespace engine;
using PanelType = PanelSpawner::PanelType;
using K = Template_Kit;

namespace {

// Weaker than the normal ink, for the old price that is struck out.
constexpr Color FADED_INK{0.45f, 0.36f, 0.28f, 1.0f};

// Gives the button its picture but no caption, so a caller that wants one puts a label on the
// returned button's object.
Button* MakeButton(const char* name, GameObject& parent, glm::vec2 position, glm::vec2 size, Color color) {
  GameObject* o = K::Place(name, parent, position, size);
  K::SkinButton(o->AddComponent<Image>(), color);
  return o->AddComponent<Button>();
}

// Makes a text on an object of its own, empty until the panel writes to it.
Text* Line(const char* name, GameObject& parent, glm::vec2 position, glm::vec2 size, float fontSize, Color color) {
  return K::Label(*K::Place(name, parent, position, size), "", fontSize, color);
}

// What both panels share: backdrop, window, header ribbon, title, description, countdown frame,
// the crossed-out doubled price, the buy button with its price and the close button.
struct Offer {
  // Panel-specific pieces are hung under this object, so their positions count from the window's
  // centre.
  GameObject* window = nullptr;
  Text* type = nullptr;
  Text* title = nullptr;
  Text* description = nullptr;
  // Holds the countdown text as well, so switching this one object shows or hides the frame
  // together with its time.
  GameObject* timerFrame = nullptr;
  Text* timer = nullptr;
  Text* priceHigh = nullptr;
  Text* price = nullptr;
  Button* buy = nullptr;
  Button* close = nullptr;
};

// Positions count from the window's centre with y growing downward. For a height of 1240, top is
// -620 and bottom is 620, which puts the ribbon at -600, the title at -500, the old price at 390
// and the buy button at 490. The caller chooses only the heights of the description and the timer,
// which have to fit between title and old price.
Offer OfferWindow(GameObject& root, Base_Panel* panel, glm::vec2 windowSize, float descriptionY, float timerY) {
  RectTransform::Of(root)->Stretch();
  GameObject* back = GameObject::Create("Back", &root);
  RectTransform::Of(*back)->Stretch();
  back->AddComponent<Image>()->color = {0.0f, 0.0f, 0.0f, 0.6f};
  Offer o;
  const float top = -windowSize.y * 0.5f;
  const float bottom = windowSize.y * 0.5f;
  o.window = K::Place("Window", root, {0, 0}, windowSize);
  K::Skin(o.window->AddComponent<Image>(), K::WINDOW);
  GameObject* ribbon = K::Place("TypeRibbon", *o.window, {0, top + 20}, {520, 90});
  K::SkinButton(ribbon->AddComponent<Image>(), K::BERRY);
  o.type = K::Label(*ribbon, "", 40, Color::White());
  o.title = Line("Title", *o.window, {0, top + 120}, {windowSize.x - 120, 80}, 52, K::INK);
  o.description = Line("Description", *o.window, {0, descriptionY}, {windowSize.x - 140, 130}, 36, K::INK);
  o.timerFrame = K::Place("TimerFrame", *o.window, {0, timerY}, {360, 70});
  K::Skin(o.timerFrame->AddComponent<Image>(), K::NOTE);
  o.timer = K::Label(*o.timerFrame, "", 36, K::INK);
  GameObject* high = K::Place("PriceHigh", *o.window, {0, bottom - 230}, {300, 60});
  o.priceHigh = K::Label(*high, "", 38, FADED_INK);
  // The strike across the old price.
  K::Fill(*K::Place("Strike", *high, {0, 0}, {170, 5}), K::BERRY);
  o.buy = MakeButton("BuyButton", *o.window, {0, bottom - 130}, {480, 120}, K::MOSS);
  o.price = K::Label(o.buy->gameObject(), "", 48, Color::White());
  o.close = MakeButton("Close", *o.window, {windowSize.x * 0.5f - 60, top + 60}, {90, 90}, K::BERRY);
  K::Label(o.close->gameObject(), "X", 44, Color::White());
  // The backdrop and the window are listed together so that they show and hide as one. The root
  // carries the panel component and is in neither list.
  panel->objsPanel = {back, o.window};
  panel->objsPanelToHide = {back, o.window};
  return o;
}

// One reward slot of the pack offer: a tile with the reward picture and its amount below.
void AddRewardSlot(AutoBattlerPackManPanel& panel, GameObject& row, int index) {
  GameObject* slot = GameObject::Create("Reward" + std::to_string(index + 1), &row);
  // Only the size is set, because the row's layout group decides the position.
  RectTransform::Of(*slot)->sizeDelta = {200, 250};
  K::Skin(slot->AddComponent<Image>(), K::SLOT);
  GameObject* picture = K::Place("Display", *slot, {0, -20}, {170, 170});
  auto* display = picture->AddComponent<ShopContentDisplay>();
  display->_rewardImage = picture->AddComponent<Image>();
  Text* amount = Line("Amount", *slot, {0, 90}, {190, 56}, 40, K::INK);
  // These tables turn the slot number into the panel's separately named fields. They have four
  // entries and the index is not checked, so it must be 0 to 3; index 2, for example, fills
  // _thirdRewards and _thirdRewardAmount.
  std::vector<Handle<ShopContentDisplay>>* lists[] = {&panel._firstRewards, &panel._secondRewards, &panel._thirdRewards,
                                                      &panel._fouthRewards};
  Handle<Text>* amounts[] = {&panel._firstRewardAmount, &panel._secondRewardAmount, &panel._thirdRewardAmount,
                             &panel._fouthRewardAmount};
  lists[index]->push_back(Handle<ShopContentDisplay>(display));
  *amounts[index] = amount;
  // Slots are appended in index order, so _rewards[i] is the tile whose picture and amount went
  // into the tables' entry i.
  panel._rewards.push_back(slot);
}

}  // namespace

// Only stores the two builders under their keys. No panel object exists until a template is
// instantiated, when its builder fills the root it is given.
void Shop_Offer_Templates::RegisterTemplates() {
  TemplateLibrary::Register("panel_shop_information", [](GameObject& root) {
    auto* panel = root.AddComponent<ShopInformationPanel>();
    // The picture area is centred at -170 and 420 tall, so it ends at 40. The description at 180
    // covers 115 to 245 and the timer at 290 covers 255 to 325, which keeps the three clear of
    // each other.
    Offer o = OfferWindow(root, panel, {900, 1240}, 180, 290);
    panel->_typeText = o.type;
    panel->_titleText = o.title;
    panel->_descriptionText = o.description;
    panel->_timerObject = o.timerFrame;
    panel->_timerText = o.timer;
    panel->_priceHighText = o.priceHigh;
    panel->_priceText = o.price;
    panel->_buyButton = o.buy;
    panel->_closeButton = o.close;
    // The picture's frame: a dark one behind the god powers, the plain one behind the rest.
    GameObject* gods = K::Place("GodPowersFrame", *o.window, {0, -170}, {420, 420}, false);
    K::Skin(gods->AddComponent<Image>(), K::SLOT_DARK);
    panel->_godPowersObjects = {Handle<GameObject>(gods)};
    GameObject* plain = K::Place("PictureFrame", *o.window, {0, -170}, {420, 420});
    K::Skin(plain->AddComponent<Image>(), K::SLOT);
    panel->_notGodPowersObjects = {Handle<GameObject>(plain)};
    // Created after both frames, so the icon draws over whichever of them is shown.
    panel->_iconImage = K::Place("Icon", *o.window, {0, -170}, {380, 380})->AddComponent<Image>();
    // The doubled video rewards show their own picture with a "x2" badge in place of the icon.
    GameObject* ads = K::Place("DoubleAdRewards", *o.window, {0, -170}, {380, 380}, false);
    ads->AddComponent<Image>()->sprite = std::make_shared<Sprite>(Sprite{"shop", "info_iap_044"});
    GameObject* badge = K::Place("Badge", *ads, {150, -150}, {120, 120});
    K::Skin(badge->AddComponent<Image>(), K::BADGE);
    K::Label(*badge, "x2", 48, Color::White());
    panel->_doubleAdRewardsObjects = {Handle<GameObject>(ads)};
    // The double speed's own mark beside its picture.
    GameObject* speed = K::Place("DoubleSpeedBadge", *o.window, {170, -320}, {120, 120}, false);
    K::Skin(speed->AddComponent<Image>(), K::BADGE);
    K::Label(*speed, "x2", 48, Color::White());
    panel->_doubleSpeedObjects = {Handle<GameObject>(speed)};
  });
  TemplateLibrary::Register("panel_pack_offer", [](GameObject& root) {
    auto* panel = root.AddComponent<AutoBattlerPackManPanel>();
    // The description moves up to -380, right under the title, because the reward row needs the
    // middle of the window.
    Offer o = OfferWindow(root, panel, {980, 1240}, -380, 290);
    panel->_typeText = o.type;
    panel->_titleText = o.title;
    panel->_descriptionText = o.description;
    panel->_timerObject = o.timerFrame;
    panel->_timerText = o.timer;
    panel->_priceHighText = o.priceHigh;
    panel->_priceText = o.price;
    panel->_buyButton = o.buy;
    panel->_closeButton = o.close;
    // Four slots of 200 with three gaps of 20 take 860 of the 880 here; a wider slot or gap needs
    // a wider row.
    GameObject* row = K::Place("Rewards", *o.window, {0, -10}, {880, 260});
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 20;
    layout->childAlignment = ChildAlignment::Center;
    panel->_rewardLayoutGroup = layout;
    for (int i = 0; i < StarterPackManPanel::REWARD_SLOT_COUNT; ++i) AddRewardSlot(*panel, *row, i);
  });
}

// Adds an entry only for a type the spawner has no path for, so an entry that is already there is
// kept and not doubled.
void Shop_Offer_Templates::AddSpawnerEntries(PanelSpawner& spawner) {
  // Each key must match one registered above, or the spawner's entry would name a template that
  // does not exist.
  const std::pair<PanelType, const char*> rows[] = {{PanelType::ShopInformation, "panel_shop_information"},
                                                    {PanelType::AutoBattlerPackPanel, "panel_pack_offer"}};
  for (const auto& [type, key] : rows)
    if (!spawner.GetPath(type)) spawner._editorDatas.push_back({type, AssetReference{key, ""}});
}

}  // namespace thornveil
