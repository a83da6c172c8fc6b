/*
 * Feeds events into the analytics hub and reads them back through LastEvent and FiredEvents. One
 * test covers the types of the stored parameters, the other the two limits: parameters per event
 * and events kept. The running counter goes on past the second limit.
 */
#include "game/services/Analytics_Hub.hpp"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class AnalyticsHubTest : public testing::EngineTest {};

TEST_F(AnalyticsHubTest, TheSinkKeepsNamesAndTypedParametersOfTheNewestEvents) {
  auto* hub = GameObject::Create("Analytics")->AddComponent<Analytics_Hub>();
  // Adding the component does not register it; Instance is filled by AwakeSetup.
  EXPECT_FALSE(Analytics_Hub::Instance);
  hub->AwakeSetup();
  ASSERT_EQ(Analytics_Hub::Instance.Get(), hub);
  hub->OnFireEvent("iapPanelView", {{"iapId", std::string("IAP_044")}, {"packageName", std::string("thornveil_x")}});
  // The explicit types choose the variant alternative that std::get reads below; std::get with
  // another type would throw.
  hub->OnFireEvent("counted", {{"mapId", std::int64_t{2}}, {"isFirst", true}});
  const auto* view = hub->LastEvent("iapPanelView");
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetString("iapId"), "IAP_044");
  EXPECT_EQ(view->GetString("packageName"), "thornveil_x");
  EXPECT_EQ(view->Find("mapId"), nullptr);
  const auto* counted = hub->LastEvent("counted");
  ASSERT_NE(counted, nullptr);
  EXPECT_EQ(std::get<std::int64_t>(*counted->Find("mapId")), 2);
  EXPECT_TRUE(std::get<bool>(*counted->Find("isFirst")));
  EXPECT_EQ(hub->LastEvent("never"), nullptr);
}

TEST_F(AnalyticsHubTest, ALongSessionKeepsABoundedTailAndAtMostSixParameters) {
  auto* hub = GameObject::Create("Analytics")->AddComponent<Analytics_Hub>();
  std::vector<Analytics_Hub::Param> seven;
  for (int i = 0; i < 7; ++i) seven.push_back({"p" + std::to_string(i), std::int64_t{i}});
  hub->OnFireEvent("wide", seven);
  EXPECT_EQ(hub->LastEvent("wide")->params.size(), Analytics_Hub::MAX_PARAMS);
  // The wide event comes first, then e0 up to e(MAX + 9), so MAX + 11 are fired. The kept tail is
  // e10 to e(MAX + 9), and the wide event has dropped out.
  for (std::size_t i = 0; i < Analytics_Hub::MAX_KEPT_EVENTS + 10; ++i) hub->OnFireEvent("e" + std::to_string(i));
  EXPECT_EQ(hub->FiredEvents().size(), Analytics_Hub::MAX_KEPT_EVENTS);
  EXPECT_EQ(hub->FiredEvents().back().eventName, "e" + std::to_string(Analytics_Hub::MAX_KEPT_EVENTS + 9));
  EXPECT_EQ(hub->LastEvent("wide"), nullptr);
  EXPECT_EQ(hub->firedEventCount, static_cast<int>(Analytics_Hub::MAX_KEPT_EVENTS) + 11);
}

}  // namespace
}  // namespace thornveil
