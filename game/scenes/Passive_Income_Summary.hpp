#pragma once
// What the run summary tells of the offline income: the seconds counted and saved, what waits at
// the throne and what the last collection stored and how it was paid.
#include <string>

namespace thornveil {

class Passive_Income_Summary {
 public:
  // {seconds (counted by the panel), stack (the world's saved seconds), panel (made), shown,
  //  waiting: {Food, Wood, Stone}, lastCollection: {seconds, Food, Wood, Stone, payment} or null};
  // null without a save.
  static std::string PassiveIncomeJson();
};

}  // namespace thornveil
