#pragma once
// The one panel through which the player answers a request: a group's work, healing or rest
// request, a boss fight, a hire, or an explorer trip. It picks the targets, names the reward,
// estimates the time, shows and takes the price CostUtilities sets and decides which of Yes,
// Yes-not-enough and Free shows. The work is done by its parts (Request_Target, Request_Pages,
// Request_Payment); the panel holds them and keeps the state of the request they share.
// Reached through Instance (first created wins; cleared when that panel goes).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/core/Singleton.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Text.hpp"
#include "game/data/Stamina_List.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/king/Deck_Data.hpp"
#include "game/king/Request_Pages.hpp"
#include "game/king/Request_Payment.hpp"
#include "game/king/Request_Target.hpp"
#include "game/presentation/panels/Base_Panel.hpp"
#include "game/presentation/panels/PanelIllustrationData.hpp"

namespace thornveil {

class Dungeon_Site;
class Explorer_Panel_Link;
class Fight_Target;
class Object_Resources;
class Pink_Bean_Site;
class Request_Panel_Stamina_Dot;
class SpriteLoader;
class Worker;
class Worker_Group;

class Request_Panel : public Base_Panel {
 public:
  static engine::InstanceSlot<Request_Panel> Instance;

  static constexpr const char* HERO_TITLE_POSTFIX = "_hero";
  static constexpr float ENERGY_DEPLATE_ANIMATION_TIMER = 0.5f;
  static constexpr int FIRST_FARM_REWARD_AMOUNT = 9;
  static constexpr int NORMAL_FARM_ETA_MINUTES = 11;
  static constexpr const char* FORCE_NOT_ENOUGH = "[FORCE_NOT_ENOUGH]";
  // Attempts at finding one more target before a list is left short.
  static constexpr int MAX_TARGET_ATTEMPTS = 30;
  static constexpr int MAX_HOUSE_ATTEMPTS = 300;
  static constexpr const char* PORTAL_DESCRIPTION =
      "This must be one of the three <color=#FDA11C>switches</color> for the <color=#646349>portal</color>!";

  // ---- events ----
  static inline Scene_Events::OnRequest& onRequestPanelAccept = Scene_Events::onRequestPanelAccept;
  // The orders handed to the king once a request is accepted; declared with the scene events so
  // the bubbles of other groups can hear them.
  using OnOrderOnResources = Scene_Events::OnOrderOnResources;
  using OnOrderOnBeasts = Scene_Events::OnOrderOnBeasts;
  using OnExplore = engine::Event<Worker*, const std::vector<Object_Resources*>&, float>;
  // (workerType, requestContents, requestOrder, currentWorkerAmount)
  using OnRequestPanelDecide = engine::Event<const std::string&, const std::string&, int, int>;
  using OnChooseWorker = engine::Event<const std::string&, const std::string&, const std::string&, int>;
  using OnPanelActive = engine::Event<bool>;
  using OnSuccessWatchAd = engine::Event<const std::string&>;
  using OnBeanCollect = engine::Event<const std::string&, int, int>;
  using OnBossEvent = engine::Event<const std::string&>;

  static inline OnOrderOnResources& onOrderOnResources = Scene_Events::onOrderOnResources;
  static inline OnOrderOnResources& onHealing = Scene_Events::onHealing;
  static inline OnOrderOnBeasts& onOrderOnBeasts = Scene_Events::onOrderOnBeasts;
  static inline OnExplore onExplore;
  static inline OnRequestPanelDecide onRequestPanelDecline;
  static inline OnChooseWorker onChooseWorker;
  // A visiting commander or god accepted its hire through the newcomer sub-panel; its keeper
  // takes it on.
  static inline engine::Event<Worker*> onCommanderHired;
  static inline engine::Event<Worker*> onGodHired;
  static inline OnRequestPanelDecide onRewardedRequestView;
  static inline OnRequestPanelDecide onRewardedRequestNo;
  static inline OnRequestPanelDecide onRewardedRequestYes;
  static inline OnSuccessWatchAd onWatchAds;
  static inline OnRequestPanelDecide onRequestBubbleTap;
  static inline OnPanelActive onPanelActive;
  static inline OnBeanCollect onBeanCollect;
  static inline OnBossEvent onBossAccept;

