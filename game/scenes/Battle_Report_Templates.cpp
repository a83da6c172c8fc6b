/*
 * Turns the report's layout text into a filled AutoBattlerReportPanel. Read parses and checks the
 * text, ReadFile and CheckLayout pass Read on to the shared layout helper, and BuildReportPanel
 * loads the default file and creates the objects. The panel finds its parts through the fields set
 * here, so each object it needs must be stored in one of them. Reward rows are the exception: the
 * panel gets a function that makes one row per call, placed by how many children the parent
 * already has.
 */
#include "game/scenes/Battle_Report_Templates.hpp"

#include <cmath>

#include "engine/assets/AssetFolder.hpp"
#include "engine/json/Json.hpp"
#include "engine/loc/Localize.hpp"
#include "engine/log/Log.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/autobattler/AutoBattlerReportPanel.hpp"
#include "game/autobattler/InvaderDisplayItem.hpp"
#include "game/presentation/panels/ShopContentDisplay.hpp"
#include "game/scenes/Battle_Layout_File.hpp"
#include "game/scenes/Template_Kit.hpp"

namespace thornveil {

using namespace engine;
using K = Template_Kit;
using Layout = Battle_Report_Templates::Layout;
using Box = Battle_Report_Templates::Box;

namespace {

// Shared by DefaultPath and CheckLayout, so the game and the data check look for the same file
// name.
constexpr const char* LAYOUT_FILE = "report.json";

// The sizes are tested as "not above 0" rather than "0 or below" so that NaN fails too: a
// comparison with NaN is false. The error is written only on failure.
bool CheckBox(const Box& b, const std::string& at, std::string& error) {
  if (!std::isfinite(b.x) || !std::isfinite(b.y) || !(b.width > 0.0f) || !(b.height > 0.0f)) {
    error = at + ": needs a finite place and a size above 0";
    return false;
  }
  return true;
}

// The path given in "at" is extended for each part, so a bad area in the "$.dead" list is reported
// as "$.dead.area".
bool CheckPortraits(const Battle_Report_Templates::Portraits& p, const std::string& at, std::string& error) {
  if (!CheckBox(p.area, at + ".area", error)) return false;
  // Fighters past the prepared portraits are counted but not pictured: a list needs some.
  if (p.count < 1) {
    error = at + ".count: at least one portrait";
    return false;
  }
  // BuildFallen divides by the column count and takes a remainder with it, so 0 must not get past
  // this check.
  if (p.columns < 1) {
    error = at + ".columns: at least one column";
    return false;
  }
  if (!(p.size > 0.0f)) {
    error = at + ".size: above 0";
    return false;
  }
  return true;
}

// Unpacks a layout box into the centre and size that the kit's Place takes.
GameObject* At(const char* name, GameObject& parent, const Box& b, bool active = true) {
  return K::Place(name, parent, {b.x, b.y}, {b.width, b.height}, active);
}

// The fallen fighters of one list: their portraits in rows, the "x" count, and the line shown
// when nobody fell.
void BuildFallen(GameObject& window, const char* name, const Battle_Report_Templates::Portraits& p, float fontSize,
                 const char* emoji, AutoBattlerReportPanel& panel, bool isPermanent) {
  // "Had" and "NotHad" are siblings that both cover the whole area, so the panel can show either
  // one without touching the other.
  GameObject* area = At(name, window, p.area);
  GameObject* had = K::Place("Had", *area, {0, 0}, {p.area.width, p.area.height});
  // Places count from the parent's centre with y down, so this is 40 in from the left edge and 35
  // below the top. In an area of 400 by 300 that is (-160, -115).
  GameObject* icon = K::Place("Emoji", *had, {-p.area.width / 2 + 40, -p.area.height / 2 + 35}, {60, 60});
  K::Skin(icon->AddComponent<Image>(), emoji);
  Text* amount = K::Label(*K::Place("Amount", *had, {p.area.width / 2 - 70, -p.area.height / 2 + 35}, {130, 60}), "",
                          fontSize, K::INK);
  std::vector<Handle<ShopContentDisplay>> portraits;
  // Portraits fill row by row, each centred in its column. With a width of 600, 6 columns and a
  // size of 60, portrait 7 falls in column 1 of row 1: x is -300 + 100 * 1.5 = -150, and y is 66
  // below the first row. The first row's centres are 80 below the top, which leaves room for the
  // emoji and the count.
  const float gap = p.area.width / static_cast<float>(p.columns);
  for (int i = 0; i < p.count; ++i) {
    const int column = i % p.columns;
    const int row = i / p.columns;
    GameObject* o = K::Place("Portrait" + std::to_string(i), *had,
                             {-p.area.width / 2 + gap * (static_cast<float>(column) + 0.5f),
                              -p.area.height / 2 + 80 + p.size * 1.1f * static_cast<float>(row)},
                             {p.size, p.size}, false);
    // The image sits on the same object as the display. The rect is handed over here, unlike for
    // the icons in the reward rows.
    auto* display = o->AddComponent<ShopContentDisplay>();
    display->_rectTransform = RectTransform::Of(*o);
    display->_rewardImage = o->AddComponent<Image>();
    portraits.emplace_back(display);
  }
  GameObject* notHad = K::Place("NotHad", *area, {0, 0}, {p.area.width, p.area.height});
  Text* line = K::Label(*notHad, "", fontSize, K::INK);
  line->minFontSize = fontSize * 0.5f;
  // Both lists are built alike; the flag only picks which set of the panel's fields receives them.
  // "Had" is stored twice, as the object to show and as the portraits' parent.
  if (isPermanent) {
    panel._hadPermanentDeadObject = had;
    panel._notHadPermanentDeadObject = notHad;
    panel._permanentDeadEmojiObject = icon;
    panel._permanentDeadAmountText = amount;
    panel._notHadPermanentDeadText = line;
    panel._permanentDeadParent = had;
    panel._permanentDeadObjects = std::move(portraits);
  } else {
    panel._hadDeadObject = had;
    panel._notHadDeadObject = notHad;
    panel._deadEmojiObject = icon;
    panel._deadAmountText = amount;
    panel._notHadDeadText = line;
    panel._deadParent = had;
    panel._deadObjects = std::move(portraits);
  }
}

}  // namespace

// Works on a local layout and moves it to "out" only after the last check, so the caller's layout
// is unchanged when this returns false.
bool Battle_Report_Templates::Read(std::string_view text, Layout& out, std::string& error) {
  Layout layout;
  if (json::ReadResult r = json::FromJson(text, layout); !r) {
    error = r.ToString();
    return false;
  }
  // The chain stops at the first failing check, so the error names that one and is not overwritten
  // by a later one.
  if (!CheckBox(layout.window, "$.window", error) || !CheckBox(layout.title, "$.title", error) ||
      !CheckBox(layout.rewards, "$.rewards", error) || !CheckPortraits(layout.dead, "$.dead", error) ||
      !CheckPortraits(layout.permanentDead, "$.permanentDead", error) ||
      !CheckBox(layout.adButton, "$.adButton", error) || !CheckBox(layout.noAdButton, "$.noAdButton", error))
    return false;
  if (!(layout.rowHeight > 0.0f)) {
    error = "$.rowHeight: above 0";
    return false;
  }
  // A row shows up to this many pictures of one reward.
  if (layout.rowIcons < 1) {
    error = "$.rowIcons: at least one picture a row";
    return false;
  }
  if (layout.rowSprite.empty()) {
    error = "$.rowSprite: no picture";
    return false;
  }
  // Each size is paired with its own JSON path, so one test serves both and the message still
  // names the right field.
  for (auto [size, at] : {std::pair{layout.titleFontSize, "$.titleFontSize"}, {layout.textFontSize, "$.textFontSize"}})
    if (!(size > 0.0f)) {
      error = std::string(at) + ": above 0";
      return false;
    }
  out = std::move(layout);
  return true;
}

bool Battle_Report_Templates::ReadFile(const std::string& path, Layout& out, std::string& error) {
  return Battle_Layout_File::ReadFile(path, out, error, &Read);
}

std::string Battle_Report_Templates::DefaultPath() {
  return Battle_Layout_File::PathIn(AssetFolder::Default(), LAYOUT_FILE);
}

std::vector<DataCheck::Failure> Battle_Report_Templates::CheckLayout(const std::filesystem::path& assetFolder) {
  return Battle_Layout_File::Check("battle-report", assetFolder, LAYOUT_FILE, &Read);
}

void Battle_Report_Templates::BuildReportPanel(GameObject& root) {
  // Added before the layout is read, so the root has its panel component even when the file is
  // rejected.
  auto* panel = root.AddComponent<AutoBattlerReportPanel>();
  Layout layout;
  std::string error;
  if (!ReadFile(DefaultPath(), layout, error)) {
    // The panel still opens and closes; it only shows nothing of the fight.
    Log::Warning("battle report layout not loaded: " + error);
    return;
  }
  RectTransform::Of(root)->Stretch();
  GameObject* back = GameObject::Create("Back", &root);
  RectTransform::Of(*back)->Stretch();
  back->AddComponent<Image>()->color = {0.0f, 0.0f, 0.0f, 0.6f};
  // The title, reward area, lists and buttons are all children of the window, so their boxes count
  // from the window's centre, not the screen's.
  GameObject* window = At("Window", root, layout.window);
  K::Skin(window->AddComponent<Image>(), K::WINDOW);
  panel->objsPanel = {back, window};
  panel->objsPanelToHide = {back, window};

  Text* title = K::Label(*At("Title", *window, layout.title), "", layout.titleFontSize, K::INK);
  title->minFontSize = layout.titleFontSize * 0.5f;
  panel->_titleText = title;

  GameObject* rewards = At("Rewards", *window, layout.rewards);
  // One object serves as the rows' parent and as the thing to show when there are rewards.
  panel->_rewardParent = rewards;
  panel->_hadRewardObject = rewards;
  // A lost fight pays nothing: its reward area says so rather than stand empty.
  GameObject* noRewards = At("NoRewards", *window, layout.rewards);
  // The line hangs on the window and not on the reward area. Rows take their place from the area's
  // child count, so an extra child there would push the first row down by one.
  K::Keyed(*noRewards, Battle_Report_Templates::NO_REWARD_KEY, layout.textFontSize, K::INK)->minFontSize =
      layout.textFontSize * 0.5f;
  panel->_notHadRewardObject = noRewards;
  // The row function outlives this call and the local layout, so it captures these values by copy.
  const Box area = layout.rewards;
  const float rowHeight = layout.rowHeight;
  const int icons = layout.rowIcons;
  const std::string rowSprite = layout.rowSprite;
  const float fontSize = layout.textFontSize;
  panel->_invaderReportItemPrefab = [area, rowHeight, icons, rowSprite, fontSize](GameObject& parent) {
    // Read before the row is added, so the first row gets 0. With an area 400 high and rows of 70,
    // the first centre is at -200 + 35 = -165 and the second at -95.
    const float index = static_cast<float>(parent.ChildCount());
    GameObject* row = K::Place("Row", parent, {0, -area.height / 2 + rowHeight * (index + 0.5f)},
                               {area.width, rowHeight * 0.9f}, false);
    K::Skin(row->AddComponent<Image>(), rowSprite.c_str());
    auto* item = row->AddComponent<InvaderDisplayItem>();
    // With a row height of 70 the icons are 56 wide and centred 42, 112 and so on from the left
    // edge, which leaves 14 before the first and between neighbours.
    for (int i = 0; i < icons; ++i) {
      GameObject* o =
          K::Place("Icon" + std::to_string(i), *row, {-area.width / 2 + rowHeight * (static_cast<float>(i) + 0.6f), 0},
                   {rowHeight * 0.8f, rowHeight * 0.8f}, false);
      // No rect for the display to size: its sizes are a shop card's, far taller than a row.
      auto* display = o->AddComponent<ShopContentDisplay>();
      display->_rewardImage = o->AddComponent<Image>();
      item->_displays.emplace_back(display);
    }
    // Centred 120 in from the right edge and 200 wide, the amount ends 20 short of that edge.
    item->_amountText =
        K::Label(*K::Place("Amount", *row, {area.width / 2 - 120, 0}, {200, rowHeight * 0.8f}), "", fontSize, K::INK);
    // The advert's own row is marked by the advert button's colour.
    GameObject* hint = K::Place("AdHint", *row, {0, 0}, {rowHeight * 0.5f, rowHeight * 0.5f}, false);
    K::SkinButton(hint->AddComponent<Image>(), K::MOSS);
    item->_adHintObject = hint;
    return item;
  };

  BuildFallen(*window, "Dead", layout.dead, fontSize, "heart_lost", *panel, false);
  BuildFallen(*window, "PermanentDead", layout.permanentDead, fontSize, "heart_lost", *panel, true);

  Text* adCaption = nullptr;
  // The caption comes back through the last argument, so its text key can be attached afterwards.
  panel->_adButton = K::CaptionButton("AdButton", *window, {layout.adButton.x, layout.adButton.y},
                                      {layout.adButton.width, layout.adButton.height}, K::MOSS, &adCaption);
  Localize::Attach(adCaption, "passive_income_panel_double_reward_btn");
  // The no-advert button is the report's Okay: automatic orders and scripts press it by this name.
  Text* okayCaption = nullptr;
  panel->_noAdButton = K::CaptionButton("OkayButton", *window, {layout.noAdButton.x, layout.noAdButton.y},
                                        {layout.noAdButton.width, layout.noAdButton.height}, K::INK, &okayCaption);
  Localize::Attach(okayCaption, "battle_report_okay");
}

}  // namespace thornveil
