/*
 * Checks that layer names and layer numbers agree after the game has registered its layers.
 * Register has to run first, because the later lookups by name read what it set up. Each name in
 * the table is then resolved to a number, and two groups of names are resolved to combined masks.
 */
#include "game/data/Game_Layers.hpp"

#include <gtest/gtest.h>

#include "game/data/SettingConst.hpp"

namespace thornveil {
namespace {

using engine::LayerMask;
using engine::Layers;

// The game's layer constants and the names it registers must name the same layers, since
// features find layers by name and masks by number.
TEST(Game_Layers, RegisteredNamesMatchTheGameLayerConstants) {
  // Nothing below registers a layer, so without this call the names would have no game layers
  // behind them.
  Game_Layers::Register();
  struct Case {
    const char* name;
    int layer;
  } cases[] = {{SettingConst::LAYERMASK_DEFAULT_STRING, SettingConst::LAYER_DEFAULT},
               {SettingConst::LAYERMASK_WORLD_UNIT_STRING, SettingConst::LAYER_WORLD_UNIT},
               {"WorldBubble", SettingConst::LAYER_WORLD_BUBBLE},
               {"UI", Game_Layers::UI},
               {"Trees", SettingConst::LAYER_TREES},
               {"Detect", SettingConst::LAYER_DETECT},
               {"BlockReplenish", SettingConst::LAYER_BLOCK_REPLENISH},
               {"King", SettingConst::LAYER_KING},
               {"Beast", SettingConst::LAYER_BEAST},
               {"BlockGodPower", SettingConst::LAYER_BLOCK_GOD_POWER}};
  for (auto& c : cases) {
    // Adds the layer's name to a failure, which would otherwise show only two numbers.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Layers::NameToLayer(c.name), c.layer);
  }
  // The combined constants are built apart from the names, so renumbering a single layer without
  // updating them fails here.
  EXPECT_EQ(Layers::GetMask({"Detect", "BlockReplenish"}),
            static_cast<LayerMask>(SettingConst::COMBINE_GOD_POWER_LAYERMASK));
  EXPECT_EQ(Layers::GetMask({"Trees", "Detect", "King"}),
            static_cast<LayerMask>(SettingConst::COMBINE_LAYERMASK_EXTINGUISH_FIRE));
}

}  // namespace
}  // namespace thornveil
