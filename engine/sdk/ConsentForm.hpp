#pragma once
// The window's consent form: why the game asks, and two buttons, accept and decline.
#include <functional>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"

namespace thornveil::engine {

class ConsentForm : public Component {
 public:
  // Makes the consent platform ask through this form while a window is open.
  static void Install();
  static ConsentForm* Open(std::function<void(bool accepted)> done);
  void Answer(bool accepted);

 private:
  std::function<void(bool)> done_;
  bool answered_ = false;
  Subscriptions buttons_;
};

}  // namespace thornveil::engine
