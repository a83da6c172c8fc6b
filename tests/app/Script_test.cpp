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
    std::string error;
    auto script = Script::Parse(c.text, error);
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
    const char* command;
    std::vector<std::string> args;
  };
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

}  // namespace
// Shutting the open windows names nothing.
TEST(ScriptTest, CloseTakesNoArgument) {
  std::string error;
  auto script = Script::Parse("7 close\n", error);
  ASSERT_TRUE(script.has_value()) << error;
  ASSERT_EQ(script->steps.size(), 1u);
  EXPECT_EQ(script->steps[0].command, "close");
  EXPECT_TRUE(script->steps[0].args.empty());
  EXPECT_FALSE(Script::Parse("7 close panel_shop\n", error).has_value());
}

}  // namespace thornveil::app
