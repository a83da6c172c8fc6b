/*
 * Shows how many social rewards are left, or hides the badge when none are or the tutorial is not
 * done. Each subscribed event leads to the same full recount from the save, so the order of events
 * does not matter and the type they pass is ignored.
 */
#include "game/services/Setting_Alert.hpp"

#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/presentation/cutscenes/Cutscene.hpp"
#include "game/presentation/panels/Setting_Events.hpp"
#include "game/presentation/tutorial/Tutorial.hpp"
#include "game/services/WhatNewPanel.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

bool Setting_Alert::IsTutorialDone(const Save& save) {
  // The first record with id 1 decides; without one the tutorial counts as not done.
  for (const auto& d : save.tutorial_Inventory.datas)
    if (d.id == 1) return d.isDone;
  return false;
}

void Setting_Alert::Awake() {
  Base_Alert::Awake();
  subs_ += World_Controller::onZoneSpawnDone().Subscribe([this] { OnRefreshNotification(); });
  subs_ += Setting_Events::onFollowSocialMedia().Subscribe([this](int type) { OnRefreshNotification(type); });
  subs_ += WhatNewPanel::onFollowSocialMedia().Subscribe([this](int type) { OnRefreshNotification(type); });
  subs_ += Cutscene::onEndCutscene().Subscribe([this] { OnRefreshNotification(); });
  subs_ += Tutorial::onTutorialDone().Subscribe([this] { OnRefreshNotification(); });
}

void Setting_Alert::OnRefreshNotification(int /*type*/) {
  const Save* save = SaveStatic::Save();
  // One followed network leaves 2, three leave 0 and hide the badge. The cast keeps the
  // subtraction signed, so a longer list gives a negative number and not a huge one.
  const int left = save ? NOTIFICATION_AMOUNT - static_cast<int>(save->socialMediaFollowed.size()) : 0;
  if (save && IsTutorialDone(*save) && left > 0)
    Show(std::to_string(left), left == 1);
  else
    Hide();
}

}  // namespace thornveil
