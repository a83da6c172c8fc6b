/*
 * Holds two tables, one of feature rows with notifications and one of illustrations, joined by the
 * text key unlockFeature. Code that has an UnlockType goes through KeyOf to reach that key, while
 * code that has the key searches directly. The Fields templates hand each member to a visitor
 * under a fixed name, so one definition describes the layout for whatever visitor is passed in. A
 * separate table at the end gives the enum values their text names.
 */
#pragma once
// Feature unlocks with the king's announcements and the unlock panel pictures.
// thornveil:record
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/Assets.hpp"
#include "engine/json/Json.hpp"
#include "game/king/Unlock_List_Notification.hpp"

namespace thornveil {

class Unlock_List {
 public:
  // The numbers are used as indexes into the key table in KeyOf, so they must stay contiguous from
  // 0. A new value needs a key at the same position there and an entry in EnumNames below.
  enum class UnlockType : int {
    Stamina = 0,
    Miner = 1,
    Explorer = 2,
    Treasure = 3,
    Dungeon = 4,
    Throne = 5,
    Boar = 6,
    Museum = 7,
    Iap = 8,
    Map = 9,
    Portal = 10,
    Commander = 11,
    Bean = 12,
    Boss = 13,
    Hiring = 14,
    SpecialGachapon = 15,
    AdvancedWorkers = 16,
    HeroWorkers = 17,
    Pet = 18,
    BabyDino = 19,
    DinoWorkers = 20,
    GodRainfall = 21,
    GodThunder = 22,
    GodZombie = 23,
    GodMeteor = 24,
    InvaderLv1 = 25,
    InvaderLv2 = 26,
    InvaderLv3 = 27,
    InvaderLv4 = 28,
    InvaderLv5 = 29,
    DungeonChest = 30,
    BossChest = 31
  };
  // One feature and the notifications that belong to it. The key is what lookups and the milestone
  // count compare, with case taken into account.
  class Data {
   public:
    using Notification = unlock_list::Notification;
    std::string unlockFeature;
    std::vector<Notification> notifications;

    // The quoted names are the external names of the members. Renaming one here without changing
    // the stored data would break the match between them.
    template <class V>
    void Fields(V& v) {
      v.Field("unlockFeature", unlockFeature);
      v.Field("notifications", notifications);
    }
  };
  // Carries both a text key and an enum value, but GetIllustrationData compares only the text key.
  struct IllustrationData {
    std::string unlockFeature;
    UnlockType unlockType = UnlockType::Stamina;
    engine::AssetReference illustrationAA;

    template <class V>
    void Fields(V& v) {
      v.Field("unlockFeature", unlockFeature);
      // Passed through Named rather than Field because the value is an enum with a table of names.
      v.Named("unlockType", unlockType);
      v.Field("illustrationAA", illustrationAA);
    }
  };
  // Text keys as they appear in unlockFeature. Their order here has no effect, since KeyOf sets
  // its own order.
  static constexpr const char* STAMINA = "STAMINA";
  static constexpr const char* EXPLORER = "EXPLORER";
  static constexpr const char* MUSEUM = "MUSEUM";
  static constexpr const char* DUNGEON = "DUNGEON";
  static constexpr const char* THRONE = "THRONE";
  static constexpr const char* IAP = "IAP";
  static constexpr const char* MAP = "MAP";
  static constexpr const char* MINER = "MINER";
  static constexpr const char* TREASURE = "TREASURE";
  static constexpr const char* BOAR = "BOAR";
  static constexpr const char* PORTAL = "PORTAL";
  static constexpr const char* COMMANDER = "COMMANDER";
  static constexpr const char* BEAN = "BEAN";
  static constexpr const char* HIRING = "HIRING";
  static constexpr const char* BOSS = "BOSS";
  static constexpr const char* SPECIAL_GACHAPON = "SPECIAL_GACHAPON";
  static constexpr const char* ADVANCED_WORKERS = "ADVANCED_WORKERS";
  static constexpr const char* HERO_WORKERS = "HERO_WORKERS";
  static constexpr const char* PET = "PET";
  static constexpr const char* BABY_DINO = "BABY_DINO";
  static constexpr const char* DINO_WORKERS = "DINO_WORKERS";
  static constexpr const char* GOD_RAINFALL = "GOD_RAINFALL";
  static constexpr const char* GOD_THUNDER = "GOD_THUNDER";
  static constexpr const char* GOD_ZOMBIE = "GOD_ZOMBIE";
  static constexpr const char* GOD_METEOR = "GOD_METEOR";
  static constexpr const char* INVADER_LV1 = "INVADER_LV1";
  static constexpr const char* INVADER_LV2 = "INVADER_LV2";
  static constexpr const char* INVADER_LV3 = "INVADER_LV3";
  static constexpr const char* INVADER_LV4 = "INVADER_LV4";
  static constexpr const char* INVADER_LV5 = "INVADER_LV5";
  static constexpr const char* DUNGEON_CHEST = "DUNGEON_CHEST";
  static constexpr const char* BOSS_CHEST = "BOSS_CHEST";

