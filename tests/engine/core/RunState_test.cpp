#include "engine/core/RunState.hpp"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/RunValue.hpp"

namespace thornveil::engine {
namespace {

// Run values as a game class declares them, each with a first value that is not the type's
// default, so a reset to T{} would not pass for a reset to the declared value.
struct Flags {
  static inline RunValue<bool> isUsing = true;
  static inline RunValue<int> sessionTime = 7;
  static inline RunValue<float> speed = 1.5f;
  static inline RunValue<const char*> name = "first";
  static inline RunValue<std::vector<std::string>> groups{std::vector<std::string>{"a"}};
  static inline RunValue<std::function<int()>> hook{[] { return 3; }};
};

TEST(RunState, ResetAllPutsEveryRegisteredValueBackToItsDeclaredValue) {
  Flags::isUsing = false;
  Flags::sessionTime += 5;
  ++Flags::sessionTime;
  Flags::speed = 0.0f;
  Flags::name = "changed";
  Flags::groups->push_back("b");
  Flags::hook = nullptr;
  ASSERT_EQ(Flags::sessionTime, 13);
  ASSERT_FALSE(Flags::hook);

  RunState::ResetAll();

  EXPECT_TRUE(Flags::isUsing);
  EXPECT_EQ(Flags::sessionTime, 7);
  EXPECT_EQ(Flags::speed, 1.5f);
  EXPECT_STREQ(Flags::name, "first");
  EXPECT_EQ(Flags::groups.Get(), std::vector<std::string>{"a"});
  ASSERT_TRUE(Flags::hook);
  EXPECT_EQ(Flags::hook(), 3);
}

// A value added later (a function-local one built on first use) is reset by the same call,
// with nothing else to list.
TEST(RunState, AValueRegisteredLaterIsResetByTheSameCall) {
  auto& late = []() -> RunValue<int>& {
    static RunValue<int> v = 40;
    return v;
  }();
  late = 41;
  RunState::ResetAll();
  EXPECT_EQ(late, 40);
}

TEST(ScopedRunValue, PutsBackWhatTheValueHeldBeforeNotItsFirstValue) {
  Flags::sessionTime = 20;
  {
    ScopedRunValue<int> scope(Flags::sessionTime, 99);
    EXPECT_EQ(Flags::sessionTime, 99);
  }
  EXPECT_EQ(Flags::sessionTime, 20);
}

}  // namespace
}  // namespace thornveil::engine
