/*
 * Tests the report panel's layout and the panel built from it. Some tests only read text: the
 * game's file must pass, and edited copies of it must fail with the path of the fault. The others
 * build the panel into a live object, fill it through Setup and look at the result, once for the
 * size of the reward icons and once for what a won or a lost fight shows. The localization table
 * is global, so the panel tests' fixture clears it at the end.
 */
#include "game/scenes/Battle_Report_Templates.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/loc/Localization.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/Text.hpp"
#include "game/autobattler/AutoBattlerReportPanel.hpp"
#include "game/autobattler/InvaderDisplayItem.hpp"
#include "game/presentation/panels/ShopContentDisplay.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

// A file that cannot be opened gives empty text. Binary mode keeps the line ends as stored, which
// matters because one pattern below runs across a line break.
std::string DefaultText() {
  std::ifstream in(Battle_Report_Templates::DefaultPath(), std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  return buffer.str();
}

// Changes the first match only. A missing pattern is recorded as a failure and the text comes back
// unchanged, so a case that no longer fits the game's file is noticed by name.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(BattleReportTemplatesTest, TheGameLayoutReadsWithTwelvePortraitsAList) {
  Battle_Report_Templates::Layout layout;
  std::string error;
  ASSERT_TRUE(Battle_Report_Templates::ReadFile(Battle_Report_Templates::DefaultPath(), layout, error)) << error;
  EXPECT_EQ(layout.dead.count, 12);
  EXPECT_EQ(layout.permanentDead.count, 12);
  EXPECT_TRUE(Battle_Report_Templates::CheckLayout().empty());
}

class BattleReportTemplatesPanelTest : public testing::EngineTest {
 protected:
  // Clearing in the destructor works even when a failed ASSERT ends the test early, so the text
  // loaded by one test does not reach the next.
  ~BattleReportTemplatesPanelTest() override { engine::Localization::Reset(); }
};

// A reward shown in a row keeps the row's icon slot, whatever its kind: none grows over the rows
// beside it.
TEST_F(BattleReportTemplatesPanelTest, ARowsRewardIconStaysInsideItsRow) {
  Battle_Report_Templates::Layout layout;
  std::string error;
  ASSERT_TRUE(Battle_Report_Templates::ReadFile(Battle_Report_Templates::DefaultPath(), layout, error)) << error;
  engine::GameObject* root = engine::GameObject::Create("Report");
  Battle_Report_Templates::BuildReportPanel(*root);
  auto* panel = root->GetComponent<AutoBattlerReportPanel>();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->_invaderReportItemPrefab);
  engine::GameObject* list = engine::GameObject::Create("List");
  // The row prefab is a callable that builds a row under the object it is given, so a plain object
  // can stand in for the list.
  InvaderDisplayItem* item = panel->_invaderReportItemPrefab(*list);
  ASSERT_NE(item, nullptr);
  ASSERT_FALSE(item->_displays.empty());
  using Info = ShopContentDisplay::InformationType;
  for (const Info kind : {Info::Resource, Info::Worker, Info::DinoEgg, Info::Pet}) {
    // The same display is set up again for each kind, so a size left behind by the kind before
    // would show up as well.
    ShopContentDisplay* display = item->_displays.front().Get();
    ASSERT_NE(display, nullptr);
    display->Setup(1, 0, kind, nullptr, nullptr, true, ShopContentDisplay::Style::One);
    const engine::RectTransform* icon = engine::RectTransform::Of(display->gameObject());
    EXPECT_LE(icon->sizeDelta.y, layout.rowHeight) << static_cast<int>(kind);
    // Measures from the row's middle to the icon's farther edge, up or down. With the row height
    // of 70 the limit is 35: an icon 60 high may be shifted by 5, reaching 35, but not by 6, which
    // reaches 36.
    EXPECT_LE(std::abs(icon->anchoredPosition.y) + icon->sizeDelta.y / 2, layout.rowHeight / 2)
        << static_cast<int>(kind);
  }
}

