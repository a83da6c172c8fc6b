#pragma once
// Bubble snoozes of one world.
// thornveil:record
#include <string>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/core/RunValue.hpp"
#include "engine/json/Json.hpp"

namespace thornveil {

class BubbleReductionData;

struct BubbleReductionInventory {
  enum class ReductionType : int {
    None = 0, Commander = 1, WoodHouseUpgrade = 2, StoneHouseUpgrade = 3, Lv1Farm = 4, Lv2Farm = 5,
    DinoEgg = 6, Boss = 7, Dungeon = 8, Worker = 9, HiringBoard = 10, SpecialHiringBoard = 11,
    Hotspring = 12, Invader = 13, DoubleSpeedMan = 14, StarterPackMan = 15, Vip = 16, FreeGemTotem = 17,
    BuilderPackMan = 18, AutoBattlerPackMan1 = 19, FarmerMan = 20, God = 21, AutoBattlerPackMan2 = 22,
    AutoBattlerPackMan3 = 23, AutoBattlerPackMan4 = 24, GemTotemUpgrade = 25,
  };
  struct Data {
    ReductionType reductionType{};
    std::string uid;
    float timer = 0.0f;
    bool isNextSession = false;
    bool isGone = false;
    template <class V>
    void Fields(V& v) {
      v.Field("reductionType", reductionType).Field("uid", uid).Field("timer", timer).Field("isNextSession", isNextSession).Field("isGone", isGone);
    }
  };
  std::vector<Data> datas;
  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }

  // Raised when a snooze runs out (or is removed with its event): kind-wide rows by type,
  // rows with a uid by uid and type.
  static inline engine::Event<ReductionType> onTimeOut;
  static inline engine::Event<std::string, ReductionType> onTimeOutUID;
  // The database's snooze table; the default timers apply without it.
  static inline engine::RunValue<const BubbleReductionData*> reductionData = nullptr;

  // overrideTimer: 0 takes the table's timer, -1 hides for good, anything else is the timer.
  void Add(ReductionType reductionType, float overrideTimer);
  void Add(const std::string& uid, ReductionType reductionType, float overrideTimer);
  Data* GetData(ReductionType reductionType);
  Data* GetData(const std::string& uid, ReductionType reductionType);
  void Remove(ReductionType reductionType, bool isFireEvent);
  void Remove(const std::string& uid, ReductionType reductionType, bool isFireEvent);
  // Play time (game time) counts down every row that neither waits for the next session nor is gone.
  void TimePass(float time);
  // Time away, at game start just before TimePass with the same seconds.
  void NextSession(float time);

 private:
  void AddRow(Data* existing, const std::string& uid, ReductionType reductionType, float overrideTimer);
  static void Announce(const std::string& uid, ReductionType reductionType);
};

}  // namespace thornveil

template <>
struct thornveil::engine::json::EnumNames<thornveil::BubbleReductionInventory::ReductionType> {
  using E = thornveil::BubbleReductionInventory::ReductionType;
  static constexpr std::pair<E, std::string_view> entries[] = {
      {E::None, "None"},
      {E::Commander, "Commander"},
      {E::WoodHouseUpgrade, "WoodHouseUpgrade"},
      {E::StoneHouseUpgrade, "StoneHouseUpgrade"},
      {E::Lv1Farm, "Lv1Farm"},
      {E::Lv2Farm, "Lv2Farm"},
      {E::DinoEgg, "DinoEgg"},
      {E::Boss, "Boss"},
      {E::Dungeon, "Dungeon"},
      {E::Worker, "Worker"},
      {E::HiringBoard, "HiringBoard"},
      {E::SpecialHiringBoard, "SpecialHiringBoard"},
      {E::Hotspring, "Hotspring"},
      {E::Invader, "Invader"},
      {E::DoubleSpeedMan, "DoubleSpeedMan"},
      {E::StarterPackMan, "StarterPackMan"},
      {E::Vip, "Vip"},
      {E::FreeGemTotem, "FreeGemTotem"},
      {E::BuilderPackMan, "BuilderPackMan"},
      {E::AutoBattlerPackMan1, "AutoBattlerPackMan1"},
      {E::FarmerMan, "FarmerMan"},
      {E::God, "God"},
      {E::AutoBattlerPackMan2, "AutoBattlerPackMan2"},
      {E::AutoBattlerPackMan3, "AutoBattlerPackMan3"},
      {E::AutoBattlerPackMan4, "AutoBattlerPackMan4"},
      {E::GemTotemUpgrade, "GemTotemUpgrade"},
  };
};
