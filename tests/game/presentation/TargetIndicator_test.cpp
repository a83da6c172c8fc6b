/*
 * Tests the arrows at the screen edge that point to things out of view: where they sit, how they
 * turn, and when they come and go. The controller makes an arrow from a template, either through a
 * direct AddIndicator call or in answer to visibility and boss events. The placement tests work
 * backwards, turning a wanted screen point into a world position for the target. Most checks need
 * a frame step first, because arrows are updated and removed as frames run.
 */
#include "game/presentation/hud/TargetIndicator.hpp"

#include <gtest/gtest.h>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Visibility.hpp"
#include "game/beasts/Beast.hpp"
#include "game/beasts/BossController.hpp"
#include "game/museum/Museum.hpp"
#include "game/presentation/cutscenes/Cutscene.hpp"
#include "game/presentation/hud/TargetIndicatorController.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using Type = Sorting_Group_Auto_Turn_On_Off::Type;

// Screen and canvas 1000 x 2000 at scale 1: the usable area is 1000 x 1680 from the bottom,
// its centre M is 500 px across and 840 px up (1160 px down from the top).
class IndicatorTest : public testing::EngineTest {
 protected:
  IndicatorTest() {
    // Attached before the scene is built and detached in the destructor, which runs while the base
    // fixture's engine still exists.
    Visibility::Attach(*engine_);
    Canvas::SetScreenSize({1000, 2000});
    GameObject* camObj = engine_->CreateObject("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->transform().SetPosition({0, 30, 0});
    cam_ = camObj->AddComponent<Camera>();
    // Half the view height is 10 units over 1000 px, so one unit is 100 px and the view reaches 5
    // units to each side. A target at x 30 is therefore well out of sight.
    cam_->orthographicSize = 10;
    cam_->SetPixelSize(1000, 2000);
    canvas_ = engine_->CreateObject("Canvas")->AddComponent<Canvas>();
    // A bare indicator without picture parts is enough for tests that read only position and
    // rotation.
    TemplateLibrary::Register("arrow_king", [](GameObject& root) {
      root.AddComponent<TargetIndicator>();
    });
    controller_ = engine_->CreateObject("Indicators")->AddComponent<TargetIndicatorController>();
    controller_->_canvas = canvas_;
    controller_->_kingIndicator = std::make_shared<Template>(Template{"arrow_king", nullptr});
    controller_->_bossIndicator = controller_->_kingIndicator;
    StepFrames(1);
  }
  ~IndicatorTest() override { Visibility::Detach(*engine_); }
  // A world point seen at a screen point (pixels from the top-left corner).
  glm::vec3 WorldAt(glm::vec2 screen) const { return cam_->ScreenToWorldPoint({screen.x, screen.y, 30}); }
  GameObject* Target(glm::vec3 at) {
    GameObject* o = engine_->CreateObject("Throne");
    o->transform().SetPosition(at);
    return o;
  }
  // Steps one frame so that the new arrow has been placed, then returns the last in the list, or
  // null when none was made.
  TargetIndicator* Arrow(GameObject* target) {
    controller_->AddIndicator(target, Type::kingThrone);
    StepFrames(1);
    auto arrows = controller_->Indicators();
    return arrows.empty() ? nullptr : arrows.back();
  }

  Camera* cam_;
  Canvas* canvas_;
  TargetIndicatorController* controller_;
};

TEST_F(IndicatorTest, ArrowsSitOnTheInsetEdgeAndTurnTowardsTheirTargets) {
  struct Case {
    const char* name;
    glm::vec2 targetScreen;  // from the top-left corner
    // The edge lies 20 px inside the usable area: right 1000 - 20 = 980, bottom 2000 - 20 = 1980,
    // top 2000 - 1680 + 20 = 340.
    glm::vec2 arrow;         // from the top-left corner
    // Zero points up and the angle grows counter-clockwise, so left is 90 and right is -90.
    float rotation;
  } cases[] = {
      {"right", {3000, 1160}, {980, 1160}, -90.0f},
      {"left", {-2000, 1160}, {20, 1160}, 90.0f},
      {"above, under the HUD band", {500, -5000}, {500, 340}, 0.0f},
      {"below", {500, 9000}, {500, 1980}, 180.0f},
      // Up and right at 45 degrees: the side edge (480 px away) comes before the top one (820 px).
      {"up-right", {1500, 160}, {980, 680}, -45.0f},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    TargetIndicator* arrow = Arrow(Target(WorldAt(c.targetScreen)));
    ASSERT_NE(arrow, nullptr);
    EXPECT_NEAR(arrow->ScreenPosition().x, c.arrow.x, 0.01f);
    EXPECT_NEAR(arrow->ScreenPosition().y, c.arrow.y, 0.01f);
    EXPECT_NEAR(arrow->Rotation(), c.rotation, 0.01f);
    // Clears the list between rows, so that each row starts without the arrow of the one before.
    controller_->RemoveAllIndicator();
    StepFrames(1);
  }
}

TEST_F(IndicatorTest, ATargetBehindTheCameraPointsTheOtherWay) {
  glm::vec3 right = WorldAt({3000, 1160});
  // Same x and z as a target on the right, but at y 80, which is 50 above the camera at 30. The
  // arrow must land left of the centre at 500.
  TargetIndicator* arrow = Arrow(Target({right.x, 80.0f, right.z}));
  ASSERT_NE(arrow, nullptr);
  EXPECT_LT(arrow->ScreenPosition().x, 500.0f);
}

TEST_F(IndicatorTest, ATargetAtTheVeryCentreHidesItsArrowInsteadOfDividingByZero) {
  // Hiding acts on a child object of the arrow, which the bare template lacks, so this test
  // registers one that has it.
  TemplateLibrary::Register("arrow_parts", [](GameObject& root) {
    auto* arrow = root.AddComponent<TargetIndicator>();
    GameObject* part = GameObject::Create("Arrow", &root);
    arrow->_indicatorRectTransform = RectTransform::Of(*part);
  });
  controller_->_kingIndicator = std::make_shared<Template>(Template{"arrow_parts", nullptr});
  // This is the centre of the usable area, so the direction from centre to target has length zero.
  GameObject* target = Target(WorldAt({500, 1160}));
  TargetIndicator* arrow = Arrow(target);
  ASSERT_NE(arrow, nullptr);
  EXPECT_FALSE(arrow->_indicatorRectTransform->gameObject().ActiveSelf());
  // Once there is a direction again, the next frame must show the same arrow, placed at the right
  // edge.
  target->transform().SetPosition(WorldAt({4000, 1160}));
  StepFrames(1);
  EXPECT_TRUE(arrow->_indicatorRectTransform->gameObject().ActiveSelf());
  EXPECT_NEAR(arrow->ScreenPosition().x, 980.0f, 0.01f);
}

TEST_F(IndicatorTest, VisibilityReportsAddAndRemoveOneArrowPerTarget) {
  GameObject* throne = Target({30, 0, 0});
  throne->AddComponent<SpriteRenderer>("throne");
  throne->AddComponent<Sorting_Group_Auto_Turn_On_Off>(Type::kingThrone);
  // Moved into view before the first frame runs, so the starting place out of sight is never
  // reported.
  throne->transform().SetPosition({0, 0, 0});
  StepFrames(1);  // seen: no arrow
  EXPECT_TRUE(controller_->Indicators().empty());
  throne->transform().SetPosition({30, 0, 0});
  StepFrames(1);
  ASSERT_EQ(controller_->Indicators().size(), 1u);
  // A further report for a throne that already has its arrow must not add a second one.
  Sorting_Group_Auto_Turn_On_Off::onVisibilityChanged.Raise(Type::kingThrone, true, throne);
  EXPECT_EQ(controller_->Indicators().size(), 1u);
  throne->transform().SetPosition({0, 0, 0});
  StepFrames(2);
  EXPECT_TRUE(controller_->Indicators().empty());
  // With a cutscene running, leaving the view makes no arrow, though the same move made one above.
  Cutscene::isUsing = true;
  throne->transform().SetPosition({30, 0, 0});
  StepFrames(1);
  EXPECT_TRUE(controller_->Indicators().empty());
}

TEST_F(IndicatorTest, ADestroyedTargetLosesItsArrowInTheNextFrame) {
  GameObject* target = Target(WorldAt({3000, 1160}));
  ASSERT_NE(Arrow(target), nullptr);
  // Two frames are allowed: one for the object to go, one for the controller to notice and drop
  // the arrow.
  Destroy(target);
  StepFrames(1);
  StepFrames(1);
  EXPECT_TRUE(controller_->Indicators().empty());
}

TEST_F(IndicatorTest, BossesGetAnArrowOnSpawnBeyondTwelveUnitsAndLoseItWithTheirBeast) {
  // Exactly 12 gets no arrow and 12.01 does, so the limit itself counts as near.
  GameObject* near = Target({12, 0, 0});
  near->AddComponent<Sorting_Group_Auto_Turn_On_Off>(Type::boss);
  GameObject* far = Target({12.01f, 0, 0});
  auto* sprite = far->AddComponent<SpriteRenderer>("boss");
  far->AddComponent<Sorting_Group_Auto_Turn_On_Off>(Type::boss);
  StepFrames(1);
  // The event carries no boss, so the controller has to find the candidates and measure their
  // distance itself.
  BossController::onSpawned.Raise();
  ASSERT_EQ(controller_->Indicators().size(), 1u);
  EXPECT_EQ(controller_->Indicators()[0]->Target(), far);
  auto* beast = engine_->CreateObject("Boss")->AddComponent<Beast>();
  // The beast sits on another object than the arrow's target. Its sprite renderer is the link by
  // which its death finds the right arrow.
  beast->spriteRenderer = sprite;
  Beast::onDead.Raise(beast);
  StepFrames(1);
  EXPECT_TRUE(controller_->Indicators().empty());
}

}  // namespace
}  // namespace thornveil
