#pragma once
// The order bubble of a worker group: the request it offers, the events the tutorial follows
// (workerType, requestContents, requestOrder, currentWorkerAmount), hiding it, whether it is
// being re-asked by the after-load replay, and showing it without a new request. Showing the
// bubble for a request and its tap come with the request bubbles.
#include <string>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Image.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/king/ReLogin_ReOrder_Data.hpp"

namespace thornveil {

class Bubble_Height;

class Worker_Group_Hover : public engine::Component {
 public:
  bool isShowing = false;
  // The request last offered to the group: its step and the eight values its panel reads.
  ReLogin_ReOrder_Data request;
  bool hasRequest = false;
  // The price the bubble proposed for its request, and whether it computed one since the request
  // was offered; the price the panel last showed for it.
  Deck_Data::Cost ProposeCost;
  bool hasProposeCost = false;
  Deck_Data::Cost Cost;
  // A request arrived; the automatic orders tap it.
  engine::Event<> onActionAutoOrder;

  void OnActionOrderRequested(const Deck_Data::Step& step, int tier, bool isCleanUpStump, int farmTier, bool isHealing,
                              int beastLv, const std::string& hint, bool isUpgrade, bool isMarble);
  bool IsBubbleEnable() const { return isShowing; }
  // Set while the after-load replay re-asks the group's stored request.
  bool _isFromLogin = false;

  void TurnOffHover() { isShowing = false; }
  bool IsFromLogin() const { return _isFromLogin; }
  void IsFromLogin(bool value) { _isFromLogin = value; }
  // Shows or hides the bubble as it stands, offering nothing new.
  void OnlySetBubbleActive(bool isActive) { isShowing = isActive; }

  // The pooled bubble object's parts while the group holds one; the pivot's active flag is the
  // shown state.
  engine::Handle<engine::Image> _workImage;
  engine::Handle<engine::GameObject> _tapListenerObject;
  engine::Handle<engine::GameObject> _pivotHover;
  engine::Handle<Bubble_Height> _bubbleHeight;
  // Stores the four and hides the pivot.
  void SetupFromPooling(engine::Image* workImage, engine::GameObject* tapListenerObject, engine::GameObject* pivotHover,
                        Bubble_Height* bubbleHeight);
  void CleanFromPooling();

  static inline Scene_Events::OnRequest& onRequestBubbleShow = Scene_Events::onWorkerGroupRequestBubbleShow;
  static inline Scene_Events::OnRequest& onRequestBubbleTap = Scene_Events::onWorkerGroupRequestBubbleTap;
};

}  // namespace thornveil
