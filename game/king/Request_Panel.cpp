#include "game/king/Request_Panel.hpp"

#include "game/units/Worker_Group.hpp"

namespace thornveil {

engine::InstanceSlot<Request_Panel> Request_Panel::Instance;

void Request_Panel::Awake() {
  Base_Panel::Awake();
  Instance.ClaimIfEmpty(this);
}

void Request_Panel::OnDestroy() {
  Base_Panel::OnDestroy();
  Instance.Release(this);
}

bool Request_Panel::IsAnyPanelOpen() const { return _isWaitingToShow || Base_Panel::IsAnyPanelOpen(); }

void Request_Panel::OnWorkerGroupBubbleTap(bool /*isFromLogin*/, bool /*isAutoTap*/, Worker_Group* workerGroup,
                                           Deck_Data::Step /*step*/, int /*tier*/, bool /*isCleanUpOrder*/,
                                           int /*farmTier*/, bool /*isHealing*/, int /*beastLv*/,
                                           std::string /*hint*/, bool /*isMarble*/, float /*adTimer*/) {
  // Until the answers exist, a request goes straight back: the group is free and idle again.
  if (!workerGroup) return;
  workerGroup->IsUsingRequestPanel(false);
  workerGroup->ReturnIdlePosition(true, false);
}

}  // namespace thornveil
