#pragma once
// Gives a farm's plots back the growth they had when the game was saved: when the after-load
// replay names one of the farm's plots, every plot of the farm starts again with that share of
// its work left.
#include <string>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"

namespace thornveil {

class Object_Resources_Group;

class FarmResume : public engine::Component {
 public:
  engine::Handle<Object_Resources_Group> objResGroup;

  void OnResumeFarmProgression(const std::string& uid, float workPercentageLeft);
  // Every present plot starts over, unworked, with the share left (kept within 0 to 1).
  void ResumePercentage(float workPercentageLeft);

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Subscription _onPercentageLeft;
};

}  // namespace thornveil
