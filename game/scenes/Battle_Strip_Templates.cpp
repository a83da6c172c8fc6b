/*
 * Builds three separate parts of a battle from one layout file: the button strip, the stage banner
 * and the ending with its screen fade. Build reads the file and hands each section to its own
 * builder, which creates a root, adds the component and fills its fields with the objects and
 * timings. Each root is created inactive and turned on as the builder's last step, after the
 * fields are set. Read refuses values the builders can't use, while Faults compares the heart and
 * marker counts with what the game needs and is added by CheckLayout.
 */
#include "game/scenes/Battle_Strip_Templates.hpp"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetFolder.hpp"
#include "engine/json/Json.hpp"
#include "engine/loc/Localize.hpp"
#include "engine/log/Log.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Ui.hpp"
#include "game/autobattler/AutoBattlerButton.hpp"
#include "game/autobattler/AutoBattlerButtonsPanel.hpp"
#include "game/autobattler/AutoBattlerEnding.hpp"
#include "game/autobattler/AutoBattlerInformationsPanel.hpp"
#include "game/beasts/Invader.hpp"
#include "game/beasts/InvaderBubble.hpp"
#include "game/king/Request_Payment.hpp"
#include "game/presentation/panels/Panel_State_Look.hpp"
#include "game/scenes/Battle_Layout_File.hpp"
#include "game/scenes/Template_Kit.hpp"

