#pragma once
// The orders running in one world when it was saved, replayed for the time away.
// thornveil:record
#include <functional>
#include <string>
#include <vector>

#include "engine/core/RunValue.hpp"
#include "engine/json/Json.hpp"
#include "game/data/CurrencyType.hpp"
#include "game/units/Work_Data.hpp"
#include "game/units/Worker_Group_Types.hpp"

namespace thornveil {

class Object_Resources;
class Save;
class Worker_Group_Work_Holder;

struct Save_Work_Lists {
  struct WorkData {
    struct ResourceData {
      struct RewardData {
        float etaRequired = 0.0f;  // hit count of the damage state
        int rewardAmount = 0;
        template <class V>
        void Fields(V& v) {
          v.Field("etaRequired", etaRequired).Field("rewardAmount", rewardAmount);
        }
      };
      std::string uid;
      std::vector<RewardData> rewardDatas;
      int rewardAmount = 0;
      CurrencyType rewardType = CurrencyType::Wood;
      bool isUpgrading = false;
      bool isCleaning = false;
      float maxHP = 0.0f;
      float maxCleaningHP = 0.0f;
      // The node's drop steps done when the order was recorded: rewardDatas start at this stage.
      int stateOnOrder = 0;
      template <class V>
      void Fields(V& v) {
        v.Field("uid", uid)
            .Field("rewardDatas", rewardDatas)
            .Field("rewardAmount", rewardAmount)
            .Field("rewardType", rewardType)
            .Field("isUpgrading", isUpgrading)
            .Field("isCleaning", isCleaning)
            .Field("maxHP", maxHP)
            .Field("maxCleaningHP", maxCleaningHP)
            .Field("stateOnOrder", stateOnOrder);
      }
    };
    std::string uid;
    std::string workerUID;
    bool isMigrated = false;
    worker_group::Classes worker_Group_Type = worker_group::Classes::Miner;
    std::vector<ResourceData> resourceDatas;
    float eta = 0.0f;
    std::string dtOnOrder;  // UTC stamp of the order
    float onlineTime = 0.0f;
    bool isAlwaysResume = false;
    template <class V>
    void Fields(V& v) {
      v.Field("uid", uid)
          .Field("workerUID", workerUID)
          .Field("isMigrated", isMigrated)
          .Field("worker_Group_Type", worker_Group_Type)
          .Field("resourceDatas", resourceDatas)
          .Field("eta", eta)
          .Field("dtOnOrder", dtOnOrder)
          .Field("onlineTime", onlineTime)
          .Field("isAlwaysResume", isAlwaysResume);
    }
  };

  std::vector<WorkData> datas;

  // What the last replay credited; the king hands them to the throne when the world starts.
  static inline engine::RunValue<int> foodOfflineReward = 0;
  static inline engine::RunValue<int> woodOfflineReward = 0;
  static inline engine::RunValue<int> stoneOfflineReward = 0;
  static inline engine::RunValue<int> marbleOfflineReward = 0;
  static inline engine::RunValue<int> beanOfflineReward = 0;

  // Records an order when its targets are marked; an order already recorded keeps its record.
  void AddWork(const Work_Data& work, const Worker_Group_Work_Holder& workHolder, const std::string& workerUID,
               float eta, bool isAlwaysResume);
  // Records the second stage of a cleaning order (the work on the node after its site is clean)
  // under the order's uid + "_C". It pays nothing and is always resumed.
  void AddComplicateWork(const Work_Data& work, const Object_Resources* res, float eta, const std::string& workerUID);
  WorkData* GetDataByUID(const std::string& uid);
  WorkData* GetDataByWorkerUID(const std::string& workerUID);
  void DeleteWork(const std::string& workUID);

  // Replays secondPass seconds away against the recorded orders of the current world. The
  // callback always runs, also when there is nothing to replay, so the game start and the
  // return from the background always finish. From the foreground nothing is consumed.
  static void TimePass(float secondPass, Save* save, const std::function<void()>& callback, bool isFromFocus);

  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }
};

}  // namespace thornveil
