/*
 * Plays the village by walking a fixed list of handlers once a game second and stopping at the
 * first one that acted or is still waiting. Open windows are answered before anything in the world
 * is tapped, so a tap's result is dealt with in a later second. The handlers share second_ as
 * their clock and keep short notes between calls, such as lastBubble_, bossAsked_ and
 * refusedInvader_, which tell a window's handler which tap led to it. StartLaunch pauses the whole
 * list until the scene changes or a time limit passes. Successful actions are tallied through
 * Count and written out by SummaryJson.
 */
#include "app/Autoplay.hpp"

#include <cmath>

#include "app/Player_Hands.hpp"
#include "engine/json/Json.hpp"
#include "engine/sdk/AdNetwork.hpp"
#include "engine/ui/Button.hpp"
#include "game/autobattler/AutoBattlerButtonsPanel.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/autobattler/AutoBattlerPanel.hpp"
#include "game/autobattler/AutoBattlerReportPanel.hpp"
#include "game/autobattler/AutoBattlerSetupPanel.hpp"
#include "game/autobattler/BattleStandIn.hpp"
#include "game/autobattler/UnitButton.hpp"
#include "game/autobattler/UnitPanel.hpp"
#include "game/beasts/BeastBoss.hpp"
#include "game/beasts/BossController.hpp"
#include "game/beasts/Invader.hpp"
#include "game/beasts/InvaderBubble.hpp"
#include "game/beasts/InvaderSpawner.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/foundation/Ads.hpp"
#include "game/foundation/BuildIndex.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/NewWorker.hpp"
#include "game/king/NewWorkerController.hpp"
#include "game/king/NewWorkerPanel.hpp"
#include "game/king/Request_Panel.hpp"
#include "game/presentation/cutscenes/Cutscene.hpp"
#include "game/units/Wandering_Worker_Bubble.hpp"
#include "game/units/Wandering_Worker_Bubble_Pooling.hpp"
#include "game/visitors/PinkBean.hpp"

namespace thornveil::app {

using namespace thornveil::engine;

namespace {

constexpr const char* THRONE = "king_throne";
constexpr const char* HIRING_SIDE = "HudCanvas/NewWorkerPanel/Window/TwoChoice/LeftSide";
constexpr const char* HIRING_OTHER_SIDE = "HudCanvas/NewWorkerPanel/Window/TwoChoice/RightSide";
constexpr const char* HIRING_TRADE = "HudCanvas/NewWorkerPanel/Window/Trade";
// The buttons that shut a window without paying, in the order a player would take them.
const std::vector<std::string> NON_PAYING = {"NoAdButton"};
// The buttons that answer an offer with a rewarded advert.
const std::vector<std::string> ADVERT = {"AdButton", "WatchAdButton", "WatchAdsButton"};
constexpr const char* INVADER_FIGHT = "HudCanvas/panel_auto_battler_setup/Window/FightButton";
constexpr const char* BOSS_YES = "HudCanvas/panel_request/Window/ActionPanel/Yes/Button";

// Null until the holder exists, and possibly after; callers treat null as nothing stored and
// nobody hired.
Save::Data* World() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder ? holder->SaveData() : nullptr;
}

int Fighters() {
  const Save::Data* world = World();
  return world ? world->save_Workers.GetAvailableWorkerCount() : 0;
}

}  // namespace