// The report as the scene builds it: a won fight shows its reward rows, a lost one, paid nothing,
// says so where the rows would stand instead of leaving the area empty.
TEST_F(BattleReportTemplatesPanelTest, ALostFightsReportSaysThereIsNoRewardWhereTheRowsWouldBe) {
  ASSERT_TRUE(engine::Localization::LoadTableText("Key,English\nCode,en\nno_reward,NOTHING WON\n"));
  // The object starts inactive, so the panel is put together completely before it first wakes.
  engine::GameObject* root = engine::GameObject::Create("Report", nullptr, false);
  Battle_Report_Templates::BuildReportPanel(*root);
  root->SetActive(true);
  StepFrames(1);
  auto* panel = root->GetComponent<AutoBattlerReportPanel>();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->_hadRewardObject && panel->_notHadRewardObject);
  const engine::Text* none = panel->_notHadRewardObject->GetComponentInChildren<engine::Text>(true);
  ASSERT_NE(none, nullptr);
  // The lost fight stands between two won ones, so the same panel has to switch in both directions
  // and not merely start out right.
  struct Case {
    const char* name;
    std::vector<AutoBattlerReportPanel::RewardData> rewards;
    bool hasRewards;
  } cases[] = {{"won", {{CurrencyType::Gem, 5, "", ""}}, true},
               {"lost", {}, false},
               {"won again", {{CurrencyType::Gem, 2, "", ""}}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    panel->Setup(c.rewards, {}, {});
    StepFrames(1);
    EXPECT_EQ(panel->_hadRewardObject->ActiveInHierarchy(), c.hasRewards);
    // Exactly one of the two objects shows at a time. The ad button goes with the rewards, so it
    // is hidden when nothing was paid.
    EXPECT_EQ(panel->_notHadRewardObject->ActiveInHierarchy(), !c.hasRewards);
    EXPECT_EQ(panel->_adButton->gameObject().ActiveInHierarchy(), c.hasRewards);
    EXPECT_EQ(none->text(), "NOTHING WON");
    // Each showing is ended by the okay button, and a frame passes before the next Setup.
    panel->OnOkayButtonTap();
    StepFrames(1);
  }
}

// A layout the panel could not be built from names the JSON path of its fault.
TEST(BattleReportTemplatesTest, AFaultyLayoutNamesItsPath) {
  const std::string text = DefaultText();
  // Both portrait lists hold 12, so the first pattern runs on to the "textFontSize" key on the
  // next line to pick out the permanent list. A shorter pattern could match the other list first.
  struct Case {
    std::string from, to, path;
  } cases[] = {
      {R"("count": 12, "columns": 6, "size": 80},
  "textFontSize")",
       R"("count": 0, "columns": 6, "size": 80},
  "textFontSize")",
       "$.permanentDead.count"},
      {R"("dead": {"area": {"x": 0, "y": 0, "width": 780)", R"("dead": {"area": {"x": 0, "y": 0, "width": 0)",
       "$.dead.area"},
      {R"("rowHeight": 70)", R"("rowHeight": -1)", "$.rowHeight"},
      {R"("rowIcons": 3)", R"("rowIcons": 0)", "$.rowIcons"},
      {R"("rowSprite": "report_row")", R"("rowSprite": "")", "$.rowSprite"},
      {R"("noAdButton": {"x": 190, "y": 470, "width": 360)", R"("noAdButton": {"x": 190, "y": 470, "width": 0)",
       "$.noAdButton"},
      {R"("titleFontSize": 60)", R"("titleFontSize": "big")", "titleFontSize"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Battle_Report_Templates::Layout layout;
    std::string error;
    EXPECT_FALSE(Battle_Report_Templates::Read(Replaced(text, c.from, c.to), layout, error));
    // The path may stand anywhere in the message here, since the wrong type in the last case is
    // looked for by its bare key, without the leading "$.".
    EXPECT_NE(error.find(c.path), std::string::npos) << error;
  }
  Battle_Report_Templates::Layout layout;
  std::string error;
  // A fault in the file itself is named by the file's path, at the start of the message.
  EXPECT_FALSE(Battle_Report_Templates::ReadFile("/nonexistent/report.json", layout, error));
  EXPECT_EQ(error.rfind("/nonexistent/report.json", 0), 0u) << error;
}

}  // namespace
}  // namespace thornveil
