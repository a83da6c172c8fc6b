/*
 * Rows of count-down timers and bought flags live in one list that the lookups here scan by uid.
 * OnTimePass lowers a row only while it has a timer, is not bought and has not run out. Running
 * out sets a lasting flag, which an allowed renewal clears. A bought row stays in the list but no
 * longer counts down.
 */
#include "game/foundation/Base_Timer_Inventory.hpp"
#include "game/foundation/Scene_Modes.hpp"
#include "game/foundation/Saved_Counter.hpp"

#include <algorithm>

namespace thornveil {

void Base_Timer_Inventory::AddTimeOut(const std::string& uid, float timer, bool isRenewable,
                                      bool isRenewWhenTimeOutOnly, bool isOfflineTimerNotCount) {
  if (Data* d = GetData(uid)) {
    // A refused renewal changes nothing: with isRenewWhenTimeOutOnly, a row with 5 seconds left
    // keeps them.
    if (!isRenewable || (isRenewWhenTimeOutOnly && !d->isTimeOut)) return;
    d->timeLeft = timer;
    d->isHadTimer = timer > 0.0f;
    d->isTimeOut = false;
    return;
  }
  Data d;
  d.uid = uid;
  d.timeLeft = timer;
  d.isOfflineTimerNotCount = isOfflineTimerNotCount;
  // A timer of zero or less makes a row that neither counts down nor runs out.
  d.isHadTimer = timer > 0.0f;
  datas.push_back(std::move(d));
}

void Base_Timer_Inventory::OnTimePass(float timePass) {
  if (Scene_Modes::isCutsceneUsing) return;
  // A step of exactly 1 second still counts as play; 1.5 is time away.
  bool away = timePass > OFFLINE_STEP_SECONDS;
  // By index: a notification may add rows.
  for (std::size_t i = 0; i < datas.size(); ++i) {
    if (datas[i].isTimeOut || datas[i].isBought || !datas[i].isHadTimer) continue;
    if (datas[i].isOfflineTimerNotCount && away) continue;
    datas[i].timeLeft -= timePass;
    if (datas[i].timeLeft <= 0.0f) {
      datas[i].isTimeOut = true;
      OnTimeOutEventFire(datas[i]);
    }
    // Checked again, since the time-out handler may have shortened the list.
    if (i < datas.size()) OnTimeChangeEventFire(datas[i]);
  }
}

void Base_Timer_Inventory::MarkAsBought(const std::string& uid) {
  if (Data* d = GetData(uid)) {
    d->isBought = true;
    saved_counter::Raise(d->boughtCount);
    return;
  }
  Data d;
  d.uid = uid;
  d.isBought = true;
  d.boughtCount = 1;
  datas.push_back(std::move(d));
}

// Only the running flag drops, so timeLeft survives until ResumeTimeOut.
void Base_Timer_Inventory::PauseTimeOut() {
  for (auto& d : datas)
    if (!d.isBought) d.isHadTimer = false;
}

void Base_Timer_Inventory::ResumeTimeOut(const std::string& uid) {
  for (auto& d : datas)
    if (d.uid == uid && !d.isBought && !d.isTimeOut) d.isHadTimer = true;
}

// The pointer holds only until datas gains or loses a row.
Base_Timer_Inventory::Data* Base_Timer_Inventory::GetData(const std::string& uid) {
  for (auto& d : datas)
    if (d.uid == uid) return &d;
  return nullptr;
}

const Base_Timer_Inventory::Data* Base_Timer_Inventory::GetData(const std::string& uid) const {
  for (auto& d : datas)
    if (d.uid == uid) return &d;
  return nullptr;
}

bool Base_Timer_Inventory::IsTimeOut(const std::string& uid) const {
  const Data* d = GetData(uid);
  return d && d->isTimeOut;
}

void Base_Timer_Inventory::DeleteTimeOut(const std::string& uid) {
  auto it = std::find_if(datas.begin(), datas.end(), [&](const Data& d) { return d.uid == uid; });
  if (it != datas.end()) datas.erase(it);
}

void Base_Timer_Inventory::OnTimeChangeEventFire(Data&) {}
void Base_Timer_Inventory::OnTimeOutEventFire(Data&) {}

}  // namespace thornveil
