#pragma once
// Whether amounts waiting at the throne are worth a tap.
namespace thornveil {

class IsPassMinimumResource {
 public:
  static constexpr int MINIMUM = 1;

  static bool IsPass(int food, int wood, int stone, int marble, int gem, int pinkBean) {
    return static_cast<long long>(food) + wood + stone + marble + gem + pinkBean >= MINIMUM;
  }
  static bool IsPassiveIncomeResourcesPass(int food, int wood, int stone, int marble, int gem, int pinkBean, int /*workerAmount*/) {
    return IsPass(food, wood, stone, marble, gem, pinkBean);
  }
  // The double pile is switched off: its branch at the throne never runs.
  static bool IsDoublePileResourcePass(int, int, int, int, int, int, int) { return false; }
};

}  // namespace thornveil