  // The feature key of a type; empty for a value outside the table.
  static std::string_view KeyOf(UnlockType type);
  // Null for a type outside the table as well as for a type without a row, so callers must check
  // the result.
  const Data* GetData(UnlockType type) const;
  // An empty key gives null even if some row has an empty unlockFeature.
  const Data* GetData(std::string_view unlockFeature) const;
  const IllustrationData* GetIllustrationData(std::string_view unlockFeature) const;
  // One more than the number of rows whose key is in the given list. Names that match no row are
  // ignored.
  int GetMilestoneCount(const std::vector<std::string>& unlockedFeatures) const;

  // Row order matters when keys repeat, because the first match wins.
  std::vector<Data> datas;
  std::vector<IllustrationData> illustrationData;

  template <class V>
  void Fields(V& v) {
    v.Field("datas", datas);
    v.Field("illustrationData", illustrationData);
  }
};

}  // namespace thornveil

// These spellings differ from the feature keys: SpecialGachapon here is SPECIAL_GACHAPON in KeyOf.
// The two must not be swapped.
template <>
struct thornveil::engine::json::EnumNames<thornveil::Unlock_List::UnlockType> {
  using E = thornveil::Unlock_List::UnlockType;
  static constexpr std::pair<E, std::string_view> entries[] = {
      {E::Stamina, "Stamina"},
      {E::Miner, "Miner"},
      {E::Explorer, "Explorer"},
      {E::Treasure, "Treasure"},
      {E::Dungeon, "Dungeon"},
      {E::Throne, "Throne"},
      {E::Boar, "Boar"},
      {E::Museum, "Museum"},
      {E::Iap, "Iap"},
      {E::Map, "Map"},
      {E::Portal, "Portal"},
      {E::Commander, "Commander"},
      {E::Bean, "Bean"},
      {E::Boss, "Boss"},
      {E::Hiring, "Hiring"},
      {E::SpecialGachapon, "SpecialGachapon"},
      {E::AdvancedWorkers, "AdvancedWorkers"},
      {E::HeroWorkers, "HeroWorkers"},
      {E::Pet, "Pet"},
      {E::BabyDino, "BabyDino"},
      {E::DinoWorkers, "DinoWorkers"},
      {E::GodRainfall, "GodRainfall"},
      {E::GodThunder, "GodThunder"},
      {E::GodZombie, "GodZombie"},
      {E::GodMeteor, "GodMeteor"},
      {E::InvaderLv1, "InvaderLv1"},
      {E::InvaderLv2, "InvaderLv2"},
      {E::InvaderLv3, "InvaderLv3"},
      {E::InvaderLv4, "InvaderLv4"},
      {E::InvaderLv5, "InvaderLv5"},
      {E::DungeonChest, "DungeonChest"},
      {E::BossChest, "BossChest"},
  };
};
