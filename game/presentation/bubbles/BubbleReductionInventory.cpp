/*
 * Keeps a list of snooze rows, found by type or by uid and type, that count down until they
 * expire. Both ways of adding end in AddRow, which updates the matching row or builds a new one
 * from the override or the settings table. Expiry and removal share one announcement, which picks
 * the event by whether the row has a uid.
 */
#include "game/presentation/bubbles/BubbleReductionInventory.hpp"

#include <algorithm>

#include "game/data/Game_Database.hpp"
#include "game/presentation/bubbles/BubbleReductionData.hpp"
#include "game/presentation/flow/Presentation_Database.hpp"

namespace thornveil {

namespace {
constexpr float GONE = -1.0f;
}

void BubbleReductionInventory::AddRow(Data* existing, const std::string& uid, ReductionType reductionType,
                                      float overrideTimer) {
  if (existing) {
    // Zero leaves a running snooze untouched, so adding it again does not restart the countdown.
    // Another value replaces the timer and, unless it is -1, brings a gone row back.
    if (overrideTimer != 0.0f) {
      existing->timer = overrideTimer;
      existing->isGone = overrideTimer == GONE;
    }
    return;
  }
  // Has no rows, so as the last resort it gives 900 s for every type.
  static const BubbleReductionData defaults;
  const Game_Database* database = Presentation_Database::Get();
  const BubbleReductionData& table =
      reductionData ? *reductionData : database ? database->bubbleReductionData : defaults;
  Data row;
  row.reductionType = reductionType;
  row.uid = uid;
  row.timer = overrideTimer != 0.0f ? overrideTimer : table.GetTimer(reductionType);
  row.isNextSession = table.IsNextSession(reductionType);
  row.isGone = overrideTimer == GONE;
  // A gone row holds -1 as its timer, so its flag has to let it in; other rows need time left to
  // be stored.
  if (row.isGone || row.timer > 0.0f) datas.push_back(std::move(row));
}

void BubbleReductionInventory::Add(ReductionType reductionType, float overrideTimer) {
  AddRow(GetData(reductionType), "", reductionType, overrideTimer);
}

void BubbleReductionInventory::Add(const std::string& uid, ReductionType reductionType, float overrideTimer) {
  Data* existing = nullptr;
  // None as the type matches the first row with this uid, whatever its type.
  for (auto& d : datas)
    if (d.uid == uid && (reductionType == ReductionType::None || d.reductionType == reductionType)) {
      existing = &d;
      break;
    }
  AddRow(existing, uid, reductionType, overrideTimer);
}

// The pointer leads into datas, so adding or removing rows can invalidate it.
BubbleReductionInventory::Data* BubbleReductionInventory::GetData(ReductionType reductionType) {
  for (auto& d : datas)
    if (d.reductionType == reductionType) return &d;
  return nullptr;
}

BubbleReductionInventory::Data* BubbleReductionInventory::GetData(const std::string& uid, ReductionType reductionType) {
  for (auto& d : datas)
    if (d.uid == uid && d.reductionType == reductionType) return &d;
  return nullptr;
}

void BubbleReductionInventory::Announce(const std::string& uid, ReductionType reductionType) {
  if (uid.empty())
    onTimeOut.Raise(reductionType);
  else
    onTimeOutUID.Raise(uid, reductionType);
}

void BubbleReductionInventory::Remove(ReductionType reductionType, bool isFireEvent) {
  auto it = std::find_if(datas.begin(), datas.end(), [&](const Data& d) { return d.reductionType == reductionType; });
  if (it == datas.end()) return;
  // A search by type alone can find a row that has a uid, so the uid is copied before the erase
  // and decides which event is raised.
  std::string uid = it->uid;
  datas.erase(it);
  if (isFireEvent) Announce(uid, reductionType);
}

void BubbleReductionInventory::Remove(const std::string& uid, ReductionType reductionType, bool isFireEvent) {
  auto it = std::find_if(datas.begin(), datas.end(),
                         [&](const Data& d) { return d.uid == uid && d.reductionType == reductionType; });
  if (it == datas.end()) return;
  datas.erase(it);
  if (isFireEvent) Announce(uid, reductionType);
}

void BubbleReductionInventory::TimePass(float time) {
  // Rows are removed first and announced after, so a listener may add or remove rows freely.
  std::vector<std::pair<std::string, ReductionType>> expired;
  // Backwards, so an erase does not shift the rows still to be visited; expired rows are therefore
  // announced last first.
  for (std::size_t i = datas.size(); i-- > 0;) {
    Data& d = datas[i];
    if (d.isNextSession || d.isGone) continue;
    d.timer -= time;
    if (d.timer <= 0.0f) {
      expired.emplace_back(d.uid, d.reductionType);
      datas.erase(datas.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  for (auto& [uid, type] : expired) Announce(uid, type);
}

void BubbleReductionInventory::NextSession(float time) {
  for (std::size_t i = datas.size(); i-- > 0;) {
    Data& d = datas[i];
    // A released row keeps its timer for the TimePass that follows: 3600 left and 4000 away
    // expires there. After only 1000 away it goes on waiting with 2600.
    if (time >= d.timer)
      d.isNextSession = false;
    else
      d.timer -= time;
  }
}

}  // namespace thornveil