  // ---- what later parts of the village answer; unset, there is nothing to ask ----
  // The house registry: the nearest house not in the list (with isFullReturnable, only one with
  // room), and the free beds of a house.
  static inline engine::RunValue<std::function<Object_Resources*(const std::vector<Object_Resources*>&, bool)>>
      getNearestHouse;
  static inline engine::RunValue<std::function<int(const Object_Resources*)>> getAvailableBed;
  // The boss the player is fighting (by the boss director's current uid).
  static inline engine::RunValue<std::function<Fight_Target*()>> getCurrentBoss;
  // A dungeon's saved deaths and whether it was bought; -1 deaths for a dungeon without a record.
  struct DungeonState {
    int deadCount = -1;
    bool isBought = false;
  };
  // The shop window: opened on its resource offer after a short-of-resources request.
  static inline engine::RunValue<std::function<void()>> openShopOnResourceNotEnough;
  // The explorer sub-panel's ad offer is on screen.
  static inline engine::RunValue<std::function<bool()>> isExplorerAdAboutToWatch;
  // The build order's upgrade bubbles ask again once a farmer is sent out.
  static inline engine::RunValue<std::function<void()>> refreshUpgradeBubble;
  // The museum starts an accepted explorer trip's take-down.
  static inline engine::RunValue<std::function<void()>> museumExplorerTakeDown;
  // The boss director forgets the current boss and snoozes its bubble after a declined fight.
  static inline engine::RunValue<std::function<void()>> declineBossFight;
  // The commander hears of a group that could not pay.
  static inline engine::Event<Worker_Group*> onGroupNotEnoughCost;
  // A request's price taken from storage: (the asking group, currency, amount).
  static inline engine::Event<Worker_Group*, CurrencyType, int> onCostPaid;
  // Raised by this panel once a work request is analysed: (isBossFight, first hunting target).
  // The boss header inside the action sub-panel sets itself up or turns off.
  engine::Event<bool, Fight_Target*> onBossHeader;
  // The healing, explorer and newcomer answers, until their own flows exist, hand the group
  // back here.
  static inline engine::Event<Worker_Group*> onRequestClosed;

  // ---- scene references ----
  engine::Handle<engine::GameObject> objActionPanel, objHealingPanel, objExplorerPanel, objNewWorkerPanel;
  engine::Handle<engine::GameObject> _objIllustration;
  std::vector<PanelIllustrationData> _actionIllustrationDatas;
  std::vector<engine::Handle<engine::Text>> _etaTexts, _costTexts, _descriptionTexts;
  std::vector<engine::Handle<engine::Image>> imgCosts;
  engine::Handle<engine::Button> btnActionNo, btnActionYes, btnActionYesNotEnough, btnActionYesFree;
  engine::Handle<engine::Button> btnActionRewardedRequest;
  engine::Handle<engine::GameObject> objActionYesEnough, objActionYesNotEnough, objActionYesFree;
  engine::Handle<engine::Text> _workerAmountText;
  engine::Handle<engine::GameObject> objStaminaHint, objStaminaLocked;
  engine::Handle<Request_Panel_Stamina_Dot> _requestPanelStaminaDot;
  engine::Handle<engine::Text> _staminaHintText;
  using Objects = std::vector<engine::Handle<engine::GameObject>>;
  Objects imgsHeaderWoodcutterTire, imgsHeaderMinerTire, imgsHeaderHarvesterTire, imgsHeaderBuilderTire,
      imgsHeaderFarmerTire, imgsHeaderHunterTire, _imgsHeaderDinoWorkerTired, _imgsHeaderBuffCasterSpeedTired,
      _imgsHeaderBuffCasterDamageTired, imgsHeaderBoss;
  // Art the scene does not carry, loaded when a request first needs it; the panel shows once
  // the loads are done.
  engine::Handle<SpriteLoader> _tiredHeaderLoader, _restIllustrationLoader, _healIllustrationLoader;
  engine::Handle<engine::GameObject> _greyOverlayObject;
  Objects _notEnoughImage;
  // Newcomer sub-panel
  engine::Handle<engine::Button> btnNewWorkerNo, btnNewWorkerYes, btnNewWorkerYesFree, btnNewWorkerHire,
      btnNewWorkerYesNotEnough, btnLeftWorker, btnRightWorker;
  engine::Handle<engine::GameObject> objNewWorkerYesEnough, objNewWorkerYesNotEnough, objNewWorkerYesFree,
      objNewWorkerYesFreeTrial, objHiringBoard, objNewWorkerNormal;
  // Explorer sub-panel
  engine::Handle<engine::Button> btnExplorerNo, btnExplorerYes, btnExplorerYesFree, btnExplorerYesNotEnough;
  engine::Handle<engine::GameObject> objExplorerYesEnough, objExplorerYesNotEnough, objExplorerYesNotEnoughFree,
      objExplorerYesFree;
  // The dungeon's title, and the title of the other trips.
  engine::Handle<engine::Text> _explorerDescriptionText, _oldExplorerTitleText;
  // The trip's header: 0 portal, 1 dungeon, 2 museum, 3 pink bean.
  Objects objsExplorerRequest;
  engine::Handle<Explorer_Panel_Link> _explorerPanel;
  engine::Handle<SpriteLoader> _museumIllustrationLoader, _dungeonIllustrationLoader, _pinkBeanIllustrationLoader;
  // Healing sub-panel
  engine::Handle<engine::GameObject> objHealingGroup, objRestingGroup;
  engine::Handle<engine::Text> _restingAmountText;
  engine::Handle<engine::Button> btnHealingNo, btnHealingYes, btnHealingYesNotEnough, btnHealingYesFree;
  engine::Handle<engine::GameObject> objHealingYesEnough, objHealingYesNotEnough, objHealingYesFree;

