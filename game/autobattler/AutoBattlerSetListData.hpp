#pragma once
// Opponent set lists of the auto-battler.
// thornveil:record
#include <string_view>
#include <vector>

#include "engine/json/Json.hpp"
#include "game/autobattler/AutoBattlerData_Types.hpp"

namespace thornveil {

class AutoBattlerSetListData {
 public:
  enum class Group : int { None = 0, Chicken = 1, Boar = 2, Zombie = 3, Villager = 4 };
  struct MaxPlacementData {
    int maxNormalUnit = 0;
    int maxSpcialUnit = 0;

    template <class V>
    void Fields(V& v) {
      v.Field("maxNormalUnit", maxNormalUnit);
      v.Field("maxSpcialUnit", maxSpcialUnit);
    }
  };
  struct Data {
    int id = 0;
    Group group = Group::None;
    bool isLv1 = false;
    bool isLv2 = false;
    bool isLv3 = false;
    bool isLv4 = false;
    bool isLv5 = false;
    autobattler_data::Character character1 = autobattler_data::Character::None;
    autobattler_data::Character character2 = autobattler_data::Character::None;
    autobattler_data::Character character3 = autobattler_data::Character::None;
    autobattler_data::Character character4 = autobattler_data::Character::None;
    autobattler_data::Character character5 = autobattler_data::Character::None;
    autobattler_data::Character character6 = autobattler_data::Character::None;

    template <class V>
    void Fields(V& v) {
      v.Field("id", id);
      v.Named("group", group);
      v.Field("isLv1", isLv1);
      v.Field("isLv2", isLv2);
      v.Field("isLv3", isLv3);
      v.Field("isLv4", isLv4);
      v.Field("isLv5", isLv5);
      v.Named("character1", character1);
      v.Named("character2", character2);
      v.Named("character3", character3);
      v.Named("character4", character4);
      v.Named("character5", character5);
      v.Named("character6", character6);
    }

    // The character the group's leader is drawn as.
    autobattler_data::Character GetLeaderCharacter() const;
    // The row's characters without the empty slots; sorted by their battle stars, most first
    // (equal stars keep slot order), when asked.
    std::vector<autobattler_data::Character> GetOpponentSetList(bool isSortByStars) const;
    // Walks the characters from most stars down, taking one of s stars when a draw in [0, 1] is
    // at most rates[s - 1]; when none is taken, one of those with a battle record uniformly.
    // A character without a record is never drawn; None when no character has one.
    autobattler_data::Character GetRandomCharacter(const std::vector<float>& higherChanceSpawnRates) const;
  };
  std::vector<MaxPlacementData> maxPlacementDatas;
  std::vector<float> higherChanceSpawnRates;
  std::vector<int> maxLevelStars;
  std::vector<Data> datas;

  // The row with this id, or null.
  const Data* GetData(int id) const;
  // The star budget of a group of level lv; 0 (logged) for a level the list does not hold.
  int GetMaxInvaderStar(int lv) const;
  // The placement limits of an invader match of level lv; null (logged) for a level the list
  // does not hold.
  const MaxPlacementData* GetMaxPlacementData(int lv) const;
  // One id drawn uniformly among the distinct ids of the rows open to level lv; 0 for none.
  int GetRandomGroupIdFromLevel(int lv) const;
  // The battle stars of a character by its record; 0 without one.
  static int GetStars(autobattler_data::Character character);
  static bool HasRecord(autobattler_data::Character character);

  template <class V>
  void Fields(V& v) {
    v.Field("maxPlacementDatas", maxPlacementDatas);
    v.Field("higherChanceSpawnRates", higherChanceSpawnRates);
    v.Field("maxLevelStars", maxLevelStars);
    v.Field("datas", datas);
  }
};

}  // namespace thornveil

template <>
struct thornveil::engine::json::EnumNames<thornveil::AutoBattlerSetListData::Group> {
  using E = thornveil::AutoBattlerSetListData::Group;
  static constexpr std::pair<E, std::string_view> entries[] = {
      {E::None, "None"}, {E::Chicken, "Chicken"}, {E::Boar, "Boar"}, {E::Zombie, "Zombie"}, {E::Villager, "Villager"},
  };
};