namespace thornveil {

using namespace engine;
using K = Template_Kit;
using Layout = Battle_Strip_Templates;
using Look = Panel_State_Look;

namespace {

// Build and CheckLayout both use this name, so the data check tests the file the game loads.
constexpr const char* LAYOUT_FILE = "strip.json";

// Over the battle's HUD and panels, under the top layer's fade, toasts and tap blocker.
constexpr int STRIP_SORTING_ORDER = 20;
// Above the strip's order, so the banner is drawn over the strip where they overlap.
constexpr int BANNER_SORTING_ORDER = 30;

// Infinity would pass a plain "above 0" test, so the sizes are tested for being finite as well.
bool CheckBox(const Layout::Box& b, const std::string& at, std::string& error) {
  if (!std::isfinite(b.x) || !std::isfinite(b.y) || !(b.width > 0.0f) || !(b.height > 0.0f) ||
      !std::isfinite(b.width) || !std::isfinite(b.height)) {
    error = at + ": not a box with a size above 0";
    return false;
  }
  return true;
}

// Adds the index to the path, so a bad third heart is reported as "$.strip.hearts[2]". An empty
// list passes here; the counts are the business of Faults.
bool CheckBoxes(const std::vector<Layout::Box>& boxes, const std::string& at, std::string& error) {
  for (std::size_t i = 0; i < boxes.size(); ++i)
    if (!CheckBox(boxes[i], at + "[" + std::to_string(i) + "]", error)) return false;
  return true;
}

// A time of 0 is allowed and means no wait; negative, infinite and NaN times are refused. The
// first bad entry in list order gives the error.
bool CheckTimes(std::initializer_list<std::pair<const char*, float>> times, const std::string& at, std::string& error) {
  for (const auto& [name, seconds] : times)
    if (!std::isfinite(seconds) || seconds < 0.0f) {
      error = at + "." + name + ": not 0 or more seconds";
      return false;
    }
  return true;
}

// Lets the builders below place a layout box directly, in the parent's own coordinates.
GameObject* Place(const char* name, GameObject& parent, const Layout::Box& b, bool active = true) {
  return K::Place(name, parent, {b.x, b.y}, {b.width, b.height}, active);
}

glm::vec4 Vec(Color c) { return {c.r, c.g, c.b, c.a}; }

// Returns an inactive root, so the caller must turn it on when it has finished filling it. The
// component is written with its namespace because this function's own name hides it here.
GameObject* Canvas(const char* name, int sortingOrder) {
  GameObject* root = GameObject::Create(name, nullptr, false);
  RectTransform::Of(*root)->Stretch();
  root->AddComponent<engine::Canvas>()->sortingOrder = sortingOrder;
  root->AddComponent<CanvasScaler>();
  return root;
}

// A button without a caption, its icon taking 60% of the box each way: a box of 100 by 80 gets a
// picture of 60 by 48.
Button* IconButton(const char* name, GameObject& parent, const Layout::Box& b, const char* icon) {
  Button* button = K::CaptionButton(name, parent, {b.x, b.y}, {b.width, b.height}, K::BERRY);
  GameObject* picture = K::Place("Icon", button->gameObject(), {0, 0}, {b.width * 0.6f, b.height * 0.6f});
  K::Skin(picture->AddComponent<Image>(), icon);
  return button;
}

void BuildStrip(const Layout::Strip& s) {
  GameObject* root = Canvas("AutoBattlerButtonsPanel", STRIP_SORTING_ORDER);
  auto* strip = root->AddComponent<AutoBattlerButtonsPanel>();
  // The panel and the exit area are siblings with an animator each, so the exit can fade apart
  // from the hearts, timer and buttons.
  GameObject* panel = GameObject::Create("Panel", root);
  RectTransform::Of(*panel)->Stretch();
  strip->_panelObject = panel;
  strip->_panelAnimator = Look::Attach(*panel, Look::Parts::Fade);
  GameObject* exitArea = GameObject::Create("Exit", root);
  RectTransform::Of(*exitArea)->Stretch();
  strip->_panelExitObject = exitArea;
  strip->_panelExitAnimator = Look::Attach(*exitArea, Look::Parts::Fade);
  strip->_exitButton = IconButton("ExitButton", *exitArea, s.exit, "icon_exit");
  // The button has an animator of its own besides the area's, and this one also scales.
  strip->_exitButtonAnimator = Look::Attach(strip->_exitButton->gameObject(), Look::Parts::FadeAndScale);
  Text* readyCaption = nullptr;
  strip->_traningGroudReadyButton = K::CaptionButton("ReadyButton", *panel, {s.ready.x, s.ready.y},
                                                     {s.ready.width, s.ready.height}, K::MOSS, &readyCaption);
  Localize::Attach(readyCaption, "battle_fight_button");
  // The lost picture is a child of its heart with the same size, so it lies exactly over it and is
  // hidden along with it. Both lists are filled in the same step: entry i in each belongs to the
  // same heart.
  for (std::size_t i = 0; i < s.hearts.size(); ++i) {
    GameObject* heart = Place("Heart", *panel, s.hearts[i]);
    K::Skin(heart->AddComponent<Image>(), "heart_full");
    GameObject* lost = K::Place("Lost", *heart, {0, 0}, {s.hearts[i].width, s.hearts[i].height});
    K::Skin(lost->AddComponent<Image>(), "heart_lost");
    strip->_lifeObjects.emplace_back(heart);
    strip->_lostLifeObjects.emplace_back(lost);
  }
  GameObject* timer = Place("Timer", *panel, s.timer, false);
  K::Skin(timer->AddComponent<Image>(), K::SLOT_DARK);
  // Puts a square icon at the timer's left end, half the height in from the edge. A timer of 200
  // by 60 gets its icon at x = -100 + 30 = -70, 42 wide.
  GameObject* clock = K::Place("Icon", *timer, {-s.timer.width * 0.5f + s.timer.height * 0.5f, 0},
                               {s.timer.height * 0.7f, s.timer.height * 0.7f});
  K::Skin(clock->AddComponent<Image>(), "icon_timer");
  strip->_timerObjectPanel = timer;
  strip->_timerText = K::Label(*timer, "00:00", s.timer.height * 0.5f, K::PAPER);
  // The developer's buttons: shown only in a developer build, never translated.
  Text* cheatCaption = nullptr;
  strip->_cheatButton = K::CaptionButton("CheatButton", *panel, {s.cheat.x, s.cheat.y}, {s.cheat.width, s.cheat.height},
                                         K::INK, &cheatCaption);
  cheatCaption->SetText("Dev");
  // Starts hidden, while its button above is a child of the main panel and not of this one.
  GameObject* cheatPanel = Place("CheatPanel", *panel, s.cheatPanel, false);
  K::Skin(cheatPanel->AddComponent<Image>(), K::WINDOW);
  strip->_cheatPanelObject = cheatPanel;
  // Three buttons and eight toggles make 11 rows, and the height is cut into 12 so that half a row
  // stays free at the top and bottom. With a height of 600 a row is 50 and the centres run from
  // -250 to 250. One more row would be centred on the bottom edge, so the divisor has to grow with
  // the lists.
  const float w = s.cheatPanel.width * 0.8f, rowHeight = s.cheatPanel.height / 12.0f;
  float y = -s.cheatPanel.height * 0.5f + rowHeight;
  // The table holds the addresses of the strip's fields, so the loop can store each new button
  // straight into its field.
  const std::pair<Handle<Button>*, const char*> buttons[] = {{&strip->_spawnPlayerUnitButton, "Spawn player"},
                                                             {&strip->_spawnOpponentUnitButton, "Spawn opponent"},
                                                             {&strip->_clearAllUnitButton, "Clear all"}};
  for (const auto& [button, caption] : buttons) {
    Text* text = nullptr;
    *button = K::CaptionButton(caption, *cheatPanel, {0, y}, {w, rowHeight * 0.85f}, K::MOSS, &text);
    text->SetText(caption);
    y += rowHeight;
  }
  // The toggles go on from the y the buttons ended at, so the two loops must keep this order.
  const std::pair<Handle<Toggle>*, const char*> toggles[] = {
      {&strip->_enemyInfiniteDamageToggle, "Enemy infinite damage"},
      {&strip->_playerInfiniteDamageToggle, "Player infinite damage"},
      {&strip->_enemy1HitFullSpToggle, "Enemy 1 hit full SP"},
      {&strip->_player1HitFullSpToggle, "Player 1 hit full SP"},
      {&strip->_oneEnemyToggle, "One enemy"},
      {&strip->_oneLifeToggle, "One life"},
      {&strip->_colliderToggle, "Battlefield collider"},
      {&strip->_knockbackToggle, "Terrain stops knockback"}};
  for (const auto& [toggle, caption] : toggles) {
    GameObject* row = K::Place(caption, *cheatPanel, {0, y}, {w, rowHeight * 0.85f});
    K::Skin(row->AddComponent<Image>(), K::SLOT);
    *toggle = row->AddComponent<Toggle>();
    K::Label(*row, caption, rowHeight * 0.4f, K::INK);
    y += rowHeight;
  }
  // Last on purpose: the strip goes live only when its fields are filled, so new parts belong
  // above this line.
  root->SetActive(true);
}

void BuildBanner(const Layout::Banner& b) {
  GameObject* root = Canvas("AutoBattlerInformationsPanel", BANNER_SORTING_ORDER);
  auto* banner = root->AddComponent<AutoBattlerInformationsPanel>();
  // Only the inner panel stays inactive at the end. The component sits on the root, which is
  // turned on, so the banner is live while nothing of it shows.
  GameObject* panel = GameObject::Create("Panel", root, false);
  RectTransform::Of(*panel)->Stretch();
  banner->_panelObject = panel;
  // One animator plays the banner's coming and its fade: the next banner's "Appear" undoes the
  // last one's "Fade Out".
  banner->_stageInformationAnimator = Look::Attach(*panel, Look::Parts::FadeAndScale);
  banner->_backgroundAnimator = banner->_stageInformationAnimator;
  GameObject* board = Place("Board", *panel, b.board);
  K::Skin(board->AddComponent<Image>(), "banner_board");
  // Text sizes follow from the boxes: a name box 80 high gets a font size of 40, so changing a
  // height in the layout changes its text as well.
  banner->_stageNameText = K::Label(*Place("Name", *panel, b.name), "", b.name.height * 0.5f, K::PAPER);
  banner->_stageDescriptionText =
      K::Label(*Place("Description", *panel, b.description), "", b.description.height * 0.5f, K::PAPER);
  banner->_roundText = K::Label(*Place("Round", *panel, b.round), "", b.round.height * 0.5f, K::PAPER);
  GameObject* row = Place("Row", *panel, b.row);
  banner->_stageObject = row;
  GameObject* line = K::Place("Line", *row, {0, 0}, {b.row.width, b.row.height * 0.15f});
  K::Skin(line->AddComponent<Image>(), "stage_line");
  // A bare animator, without the look that the panel, the marks and the head get.
  banner->_lineAnimator = line->AddComponent<Animator>();
  // Each marker gets a conquered mark on the same box, hidden at first. The mark is a child of the
  // row and not of the marker, so the same coordinates fit both. The three lists grow together,
  // and index i means the same stage in each.
  for (const Layout::Box& m : b.markers) {
    GameObject* marker = Place("Marker", *row, m);
    K::Skin(marker->AddComponent<Image>(), "stage_marker");
    banner->_stageObjects.emplace_back(marker);
    GameObject* conquered = Place("Conquered", *row, m, false);
    K::Skin(conquered->AddComponent<Image>(), "stage_conquered");
    banner->_conqueredObjects.emplace_back(conquered);
    // This list takes the mark's rect, not an animator; the animator goes on the mark itself just
    // below.
    banner->_conqueredAnimators.emplace_back(RectTransform::Of(*conquered));
    // Never slid: the head walks to where the marks stand.
    Look::Attach(*conquered, Look::Parts::FadeAndScale);
  }
  // The head shares the row with the markers, so its position and theirs are in the same
  // coordinates and it can be moved to a marker's place directly.
  GameObject* head = Place("KingHead", *row, b.head);
  K::Skin(head->AddComponent<Image>(), "stage_king_head");
  banner->_currentStageObject = RectTransform::Of(*head);
  banner->_kingHeadAnimator = Look::Attach(*head, Look::Parts::FadeAndScale);
  GameObject* bar = Place("Bar", *panel, b.bar);
  K::Skin(bar->AddComponent<Image>(), K::BAR_FRAME);
  GameObject* fillObject = K::Place("Fill", *bar, {0, 0}, {b.bar.width, b.bar.height});
  Image* fill = K::Skin(fillObject->AddComponent<Image>(), K::BAR_FILL_GREEN);
  // The fill amount cuts the picture only in the Filled type. The fill covers the whole bar, so
  // the amount alone shows the progress, starting from empty.
  fill->type = ImageType::Filled;
  fill->SetFillAmount(0.0f);
  banner->_progressionImage = fill;
  // Copied as they stand: Read has already refused negative and non-finite times.
  banner->_delayToShowStage = b.delayToShowStage;
  banner->_delayToBetweenStage = b.delayToBetweenStage;
  banner->_delayToCurrentStage = b.delayToCurrentStage;
  banner->_delayToRoundHint = b.delayToRoundHint;
  banner->_delayToClose = b.delayToClose;
  banner->_fadeOutTimer = b.fadeOutTimer;
  banner->_delayToShowStageClear = b.delayToShowStageClear;
  banner->_moveStaggerTimer = b.moveStaggerTimer;
  banner->_moveTimer = b.moveTimer;
  banner->_delayToHide = b.delayToHide;
  root->SetActive(true);
}

// The camera may be null, in which case the fade hangs on the ending's own root. The fade and the
// unit are created inactive and stay so when the root is turned on, so whatever plays the ending
// has to show them.
void BuildEnding(const Layout::Ending& e, GameObject* camera) {
  GameObject* root = GameObject::Create("AutoBattlerEnding", nullptr, false);
  auto* ending = root->AddComponent<AutoBattlerEnding>();
  // Under the camera, so the dark covers the view wherever the camera goes.
  GameObject* fade = GameObject::Create("ScreenFade", camera ? camera : root, false);
  // Takes the camera's x and z but a height of 0. With a camera the fade is the camera's child, so
  // turning off the ending's root does not hide it.
  if (camera) fade->transform().SetPosition({camera->transform().Position().x, 0.0f, camera->transform().Position().z});
  auto* fadeRenderer = fade->AddComponent<SpriteRenderer>(e.fadeSprite, glm::vec2(e.fadeSize));
  fadeRenderer->atlas = "ui";
  fadeRenderer->sortingOrder = e.fadeSortingOrder;
  // The start colour is set on the renderer as well as on the ending below, so the fade already
  // has it when first shown.
  fadeRenderer->color = Vec(e.startFadeColor);
  ending->_screenFadeRenderer = fadeRenderer;
  GameObject* unit = GameObject::Create("Unit", root, false);
  // Has no picture yet; the ending gets the renderer and can give it one. Read makes sure its
  // order is above the fade's.
  auto* unitRenderer = unit->AddComponent<SpriteRenderer>();
  unitRenderer->sortingOrder = e.unitSortingOrder;
  ending->_unitObject = unit;
  ending->_unitRenderer = unitRenderer;
  ending->_startFadeColor = Vec(e.startFadeColor);
  ending->_endFadeColor = Vec(e.endFadeColor);
  ending->_delayToShow = e.delayToShow;
  ending->_cameraHeight = e.cameraHeight;
  ending->_cameraLerpTimer = e.cameraLerpTimer;
  ending->_screenFadeTimer = e.screenFadeTimer;
  ending->_timeScaleZoomInPhase = e.timeScaleZoomInPhase;
  ending->_timeScaleZoomOutPhase = e.timeScaleZoomOutPhase;
  root->SetActive(true);
}

}  // namespace

// Parses into a local and moves it out only when every check has passed, so a failed read leaves
// the caller's layout as it was.
bool Battle_Strip_Templates::Read(std::string_view text, Battle_Strip_Templates& out, std::string& error) {
  Battle_Strip_Templates layout;
  if (json::ReadResult r = json::FromJson(text, layout); !r) {
    error = r.ToString();
    return false;
  }
  const Strip& s = layout.strip;
  const Banner& b = layout.banner;
  const Ending& e = layout.ending;
  // The chain stops at the first bad box, so the error names the first fault in this order and not
  // in the file's order.
  const bool boxes =
      CheckBox(s.exit, "$.strip.exit", error) && CheckBox(s.ready, "$.strip.ready", error) &&
      CheckBox(s.timer, "$.strip.timer", error) && CheckBox(s.cheat, "$.strip.cheat", error) &&
      CheckBox(s.cheatPanel, "$.strip.cheatPanel", error) && CheckBoxes(s.hearts, "$.strip.hearts", error) &&
      CheckBox(b.board, "$.banner.board", error) && CheckBox(b.name, "$.banner.name", error) &&
      CheckBox(b.description, "$.banner.description", error) && CheckBox(b.round, "$.banner.round", error) &&
      CheckBox(b.row, "$.banner.row", error) && CheckBox(b.bar, "$.banner.bar", error) &&
      CheckBox(b.head, "$.banner.head", error) && CheckBoxes(b.markers, "$.banner.markers", error);
  if (!boxes) return false;
  // The ending's two time scales are left out of these lists because 0 is a valid time but not a
  // valid scale; they have a stricter test below.
  if (!CheckTimes({{"delayToShowStage", b.delayToShowStage},
                   {"delayToBetweenStage", b.delayToBetweenStage},
                   {"delayToCurrentStage", b.delayToCurrentStage},
                   {"delayToRoundHint", b.delayToRoundHint},
                   {"delayToClose", b.delayToClose},
                   {"fadeOutTimer", b.fadeOutTimer},
                   {"delayToShowStageClear", b.delayToShowStageClear},
                   {"moveStaggerTimer", b.moveStaggerTimer},
                   {"moveTimer", b.moveTimer},
                   {"delayToHide", b.delayToHide}},
                  "$.banner", error) ||
      !CheckTimes({{"delayToShow", e.delayToShow},
                   {"cameraLerpTimer", e.cameraLerpTimer},
                   {"screenFadeTimer", e.screenFadeTimer}},
                  "$.ending", error))
    return false;
  if (e.fadeSprite.empty()) {
    error = "$.ending.fadeSprite: no picture";
    return false;
  }
  // The copy of the fallen stays bright over the dark.
  if (e.unitSortingOrder <= e.fadeSortingOrder) {
    // Equal orders are refused too: with the fade at 100 the unit needs at least 101.
    error = "$.ending.unitSortingOrder: not above the fade's " + std::to_string(e.fadeSortingOrder);
    return false;
  }
  // A slowed ending that never speeds up again, or one that stops the game, never ends.
  if (!(e.timeScaleZoomInPhase > 0.0f) || !(e.timeScaleZoomOutPhase > 0.0f)) {
    error = "$.ending: a time scale not above 0";
    return false;
  }
  // Written as "not above 0" so that NaN is refused along with zero and negative sizes.
  if (!(e.fadeSize > 0.0f)) {
    error = "$.ending.fadeSize: not above 0";
    return false;
  }
  out = std::move(layout);
  return true;
}

bool Battle_Strip_Templates::ReadFile(const std::string& path, Battle_Strip_Templates& out, std::string& error) {
  return Battle_Layout_File::ReadFile(path, out, error, &Read);
}

std::string Battle_Strip_Templates::DefaultPath() {
  return Battle_Layout_File::PathIn(AssetFolder::Default(), LAYOUT_FILE);
}

// The most lives any of these three launches starts with, which is how many hearts the strip must
// hold. A new kind of launch with more lives has to be added here, or the heart check will not
// know of it.
int Battle_Strip_Templates::LargestLaunchLife() {
  return std::max(
      {AutoBattlerButton::TRAINING_LIVES, InvaderBubble::INVADER_FIGHT_LIVES, Request_Payment::CHEST_FIGHT_LIVES});
}

// Collects each problem instead of stopping at the first, and returns an empty list when there are
// none. Three hearts against a largest life of 5 give "$.strip.hearts: 3 hearts for a launch of 5
// lives"; spare hearts are no fault.
std::vector<std::string> Battle_Strip_Templates::Faults(const Battle_Strip_Templates& layout, int largestLife) {
  std::vector<std::string> out;
  if (static_cast<int>(layout.strip.hearts.size()) < largestLife)
    out.push_back("$.strip.hearts: " + std::to_string(layout.strip.hearts.size()) + " hearts for a launch of " +
                  std::to_string(largestLife) + " lives");
  if (layout.banner.markers.size() < MINIMUM_MARKERS)
    out.push_back("$.banner.markers: " + std::to_string(layout.banner.markers.size()) + " stage markers: at least " +
                  std::to_string(MINIMUM_MARKERS) + " are needed");
  return out;
}

// Gives the helper the count rules beside Read, since a layout can be well formed and still hold
// too few hearts or markers.
std::vector<DataCheck::Failure> Battle_Strip_Templates::CheckLayout(const std::filesystem::path& assetFolder) {
  return Battle_Layout_File::Check(
      "battle-strip", assetFolder, LAYOUT_FILE, &Read,
      [](const Battle_Strip_Templates& layout) { return Faults(layout, LargestLaunchLife()); });
}

// All or nothing: when the file can't be read or fails a check, none of the three parts is created
// and only the warning tells of it.
void Battle_Strip_Templates::Build() {
  Battle_Strip_Templates layout;
  std::string error;
  if (!ReadFile(DefaultPath(), layout, error)) {
    Log::Warning("battle strip not loaded: " + error);
    return;
  }
  BuildStrip(layout.strip);
  BuildBanner(layout.banner);
  // The fade is tied to whichever camera is main at this moment, so the camera should exist before
  // this is called; without one the ending is still built.
  Camera* camera = Camera::Main();
  BuildEnding(layout.ending, camera ? &camera->gameObject() : nullptr);
}

}  // namespace thornveil
