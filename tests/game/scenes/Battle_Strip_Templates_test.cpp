/*
 * Covers the strip of hearts and buttons, the stage banner and the battle's ending, from their
 * shared layout to their behaviour on screen. The plain tests read the game's file, feed Read
 * faulty texts and try the count rules on hand-made layouts. The scene tests create the main
 * camera, build everything from the layout and reach the three panels through their static
 * instances. The last one steps time along the panels' own timers to see them fade, go inactive
 * and return.
 */
#include "game/scenes/Battle_Strip_Templates.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/assets/AssetFolder.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/CanvasGroup.hpp"
#include "game/autobattler/AutoBattlerButtonsPanel.hpp"
#include "game/autobattler/AutoBattlerEnding.hpp"
#include "game/autobattler/AutoBattlerInformationsPanel.hpp"
#include "tests/support/Shipped_Animator.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using Layout = Battle_Strip_Templates;

// A fault is recorded but does not stop the caller, which then goes on with whatever layout was
// left.
Layout GameLayout() {
  Layout layout;
  std::string error;
  EXPECT_TRUE(Layout::ReadFile(Layout::DefaultPath(), layout, error)) << error;
  return layout;
}

TEST(Battle_Strip_TemplatesTest, TheGamesLayoutReadsAndPassesTheChecks) {
  const Layout layout = GameLayout();
  EXPECT_GE(Layout::LargestLaunchLife(), 3) << "the training ground's three lives at least";
  EXPECT_TRUE(Layout::CheckLayout().empty());
  EXPECT_EQ(layout.ending.fadeSprite, "fade_black");
  // The copy of the unit has to sort above the fade, or the dark would cover it.
  EXPECT_GT(layout.ending.unitSortingOrder, layout.ending.fadeSortingOrder);
}

