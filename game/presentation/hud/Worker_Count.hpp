/*
 * Awake puts the component in a static slot through which other code can reach UpdateWorkerCount;
 * without a text element the update does nothing, and OnDestroy gives the slot back.
 */
#pragma once
// The HUD's worker-count text.
#include <string>

#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Text.hpp"

namespace thornveil {

class Worker_Count : public engine::Component {
 public:
  static inline engine::InstanceSlot<Worker_Count> Instance;

  engine::Handle<engine::Text> _workerAmountText;

  void UpdateWorkerCount(const std::string& text) {
    if (_workerAmountText) _workerAmountText->SetText(text);
  }
  void Awake() override { Instance.Claim(this); }
  void OnDestroy() override { Instance.Release(this); }
};

}  // namespace thornveil
