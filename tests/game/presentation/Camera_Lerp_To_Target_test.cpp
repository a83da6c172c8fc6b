/*
 * Checks the camera's moves together on one object: gliding to a point, zooming, following a
 * target and the touch camera they share it with. The moves run over frames and interrupt one
 * another, so the tests start one, step part of its time, then start another, touch the screen or
 * raise a cutscene event. A static battle flag blocks glides and follows unless forced, and pins
 * the touch camera. Zoom sizes are meant for a 9:16 screen and are widened on a narrower one.
 */
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/input/Input.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/TouchCamera.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/data/GameSettingData.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/presentation/camera/Camera_Follow_Target.hpp"
#include "game/presentation/camera/Camera_Lerp_Zoom.hpp"
#include "game/presentation/cutscenes/Cutscene.hpp"
#include "game/presentation/camera/Player_Touch_Camera.hpp"
#include "game/presentation/input/RapidTapFix.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// One camera object carrying the camera, the touch camera and the game's camera moves.
class CameraMovesTest : public testing::EngineTest {
 protected:
  // All moves sit beside the camera they steer. The height of 40 is what later position checks
  // expect to stay unchanged, and the frame at the end lets the components start before a test
  // uses them.
  CameraMovesTest() {
    GameObject* o = engine_->CreateObject("Main Camera");
    o->SetTag("MainCamera");
    o->transform().SetPosition({0, 40, 0});
    cam_ = o->AddComponent<Camera>();
    cam_->orthographicSize = 17;
    touch_ = o->AddComponent<TouchCamera>();
    touch_->SetMaxZoom(30);
    o->AddComponent<Player_Touch_Camera>();
    follow_ = o->AddComponent<Camera_Follow_Target>();
    lerp_ = o->AddComponent<Camera_Lerp_To_Target>();
    zoom_ = o->AddComponent<Camera_Lerp_Zoom>();
    zoom_->m_Camera = cam_;
    target_ = engine_->CreateObject("Worker");
    StepFrames(1);
  }
  glm::vec3 Pos() const { return cam_->transform().Position(); }

  Camera* cam_;
  TouchCamera* touch_;
  Camera_Follow_Target* follow_;
  Camera_Lerp_To_Target* lerp_;
  Camera_Lerp_Zoom* zoom_;
  GameObject* target_;
};

TEST_F(CameraMovesTest, AZeroSecondGlideJumpsAndCallsBackOnce) {
  int calls = 0;
  lerp_->LerpTo({5, 0, 7}, 0.0f, [&] { ++calls; });
  EXPECT_EQ(Pos(), glm::vec3(5, 40, 7));  // the height stays
  EXPECT_EQ(calls, 1);
  StepFrames(10);
  // Ten further frames must not call back again: the finished glide has to let go of its callback.
  EXPECT_EQ(calls, 1);
}

