#pragma once
// The king's speech over the throne. So far only the end of a speech, which the throne display
// and others resume on, and the first-message entry the info panels call on closing.
#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class Dailyman_Text_Hint : public engine::Component {
 public:
  static engine::InstanceSlot<Dailyman_Text_Hint> Instance;
  // The king's speech bubble closed with its queue empty.
  static engine::Event<>& onKingSpeechDone();

  // Shows the oldest queued announcement; with none queued there is nothing to say.
  void ShowFirstMessage() {}

  void Awake() override { Instance.Claim(this); }
  void OnDestroy() override { Instance.Release(this); }
  ~Dailyman_Text_Hint() override { Instance.Release(this); }
};

}  // namespace thornveil
