/*
 * Checks that culling switches a node's animators and sprites off when it leaves the main camera's
 * view and gives them back as they were. The fixture builds a node whose detector sprite decides
 * visibility; the tests place or move that node, step frames and read the enabled flags. The
 * states to restore are those found on leaving, so a part disabled earlier must still be disabled
 * on return. The part pointers are null until Node has run.
 */
#include "game/world/BaseCulling.hpp"

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Visibility.hpp"
#include "game/world/ResourceCulling.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// A camera that sees x -5..5, z -10..10, and a node whose detector sprite sits on the
// culling's object, with its stage sprites and animators on a child.
class CullingTest : public testing::EngineTest {
 protected:
  // Visibility is attached before the camera and detached again in the destructor. With size 10
  // and a 1000 by 2000 screen, the half width is 10 * 1000 / 2000 = 5.
  CullingTest() {
    Visibility::Attach(*engine_);
    CreateMainCamera(10, 1000, 2000);
  }
  ~CullingTest() override { Visibility::Detach(*engine_); }

  ResourceCulling* Node(glm::vec3 at) {
    node_ = GameObject::Create("Tree");
    node_->transform().SetPosition(at);
    detector_ = node_->AddComponent<SpriteRenderer>("tree_detector");
    auto* look = GameObject::Create("Look", node_);
    stage_ = look->AddComponent<SpriteRenderer>("tree_s0");
    shadow_ = look->AddComponent<SpriteRenderer>("tree_shadow");
    animator_ = look->AddComponent<Animator>();
    sway_ = look->AddComponent<Animator>();
    auto* culling = node_->AddComponent<ResourceCulling>();
    culling->_visibleDetecter = detector_;
    culling->_animator = animator_;
    culling->_additionalAnimators = {sway_};
    // The detector is listed among the sprites to switch, yet culling must skip it: once disabled
    // it could no longer report that the node is back in view.
    culling->_spriteRenderers = {detector_, stage_, shadow_};
    return culling;
  }

  GameObject* node_ = nullptr;
  SpriteRenderer* detector_ = nullptr;
  SpriteRenderer* stage_ = nullptr;
  SpriteRenderer* shadow_ = nullptr;
  Animator* animator_ = nullptr;
  Animator* sway_ = nullptr;
};

TEST_F(CullingTest, LeavingTheViewSwitchesPartsOffAndComingBackRestoresTheirEarlierStates) {
  auto* culling = Node({0, 0, 0});
  shadow_->SetEnabled(false);  // hidden by its own feature before the node left the view
  sway_->SetEnabled(false);
  StepFrames(2);
  ASSERT_FALSE(culling->IsInvisible());

  node_->transform().SetPosition({40, 0, 0});
  StepFrames(1);
  EXPECT_TRUE(culling->IsInvisible());
  EXPECT_TRUE(culling->IsInvisibleFromMainCamera());
  EXPECT_FALSE(animator_->Enabled());
  EXPECT_FALSE(stage_->Enabled());
  EXPECT_TRUE(detector_->Enabled()) << "the detector on the culling's own object must keep being tested";

  node_->transform().SetPosition({0, 0, 0});
  StepFrames(1);
  EXPECT_FALSE(culling->IsInvisible());
  EXPECT_TRUE(animator_->Enabled());
  EXPECT_TRUE(stage_->Enabled());
  EXPECT_FALSE(shadow_->Enabled());
  EXPECT_FALSE(sway_->Enabled());

  // A second round records the states anew.
  shadow_->SetEnabled(true);
  node_->transform().SetPosition({40, 0, 0});
  StepFrames(1);
  EXPECT_FALSE(shadow_->Enabled());
  node_->transform().SetPosition({0, 0, 0});
  StepFrames(1);
  EXPECT_TRUE(shadow_->Enabled());
}

TEST_F(CullingTest, ANodeThatStartsOutOfViewIsSwitchedOffAtOnce) {
  // At x 40 the node is never seen at all, so culling has to act without a change from visible to
  // invisible.
  auto* culling = Node({40, 0, 0});
  StepFrames(2);
  EXPECT_TRUE(culling->IsInvisible());
  EXPECT_FALSE(stage_->Enabled());
  EXPECT_FALSE(animator_->Enabled());
}

TEST_F(CullingTest, TurningOnAnObjectThatIsOnChangesNothing) {
  auto* culling = Node({0, 0, 0});
  StepFrames(2);
  // No switch-off came before this call, so there are no recorded states to give back, and the
  // parts must keep the ones they have.
  culling->VisibleNow();
  EXPECT_TRUE(animator_->Enabled());
  EXPECT_TRUE(stage_->Enabled());
}

}  // namespace
}  // namespace thornveil
