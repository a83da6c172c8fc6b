/*
 * Keeps one flat roster of worker records and answers questions about it by walking the whole
 * list. New records go on the end, healing counts their timers down, and the counting methods
 * differ in which records they let through, so a caller has to pick the one whose filter fits. The
 * number for a new uid is worked out from the uids already present, so it is asked for before the
 * record is added.
 */
#include "game/foundation/Save_Workers.hpp"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>

#include "game/visitors/Wiseman_Healing_Controller.hpp"

namespace thornveil {

namespace {
using worker_group::Classes;
using worker_group::SubClasses;

bool IsDinoWorker(Classes c) { return c == Classes::DinoFighter || c == Classes::DinoGatherer || c == Classes::DinoHarvester; }
bool IsBabyDino(Classes c, SubClasses s) {
  return c == Classes::Pet && (s == SubClasses::PetDinoStyle1 || s == SubClasses::PetDinoStyle2 || s == SubClasses::PetDinoStyle3);
}
// Extras pass this test; GetWorkerCount drops them itself, which is its one difference from
// GetWorkerCountWithExtra.
bool IsRegular(const Save_Workers::Data& d) {
  return !d.isAdvanced && !d.isHero && d.worker_Group_Type != Classes::Pet && !IsDinoWorker(d.worker_Group_Type);
}
}  // namespace

Save_Workers::Data& Save_Workers::AddWorker(Classes classes, const std::string& workerCount,
                                            const std::string& workerGroupName, bool isExtra,
                                            const std::string& colorCode, bool isAdvanced, bool isHero,
                                            SubClasses subClasses) {
  Data d;
  d.uid = UID_PREFIX + workerCount;
  d.workerGroupName = workerGroupName;
  d.worker_Group_Type = classes;
  d.subClasses = subClasses;
  d.isExtra = isExtra;
  d.colorCode = colorCode;
  d.isAdvanced = isAdvanced;
  d.isHero = isHero;
  datas.push_back(std::move(d));
  // The reference points into the vector, so a later AddWorker may reallocate and leave it
  // dangling.
  return datas.back();
}

void Save_Workers::Healing(float timePass) {
  for (auto& d : datas) {
    // Written as a negation so that a NaN timer is skipped too; a hurt or tired worker with no
    // timer running stays as he is.
    if (!(d.healTimer > 0.0f)) continue;
    // A timer of 5 with a timePass of 8 gives -3, clamped to 0, so the worker is healed in this
    // same call.
    d.healTimer = std::clamp(d.healTimer - timePass, 0.0f, std::numeric_limits<float>::max());
    if (d.healTimer <= 0.0f) {
      d.FullyHealed();
      Wiseman_Healing_Controller::restedWorkerGroup->push_back(d.workerGroupName);
    }
  }
}

void Save_Workers::SetHealTimer(const std::string& uid, float healTimer) {
  for (auto& d : datas)
    if (d.uid == uid) {
      d.healTimer = healTimer;
      return;
    }
}

bool Save_Workers::IsHadMiner() const {
  return std::any_of(datas.begin(), datas.end(), [](const Data& d) { return d.worker_Group_Type == Classes::Miner; });
}

// The filters add up: asking for normal and advanced together gives 0, as no record passes both.
int Save_Workers::GetWorkerCountByType(Classes classes, bool isCheckWorkerNotExtra, bool isOnlyNormalCount,
                                       bool isOnlyAdvancedCount, bool isOnlyHeroCount) const {
  int n = 0;
  for (auto& d : datas) {
    if (d.worker_Group_Type != classes) continue;
    if (isOnlyNormalCount && (d.isAdvanced || d.isHero)) continue;
    if (isOnlyAdvancedCount && !d.isAdvanced) continue;
    if (isOnlyHeroCount && !d.isHero) continue;
    if (isCheckWorkerNotExtra && d.isExtra) continue;
    ++n;
  }
  return n;
}

int Save_Workers::GetWorkerCount() const {
  return static_cast<int>(std::count_if(datas.begin(), datas.end(), [](const Data& d) { return IsRegular(d) && !d.isExtra; }));
}

int Save_Workers::GetWorkerCountWithExtra() const {
  return static_cast<int>(std::count_if(datas.begin(), datas.end(), IsRegular));
}

long long Save_Workers::UidNumber(const std::string& uid) {
  std::size_t prefix = std::strlen(UID_PREFIX);
  if (uid.size() <= prefix || uid.compare(0, prefix, UID_PREFIX) != 0) return -1;
  long long n = -1;
  auto r = std::from_chars(uid.data() + prefix, uid.data() + uid.size(), n);
  // The whole rest must be digits: "WORKER_12" gives 12, while "WORKER_12a" stops at the letter
  // and gives -1.
  if (r.ec != std::errc() || r.ptr != uid.data() + uid.size() || n < 0) return -1;
  return n;
}

int Save_Workers::GetWorkerCountForNewWorkerUID() const {
  long long highest = -1;
  // Uids of another form count as -1 here, so WORKER_0 and WORKER_4 lead to 5.
  for (auto& d : datas) highest = std::max(highest, UidNumber(d.uid));
  return static_cast<int>(std::min<long long>(highest + 1, std::numeric_limits<int>::max()));
}

void Save_Workers::HealOnNewDay() {
  for (auto& d : datas) d.FullyHealed();
}

int Save_Workers::GetAnyDino() const {
  return static_cast<int>(std::count_if(datas.begin(), datas.end(), [](const Data& d) {
    return IsBabyDino(d.worker_Group_Type, d.subClasses) || IsDinoWorker(d.worker_Group_Type);
  }));
}

int Save_Workers::GetAvailableWorkerCount() const {
  return static_cast<int>(std::count_if(datas.begin(), datas.end(), [](const Data& d) {
    return !d.isHurt && !d.isTire && d.healTimer <= 0.0f && d.worker_Group_Type != Classes::Pet;
  }));
}

}  // namespace thornveil
