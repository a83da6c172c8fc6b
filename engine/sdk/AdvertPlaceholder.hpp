#pragma once
// The window's full-screen stand-in advert: a panel with a countdown of ADVERT_SECONDS of real
// time and a close button. The countdown's end pays; closing earlier is closed early.
#include <functional>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Text.hpp"

namespace thornveil::engine {

class AdvertPlaceholder : public Component {
 public:
  // Makes the ad network show this advert for every show while a window is open.
  static void Install();
  // Builds the advert on its own canvas; done(paid) is called once.
  static AdvertPlaceholder* Open(std::function<void(bool paid)> done);

  double SecondsLeft() const;
  void Close();
  void Update() override;

 private:
  void Finish(bool paid);
  std::function<void(bool)> done_;
  double startedAt_ = 0;
  Text* countdown_ = nullptr;
  bool finished_ = false;
  Subscription close_;
};

}  // namespace thornveil::engine
