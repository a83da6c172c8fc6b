/*
 * Feeds short script texts to Script::Parse and checks both outcomes: a parsed script whose steps
 * carry the command, arguments, numbers and source line, or an empty result with a message in the
 * caller's error string. Most tests walk a table of cases, and SCOPED_TRACE puts the failing row's
 * text in the report. In the tables that mix good and bad lines, the presence of a result is
 * asserted first, because only then may the steps be read.
 */
#include "app/Script.hpp"

#include <gtest/gtest.h>

namespace thornveil::app {
namespace {

TEST(ScriptTest, StoreLinesAnswerOrStartAPurchase) {
  struct Case {
    const char* text;
    bool parses;
    std::vector<std::string> args;
  };
  // The leading number is not part of the arguments. The word after "store" decides how many
  // follow: "buy" needs one more, so "1 store buy" fails, while "confirm" takes none, so "1 store
  // confirm now" fails too.
  const Case cases[] = {
      {"1 store confirm", true, {"confirm"}},
      {"1 store cancel", true, {"cancel"}},
      {"1 store fail", true, {"fail"}},
      {"1 store buy thornveil_gems_500", true, {"buy", "thornveil_gems_500"}},
      {"1 store buy", false, {}},
      {"1 store maybe", false, {}},
      {"1 store confirm now", false, {}},
      {"1 store", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Declared inside the loop so that a message left by an earlier row cannot satisfy the check
    // for this one.
    std::string error;
    auto script = Script::Parse(c.text, error);
    // ASSERT rather than EXPECT: it leaves the test on a mismatch, so the code below never
    // dereferences an empty optional. The rows after a failing one are then not run.
    ASSERT_EQ(script.has_value(), c.parses) << error;
    if (!c.parses) {
      EXPECT_NE(error.find("line 1"), std::string::npos) << error;
      continue;
    }
    ASSERT_EQ(script->steps.size(), 1u);
    EXPECT_EQ(script->steps[0].command, "store");
    EXPECT_EQ(script->steps[0].args, c.args);
  }
}

// A watch names what it looks for: a tag to tap or a path to click, and nothing else.
TEST(ScriptTest, WatchLinesNameATagToTapOrAPathToClick) {
  struct Case {
    const char* text;
    bool parses;
    std::vector<std::string> args;
  };
  // The kind word is kept as the first argument, so a parsed watch has two. "tap" is refused as a
  // kind even with a valid name after it, and "tag A B" fails because a tag is a single word.
  const Case cases[] = {
      {"0 watch tag WisemanWorkerBubble", true, {"tag", "WisemanWorkerBubble"}},
      {"5 watch click HudCanvas/panel_wiseman/Window/WatchAdsButton",
       true,
       {"click", "HudCanvas/panel_wiseman/Window/WatchAdsButton"}},
      {"0 watch tap WisemanWorkerBubble", false, {}},
      {"0 watch tag", false, {}},
      {"0 watch", false, {}},
      {"0 watch tag A B", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    auto script = Script::Parse(c.text, error);
    ASSERT_EQ(script.has_value(), c.parses) << error;
    if (!c.parses) {
      EXPECT_NE(error.find("line 1"), std::string::npos) << error;
      continue;
    }
    ASSERT_EQ(script->steps.size(), 1u);
    EXPECT_EQ(script->steps[0].command, "watch");
    EXPECT_EQ(script->steps[0].args, c.args);
  }
}

// A scroll, a focus and a picture each name one thing: the object to scroll to or put the camera
// over (a scene path, which may hold spaces and '#'), the file to write.
TEST(ScriptTest, ScrollToFocusAndScreenshotTakeOneArgument) {
  struct Case {
    const char* text;
    bool parses;
    // Left empty in rows that must fail; the loop moves on before comparing it.
    const char* command;
    std::vector<std::string> args;
  };
  // The same '#' is read in two ways. After a screenshot's file name, " # the gem section" is
  // dropped as a remark, but in "focus Worker Group #2/WORKER_2  " it stays in the path along with
  // the inner spaces. Only the trailing spaces go, which is why "focus" followed by blanks alone
  // counts as having no argument.
  const Case cases[] = {
      {"5 scrollto HudCanvas/panel_shop/Window/Scroll/Content/GemsHeader",
       true,
       "scrollto",
       {"HudCanvas/panel_shop/Window/Scroll/Content/GemsHeader"}},
      {"6 screenshot out/shop_gems.png", true, "screenshot", {"out/shop_gems.png"}},
      {"6 screenshot out/a.png # the gem section", true, "screenshot", {"out/a.png"}},
      {"5 scrollto", false, "", {}},
      {"6 screenshot", false, "", {}},
      {"6 screenshot a.png b.png", false, "", {}},
      {"5 focus World_Controller/RES_Builder_10_0_14", true, "focus", {"World_Controller/RES_Builder_10_0_14"}},
      {"5 focus Worker Group #2/WORKER_2  ", true, "focus", {"Worker Group #2/WORKER_2"}},
      {"5 focus", false, "", {}},
      {"5 focus   ", false, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    auto script = Script::Parse(c.text, error);
    ASSERT_EQ(script.has_value(), c.parses) << error;
    if (!c.parses) {
      EXPECT_NE(error.find("line 1"), std::string::npos) << error;
      continue;
    }
    ASSERT_EQ(script->steps.size(), 1u);
    EXPECT_EQ(script->steps[0].command, c.command);
    EXPECT_EQ(script->steps[0].args, c.args);
  }
}

// Every number of a step is finite, of its kind and within its bound; a fault names its line,
// whatever good lines come before it.
TEST(ScriptTest, NumbersOutOfTheirRangeAreReportedWithTheirLine) {
  struct Case {
    const char* step;
    const char* message;
  };
  // 1e39 fits a double but is beyond the largest float, about 3.4e38, whereas 1e400 overflows even
  // a double and is reported as no number at all. For scroll and pan the wording depends on the
  // sign: 1e39 gets the "at most" message, -1e39 the "expected a number from" one.
  const Case cases[] = {
      {"tap 1e39 5", "a screen point is at most 100000 pixels, got '1e39'"},
      {"tap 5 100001", "a screen point is at most 100000 pixels"},
      {"tap -1 5", "expected a non-negative number, got '-1'"},
      {"tap 5 inf", "expected a non-negative number, got 'inf'"},
      {"tap 5 1e400", "expected a non-negative number, got '1e400'"},
      {"tap 5x 5", "expected a non-negative number, got '5x'"},
      {"scroll 1e39", "a scroll is at most 1000 steps either way, got '1e39'"},
      {"scroll -1e39", "expected a number from -1000 to 1000, got '-1e39'"},
      {"scroll nan", "expected a number from -1000 to 1000, got 'nan'"},
      {"scroll two", "expected a number from -1000 to 1000, got 'two'"},
      {"pan 1e39 0", "a drag is at most 100000 pixels either way, got '1e39'"},
      {"pan 0 -1e39", "expected a number from -100000 to 100000, got '-1e39'"},
      {"pan 0 -inf", "expected a number from -100000 to 100000, got '-inf'"},
      {"touch 99999999999 5 5 down", "a finger id is at most 9, got '99999999999'"},
      {"touch 1.5 5 5 down", "expected a finger id from 0 to 9, got '1.5'"},
      {"touch -1 5 5 down", "expected a finger id from 0 to 9, got '-1'"},
      {"touch 0 1e39 5 move", "a screen point is at most 100000 pixels, got '1e39'"},
      {"touch 0 5 NaN up", "expected a non-negative number, got 'NaN'"},
      {"pause 1e39", "a duration is at most 10000000 seconds, got '1e39'"},
      {"unfocus -5", "expected a non-negative number, got '-5'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    std::string error;
    auto script = Script::Parse(std::string("# first\n1 key Escape\n\n2 ") + c.step + "\n3 close\n", error);
    EXPECT_FALSE(script.has_value());
    // Searching backwards from position 0 can match only at the very start, so this is a "starts
    // with" check.
    EXPECT_EQ(error.rfind("line 4: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

// Numbers at their bounds pass, and each step carries them read.
TEST(ScriptTest, NumbersWithinTheirRangeAreReadOnce) {
  std::string error;
  auto script = Script::Parse(
      "1 tap 540 960.5\n2 touch 9 0 100000 down\n3 scroll -1000\n4 pan 100000 -100000\n5 pause 10000000\n"
      "6 unfocus 0.25\n7 touch 0 1e3 2e0 up # a lift\n",
      error);
  ASSERT_TRUE(script.has_value()) << error;
  ASSERT_EQ(script->steps.size(), 7u);
  // Exact comparison is fine here, as each value has an exact double form. Words are not among the
  // numbers: "touch 9 0 100000 down" gives 9, 0, 100000, and "1e3 2e0" reads as 1000 and 2.
  const std::vector<std::vector<double>> numbers = {{540, 960.5}, {9, 0, 100000}, {-1000},     {100000, -100000},
                                                    {10000000},   {0.25},         {0, 1000, 2}};
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    SCOPED_TRACE(script->steps[i].command);
    EXPECT_EQ(script->steps[i].numbers, numbers[i]);
    // Lines count from 1 and the text holds one step per line without gaps, so step i sits on line
    // i + 1.
    EXPECT_EQ(script->steps[i].line, static_cast<int>(i) + 1);
  }
}

}  // namespace
// Shutting the open windows names nothing.
TEST(ScriptTest, CloseTakesNoArgument) {
  std::string error;
  auto script = Script::Parse("7 close\n", error);
  ASSERT_TRUE(script.has_value()) << error;
  ASSERT_EQ(script->steps.size(), 1u);
  EXPECT_EQ(script->steps[0].command, "close");
  EXPECT_TRUE(script->steps[0].args.empty());
  // Only the refusal is checked here, so reusing the error string does no harm.
  EXPECT_FALSE(Script::Parse("7 close panel_shop\n", error).has_value());
}

}  // namespace thornveil::app
