#pragma once
// Runs the rapid-tap block down, the one place that does: kept for the whole run as the block
// is, so that a block lasts its half second in every scene (the villages, the loading screen,
// the battle, the museum) and across their loads, never counted twice in a frame.
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class RapidTapFix_Clock : public engine::Component {
 public:
  // First wins: a second clock would halve the block.
  static inline engine::InstanceSlot<RapidTapFix_Clock> Instance;

  // The clock on an object of its own, kept across scene loads.
  static RapidTapFix_Clock* Build();

  ~RapidTapFix_Clock() override { Instance.Release(this); }
  void Awake() override;
  void Update() override;
};

}  // namespace thornveil