// The time is floored, so calls at 12.0, 12.4 and 12.9 act once between them. Seconds that were
// jumped over are not made up: going from 12 to 15 gives one turn, not three.
void Autoplay::Frame(Engine& engine, double gameSeconds) {
  const long long second = static_cast<long long>(std::floor(gameSeconds));
  if (second == second_) return;
  second_ = second;
  // The battle plays on its own; the village is taken up again once it is back.
  const int scene = engine.ActiveSceneIndex();
  // Reaching either scene means the launch has left the village, so its wait ends here. While
  // loading there is nothing to press.
  if (scene == static_cast<int>(BuildIndex::AutoBattler) || scene == static_cast<int>(BuildIndex::Loading)) {
    launching_ = false;
    if (scene == static_cast<int>(BuildIndex::AutoBattler)) PressFight(engine);
    return;
  }
  // Gives up on the launch after the limit: one begun at 40 blocks seconds 41 to 49, and at 50 the
  // village is played again even if the scene never changed.
  if (launching_) {
    if (scene == launchScene_ && second_ - launchSecond_ < LAUNCH_WAIT_SECONDS) return;
    launching_ = false;
  }
  // second_ has already moved on, so a second spent in a cut-scene is simply passed over.
  if (Cutscene::isUsing) return;
  // The report's check also runs when no report is up, because that is where reportCounted_ is
  // cleared for the next one.
  if (ConfirmBattleReport()) return;
  if (AnswerHiring(engine)) return;
  if (AnswerInvaderOffer(engine)) return;
  if (AnswerBossRequest(engine)) return;
  if (ShutLeftRequest()) return;
  // Comes before the general window loop because only CloseRoster marks the look as done; a roster
  // shut any other way would be opened again.
  if (CloseRoster()) return;
  // Any other window but the request panel, which the automatic orders answer.
  const Request_Panel* requests = Request_Panel::Instance.Get();
  // The first shown window ends the turn whether or not it could be shut, so nothing in the world
  // is tapped while one is open.
  for (Base_Panel* panel : engine.FindObjectsOfType<Base_Panel>())
    if (panel != requests && panel->IsShown()) {
      // Adverts are watched only while the run's --ads outcomes last, once one has loaded; a window
      // whose advert does not load or play within ADVERT_WAIT_SECONDS is shut unpaid like any other.
      if (AdNetwork::QueuedTokenCount() > 0 && AnswerWithAdvert(*panel)) return;
      // This goes through every shown panel except the requests, so several windows shut together
      // count as one close.
      if (!CloseOpenWindows(engine, NON_PAYING, {requests}).empty()) Count("close");
      return;
    }
  // From here the order is a priority: bubbles are reached only when neither the roster nor the
  // throne used the second.
  if (OpenRoster(engine)) return;
  if (TapThrone(engine)) return;
  if (TapPinkBean(engine)) return;
  if (TakeHireBubble()) return;
  if (TapInvaderBubble()) return;
  TapBossBubble();
}

void Autoplay::StartLaunch(Engine& engine) {
  launching_ = true;
  launchSecond_ = second_;
  launchScene_ = engine.ActiveSceneIndex();
}

// Presses Fight during placement, then tells from the state whether the press took: a pending
// fight or a state other than Placement means it did.
void Autoplay::PressFight(Engine& engine) {
  // A run given its outcome plays Fight through the stand-in at every placement itself.
  if (BattleStandIn::outcome.Get() != BattleStandIn::Outcome::Ask) return;
  AutoBattlerController* battle = AutoBattlerController::Instance.Get();
  BattleStandIn* standIn = engine.FindObjectOfType<BattleStandIn>();
  if (!battle || !standIn || battle->CurrentState() != AutoBattlerController::State::Placement) return;
  // An earlier press is still being carried out, and a second one must not follow it.
  if (standIn->IsFightPending()) return;
  // The cards' panel is open once the scene's start has handed over to the placement.
  const AutoBattlerPanel* panel = AutoBattlerPanel::Instance.Get();
  if (!panel || !panel->IsOn()) return;
  standIn->Fight();
  Count("battleFight");
  if (standIn->IsFightPending() || battle->CurrentState() != AutoBattlerController::State::Placement) return;
  // Nobody could be fielded: the player leaves through the strip's exit rather than wait.
  const AutoBattlerButtonsPanel* strip = AutoBattlerButtonsPanel::Instance.Get();
  // The strip may be absent or its exit hidden; then nothing is pressed and the next second tries
  // again.
  if (Button* exit = strip ? strip->_exitButton.Get() : nullptr; exit && exit->gameObject().ActiveInHierarchy()) {
    exit->Click();
    Count("battleLeave");
  }
}

// Returns false when Okay cannot be pressed, which lets the later handlers in Frame deal with the
// window.
bool Autoplay::ConfirmBattleReport() {
  AutoBattlerReportPanel* report = AutoBattlerReportPanel::Instance.Get();
  if (!report || !report->IsShown()) {
    reportCounted_ = false;
    return false;
  }
  // With the run's --ads outcomes left, the report's advert doubles the currencies first.
  if (AdNetwork::QueuedTokenCount() > 0 && AnswerWithAdvert(*report)) return true;
  Button* okay = report->NoAdButton();
  if (!okay || !okay->gameObject().ActiveInHierarchy() || !okay->OnClick()) return false;
  // The flag lasts until the report is seen hidden, so pressing Okay in two successive seconds
  // still counts one report.
  if (!reportCounted_) Count("battleReport");
  reportCounted_ = true;
  return true;
}

