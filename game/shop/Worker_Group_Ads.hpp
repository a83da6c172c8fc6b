#pragma once
// The watch-an-advert part of a group's request bubble. Switched off: it is never started, so
// the time left it hands the request panel is always 0. It holds the bubble object's fill bar
// while the group holds a bubble object.
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"

namespace thornveil {

class Worker_Group_Ads : public engine::Component {
 public:
  bool isAdUsable = false;
  float timeLeft = 0.0f;
  engine::Handle<engine::GameObject> adFillBarObject;
  engine::Handle<engine::Image> adFillAmountImage;

  // Switches itself off, keeps the fill bar hidden and clears the usable flag and time.
  void SetupFromPooling(engine::GameObject* fillBarObject, engine::Image* fillAmountImage);
  void CleanFromPooling();
  // The seconds of a usable advert left, else 0.
  float AdTimeLeft() const { return isAdUsable && timeLeft > 0.0f ? timeLeft : 0.0f; }
  void Awake() override;
};

}  // namespace thornveil
