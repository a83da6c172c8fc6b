#pragma once
// The player's side of a headless run, for playtests (--autoplay): once a game second, while no
// cut-scene plays, one thing a player would do, through the same taps and panel buttons: answer
// the hiring window (its first offer whose price is in store, else shut it), shut any other
// window with its non-paying button (the plain collect of an income window) or, while the run's
// --ads outcomes last, with its advert, tap the throne when
// its floor holds anything, collect a pink bean whose bubble shows, take a hire bubble (job
// seeker, recruit, merchant), or take up a
// fight: an invader group's bubble and its offer's Fight, a boss's bubble and its request's Yes,
// each while a worker is fit to fight, and the fight's report once back. Once a run, when the
// HUD's lower bar shows the roster button, it opens the roster and closes it with Okay. It never starts a
// purchase; automatic orders answer the request bubbles, and a request they leave open for the
// player is turned down. In a battle's placement it presses Fight when the run was given no
// --battle-outcome (which presses it itself), and leaves when nobody could be fielded.
#include <map>
#include <string>

#include "engine/core/Engine.hpp"
#include "engine/core/Handle.hpp"
#include "game/presentation/panels/Base_Panel.hpp"

namespace thornveil::app {

class Autoplay {
 public:
  // Acts when a new whole game second has begun.
  void Frame(engine::Engine& engine, double gameSeconds);
  // {"kind": count, ...}: the actions taken so far.
  std::string SummaryJson() const;

 private:
  bool AnswerHiring(engine::Engine& engine);
  // True while the window's advert is being waited for or was asked for.
  bool AnswerWithAdvert(Base_Panel& panel);
  bool TapThrone(engine::Engine& engine);
  bool TapPinkBean(engine::Engine& engine);
  bool TakeHireBubble();
  // The invader offer: Fight while a worker can fight, else Back (the group is then passed by).
  bool AnswerInvaderOffer(engine::Engine& engine);
  bool TapInvaderBubble();
  bool TapBossBubble();
  // The boss's request after its bubble was tapped: Yes.
  bool AnswerBossRequest(engine::Engine& engine);
  bool ConfirmBattleReport();
  // The roster's button while the lower bar shows it, then the roster's Okay once it is shown.
  bool OpenRoster(engine::Engine& engine);
  bool CloseRoster();
  void PressFight(engine::Engine& engine);
  // A request shown to the player (a tap that landed on a request bubble) is left to the
  // automatic orders for REQUEST_WAIT_SECONDS, then turned down: left open it would hold every
  // automatic order back for the rest of the run.
  bool ShutLeftRequest();
  void StartLaunch(engine::Engine& engine);
  void Count(const std::string& kind) { ++actions_[kind]; }

  long long second_ = -1;
  // 0: no offer chosen yet, 1: the left one chosen, 2: settled.
  int sidesTried_ = 0;
  // The left offer's price once the right one is tried, else -1.
  int cheapestSide_ = -1;
  // Whether the bubble's hire was turned down for a price not yet in store (then it is passed by).
  bool IsStillRefused(engine::GameObject* bubble);

  // The hire bubbles turned down, each with the price it asked, until that price is in store: the
  // other bubbles (a job seeker beside a special recruit) are still taken meanwhile.
  struct Refusal {
    int amount = 0;
    int currency = -1;
    engine::Handle<engine::GameObject> bubble;
  };
  std::map<engine::GameObject*, Refusal> refused_;
  engine::Handle<engine::GameObject> lastBubble_;
  // The pink bean last tapped, until its collection is counted.
  engine::Handle<engine::GameObject> tappedBean_;
  // The invader group whose offer was turned down for want of fighters, with the count of workers
  // fit to fight then: it is passed by until that count changes.
  engine::Handle<engine::GameObject> refusedInvader_;
  int refusedFighters_ = 0;
  // A boss's bubble was tapped: its request, once shown, is answered Yes.
  bool bossAsked_ = false;
  static constexpr long long REQUEST_WAIT_SECONDS = 3;
  long long requestSecond_ = -1;
  // A fight was taken up: nothing more is done in the village while it leaves, for at most
  // LAUNCH_WAIT_SECONDS (a launch that never leaves does not stop the run's play).
  static constexpr long long LAUNCH_WAIT_SECONDS = 10;
  bool launching_ = false;
  long long launchSecond_ = 0;
  int launchScene_ = -1;
  // The roster is looked at once a run: its button was pressed at rosterSecond_ and its panel is
  // awaited for at most ROSTER_WAIT_SECONDS (a press the rapid-tap block swallowed is tried again).
  enum class RosterLook { NotYet, Opening, Done };
  static constexpr long long ROSTER_WAIT_SECONDS = 5;
  RosterLook roster_ = RosterLook::NotYet;
  long long rosterSecond_ = 0;
  std::map<std::string, int> actions_;
  // The window offering an advert: waited on while the advert loads and plays, for at most
  // ADVERT_WAIT_SECONDS from its first sight, then shut like any other.
  static constexpr long long ADVERT_WAIT_SECONDS = 10;
  engine::Handle<Base_Panel> advertWindow_;
  long long advertSecond_ = 0;
  bool advertAsked_ = false;
  // The report on screen has been counted: a report still closing may take a second Okay, which
  // is pressed but not counted again.
  bool reportCounted_ = false;
};

}  // namespace thornveil::app
