#pragma once
// How a recruit was hired, as the hire event reports it.
// thornveil:record

namespace thornveil::new_worker_panel {

enum class TradeType : int { None = 0, Normal = 1, Special = 2, Explorer = 3 };

}  // namespace thornveil::new_worker_panel
