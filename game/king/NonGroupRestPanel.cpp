/*
 * Offers one unit a rest at one house and queues it there when the player agrees. Initialize
 * stores the unit and house, then writes title, time, price and description from them. OnSetCost
 * keeps the price in _cost and switches the yes buttons by it; PayCost later takes that same
 * amount. The paid and the free button both end in OnRest, which hands the unit to the house
 * through Worker_Group::healingHouse. CanRest guards both the payment and the queueing, and is
 * false until Initialize has supplied a unit and a house.
 */
#include "game/king/NonGroupRestPanel.hpp"

#include <cmath>
#include <string>

#include "engine/loc/Localization.hpp"
#include "game/data/Costs.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Resources_Data.hpp"
#include "game/data/SettingConst.hpp"
#include "game/data/Stamina_List.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/foundation/Nav_Path_Length.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/units/Object_Movement.hpp"
#include "game/units/Worker.hpp"
#include "game/units/Worker_Group.hpp"
#include "game/world/Object_Resources.hpp"

namespace thornveil {

using engine::Handle;
using engine::Localization;

engine::InstanceSlot<NonGroupRestPanel> NonGroupRestPanel::Instance;

namespace {
const Game_Database* Database() {
  const Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder && holder->GameDatabase ? holder->GameDatabase.get() : nullptr;
}

Save::Data* WorldData() {
  Scriptable_Object_Holder* holder = DataHolder::Data();
  return holder ? holder->SaveData() : nullptr;
}

// Rounds to the nearest whole number with halves away from zero, so 2.5 gives "3". The value must
// be finite, as llround has no defined result for infinity.
std::string F0(double value) { return std::to_string(static_cast<long long>(std::llround(value))); }

// Keeps the hide arguments in one place, so the yes, no and not-enough paths close the panel the
// same way.
void Hide(NonGroupRestPanel& panel) { panel.HidePanel(false, false, 0.5f, false, true, false); }
}  // namespace

void NonGroupRestPanel::Awake() {
  Base_Panel::Awake();
  Instance.Claim(this);
  engine::ListenToClicks(subs_, btnNo, this, &NonGroupRestPanel::OnNoButtonTap);
  engine::ListenToClicks(subs_, btnYes, this, &NonGroupRestPanel::OnYesButtonTap);
  engine::ListenToClicks(subs_, btnYesFree, this, &NonGroupRestPanel::OnYesFreeButtonTap);
  engine::ListenToClicks(subs_, btnYesNotEnough, this, &NonGroupRestPanel::OnYesNotEnoughButtonTap);
}

// The click subscriptions go first, so the buttons can't call into a panel that is being torn
// down. The destructor releases the slot too, which covers a panel deleted without this call.
void NonGroupRestPanel::OnDestroy() {
  subs_.Clear();
  Instance.Release(this);
  Base_Panel::OnDestroy();
}

// Null when the unit, its movement or its agent is missing; OnSetFinishIn then leaves the time
// text unchanged.
const engine::nav::NavMeshAgent* NonGroupRestPanel::Agent() const {
  Worker* w = _worker.Get();
  const Object_Movement* movement = w ? w->ObjectMovement() : nullptr;
  return movement ? movement->agent.Get() : nullptr;
}

// The members must be set before the OnSet calls, which read them. The unit is kept both in
// _worker and as the only entry of _workers, and handles are used so that CanRest can notice later
// that the unit or house is gone.
void NonGroupRestPanel::Initialize(Worker* worker, Object_Resources* house) {
  _worker = Handle<Worker>(worker);
  _houses = {Handle<Object_Resources>(house)};
  _workers = {Handle<Worker>(worker)};
  OnSetTitle();
  OnSetFinishIn(Agent(), _workers);
  OnSetCost();
  OnSetTextRequest();
}

void NonGroupRestPanel::OnSetTitle() {
  if (engine::Text* title = _titleText.Get())
    title->SetText("<color=#CB7417>" + std::to_string(_workers.size()) + "</color> " +
                   Localization::GetTranslation("class_name_commander"));
}

// Estimates the time as two walks plus the rest, divided by the game speed. With a path of 300, a
// speed of 5, a rest of 120 and game speed 2, a walk takes 60, the total is (60 + 60 + 120) / 2 =
// 120 seconds, and the text shows 2 minutes.
void NonGroupRestPanel::OnSetFinishIn(const engine::nav::NavMeshAgent* agent,
                                      const std::vector<Handle<Worker>>& sumWorkers) {
  Worker* unit = _worker.Get();
  if (!agent || _houses.empty() || !unit) return;
  float path = 0.0f;
  for (const auto& h : _houses)
    if (const Object_Resources* house = h.Get())
      path += Nav_Path_Length::CalculatePathLength(house->transform().Position(), unit->transform().Position(), agent);
  float speed = 0.0f;
  // Stops at the shorter list, so only units that have a house of their own add speed. With one of
  // each, this is simply the unit's speed.
  for (std::size_t i = 0; i < sumWorkers.size() && i < _houses.size(); ++i)
    if (Worker* w = sumWorkers[i].Get())
      if (const Object_Movement* movement = w->ObjectMovement()) speed += movement->MoveSpeedWithoutPenalty();
  const Game_Database* db = Database();
  const float rest = db ? db->StaminaList().GetHealTimer(_houses.front().Get(), false) : 0.0f;
  // The walk counts twice, as the request panel's estimate for healing does.
  const float walk = speed > 0.0f ? path / speed : INFINITY;
  // A clock that is stopped or has no positive speed counts as 1, which avoids a division by zero.
  const float gameSpeed = Game_Clock::Speed() > 0.0f ? Game_Clock::Speed() : 1.0f;
  const float seconds = (walk + walk + rest) / gameSpeed;
  // Whole minutes are cut off, not rounded: 119 seconds give 1. Anything under a minute gives 0
  // and is shown as 1 with the singular text. An infinite walk, from a unit without speed, also
  // ends up there and never reaches F0.
  const float minutes = std::isfinite(seconds) ? std::trunc(seconds / 60.0f) : 0.0f;
  std::string text = minutes <= 0.0f
                         ? Localization::Format(Localization::GetTranslation("minute"), {"<color=#fb8a22>1</color>"})
                         : Localization::Format(Localization::GetTranslation("minutes"),
                                                {"<color=#fb8a22>" + F0(minutes) + "</color>"});
  text += "<color=#fb8a22> x " + std::to_string(sumWorkers.size()) + "</color>";
  if (engine::Text* eta = _etaText.Get()) eta->SetText(text);
}

// Looks up the price of refilling stamina by the first unit's class and the number of units. An
// empty list falls back to the Null class and a count of 1.
void NonGroupRestPanel::OnSetCost() {
  const Worker* first = _workers.empty() ? nullptr : _workers.front().Get();
  const worker_group::Classes classes = first ? first->Classes() : worker_group::Classes::Null;
  const float count = _workers.empty() ? 1.0f : static_cast<float>(_workers.size());
  const Game_Database* db = Database();
  _cost = db ? db->Costs_().GetCost(classes, Costs::Action::RefillStamina, count, 0.0f) : Deck_Data::Cost{};
  for (auto& t : _costTexts)
    if (t) t->SetText(F0(_cost.costAmount));
  if (db)
    if (const Resources_Data* res = db->GetResourcesDataByCurrencyType(_cost.currencyType))
      for (auto& img : imgCosts)
        if (img) img->sprite = res->GetIcon(SettingConst::CurrentWorld(), icon_element::IconWeight::icon_20px);
  auto show = [](const Handle<engine::Button>& b, bool on) {
    if (engine::Button* button = b.Get()) button->gameObject().SetActive(on);
  };
  // Switched off first, so an earlier free offer doesn't leave its button next to a price.
  show(btnYesFree, false);
  // For a real price exactly one of two buttons shows: the paying one if the inventory covers it,
  // the other if not or if there is no world data.
  if (_cost.costAmount > 0) {
    const Save::Data* world = WorldData();
    const bool enough = world && world->inventory.CanSpend(_cost.costAmount, _cost.currencyType);
    show(btnYesNotEnough, !enough);
    show(btnYes, enough);
  } else {
    show(btnYesFree, true);
  }
}

void NonGroupRestPanel::OnSetTextRequest() {
  if (engine::Text* description = _descriptionText.Get())
    description->SetText(Localization::Format(Localization::GetTranslation("rest_panel"), {"", "", ""}));
}

bool NonGroupRestPanel::CanRest() const {
  const Object_Resources* house = _houses.empty() ? nullptr : _houses.front().Get();
  const auto& queues = Worker_Group::healingHouse.Get();
  // hasQueue is a callable that may not be installed, so it is tested before the call. Without it
  // no house counts as having a queue.
  return _worker && house && queues.hasQueue && queues.hasQueue(house);
}

// When CanRest is false, PayCost is not called at all; OnRest still runs, but only closes the
// panel.
void NonGroupRestPanel::OnYesButtonTap() {
  // The price is taken only when the unit can be queued: otherwise nothing is paid for nothing.
  // A price the storage can no longer pay is not rested for free.
  if (CanRest() && !PayCost()) {
    OnYesNotEnoughButtonTap();
    return;
  }
  OnRest();
}

void NonGroupRestPanel::OnYesFreeButtonTap() { OnRest(); }

void NonGroupRestPanel::OnYesNotEnoughButtonTap() { Hide(*this); }

void NonGroupRestPanel::OnNoButtonTap() {
  Hide(*this);
  if (Worker* w = _worker.Get()) w->OnNonGroupRestPanelTapNo();
}

// Hides the panel before checking, so it closes even if the unit can't be queued. The check is
// repeated here because the free button arrives without one.
void NonGroupRestPanel::OnRest() {
  Hide(*this);
  if (auto* a = MainPanelAnimator()) a->SetInteger("key", 2);
  if (!CanRest()) return;
  std::vector<Worker*> units;
  for (const auto& h : _workers)
    if (Worker* w = h.Get()) {
      // The save record is marked before the unit joins the queue. A unit without a record is
      // queued all the same.
      if (Save_Workers::Data* record = w->SaveData()) record->isTire = true;
      units.push_back(w);
    }
  Worker_Group::healingHouse.Get().add(_houses.front().Get(), units);
}

bool NonGroupRestPanel::PayCost() {
  Save::Data* world = WorldData();
  // Without world data there is no inventory to charge, and the call reports success.
  return !world || world->inventory.TrySpend(_cost.costAmount, _cost.currencyType, false);
}

}  // namespace thornveil
