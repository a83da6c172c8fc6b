#pragma once
// A saved worker roster: one record per worker, in the order they were added. Also the base
// of the commander's and the visiting god's records.
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"
#include "game/units/WorkerBuffsInventory.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

class Save_Workers {
 public:
  struct Data {
    std::string uid;  // "WORKER_" and a number
    std::string workerGroupName;
    worker_group::Classes worker_Group_Type = worker_group::Classes::Miner;
    bool isUsingOverlayClasses = false;
    worker_group::Classes overlayClasses = worker_group::Classes::Miner;
    worker_group::SubClasses subClasses = worker_group::SubClasses::None;
    bool isHurt = false;
    bool isTire = false;
    float healTimer = 0.0f;
    bool isExtra = false;
    std::string colorCode;
    bool isAdvanced = false;
    bool isHero = false;
    WorkerBuffsInventory workerBuffsInventory;
    bool isGone = false;

    void FullyHealed() {
      isHurt = false;
      isTire = false;
      healTimer = 0.0f;
    }
    bool IsAvailableToUseInAutoBattler() const { return !isHurt && !isTire && healTimer <= 0.0f; }

    template <class V>
    void Fields(V& v) {
      v.Field("uid", uid).Field("workerGroupName", workerGroupName).Field("worker_Group_Type", worker_Group_Type)
          .Field("isUsingOverlayClasses", isUsingOverlayClasses).Field("overlayClasses", overlayClasses)
          .Field("subClasses", subClasses).Field("isHurt", isHurt).Field("isTire", isTire).Field("healTimer", healTimer)
          .Field("isExtra", isExtra).Field("colorCode", colorCode).Field("isAdvanced", isAdvanced).Field("isHero", isHero)
          .Field("workerBuffsInventory", workerBuffsInventory).Field("isGone", isGone);
    }
  };

  static constexpr const char* UID_PREFIX = "WORKER_";

  std::vector<Data> datas;

  Save_Workers() = default;
  Save_Workers(const Save_Workers&) = default;
  Save_Workers& operator=(const Save_Workers&) = default;
  Save_Workers(Save_Workers&&) = default;
  Save_Workers& operator=(Save_Workers&&) = default;
  virtual ~Save_Workers() = default;

  // Appends a record with uid "WORKER_" + workerCount and returns it.
  Data& AddWorker(worker_group::Classes classes, const std::string& workerCount, const std::string& workerGroupName,
                  bool isExtra, const std::string& colorCode, bool isAdvanced, bool isHero,
                  worker_group::SubClasses subClasses);

  virtual void Healing(float timePass);
  virtual void SetHealTimer(const std::string& uid, float healTimer);
  virtual bool IsHadMiner() const;
  virtual int GetWorkerCountByType(worker_group::Classes classes, bool isCheckWorkerNotExtra, bool isOnlyNormalCount,
                                   bool isOnlyAdvancedCount, bool isOnlyHeroCount) const;
  virtual int GetWorkerCount() const;
  virtual int GetWorkerCountWithExtra() const;
  // The number for the next uid: one above the highest in use (0 for an empty roster), so a
  // removal never makes a later worker repeat a uid still in the roster.
  virtual int GetWorkerCountForNewWorkerUID() const;
  virtual void HealOnNewDay();

  int GetAnyDino() const;
  const Data* GetLastWorker() const { return datas.empty() ? nullptr : &datas.back(); }
  int GetAvailableWorkerCount() const;

  // The number after "WORKER_", or -1 when the uid has another form.
  static long long UidNumber(const std::string& uid);

  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
