/*
 * Builds the roster window and its HUD button from one checked layout file. RegisterTemplates and
 * BuildHud each load that file through GameLayout, so neither needs the other to run first, and a
 * faulty file leaves both the window and the button out. Read does the parsing and checking; the
 * game's loading and the data check both hand it to Battle_Layout_File, so they apply the same
 * rules. The window itself is put together by BuildPanel when the template library calls the
 * registered builder.
 */
#include "game/scenes/Roster_Templates.hpp"

#include <cmath>
#include <memory>
#include <optional>

#include "engine/assets/AssetFolder.hpp"
#include "engine/assets/TemplateLibrary.hpp"
#include "engine/json/Json.hpp"
#include "engine/loc/Localize.hpp"
#include "engine/log/Log.hpp"
#include "engine/ui/Ui.hpp"
#include "game/autobattler/UnitButton.hpp"
#include "game/autobattler/UnitPanel.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/scenes/Battle_Layout_File.hpp"
#include "game/scenes/Template_Kit.hpp"

namespace thornveil {

using namespace engine;
using K = Template_Kit;
using Box = Battle_Card_Templates::Box;

namespace {

constexpr const char* LAYOUT_FILE = "roster.json";

GameObject* Part(const char* name, GameObject& parent, const Box& b) {
  return K::Place(name, parent, {b.x, b.y}, {b.width, b.height});
}

// Fills an empty root with the window. The UnitPanel component is added first, and the parts made
// below are then wired into its fields.
void BuildPanel(GameObject& root, const Roster_Templates::Layout& layout) {
  RectTransform::Of(root)->Stretch();
  auto* panel = root.AddComponent<UnitPanel>();
  GameObject* back = GameObject::Create("Back", &root);
  RectTransform::Of(*back)->Stretch();
  back->AddComponent<Image>()->color = {0.0f, 0.0f, 0.0f, 0.6f};
  GameObject* window = K::Place("Window", root, {0, 0}, {layout.windowWidth, layout.windowHeight});
  K::Skin(window->AddComponent<Image>(), K::WINDOW);
  // The dimmed back and the window are listed together in both fields; the root that carries the
  // component is in neither.
  panel->objsPanel = {back, window};
  panel->objsPanelToHide = {back, window};

  Text* title = K::Label(*Part("Title", *window, layout.title.box), "", layout.title.fontSize, layout.title.color);
  // A long title may shrink to 70% of the layout's size: 40 can go down to 28.
  title->minFontSize = layout.title.fontSize * 0.7f;
  panel->_titleText = title;

  GameObject* view = Part("Cards", *window, layout.cards);
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->vertical = false;
  scroll->horizontal = true;
  // Hung from the view's left edge, as long as its cards.
  GameObject* content = K::Place("Content", *view, {0, 0}, {layout.cards.width, layout.cards.height});
  RectTransform* rect = RectTransform::Of(*content);
  // Replaces the anchors and pivot from Place. With the pivot on the left edge, a content that
  // widens with its cards grows to the right and the first card stays put.
  rect->anchorMin = rect->anchorMax = {0.0f, 0.5f};
  rect->pivot = {0.0f, 0.5f};
  auto* row = content->AddComponent<HorizontalLayoutGroup>();
  row->spacing = layout.cardSpacing;
  // The padding at both ends equals the gap between cards, so a spacing of 20 also leaves 20
  // before the first card and after the last.
  row->padding.left = row->padding.right = layout.cardSpacing;
  row->childAlignment = ChildAlignment::Center;
  row->fitLength = true;
  scroll->content = rect;
  panel->_parentTo = content;
  panel->_cardPrefab = AssetReference{Battle_Card_Templates::CARD_TEMPLATE, ""};

  const Box& okay = layout.okayButton;
  Text* caption = nullptr;
  Button* okayButton =
      K::CaptionButton("OkayButton", *window, {okay.x, okay.y}, {okay.width, okay.height}, K::MOSS, &caption);
  Localize::Attach(caption, "battle_report_okay");
  panel->_okayButton = okayButton;
  // The back key closes it as Okay does.
  panel->btnsClose = std::make_shared<Base_Panel::CloseButtons>(Base_Panel::CloseButtons{Handle<Button>(okayButton)});
}

// Reads the file anew on each call. A fault is logged here, so callers just test for an empty
// result.
std::optional<Roster_Templates::Layout> GameLayout() {
  Roster_Templates::Layout layout;
  std::string error;
  if (Roster_Templates::ReadFile(Roster_Templates::DefaultPath(), layout, error)) return layout;
  Log::Warning("the unit roster is not built: " + error);
  return std::nullopt;
}

}  // namespace

// Parses into a local layout and copies it to the output at the end, so a failed read leaves the
// caller's layout as it was.
bool Roster_Templates::Read(std::string_view text, Layout& out, std::string& error) {
  Layout layout;
  if (json::ReadResult r = json::FromJson(text, layout); !r) {
    error = r.ToString();
    return false;
  }
  const float w = layout.windowWidth, h = layout.windowHeight;
  // The finite test is needed beside the comparison: NaN <= 0 is false, so NaN would pass as a
  // size.
  if (!std::isfinite(w) || !std::isfinite(h) || w <= 0.0f || h <= 0.0f) {
    error = "$.windowWidth: the window has no size";
    return false;
  }
  if (!Battle_Card_Templates::CheckLabel(layout.title, w, h, "$.title", error) ||
      !Battle_Card_Templates::CheckBox(layout.cards, w, h, "$.cards", error) ||
      !Battle_Card_Templates::CheckBox(layout.okayButton, w, h, "$.okayButton", error))
    return false;
  if (!std::isfinite(layout.cardSpacing) || layout.cardSpacing < 0.0f) {
    error = "$.cardSpacing: below 0";
    return false;
  }
  // The HUD button sits on the lower bar, not in the window, so it is tested for finite numbers
  // and a positive size but not against the window's w and h.
  const Box& b = layout.hudButton;
  if (!std::isfinite(b.x) || !std::isfinite(b.y) || !std::isfinite(b.width) || !std::isfinite(b.height) ||
      b.width <= 0.0f || b.height <= 0.0f) {
    error = "$.hudButton: no size";
    return false;
  }
  out = layout;
  return true;
}

bool Roster_Templates::ReadFile(const std::string& path, Layout& out, std::string& error) {
  return Battle_Layout_File::ReadFile(path, out, error, &Read);
}

std::string Roster_Templates::DefaultPath() { return Battle_Layout_File::PathIn(AssetFolder::Default(), LAYOUT_FILE); }

std::vector<DataCheck::Failure> Roster_Templates::CheckLayout(const std::filesystem::path& assetFolder) {
  return Battle_Layout_File::Check("battle-roster", assetFolder, LAYOUT_FILE, &Read);
}

void Roster_Templates::RegisterTemplates() {
  std::optional<Layout> layout = GameLayout();
  if (!layout) return;
  // The builder keeps its own copy of the layout, since the local one is gone by the time the
  // template is built.
  TemplateLibrary::Register(PANEL_TEMPLATE, [layout = *layout](GameObject& root) { BuildPanel(root, layout); });
}

// An entry the spawner already has for this panel type is kept and none is added.
void Roster_Templates::AddSpawnerEntries(PanelSpawner& spawner) {
  if (!spawner.GetPath(PanelSpawner::PanelType::UnitPanel))
    spawner._editorDatas.push_back({PanelSpawner::PanelType::UnitPanel, AssetReference{PANEL_TEMPLATE, ""}});
}

// Returns null when the layout is faulty, so the caller must expect no button.
GameObject* Roster_Templates::BuildHud(GameObject& lowerBar) {
  std::optional<Layout> layout = GameLayout();
  if (!layout) return nullptr;
  const Box& b = layout->hudButton;
  GameObject* button = GameObject::Create("UnitButton", &lowerBar);
  RectTransform::Of(*button)->Place({0.0f, 0.5f}, {b.x, b.y}, {b.width, b.height});
  K::SkinButton(button->AddComponent<Image>(), K::MOSS);
  // The icon takes three quarters of the button each way, 60 by 60 on an 80 by 80 button, and is
  // no raycast target, so clicks on it go to the button.
  GameObject* icon = K::Place("Icon", *button, {0, 0}, {b.width * 0.75f, b.height * 0.75f});
  K::Skin(icon->AddComponent<Image>(), "icon_units")->raycastTarget = false;
  auto* unitButton = button->AddComponent<UnitButton>();
  unitButton->btn = button->AddComponent<Button>();
  return button;
}

}  // namespace thornveil