// Moves roster_ from NotYet to Opening on a press; CloseRoster makes it Done. While Opening it
// returns true, which keeps the throne and the bubbles from being tapped as the panel comes up.
bool Autoplay::OpenRoster(Engine& engine) {
  if (roster_ == RosterLook::Done) return false;
  if (roster_ == RosterLook::Opening) {
    // Pressed at 20, it waits through 24; at 25 the state falls back to NotYet and the button is
    // tried again in the same call.
    if (second_ - rosterSecond_ < ROSTER_WAIT_SECONDS) return true;
    roster_ = RosterLook::NotYet;
  }
  // Nobody to look at yet.
  const Save::Data* world = World();
  if (!world || world->save_Workers.datas.empty()) return false;
  UnitButton* button = engine.FindObjectOfType<UnitButton>();
  Button* press = button ? button->btn.Get() : nullptr;
  // Only while the bars show it: the menu is switched off a moment after they hide.
  if (!press || !press->gameObject().ActiveInHierarchy() || !press->OnClick()) return false;
  roster_ = RosterLook::Opening;
  rosterSecond_ = second_;
  Count("rosterButton");
  return true;
}

// Does not ask who opened the roster: closing one that was already up also completes the look.
bool Autoplay::CloseRoster() {
  UnitPanel* panel = UnitPanel::Instance.Get();
  if (!panel || !panel->IsShown()) return false;
  Button* okay = panel->_okayButton.Get();
  if (!okay || !okay->gameObject().ActiveInHierarchy() || !okay->OnClick()) return false;
  roster_ = RosterLook::Done;
  Count("roster");
  return true;
}

// Times the request from the first second it is seen shown. It returns false while waiting, so
// throne and hire taps can go on around the request.
bool Autoplay::ShutLeftRequest() {
  Request_Panel* requests = Request_Panel::Instance.Get();
  if (!requests || !requests->IsShown() || requests->IsWaitingToShow()) {
    requestSecond_ = -1;
    return false;
  }
  if (requestSecond_ < 0) requestSecond_ = second_;
  // First seen at 50, a request is left alone at 50, 51 and 52 and turned down at 53.
  if (second_ - requestSecond_ < REQUEST_WAIT_SECONDS) return false;
  // Each kind of request has its own No button; the first one that is active and accepts the click
  // is used.
  for (const Handle<Button>* no :
       {&requests->btnActionNo, &requests->btnNewWorkerNo, &requests->btnExplorerNo, &requests->btnHealingNo})
    if (Button* button = no->Get(); button && button->gameObject().ActiveInHierarchy() && button->OnClick()) {
      // Clearing the time gives the next request its own full wait.
      requestSecond_ = -1;
      Count("requestDeclined");
      return true;
    }
  return false;
}

// Returns true whenever the offer is shown, even if no button took the click, so the offer keeps
// the second to itself.
bool Autoplay::AnswerInvaderOffer(Engine& engine) {
  AutoBattlerSetupPanel* offer = AutoBattlerSetupPanel::Instance.Get();
  if (!offer || !offer->IsShown()) return false;
  if (AutoBattlerSetupPanel::IsAnyWorkerAvailable() && engine.Click(INVADER_FIGHT)) {
    Count("invaderFight");
    StartLaunch(engine);
    return true;
  }
  // The refusal is noted before Back is pressed, along with the fighter count that
  // TapInvaderBubble compares against. Only one group is remembered; a later refusal replaces it.
  Invader* invader = offer->GetInvader();
  refusedInvader_ = Handle<GameObject>(invader ? &invader->gameObject() : nullptr);
  refusedFighters_ = Fighters();
  if (Button* back = offer->_backButton.Get(); back && back->OnClick()) Count("invaderRefused");
  return true;
}

bool Autoplay::TapInvaderBubble() {
  InvaderSpawner* spawner = InvaderSpawner::Instance.Get();
  // The offer does not open over a request: a tap then would only be asked again and again.
  const Request_Panel* requests = Request_Panel::Instance.Get();
  if (!spawner || (requests && requests->IsShown())) return false;
  const int fighters = Fighters();
  for (Invader* invader : spawner->Invaders()) {
    InvaderBubble* bubble = invader ? invader->GetInvaderBubble() : nullptr;
    GameObject* o = bubble ? bubble->_bubbleObject.Get() : nullptr;
    if (!o || !bubble->IsShown() || !o->ActiveInHierarchy()) continue;
    // Both must match for the group to be skipped. Refused with 0 fighters, it is tapped again as
    // soon as the count reads 1.
    if (refusedInvader_.Get() == &invader->gameObject() && fighters == refusedFighters_) continue;
    // The camera is moved first because TapAt refuses a point outside the screen. A failed tap
    // moves on to the next group.
    if (!FocusOn(o) || TapAt(o) != TapObjectResult::Tapped) continue;
    Count("invaderBubble");
    return true;
  }
  return false;
}

