/*
 * Turns an unlock type into its text key and searches the loaded rows by that key. Both lookups
 * are linear scans that return the first match or null. The pointers lead into the object's own
 * vectors, so they go stale if those vectors are changed.
 */
#include "game/data/Unlock_List.hpp"

#include <algorithm>

namespace thornveil {

std::string_view Unlock_List::KeyOf(UnlockType type) {
  // Entry order must follow the enum's numbers, not the header's constants: Portal is 10, so
  // KEYS[10] must be PORTAL.
  static constexpr std::array<const char*, 32> KEYS = {
      STAMINA,
      MINER,
      EXPLORER,
      TREASURE,
      DUNGEON,
      THRONE,
      BOAR,
      MUSEUM,
      IAP,
      MAP,
      PORTAL,
      COMMANDER,
      BEAN,
      BOSS,
      HIRING,
      SPECIAL_GACHAPON,
      ADVANCED_WORKERS,
      HERO_WORKERS,
      PET,
      BABY_DINO,
      DINO_WORKERS,
      GOD_RAINFALL,
      GOD_THUNDER,
      GOD_ZOMBIE,
      GOD_METEOR,
      INVADER_LV1,
      INVADER_LV2,
      INVADER_LV3,
      INVADER_LV4,
      INVADER_LV5,
      DUNGEON_CHEST,
      BOSS_CHEST,
  };
  int i = static_cast<int>(type);
  if (i < 0 || i >= static_cast<int>(KEYS.size())) return {};
  return KEYS[static_cast<std::size_t>(i)];
}

const Unlock_List::Data* Unlock_List::GetData(UnlockType type) const {
  std::string_view key = KeyOf(type);
  // An empty key means the type was out of range.
  if (key.empty()) return nullptr;
  return GetData(key);
}

const Unlock_List::Data* Unlock_List::GetData(std::string_view unlockFeature) const {
  if (unlockFeature.empty()) return nullptr;
  for (auto& d : datas)
    if (d.unlockFeature == unlockFeature) return &d;
  return nullptr;
}

const Unlock_List::IllustrationData* Unlock_List::GetIllustrationData(std::string_view unlockFeature) const {
  for (auto& d : illustrationData)
    if (d.unlockFeature == unlockFeature) return &d;
  return nullptr;
}

// Starts at 1, so nothing unlocked gives 1 and two matching rows give 3. Walking rows rather than
// names means a repeated name adds nothing.
int Unlock_List::GetMilestoneCount(const std::vector<std::string>& unlockedFeatures) const {
  int count = 1;
  for (auto& d : datas) {
    bool unlocked = std::any_of(unlockedFeatures.begin(), unlockedFeatures.end(),
                                [&](const std::string& f) { return !f.empty() && f == d.unlockFeature; });
    if (unlocked) ++count;
  }
  return count;
}

}  // namespace thornveil
