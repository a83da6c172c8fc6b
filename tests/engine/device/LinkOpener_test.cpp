/*
 * Installs a recording opener, then checks for each URL both what Open returns and, at the end,
 * that only the two allowed URLs were recorded, unchanged and in order.
 */
#include "engine/device/LinkOpener.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace thornveil::engine {
namespace {

TEST(LinkOpenerTest, OnlyHttpsAndMailtoLinksReachTheOpenerAsTheyAre) {
  std::vector<std::string> opened;
  LinkOpener::SetOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  struct Case {
    const char* url;
    bool allowed;
  };
  for (Case c : {Case{"https://thornveil.example/terms", true}, Case{"mailto:help@thornveil.example", true},
                 Case{"http://thornveil.example", false}, Case{"file:///etc/passwd", false},
                 Case{"https://x.example/;rm -rf ~", false}, Case{"https://x.example/$(id)\n", false},
                 Case{"javascript:alert(1)", false}, Case{"https://", false}, Case{"", false}})
    EXPECT_EQ(LinkOpener::Open(c.url), c.allowed) << c.url;
  EXPECT_EQ(opened, (std::vector<std::string>{"https://thornveil.example/terms", "mailto:help@thornveil.example"}));
  // The lambda holds a reference to the local vector, so it must not stay installed after this
  // test returns.
  LinkOpener::SetOpener(nullptr);
}

}  // namespace
}  // namespace thornveil::engine
