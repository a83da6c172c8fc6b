#include "engine/sdk/AdvertPlaceholder.hpp"

#include <gtest/gtest.h>

#include "engine/sdk/AdNetwork.hpp"
#include "engine/ui/Button.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

class AdvertPlaceholderTest : public testing::EngineTest {};

// The countdown runs on real time, so it ends even with the game's time scale at 0; closing
// before its end is closed early.
TEST_F(AdvertPlaceholderTest, TheCountdownsEndPaysAndAnEarlyCloseDoesNot) {
  struct Case {
    double closeAfter;  // negative: never closed
    bool paid;
  };
  for (const Case& c : {Case{-1, true}, Case{2.0, false}}) {
    SCOPED_TRACE(c.closeAfter);
    Engine::Current().SetTimeScale(0.0);
    std::vector<bool> answers;
    AdvertPlaceholder* advert = AdvertPlaceholder::Open([&](bool paid) { answers.push_back(paid); });
    StepSeconds(1.0);
    EXPECT_NEAR(advert->SecondsLeft(), AdNetwork::ADVERT_SECONDS - 1.0, 0.05);
    if (c.closeAfter >= 0) {
      StepSeconds(c.closeAfter - 1.0);
      ASSERT_TRUE(Engine::Current().Click("AdvertPlaceholder/Close"));
    }
    StepSeconds(AdNetwork::ADVERT_SECONDS + 1);
    EXPECT_EQ(answers, std::vector<bool>{c.paid});
    EXPECT_EQ(Engine::Current().Find("AdvertPlaceholder"), nullptr);
  }
}

}  // namespace
}  // namespace thornveil::engine