  // ---- the parts of the panel ----
  // Picks what the request is for and estimates its time.
  Request_Target target{*this};
  // Accepts, pays, declines and sends the order out.
  Request_Payment payment{*this};
  // Shows the request: dots, texts, answers, picture and hints.
  Request_Pages pages{*this};

  // ---- state of the current request ----
  std::string _lastRequestWorkerClass;
  std::string _lastRequestContent;
  float _eta = 0.0f;
  bool _isFromAutoOrder = false;
  bool _isFromLogin = false;
  std::vector<Worker*> _workers;
  engine::Handle<engine::GameObject> _tapParentObject;
  bool _isBossFight = false;
  engine::Handle<Worker_Group> _workerGroup;
  Deck_Data::Step _step;
  int _tier = -1;
  int _farmTier = 0;
  int _beastLv = 0;
  bool _isCleaningOrder = false;
  bool _isHealing = false;
  bool _isMuseum = false, _isDungeon = false, _isPortal = false, _isPinkBean = false;
  bool _isMarble = false;
  bool _isAd = false;
  std::string _hint;
  std::vector<Fight_Target*> _huntingTargets;
  std::vector<Object_Resources*> _targets;
  std::vector<Object_Resources*> _nextSetTargets;
  bool _isUpgrading = false, _isCleaning = false, _isComplicateWork = false;
  Object_Resources* _priorityTarget = nullptr;
  std::string _rewardName;
  std::string _rewardAmount;
  Stamina_List::Data _staminaData;
  Deck_Data::Cost _cost;
  int _lastWorkerAmount = -1;
  bool _isCountEnough = false;
  engine::Handle<Object_Resources> overrideObjectResource;
  // An accepted request is paying and its stamina dot animating: further answers wait.
  bool _isHangForStaminaChange = false;
  // The explorer trip's place and its kind (1 museum, 2 dungeon, 3 portal, 4 pink bean).
  engine::Handle<Dungeon_Site> _dungeon;
  engine::Handle<Pink_Bean_Site> _pinkBean;
  int _explorerTripType = 0;
  // The accepted explorer trips, for the run summary: what was paid and who took the trip on
  // ("museum", "dungeon", "onExplore", or "" when nobody did).
  struct ExplorerTrip {
    int type = 0;
    CurrencyType currency = CurrencyType::Wood;
    int pricePaid = 0;
    std::string receiver;
    bool isReceived = false;
  };
  static constexpr std::size_t MAX_RECORDED_TRIPS = 16;
  std::vector<ExplorerTrip> explorerTrips;
  // The dungeon's saved deaths and bought flag, from the tapped dungeon (else from the hook).
  DungeonState CurrentDungeonState() const;

  // ---- entry points ----
  void OnWorkerGroupBubbleTap(bool isFromLogin, bool isAutoTap, Worker_Group* workerGroup, Deck_Data::Step step,
                              int tier, bool isCleanUpOrder, int farmTier, bool isHealing, int beastLv,
                              std::string hint, bool isMarble, float adTimer);
  void OnSpecialLocationTap(int type);
  void OnMuseumTakedownBubbleTap(engine::GameObject* tapped);
  void OnPortalTap(engine::GameObject* tapped);
  void OnDungeonTap(engine::GameObject* tapped);
  void OnPinkBeanTap(engine::GameObject* tapped);
  // A job seeker's hire bubble (or an automatic order) asks for a hire: the newcomers standing
  // by, else the hire calculator's classes, are the candidates. An automatic order decides at
  // once: it hires when it can pay, else declines.
  void OnNewWorkerTap(bool isAutoOrder, const Deck_Data::Step& step, const std::vector<Worker*>& workers,
                      bool isForceShow);
  int newWorkerTapCount = 0;
  // Fills the candidates and opens with the single one chosen, or none chosen of two.
  void ParseNewWorkerData();
  // Whether the hire calculator offers that many classes (1 or 2).
  bool IsHadCalculateHiringWorker(int amount) const;
  bool IsHadWanderingWorker(int amount) const;
  void OnSelectWorker1BtnTap() { SelectNewWorker(0); }
  void OnSelectWorker2BtnTap() { SelectNewWorker(1); }
  // None chosen; the first time two candidates stand, the hint points at the right one.
  void OnDeselectWorkerBtnTap();
  // Pays and hires the chosen candidate; a choice with nothing to hire stops before paying.
  void OnNewWorkerYesBtnTap();
  int _selectNewWorkerIndex = -1;
  std::vector<engine::Handle<Worker>> _wanderingWorkers;
  std::vector<engine::Handle<Worker>> _newWorkerCallers;
  void OnActionTap(const std::string& workerType, const std::string& requestContents, int requestOrder,
                   int currentWorkerAmount);
  void OnActionTutorialTap();
  void OnNewWorkerTutorialTap();
  void OnDoneTutorial();

