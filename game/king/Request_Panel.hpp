#pragma once
// The one panel through which the player answers a request: a group's work, healing or rest
// request, a hire, or an explorer trip. Reached through Instance (first created wins, cleared
// when that panel goes).
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Singleton.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/king/Deck_Data.hpp"
#include "game/presentation/Base_Panel.hpp"

namespace thornveil {

class Beast;
class Object_Resources;
class Worker_Group;

class Request_Panel : public Base_Panel {
 public:
  static engine::InstanceSlot<Request_Panel> Instance;

  static inline Scene_Events::OnRequest& onRequestPanelAccept = Scene_Events::onRequestPanelAccept;

  // The orders handed to the king once a request is accepted; declared with the scene events so
  // the bubbles of other groups can hear them.
  using OnOrderOnResources = Scene_Events::OnOrderOnResources;
  using OnOrderOnBeasts = Scene_Events::OnOrderOnBeasts;
  static inline OnOrderOnResources& onOrderOnResources = Scene_Events::onOrderOnResources;
  static inline OnOrderOnResources& onHealing = Scene_Events::onHealing;
  static inline OnOrderOnBeasts& onOrderOnBeasts = Scene_Events::onOrderOnBeasts;

  // Opens a group's request: the bubble's tap, its automatic answer or after-load replay, a
  // tapped boss, a tapped house or farm to upgrade, the switch of a tired group to rest.
  void OnWorkerGroupBubbleTap(bool isFromLogin, bool isAutoTap, Worker_Group* workerGroup, Deck_Data::Step step,
                              int tier, bool isCleanUpOrder, int farmTier, bool isHealing, int beastLv,
                              std::string hint, bool isMarble, float adTimer);

  // Also open from a tap until the panel shows, so a second request waits its turn.
  bool IsAnyPanelOpen() const override;

  void Awake() override;
  void OnDestroy() override;
  ~Request_Panel() override { Instance.Release(this); }

 private:
  bool _isWaitingToShow = false;
};

}  // namespace thornveil
