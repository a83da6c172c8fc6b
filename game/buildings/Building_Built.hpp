#pragma once
// The completion of a building site: its cost row, its construction pile, and the count of
// buildings of its kind standing in the world, which prices the next one.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "game/data/New_Building_Order.hpp"

namespace thornveil {

class Object_Resources;
class Pile;

class Building_Built : public engine::Component {
 public:
  enum class Kind { House, Farm, Decoration, Statue };

  New_Building_Order::CostData CostData{};
  engine::Handle<Pile> pile;

  // Buildings standing in the current world scene, by kind; the world scene resets them when it
  // starts.
  static inline engine::RunValue<int> houseBuiltAmount = 0;
  static inline engine::RunValue<int> farmBuiltAmount = 0;
  static inline engine::RunValue<int> decorationBuiltAmount = 0;
  static inline engine::RunValue<int> statueBuiltAmount = 0;
  static void ResetBuiltAmounts();
  static int BuiltAmount(Kind kind);

  // Builders are working the construction pile (its saved state says so).
  bool IsPileUsing() const;
  Kind GetKind() const;
  void IncreaseBuiltAmount();
  // Hands the request prices a site's construction cost.
  void Awake() override;
};

}  // namespace thornveil
