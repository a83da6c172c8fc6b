#include "game/buildings/House_Queue.hpp"

#include <algorithm>

#include "game/units/Worker.hpp"

namespace thornveil {

int House_Queue::GetAvailableBed() const {
  const auto lying = std::count_if(workersInHouse.begin(), workersInHouse.end(),
                                   [](const engine::Handle<Worker>& h) { return static_cast<bool>(h); });
  return std::max(0, bedAmount - static_cast<int>(lying));
}

}  // namespace thornveil
