#pragma once
// Damage dealt to the resource nodes of one world, by node uid, in the order first damaged.
// A stored damage never goes down unless forced.
// thornveil:record
#include <string>

#include "engine/json/Json.hpp"
#include "engine/json/OrderedDictionary.hpp"

namespace thornveil {

class Save_Damaged_Resources {
 public:
  struct Data {
    float damage = 0.0f;
    float damageCleaning = 0.0f;
    int currentDropped = 0;  // the node's damage-state index when last stored
    int tier = 0;
    // How many of the node's stages the time-away replay has paid; a live hit pays none of
    // them again. Absent in older saves, where it reads 0.
    int creditedStages = 0;
    bool isDead = false;
    bool isClean = false;
    bool isGemStumpRandomize = false;
    bool isDeadAndClean() const { return isDead && isClean; }
    template <class V>
    void Fields(V& v) {
      v.Field("damage", damage)
          .Field("damageCleaning", damageCleaning)
          .Field("currentDropped", currentDropped)
          .Field("tier", tier)
          .Field("isDead", isDead)
          .Field("isClean", isClean)
          .Field("isGemStumpRandomize", isGemStumpRandomize)
          .Field("creditedStages", creditedStages);
    }
    bool operator==(const Data&) const = default;
  };
  using DamagedResources = engine::OrderedDictionary<std::string, Data>;

  // Damage an upgrade record gets when the node was never damaged: fully worked and cleaned.
  static constexpr float UPGRADE_FULL_DAMAGE = 99999.0f;

  DamagedResources dictDamagedRes;

  bool IsHadKey(const std::string& uid) const { return !uid.empty() && dictDamagedRes.ContainsKey(uid); }
  void StoreDamagedResources(const std::string& uid, float damage, float damageCleaning, bool isForceUpdate);
  // The same with the node's damage-state index, which is raised like the damages.
  void StoreDamagedResources(const std::string& uid, float damage, float damageCleaning, int state, bool isForceUpdate);
  void StoreDamagedUpgrade(const std::string& uid, int tier);
  Data* GetData(const std::string& uid);
  void MarkAsDead(const std::string& uid);
  void UnmarkAsDead(const std::string& uid);
  void MarkAsClean(const std::string& uid);
  void RemoveFromList(const std::string& uid);

  template <class V>
  void Fields(V& v) {
    v.Field("dictDamagedRes", dictDamagedRes);
  }
};

}  // namespace thornveil
