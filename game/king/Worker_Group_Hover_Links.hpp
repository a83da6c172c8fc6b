#pragma once
// Connects the request bubbles to the king's side: their proposed price, the request panel they
// open and whose openness they respect, the king's free-node and upgrade-target answers.
namespace thornveil {

class Worker_Group_Hover_Links {
 public:
  static void Install();
};

}  // namespace thornveil
