/*
 * Checks where the sound listener moves: a map tap gives its x and z, and the camera's
 * orthographic size gives its height. Taps, zooms and the world start arrive as separate events,
 * and Where() reads the resulting position.
 */
#include "game/presentation/audio/Audio_Follow_Camera.hpp"

#include <gtest/gtest.h>

#include "engine/input/Input.hpp"
#include "engine/render/TouchCamera.hpp"
#include "game/presentation/input/Touch_Tap.hpp"
#include "game/world/World_Controller.hpp"
#include "tests/game/presentation/Sound_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;

// Effects sit at 100 - size; the listener rides 15 above them.
class ListenerTest : public testing::SoundTest {
 protected:
  ListenerTest() {
    touch_ = camera_->gameObject().AddComponent<TouchCamera>();
    // The object stays inactive until _touchCamera is assigned, so its enable step already has the
    // camera.
    auto* o = GameObject::Create("AudioListener", nullptr, false);
    o->transform().SetPosition({2, 0, 3});
    o->AddComponent<AudioListener>();
    follow_ = o->AddComponent<Audio_Follow_Camera>();
    follow_->_touchCamera = touch_;
    o->SetActive(true);
  }
  glm::vec3 Where() const { return follow_->transform().Position(); }

  TouchCamera* touch_ = nullptr;
  Audio_Follow_Camera* follow_ = nullptr;
};

TEST_F(ListenerTest, ATapOnTheMapPutsTheListenerOverTheTappedPoint) {
  Touch_Tap::onAnyTap.Raise({6, 80, -4});
  // The tap's own height of 80 is ignored; a size of 17 puts the listener at 98.
  EXPECT_EQ(Where(), glm::vec3(6, 100 - 17 + 15, -4));
}

TEST_F(ListenerTest, AZoomKeepsThePlaceAndMovesTheHeight) {
  Touch_Tap::onAnyTap.Raise({6, 80, -4});
  camera_->orthographicSize = 30.0f;
  touch_->onZoom.Raise(30.0f);
  EXPECT_EQ(Where(), glm::vec3(6, 100 - 30 + 15, -4));
}

TEST_F(ListenerTest, ThePlayersWheelZoomMovesTheListener) {
  camera_->orthographicSize = 17.0f;
  touch_->minZoom = 8.0f;
  touch_->SetMaxZoom(38.0f);
  // The scroll goes through TouchCamera itself instead of a hand-raised onZoom, with limits that
  // leave room on both sides of 17.
  Input::InjectScroll(-3.0f);
  StepFrames(2);
  ASSERT_NE(camera_->orthographicSize, 17.0f) << "the wheel zoomed";
  EXPECT_FLOAT_EQ(Where().y, 100 - camera_->orthographicSize + 15);
  EXPECT_FLOAT_EQ(Where().x, 2.0f);
  EXPECT_FLOAT_EQ(Where().z, 3.0f);
}

TEST_F(ListenerTest, TheWorldStartSetsTheHeightFromTheCurrentZoom) {
  camera_->orthographicSize = 20.0f;
  World_Controller::onInit().Raise();
  EXPECT_EQ(Where(), glm::vec3(2, 100 - 20 + 15, 3));
}

TEST_F(ListenerTest, WithoutTheEffectPlayerTheListenerStaysAndAfterItsEndNothingIsHeard) {
  SFX_Controller::Instance.Reset();
  Touch_Tap::onAnyTap.Raise({6, 80, -4});
  EXPECT_EQ(Where(), glm::vec3(2, 0, 3));
  // The effect player is put back so that its absence cannot hide a handler that outlived the
  // listener.
  SFX_Controller::Instance.Claim(sfx_);
  Destroy(&follow_->gameObject());
  StepFrames(1);
  Touch_Tap::onAnyTap.Raise({6, 80, -4});
  touch_->onZoom.Raise(20.0f);
  World_Controller::onInit().Raise();
  // Getting here is the check: a leftover subscription would have called into the destroyed
  // component.
  SUCCEED() << "no listener left to call";
}

}  // namespace
}  // namespace thornveil
