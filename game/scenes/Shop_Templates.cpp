/*
 * Builds the shop window from the game database and, separately, the HUD button that belongs to
 * it. The window's builder runs when its template is instantiated: it lays out the frame, the
 * currency counters and a scrolling list, then adds headers and tiles in the order they appear.
 * Tiles point at the database's own records and are also collected in the panel's small and large
 * lists. Without a database the window still gets its headers, counters and the ad-paid tile, but
 * no catalogue tiles.
 */
#include "game/scenes/Shop_Templates.hpp"

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/loc/Localize.hpp"
#include "engine/ui/Ui.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/hud/Currency_Icon_Changer.hpp"
#include "game/presentation/hud/Currency_Lerp.hpp"
#include "game/presentation/hud/UIForceUpdate.hpp"
#include "game/presentation/panels/Auto_Scroll.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/presentation/panels/ShopContentDisplay.hpp"
#include "game/scenes/Template_Kit.hpp"
#include "game/shop/IAP_Button_Alert.hpp"
#include "game/shop/IAP_Button_Condition.hpp"
#include "game/shop/IAP_Gem_Data.hpp"
#include "game/shop/IAP_Hiring_Board_Data.hpp"
#include "game/shop/IAP_Other_Data.hpp"
#include "game/shop/IAP_Panel.hpp"
#include "game/shop/IAP_Panel_Item.hpp"
#include "game/shop/IAP_Resource_Data.hpp"
#include "game/shop/IAP_UI.hpp"
#include "game/shop/ShopInfo.hpp"

