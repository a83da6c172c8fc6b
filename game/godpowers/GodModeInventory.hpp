#pragma once
// The god-power stock, one entry per owned power in the order of adding. Each entry gathers
// refill time up to its period; every full period returns one energy, up to its maximum.
// thornveil:record
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.hpp"
#include "engine/json/Json.hpp"

namespace thornveil {

struct GodModeInventory {
  static constexpr int START_AMOUNT = 3;
  static constexpr int START_AMOUNT_TRIAL = 2;

  struct Data {
    std::string uid;
    int amount = 0;
    int amountMax = 0;
    float cooldown = 0.0f;
    float cooldownMax = 0.0f;
    bool isSeen = false;

    // Raised on every spend (true) and refill (false), with the entry's uid.
    static engine::Event<const std::string&, bool>& onAmountChanged();
    // One cast: one energy less, never below 0; the gathered time stays.
    void Use();
    // One energy back, never above the maximum; gathering starts again from 0.
    void Refill();
    // Gathers refill time; several energies may come back in one call (time away). A full
    // entry gathers nothing.
    void TimePass(float seconds);

    template <class V>
    void Fields(V& v) {
      v.Field("uid", uid)
          .Field("amount", amount)
          .Field("amountMax", amountMax)
          .Field("cooldown", cooldown)
          .Field("cooldownMax", cooldownMax)
          .Field("isSeen", isSeen);
    }
  };
  std::vector<Data> datas;

  static engine::Event<>& onAdd();

  // A new power starts full: 3 of 3, or 2 of 2 for a trial. An owned power is left as it is.
  void Add(std::string_view uid, float cooldown, bool isTrial);
  // A null entry of a loaded list reads as one without a uid: look-ups drop such entries first.
  Data* GetData(std::string_view uid);
  bool IsAlreadyBought(std::string_view uid) { return GetData(uid) != nullptr; }
  // At least one power is held.
  bool IsGodModeBought() const { return !datas.empty(); }
  int GetUnseenPower();
  void TimePass(float seconds);

  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
  }

 private:
  void DropAbsent();
};

}  // namespace thornveil