TEST(Battle_Strip_TemplatesTest, AFaultNamesItsJsonPath) {
  const std::string box = R"({"x": 0, "y": 0, "width": 10, "height": 10})";
  const std::string strip = R"({"exit": )" + box + R"(, "hearts": [)" + box + ", " + box + "]}";
  // The sound text has no banner part and still reads, so a banner may be left out. The case with
  // the negative wait supplies one of its own.
  auto text = [&](const std::string& stripPart, const std::string& ending) {
    return R"({"strip": )" + stripPart + R"(, "ending": )" + ending + "}";
  };
  const std::string ending = R"({"fadeSprite": "fade_black", "fadeSortingOrder": 1, "unitSortingOrder": 2})";
  Layout layout;
  std::string error;
  ASSERT_TRUE(Layout::Read(text(strip, ending), layout, error)) << error;
  // Equal sorting orders are refused too: the case with 2 and 2 fails because the unit must be
  // strictly above the fade. A time scale of 0 is refused as well, as time would stand still in
  // that phase.
  struct Case {
    const char* name;
    std::string text;
    const char* path;
  } cases[] = {
      {"not JSON", "{", "$"},
      {"a heart of no size",
       text(R"({"hearts": [)" + box + R"(, {"x": 0, "y": 0, "width": 0, "height": 10}]})", ending),
       "$.strip.hearts[1]: not a box"},
      {"no fade picture", text(strip, R"({"fadeSprite": "", "fadeSortingOrder": 1, "unitSortingOrder": 2})"),
       "$.ending.fadeSprite: no picture"},
      {"the copy under the fade",
       text(strip, R"({"fadeSprite": "fade_black", "fadeSortingOrder": 2, "unitSortingOrder": 2})"),
       "$.ending.unitSortingOrder: not above"},
      {"a stopped ending",
       text(strip, R"({"fadeSprite": "f", "fadeSortingOrder": 1, "unitSortingOrder": 2, "timeScaleZoomInPhase": 0})"),
       "$.ending: a time scale"},
      {"a negative wait", R"({"banner": {"moveTimer": -1}, "ending": )" + ending + "}",
       "$.banner.moveTimer: not 0 or more"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Layout out;
    EXPECT_FALSE(Layout::Read(c.text, out, error));
    EXPECT_EQ(error.rfind(c.path, 0), 0u) << error;
  }
  EXPECT_FALSE(Layout::ReadFile("/nonexistent/strip.json", layout, error));
  EXPECT_EQ(error.rfind("/nonexistent/strip.json: ", 0), 0u) << error;
}

TEST(Battle_Strip_TemplatesTest, TheCheckWantsAHeartPerLaunchLifeAndThreeBannerMarkers) {
  // Hearts are measured against the largest launch life, markers against a fixed three. With a
  // life of 3, two hearts fail although five markers are plenty. When both are short, both faults
  // are reported, the hearts first.
  struct Case {
    const char* name;
    std::size_t hearts, markers;
    int largestLife;
    std::vector<std::string> failedAt;
  } cases[] = {
      {"enough of both", 3, 3, 3, {}},
      {"a heart short", 2, 5, 3, {"$.strip.hearts"}},
      {"two markers", 5, 2, 3, {"$.banner.markers"}},
      {"both short", 0, 0, 1, {"$.strip.hearts", "$.banner.markers"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Layout layout;
    // Only the counts matter here; the added boxes and markers keep their default values.
    layout.strip.hearts.resize(c.hearts);
    layout.banner.markers.resize(c.markers);
    std::vector<std::string> at;
    // Cuts each message at its first colon, so "$.strip.hearts: ..." becomes "$.strip.hearts" and
    // the wording after it is free to change.
    for (const std::string& fault : Layout::Faults(layout, c.largestLife))
      at.push_back(fault.substr(0, fault.find(':')));
    EXPECT_EQ(at, c.failedAt);
  }
}

class StripSceneTest : public testing::EngineTest {};

TEST_F(StripSceneTest, TheSceneGetsTheStripTheBannerAndAnEndingWhoseCopyDrawsOverTheDark) {
  // The camera has to exist before Build, because the ending's fade is hung under it.
  Camera* camera = CreateMainCamera(17.0f, 1080, 1920);
  Layout::Build();
  StepFrames(1);
  const Layout layout = GameLayout();
  AutoBattlerButtonsPanel* strip = AutoBattlerButtonsPanel::Instance.Get();
  ASSERT_NE(strip, nullptr);
  // One heart object is made for each box in the layout, so the file alone decides how many lives
  // can be shown.
  EXPECT_EQ(strip->_lifeObjects.size(), layout.strip.hearts.size());
  EXPECT_TRUE(strip->_exitButton && strip->_traningGroudReadyButton && strip->_timerText && strip->_knockbackToggle);
  AutoBattlerInformationsPanel* banner = AutoBattlerInformationsPanel::Instance.Get();
  ASSERT_NE(banner, nullptr);
  EXPECT_EQ(banner->_stageObjects.size(), layout.banner.markers.size());
  EXPECT_FALSE(banner->_panelObject->ActiveSelf()) << "shown only for a match of several stages";
  AutoBattlerEnding* ending = AutoBattlerEnding::Instance.Get();
  ASSERT_NE(ending, nullptr);
  ASSERT_TRUE(ending->_screenFadeRenderer && ending->_unitRenderer && ending->_unitObject);
  EXPECT_EQ(ending->_screenFadeRenderer->spriteKey, "fade_black");
  EXPECT_EQ(ending->_screenFadeRenderer->gameObject().Parent(), &camera->gameObject()) << "it follows the camera";
  // The fade starts inactive, so the scene is not dark before an ending plays.
  EXPECT_FALSE(ending->_screenFadeRenderer->gameObject().ActiveSelf());
  EXPECT_GT(ending->_unitRenderer->sortingOrder, ending->_screenFadeRenderer->sortingOrder);
}

TEST_F(StripSceneTest, TheStripAndTheBannerLeaveClearAndUntappableAndComeBackWhole) {
  // The panels' controller as the game ships it.
  testing::TempFolder assets;
  // The controller is registered before Build so that the panels can find it when they are made.
  // The temporary folder is declared at the top of the test and lives until its end.
  ASSERT_TRUE(testing::RegisterShippedAnimator(assets, "anim_ui_panel.json"));
  CreateMainCamera(17.0f, 1080, 1920);
  Layout::Build();
  StepFrames(1);
  AutoBattlerButtonsPanel* strip = AutoBattlerButtonsPanel::Instance.Get();
  AutoBattlerInformationsPanel* banner = AutoBattlerInformationsPanel::Instance.Get();
  ASSERT_TRUE(strip && banner && strip->_exitButton);
  GameObject& panel = *strip->_panelObject;
  Button& exit = *strip->_exitButton;

  strip->ShowPanel(false);
  // Stops 0.1 seconds before the strip is put away. The panel is still active at that moment, so
  // the zero alpha below comes from the animation and not from the object being switched off.
  StepSeconds(AutoBattlerButtonsPanel::SHOW_HIDE_ANIMATE_TIMER - 0.1);
  ASSERT_TRUE(panel.ActiveSelf());
  EXPECT_EQ(CanvasGroup::EffectiveAlpha(panel), 0.0f) << "gone from sight before the strip is put away";
  EXPECT_EQ(CanvasGroup::EffectiveAlpha(exit.gameObject()), 0.0f);
  EXPECT_FALSE(exit.IsInteractable()) << "no way out while the fight runs";
  // Being invisible does not by itself stop a tap, so interaction and raycasts are checked apart
  // from the alpha.
  EXPECT_FALSE(CanvasGroup::BlocksRaycasts(exit.gameObject()));
  strip->ShowPanel(true);
  // Showing has to undo all three: the alpha, the interaction and the raycasts, on the panel and
  // on the button inside it.
  StepSeconds(0.5);
  EXPECT_EQ(CanvasGroup::EffectiveAlpha(panel), 1.0f);
  EXPECT_EQ(CanvasGroup::EffectiveAlpha(exit.gameObject()), 1.0f);
  EXPECT_TRUE(exit.IsInteractable());
  EXPECT_TRUE(CanvasGroup::BlocksRaycasts(exit.gameObject()));

  // A banner fades out; the next one, and a stage's win, show it whole again.
  GameObject& board = *banner->_panelObject;
  // The banner goes through these waits one after another, so their sum is the moment its fade
  // begins.
  const float toFade = banner->_delayToShowStage + banner->_delayToBetweenStage + banner->_delayToCurrentStage +
                       banner->_delayToRoundHint + banner->_delayToClose;
  // The second round starts from the zero alpha the first one left behind, which is what could
  // keep a new banner invisible.
  for (int showing = 0; showing < 2; ++showing) {
    SCOPED_TRACE(showing);
    banner->ShowStage("Moor", "Three fights", 0, 3, {});
    StepSeconds(0.5);
    ASSERT_TRUE(board.ActiveSelf());
    EXPECT_EQ(CanvasGroup::EffectiveAlpha(board), 1.0f);
    // Half a second has already passed, so this lands 0.1 seconds before the fade timer ends. If
    // the waits made 4 seconds and the fade 1, the clock would stand at 4.9; the 0.2 below carries
    // it to 5.1, past the end at 5.
    StepSeconds(toFade - 0.5 + banner->_fadeOutTimer - 0.1);
    ASSERT_TRUE(board.ActiveSelf());
    EXPECT_EQ(CanvasGroup::EffectiveAlpha(board), 0.0f);
    StepSeconds(0.2);
    EXPECT_FALSE(board.ActiveSelf());
  }
  // The board is faded out and inactive at this point. A single frame is stepped, so the win must
  // restore the full alpha at once instead of fading in.
  banner->StageClear();
  StepFrames(1);
  EXPECT_EQ(CanvasGroup::EffectiveAlpha(board), 1.0f) << "the win shows at once";
}

}  // namespace
}  // namespace thornveil
