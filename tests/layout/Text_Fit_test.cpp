// Every translated label of the game, in every language, laid out in its own box with its own
// font and size by the fonts the window draws with: a text that does not fit names its key,
// language, label and sizes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/json/Json.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/loc/Localize.hpp"
#include "engine/loc/TextCase.hpp"
#include "engine/sdl/TtfTextMeasurer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextLayout.hpp"
#include "game/autobattler/AutoBattlerData_Ability.hpp"
#include "game/autobattler/AutoBattlerHandler.hpp"
#include "game/autobattler/AutoBattlerInformationsPanel.hpp"
#include "game/autobattler/AutoBattlerReportPanel.hpp"
#include "game/foundation/GetAmountS.hpp"
#include "game/king/Request_Panel.hpp"
#include "game/museum/ExplorerPanel.hpp"
#include "game/presentation/hud/TextLocalizeFormat.hpp"
#include "game/presentation/panels/ToastMessage.hpp"
#include "game/scenes/Battle_Placement_Templates.hpp"
#include "game/scenes/Battle_Strip_Templates.hpp"
#include "game/scenes/Game_Scenes.hpp"
#include "game/scenes/Request_Panel_Template.hpp"
#include "game/world/Portal_Entrance_Panel.hpp"
#include "game/world/Portal_Panel.hpp"
#include "tests/game/foundation/Startup_Reset.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// The texts the game shows in the toast, by their keys (their callers translate them).
const char* const TOAST_KEYS[] = {"save_recovered_warning",
                                  "save_not_recovered_warning",
                                  ToastMessage::SAVE_FAILED_KEY,
                                  "network_error_warning",
                                  "ad_not_ready_warning",
                                  "warning_builder_not_free",
                                  "warning_wait_tomorrow",
                                  "warning_explorer_not_avaliable",
                                  "warning_not_available_now",
                                  "warning_not_support_device",
                                  "warning_nothing_to_restore",
                                  "warning_need_more_house",
                                  "warning_out_of_stump",
                                  "warning_out_of_work",
                                  "new_museum_try_again_btn",
                                  "not_enough_workers",
                                  "available_in",
                                  "musuem_not_available",
                                  "warning_that_is_current_world",
                                  "warning_coming_soon",
                                  Portal_Panel::NEED_ONE_TOKEN_KEY,
                                  AutoBattlerHandler::NO_MORE_REINFORCEMENT_LEFT};

// The longest of the worlds' names, in the language that writes it longest.
constexpr const char* LONGEST_WORLD_NAME = "Thế giới 4";

// A label and the term it shows.
struct Shown {
  Text* text;
  std::string key;
  std::vector<std::string> args;  // what fills the term's places
};

std::string PathOf(const GameObject& o) {
  std::string path = o.Name();
  for (const GameObject* up = o.Parent(); up; up = up->Parent()) path = up->Name() + "/" + path;
  return path;
}

// Places filled at run time get a long number: the widest a count or a price shows.
std::string Filled(const std::string& pattern, const std::vector<std::string>& args) {
  std::vector<std::string> values = args;
  for (std::size_t i = values.size(); i < 10; ++i) values.push_back("88,888");
  return Localization::Format(pattern, values);
}

std::string Sizes(const TextLayout& l, float w, float h, float size, float min) {
  char out[200];
  std::snprintf(out, sizeof out, "%.0fx%.0f at %.0f px (asked %.0f, best fit down to %.0f) in a %.0fx%.0f box", l.width,
                l.height, l.fontSize, size, min, w, h);
  std::string lines;
  for (const auto& line : l.lines) {
    lines += lines.empty() ? " as \"" : " | \"";
    for (const auto& p : line.pieces) lines += p.text;
    lines += "\"";
  }
  return out + lines;
}

class TextFitTest : public testing::EngineTest {
 protected:
  ~TextFitTest() override { Localization::Reset(); }

