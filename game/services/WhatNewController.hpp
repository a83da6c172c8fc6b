#pragma once
// Decides what the village shows first when it starts. Back from a fight it blocks taps, brings
// the camera to the place of the fight and, once the camera has settled, opens the fight's report.
// Otherwise, once per run, it goes straight to what the closing of the release notes hands over
// to (none are shown yet): the offline income panel opens when income waits, and the king's first
// queued announcement is shown, so a message queued before a restart is heard.
#include "engine/core/Object.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"

namespace thornveil {

class WhatNewController : public engine::Component {
 public:
  static constexpr float AUTO_BATTLER_DUNGEON_WON_TIMER = 4.0f;
  // The camera's zoom from the fight's place back to the village view.
  static constexpr float FOCUS_ZOOM_FROM = 11.5f;
  static constexpr float FOCUS_ZOOM_TO = 17.0f;
  // Screen taps wait out the camera's move to the fight.
  static constexpr float AFTER_BATTLE_TAP_BLOCK = 4.0f;

  static engine::InstanceSlot<WhatNewController> Instance;
  // Set once the village start of this run was handled; a later village (a world switch) skips it.
  static inline engine::RunValue<bool> isShownThisRun = false;

  void Start() override;
  void OnEndDungeonFocus();
  void OnEndBossFocus();
  void OnEndInvaderFocus();
  // Opens the fight's report when one is pending.
  void ShowNow();
  void OnDestroy() override { Instance.Release(this); }
  ~WhatNewController() override { Instance.Release(this); }

 private:
  static void AfterBattleSetup();
  void FocusOn(const glm::vec3& position);
  void OnEndFocus();
};

}  // namespace thornveil