TEST_F(CameraMovesTest, AGlideRunsInGameTimeAndANewOneDropsTheOldCallback) {
  int first = 0, second = 0;
  Debugger::SetGameSpeed(2.0f);
  lerp_->LerpTo({10, 0, 0}, 1.0f, [&] { ++first; });
  // A quarter second at double speed is half of the 1 second glide. The wide range from 2 to 8
  // leaves room for easing.
  StepSeconds(0.25);
  float halfway = Pos().x;
  EXPECT_GT(halfway, 2.0f);
  EXPECT_LT(halfway, 8.0f);
  lerp_->LerpTo({0, 0, 10}, 1.0f, [&] { ++second; });
  StepFrames(1);
  EXPECT_GT(Pos().x, 0.0f);  // the new glide starts where the camera is
  // One real second is two of game time, more than the new glide needs. The first callback stays
  // at 0, since its glide never arrived.
  StepSeconds(1.0);
  EXPECT_EQ(Pos(), glm::vec3(0, 40, 10));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(CameraMovesTest, AFingerDownStopsTheGlideWhereItIsAndClearsTheFollow) {
  int calls = 0;
  lerp_->LerpTo({10, 0, 0}, 1.0f, [&] { ++calls; });
  StepSeconds(0.3);
  // A glide and a follow target are both in place before the touch, which has to end the two
  // together.
  follow_->Follow(target_, false, true);
  Input::InjectTouch(0, {540, 960}, TouchPhase::Began);
  StepFrames(1);
  glm::vec3 stopped = Pos();
  EXPECT_FALSE(lerp_->IsGliding());
  EXPECT_EQ(follow_->Target(), nullptr);
  // Long enough for the glide to have finished, so an unchanged position and no call prove that it
  // was dropped, not paused.
  StepSeconds(2.0);
  EXPECT_EQ(Pos(), stopped);
  EXPECT_EQ(calls, 0);
}

TEST_F(CameraMovesTest, AGlideUnderTheBattleFlagNeedsForce) {
  AutoBattlerController::isWentToAutoBattler = true;
  int calls = 0;
  // Refused outright: the camera stays and the callback is not run either, so a caller cannot
  // count on it under the flag.
  lerp_->LerpTo({3, 0, 3}, 0.0f, [&] { ++calls; });
  EXPECT_EQ(Pos(), glm::vec3(0, 40, 0));
  EXPECT_EQ(calls, 0);
  lerp_->LerpTo({3, 0, 3}, 0.0f, [&] { ++calls; }, true);
  EXPECT_EQ(Pos(), glm::vec3(3, 40, 3));
  EXPECT_EQ(calls, 1);
}

TEST_F(CameraMovesTest, AZoomOnAHalfAspectScreenIsWidenedThenClamped) {
  cam_->SetPixelSize(1000, 2000);  // aspect 0.5
  touch_->SetMaxZoom(19.0f);
  zoom_->Zoom(17, 1.0f);
  // The widened size is held to the touch camera's maximum, so a zoom cannot end outside the range
  // that touch allows.
  StepSeconds(1.1);
  EXPECT_FLOAT_EQ(cam_->orthographicSize, 19.0f);  // 17 x 0.5625 / 0.5 = 19.125, held to 19
  touch_->SetMaxZoom(30.0f);
  zoom_->Zoom(17, 0.0f);
  StepFrames(1);
  EXPECT_FLOAT_EQ(cam_->orthographicSize, 19.125f);
  cam_->SetPixelSize(1080, 1920);  // 9:16 exactly: unchanged
  zoom_->Zoom(12, 0.0f);
  StepFrames(1);
  EXPECT_FLOAT_EQ(cam_->orthographicSize, 12.0f);
}

TEST_F(CameraMovesTest, AReplacedZoomKeepsItsCallbackForTheSecondEnd) {
  int calls = 0;
  zoom_->ZoomWithCallback(20, 1.0f, [&] { ++calls; });
  StepSeconds(0.5);
  zoom_->Zoom(10, 1.0f);
  // The first zoom would have ended at 1.0 s, and it is now 1.1 s. The callback has moved to the
  // replacement, which ends at 1.5 s, unlike a glide, where the new call drops the old callback.
  StepSeconds(0.6);
  EXPECT_EQ(calls, 0);
  StepSeconds(0.5);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(cam_->orthographicSize, 10.0f);
}

TEST_F(CameraMovesTest, FollowRules) {
  GameSettingData settings;
  follow_->settingData = &settings;
  // Automatic order outranks force, whereas the battle flag further down gives way to it.
  settings.isAutomaticOrder = true;
  follow_->Follow(target_, false, true);
  EXPECT_EQ(follow_->Target(), nullptr);  // refused even when forced
  settings.isAutomaticOrder = false;
  settings.isCameraFollowable = false;
  follow_->Follow(target_, false, false);
  EXPECT_EQ(follow_->Target(), nullptr);
  follow_->Follow(target_, true, false);  // an accepted request still follows
  EXPECT_EQ(follow_->Target(), target_);
  follow_->UnfollowTarget();
  AutoBattlerController::isWentToAutoBattler = true;
  follow_->Follow(target_, false, false);
  EXPECT_EQ(follow_->Target(), nullptr);
  follow_->Follow(target_, false, true);
  EXPECT_EQ(follow_->Target(), target_);
}

TEST_F(CameraMovesTest, AFollowWithoutOffsetCentresOneUnitNorthOfTheTarget) {
  target_->transform().SetPosition({4, 0, 6});
  follow_->Follow(target_, false, false);
  // Time for the follow to settle: z ends at 6 + 1 = 7, x matches the target and the height is
  // untouched.
  StepSeconds(5.0);
  EXPECT_NEAR(Pos().x, 4.0f, 1e-3f);
  EXPECT_NEAR(Pos().z, 7.0f, 1e-3f);
  EXPECT_FLOAT_EQ(Pos().y, 40.0f);
}

TEST_F(CameraMovesTest, TheBattleFlagPinsZoomAndPan) {
  AutoBattlerController::isWentToAutoBattler = true;
  cam_->transform().SetPosition({5, 40, 5});
  StepFrames(2);
  // Equal minimum and maximum leave no room to zoom while the flag is up.
  EXPECT_FLOAT_EQ(touch_->minZoom, 18.0f);
  EXPECT_FLOAT_EQ(touch_->MaxZoom(), 18.0f);
  Input::InjectTouch(0, {540, 960}, TouchPhase::Began);
  StepFrames(1);
  Input::InjectTouch(0, {900, 960}, TouchPhase::Moved);
  StepFrames(1);
  EXPECT_EQ(Pos(), glm::vec3(5, 40, 5));  // drags are ignored under the flag
  AutoBattlerController::isWentToAutoBattler = false;
  StepFrames(1);
  // The maximum of 30 set in the fixture must come back once the flag drops, so it has to be
  // remembered while 18 is in force.
  EXPECT_FLOAT_EQ(touch_->MaxZoom(), 30.0f);
}

TEST_F(CameraMovesTest, TheEndOfACutsceneResetsPositionAndZoomThroughItsEvents) {
  cam_->SetPixelSize(1000, 2000);  // narrower than 9:16
  cam_->transform().SetPosition({9, 40, 9});
  // Raised through the static event, with no direct call to the zoom component. At aspect 0.5 the
  // size becomes 25 x 0.5625 / 0.5 = 28.125, still below the maximum of 30.
  Cutscene::onCameraZoom().Raise(25.0f, 0.0f, 0.0f, false);
  StepFrames(1);
  EXPECT_FLOAT_EQ(cam_->orthographicSize, 28.125f);
  Cutscene::onEndCutscene().Raise();
  EXPECT_EQ(Pos(), glm::vec3(0, 40, 1.5f));
  // The initial zoom is kept as the plain 17 and widened only when applied, to 19.125. Storing the
  // widened value would widen it again at the next reset.
  EXPECT_FLOAT_EQ(zoom_->m_InitialCameraZoom(), 17.0f);
  EXPECT_FLOAT_EQ(cam_->orthographicSize, 19.125f);
}

}  // namespace
}  // namespace thornveil