namespace thornveil {

using namespace engine;
using K = Template_Kit;

namespace {

// The list's width inside the 900 wide scroll view, which leaves 30 free on each side. Headers and
// tiles share it.
constexpr float CONTENT_WIDTH = 840.0f;
constexpr float SMALL_HEIGHT = 170.0f;
constexpr float LARGE_HEIGHT = 440.0f;
constexpr float HEADER_HEIGHT = 80.0f;
// Used between the entries of the list and also as its margin above the first and below the last.
constexpr float SPACING = 20.0f;

// Layouts here are written with y up; the canvas counts y down.
GameObject* Place(const std::string& name, GameObject& parent, glm::vec2 position, glm::vec2 size,
                  glm::vec2 anchor = {0.5f, 0.5f}) {
  GameObject* o = GameObject::Create(name, &parent);
  // Only the offset's y is flipped, never the anchor's. An offset of {0, -40} lands 40 below the
  // anchor, while anchor {1, 0} still means the parent's top right corner.
  RectTransform::Of(*o)->Place(anchor, {position.x, -position.y}, size);
  return o;
}

// The text starts empty; the tile or the localization writes it later.
Text* Line(GameObject& parent, const std::string& name, glm::vec2 position, glm::vec2 size, float font,
           Color color = K::INK) {
  return K::Label(*Place(name, parent, position, size), "", font, color);
}

// The products of the gem section and the two resource offers the other panels scroll to sit
// in the small list, with the hiring board, whose prices a hire changes.
bool IsSmall(const std::string& uid) { return uid == "IAP_009" || uid == "IAP_019" || uid == "IAP_014"; }

// What a finished tile hands back to the list that is being built.
struct Built {
  IAP_Panel_Item* tile;
  float height;
};

// One tile: its board, picture, texts and buy button. A large tile also has the content row,
// the crossed-out price, the sale label, the countdown and an information button.
Built MakeTile(GameObject& content, const std::string& name, bool large) {
  const float height = large ? LARGE_HEIGHT : SMALL_HEIGHT;
  // Anchor and pivot both sit at the top centre, so the tile hangs downward from its place. The
  // zero position does not matter, as the list's layout group sets it.
  GameObject* o = Place(name, content, {0, 0}, {CONTENT_WIDTH, height}, {0.5f, 0.0f});
  RectTransform::Of(*o)->pivot = {0.5f, 0.0f};
  auto* tile = o->AddComponent<IAP_Panel_Item>();
  tile->obj = o;
  tile->img = K::Skin(o->AddComponent<Image>(), K::SLOT);
  Button* buy = nullptr;
  if (!large) {
    // Across the 840 wide tile the picture ends at -275, the texts run from -270 to 150 and the
    // button starts at 175. Widening one of them means moving its neighbours.
    tile->imgReward = Place("Picture", *o, {-340, 0}, {130, 130})->AddComponent<Image>();
    tile->_mainText = Line(*o, "Title", {-60, 30}, {420, 60}, 40);
    tile->_rewardText = Line(*o, "Amount", {-60, -35}, {420, 60}, 44);
    GameObject* button = Place("BuyButton", *o, {290, 0}, {230, 100});
    K::SkinButton(button->AddComponent<Image>(), K::MOSS);
    buy = button->AddComponent<Button>();
    tile->_costText = Line(*button, "Cost", {20, 0}, {160, 90}, 40, Color::White());
    GameObject* gem = Place("GemIcon", *button, {-80, 0}, {56, 56});
    gem->AddComponent<Image>()->sprite = std::make_shared<Sprite>(Sprite{"icons", "icon_gem"});
    // The object is kept, not its image, so the gem mark can be switched on and off as a whole.
    tile->imgCostType = gem;
  } else {
    tile->imgReward = Place("Picture", *o, {-300, 110}, {180, 180})->AddComponent<Image>();
    tile->_packTitleText = Line(*o, "Title", {60, 170}, {680, 70}, 46);
    tile->_packDescriptionText = Line(*o, "Description", {60, 105}, {680, 60}, 30);
    // Lies exactly on top of _packTitleText. A tile should have text in only one of the two, or
    // they print over each other.
    tile->_mainText = Line(*o, "Name", {60, 170}, {680, 70}, 46);
    tile->_rewardText = Line(*o, "Amount", {60, 40}, {680, 60}, 44);
    // Four slots of 180 with three gaps of 10 need 750 of these 800.
    GameObject* row = Place("Rewards", *o, {0, -40}, {800, 150});
    auto* layout = row->AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 10.0f;
    layout->childAlignment = ChildAlignment::Center;
    // Maps the slot number to the tile's separately named fields, so the loop below must not run
    // past four.
    std::vector<Handle<ShopContentDisplay>>* arrays[] = {&tile->_firstRewards, &tile->_secondRewards,
                                                         &tile->_thirdRewards, &tile->_fouthRewards};
    Handle<Text>* amounts[] = {&tile->_firstRewardAmountText, &tile->_secondRewardAmountText,
                               &tile->_thirdRewardAmountText, &tile->_fouthRewardAmountText};
    for (int i = 0; i < 4; ++i) {
      GameObject* slot = Place("Reward" + std::to_string(i), *row, {0, 0}, {180, 150}, {0.0f, 0.5f});
      // Slots start hidden; whatever fills the tile has to show the ones it uses.
      slot->SetActive(false);
      tile->_rewards.emplace_back(slot);
      GameObject* picture = Place("Picture", *slot, {0, 0}, {120, 120});
      auto* display = picture->AddComponent<ShopContentDisplay>();
      display->_rectTransform = RectTransform::Of(*picture);
      display->_rewardImage = picture->AddComponent<Image>();
      GameObject* rare = Place("Rare", *slot, {0, 0}, {170, 140});
      K::Skin(rare->AddComponent<Image>(), K::SLOT_DARK);
      // The rare backing is created after the picture but has to lie behind it, so it moves to the
      // front of the sibling order, where it is drawn first.
      rare->SetAsFirstSibling();
      display->_rareObject = rare;
      arrays[i]->emplace_back(display);
      *amounts[i] = Line(*slot, "Amount", {45, -55}, {120, 50}, 34);
    }
    GameObject* badge = Place("Sale", *o, {-330, 190}, {170, 70});
    K::Skin(badge->AddComponent<Image>(), K::BADGE);
    // The label has to be a child of the badge: gem and supply tiles hide the badge by going
    // through this text's parent. The timer below follows the same rule.
    tile->_packDiscountPercentageText = K::Label(*badge, "", 30, Color::White());
    GameObject* timer = Place("Timer", *o, {-250, -170}, {300, 60});
    K::Skin(timer->AddComponent<Image>(), K::NOTE);
    tile->_packTimerText = K::Label(*timer, "", 32, K::INK);
    tile->_packCostIncreasedText = Line(*o, "WasPrice", {90, -170}, {200, 50}, 30, K::BERRY);
    GameObject* button = Place("BuyButton", *o, {290, -160}, {230, 100});
    K::SkinButton(button->AddComponent<Image>(), K::MOSS);
    buy = button->AddComponent<Button>();
    tile->_packCostText = Line(*button, "Price", {0, 0}, {210, 90}, 38, Color::White());
    // Both fields name the same text, so a large tile shows its price whether it is written as a
    // pack's cost or as a plain one.
    tile->_costText = tile->_packCostText;
    tile->imgCostType = Place("GemIcon", *button, {-80, 0}, {56, 56});
    tile->imgCostType->AddComponent<Image>()->sprite = std::make_shared<Sprite>(Sprite{"icons", "icon_gem"});
    // Hidden at first, unlike the small tile's gem mark, because the price here is centred on the
    // button and would run into it.
    tile->imgCostType->SetActive(false);
  }
  tile->btn = buy;
  return {tile, height};
}

// A header is an ordinary entry of the list and heads the tiles created after it. The returned
// object lets the panel keep hold of a section's header; callers that do not need this ignore it.
GameObject* Header(GameObject& content, const char* name, const char* key) {
  GameObject* o = Place(name, content, {0, 0}, {CONTENT_WIDTH, HEADER_HEIGHT}, {0.5f, 0.0f});
  RectTransform::Of(*o)->pivot = {0.5f, 0.0f};
  K::Skin(o->AddComponent<Image>(), K::BOARD);
  Text* caption = K::Label(*o, "", 44, K::PAPER);
  // The lower limit for the caption's size, which starts at 44.
  caption->minFontSize = 32;
  Localize::Attach(caption, key);
  return o;
}

// The tile's info button: opens the detail panel of its special product, or the totem upgrade's.
void InfoButton(IAP_Panel_Item& tile, ShopInfo::InfoType type, const IAP_Other_Data& product) {
  const bool totem = type == ShopInfo::InfoType::GemTotemUpgrade;
  GameObject* info =
      Place(std::string("ShopInfo_") + (totem ? "GemTotemUpgrade" : "Other"), tile.gameObject(), {370, 190}, {70, 70});
  // Asleep while wired: the component hooks its button when it wakes.
  info->SetActive(false);
  K::SkinButton(info->AddComponent<Image>(), K::INK);
  K::Label(*info, "i", 44, Color::White());
  auto* shopInfo = info->AddComponent<ShopInfo>();
  shopInfo->_infoButton = Handle<Button>(info->AddComponent<Button>());
  shopInfo->_infoType = type;
  // Keeps the address of the caller's record, so a reference to a temporary copy must not be
  // passed in.
  shopInfo->_iapOtherData = &product;
  info->SetActive(true);
}

// The order of the calls is the order on screen: the layout group stacks headers and tiles as they
// are created, so moving a section's code moves the section.
void BuildWindow(GameObject& root) {
  auto* panel = root.AddComponent<IAP_Panel>();
  RectTransform::Of(root)->Stretch();
  GameObject* back = GameObject::Create("Back", &root);
  RectTransform::Of(*back)->Stretch();
  back->AddComponent<Image>()->color = {0.0f, 0.0f, 0.0f, 0.6f};
  GameObject* window = Place("Window", root, {0, -40}, {960, 1640});
  K::Skin(window->AddComponent<Image>(), K::WINDOW);
  Localize::Attach(Line(*window, "Title", {0, 750}, {700, 100}, 62), "shop_title");
  GameObject* close = Place("Close", *window, {420, 760}, {90, 90});
  K::SkinButton(close->AddComponent<Image>(), K::BERRY);
  K::Label(*close, "X", 48, Color::White());
  panel->btnClose = close->AddComponent<Button>();
  GameObject* top = Place("BackToTop", *window, {400, -740}, {90, 90});
  K::SkinButton(top->AddComponent<Image>(), K::INK);
  K::Label(*top, "^", 48, Color::White());
  panel->btnBackToTop = top->AddComponent<Button>();

  // Either step may yield null, and each later use of the database checks for it.
  Scriptable_Object_Holder* holder = DataHolder::Data();
  const Game_Database* db = holder ? holder->GameDatabase.get() : nullptr;
  // The player's stores over the window's top edge, where the hidden menu bar showed them.
  GameObject* stores = Place("Stores", root, {-110, 870}, {840, 110});
  // Each row ties a currency to its icon and to the panel field that receives its counter.
  const struct {
    CurrencyType type;
    const char* icon;
    Handle<Currency_Lerp>* slot;
  } counters[] = {{CurrencyType::Wood, "wood", &panel->currencyWood},
                  {CurrencyType::Stone, "stone", &panel->currencyStone},
                  {CurrencyType::Food, "food", &panel->currencyFood},
                  {CurrencyType::Gem, "gem", &panel->currencyGem}};
  // Cells are 200 wide and 210 apart, giving centres at -315, -105, 105 and 315. The row then
  // spans -415 to 415, inside the 840 wide strip.
  float x = -315.0f;
  for (const auto& c : counters) {
    GameObject* cell = Place(std::string(c.icon) + "Store", *stores, {x, 0}, {200, 90});
    K::Skin(cell->AddComponent<Image>(), K::BOARD);
    GameObject* icon = Place("Icon", *cell, {-60, 0}, {70, 70});
    Image* iconImage = icon->AddComponent<Image>();
    iconImage->sprite = std::make_shared<Sprite>(Sprite{"icons", c.icon});
    // The current world's picture of the currency, as on the menu bar.
    if (const Resources_Data* record = db ? db->GetResourcesDataByCurrencyType(c.type) : nullptr;
        record && record->currency_Type == c.type) {
      // Reached only if the record found is really for this currency; otherwise the icon keeps the
      // plain picture set above.
      auto* changer = icon->AddComponent<Currency_Icon_Changer>();
      changer->imgs = iconImage;
      // This shared pointer points at the record but shares ownership of the whole database. The
      // record therefore stays valid as long as the changer holds it and is never deleted on its
      // own.
      changer->resources_Data = std::shared_ptr<const Resources_Data>(holder->GameDatabase, record);
      changer->iconWeight = icon_element::IconWeight::icon_30px;
      changer->isRefreshOnEnable = true;
    }
    Text* amount = K::Label(*Place("Amount", *cell, {30, 0}, {120, 80}), "", 40, K::PAPER);
    // Sits on the text's own object, so counter and text sleep and wake together.
    auto* counter = amount->gameObject().AddComponent<Currency_Lerp>();
    counter->currencyType = c.type;
    counter->_currencyText = amount;
    *c.slot = counter;
    x += 210.0f;
  }

  GameObject* view = Place("Scroll", *window, {0, -20}, {900, 1420});
  auto* scroll = view->AddComponent<ScrollRect>();
  // Hung from the view's top left as the scroll view places it, centred across.
  GameObject* content =
      Place("Content", *view, {(900.0f - CONTENT_WIDTH) * 0.5f, 0}, {CONTENT_WIDTH, 100}, {0.0f, 0.0f});
  // With the pivot at the top left, the content grows downward as tiles are added and its first
  // entry stays in place.
  RectTransform::Of(*content)->pivot = {0.0f, 0.0f};
  auto* layout = content->AddComponent<VerticalLayoutGroup>();
  layout->spacing = SPACING;
  layout->padding.top = SPACING;
  layout->padding.bottom = SPACING;
  // From the top, and only as long as the shown tiles: the list ends at the last one.
  layout->childAlignment = ChildAlignment::Start;
  // The height of 100 given above is only a starting value; the layout replaces it with the length
  // of its entries.
  layout->fitLength = true;
  scroll->content = RectTransform::Of(*content);
  auto* rebuild = content->AddComponent<UIForceUpdate>();
  rebuild->v = layout;
  panel->uiForceUpdate = rebuild;
  panel->contentPanel = RectTransform::Of(*content);
  auto* autoScroll = view->AddComponent<Auto_Scroll>();
  autoScroll->scrollRect = scroll;
  panel->auto_Scroll = autoScroll;
  // The back-to-top button floats over the list's lower corner, drawn after it.
  top->SetAsLastSibling();

  // Creates the tile and files it in the panel's list for its size. The tile joins the content at
  // once, so calls must come in display order; the caller then attaches the record.
  auto tile = [&](const std::string& name, bool large) {
    Built b = MakeTile(*content, name, large);
    (large ? panel->iapLargeItems : panel->iapSmallItems).emplace_back(b.tile);
    return b.tile;
  };

  panel->_hiringBoardGroup = Header(*content, "WorkersHeader", "shop_header_workers");
  // Hiring-board pictures (the ad-paid tile's too) play the shop's scale animation.
  auto animated = [](IAP_Panel_Item* t) {
    // The animator goes on the picture's object and not on the tile, so only the picture is
    // scaled.
    t->animator = t->imgReward->gameObject().AddComponent<Animator>();
    return t;
  };
  if (db)
    for (const IAP_Hiring_Board_Data& r : db->iap_Hiring_Board_Datas)
      animated(tile("Tile_" + r.uid, false))->hiringBoardData = &r;
  // The ad-paid tile: its builder record is chosen at run time.
  IAP_Panel_Item* free = animated(tile("Tile_FreeWorker", false));
  // No hiring-board record is attached here as for the tiles above; the flag and the fixed uid
  // identify this tile instead.
  free->_isFreeWorker = true;
  free->_uid = Shop_Templates::FREE_WORKER_UID;
  free->_analyticType = BasePanelStyle2::AnalyticType::FreeWorkerInShop;
  GameObject* adMark = Place("AdMark", free->btn->gameObject(), {-80, 0}, {60, 60});
  adMark->AddComponent<Image>()->sprite = std::make_shared<Sprite>(Sprite{"icons", "icon_ad_video"});
  free->_adObject = adMark;
  GameObject* cooling = Place("Cooldown", free->gameObject(), {60, -35}, {300, 60});
  // Starts hidden, on the same line as the tile's amount text, 35 below the centre.
  cooling->SetActive(false);
  free->_cooldownObject = cooling;
  free->_cooldownText = K::Label(*cooling, "", 34, K::BERRY);

  panel->_specialOfferGroup = Header(*content, "SpecialHeader", "shop_header_special");
  if (db)
    for (const IAP_Other_Data& r : db->iap_Other_Datas) {
      IAP_Panel_Item* t = tile("Tile_" + r.uid, true);
      // Points into the database's own list, so that list must not be rebuilt while the window
      // exists. The same holds for the records of the other sections.
      t->otherData = &r;
      panel->_specialOfferObjects.emplace_back(&t->gameObject());
      // Searching backwards from position 0 can match only at the start, which makes this a prefix
      // test: "IAP_043" and any longer uid beginning with it open the totem upgrade's details, and
      // every other uid opens the product's.
      InfoButton(*t, r.uid.rfind("IAP_043", 0) == 0 ? ShopInfo::InfoType::GemTotemUpgrade : ShopInfo::InfoType::Other,
                 r);
    }
  Header(*content, "PacksHeader", "shop_header_packs");
  if (db)
    for (const IAP_Pack_Data& r : db->iap_Pack_Datas) {
      IAP_Panel_Item* t = tile("Tile_" + r.uid, true);
      t->packData = &r;
      t->_isSmallSizeRewards = false;
    }
  Header(*content, "GemsHeader", "shop_header_gems");
  // Large gem and supply tiles have no sale and no countdown.
  auto plain = [](IAP_Panel_Item* t) {
    // Small tiles never get these two texts, hence the checks. Hiding the parent removes the badge
    // or timer frame along with its text.
    if (t->_packDiscountPercentageText) t->_packDiscountPercentageText->gameObject().Parent()->SetActive(false);
    if (t->_packTimerText) t->_packTimerText->gameObject().Parent()->SetActive(false);
    return t;
  };
  // A uid that IsSmall does not list gets a large tile, so a new catalogue record is large by
  // default. "IAP_009" gives a small one, filed in iapSmallItems.
  if (db)
    for (const IAP_Gem_Data& r : db->iap_Gem_Datas) plain(tile("Tile_" + r.uid, !IsSmall(r.uid)))->gemData = &r;
  Header(*content, "ResourcesHeader", "shop_header_resources");
  if (db)
    for (const IAP_Resource_Data& r : db->iap_Resource_Datas)
      plain(tile("Tile_" + r.uid, !IsSmall(r.uid)))->resourceData = &r;

  panel->objsPanel = {back, window};
  panel->objsPanelToHide = {back, window};
}

}  // namespace

// Stores the builder under the key; the window is built only when the spawner instantiates it.
void Shop_Templates::RegisterTemplates() { TemplateLibrary::Register(SHOP_PANEL, BuildWindow); }

// Leaves an existing shop entry alone and uses the same key constant as the registration, so the
// two cannot drift apart.
void Shop_Templates::AddSpawnerEntries(PanelSpawner& spawner) {
  if (!spawner.GetPath(PanelSpawner::PanelType::Shop))
    spawner._editorDatas.push_back({PanelSpawner::PanelType::Shop, AssetReference{SHOP_PANEL, ""}});
}

// Anchored to the canvas's top right corner, with the centre 90 in from the right and 230 down.
// The returned button is still hidden.
GameObject* Shop_Templates::BuildHud(GameObject& hudCanvas) {
  GameObject* button = Place("ShopButton", hudCanvas, {-90, -230}, {120, 120}, {1.0f, 0.0f});
  // Put to sleep before any component is added, so nothing on the button or its badge wakes until
  // the button is first shown.
  button->SetActive(false);
  K::SkinButton(button->AddComponent<Image>(), K::MOSS);
  Place("Picture", *button, {0, 0}, {84, 84})->AddComponent<Image>()->sprite =
      std::make_shared<Sprite>(Sprite{"shop", "icon_gem_small"});
  auto* ui = button->AddComponent<IAP_UI>();
  ui->btn = button->AddComponent<Button>();
  // With y written upward, {45, 45} is the button's upper right corner.
  GameObject* badge = Place("Alert", *button, {45, 45}, {56, 56});
  K::Skin(badge->AddComponent<Image>(), K::BADGE);
  auto* alert = badge->AddComponent<IAP_Button_Alert>();
  alert->objAlert = badge;
  GameObject* amount = Place("Amount", *badge, {0, 0}, {56, 56});
  alert->_alertAmountObject = amount;
  alert->_alertCountText = K::Label(*amount, "", 32, Color::White());
  alert->_alertJustOneObject = Place("JustOne", *badge, {0, 0}, {24, 24});
  // The condition gets an object of its own beside the button. On the button it would sleep along
  // with it and could never show it.
  auto* condition = GameObject::Create("ShopButtonCondition", &hudCanvas)->AddComponent<IAP_Button_Condition>();
  condition->objIAPButton = button;
  return button;
}

}  // namespace thornveil