  bool IsFromLogin() const;
  bool GetIsHideBannerAdWhenActive() const override;
  // Also open from a tap until the panel shows, so a second request waits its turn.
  bool IsAnyPanelOpen() const override;
  bool IsWaitingToShow() const { return _isWaitingToShow; }

  void ShowPanel(int sfxType = 0, bool isForceShow = false, bool isSkipUnfollow = false) override;
  void HidePanel(bool isForceHide = false, bool isUsingShowReverseToHide = false, float timer = 0.5f,
                 bool isNotSendEvent = false, bool isShowMenuBar = true,
                 bool isSkipBackPanelAnimation = false) override;
  void OnHidePanelCompleteAnimation() override;

  void CloseAllPanel();
  void ShowActionPanel();
  void ShowHealingPanel();
  void CheckWorkerAmountForAutoBattler();
  void CleanUpExplorerTarget();
  void ToggleTutorialActionHint(bool isActive);
  void RefreshForHiringBoard(bool isHiringBoard);

  // ---- the analysis, in the order ParseData runs it ----
  void ParseData();
  void SetupTarget();
  void ParseStamina(bool isSimulateWhenDecrease);
  static void SetupStaminaHeader(const Objects& objects, bool isActive, int index);
  void SetupReward();
  void SetupETA(int type);
  void SetFinishIn(float minutes, bool isInstant);
  void SetTextAmount(int rewardAmount);
  void SetupCost();
  void SetActiveAllRewardedRequest(bool isActive);
  void CostChecking();
  void SetupWorkDescription(bool isExplorer);
  void SetupIllustration();
  // Which entry of _actionIllustrationDatas the request shows, -1 for none.
  int IllustrationIndex() const;
  void NeedMoreFarmerHint();
  std::string GetCurrentWorkerName() const;
  void ParseHealingData();
  void ParseExplorerData(int type);
  void OnSetTargetResourceExplore(int type);
  void OnSetExplorerClassIcon(int type);
  void OnSwitchToHealBtnTapInstant();
  void OnSwitchToHealBtnTapWaited();

  // ---- answers; all but the not-enough one forward to payment ----
  void OnNotEnoughBtnTap();
  void OnActionYesBtnTap();
  void OnActionNoBtnTap();
  // The accept core, shared with the healing and explorer accepts.
  void OnStaminaDeplated();
  void OnStaminaDeplated2();
  void OnActionWork();
  void StartWorkingNow();
  // Takes the price from storage; false when storage could not pay it, and nothing is taken.
  bool PayCost();
  // Whether PayCost would take the price now.
  bool CanPayCost() const;
  // The watch-an-ad accept.
  void OnActionYesBtnTapRewarded();
  void SaveCallback();
  void OnActionYesBtnTapRewardedSuccess(bool isSuccess);
  // A boss fight leaves the village for the battle scene.
  void OnBossBattle();
  void OnBossBattle2();
  void OnBossBattle3();
  void OnHealingYesBtnTap();
  void OnHealingNoBtnTap();
  // An explorer trip's answers; a busy explorer turns Yes into No.
  void OnExplorerYesBtnTap();
  void OnExplorerYesButtonTapPhase2();
  void OnDungeonBattle();
  // The route into a fight for the dungeon in the battle scene.
  void OnDungeonBattle2();
  void OnDungeonBattle3();
  void OnExplorerNoBtnTap();
  void ClosePanelAndPlayAnimation();
  void OnNewWorkerNoBtnTap();
  void SelectNewWorker(int index);

  // The texts a summary reads.
  std::string DescriptionText() const;
  std::string EtaText() const;
  // Which answer shows: "yes", "notEnough", "free" or "".
  std::string ShownAnswer() const;
  std::string SubPanel() const;

  void Awake() override;
  void OnDestroy() override;
  ~Request_Panel() override { Instance.Release(this); }

 private:
  void SetHint(const std::string& text);
  bool _isWaitingToShow = false;
  engine::Subscriptions subscriptions_;
};

}  // namespace thornveil
