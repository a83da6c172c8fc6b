/*
 * Hides and shows kinds of objects by changing which layers the game camera draws, and reads the
 * result from its culling mask. Hiding units clears the bubble layer with them, whereas showing
 * units restores the bubbles only on request. A name that matches no layer leaves the mask alone
 * and is logged.
 */
#include "game/presentation/hud/Hider.hpp"

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/render/Layers.hpp"
#include "game/data/Game_Layers.hpp"
#include "game/data/SettingConst.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class HiderTest : public testing::EngineTest {
 protected:
  HiderTest() {
    Game_Layers::Register();
    cam_ = engine_->CreateObject("Main Camera")->AddComponent<Camera>();
    hider_ = engine_->CreateObject("Hider")->AddComponent<Hider>();
    hider_->gameCamera = cam_;
  }
  Camera* cam_;
  Hider* hider_;
};

TEST_F(HiderTest, UnitsTakeTheirBubblesAlongAndComeBackWithThemOnlyWhenAsked) {
  const LayerMask unit = Layers::Mask(SettingConst::LAYER_WORLD_UNIT),
                  bubble = Layers::Mask(SettingConst::LAYER_WORLD_BUBBLE);
  hider_->HideUnit();
  EXPECT_EQ(cam_->cullingMask & (unit | bubble), 0u);
  hider_->ShowUnit(false);
  EXPECT_EQ(cam_->cullingMask & (unit | bubble), unit);
  hider_->ShowBubble();
  // Units are visible at this point, so the toggle hides them. Unlike HideUnit, it leaves the
  // bubble layer as it was.
  hider_->Toggle("WorldUnit");
  EXPECT_EQ(cam_->cullingMask & (unit | bubble), bubble);
  EXPECT_TRUE(cam_->DrawsLayer(Layers::DEFAULT));
}

TEST_F(HiderTest, AnUnknownLayerNameChangesNothingAndIsLogged) {
  LayerMask before = cam_->cullingMask;
  hider_->Hide("NoSuchLayer");
  hider_->Toggle("");
  EXPECT_EQ(cam_->cullingMask, before);
  EXPECT_TRUE(log_->Contains("NoSuchLayer"));
}

}  // namespace
}  // namespace thornveil
