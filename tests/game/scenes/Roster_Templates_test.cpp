/*
 * Checks the roster panel's templates and the layout file they are built from. The first test
 * follows the ways to the panel: it instantiates it by key, asks a spawner for the same key and
 * builds the HUD button on a bar. The second starts from the default layout, spoils one value at a
 * time in a copy and expects the reader to refuse it with the JSON path first in the error.
 * Registered templates are shared state, so the fixture resets the library after each test.
 */
#include "game/scenes/Roster_Templates.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/storage/Storage.hpp"
#include "engine/ui/Button.hpp"
#include "game/autobattler/UnitButton.hpp"
#include "game/autobattler/UnitPanel.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using nlohmann::json;

class Roster_TemplatesTest : public testing::EngineTest {
 protected:
  ~Roster_TemplatesTest() override { TemplateLibrary::Reset(); }
};

TEST_F(Roster_TemplatesTest, TheGamesRosterCarriesItsPanelAndItsHudButton) {
  Roster_Templates::RegisterTemplates();
  Template t{Roster_Templates::PANEL_TEMPLATE, nullptr};
  GameObject* root = TemplateLibrary::Instantiate(&t);
  ASSERT_NE(root, nullptr);
  auto* panel = root->GetComponent<UnitPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_NE(panel->_titleText.Get(), nullptr);
  EXPECT_NE(panel->_parentTo.Get(), nullptr);
  EXPECT_NE(panel->_okayButton.Get(), nullptr);
  EXPECT_EQ(panel->_cardPrefab.runtimeKey, Battle_Card_Templates::CARD_TEMPLATE);
  EXPECT_FALSE(panel->IsShown()) << "created hidden, as every panel";

  PanelSpawner* spawner = GameObject::Create("Spawner")->AddComponent<PanelSpawner>();
  Roster_Templates::AddSpawnerEntries(*spawner);
  ASSERT_NE(spawner->GetPath(PanelSpawner::PanelType::UnitPanel), nullptr);
  // The spawner has to hold the key instantiated above, or it would open something other than the
  // panel checked here.
  EXPECT_EQ(spawner->GetPath(PanelSpawner::PanelType::UnitPanel)->runtimeKey, Roster_Templates::PANEL_TEMPLATE);

  GameObject* lowerBar = GameObject::Create("LowerBar");
  GameObject* button = Roster_Templates::BuildHud(*lowerBar);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->Parent(), lowerBar);
  EXPECT_TRUE(button->ActiveSelf()) << "shown with the bar it stands on";
  auto* unitButton = button->GetComponent<UnitButton>();
  ASSERT_NE(unitButton, nullptr);
  EXPECT_EQ(unitButton->btn.Get(), button->GetComponent<Button>());
}

TEST_F(Roster_TemplatesTest, AFaultyLayoutNamesItsJsonPath) {
  std::optional<std::string> text = Storage::Read(Roster_Templates::DefaultPath());
  ASSERT_TRUE(text.has_value());
  const json good = json::parse(*text);
  Roster_Templates::Layout layout;
  std::string error;
  // The unspoiled text must pass first, so that each refusal below can only come from the one
  // value its case changes.
  ASSERT_TRUE(Roster_Templates::Read(good.dump(), layout, error)) << error;
  EXPECT_TRUE(Roster_Templates::CheckLayout().empty());
  struct Case {
    const char* name;
    std::function<void(json&)> breakIt;
    const char* path;
  } cases[] = {
      {"no window", [](json& j) { j["windowWidth"] = -1; }, "$.windowWidth: the window has no size"},
      {"a title font taller than its box", [](json& j) { j["title"]["fontSize"] = 300; }, "$.title.fontSize"},
      {"the row off the window", [](json& j) { j["cards"]["x"] = 900; }, "$.cards: its centre is off what holds it"},
      {"a negative spacing", [](json& j) { j["cardSpacing"] = -5; }, "$.cardSpacing: below 0"},
      {"a flat Okay", [](json& j) { j["okayButton"]["width"] = 0; }, "$.okayButton: no size"},
      {"a flat HUD button", [](json& j) { j["hudButton"]["height"] = 0; }, "$.hudButton: no size"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh copy for each case keeps the faults from adding up.
    json broken = good;
    c.breakIt(broken);
    error.clear();
    EXPECT_FALSE(Roster_Templates::Read(broken.dump(), layout, error));
    // Searching backwards from position 0 can only match at the very start, so this holds just
    // when the error begins with the path; a case may leave out the message after it.
    EXPECT_EQ(error.rfind(c.path, 0), 0u) << error;
  }
  EXPECT_FALSE(Roster_Templates::ReadFile("/nonexistent/roster.json", layout, error));
  EXPECT_EQ(error.rfind("/nonexistent/roster.json: ", 0), 0u) << error;
}

}  // namespace
}  // namespace thornveil
