/*
 * Runs a timer-driven cycle for the visiting wisemen. When the saved "wiseman" record times out, a
 * roll and two gates decide whether a visit step is raised for the spawner or the record is simply
 * armed again. The worker that spawns comes back through an event and gets a Worker_Wiseman part
 * chosen by the action code of his step. Once a visit has been raised, the record is armed again
 * only when the bubble reports that the stay has timed out. Visits and rewards collect in a
 * run-wide tally, which the summary function prints as JSON.
 */
#include "game/visitors/Wiseman_Controller.hpp"

#include <cstdio>

#include "engine/core/Random.hpp"
#include "engine/core/RunSummary.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/foundation/Wiseman_Inventory.hpp"
#include "game/king/King.hpp"
#include "game/king/King_Wiseman_Worker_Holder.hpp"
#include "game/presentation/cutscenes/Cutscene.hpp"
#include "game/units/Wandering_Worker_Bubble.hpp"
#include "game/units/Worker.hpp"
#include "game/visitors/Worker_Wiseman.hpp"

namespace thornveil {

void Wiseman_Controller::Awake() {
  Instance.Claim(this);
  // The hook is static and captures nothing, so it stays valid after this component is destroyed.
  // A null worker, or one without the part, gets the default answer.
  Wandering_Worker_Bubble::getWiseman = [](const Worker* w) {
    Wandering_Worker_Bubble::Wiseman answer;
    const Worker_Wiseman* part = w ? w->gameObject().GetComponent<Worker_Wiseman>() : nullptr;
    if (part) answer = {part->IsUsing(), part->RewardCurrencyType()};
    return answer;
  };
  subscriptions_ += Wandering_Worker_Bubble::onWisemanTimeOut.Subscribe([this] { OnWisemanTimeOut(); });
  subscriptions_ +=
      Wiseman_Inventory::onTimeOut.Subscribe([this](Base_Timer_Inventory::Data data) { OnWisemanReadyToSpawn(data); });
  subscriptions_ += Wandering_Worker::onWisemanSpawned.Subscribe([this](Worker* w) { OnWisemanSpawned(w); });
}

void Wiseman_Controller::OnDestroy() {
  // The subscribed lambdas hold a bare this, so they have to go before the component does.
  subscriptions_.Clear();
  Instance.Release(this);
}

Deck_Data::Step Wiseman_Controller::WisemanStep(const std::string& actionCode) {
  Deck_Data::Step step;
  step.action = Deck_Data::Action::Wiseman;
  step.actionCode = actionCode;
  step.classes = worker_group::Classes::Wiseman;
  return step;
}

bool Wiseman_Controller::IsTutorialDone() {
  const Save* save = SaveStatic::Save();
  if (!save) return false;
  // A missing save, or a save without record 1, counts as not done, which holds visits back.
  for (const auto& d : save->tutorial_Inventory.datas)
    if (d.id == 1) return d.isDone;
  return false;
}

bool Wiseman_Controller::IsWisemanPresent() {
  King* king = King::Instance.Get();
  King_Wiseman_Worker_Holder* holder = king ? king->king_Wiseman_Worker_Holder.Get() : nullptr;
  if (!holder) return false;
  // Entries are handles that can outlive their worker, so the size of the list proves nothing: one
  // live entry is needed.
  for (const auto& w : holder->_wisemans)
    if (w) return true;
  return false;
}

void Wiseman_Controller::OnWisemanReadyToSpawn(const Base_Timer_Inventory::Data& data) {
  // A cut-scene keeps the record timed out; the next start of the game renews it.
  if (Cutscene::isUsing || data.uid != WISEMAN_UID) return;
  const Save* save = SaveStatic::Save();
  const Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  if (!save || !holder || !holder->GameSetting) return;
  const float r = engine::Random::Range(0.0f, 1.0f);
  const float threshold = save->isFirstWisemanPass ? r : 1.0f;
  // The chance has to reach the threshold. With a chance of 0.3, a draw of 0.25 lets the visit
  // through and a draw of 0.4 refuses it.
  const bool refused =
      holder->GameSetting->gameSettingData.wisemanChance < threshold || IsWisemanPresent() || !IsTutorialDone();
  if (refused) {
    // A refused visit has no stay whose end could arm the record, so it must be armed here or the
    // cycle would stop.
    AddWisemanTimer();
    return;
  }
  // The record stays timed out until the visit ends and re-arms it.
  onWiseman.Raise(WisemanStep(), false, worker_group::Classes::Hunter);
}

// Skips the roll, the presence check and the tutorial check, and leaves the timer record as it is.
void Wiseman_Controller::ForceSpawnWiseman() { onWiseman.Raise(WisemanStep(), false, worker_group::Classes::Hunter); }

void Wiseman_Controller::AddWisemanTimer() {
  Scriptable_Object_Holder* holder = Scriptable_Object_Holder::Instance.Get();
  Save* save = SaveStatic::Save();
  Save::Data* world = save ? save->GetWorldData(-1) : nullptr;
  if (!holder || !holder->GameSetting || !world) return;
  const GameSettingData& s = holder->GameSetting->gameSettingData;
  const float timer = save->isFirstWisemanPass
                          ? engine::Random::Range(s.wisemanAdditionalCooldownMin, s.wisemanAdditionalCooldownMax)
                          : s.wisemanCooldown;
  world->wiseman_Inventory.AddTimeOut(WISEMAN_UID, timer, true, false, false);
}

void Wiseman_Controller::OnWisemanTimeOut() {
  // The flag is set before the timer is armed, so the cooldown after the very first stay is
  // already drawn from the additional range.
  if (Save* save = SaveStatic::Save()) save->isFirstWisemanPass = true;
  AddWisemanTimer();
}

void Wiseman_Controller::OnWisemanSpawned(Worker* worker) {
  if (!worker) return;
  Worker_Wiseman* part = worker->gameObject().GetComponent<Worker_Wiseman>();
  // A worker that already carries the part keeps it, so a second event for him does not add
  // another.
  if (!part) part = worker->gameObject().AddComponent<Worker_Wiseman>();
  // Only the resource wiseman draws an offer; the healer and the speed wiseman bring their own.
  const std::string& code = worker->Step().actionCode;
  if (code == "heal") {
    part->UseHealing(true);
    // The number is the index into the tally: 0 resource, 1 healer, 2 speed. CountReward callers
    // use the same order.
    CountVisit(1);
  } else if (code == "speed") {
    part->UseSpeed(true);
    CountVisit(2);
  } else {
    part->Use(true, Worker_Wiseman::WisemanType::Wiseman);
    CountVisit(0);
  }
}

void Wiseman_Controller::RegisterSummary() {
  engine::RunSummary::Contribute("wisemen", [] {
    const Tally& t = tally.Get();
    // The names follow the tally's indices, so reordering them would print one kind's counts under
    // another's name.
    static const char* const KINDS[3] = {"resource", "healer", "speed"};
    std::string out = "{";
    // Builds the object by hand, with a comma before each entry but the first. Two visits and one
    // payout of 50 give
    // "resource":{"visits":2,"rewards":1,"stored":[{"currency":"...","amount":50}]}, and the other
    // kinds have no stored list.
    for (int k = 0; k < 3; ++k) {
      if (k) out += ",";
      out += std::string("\"") + KINDS[k] + "\":{\"visits\":" + std::to_string(t.visits[k]) +
             ",\"rewards\":" + std::to_string(t.rewards[k]);
      if (k == 0) {
        out += ",\"stored\":[";
        for (std::size_t i = 0; i < t.stored.size(); ++i)
          out += std::string(i ? "," : "") + "{\"currency\":\"" + t.stored[i].first +
                 "\",\"amount\":" + std::to_string(t.stored[i].second) + "}";
        out += "]";
      }
      out += "}";
    }
    // The free double-speed time left, which the speed wiseman's reward adds to.
    const Save* save = SaveStatic::Save();
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.1f", save ? static_cast<double>(save->freeSpeedBoostTimer) : 0.0);
    return out + ",\"freeBoostSeconds\":" + seconds + "}";
  });
}

}  // namespace thornveil
