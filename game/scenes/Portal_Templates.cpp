/*
 * Builds the object trees of the entrance window and the world map, and hands their pieces to the
 * panel components through public fields. RegisterTemplates ties each builder to a key, and
 * AddSpawnerEntries gives a spawner the same key for the panel type, so both must run for the
 * spawner to find a window. The small helpers at the top make pictures, animated parts, labels and
 * prices for both builders. The panels themselves decide later which of the stacked states and
 * buttons show.
 */
#include "game/scenes/Portal_Templates.hpp"

#include <array>
#include <memory>
#include <string>
#include <utility>

#include "engine/anim/Animator.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/loc/Localize.hpp"
#include "engine/ui/Ui.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Portal_Data.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/presentation/panels/Panel_State_Look.hpp"
#include "game/scenes/Template_Kit.hpp"
#include "game/world/Portal_Entrance_Panel.hpp"
#include "game/world/Portal_Item.hpp"
#include "game/world/Portal_Panel.hpp"

namespace thornveil {

using namespace engine;
using PanelType = PanelSpawner::PanelType;
using K = Template_Kit;

namespace {

// Layouts here are written with y up; the canvas counts y down.
using template_kit_y_up::CloseButton;
using template_kit_y_up::MakeButton;
using template_kit_y_up::Place;

constexpr Color GREY{0.55f, 0.5f, 0.45f, 1.0f};
constexpr Color SHADE{0.0f, 0.0f, 0.0f, 0.6f};

// Pictures made here take no taps, so one laid over a button doesn't keep the tap from it.
Image* Picture(GameObject& o, const char* atlas, const char* name) {
  auto* image = o.AddComponent<Image>();
  image->sprite = std::make_shared<Sprite>(Sprite{atlas, name});
  image->raycastTarget = false;
  return image;
}

// One of the panels' own controllers, with the look that shows its states on the object.
Animator* Animated(GameObject& o, Panel_State_Look::Parts parts, glm::vec2 slide = glm::vec2(0.0f),
                   const char* controller = Portal_Templates::CONTROLLER) {
  auto* animator = o.AddComponent<Animator>();
  animator->runtimeAnimatorController = std::make_shared<AnimatorController>(AnimatorController{controller});
  auto* look = o.AddComponent<Panel_State_Look>();
  look->animator = animator;
  // Fade and FadeAndScale need a canvas group to change the opacity; a part that only scales goes
  // without. Scaling is likewise switched off below for Fade alone, so FadeAndScale gets both.
  if (parts != Panel_State_Look::Parts::Scale) look->canvasGroup = o.AddComponent<CanvasGroup>();
  look->rect = RectTransform::Of(o);
  look->isScaling = parts != Panel_State_Look::Parts::Fade;
  look->slide = slide;
  return animator;
}

// The dimmed screen behind a window and its fading animator.
GameObject* Backdrop(GameObject& root, Animator** animator) {
  // Root and backdrop both stretch, so the shade covers the whole parent whatever the screen's
  // shape. The animator goes back through the pointer because each panel keeps it in a field of
  // its own.
  RectTransform::Of(root)->Stretch();
  GameObject* back = GameObject::Create("Back", &root);
  RectTransform::Of(*back)->Stretch();
  back->AddComponent<Image>()->color = SHADE;
  *animator = Animated(*back, Panel_State_Look::Parts::Fade, glm::vec2(0.0f), Portal_Templates::BACKDROP_CONTROLLER);
  return back;
}

Text* KeyedLabel(GameObject& box, const char* key, float size, Color color, float minSize = 0.0f) {
  Text* text = K::Keyed(box, key, size, color);
  // Without a given minimum the text may shrink to 70 percent of its size: a size of 44 gives
  // about 30.8.
  text->minFontSize = minSize > 0.0f ? minSize : size * 0.7f;
  return text;
}

// A price: the currency's icon and its amount, side by side.
void Price(Portal_Entrance_Panel& panel, GameObject& parent, glm::vec2 size, float font, Color color) {
  // The icon takes three quarters of the height and the text the rest. For a size of 380 by 120
  // the icon is 90 wide and centred at -129, so it ends at -84; the amount is 250 wide and centred
  // at 53, so it starts at -72.
  const float icon = size.y * 0.75f;
  panel.imgsCurrencyCost.emplace_back(
      Picture(*Place("CostIcon", parent, {-size.x / 2 + icon / 2 + 16, 0}, {icon, icon}), "icons", "icon_marble"));
  Text* amount =
      K::Label(*Place("CostAmount", parent, {icon / 2 + 8, 0}, {size.x - icon - 40, size.y}), "", font, color);
  amount->minFontSize = font * 0.7f;
  // Icons and amounts are appended in pairs. The entrance panel calls this twice, so both lists
  // hold the price row first and the button for too little money second.
  panel._costTexts.emplace_back(amount);
}

// Builds the backdrop first and the window after it, then fills the panel's fields. Title and
// amounts start empty, as their texts depend on the request; the description and the captions of
// the answers are bound to text keys here.
void BuildEntrancePanel(GameObject& root) {
  auto* panel = root.AddComponent<Portal_Entrance_Panel>();
  Animator* fade = nullptr;
  GameObject* back = Backdrop(root, &fade);
  panel->backPanel = fade;
  GameObject* window = Place("Window", root, {0, 0}, {900, 1040});
  K::Skin(window->AddComponent<Image>(), K::WINDOW);
  panel->animator = Animated(*window, Panel_State_Look::Parts::FadeAndScale);

  Text* title = K::Label(*Place("Title", *window, {0, 440}, {800, 110}), "", 60, K::INK);
  title->minFontSize = 40;
  panel->_titleText = title;
  Picture(*Place("Picture", *window, {0, 220}, {300, 300}), "ui", "portal_gate");
  KeyedLabel(*Place("Description", *window, {0, 0}, {800, 130}), "portal_entrance_description", 40, K::INK, 30);

  GameObject* price = Place("Price", *window, {0, -150}, {380, 120});
  K::Skin(price->AddComponent<Image>(), K::SLOT);
  Price(*panel, *price, {380, 120}, 56, K::INK);

  Text* no = nullptr;
  // MakeButton hands its caption back through the last argument, so the text key can be attached
  // to it on the next line.
  panel->btnNo = MakeButton("NoButton", *window, {-200, -370}, {340, 130}, K::BERRY, &no);
  Localize::Attach(no, "request_panel_no")->minFontSize = 30;
  Text* yes = nullptr;
  panel->btnYes = MakeButton("YesButton", *window, {200, -370}, {340, 130}, K::MOSS, &yes);
  Localize::Attach(yes, "request_panel_yes")->minFontSize = 30;
  Text* free = nullptr;
  // This button lies on the very spot of the plain yes button, as does the one for too little
  // money. Moving one means moving all three.
  panel->btnYesFree = MakeButton("YesFreeButton", *window, {200, -370}, {340, 130}, K::MOSS, &free);
  Localize::Attach(free, "free_btn")->minFontSize = 30;
  // Short of the price the button still shows it, in red, and leads to the shop's offer.
  panel->btnYesNotEnough = MakeButton("YesNotEnoughButton", *window, {200, -370}, {340, 130}, GREY);
  Price(*panel, panel->btnYesNotEnough->gameObject(), {340, 130}, 50, K::BERRY);
  // The price decides which accept button shows.
  for (Button* b : {panel->btnYes.Get(), panel->btnYesFree.Get(), panel->btnYesNotEnough.Get()})
    b->gameObject().SetActive(false);

  // Backdrop and window are listed both as the panel's objects and as those to hide, so the shade
  // doesn't stay behind when the window goes.
  panel->objsPanel = {back, window};
  panel->objsPanelToHide = {back, window};
  // The back key declines.
  panel->btnsClose = std::make_shared<Base_Panel::CloseButtons>(Base_Panel::CloseButtons{panel->btnNo});
}

// The world each item stands for: the design record of that world, or, while the data has none
// (the world still to come), a bare record of its index and title kept for the run.
const Portal_Data* WorldRecord(int worldIndex) {
  // The data is asked at the time the template is built. The address returned points into the
  // database's own list, so a map item's record holds only while that list keeps its elements in
  // place.
  if (Scriptable_Object_Holder* holder = DataHolder::Data(); holder && holder->GameDatabase)
    for (const Portal_Data& p : holder->GameDatabase->portal_Datas)
      if (p.worldIndex == worldIndex) return &p;
  // Made once, on the first call that finds no record, and kept until the program ends, so
  // pointers into it stay valid. Indices count from 0 and title keys from 1: index 3 gets
  // "portal_name_world_4".
  static const std::array<Portal_Data, Portal_Templates::MAP_ITEMS> bare = [] {
    std::array<Portal_Data, Portal_Templates::MAP_ITEMS> out;
    for (int i = 0; i < Portal_Templates::MAP_ITEMS; ++i) {
      out[static_cast<std::size_t>(i)].worldIndex = i;
      out[static_cast<std::size_t>(i)].title = "portal_name_world_" + std::to_string(i + 1);
    }
    return out;
  }();
  // The index must lie from 0 to MAP_ITEMS - 1, the range the map's loop passes in.
  return &bare[static_cast<std::size_t>(worldIndex)];
}

// The discovery share, under the item's mark of its state.
Text* Discovery(GameObject& state) {
  // The text starts empty and is returned so that the item can list it; the share itself is not
  // known here.
  Text* percent = K::Label(*Place("Discovery", state, {60, 0}, {200, 90}), "", 52, K::INK);
  percent->minFontSize = 36;
  return percent;
}

// Makes one world's card: picture and title on top, and below them one holder per state, all
// inactive. The whole card is the button, so a tap anywhere on it counts for that world.
Portal_Item* MapItem(GameObject& map, int worldIndex, glm::vec2 position, glm::vec2 size) {
  GameObject* o = Place(("World" + std::to_string(worldIndex)).c_str(), map, position, size);
  K::Skin(o->AddComponent<Image>(), K::SLOT);
  auto* item = o->AddComponent<Portal_Item>();
  item->obj = o;
  item->btn = o->AddComponent<Button>();
  item->portalData = WorldRecord(worldIndex);
  // The world index picks the picture, so the names stand in world order and the last one is for
  // the world still to come.
  static const char* const PICTURES[Portal_Templates::MAP_ITEMS] = {"map_world_1", "map_world_2", "map_world_3",
                                                                    "map_world_unknown"};
  // Heights are measured down from the card's upper edge. For a card 680 high the edge is 340,
  // which puts the picture's centre at 150, the title's at -60 and the foot's at -190; the foot
  // then ends at -255, inside the card's lower edge of -340.
  const float top = size.y / 2;
  item->img = Picture(*Place("Picture", *o, {0, top - 190}, {size.x - 50, 320}), "ui", PICTURES[worldIndex]);
  Text* title = K::Label(*Place("Title", *o, {0, top - 400}, {size.x - 40, 80}), "", 46, K::INK);
  title->minFontSize = 32;
  if (item->portalData) Localize::Attach(title, item->portalData->title);
  item->_mainText = title;

  // The four states share the foot of the item; the panel shows one.
  const glm::vec2 foot{0, top - 530}, footSize{size.x - 40, 130};
  // The closing false leaves the holder inactive, so no state shows until the panel picks one.
  GameObject* current = Place("CurrentWorld", *o, foot, footSize, false);
  Picture(*Place("Mark", *current, {-footSize.x / 2 + 60, 0}, {100, 100}), "ui", "map_current");
  KeyedLabel(*Place("Caption", *current, {60, 30}, {footSize.x - 130, 60}), "portal_item_current", 34, K::MOSS);
  GameObject* currentDiscovery = Place("Share", *current, {0, -30}, {footSize.x, 70});
  item->_discoveryPercentageTexts.emplace_back(Discovery(*currentDiscovery));
  item->objCurrentWorld = current;

  GameObject* unlocked = Place("Unlocked", *o, foot, footSize, false);
  Picture(*Place("Mark", *unlocked, {-footSize.x / 2 + 60, 0}, {100, 100}), "ui", "map_discovered");
  // The second share text of the item; the current world's was added first. Both are in one list,
  // so either state can show the figure.
  item->_discoveryPercentageTexts.emplace_back(Discovery(*unlocked));
  item->objUnlocked = unlocked;

  GameObject* fresh = Place("New", *o, foot, footSize, false);
  Picture(*Place("Mark", *fresh, {-footSize.x / 2 + 60, 0}, {100, 100}), "ui", "map_new");
  KeyedLabel(*Place("Caption", *fresh, {60, 0}, {footSize.x - 130, 90}), "portal_item_new", 44, K::BERRY);
  item->objNew = fresh;

  // A locked world lies under a veil with its padlock over the picture.
  GameObject* locked = Place("Locked", *o, {0, 0}, size, false);
  // The veil's holder has the size of the whole card, not of the foot, and uses the card's own
  // sprite so that its outline matches.
  Image* veil = locked->AddComponent<Image>();
  veil->sprite = std::make_shared<Sprite>(Sprite{"ui", K::SLOT});
  veil->color = {0.1f, 0.08f, 0.12f, 0.45f};
  // Taps pass through the veil to the card's button, so a locked world can still be tapped.
  veil->raycastTarget = false;
  Picture(*Place("Padlock", *locked, {0, top - 190}, {150, 150}), "ui", "map_locked");
  item->objLocked = locked;
  return item;
}

// Builds two pages under one holder: the map, which shows first, and the unlock page, which starts
// inactive. The panel gets both pages and their animators and can switch between them.
void BuildWorldMapPanel(GameObject& root) {
  auto* panel = root.AddComponent<Portal_Panel>();
  Animator* fade = nullptr;
  GameObject* back = Backdrop(root, &fade);
  panel->animBackground = fade;
  // Both pages hang under this holder, so the panel's lists below need only name it and the
  // backdrop to show or hide everything.
  GameObject* pages = GameObject::Create("Pages", &root);
  RectTransform::Of(*pages)->Stretch();

  GameObject* mapPage = Place("MiniMapPanel", *pages, {0, 0}, {1000, 1600});
  K::Skin(mapPage->AddComponent<Image>(), K::WINDOW);
  panel->objMiniMapPanel = mapPage;
  KeyedLabel(*Place("Title", *mapPage, {0, 710}, {780, 110}), "portal_panel_title", 60, K::INK, 40);
  panel->btnMinimapClose = CloseButton(*mapPage, {440, 730});
  GameObject* map = Place("Map", *mapPage, {0, -50}, {920, 1420});
  // The map inside the page is animated, not the page, so the frame, title and close button stay
  // still while the map slides in from an offset of 300.
  panel->animScroll = Animated(*map, Panel_State_Look::Parts::FadeAndScale, {0, 300});
  const glm::vec2 itemSize{440, 680};
  // Two rows of two, in world order. Cards of 440 by 680 at 230 and 355 from the middle leave gaps
  // of 20 across and 30 down, and reach 450 and 695, just inside the map's half size of 460 by
  // 710. A larger card needs new places too.
  const glm::vec2 places[Portal_Templates::MAP_ITEMS] = {{-230, 355}, {230, 355}, {-230, -355}, {230, -355}};
  for (int i = 0; i < Portal_Templates::MAP_ITEMS; ++i)
    panel->portal_Items.emplace_back(MapItem(*map, i, places[i], itemSize));

  GameObject* unlockPage = Place("UnlockPanel", *pages, {0, 0}, {880, 1120}, false);
  K::Skin(unlockPage->AddComponent<Image>(), K::WINDOW);
  panel->objUnlockPanel = unlockPage;
  panel->animBuyPanel = Animated(*unlockPage, Panel_State_Look::Parts::FadeAndScale);
  Picture(*Place("Token", *unlockPage, {0, 330}, {280, 280}), "ui", "portal_token");
  Text* detail = K::Label(*Place("Detail", *unlockPage, {0, 70}, {780, 220}), "", 44, K::INK);
  detail->minFontSize = 30;
  panel->_worldNameToUnlockText = detail;
  // The notice for a missing token starts hidden, and the panel gets its holder to switch.
  GameObject* noToken = Place("NoToken", *unlockPage, {0, -110}, {720, 90}, false);
  K::Skin(noToken->AddComponent<Image>(), K::SLOT_DARK);
  KeyedLabel(*noToken, "portal_panel_no_token", 38, K::PAPER, 28);
  panel->objUnlockNotEnough = noToken;
  Text* unlock = nullptr;
  panel->btnUnlock = MakeButton("UnlockButton", *unlockPage, {0, -280}, {500, 140}, K::MOSS, &unlock);
  Picture(*Place("Token", panel->btnUnlock->gameObject(), {-190, 0}, {96, 96}), "ui", "portal_token");
  // The caption is moved right to make room for the token. The token covers -238 to -142 and the
  // caption -130 to 230, so they don't overlap on a button that is 500 wide.
  RectTransform::Of(unlock->gameObject())->Place({0.5f, 0.5f}, {50, 0}, {360, 130});
  Localize::Attach(unlock, "portal_panel_unlock_button")->minFontSize = 30;
  Text* leave = nullptr;
  panel->btnUnlockClose = MakeButton("BackButton", *unlockPage, {0, -450}, {500, 120}, K::INK, &leave);
  Localize::Attach(leave, "portal_panel_back")->minFontSize = 30;

  panel->objsPanel = {back, pages};
  panel->objsPanelToHide = {back, pages};
  // Only the map page's close button is listed here; the unlock page's way back has its own field.
  panel->btnsClose = std::make_shared<Base_Panel::CloseButtons>(Base_Panel::CloseButtons{panel->btnMinimapClose});
}

}  // namespace

void Portal_Templates::RegisterTemplates() {
  TemplateLibrary::Register(ENTRANCE_PANEL, BuildEntrancePanel);
  TemplateLibrary::Register(WORLD_MAP_PANEL, BuildWorldMapPanel);
}

void Portal_Templates::AddSpawnerEntries(PanelSpawner& spawner) {
  const std::pair<PanelType, const char*> rows[] = {{PanelType::PortalEntrance, ENTRANCE_PANEL},
                                                    {PanelType::Portal, WORLD_MAP_PANEL}};
  // A type the spawner already has a path for is left alone, so scene data wins over these rows
  // and a repeated call adds no second entry.
  for (const auto& [type, key] : rows)
    if (!spawner.GetPath(type)) spawner._editorDatas.push_back({type, AssetReference{key, ""}});
}

}  // namespace thornveil
