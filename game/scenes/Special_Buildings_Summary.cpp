/*
 * Builds one JSON object describing the statues, the bonus decorations and the free-gem state,
 * read live from the controllers' singletons at the moment of the call. Statues come first, each
 * matched with the worker list of its class to count buffed workers, then decorations found
 * through the world controller. FreeGem adds its own part last. A missing controller yields an
 * empty array, so both array keys are present either way.
 */
#include "game/scenes/Special_Buildings_Summary.hpp"

#include <algorithm>

#include "engine/json/Json.hpp"
#include "game/buildings/Decoration_Bonus.hpp"
#include "game/buildings/Statue.hpp"
#include "game/buildings/StatueController.hpp"
#include "game/units/Worker.hpp"
#include "game/units/WorkerHolder.hpp"
#include "game/visitors/FreeGem.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/World_Controller.hpp"

namespace thornveil {

std::string Special_Buildings_Summary::SpecialBuildingsJson() {
  std::string out;
  engine::json::Writer w(out);
  w.BeginObject();
  w.Key("statues");
  w.BeginArray();
  if (StatueController* statues = StatueController::Instance.Get()) {
    WorkerHolder* roster = WorkerHolder::Instance.Get();
    for (const auto& h : statues->Statues()) {
      const Statue* s = h.Get();
      if (!s) continue;
      int buffed = 0;
      // A missing roster or a class without a list leaves the count at 0; empty worker handles are
      // not counted.
      if (WorkerHolder::List* list = roster ? roster->ListOf(s->Classes()) : nullptr)
        buffed = static_cast<int>(std::count_if(
            list->begin(), list->end(), [](const engine::Handle<Worker>& wk) { return wk && wk->isStatueBuffActive; }));
      w.BeginObject();
      w.Key("id");
      w.Int(s->statueId);
      w.Key("class");
      w.String(engine::json::EnumToName(s->Classes()));
      w.Key("timeLeft");
      w.Float(s->Data().timeLeft);
      w.Key("buff");
      w.Bool(s->IsBuffActive());
      w.Key("buffedWorkers");
      w.Int(buffed);
      w.Key("beansTaken");
      w.Int(s->BeansTaken());
      w.EndObject();
    }
  }
  w.EndArray();
  w.Key("decorations");
  w.BeginArray();
  if (const World_Controller* world = World_Controller::Instance.Get())
    for (const auto& node : world->Decorations()) {
      Decoration_Bonus* d = node ? node->gameObject().GetComponent<Decoration_Bonus>() : nullptr;
      // The world's list also holds decorations that carry no bonus, and these are left out.
      if (!d) continue;
      const DecorationBonusInventory::Data* row = d->SaveDatabase();
      w.BeginObject();
      w.Key("uid");
      w.String(node->UID());
      w.Key("currency");
      w.String(engine::json::EnumToName(d->currency_Type));
      w.Key("timer");
      // Without a saved row the timer is written as null, which a reader can tell from a timer
      // that stands at 0.
      if (row)
        w.Float(row->timer);
      else
        w.Null();
      w.Key("stage");
      w.Int(d->CurrentState());
      w.Key("ready");
      w.Bool(d->IsReadyToCollect());
      w.Key("collected");
      w.Int(d->CollectedTotal());
      w.EndObject();
    }
  w.EndArray();
  // Writes into the still open root object, so it must stay between the end of the array and the
  // final EndObject.
  FreeGem::WriteSummary(w);
  w.EndObject();
  return out;
}

}  // namespace thornveil
