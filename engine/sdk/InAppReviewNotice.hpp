#pragma once
// The window's stand-in for the store's review dialog: a card marked as the sandbox that says no
// review is sent, with one button that dismisses it.
#include <functional>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"

namespace thornveil::engine {

class InAppReviewNotice : public Component {
 public:
  // Makes the in-app review's launch show this notice while a window is open.
  static void Install();
  static InAppReviewNotice* Open(std::function<void()> done);
  void Dismiss();

 private:
  std::function<void()> done_;
  bool dismissed_ = false;
  Subscriptions buttons_;
};

}  // namespace thornveil::engine