bool Autoplay::TapBossBubble() {
  // Without a fighter the request's Yes would only turn the fight down.
  if (Fighters() < 1) return false;
  const Request_Panel* requests = Request_Panel::Instance.Get();
  BossController* bosses = BossController::Instance.Get();
  if (!requests || requests->IsShown() || !bosses) return false;
  for (const auto& h : bosses->SpawnedBosses()) {
    Beast* beast = h.Get();
    BeastBoss* boss = beast ? beast->gameObject().GetComponent<BeastBoss>() : nullptr;
    GameObject* bubble = boss ? boss->ObjectAttackBossBubble() : nullptr;
    if (!bubble || !boss->IsBubbleShown() || !bubble->ActiveInHierarchy()) continue;
    if (!FocusOn(bubble) || TapAt(bubble) != TapObjectResult::Tapped) continue;
    // Tells AnswerBossRequest that the coming request is this boss's; without the flag it leaves
    // requests alone.
    bossAsked_ = true;
    Count("bossBubble");
    return true;
  }
  return false;
}

bool Autoplay::AnswerBossRequest(Engine& engine) {
  if (!bossAsked_) return false;
  const Request_Panel* requests = Request_Panel::Instance.Get();
  // The request is queued but not yet drawn, so the flag is kept and the second is held.
  if (requests && requests->IsWaitingToShow()) return true;
  // Cleared before the answer, so each tap gets one try at Yes; a request still open afterwards
  // falls to ShutLeftRequest.
  bossAsked_ = false;
  if (!requests || !requests->IsShown()) return false;
  if (engine.Click(BOSS_YES)) {
    Count("bossFight");
    StartLaunch(engine);
  }
  return true;
}

// Works over several seconds, since choosing a side uses up a turn and the price is read on the
// next. With 40 in store, a left price of 50 and a right price of 30 in the same currency, it
// chooses left, then finds 50 too dear and chooses right, then trades at 30.
bool Autoplay::AnswerHiring(Engine& engine) {
  NewWorkerPanel* panel = NewWorkerPanel::Instance.Get();
  if (!panel || !panel->IsShown()) {
    sidesTried_ = 0;
    cheapestSide_ = -1;
    return false;
  }
  Save::Data* world = World();
  // Asks the panel again at each call because the price follows the chosen side. Without a world
  // nothing is affordable.
  const auto inStore = [&] { return world && world->inventory.CanSpend(panel->CostAmount(), panel->CostType()); };
  // Two offers: the left one first, the right one when the left one's price is not in store.
  if (sidesTried_ == 0) {
    sidesTried_ = 1;
    if (engine.Click(HIRING_SIDE)) {
      Count("hireChoice");
      return true;
    }
    // There was no side to choose, so the price is judged in this same call.
    sidesTried_ = 2;  // a single offer
  } else if (sidesTried_ == 1) {
    sidesTried_ = 2;
    if (!inStore()) {
      cheapestSide_ = panel->CostAmount();
      if (engine.Click(HIRING_OTHER_SIDE)) {
        Count("hireChoice");
        return true;
      }
    }
  }
  if (!inStore()) {
    // Passed by until the cheaper of its offers is affordable.
    int amount = panel->CostAmount();
    // Had only 20 been in store in that example, the refusal would be kept at 30, the smaller of
    // 50 and 30. A value of -1 means the right side was never tried.
    if (cheapestSide_ >= 0 && cheapestSide_ < amount) amount = cheapestSide_;
    if (GameObject* bubble = lastBubble_.Get())
      refused_[bubble] = {amount, static_cast<int>(panel->CostType()), lastBubble_};
    CloseOpenWindows(engine);
    Count("hireRefused");
    return true;
  }
  if (engine.Click(HIRING_TRADE)) {
    if (GameObject* bubble = lastBubble_.Get()) refused_.erase(bubble);
    Count("hire");
  }
  return true;
}

// False hands the window back to the caller to be closed in its usual way; true holds the second.
bool Autoplay::AnswerWithAdvert(Base_Panel& panel) {
  Button* ad = nullptr;
  for (const std::string& name : ADVERT)
    if ((ad = ShownButtonNamed(panel.gameObject(), name))) break;
  if (!ad) return false;
  // Another window than last time starts its own wait and may ask for its own advert.
  if (&panel != advertWindow_.Get()) {
    advertWindow_ = Handle<Base_Panel>(&panel);
    advertSecond_ = second_;
    advertAsked_ = false;
  }
  // Loading and playing share one limit: first seen at 30, the window is held through 39 and given
  // up at 40.
  if (second_ - advertSecond_ >= ADVERT_WAIT_SECONDS) return false;
  const Ads* ads = Ads::Instance.Get();
  if (advertAsked_ || !ads || !ads->HasRewardedAd()) return true;  // loading, or playing
  if (ad->OnClick()) {
    // Keeps the button from being clicked again while the advert plays.
    advertAsked_ = true;
    Count("ad");
  }
  return true;
}

