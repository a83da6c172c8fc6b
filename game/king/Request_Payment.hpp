#pragma once
// How a request is answered: accepting it and paying the price CostUtilities
// set (through the stores' TrySpend and CanSpend), the watch-an-ad accept, the
// boss fight's departure, declining, and the order that goes out to the group.
// It acts on the request state of the panel it belongs to; the panel's buttons
// reach it through the panel.
namespace thornveil {

class Request_Panel;
class Worker_Group;

class Request_Payment {
 public:
  // A boss fought for its chest is fought over one life.
  static constexpr int CHEST_FIGHT_LIVES = 1;

  explicit Request_Payment(Request_Panel& panel) : panel_(panel) {}
  Request_Payment(const Request_Payment&) = delete;
  Request_Payment& operator=(const Request_Payment&) = delete;

  void OnActionYesBtnTap();
  void OnActionNoBtnTap();
  // The accept core, shared with the healing and explorer accepts.
  void OnStaminaDeplated();
  void OnStaminaDeplated2();
  void OnActionWork();
  void StartWorkingNow();
  // Takes the price from storage; false when storage could not pay it, and
  // nothing is taken.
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
  void OnExplorerYesBtnTap();
  void OnExplorerYesButtonTapPhase2();
  void OnDungeonBattle();
  void OnDungeonBattle2();
  void OnDungeonBattle3();
  void OnExplorerNoBtnTap();
  void ClosePanelAndPlayAnimation();
  void OnNewWorkerNoBtnTap();

 private:
  // The accept told to its listeners (when announce) and the panel put away.
  void AnnounceAcceptAndHide(bool announce, bool showMenuBar);
  void DeclineAndHide();
  // Portal and pink-bean trips go to a receiver nobody is yet: they cost nothing.
  bool IsUnpaidTrip() const;
  // Notes on the last accepted trip what was paid or who took it on.
  void RecordTripPaid(int amount);
  void RecordTripReceiver(const char* receiver, bool isReceived);
  void SnoozeDeclinedGroup(Worker_Group& group);
  // Until accepting and declining are built: hide, free the group and send it
  // home.
  void CloseRequestStandIn(bool isDecline);

  Request_Panel& panel_;
};

}  // namespace thornveil
