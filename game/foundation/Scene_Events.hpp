#pragma once
// Moments of the launch and play scenes that later subsystems raise and earlier ones react to:
// the HUD, the audio listener, backups, the once-a-second tick, the tutorial, the loading flow and
// the asset holder. Declared down here so that a listener needs no header of the raiser; the
// raiser's own name for each (World_Controller::onInit, Museum_Inside::onMuseumEnter, ...) is a
// reference to, or an accessor of, the same event.
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/Handle.hpp"
#include "game/foundation/ShopInformationPanel_Types.hpp"
#include "game/king/NewWorkerPanel_Types.hpp"
#include "game/services/MailInfo.hpp"

namespace thornveil {

class Fight_Target;
class Object_Resources;
class Worker_Group;

struct Scene_Events {
  // IAP_Panel_Item::onIAPExplorerWorkerBought and MailBoxItem::onRewardedExplorer: one explorer
  // of a granted pack or of a claimed mail's reward; the explorer holder adds it.
  static inline engine::Event<> onIAPExplorerWorkerBought;
  static inline engine::Event<> onRewardedExplorer;
  // Play_Scene_Controller's world-switch arrival: true as the camera glides out over the new
  // world (the seated king falls onto his throne), false when the arrival is over.
  static inline engine::Event<bool> onWorldSwitchArrival;
  // Beast::onBeastSync: a beast finished its spawn; the king lists it.
  static inline engine::Event<engine::Handle<Fight_Target>> onBeastSync;
  static inline engine::Event<> onWorldInit;
  // Save_Backup's fog store before each backup write: the play-scene controller has its fog
  // tiles store their masks into the save.
  static inline engine::Event<> onStoreFogTextures;
  // WhatNewPanel::onAutoOpenPassiveIncomePanel() and MoreGamesPanel::onAutoOpenPassiveIncomePanel():
  // the what's-new panel closed or was skipped, or the more-games panel it opened closed; the
  // king's tap opens the offline income waiting at the throne.
  static inline engine::Event<> onWhatNewAutoOpenPassiveIncomePanel;
  static inline engine::Event<> onMoreGamesAutoOpenPassiveIncomePanel;
  static inline engine::Event<> onAutoBattlerInit;
  static inline engine::Event<> onMuseumEnter;
  // LanguageItem::onLanguageChanged(): the player picked another language.
  static inline engine::Event<> onLanguageChanged;
  // Dailyman_Controller::onUnlockPortal(): the portal feature was unlocked; the portals and the
  // world-map button follow it.
  static inline engine::Event<> onUnlockPortal;
  // BossController::onSpawned.
  static inline engine::Event<> onBossSpawned;
  // Zone::onMaxDistanceChanged(): the farthest zone distance.
  static inline engine::Event<float> onZoneMaxDistanceChanged;
  // King::onNeedMoreZone(): no free node of a gathering class is left; the world opens a zone.
  static inline engine::Event<> onNeedMoreZone;
  // Object_Movement::onNeedToSpawnNextZone(): a unit was sent beyond the zones spawned so far.
  static inline engine::Event<> onNeedToSpawnNextZone;
  // ATTPanel::onATTPanelNextBtnTap().
  static inline engine::Event<> onATTPanelNextBtnTap;
  // NewWorkerPanel::onSuccessTrade: a recruit was hired.
  static inline engine::Event<new_worker_panel::TradeType> onSuccessTrade;
  // The request events the tutorial follows, each with (workerType, requestContents,
  // requestOrder, currentWorkerAmount): Request_Panel::onRequestPanelAccept,
  // Wandering_Worker_Bubble::onRequestBubbleShow / onRequestBubbleTap and
  // Worker_Group_Hover::onRequestBubbleShow / onRequestBubbleTap.
  using OnRequest = engine::Event<std::string, std::string, int, int>;
  static inline OnRequest onRequestPanelAccept;
  static inline OnRequest onWanderingRequestBubbleShow;
  static inline OnRequest onWanderingRequestBubbleTap;
  static inline OnRequest onWorkerGroupRequestBubbleShow;
  static inline OnRequest onWorkerGroupRequestBubbleTap;
  // Request_Panel's orders to the king once a request is accepted: work on nodes, healing in
  // houses (workerGroup, objectResources, isUpgrading, isCleaning, upgradeToTier, farmTier,
  // isHealing, isAutomaticAfterClean, afterCleanObjectResources, eta, isFromLogin) and a hunt
  // (workerGroup, beasts, eta). Other groups' bubbles ask again on them.
  using OnOrderOnResources =
      engine::Event<Worker_Group*, const std::vector<Object_Resources*>&, bool, bool, int, int, bool, bool,
                    const std::vector<Object_Resources*>&, float, bool>;
  using OnOrderOnBeasts = engine::Event<Worker_Group*, const std::vector<Fight_Target*>&, float>;
  static inline OnOrderOnResources onOrderOnResources;
  static inline OnOrderOnResources onHealing;
  static inline OnOrderOnBeasts onOrderOnBeasts;
  // King::onWorkerCapacityChange: the worker count was refreshed; hiring, visitors, the HUD and
  // the request bubbles follow it.
  static inline engine::Event<> onWorkerCapacityChange;
  // Building_Upgrade::onUpgrade: a building was upgraded.
  static inline engine::Event<> onBuildingUpgrade;
  // The shop's moments the visiting sellers answer, each spawner subscribing for itself:
  // IAP_Controller::onIAPPurchaseSuccess() (a product was granted, by its sku),
  // IAP_Panel_Item::onMailProductClaimed() and MailBoxItem::onRestoreIAP() (a claimed mail
  // delivered a product), ShopInformationPanel::onDoubleSpeedManClose() (the detail panel was
  // closed by the player) and StarterPackManPanel::onIAPPanelDeclined() (a pack offer declined,
  // by its uid).
  static inline engine::Event<const std::string&> onIAPPurchaseSuccess;
  static inline engine::Event<const std::string&, const MailInfo&> onMailProductClaimed;
  static inline engine::Event<shop_information_panel::Type> onDoubleSpeedManClose;
  static inline engine::Event<const std::string&> onIAPPanelDeclined;
};

}  // namespace thornveil
