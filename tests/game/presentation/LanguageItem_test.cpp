/*
 * Drives language switching from the language panel's buttons down to the texts that depend on the
 * current language. The fixture loads a small term table, builds the panel inactive with one
 * button per language, fills the item fields by hand and activates the root last. Two tests open
 * the panel and read or click objects by their path below Canvas; the other two use a formatted
 * text without the panel. Localization state is static, so it is reset both before and after each
 * test.
 */
#include "game/presentation/panels/LanguageItem.hpp"

#include "engine/loc/Localization.hpp"
#include "engine/loc/Localize.hpp"
#include "engine/ui/UiQuery.hpp"
#include "game/presentation/panels/LanguagePanel.hpp"
#include "game/presentation/hud/TextLocalizeFormat.hpp"
#include "tests/game/presentation/Panel_Builder.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// The lang_ rows give each language's name in all three languages, which lets a test tell an
// item's own name (Español for es) from its name in the current language (スペイン語 while Japanese is
// set). In available_in, {0} is the slot for the first argument, so "5m" gives "Available in 5m".
constexpr const char* TERMS =
    "Key,English,Spanish,Japanese\n"
    "Code,en,es,ja\n"
    "lang_en,English,Inglés,英語\n"
    "lang_es,Spanish,Español,スペイン語\n"
    "lang_ja,Japanese,Japonés,日本語\n"
    "toggle_on,On,Activado,オン\n"
    "available_in,Available in {0},Disponible en {0},{0}後に利用可能\n";

class LanguageTest : public testing::EngineTest {
 protected:
  // The order matters: reset first, then the table, then the language, which must exist in that
  // table. The panel tree comes last because its items read translations.
  void SetUp() override {
    Localization::Reset();
    ASSERT_TRUE(Localization::LoadTableText(TERMS));
    Localization::SetLanguageAndCode("English", "en");
    canvas_ = testing::MakeCanvas();
    // Created inactive, so the panel's fields and items are complete before SetActive(true) below
    // wakes the components.
    auto* root = GameObject::Create("LanguagePanel", canvas_, false);
    auto* body = GameObject::Create("Body", root);
    panel_ = root->AddComponent<LanguagePanel>();
    panel_->objsPanel = {Handle<GameObject>(body)};
    for (auto [name, code] : {std::pair{"English", "en"}, {"Spanish", "es"}, {"Japanese", "ja"}}) {
      // The button object takes the code as its name, which is why the tests find it under
      // Body/en, Body/es and Body/ja.
      auto* button = testing::MakeButton(body, code);
      auto* label = GameObject::Create("Name", &button->gameObject())->AddComponent<Text>();
      auto* mark = GameObject::Create("Selected", &button->gameObject());
      auto* item = button->gameObject().AddComponent<LanguageItem>();
      item->btn = Handle<Button>(button);
      item->_text = Handle<Text>(label);
      item->_language = name;
      item->_languageCode = code;
      item->_selectedObject = Handle<GameObject>(mark);
      panel_->_languageItems.emplace_back(item);
    }
    root->SetActive(true);
  }
  void TearDown() override { Localization::Reset(); }

  // Builds the object inactive so that Localize has its text and term before activation. Once
  // active, the returned text already reads in the current language.
  Text* TranslatedText(const std::string& name, const std::string& term) {
    auto* o = GameObject::Create(name, canvas_, false);
    auto* t = o->AddComponent<Text>();
    o->AddComponent<Localize>(term);
    o->SetActive(true);
    return t;
  }

  GameObject* canvas_ = nullptr;
  LanguagePanel* panel_ = nullptr;
};

// The language is changed before the panel opens, so the mark must come from the current language
// and not from the English set by the fixture.
TEST_F(LanguageTest, PanelListsEveryLanguageUnderItsOwnNameAndMarksTheChosenOne) {
  Localization::SetLanguageAndCode("Japanese", "ja");
  StepFrames(1);
  panel_->ShowPanel();
  EXPECT_EQ(UiQuery::TextOf(*engine_, "Canvas/LanguagePanel/Body/en/Name"), "English");
  EXPECT_EQ(UiQuery::TextOf(*engine_, "Canvas/LanguagePanel/Body/es/Name"), "Español");
  EXPECT_EQ(UiQuery::TextOf(*engine_, "Canvas/LanguagePanel/Body/ja/Name"), "日本語");
  EXPECT_FALSE(UiQuery::IsShown(*engine_, "Canvas/LanguagePanel/Body/en/Selected"));
  EXPECT_TRUE(UiQuery::IsShown(*engine_, "Canvas/LanguagePanel/Body/ja/Selected"));
}

