#include "engine/device/Device.hpp"

#include "engine/core/Engine.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

class DeviceTest : public testing::EngineTest {};

TEST_F(DeviceTest, FactsStartAtThePortraitPhoneDefaults) {
  const auto& f = Device::Facts();
  EXPECT_EQ(f.nativeWidth, 1080);
  EXPECT_EQ(f.nativeHeight, 1920);
  EXPECT_GT(f.systemMemoryMB, 0);
  EXPECT_EQ(f.appVersion, THORNVEIL_VERSION);
  // Every build the tests run in is the game as shipped, whatever its optimisation.
  EXPECT_FALSE(f.isDebugBuild);
  EXPECT_FALSE(f.isEditor);
  EXPECT_EQ(Device::ScreenWidth(), 1080);
  EXPECT_EQ(Device::ScreenHeight(), 1920);
  EXPECT_FLOAT_EQ(Device::Aspect(), 1080.0f / 1920.0f);
  EXPECT_EQ(Device::Orientation(), ScreenOrientation::Portrait);
}

TEST_F(DeviceTest, FactsAreSettableAndResetBetweenTests) {
  Device::Facts().systemMemoryMB = 1024;
  Device::Facts().nativeWidth = 720;
  Device::Facts().nativeHeight = 1600;
  EXPECT_EQ(Device::ScreenWidth(), 720);
  EXPECT_FLOAT_EQ(Device::Aspect(), 720.0f / 1600.0f);
  Device::ResetFacts();
  EXPECT_EQ(Device::Facts().systemMemoryMB, 4096);
  EXPECT_EQ(Device::ScreenWidth(), 1080);
}

TEST_F(DeviceTest, ResolutionChangesAreAppliedAndRecorded) {
  Device::SetResolution(540, 960, true);
  Device::SetResolution(720, 1280, false);
  EXPECT_EQ(Device::ScreenWidth(), 720);
  EXPECT_EQ(Device::ScreenHeight(), 1280);
  ASSERT_EQ(Device::ResolutionHistory().size(), 2u);
  EXPECT_EQ(Device::ResolutionHistory()[0].width, 540);
  EXPECT_TRUE(Device::ResolutionHistory()[0].fullScreen);
  EXPECT_FALSE(Device::ResolutionHistory()[1].fullScreen);
}

TEST_F(DeviceTest, FrameRateAndOrientationControls) {
  EXPECT_EQ(Device::TargetFrameRate(), -1);
  Device::SetTargetFrameRate(30);
  EXPECT_EQ(Device::TargetFrameRate(), 30);
  Device::SetOrientation(ScreenOrientation::AutoRotation);
  EXPECT_EQ(Device::Orientation(), ScreenOrientation::AutoRotation);
}

TEST_F(DeviceTest, QuitAsksTheEngineToEnd) {
  EXPECT_FALSE(Device::QuitRequested());
  EXPECT_FALSE(engine_->QuitRequested());
  Device::Quit();
  EXPECT_TRUE(Device::QuitRequested());
  EXPECT_TRUE(engine_->QuitRequested());
}

}  // namespace
}  // namespace thornveil::engine