  // The village at its first run: the loading flow's panels, the HUD and the intro's skip
  // button; then every template, built into a screen canvas as the panel spawner would.
  void BuildEverything() {
    RegisterGameScenes(*engine_);
    engine_->OpenFirstScene(0);
    StepSeconds(3);
    ASSERT_TRUE(engine_->Click(testing::TERMS_CONFIRM));
    StepSeconds(4);
    GameObject* canvas = GameObject::Create("TemplateCanvas", nullptr, false);
    RectTransform::Of(*canvas)->Stretch();
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    for (const std::string& key : TemplateLibrary::Keys()) {
      Template t;
      t.key = key;
      TemplateLibrary::Instantiate(&t, canvas, false);
    }
  }

  std::vector<Shown> Labels() const {
    std::vector<Shown> out;
    for (Localize* l : engine_->FindObjectsOfType<Localize>(true)) {
      Text* text = l->target ? l->target.Get() : l->gameObject().GetComponent<Text>();
      if (text && !l->Term().empty()) out.push_back({text, l->Term(), {}});
    }
    for (TextLocalizeFormat* f : engine_->FindObjectsOfType<TextLocalizeFormat>(true))
      if (f->_text && !f->_localizeKey.empty()) out.push_back({f->_text.Get(), f->_localizeKey, f->_strings});
    if (ToastMessage* toast = ToastMessage::Instance.Get(); toast && toast->_messageText)
      for (const char* key : TOAST_KEYS) out.push_back({toast->_messageText.Get(), key, {}});
    // The portal's windows write their title and their unlock sentence themselves.
    for (Portal_Entrance_Panel* entrance : engine_->FindObjectsOfType<Portal_Entrance_Panel>(true))
      if (entrance->_titleText) out.push_back({entrance->_titleText.Get(), "action_panel_explorer_title_old", {""}});
    for (Portal_Panel* map : engine_->FindObjectsOfType<Portal_Panel>(true))
      if (map->_worldNameToUnlockText)
        out.push_back({map->_worldNameToUnlockText.Get(), "portal_panel_unlock_detail", {LONGEST_WORLD_NAME}});
    // The battle report sets its title and its no-fallen lines itself.
    for (AutoBattlerReportPanel* report : engine_->FindObjectsOfType<AutoBattlerReportPanel>(true)) {
      for (const char* key : {"victory", "you_lose"})
        if (report->_titleText) out.push_back({report->_titleText.Get(), key, {}});
      for (const auto& [text, keys] : {std::pair{report->_notHadDeadText, std::pair{"safe_injure", "no_injure"}},
                                       std::pair{report->_notHadPermanentDeadText, std::pair{"safe_dead", "no_dead"}}})
        if (text) {
          out.push_back({text.Get(), keys.first, {"88"}});
          out.push_back({text.Get(), keys.second, {}});
        }
    }
    return out;
  }
};

TEST_F(TextFitTest, EveryTranslatedLabelFitsItsBoxInEveryLanguage) {
  BuildEverything();
  const std::vector<Shown> labels = Labels();
  ASSERT_NE(Localization::Languages().size(), 0u);
  std::set<std::string> keys;
  for (const Shown& s : labels) keys.insert(s.key);
  ASSERT_TRUE(keys.count("cutscene_skip")) << "the intro's skip button is among the labels";
  ASSERT_TRUE(keys.count("save_not_recovered_warning")) << "the toast is among the labels";
  TtfTextMeasurer fonts;
  ASSERT_TRUE(TtfTextMeasurer::HasFace(TtfTextMeasurer::Face::Latin));
  for (const LanguageInfo& language : Localization::Languages()) {
    // The CJK face follows the language, as it does in the game.
    ASSERT_TRUE(Localization::SetLanguageAndCode(language.name, language.code));
    std::set<std::pair<const Text*, std::string>> done;
    for (const Shown& s : labels) {
      if (!done.insert({s.text, s.key}).second) continue;
      const std::string shown = Filled(Localization::GetTranslation(s.key), s.args);
      if (shown.empty()) continue;
      const RectTransform* rt = s.text->gameObject().GetComponent<RectTransform>();
      if (!rt) continue;
      Rect box;
      float scale = 1.0f;
      rt->Resolve(box, scale);
      // A world canvas out of every camera's sight is not drawn at all.
      if (scale <= 0.0f) continue;
      Text probe;
      probe.richText = s.text->richText;
      probe.color = s.text->color;
      probe.SetText(shown);
      const float size = s.text->fontSize * scale, min = s.text->minFontSize * scale;
      const TextLayout layout = TextLayout::Fit(probe.Runs(), box.width, box.height, size, min, fonts);
      if (layout.fits) continue;
      ADD_FAILURE() << s.key << " in " << language.name << " on " << PathOf(s.text->gameObject()) << ": \"" << shown
                    << "\" is " << Sizes(layout, box.width, box.height, size, min);
    }
  }
}

