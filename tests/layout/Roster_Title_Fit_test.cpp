// The roster's title is set in code, so the every-label fit misses it: it is laid out here in its
// own box, in every language, with the widest count the roster can hold.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/loc/Localization.hpp"
#include "engine/sdl/TtfTextMeasurer.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/CanvasScaler.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/TextLayout.hpp"
#include "game/autobattler/UnitPanel.hpp"
#include "game/scenes/Roster_Templates.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// Builds the roster panel from its template under a scaled canvas, then lays its title out in its
// own box once per language and expects each layout to fit. The string table and the templates
// must be loaded before the panel is instantiated; the box and scale are resolved once and serve
// every language. Localization and TemplateLibrary keep state beyond one test, so the destructor
// resets both, even when an ASSERT ends the test early.
class RosterTitleFitTest : public testing::EngineTest {
 protected:
  ~RosterTitleFitTest() override {
    Localization::Reset();
    TemplateLibrary::Reset();
  }
};

TEST_F(RosterTitleFitTest, TheTitleFitsItsBoxInEveryLanguage) {
  ASSERT_TRUE(
      Localization::LoadTable(std::filesystem::path(TEST_SOURCE_ROOT) / "assets" / "localization" / "roster.csv"));
  Roster_Templates::RegisterTemplates();
  GameObject* canvas = GameObject::Create("Canvas");
  RectTransform::Of(*canvas)->Stretch();
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>();
  Template t{Roster_Templates::PANEL_TEMPLATE, nullptr};
  GameObject* root = TemplateLibrary::Instantiate(&t, canvas);
  ASSERT_NE(root, nullptr);
  const Text* title = root->GetComponent<UnitPanel>()->_titleText.Get();
  ASSERT_NE(title, nullptr);
  Rect box;
  float scale = 1.0f;
  RectTransform::Of(const_cast<GameObject&>(title->gameObject()))->Resolve(box, scale);
  // The font sizes below are multiplied by this scale, so at zero the text would shrink to nothing
  // and the fit would prove nothing.
  ASSERT_GT(scale, 0.0f);
  TtfTextMeasurer fonts;
  ASSERT_EQ(Localization::Languages().size(), 14u);
  for (const LanguageInfo& language : Localization::Languages()) {
    ASSERT_TRUE(Localization::SetLanguageAndCode(language.name, language.code));
    Text probe;
    // The title is composed after the language switch and put in a separate Text, so the panel's
    // own label lends only its box and font sizes.
    probe.SetText(UnitPanel::Title(88888));
    const TextLayout layout = TextLayout::Fit(probe.Runs(), box.width, box.height, title->fontSize * scale,
                                              title->minFontSize * scale, fonts);
    EXPECT_TRUE(layout.fits) << language.name << ": \"" << probe.text() << "\" in " << box.width << "x" << box.height;
  }
}

}  // namespace
}  // namespace thornveil
