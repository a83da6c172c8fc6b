/*
 * Builds the game's number-to-name layer table and hands it to the engine, logging an error if the
 * engine turns it down.
 */
#include "game/data/Game_Layers.hpp"

#include "engine/log/Log.hpp"
#include "game/data/SettingConst.hpp"

namespace thornveil {

const std::vector<engine::LayerName>& Game_Layers::Table() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<engine::LayerName> table = {
      {UI, "UI"},
      {SettingConst::LAYER_TREES, "Trees"},
      {SettingConst::LAYER_DETECT, "Detect"},
      {SettingConst::LAYER_WORLD_BUBBLE, "WorldBubble"},
      {SettingConst::LAYER_WORLD_UNIT, SettingConst::LAYERMASK_WORLD_UNIT_STRING},
      {SettingConst::LAYER_BLOCK_REPLENISH, "BlockReplenish"},
      {SettingConst::LAYER_KING, "King"},
      {SettingConst::LAYER_BEAST, "Beast"},
      {SettingConst::LAYER_BLOCK_GOD_POWER, "BlockGodPower"},
      {FOG_HOLE, "FogHole"},
      {FOG_TILE, "FogTile"},
  };
  return table;
}

// A refusal is only logged, so the caller carries on and gets no result to test.
void Game_Layers::Register() {
  // The table is fixed at build time; a refusal means it clashes with the engine's layers.
  if (!engine::Layers::Register(Table())) engine::Log::Error("Game_Layers: the engine refused the game's layer table");
}

}  // namespace thornveil
