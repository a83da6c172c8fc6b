#include "game/visitors/Wiseman_Controller.hpp"

#include "engine/core/Random.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/units/Wandering_Worker_Bubble.hpp"
#include "game/units/Worker.hpp"
#include "game/visitors/Worker_Wiseman.hpp"

namespace thornveil {

void Wiseman_Controller::Awake() {
  Instance.Claim(this);
  Wandering_Worker_Bubble::getWiseman = [](const Worker* w) {
    Wandering_Worker_Bubble::Wiseman answer;
    const Worker_Wiseman* part = w ? w->gameObject().GetComponent<Worker_Wiseman>() : nullptr;
    if (part) answer = {part->IsUsing(), part->RewardCurrencyType()};
    return answer;
  };
  subscriptions_ += Wandering_Worker_Bubble::onWisemanTimeOut.Subscribe([this] { OnWisemanTimeOut(); });
  subscriptions_ += Wandering_Worker::onWisemanSpawned.Subscribe([this](Worker* w) { OnWisemanSpawned(w); });
}

void Wiseman_Controller::OnDestroy() {
  subscriptions_.Clear();
  Instance.Release(this);
}

Deck_Data::Step Wiseman_Controller::WisemanStep() {
  Deck_Data::Step step;
  step.action = Deck_Data::Action::Wiseman;
  step.actionCode = "";
  step.classes = worker_group::Classes::Wiseman;
  return step;
}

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
  if (Save* save = SaveStatic::Save()) save->isFirstWisemanPass = true;
  AddWisemanTimer();
}

void Wiseman_Controller::OnWisemanSpawned(Worker* worker) {
  if (!worker) return;
  Worker_Wiseman* part = worker->gameObject().GetComponent<Worker_Wiseman>();
  if (!part) part = worker->gameObject().AddComponent<Worker_Wiseman>();
  part->Use(true, Worker_Wiseman::WisemanType::Wiseman);
}

}  // namespace thornveil
