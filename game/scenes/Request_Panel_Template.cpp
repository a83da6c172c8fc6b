/*
 * Builds the request panel's whole object tree in code, connects it to the shop, and reports its
 * state as JSON. RegisterTemplate stores the builder under a key and must run before Build, which
 * creates the panel under the HUD canvas. The tree has one window with four sub-panels laid over
 * each other, for actions, healing, explorers and newcomers, plus parts they all share. Holders
 * that depend on the request mostly start inactive, and the panel switches them through the fields
 * filled here. Places count y downwards: headers lie at -580 and answers at 520.
 */
#include "game/scenes/Request_Panel_Template.hpp"

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/json/Json.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/beasts/BossFightPanel.hpp"
#include "game/foundation/SpriteLoader.hpp"
#include "game/king/Request_Panel.hpp"
#include "game/king/Request_Panel_Stamina_Dot.hpp"
#include "game/museum/ExplorerPanel.hpp"
#include "game/presentation/bubbles/Not_Enough_Cost_Hint.hpp"
#include "game/scenes/Template_Kit.hpp"
#include "game/shop/IAP_Panel.hpp"
#include "game/world/Portal_Entrance_Panel.hpp"

namespace thornveil {

using namespace engine;
using K = Template_Kit;

namespace {

const Color HEADER{0.45f, 0.62f, 0.32f, 1.0f};
const Color GOLD{0.93f, 0.68f, 0.2f, 1.0f};

// The text starts empty; the component that receives it fills it in. Fixed captions go through
// K::Keyed instead.
Text* TextAt(const std::string& name, GameObject& parent, glm::vec2 position, glm::vec2 size, float fontSize,
             Color color = K::INK) {
  return K::Label(*K::Place(name, parent, position, size), "", fontSize, color);
}
// A holder object with its button and caption; returns the button.
Button* Answer(const std::string& name, GameObject& parent, glm::vec2 position, const char* key, Color color,
               Handle<GameObject>* holder) {
  // The holder starts inactive and carries the button as its child, so the panel can show an
  // answer by switching the holder alone.
  GameObject* h = K::Place(name, parent, position, {300, 110}, false);
  // A caller that passes null has no field for the holder and must reach it through the button's
  // parent, as the "No" answers do to switch it on.
  if (holder) *holder = h;
  GameObject* b = K::Place("Button", *h, {0, 0}, {300, 110});
  K::SkinButton(K::Fill(*b, color), color);
  K::Keyed(*b, key, 44, Color::White());
  return b->AddComponent<Button>();
}
// A picture the panel fetches only when a request first needs it.
SpriteLoader* LoadedOnDemand(const std::string& name, GameObject& parent, glm::vec2 position, glm::vec2 size,
                             const char* sprite) {
  GameObject* o = K::Place(name, parent, position, size);
  auto* loader = o->AddComponent<SpriteLoader>();
  // Keeps the loader from fetching the picture at its start, so panels that never show it don't
  // cost its memory.
  loader->_isSkipLoadOnStart = true;
  // The fill is white because the image's colour tints its sprite; white leaves the picture's own
  // colours.
  loader->_image = K::Fill(*o, Color::White());
  loader->spriteAA = AssetReference{"illustrations", sprite};
  return loader;
}

// Makes one inactive header per tier, all on the same spot, so the position in the returned list
// is the tier. The panel is meant to have one of them active at a time.
Request_Panel::Objects Headers(const std::string& name, GameObject& parent, int count, Color color) {
  Request_Panel::Objects out;
  for (int i = 0; i < count; ++i) {
    GameObject* o = K::Place(name + std::to_string(i), parent, {0, 0}, {900, 160}, false);
    // The picture is drawn in its own colours; the colour stands in while it has none.
    Image* image = K::Fill(*o, color);
    // The tier is part of the sprite's name: "header_miner" with tier 2 gives "header_miner_2". A
    // higher count therefore needs more pictures in the atlas.
    image->sprite = std::make_shared<Sprite>(Sprite{"request", name + "_" + std::to_string(i)});
    image->color = Color::White();
    out.emplace_back(o);
  }
  return out;
}

// The picture of each illustration slot: the classes, their hero looks, the five bosses, the
// casters and the dinos. The dino rows with no look of their own show the nearest one.
Sprite Illustration(int index) {
  // The position in this list is the slot number, so an entry may be replaced but not moved. The
  // list must also fill the whole array: a place left out would be a null pointer, which the
  // string below can't be made from.
  static constexpr const char* CLASS_PICTURES[Request_Panel_Template::ILLUSTRATION_COUNT] = {
      "illu_builder",
      "illu_farmer",
      "illu_harvester",
      "illu_hunter",
      "illu_miner",
      "illu_woodcutter",
      "icon_beast_002",
      "icon_beast_009",
      "icon_beast_010",
      "icon_beast_011",
      "icon_beast_012",
      "illu_buff_caster_speed",
      "illu_buff_caster_damage",
      "illu_hunter_hero",
      "illu_harvester_hero",
      "illu_woodcutter_hero",
      "illu_farmer_hero",
      "illu_dino_gatherer_style_1",
      "illu_dino_harvester_style_1",
      "illu_dino_fighter_style_2",
      "illu_dino_gatherer_style_2",
      "illu_dino_fighter_style_3",
      "illu_dino_harvester_style_3",
      "illu_builder_hero",
      "illu_miner_hero"};
  const std::string name = CLASS_PICTURES[index];
  // The name's prefix picks the atlas. Slot 6 is "icon_beast_002" and comes from "icons"; slot 11
  // is "illu_buff_caster_speed" and comes from "illustrations".
  return Sprite{name.starts_with("icon_") ? "icons" : "illustrations", name};
}

// Creates the panel component first, then the tree, and stores each part in the panel's fields as
// it is made. Later siblings are meant to lie over earlier ones, so the order of the blocks
// matters as well as their places.
void BuildRequestPanel(GameObject& root) {
  RectTransform::Of(root)->Stretch();
  auto* panel = root.AddComponent<Request_Panel>();
  GameObject* back = GameObject::Create("Back", &root);
  RectTransform::Of(*back)->Stretch();
  K::Fill(*back, {0.0f, 0.0f, 0.0f, 0.6f});
  GameObject* window = K::Place("Window", root, {0, 0}, {980, 1380});
  K::Skin(K::Fill(*window, K::PAPER), K::WINDOW);
  // Backdrop and window stand in both lists, so showing and hiding cover the same two objects, and
  // everything else follows as their children.
  panel->objsPanel = {back, window};
  panel->objsPanelToHide = {back, window};

  // Shared by every sub-panel: description, time, price.
  panel->_descriptionTexts = {TextAt("Description", *window, {0, 170}, {860, 200}, 42)};
  panel->_etaTexts = {TextAt("Time", *window, {-200, 330}, {420, 80}, 40)};
  // Icon, amount and overlay hang under one holder, so the price can be moved as a whole.
  GameObject* cost = K::Place("Cost", *window, {220, 330}, {300, 80});
  panel->imgCosts = {K::Fill(*K::Place("CostIcon", *cost, {-100, 0}, {70, 70}), Color::White())};
  panel->_costTexts = {TextAt("CostAmount", *cost, {40, 0}, {200, 80}, 44)};
  // Covers the price's full 300 by 80 and starts hidden; the panel can switch it on to grey the
  // price out.
  panel->_greyOverlayObject = K::Place("GreyOverlay", *cost, {0, 0}, {300, 80}, false);
  K::Fill(*panel->_greyOverlayObject, {0.5f, 0.5f, 0.5f, 0.4f});

  // The action sub-panel.
  GameObject* action = K::Place("ActionPanel", *window, {0, 0}, {980, 1380}, false);
  // Has the window's full size and centre, as do the other three sub-panels, so places inside it
  // read like places in the window.
  panel->objActionPanel = action;
  GameObject* header = K::Place("Header", *action, {0, -580}, {900, 160});
  // Clear: the class's own header picture is the banner.
  K::Fill(*header, {0.0f, 0.0f, 0.0f, 0.0f});
  // This class and those below each get a full set of tiers under the same header object. The tier
  // count is shared, so raising it asks for more pictures of every one of them.
  panel->imgsHeaderWoodcutterTire = Headers("header_woodcutter", *header, Request_Panel_Template::TIRED_TIERS, HEADER);
  panel->imgsHeaderMinerTire = Headers("header_miner", *header, Request_Panel_Template::TIRED_TIERS, HEADER);
  panel->imgsHeaderHarvesterTire = Headers("header_harvester", *header, Request_Panel_Template::TIRED_TIERS, HEADER);
  panel->imgsHeaderBuilderTire = Headers("header_builder", *header, Request_Panel_Template::TIRED_TIERS, HEADER);
  panel->imgsHeaderFarmerTire = Headers("header_farmer", *header, Request_Panel_Template::TIRED_TIERS, HEADER);
  panel->imgsHeaderHunterTire = Headers("header_hunter", *header, Request_Panel_Template::TIRED_TIERS, HEADER);
  panel->_imgsHeaderDinoWorkerTired = Headers("header_dino", *header, Request_Panel_Template::TIRED_TIERS, HEADER);
  panel->_imgsHeaderBuffCasterSpeedTired =
      Headers("header_buff_speed", *header, Request_Panel_Template::TIRED_TIERS, HEADER);
  panel->_imgsHeaderBuffCasterDamageTired =
      Headers("header_buff_damage", *header, Request_Panel_Template::TIRED_TIERS, HEADER);
  // The boss has a single picture and no tiers, so its list holds one entry, at index 0.
  panel->imgsHeaderBoss = Headers("header_boss", *header, 1, K::BERRY);
  panel->_tiredHeaderLoader = LoadedOnDemand("TiredArt", *header, {-380, 0}, {120, 120}, "illu_tired_header");
  // The boss header sits on the panel's own object, which is active from the start, so it hears
  // the first boss request even before the action sub-panel was ever shown.
  auto* bossHeader = root.AddComponent<BossFightPanel>();
  // The name and health bar hang under a row of their own, which starts hidden, so they can be
  // switched apart from the header's picture.
  GameObject* bossRow = K::Place("BossHeader", *header, {0, 0}, {900, 160}, false);
  bossHeader->bossRelatedObjects = bossRow;
  bossHeader->_bossNameText = TextAt("BossName", *bossRow, {-180, 0}, {480, 70}, 40, Color::White());
  GameObject* hpBar = K::Place("BossHp", *bossRow, {260, 0}, {300, 40});
  K::Skin(K::Fill(*hpBar, {0.2f, 0.1f, 0.1f, 1.0f}), K::BAR_FRAME);
  bossHeader->bossHPFillAmount =
      K::Skin(K::Fill(*K::Place("BossHpFill", *hpBar, {0, 0}, {300, 40}), K::BERRY), "bar_fill_red");
  // A filled image is drawn only up to its fill amount, which lets the bar show the share of
  // health left without being resized.
  bossHeader->bossHPFillAmount->type = ImageType::Filled;
  bossHeader->_bossHpText = TextAt("BossHpText", *hpBar, {0, 0}, {300, 40}, 30, Color::White());
  GameObject* picture = K::Place("Illustration", *action, {0, -300}, {560, 380});
  K::Fill(*picture, Color::White());
  panel->_objIllustration = picture;
  // Each slot gets a record with its picture, place and size. The values repeat those of the
  // illustration object above, so a change to that object's layout belongs in both places.
  for (int i = 0; i < Request_Panel_Template::ILLUSTRATION_COUNT; ++i) {
    PanelIllustrationData d;
    d.sprite = std::make_shared<Sprite>(Illustration(i));
    d.position = {0.0f, -300.0f};
    d.widthHeight = {560.0f, 380.0f};
    panel->_actionIllustrationDatas.push_back(d);
  }
  panel->_workerAmountText = TextAt("Workers", *action, {-220, -70}, {420, 70}, 40);
  // The row has the same place and size as the "StaminaLocked" cover further down; the two must be
  // moved together.
  GameObject* dotsRow = K::Place("StaminaDots", *action, {230, -70}, {420, 60});
  auto* dots = dotsRow->AddComponent<Request_Panel_Stamina_Dot>();
  // Nine dots stand 45 apart, from -180 to 180, with the fifth in the middle. Each is 40 wide, so
  // 5 stays free between them and the outer edges at 200 fit the row's half width of 210.
  for (int i = 0; i < 9; ++i) {
    GameObject* dot =
        K::Place("Dot" + std::to_string(i), *dotsRow, {-180.0f + 45.0f * static_cast<float>(i), 0}, {40, 40});
    K::Skin(K::Fill(*dot, {0.3f, 0.25f, 0.2f, 1.0f}), "dot_empty");
    // The dot and its fill are added in the same pass, so one index means the same dot in both
    // lists.
    dots->objDots.emplace_back(dot);
    dots->imgDotsFill.emplace_back(K::Skin(K::Fill(*K::Place("Fill", *dot, {0, 0}, {32, 32}), K::MOSS), "dot_green"));
  }
  // The fills start green; the three sprites are handed over so that the component can change
  // their colour by swapping the picture.
  dots->staminaDotGreen = std::make_shared<Sprite>(Sprite{"ui", "dot_green"});
  dots->staminaDotYellow = std::make_shared<Sprite>(Sprite{"ui", "dot_yellow"});
  dots->staminaDotRed = std::make_shared<Sprite>(Sprite{"ui", "dot_red"});
  panel->_requestPanelStaminaDot = dots;
  panel->objStaminaHint = K::Place("StaminaHint", *action, {0, 30}, {860, 60}, false);
  panel->_staminaHintText = K::Label(*panel->objStaminaHint, "", 34, K::BERRY);
  // Made after the dots and on their place, with a half-clear grey, so it lies over them when
  // shown.
  panel->objStaminaLocked = K::Place("StaminaLocked", *action, {230, -70}, {420, 60}, false);
  K::Fill(*panel->objStaminaLocked, {0.3f, 0.3f, 0.3f, 0.8f});
  // The refusal is always offered, so no field is kept for its holder. It starts inactive like
  // every answer and is switched on through the button's parent two lines below.
  panel->btnActionNo = Answer("No", *action, {-240, 520}, "request_panel_no", K::BERRY, nullptr);
  RectTransform::Of(*panel->btnActionNo->gameObject().Parent())->Place({0.5f, 0.5f}, {-240, 520}, {300, 110});
  panel->btnActionNo->gameObject().Parent()->SetActive(true);
  // This answer and the next two share one spot at 240, 520 and differ in colour, caption or both.
  // Each has its own holder, so the panel can show the one that fits the price.
  panel->btnActionYes = Answer("Yes", *action, {240, 520}, "request_panel_yes", K::MOSS, &panel->objActionYesEnough);
  panel->btnActionYesNotEnough = Answer("YesNotEnough", *action, {240, 520}, "request_panel_yes",
                                        {0.55f, 0.5f, 0.45f, 1.0f}, &panel->objActionYesNotEnough);
  panel->btnActionYesFree =
      Answer("YesFree", *action, {240, 520}, "request_panel_free", GOLD, &panel->objActionYesFree);
  // It sits at 640, under the row of answers: that row ends at 575 and this button starts at 585,
  // so it can show beside them.
  panel->btnActionRewardedRequest = Answer("Rewarded", *action, {0, 640}, "request_panel_free", GOLD, nullptr);
  panel->btnActionRewardedRequest->gameObject().Parent()->SetActive(true);
  // Here the holder is on and the button itself is off, the reverse of the other answers. The
  // panel has only the button in a field, so switching that object is enough to show it.
  panel->btnActionRewardedRequest->gameObject().SetActive(false);

  // The healing and rest sub-panel.
  GameObject* healing = K::Place("HealingPanel", *window, {0, 0}, {980, 1380}, false);
  panel->objHealingPanel = healing;
  // The healing and resting groups take the same place and both start hidden; each has its own
  // illustration, loaded on demand.
  panel->objHealingGroup = K::Place("HealingGroup", *healing, {0, -400}, {900, 300}, false);
  K::Skin(K::Fill(*panel->objHealingGroup, HEADER), K::SLOT);
  panel->objRestingGroup = K::Place("RestingGroup", *healing, {0, -400}, {900, 300}, false);
  K::Skin(K::Fill(*panel->objRestingGroup, {0.4f, 0.5f, 0.7f, 1.0f}), K::SLOT);
  panel->_restingAmountText = TextAt("RestingWorkers", *panel->objRestingGroup, {0, 100}, {800, 70}, 40);
  panel->_healIllustrationLoader =
      LoadedOnDemand("Illustration", *panel->objHealingGroup, {0, -20}, {420, 240}, "illu_heal");
  panel->_restIllustrationLoader =
      LoadedOnDemand("Illustration", *panel->objRestingGroup, {0, -40}, {420, 220}, "illu_rest");
  panel->btnHealingNo = Answer("HealNo", *healing, {-240, 520}, "request_panel_no", K::BERRY, nullptr);
  panel->btnHealingNo->gameObject().Parent()->SetActive(true);
  // The healing answers repeat the pattern of the action ones: one spot, three holders, and the
  // panel picks. Their fields are separate, so a change to one set doesn't reach the other.
  panel->btnHealingYes =
      Answer("HealYes", *healing, {240, 520}, "request_panel_yes", K::MOSS, &panel->objHealingYesEnough);
  panel->btnHealingYesNotEnough = Answer("HealYesNotEnough", *healing, {240, 520}, "request_panel_yes",
                                         {0.55f, 0.5f, 0.45f, 1.0f}, &panel->objHealingYesNotEnough);
  panel->btnHealingYesFree =
      Answer("HealYesFree", *healing, {240, 520}, "request_panel_free", GOLD, &panel->objHealingYesFree);

  // The explorer and newcomer sub-panels: their holders and buttons.
  GameObject* explorer = K::Place("ExplorerPanel", *window, {0, 0}, {980, 1380}, false);
  panel->objExplorerPanel = explorer;
  // Its dungeon part sits on the panel's own object, awake from the start, so the banner rule
  // can ask about its ad offer before the sub-panel was ever shown.
  auto* dungeonPart = root.AddComponent<ExplorerPanel>();
  // The request panel keeps a pointer to the dungeon part, whose own fields are filled further
  // down, among the explorer's objects.
  panel->_explorerPanel = dungeonPart;
  GameObject* tripHeader = K::Place("Header", *explorer, {0, -580}, {900, 160});
  K::Fill(*tripHeader, {0.0f, 0.0f, 0.0f, 0.0f});
  // Laid out portal, dungeon, museum, pink bean, as the panel picks them.
  for (const char* kind : {"portal", "dungeon", "museum", "pink_bean"}) {
    // The four headers are stacked and inactive, and the order of the kinds is the index the panel
    // uses: 0 is the portal and 3 the pink bean. A new kind belongs at the end.
    GameObject* o = K::Place(std::string("header_explorer_") + kind, *tripHeader, {0, 0}, {900, 160}, false);
    Image* image = K::Fill(*o, HEADER);
    image->sprite = std::make_shared<Sprite>(Sprite{"request", std::string("header_explorer_") + kind});
    image->color = Color::White();
    panel->objsExplorerRequest.emplace_back(o);
  }
  panel->_oldExplorerTitleText = TextAt("Title", *tripHeader, {0, -4}, {700, 90}, 52, Color::White());
  panel->_explorerDescriptionText = TextAt("DungeonTitle", *tripHeader, {0, -4}, {700, 90}, 52, Color::White());
  // Both titles lie on the same place, so one must be off while the other shows; the dungeon's
  // starts off.
  panel->_explorerDescriptionText->gameObject().SetActive(false);
  // The three illustrations share one place and size, each with a loader of its own, so a museum
  // trip needn't fetch the dungeon's picture.
  panel->_museumIllustrationLoader =
      LoadedOnDemand("MuseumIllustration", *explorer, {0, -300}, {560, 380}, "illu_explorer_museum");
  panel->_dungeonIllustrationLoader =
      LoadedOnDemand("DungeonIllustration", *explorer, {0, -300}, {560, 380}, "illu_explorer_dungeon");
  panel->_pinkBeanIllustrationLoader =
      LoadedOnDemand("PinkBeanIllustration", *explorer, {0, -300}, {560, 380}, "illu_explorer_pink_bean");
  // The dungeon's energy (its floors) and the offer to skip its rest.
  dungeonPart->objGroupEnergy = K::Place("DungeonEnergy", *explorer, {0, -70}, {860, 60}, false);
  K::Skin(K::Fill(*dungeonPart->objGroupEnergy, {0.3f, 0.25f, 0.2f, 1.0f}), K::SLOT);
  dungeonPart->objSkipCooldown = K::Place("SkipCooldown", *explorer, {0, 40}, {860, 170}, false);
  K::Skin(K::Fill(*dungeonPart->objSkipCooldown, {0.4f, 0.5f, 0.7f, 1.0f}), K::SLOT);
  // The two titles share a line: each is 410 wide and centred 215 from the middle, so they cover
  // -420 to -10 and 10 to 420 inside the box of 860. The description fills the line below.
  dungeonPart->_skipCooldownTitleText =
      TextAt("SkipTitle", *dungeonPart->objSkipCooldown, {-215, -45}, {410, 66}, 34, K::INK);
  dungeonPart->_skipCooldownSubTitleText =
      TextAt("SkipSubTitle", *dungeonPart->objSkipCooldown, {215, -45}, {410, 66}, 34, GOLD);
  dungeonPart->_skipCooldownDescriptionText =
      TextAt("SkipDescription", *dungeonPart->objSkipCooldown, {0, 34}, {820, 90}, 30, K::INK);
  panel->btnExplorerNo = Answer("ExplorerNo", *explorer, {-240, 520}, "request_panel_no", K::BERRY, nullptr);
  panel->btnExplorerNo->gameObject().Parent()->SetActive(true);
  panel->btnExplorerYes =
      Answer("ExplorerYes", *explorer, {240, 520}, "request_panel_yes", K::MOSS, &panel->objExplorerYesEnough);
  panel->btnExplorerYesNotEnough = Answer("ExplorerYesNotEnough", *explorer, {240, 520}, "request_panel_yes",
                                          {0.55f, 0.5f, 0.45f, 1.0f}, &panel->objExplorerYesNotEnough);
  Answer("ExplorerYesNotEnoughFree", *explorer, {0, 640}, "request_panel_free", GOLD,
         &panel->objExplorerYesNotEnoughFree);
  // The free answer's caption is the dungeon part's: "Free", or "Fight" for a dungeon.
  GameObject* freeHolder = K::Place("ExplorerYesFree", *explorer, {240, 520}, {300, 110}, false);
  // This answer is put together by hand because Answer ties its caption to a fixed text key and
  // returns only the button, while this caption must stay open to change.
  panel->objExplorerYesFree = freeHolder;
  GameObject* freeButton = K::Place("Button", *freeHolder, {0, 0}, {300, 110});
  K::SkinButton(K::Fill(*freeButton, GOLD), GOLD);
  dungeonPart->_freeText = TextAt("Caption", *freeButton, {0, 0}, {280, 100}, 44, Color::White());
  panel->btnExplorerYesFree = freeButton->AddComponent<Button>();
  GameObject* newcomer = K::Place("NewWorkerPanel", *window, {0, 0}, {980, 1380}, false);
  panel->objNewWorkerPanel = newcomer;
  // The normal view starts on and the hiring board off, on the same place, so a newcomer's request
  // shows the normal one unless the panel swaps them.
  panel->objNewWorkerNormal = K::Place("Normal", *newcomer, {0, -300}, {900, 400});
  panel->objHiringBoard = K::Place("HiringBoard", *newcomer, {0, -300}, {900, 400}, false);
  panel->btnNewWorkerNo = Answer("NewWorkerNo", *newcomer, {-240, 520}, "request_panel_no", K::BERRY, nullptr);
  panel->btnNewWorkerNo->gameObject().Parent()->SetActive(true);
  panel->btnNewWorkerYes =
      Answer("NewWorkerYes", *newcomer, {240, 520}, "request_panel_yes", K::MOSS, &panel->objNewWorkerYesEnough);
  panel->btnNewWorkerYesNotEnough = Answer("NewWorkerYesNotEnough", *newcomer, {240, 520}, "request_panel_yes",
                                           {0.55f, 0.5f, 0.45f, 1.0f}, &panel->objNewWorkerYesNotEnough);
  panel->btnNewWorkerYesFree =
      Answer("NewWorkerYesFree", *newcomer, {240, 520}, "request_panel_free", GOLD, &panel->objNewWorkerYesFree);
  Answer("NewWorkerFreeTrial", *newcomer, {0, 640}, "request_panel_free", GOLD, &panel->objNewWorkerYesFreeTrial);

  // The hint under the price that names what is missing.
  GameObject* hintRoot = K::Place("NotEnoughHint", *window, {0, 420}, {860, 80});
  // The component sits on a root that stays active, and only the box inside is hidden, so the hint
  // can still be reached and run while nothing of it shows.
  auto* hint = hintRoot->AddComponent<Not_Enough_Cost_Hint>();
  // The box covers 380 to 460 in height. That fits between the price, which ends at 370, and the
  // answers, which start at 465, so there is little room to make it taller.
  hint->obj = K::Place("Box", *hintRoot, {0, 0}, {860, 80}, false);
  K::Skin(K::Fill(*hint->obj, {0.16f, 0.13f, 0.11f, 0.9f}), K::BOARD);
  hint->_text = K::Label(*hint->obj, "", 36, K::PAPER);
  panel->not_Enough_Cost_Hint = hint;
}

// Looks the value up in the enum's JSON name table, so the summary uses the same names as the
// other JSON that reads from it. A value without an entry gives an empty string.
std::string CurrencyName(CurrencyType c) {
  for (const auto& e : json::EnumNames<CurrencyType>::entries)
    if (e.first == c) return std::string(e.second);
  return "";
}

}  // namespace

void Request_Panel_Template::RegisterTemplate() { TemplateLibrary::Register(TEMPLATE_KEY, BuildRequestPanel); }

void Request_Panel_Template::Build(GameObject& hudCanvas) {
  // The template carries only the key; the tree comes from the builder registered under it.
  Template t{TEMPLATE_KEY, nullptr};
  TemplateLibrary::Instantiate(&t, &hudCanvas, true);
  // The shop is looked up when the hook is called, not now, so it may be created after this panel.
  // Without a shop the call does nothing.
  Request_Panel::openShopOnResourceNotEnough = [] {
    if (IAP_Panel* shop = IAP_Panel::Instance.Get()) shop->Request_Panel_onResourceNotEnough();
  };
  // The hook is a static of the class, so it can be set here although no entrance panel need exist
  // yet, and it serves whichever one is made later.
  Portal_Entrance_Panel::openShopOnResourceNotEnough = [] {
    if (IAP_Panel* shop = IAP_Panel::Instance.Get()) shop->Request_Panel_onResourceNotEnough();
  };
}

// Reads the live panel and changes nothing. Without a panel the result is the text null, which
// still parses as JSON.
std::string Request_Panel_Template::SummaryJson() {
  Request_Panel* panel = Request_Panel::Instance.Get();
  if (!panel) return "null";
  std::string out;
  json::Writer w(out);
  w.BeginObject();
  w.Key("shown");
  // A panel that is open but still waiting to show counts as not shown. The keys below are written
  // either way, so they tell of the present request only while this one is true.
  w.Bool(panel->IsAnyPanelOpen() && !panel->IsWaitingToShow());
  w.Key("subPanel");
  w.String(panel->SubPanel());
  w.Key("description");
  w.String(panel->DescriptionText());
  w.Key("time");
  w.String(panel->EtaText());
  w.Key("price");
  // The price is the number the panel holds, not the text drawn on it.
  w.Int(panel->_cost.costAmount);
  w.Key("currency");
  w.String(CurrencyName(panel->_cost.currencyType));
  w.Key("answer");
  w.String(panel->ShownAnswer());
  w.EndObject();
  return out;
}

// Lists the trips in the order the panel holds them. No panel gives null, while a panel without
// trips gives an empty array, so a reader can tell the two apart.
std::string Request_Panel_Template::ExplorerTripsJson() {
  Request_Panel* panel = Request_Panel::Instance.Get();
  if (!panel) return "null";
  std::string out;
  json::Writer w(out);
  w.BeginArray();
  for (const Request_Panel::ExplorerTrip& trip : panel->explorerTrips) {
    w.BeginObject();
    w.Key("type");
    w.Int(trip.type);
    w.Key("currency");
    w.String(CurrencyName(trip.currency));
    w.Key("pricePaid");
    w.Int(trip.pricePaid);
    w.Key("receiver");
    w.String(trip.receiver);
    w.Key("received");
    w.Bool(trip.isReceived);
    w.EndObject();
  }
  w.EndArray();
  return out;
}

}  // namespace thornveil
