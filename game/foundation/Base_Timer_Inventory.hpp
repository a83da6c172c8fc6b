#pragma once
// Saved count-down timers and bought flags keyed by uid. The clock advances them; a derived
// record learns of each step and each time-out through the two notifications.
// thornveil:record
#include <string>
#include <vector>

#include "engine/json/Json.hpp"

namespace thornveil {

class Base_Timer_Inventory {
 public:
  struct Data {
    std::string uid;
    bool isBought = false;
    bool isRewarded = false;
    float timeLeft = 0.0f;
    bool isHadTimer = false;
    bool isTimeOut = false;
    float cooldownTimer = 0.0f;
    int boughtCount = 0;
    bool isOfflineTimerNotCount = false;
    template <class V>
    void Fields(V& v) {
      v.Field("uid", uid).Field("isBought", isBought).Field("isRewarded", isRewarded).Field("timeLeft", timeLeft)
          .Field("isHadTimer", isHadTimer).Field("isTimeOut", isTimeOut).Field("cooldownTimer", cooldownTimer)
          .Field("boughtCount", boughtCount).Field("isOfflineTimerNotCount", isOfflineTimerNotCount);
    }
  };

  // A step longer than this is time away, which rows marked isOfflineTimerNotCount ignore.
  static constexpr float OFFLINE_STEP_SECONDS = 1.0f;

  std::vector<Data> datas;

  Base_Timer_Inventory() = default;
  Base_Timer_Inventory(const Base_Timer_Inventory&) = default;
  Base_Timer_Inventory& operator=(const Base_Timer_Inventory&) = default;
  Base_Timer_Inventory(Base_Timer_Inventory&&) = default;
  Base_Timer_Inventory& operator=(Base_Timer_Inventory&&) = default;
  virtual ~Base_Timer_Inventory() = default;

  void AddTimeOut(const std::string& uid, float timer, bool isRenewable, bool isRenewWhenTimeOutOnly,
                  bool isOfflineTimerNotCount);
  void OnTimePass(float timePass);
  void MarkAsBought(const std::string& uid);
  void PauseTimeOut();
  void ResumeTimeOut(const std::string& uid);
  Data* GetData(const std::string& uid);
  const Data* GetData(const std::string& uid) const;
  bool IsTimeOut(const std::string& uid) const;
  void DeleteTimeOut(const std::string& uid);

  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }

 protected:
  virtual void OnTimeChangeEventFire(Data& data);
  virtual void OnTimeOutEventFire(Data& data);
};

}  // namespace thornveil
