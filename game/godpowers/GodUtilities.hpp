#pragma once
// Shared god-power operations the shop calls.
namespace thornveil {

class Scriptable_Object_Holder;

class GodUtilities {
 public:
  // The all-powers product: every power that is not coming soon is marked bought, counted in
  // this world and stocked; a power already owned keeps its energy.
  static void GodPowersBought(Scriptable_Object_Holder* holder);
};

}  // namespace thornveil