// Only these five currencies are looked at; with none of them on the floor the camera is left
// where it is.
bool Autoplay::TapThrone(Engine& engine) {
  Save::Data* world = World();
  if (!world) return false;
  bool anything = false;
  for (CurrencyType c :
       {CurrencyType::Wood, CurrencyType::Stone, CurrencyType::Food, CurrencyType::Marble, CurrencyType::Bean})
    if (const Inventory::Data* store = world->inventory.Store(c); store && store->FloorAmount() > 0) anything = true;
  if (!anything) return false;
  GameObject* throne = engine.Find(THRONE);
  if (!FocusOn(throne) || TapAt(throne) != TapObjectResult::Tapped) return false;
  Count("throne");
  return true;
}

bool Autoplay::TapPinkBean(Engine& engine) {
  // Counted once gone: a tap the router held back (a blocker, a glide) leaves the bean, and the
  // next second tries again.
  if (tappedBean_.Token() && !tappedBean_) {
    // The handle still has its token but no longer an object, so the bean went away after the tap.
    // This stands before the request check so that an open request does not delay the count.
    Count("pinkBean");
    tappedBean_.Reset();
  }
  const Request_Panel* requests = Request_Panel::Instance.Get();
  if (requests && requests->IsShown()) return false;
  for (PinkBean* bean : engine.FindObjectsOfType<PinkBean>()) {
    GameObject* bubble = bean->BubbleObject();
    // The bubble decides whether the bean is ready, but the tap goes to the bean itself.
    if (!bean->IsBubbleShown() || !bubble || !bubble->ActiveInHierarchy()) continue;
    if (!FocusOn(&bean->gameObject()) || TapAt(&bean->gameObject()) != TapObjectResult::Tapped) continue;
    tappedBean_ = &bean->gameObject();
    return true;
  }
  return false;
}

// Looks up by address, then checks the stored handle. Without a world the price cannot be tested
// and the refusal stands.
bool Autoplay::IsStillRefused(GameObject* bubble) {
  auto it = refused_.find(bubble);
  if (it == refused_.end()) return false;
  Save::Data* world = World();
  // Forgotten once its price is in store, or once the bubble is gone (another may take its address).
  if (it->second.bubble.Get() != bubble ||
      (world && world->inventory.CanSpend(it->second.amount, static_cast<CurrencyType>(it->second.currency)))) {
    refused_.erase(it);
    return false;
  }
  return true;
}

// Looks through the pooled bubbles first and turns to the recruits, normal before special, only
// when none of those will do.
bool Autoplay::TakeHireBubble() {
  GameObject* bubble = nullptr;
  if (Wandering_Worker_Bubble_Pooling* pool = Wandering_Worker_Bubble_Pooling::Instance.Get())
    for (const auto& h : pool->UsingObjects()) {
      GameObject* o = h.Get();
      auto* b = o ? o->GetComponent<Wandering_Worker_Bubble>() : nullptr;
      // Bubbles that carry a wiseman's UID are passed over, as are those already returned to the
      // pool.
      if (b && !b->IsReturned() && b->IsShowing() && b->WisemanUID().empty() && o->ActiveInHierarchy() &&
          !IsStillRefused(o)) {
        bubble = o;
        break;
      }
    }
  if (!bubble)
    if (NewWorkerController* hiring = NewWorkerController::Instance.Get())
      for (NewWorker* recruit : {hiring->LeftSideNormalWorker(), hiring->LeftSideSpecialWorker()}) {
        GameObject* b = recruit ? recruit->BubbleObject() : nullptr;
        if (b && b->ActiveInHierarchy() && !IsStillRefused(b)) {
          bubble = b;
          break;
        }
      }
  if (!bubble || !FocusOn(bubble) || TapAt(bubble) != TapObjectResult::Tapped) return false;
  // Noted only after a landed tap; AnswerHiring files a refusal under this bubble.
  lastBubble_ = Handle<GameObject>(bubble);
  Count("hireBubble");
  return true;
}

// The map keeps its keys sorted, so equal counts give equal text. Kinds that never happened are
// left out.
std::string Autoplay::SummaryJson() const {
  std::string out;
  json::Writer w(out);
  w.BeginObject();
  for (const auto& [kind, n] : actions_) {
    w.Key(kind);
    w.Int(n);
  }
  w.EndObject();
  return out;
}

}  // namespace thornveil::app
