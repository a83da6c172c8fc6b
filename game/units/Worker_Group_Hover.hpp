#pragma once
// The order bubble of a worker group. So far the events the tutorial follows:
// (workerType, requestContents, requestOrder, currentWorkerAmount), hiding it, whether it is
// being re-asked by the after-load replay, and showing it without a new request.
#include <string>

#include "engine/core/Event.hpp"
#include "engine/core/Object.hpp"
#include "game/foundation/Scene_Events.hpp"

namespace thornveil {

class Worker_Group_Hover : public engine::Component {
 public:
  bool isShowing = false;
  // Set while the after-load replay re-asks the group's stored request.
  bool _isFromLogin = false;

  void TurnOffHover() { isShowing = false; }
  bool IsFromLogin() const { return _isFromLogin; }
  void IsFromLogin(bool value) { _isFromLogin = value; }
  // Shows or hides the bubble as it stands, offering nothing new.
  void OnlySetBubbleActive(bool isActive) { isShowing = isActive; }

  static inline Scene_Events::OnRequest& onRequestBubbleShow = Scene_Events::onWorkerGroupRequestBubbleShow;
  static inline Scene_Events::OnRequest& onRequestBubbleTap = Scene_Events::onWorkerGroupRequestBubbleTap;
};

}  // namespace thornveil