TEST_F(LanguageTest, ChoosingALanguageSwitchesEveryTextAtOnceAndTellsTheListenersOnce) {
  Text* on = TranslatedText("On", "toggle_on");
  EXPECT_EQ(on->text(), "On");
  int changed = 0;
  // Stands for a listener that keeps its own copy of a translation. It only ends up as "Activado"
  // if the event fires after the language has changed.
  std::string cachedWord = Localization::GetTranslation("toggle_on");
  // Declared after the two locals its callback captures by reference, so it is destroyed before
  // them.
  auto s = LanguageItem::onLanguageChanged().Subscribe([&] {
    ++changed;
    cachedWord = Localization::GetTranslation("toggle_on");
  });
  StepFrames(1);
  panel_->ShowPanel();
  StepFrames(1);
  ASSERT_TRUE(UiQuery::Click(*engine_, "Canvas/LanguagePanel/Body/es"));
  EXPECT_EQ(changed, 1);
  EXPECT_EQ(on->text(), "Activado");
  EXPECT_EQ(cachedWord, "Activado");
  EXPECT_EQ(Localization::RememberedLanguage(), "Spanish");
  EXPECT_TRUE(UiQuery::IsShown(*engine_, "Canvas/LanguagePanel/Body/es/Selected"));
  EXPECT_FALSE(UiQuery::IsShown(*engine_, "Canvas/LanguagePanel/Body/en/Selected"));
  // Either condition is enough: choosing a language must not close the panel.
  EXPECT_TRUE(panel_->IsAnyPanelOpen() || UiQuery::IsShown(*engine_, "Canvas/LanguagePanel/Body"));
  // The same language again is applied again and still announced.
  ASSERT_TRUE(UiQuery::Click(*engine_, "Canvas/LanguagePanel/Body/es"));
  EXPECT_EQ(changed, 2);
}

// TextLocalizeFormat fills the text when its object is enabled. A language change alone leaves
// "Available in 5m" standing, and switching the object off and on formats it again.
TEST_F(LanguageTest, FormattedTextKeepsItsLanguageUntilEnabledAgain) {
  auto* o = GameObject::Create("Offer", canvas_, false);
  auto* text = o->AddComponent<Text>();
  auto* format = o->AddComponent<TextLocalizeFormat>();
  format->_localizeKey = "available_in";
  format->_text = Handle<Text>(text);
  format->_strings = {"5m"};
  o->SetActive(true);
  EXPECT_EQ(text->text(), "Available in 5m");
  Localization::SetLanguageAndCode("Spanish", "es");
  EXPECT_EQ(text->text(), "Available in 5m");
  o->SetActive(false);
  o->SetActive(true);
  EXPECT_EQ(text->text(), "Disponible en 5m");
}

// Each half lacks just one thing: first the term exists but there are no arguments, then there is
// an argument but no such term. In both cases the text is left as it was, not emptied.
TEST_F(LanguageTest, FormattedTextWithoutArgumentsOrTermKeepsWhatItHad) {
  auto* o = GameObject::Create("Plain", canvas_, false);
  auto* text = o->AddComponent<Text>();
  text->SetText("kept");
  auto* format = o->AddComponent<TextLocalizeFormat>();
  format->_localizeKey = "available_in";
  format->_text = Handle<Text>(text);
  o->SetActive(true);
  EXPECT_EQ(text->text(), "kept");
  format->_strings = {"1"};
  format->_localizeKey = "no_such_term";
  o->SetActive(false);
  o->SetActive(true);
  EXPECT_EQ(text->text(), "kept");
}

}  // namespace
}  // namespace thornveil
