/*
 * Builds the fighter placement interface from an authored layout and hands its pieces to the
 * battle panel. Read refuses a layout that Build could not use, and CheckLayout adds a rule Read
 * cannot test alone, as it needs the number of fighter records. Build creates the objects from top
 * to bottom and stores handles to them in the panel, which drives them afterwards. The card
 * template has to be registered before Build, or the training row stays without cards. The fight
 * button, boss bar, countdown and training row all start hidden.
 */
#include "game/scenes/Battle_Placement_Templates.hpp"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetFolder.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/json/Json.hpp"
#include "engine/loc/Localize.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/LayoutGroup.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "engine/ui/Text.hpp"
#include "game/autobattler/AutoBattlerCard.hpp"
#include "game/autobattler/AutoBattlerDragger.hpp"
#include "game/autobattler/AutoBattlerPanel.hpp"
#include "game/presentation/panels/Panel_State_Look.hpp"
#include "game/scenes/Battle_Layout_File.hpp"
#include "game/scenes/Template_Kit.hpp"

namespace thornveil {

using namespace engine;
using K = Template_Kit;
using Box = Battle_Placement_Templates::Box;
using Look = Panel_State_Look;

namespace {

// How far the boss bar travels while it fades, in the same units as the layout's boxes.
constexpr float BOSS_BAR_SLIDE = 160.0f;
constexpr const char* LAYOUT_FILE = "placement.json";

// Tests the size and that all four numbers are finite. The centre may lie anywhere, as no holder's
// size is given to measure it against.
bool CheckBox(const Box& b, const char* name, std::string& error) {
  if (!std::isfinite(b.x) || !std::isfinite(b.y) || !std::isfinite(b.width) || !std::isfinite(b.height) ||
      b.width <= 0.0f || b.height <= 0.0f) {
    error = std::string("$.") + name + ": not a rectangle of positive size";
    return false;
  }
  return true;
}

// NaN and infinity fail along with zero and negative values.
bool CheckPositive(float value, const char* name, std::string& error) {
  if (std::isfinite(value) && value > 0.0f) return true;
  error = std::string("$.") + name + ": not above 0";
  return false;
}

GameObject* At(const char* name, GameObject& parent, const Box& b, bool active = true) {
  return K::Place(name, parent, {b.x, b.y}, {b.width, b.height}, active);
}

// The card panel's parts take the layer the drag's release looks for.
GameObject* OnLayer(GameObject* o) {
  // The object is handed back so that a call can wrap the one that creates it.
  o->SetLayer(Battle_Placement_Templates::CARD_PANEL_LAYER);
  return o;
}

// Skins the parent as the frame and returns the inner image, the one whose filled share shows the
// progress. The parent must already have its size, since the inner size is worked out from it.
Image* FillBar(GameObject& parent, const char* frame, const char* fill) {
  K::Skin(parent.AddComponent<Image>(), frame);
  // Takes 12 off both dimensions, leaving a rim of 6 on each side: a frame of 400 by 40 gets a
  // fill of 388 by 28.
  GameObject* inner = K::Place("Fill", parent, {0, 0}, RectTransform::Of(parent)->sizeDelta - glm::vec2(12.0f));
  Image* image = K::Skin(inner->AddComponent<Image>(), fill);
  image->type = ImageType::Filled;
  image->raycastTarget = false;
  return image;
}

}  // namespace

bool Battle_Placement_Templates::Read(std::string_view text, Layout& out, std::string& error) {
  // Filled and checked as a local; out is written only once everything has passed.
  Layout layout;
  if (json::ReadResult r = json::FromJson(text, layout); !r) {
    error = r.ToString();
    return false;
  }
  // Build instantiates the training cards by this key and gives it to the panel as the card
  // prefab, so it cannot be blank.
  if (layout.cardTemplate.empty()) {
    error = "$.cardTemplate: no card template";
    return false;
  }
  // Build puts the constant on its objects and not this value, so the file may only repeat the
  // constant.
  if (layout.layer != CARD_PANEL_LAYER) {
    error = "$.layer: " + std::to_string(layout.layer) + " is not " + std::to_string(CARD_PANEL_LAYER) +
            ", the layer a release over the cards is found by";
    return false;
  }
  if (!CheckPositive(layout.cardWidth, "cardWidth", error) || !CheckPositive(layout.cardHeight, "cardHeight", error) ||
      !CheckPositive(layout.limitTextSize, "limitTextSize", error))
    return false;
  // Zero is allowed, with the cards touching; the sizes above must be greater than zero.
  if (!std::isfinite(layout.cardSpacing) || layout.cardSpacing < 0.0f) {
    error = "$.cardSpacing: below 0";
    return false;
  }
  // The table points into the local layout, so it has to be used before the move at the end. The
  // names are the JSON keys, which lets the loop report a path such as "$.bossBar".
  const std::pair<const Box*, const char*> boxes[] = {{&layout.row, "row"},
                                                      {&layout.normalLimitText, "normalLimitText"},
                                                      {&layout.specialLimitText, "specialLimitText"},
                                                      {&layout.fight, "fight"},
                                                      {&layout.bossBar, "bossBar"},
                                                      {&layout.countdown, "countdown"},
                                                      {&layout.trainingCards, "trainingCards"},
                                                      {&layout.dragPicture, "dragPicture"}};
  for (const auto& [box, name] : boxes)
    if (!CheckBox(*box, name, error)) return false;
  // The scrolled content is given the card's height inside the row, so a taller card would stick
  // out of it. Equal heights pass.
  if (layout.cardHeight > layout.row.height) {
    error = "$.cardHeight: taller than the row";
    return false;
  }
  if (layout.trainingCardCount < 1) {
    error = "$.trainingCardCount: no training card";
    return false;
  }
  out = std::move(layout);
  return true;
}

// Returns an empty string when there are enough cards. With 12 records, 12 cards pass and 10 give
// "$.trainingCardCount: 10 training cards for 12 fighter records".
std::string Battle_Placement_Templates::TrainingCardsFault(const Layout& layout, std::size_t fighterRecords) {
  // Clamped before the cast: -1 turned into std::size_t would be a huge number and would count as
  // enough.
  if (static_cast<std::size_t>(std::max(layout.trainingCardCount, 0)) >= fighterRecords) return {};
  return "$.trainingCardCount: " + std::to_string(layout.trainingCardCount) + " training cards for " +
         std::to_string(fighterRecords) + " fighter records";
}

bool Battle_Placement_Templates::ReadFile(const std::string& path, Layout& out, std::string& error) {
  return Battle_Layout_File::ReadFile(path, out, error, &Read);
}

std::string Battle_Placement_Templates::DefaultPath() {
  return Battle_Layout_File::PathIn(AssetFolder::Default(), LAYOUT_FILE);
}

std::vector<DataCheck::Failure> Battle_Placement_Templates::CheckLayout(std::size_t fighterRecords,
                                                                        const std::filesystem::path& assetFolder) {
  // The extra rule runs only on a layout Read has accepted, so an unreadable or refused file
  // reports that single failure. The record count is captured by value for it.
  return Battle_Layout_File::Check("battle-placement", assetFolder, LAYOUT_FILE, &Read,
                                   [fighterRecords](const Layout& layout) {
                                     std::vector<std::string> faults;
                                     if (std::string f = TrainingCardsFault(layout, fighterRecords); !f.empty())
                                       faults.push_back(f);
                                     return faults;
                                   });
}

// The row, limit texts, hint and training cards go under shown and follow its fade; the fight
// button, boss bar, countdown and drag picture go under root and have their own looks or none. The
// panel's handles are overwritten, while the training cards are appended to its list.
void Battle_Placement_Templates::Build(GameObject& root, GameObject& shown, AutoBattlerPanel& panel,
                                       const Layout& layout) {
  panel._cardPrefab = AssetReference{layout.cardTemplate, ""};
  panel._panelObject = Handle<GameObject>(&shown);
  // Only faded: the cards' places on the screen decide which of them shrink.
  panel._panelAnimator = Look::Attach(shown, Look::Parts::Fade);

  // The row: a horizontal scroll view whose content lays the cards side by side.
  GameObject* row = OnLayer(At("CardRow", shown, layout.row));
  K::Skin(row->AddComponent<Image>(), K::BOARD);
  auto* scroll = row->AddComponent<ScrollRect>();
  scroll->horizontal = true;
  // Starts as wide as the row and exactly one card high; the layout group added next arranges the
  // cards in it.
  GameObject* content = OnLayer(K::Place("Cards", *row, {0, 0}, {layout.row.width, layout.cardHeight}));
  auto* cards = content->AddComponent<HorizontalLayoutGroup>();
  cards->spacing = layout.cardSpacing;
  cards->fitLength = true;
  scroll->content = Handle<RectTransform>(RectTransform::Of(*content));
  // The panel gets the view for scrolling and, next to it, the content as the parent for the
  // line-up's cards.
  panel._unitScrollRect = Handle<ScrollRect>(scroll);
  panel._parentTo = Handle<GameObject>(content);
  panel._normalObjects = {Handle<GameObject>(row)};

  // The limit texts over the row, each bumped by its own animator.
  struct Limit {
    const char* name;
    Handle<Text>& text;
    Handle<Animator>& animator;
    const Box& box;
  };
  // The text and animator members are references to the panel's own handles, so assigning through
  // an entry in the loop below fills the panel directly.
  const Limit limits[] = {
      {"NormalUnitLimit", panel._normalUnitLimitationText, panel._normalUnitLimitationAnimator, layout.normalLimitText},
      {"SpecialUnitLimit", panel._specialUnitLimitationText, panel._specialUnitLimitationAnimator,
       layout.specialLimitText}};
  for (const Limit& limit : limits) {
    GameObject* o = OnLayer(At(limit.name, shown, limit.box));
    limit.text = Handle<Text>(K::Label(*o, "", layout.limitTextSize, Color::White()));
    limit.animator = Look::Attach(*o, Look::Parts::Scale);
  }
  // A bare object of 1 by 1 with no image or text of its own; the panel is given only its handle.
  panel._placementAmountHintObject = Handle<GameObject>(OnLayer(K::Place("PlacementHint", shown, {0, 0}, {1, 1})));

  // The training ground's cards: one per fighter record the scene can hold, filled at its start.
  // They outnumber the screen's width, so they scroll as the line-up's row does.
  GameObject* training = OnLayer(At("TrainingCards", shown, layout.trainingCards, false));
  K::Skin(training->AddComponent<Image>(), K::BOARD);
  auto* trainingScroll = training->AddComponent<ScrollRect>();
  trainingScroll->horizontal = true;
  GameObject* trainingContent =
      OnLayer(K::Place("Cards", *training, {0, 0}, {layout.trainingCards.width, layout.cardHeight}));
  auto* trainingRow = trainingContent->AddComponent<HorizontalLayoutGroup>();
  trainingRow->spacing = layout.cardSpacing;
  trainingRow->fitLength = true;
  trainingScroll->content = Handle<RectTransform>(RectTransform::Of(*trainingContent));
  panel._trainingGroundObjects = {Handle<GameObject>(training)};
  const Template cardTemplate{layout.cardTemplate, nullptr};
  // Instantiation goes through the library, so an unregistered card template is skipped quietly
  // and the panel's list gets no cards. An instance without an AutoBattlerCard component is left
  // out of the list as well.
  if (TemplateLibrary::Has(layout.cardTemplate))
    for (int i = 0; i < layout.trainingCardCount; ++i)
      if (GameObject* o = TemplateLibrary::Instantiate(&cardTemplate, trainingContent))
        if (auto* card = o->GetComponent<AutoBattlerCard>()) panel._trainingGroundCardObjects.emplace_back(card);

  // Fight stands where the row was once the line-up is full.
  GameObject* fight = OnLayer(At("PlacementFight", root, layout.fight, false));
  Text* fightCaption = nullptr;
  // The button fills the whole fight box. The call also writes fightCaption, so it must come
  // before the caption is attached to its localized text.
  Button* fightButton = K::CaptionButton("FightButton", *fight, {0, 0}, {layout.fight.width, layout.fight.height},
                                         K::MOSS, &fightCaption);
  // The button is an object of its own under the fight holder and needs the layer as well.
  OnLayer(&fightButton->gameObject());
  Localize::Attach(fightCaption, "battle_fight_button");
  panel._fightObject = Handle<GameObject>(fight);
  panel._fightButton = Handle<Button>(fightButton);
  panel._fightPanelAnimator = Look::Attach(*fight, Look::Parts::FadeAndScale);

  // The boss's bar with its name over it.
  GameObject* boss = At("BossBar", root, layout.bossBar, false);
  panel._bossObject = Handle<GameObject>(boss);
  // The bar drops into place from higher up as it fades in, and rises as it fades out.
  panel._bossPanelAnimator = Look::Attach(*boss, Look::Parts::Fade, {0.0f, -BOSS_BAR_SLIDE});
  // Relies on the size At has just given the bar. The handle is to the inner fill, not to the
  // frame.
  panel._bossHpFill = Handle<Image>(FillBar(*boss, K::BAR_FRAME, "bar_fill_red"));
  // The text follows the bar's height: a bar 50 high gets a font of 30.
  panel._bossHpText = Handle<Text>(K::Label(*boss, "", layout.bossBar.height * 0.6f, Color::White()));
  // The centre is one bar height above the bar's own. As a child of the bar, the name appears and
  // disappears with it.
  GameObject* name = K::Place("BossName", *boss, {0, -layout.bossBar.height}, {layout.bossBar.width, 60});
  panel._bossNameText = Handle<Text>(K::Label(*name, "", 44, Color::White()));

  // The reinforcement countdown.
  GameObject* countdown = At("ReinforcementTimer", root, layout.countdown, false);
  panel._reinforcementTimerObject = Handle<GameObject>(countdown);
  panel._reinforcementTimerAnimator = Look::Attach(*countdown, Look::Parts::FadeAndScale);
  // Built like the boss's bar from a frame and an inner fill, with the text at half the height: 80
  // high gives a font of 40.
  panel._reinforcementTimerImage = Handle<Image>(FillBar(*countdown, "countdown_frame", K::BAR_FILL_GREEN));
  panel._reinforcementTimerText = Handle<Text>(K::Label(*countdown, "", layout.countdown.height * 0.5f, K::INK));

  // The drag picture follows the finger over everything; it never takes a hit itself.
  GameObject* drag = GameObject::Create("Dragger", &root);
  RectTransform::Of(*drag)->Stretch();
  auto* dragger = drag->AddComponent<AutoBattlerDragger>();
  // Starts inactive, with only its size taken from the layout; the position authored for
  // dragPicture is not used here.
  GameObject* picture =
      K::Place("DragPicture", *drag, {0, 0}, {layout.dragPicture.width, layout.dragPicture.height}, false);
  auto* image = picture->AddComponent<Image>();
  image->raycastTarget = false;
  dragger->_image = Handle<Image>(image);
}

}  // namespace thornveil
