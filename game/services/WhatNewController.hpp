#pragma once
// Decides, once per run at the village start, that the release notes are done with. No notes are
// shown yet, so it goes straight to what their closing hands over to: the king's first queued
// announcement, so a message queued before a restart is heard (and lets the camera and the HUD
// go once it is dismissed).
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class WhatNewController : public engine::Component {
 public:
  static engine::InstanceSlot<WhatNewController> Instance;
  // Set once the village start of this run was handled; a later village (a world switch) skips it.
  static inline engine::RunValue<bool> isShownThisRun = false;

  // Back from a fight, the village opens the fight's report first.
  void Start() override;
  void ShowAutoBattlerReport();
  void OnDestroy() override { Instance.Release(this); }
  ~WhatNewController() override { Instance.Release(this); }
};

}  // namespace thornveil
