/*
 * Clicks a HUD button in a small built scene and checks where the camera goes: it follows the king
 * normally, and under automatic orders it glides to him without following. The throne and the boss
 * stand on opposite sides of the map at x 40 and -40, so the camera's final x shows which one it
 * went to. ForceHide is checked separately, against the on-screen arrows that point at the two.
 */
#include "game/king/BackToKing.hpp"

#include <gtest/gtest.h>

#include "engine/assets/TemplateLibrary.hpp"
#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/ui/Ui.hpp"
#include "game/data/GameSettingData.hpp"
#include "game/king/King.hpp"
#include "game/presentation/camera/Camera_Follow_Target.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/hud/TargetIndicator.hpp"
#include "game/presentation/hud/TargetIndicatorController.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using Type = Sorting_Group_Auto_Turn_On_Off::Type;

class BackToKingTest : public testing::EngineTest {
 protected:
  BackToKingTest() {
    GameObject* camObject = engine_->CreateObject("Main Camera");
    camObject->SetTag("MainCamera");
    camObject->transform().SetPosition({0, 30, 0});
    camObject->AddComponent<Camera>();
    follow_ = camObject->AddComponent<Camera_Follow_Target>();
    // The camera reads the fixture's own settings object, so a test can switch automatic orders on
    // after setup by writing to settings_.
    follow_->settingData = &settings_;
    camObject->AddComponent<Camera_Lerp_To_Target>();
    throne_ = engine_->CreateObject("Throne");
    throne_->transform().SetPosition({40, 0, 40});
    throne_->AddComponent<King>();
    boss_ = engine_->CreateObject("Boss");
    boss_->transform().SetPosition({-40, 0, 40});

    GameObject* canvas = engine_->CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    TemplateLibrary::Register("test_arrow", [](GameObject& root) { root.AddComponent<TargetIndicator>(); });
    arrows_ = engine_->CreateObject("Arrows")->AddComponent<TargetIndicatorController>();
    arrows_->_canvas = canvas->GetComponent<Canvas>();
    // Both arrow kinds share one template, so a test tells them apart by their target.
    arrows_->_kingIndicator = arrows_->_bossIndicator = std::make_shared<Template>(Template{"test_arrow", nullptr});

    // The control is created inactive and switched on once its button is assigned, so nothing that
    // BackToKing does on activation can find btnBackToKing still empty.
    GameObject* control = engine_->CreateObject("BackToKing", canvas, false);
    RectTransform::Of(*control)->Place({1, 1}, {-100, -100}, {150, 100});
    control->AddComponent<Image>();
    auto* button = control->AddComponent<Button>();
    control->AddComponent<BackToKing>()->btnBackToKing = button;
    control->SetActive(true);
    StepFrames(1);
  }
  GameSettingData settings_;
  Camera_Follow_Target* follow_;
  GameObject* throne_;
  GameObject* boss_;
  TargetIndicatorController* arrows_;
};

TEST_F(BackToKingTest, TheHudControlMakesTheCameraFollowTheKing) {
  ASSERT_TRUE(engine_->Click("Canvas/BackToKing"));
  EXPECT_EQ(follow_->Target(), throne_);
  StepSeconds(3);
  glm::vec3 cam = follow_->transform().Position();
  EXPECT_NEAR(cam.x, 40, 1.0f);
}

TEST_F(BackToKingTest, UnderAutomaticOrdersTheControlStillBringsTheKingIntoView) {
  settings_.isAutomaticOrder = true;
  ASSERT_TRUE(engine_->Click("Canvas/BackToKing"));
  EXPECT_EQ(follow_->Target(), nullptr) << "the camera follows nobody under automatic orders";
  // Half a second beyond the glide's length, so the camera has come to rest before its position is
  // read.
  StepSeconds(Camera_Follow_Target::BRING_INTO_VIEW_SECONDS + 0.5f);
  const glm::vec3 cam = follow_->transform().Position();
  EXPECT_NEAR(cam.x, 40, 0.01f);
  EXPECT_NEAR(cam.z, 40 + Camera_Follow_Target::HEIGHT_OFFSET, 0.01f) << "where following would frame the king";
  EXPECT_NEAR(cam.y, 30, 0.01f) << "the glide keeps the camera's height";
}

TEST_F(BackToKingTest, LeavingTheVillageViewTakesOnlyTheKingsArrowAway) {
  arrows_->AddIndicator(throne_, Type::kingThrone);
  arrows_->AddIndicator(boss_, Type::boss);
  StepFrames(1);
  ASSERT_EQ(arrows_->Indicators().size(), 2u);
  BackToKing::Instance->ForceHide();
  StepFrames(1);
  ASSERT_EQ(arrows_->Indicators().size(), 1u);
  EXPECT_EQ(arrows_->Indicators().front()->Target(), boss_);
}

TEST_F(BackToKingTest, WithoutAKingTheControlLeavesTheCameraAlone) {
  // The frame step lets the destruction take effect; before it the king could still be found.
  Destroy(throne_);
  StepFrames(1);
  // Whether the click lands is not asserted; what matters is that the camera has no target
  // afterwards.
  engine_->Click("Canvas/BackToKing");
  EXPECT_EQ(follow_->Target(), nullptr);
  BackToKing::Instance->ForceHide();  // no king, no arrow to take
}

}  // namespace
}  // namespace thornveil
