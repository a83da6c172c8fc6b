#pragma once
// Which seller's offer the shop's detail panel showed when the player closed it, as its close
// event reports it; the sellers' spawners tell their own kind by it.
// thornveil:record

namespace thornveil::shop_information_panel {

enum class Type : int { None = 0, DoubleSpeedMan = 1, StarterPackMan = 2, BuilderPackMan = 3 };

}  // namespace thornveil::shop_information_panel
