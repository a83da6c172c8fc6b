#include "game/presentation/Hider.hpp"

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/render/Layers.hpp"
#include "game/data/SettingConst.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class HiderTest : public testing::EngineTest {
 protected:
  HiderTest() {
    cam_ = engine_->CreateObject("Main Camera")->AddComponent<Camera>();
    hider_ = engine_->CreateObject("Hider")->AddComponent<Hider>();
    hider_->gameCamera = cam_;
  }
  Camera* cam_;
  Hider* hider_;
};

TEST_F(HiderTest, UnitsTakeTheirBubblesAlongAndComeBackWithThemOnlyWhenAsked) {
  const LayerMask unit = Layers::Mask(Layers::WORLD_UNIT), bubble = Layers::Mask(Layers::WORLD_BUBBLE);
  hider_->HideUnit();
  EXPECT_EQ(cam_->cullingMask & (unit | bubble), 0u);
  hider_->ShowUnit(false);
  EXPECT_EQ(cam_->cullingMask & (unit | bubble), unit);
  hider_->ShowBubble();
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

// The game's layer constants and the engine's layer names must name the same layers, since
// features find layers by name and masks by number.
TEST(LayerNames, MatchTheGameLayerConstants) {
  struct Case {
    const char* name;
    int layer;
  } cases[] = {{SettingConst::LAYERMASK_DEFAULT_STRING, SettingConst::LAYER_DEFAULT},
               {SettingConst::LAYERMASK_WORLD_UNIT_STRING, SettingConst::LAYER_WORLD_UNIT},
               {Hider::WORLD_BUBBLE_LAYER_MASK.data(), SettingConst::LAYER_WORLD_BUBBLE},
               {"Trees", SettingConst::LAYER_TREES},
               {"Detect", SettingConst::LAYER_DETECT},
               {"BlockReplenish", SettingConst::LAYER_BLOCK_REPLENISH},
               {"King", SettingConst::LAYER_KING},
               {"Beast", SettingConst::LAYER_BEAST},
               {"BlockGodPower", SettingConst::LAYER_BLOCK_GOD_POWER}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Layers::NameToLayer(c.name), c.layer);
  }
  EXPECT_EQ(Layers::GetMask({"Detect", "BlockReplenish"}), static_cast<LayerMask>(SettingConst::COMBINE_GOD_POWER_LAYERMASK));
}

}  // namespace
}  // namespace thornveil
