#pragma once
// The window's purchase confirmation: marked as the sandbox, with the product's title (translated
// when it is a text key) and price, Confirm and Cancel. No money moves whichever is pressed.
#include <functional>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/sdk/SandboxStore.hpp"

namespace thornveil::engine {

class SandboxStoreDialog : public Component {
 public:
  // Makes the store confirm its purchases through this dialog while a window is open.
  static void Install();
  static SandboxStoreDialog* Open(const StoreProduct& product, std::function<void(StoreAnswer)> done);
  void Answer(StoreAnswer answer);

 private:
  std::function<void(StoreAnswer)> done_;
  bool answered_ = false;
  Subscriptions buttons_;
};

}  // namespace thornveil::engine