// A fighter's cast name floats over it in a box of 420 by 72 at font 40, with "!!" after it: each
// ability's name fits on that one line in every language.
TEST_F(TextFitTest, EveryAbilityCastNameFitsItsBoxInEveryLanguage) {
  ASSERT_TRUE(
      Localization::LoadTable(std::filesystem::path(TEST_SOURCE_ROOT) / "assets" / "localization" / "design_data.csv"));
  ASSERT_NE(Localization::Languages().size(), 0u);
  std::vector<std::string> keys;
  for (const auto& [ability, name] : json::EnumNames<autobattler_data::Ability>::entries)
    if (Localization::HasTerm("ab_" + std::string(name))) keys.push_back("ab_" + std::string(name));
  ASSERT_TRUE(std::find(keys.begin(), keys.end(), "ab_BowlingBashStrong") != keys.end());
  TtfTextMeasurer fonts;
  constexpr float WIDTH = 420.0f, HEIGHT = 72.0f, SIZE = 40.0f;
  for (const LanguageInfo& language : Localization::Languages()) {
    ASSERT_TRUE(Localization::SetLanguageAndCode(language.name, language.code));
    for (const std::string& key : keys) {
      Text probe;
      probe.SetText(Localization::GetTranslation(key) + "!!");
      const TextLayout layout = TextLayout::Fit(probe.Runs(), WIDTH, HEIGHT, SIZE, SIZE, fonts);
      EXPECT_TRUE(layout.fits && layout.lines.size() == 1u)
          << key << " in " << language.name << ": " << Sizes(layout, WIDTH, HEIGHT, SIZE, SIZE);
    }
  }
}

// The placement's limit texts ("88 WORKERS", "88 HEROES") fit their boxes of the authored layout
// on one line in every language, at the widest count the limits show.
TEST_F(TextFitTest, ThePlacementsLimitTextsFitTheirBoxesInEveryLanguage) {
  const auto folder = std::filesystem::path(TEST_SOURCE_ROOT) / "assets";
  ASSERT_TRUE(Localization::LoadTable(folder / "localization" / "battle_placement.csv"));
  Battle_Placement_Templates::Layout layout;
  std::string error;
  ASSERT_TRUE(Battle_Placement_Templates::ReadFile((folder / "battle" / "placement.json").string(), layout, error))
      << error;
  TtfTextMeasurer fonts;
  for (const LanguageInfo& language : Localization::Languages()) {
    ASSERT_TRUE(Localization::SetLanguageAndCode(language.name, language.code));
    const std::pair<const char*, const Battle_Placement_Templates::Box*> limits[] = {
        {"worker", &layout.normalLimitText}, {"hero_worker", &layout.specialLimitText}};
    for (const auto& [key, box] : limits) {
      const std::string suffix = key == std::string("worker") ? GetAmountS::GetS() : GetAmountS::GetES();
      Text probe;
      probe.SetText("88 " + TextCase::ToUpper(Localization::GetTranslation(key) + suffix));
      const float size = layout.limitTextSize;
      const TextLayout fit = TextLayout::Fit(probe.Runs(), box->width, box->height, size, size, fonts);
      EXPECT_TRUE(fit.fits && fit.lines.size() == 1u)
          << key << " in " << language.name << ": " << Sizes(fit, box->width, box->height, size, size);
    }
  }
}

