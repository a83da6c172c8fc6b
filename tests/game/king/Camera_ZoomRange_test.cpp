/*
 * Checks how far the camera may zoom out as the world is explored: minZoom plus the curve's value
 * times zoomRange. SetupZoom writes that limit into the given TouchCamera, taking the explored
 * share either as an argument or from the king's discovery. The curve comes from the first range
 * object in the scene.
 */
#include "game/king/Camera_ZoomRange.hpp"

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/TouchCamera.hpp"
#include "game/king/King.hpp"
#include "game/world/King_Discovery.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class ZoomRangeTest : public testing::EngineTest {
 protected:
  ZoomRangeTest() {
    GameObject* camObject = engine_->CreateObject("Main Camera");
    camObject->AddComponent<Camera>();
    touch_ = camObject->AddComponent<TouchCamera>();
    touch_->minZoom = 8;
    touch_->zoomRange = 30;
    // A value that the formula gives in none of the cases, so an untouched limit is easy to
    // recognise.
    touch_->SetMaxZoom(20);
  }
  TouchCamera* touch_;
};

TEST_F(ZoomRangeTest, TheExploredShareOpensTheZoomOutAlongTheCurveAndTheFirstRangeStays) {
  auto* first = engine_->CreateObject("Range")->AddComponent<Camera_ZoomRange>();
  // Half of the opening comes with the first tenth of the world.
  first->camZoomCurve = AnimationCurve({{0, 0}, {0.1f, 0.5f}, {1, 1}}, true);
  auto* second = engine_->CreateObject("Second")->AddComponent<Camera_ZoomRange>();
  // A flat curve at 1 would give 38 for every share, so the smaller limits below also prove that
  // the first range is in use.
  second->camZoomCurve = AnimationCurve::Linear(0, 1, 1, 1);
  StepFrames(1);
  ASSERT_EQ(Camera_ZoomRange::Instance.Get(), first);

  struct Case {
    float explored, maxZoom;
  } cases[] = {{0.0f, 8}, {0.1f, 23}, {0.55f, 30.5f}, {1.0f, 38}, {1.5f, 38}};
  // At 0.55 the curve is halfway between 0.5 and 1, so the limit is 8 + 0.75 * 30 = 30.5; a share
  // of 1.5 is held at the curve's end, 38.
  for (const Case& c : cases) {
    Camera_ZoomRange::SetupZoom(*touch_, c.explored);
    EXPECT_NEAR(touch_->MaxZoom(), c.maxZoom, 1e-3f) << c.explored;
  }
}

TEST_F(ZoomRangeTest, TheKingsDiscoveryIsTheExploredShareAndWithoutItNothingChanges) {
  engine_->CreateObject("Range")->AddComponent<Camera_ZoomRange>();
  StepFrames(1);
  Camera_ZoomRange::SetupZoom(*touch_);
  EXPECT_EQ(touch_->MaxZoom(), 20) << "no king";

  GameObject* throne = engine_->CreateObject("Throne");
  auto* king = throne->AddComponent<King>();
  // Taking the discovery out leaves a king without one; it is handed back below with its share
  // filled in.
  std::unique_ptr<King_Discovery> discovery = std::move(king->kingDiscovery);
  Camera_ZoomRange::SetupZoom(*touch_);
  EXPECT_EQ(touch_->MaxZoom(), 20) << "a king without his discovery";

  discovery->discoveryPercentage = 0.25f;
  king->kingDiscovery = std::move(discovery);
  Camera_ZoomRange::SetupZoom(*touch_);
  EXPECT_NEAR(touch_->MaxZoom(), 8 + 0.25f * 30, 1e-3f);
}

}  // namespace
}  // namespace thornveil
