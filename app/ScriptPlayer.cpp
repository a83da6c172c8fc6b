/*
 * Turns parsed script steps into engine calls and injected input. RunDue takes the due steps in
 * list order through a cursor that only moves forward, then gives the standing watches their turn,
 * so a watch added in a call already acts in that call. Steps index their arguments and numbers
 * directly, so the script must arrive with the counts and values each command needs. Screenshot
 * paths are only queued here, for the caller to collect and draw.
 */
#include "app/ScriptPlayer.hpp"

#include <algorithm>

#include "app/Player_Hands.hpp"
#include "engine/input/Input.hpp"
#include "engine/log/Log.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/sdk/AdNetwork.hpp"
#include "engine/sdk/SandboxStore.hpp"
#include "engine/ui/RectTransform.hpp"
#include "engine/ui/ScrollRect.hpp"
#include "game/shop/IAP_Controller.hpp"

namespace thornveil::app {

using namespace thornveil::engine;

void ScriptPlayer::RunDue(Engine& engine, double gameSeconds, ManualWallClock* clock) {
  // Only the step at next_ is looked at, so a step with an earlier time than the one before it
  // still waits its turn. The 1e-9 absorbs rounding in summed frame times: a step at 3 runs when
  // the clock reads 2.9999999999.
  while (next_ < script_.steps.size() && script_.steps[next_].at <= gameSeconds + 1e-9) {
    const ScriptStep& s = script_.steps[next_++];
    if (s.command == "click") {
      if (!engine.Click(s.args[0]))
        Log::Warning("script line " + std::to_string(s.line) + ": nothing to click at " + s.args[0]);
    } else if (s.command == "tap") {
      Input::InjectTap({static_cast<float>(s.numbers[0]), static_cast<float>(s.numbers[1])});
    } else if (s.command == "tapobject") {
      const TapObjectResult tap = TapObject(engine, s.args[0]);
      if (tap == TapObjectResult::Missing)
        Log::Warning("script line " + std::to_string(s.line) + ": nothing to tap at " + s.args[0]);
      else if (tap == TapObjectResult::OffScreen)
        Log::Warning("script line " + std::to_string(s.line) + ": " + s.args[0] + " stands off the screen");
    } else if (s.command == "focus") {
      if (!FocusOn(engine.Find(s.args[0])))
        Log::Warning("script line " + std::to_string(s.line) + ": nothing to focus on at " + s.args[0]);
    } else if (s.command == "touch") {
      // A word that is neither down nor up counts as a move.
      TouchPhase phase = s.args[3] == "down" ? TouchPhase::Began
                         : s.args[3] == "up" ? TouchPhase::Ended
                                             : TouchPhase::Moved;
      Input::InjectTouch(static_cast<int>(s.numbers[0]),
                         {static_cast<float>(s.numbers[1]), static_cast<float>(s.numbers[2])}, phase);
    } else if (s.command == "scroll") {
      Input::InjectScroll(static_cast<float>(s.numbers[0]));
    } else if (s.command == "pan") {
      Input::InjectPan({static_cast<float>(s.numbers[0]), static_cast<float>(s.numbers[1])});
    } else if (s.command == "ad") {
      AdNetwork::QueueTokens({*AdNetwork::ParseToken(s.args[0])});
    } else if (s.command == "store") {
      if (s.args[0] == "buy") {
        if (IAP_Controller* shop = IAP_Controller::Instance.Get()) shop->BuyProductID(s.args[1]);
      } else if (!SandboxStore::Answer(*SandboxStore::ParseAnswer(s.args[0]))) {
        Log::Warning("script line " + std::to_string(s.line) + ": no store purchase is open");
      }
    } else if (s.command == "key") {
      KeyCode k = Input::KeyFromName(s.args[0]);
      if (k == KeyCode::None)
        Log::Warning("script line " + std::to_string(s.line) + ": unknown key " + s.args[0]);
      else
        Input::InjectKeyDown(k);
    } else if (s.command == "watch") {
      // wasActive starts false, so an object that is already active when its watch begins is
      // clicked on the first look.
      watches_.push_back({s.args[0] == "tag", s.args[1], {}, false});
    } else if (s.command == "scrollto") {
      if (!ScrollTo(engine, s.args[0]))
        Log::Warning("script line " + std::to_string(s.line) + ": no scroll view holds " + s.args[0]);
    } else if (s.command == "close") {
      CloseOpenWindows(engine);
    } else if (s.command == "screenshot") {
      shots_.push_back(s.args[0]);
    } else if (s.command == "pause" || s.command == "unfocus") {
      double away = s.numbers[0];
      bool pause = s.command == "pause";
      if (pause)
        engine.SetApplicationPause(true);
      else
        engine.SetApplicationFocus(false);
      // Away: no frames run; only the wall clock and the time since app start move on.
      if (clock) clock->Advance(away);
      // Both clocks move between the leaving and the returning call, so code run on the return
      // sees the whole absence. gameSeconds stays as passed in, so time away makes no further step
      // due in this call.
      engine.AddRealtimeSinceStartup(away);
      if (pause)
        engine.SetApplicationPause(false);
      else
        engine.SetApplicationFocus(true);
    }
  }
  // Runs on every call, also when no step was due, and after the steps so that the watches see
  // what those steps changed.
  for (Watch& w : watches_) RunWatch(engine, w);
}

bool ScriptPlayer::ScrollTo(Engine& engine, const std::string& path) {
  GameObject* o = engine.Find(path);
  auto* element = o ? o->GetComponent<RectTransform>() : nullptr;
  if (!element) return false;
  // The search starts at the parent. A scroll view that turns the element down is passed over and
  // the next one outward is tried.
  for (GameObject* up = o->Parent(); up; up = up->Parent())
    if (auto* view = up->GetComponent<ScrollRect>(); view && view->ScrollTo(*element)) return true;
  return false;
}

void ScriptPlayer::RunWatch(Engine& engine, Watch& w) {
  if (!w.isTag) {
    GameObject* o = engine.Find(w.target);
    // A missing object counts as inactive, so one that is destroyed and made again under the same
    // path is clicked again. Active, active, hidden, active gives two clicks, on the first and the
    // fourth look.
    const bool active = o && o->ActiveInHierarchy() && !o->IsDestroyPending();
    if (active && !w.wasActive) engine.Click(w.target);
    w.wasActive = active;
    return;
  }
  // The list is rebuilt from the living colliders each time. Pointers kept from the last look are
  // only compared, never followed, so an object that has since gone does no harm and simply drops
  // out.
  std::vector<const GameObject*> now;
  for (Collider* c : engine.FindObjectsOfType<Collider>()) {
    GameObject* o = &c->gameObject();
    if (!o->CompareTag(w.target) || !o->ActiveInHierarchy() || o->IsDestroyPending()) continue;
    // An object once tapped stays in the list even while off the screen. It can be tapped again
    // only after a look that finds it inactive, without the tag or gone.
    const bool seen = std::find(w.inView.begin(), w.inView.end(), o) != w.inView.end();
    // Off the screen it is tried again next frame, as a finger would wait for it.
    if (seen || TapAt(o) == TapObjectResult::Tapped) now.push_back(o);
  }
  w.inView = std::move(now);
}

}  // namespace thornveil::app