// The stage banner's round line is set by the banner itself, "round" and the stage's number:
// with a two-digit number it fits the banner's box in every language.
TEST_F(TextFitTest, TheStageBannersRoundFitsItsBoxInEveryLanguage) {
  ASSERT_TRUE(Localization::LoadTable(std::filesystem::path(TEST_SOURCE_ROOT) / "assets" / "localization" /
                                      "battle_strip.csv"));
  Battle_Strip_Templates::Build();
  StepFrames(1);
  AutoBattlerInformationsPanel* banner = AutoBattlerInformationsPanel::Instance.Get();
  ASSERT_TRUE(banner && banner->_roundText);
  const Text& round = *banner->_roundText;
  Rect box;
  float scale = 1.0f;
  round.gameObject().GetComponent<RectTransform>()->Resolve(box, scale);
  ASSERT_GT(scale, 0.0f);
  TtfTextMeasurer fonts;
  for (const LanguageInfo& language : Localization::Languages()) {
    ASSERT_TRUE(Localization::SetLanguageAndCode(language.name, language.code));
    Text probe;
    probe.SetText(Localization::GetTranslation("round") + " 88");
    const float size = round.fontSize * scale, min = round.minFontSize * scale;
    const TextLayout layout = TextLayout::Fit(probe.Runs(), box.width, box.height, size, min, fonts);
    EXPECT_TRUE(layout.fits) << language.name << ": " << Sizes(layout, box.width, box.height, size, min);
  }
}

// The explorer sub-panel sets its titles, its skip offer and its free button's caption itself:
// the dungeon's title with a two-digit number, the other trips' title without its spaces, and
// both captions fit their boxes in every language.
TEST_F(TextFitTest, TheExplorerTripTextsFitTheirBoxesInEveryLanguage) {
  const auto folder = std::filesystem::path(TEST_SOURCE_ROOT) / "assets" / "localization";
  for (const char* table : {"explorer_trips.csv", "shop.csv", "invaders.csv"})
    ASSERT_TRUE(Localization::LoadTable(folder / table)) << table;
  GameObject* canvas = GameObject::Create("Hud", nullptr, false);
  RectTransform::Of(*canvas)->Stretch();
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>();
  canvas->SetActive(true);
  Request_Panel_Template::RegisterTemplate();
  Request_Panel_Template::Build(*canvas);
  StepFrames(1);
  Request_Panel* panel = Request_Panel::Instance.Get();
  ASSERT_NE(panel, nullptr);
  auto* part = panel->gameObject().GetComponent<ExplorerPanel>();
  ASSERT_NE(part, nullptr);
  auto oldTitle = [] {
    std::string t = Localization::Format(Localization::GetTranslation("action_panel_explorer_title_old"), {""});
    t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
    return t;
  };
  auto tr = [](const char* key) { return Localization::GetTranslation(key); };
  TtfTextMeasurer fonts;
  for (const LanguageInfo& language : Localization::Languages()) {
    ASSERT_TRUE(Localization::SetLanguageAndCode(language.name, language.code));
    const std::string dungeonTitle = Localization::Format(tr("action_panel_explorer_title"), {"88"});
    const std::pair<Text*, std::string> shown[] = {
        {panel->_oldExplorerTitleText.Get(), oldTitle()},
        {panel->_explorerDescriptionText.Get(), dungeonTitle},
        {part->_skipCooldownTitleText.Get(), dungeonTitle},
        {part->_skipCooldownSubTitleText.Get(), tr("refresh_now")},
        {part->_skipCooldownDescriptionText.Get(), tr("skip_dungeon_cooldown_desc")},
        {part->_freeText.Get(), tr("free_btn")},
        {part->_freeText.Get(), tr("fight")},
    };
    for (const auto& [text, value] : shown) {
      ASSERT_NE(text, nullptr);
      Rect box;
      float scale = 1.0f;
      text->gameObject().GetComponent<RectTransform>()->Resolve(box, scale);
      ASSERT_GT(scale, 0.0f);
      Text probe;
      probe.SetText(value);
      const float size = text->fontSize * scale, min = text->minFontSize * scale;
      const TextLayout layout = TextLayout::Fit(probe.Runs(), box.width, box.height, size, min, fonts);
      EXPECT_TRUE(layout.fits) << PathOf(text->gameObject()) << " in " << language.name << ": \"" << value << "\" is "
                               << Sizes(layout, box.width, box.height, size, min);
    }
  }
}

}  // namespace
}  // namespace thornveil
