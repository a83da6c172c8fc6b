/*
 * Answers questions about the opponent set lists: which rows are open to an invader level, what a
 * level may spend and place, and which character a row yields. Levels count from 1 while the
 * vectors count from 0, and an unknown level gives 0 or null. Character draws first order a row by
 * the stars in the game database, then walk it with the spawn rates, so they depend on DataHolder
 * being filled.
 */
#include "game/autobattler/AutoBattlerSetListData.hpp"

#include <algorithm>
#include <string>

#include "engine/core/Random.hpp"
#include "engine/log/Log.hpp"
#include "game/data/Game_Database.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"

namespace thornveil {

using Character = autobattler_data::Character;

const AutoBattlerSetListData::Data* AutoBattlerSetListData::GetData(int id) const {
  // With a repeated id the first row wins. The pointer leads into datas and holds only until that
  // vector changes.
  for (const Data& d : datas)
    if (d.id == id) return &d;
  return nullptr;
}

int AutoBattlerSetListData::GetMaxInvaderStar(int lv) const {
  if (lv < 1 || lv > static_cast<int>(maxLevelStars.size())) {
    engine::Log::Warning("AutoBattlerSetListData: no star budget for invader level " + std::to_string(lv));
    return 0;
  }
  // Level 3 reads entry 2; the range test above keeps level 0 from turning into a huge index.
  return maxLevelStars[static_cast<std::size_t>(lv - 1)];
}

const AutoBattlerSetListData::MaxPlacementData* AutoBattlerSetListData::GetMaxPlacementData(int lv) const {
  if (lv < 1 || lv > static_cast<int>(maxPlacementDatas.size())) {
    engine::Log::Warning("AutoBattlerSetListData: no placement limits for invader level " + std::to_string(lv));
    return nullptr;
  }
  return &maxPlacementDatas[static_cast<std::size_t>(lv - 1)];
}

namespace {

bool IsOpenTo(const AutoBattlerSetListData::Data& d, int lv) {
  switch (lv) {
    case 1:
      return d.isLv1;
    case 2:
      return d.isLv2;
    case 3:
      return d.isLv3;
    case 4:
      return d.isLv4;
    case 5:
      return d.isLv5;
    // A level outside 1 to 5 opens no row, which makes the group draw answer 0.
    default:
      return false;
  }
}

}  // namespace

int AutoBattlerSetListData::GetRandomGroupIdFromLevel(int lv) const {
  std::vector<int> ids;
  // Each id is kept once, so several rows do not raise its chance: open rows with ids 7, 7 and 9
  // give 7 and 9 one half each.
  for (const Data& d : datas)
    if (IsOpenTo(d, lv) && std::find(ids.begin(), ids.end(), d.id) == ids.end()) ids.push_back(d.id);
  if (ids.empty()) return 0;
  return ids[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(ids.size())))];
}

namespace {

// Null when the holder, the database or the record is missing; GetStars turns that into 0 and
// HasRecord into false.
const AutoBattlerData* Record(Character character) {
  const Scriptable_Object_Holder* holder = DataHolder::Data();
  const Game_Database* db = holder ? holder->GameDatabase.get() : nullptr;
  return db ? db->GetAutoBattlerData(character) : nullptr;
}

}  // namespace

int AutoBattlerSetListData::GetStars(Character character) {
  const AutoBattlerData* record = Record(character);
  return record ? record->stars : 0;
}

bool AutoBattlerSetListData::HasRecord(Character character) { return Record(character) != nullptr; }

Character AutoBattlerSetListData::Data::GetLeaderCharacter() const {
  switch (group) {
    case Group::Chicken:
      return Character::BigChicken;
    case Group::Boar:
      return Character::Boar;
    case Group::Zombie:
      return Character::Zombie1;
    // Villager and None both end here.
    default:
      return Character::Builder;
  }
}

std::vector<Character> AutoBattlerSetListData::Data::GetOpponentSetList(bool isSortByStars) const {
  std::vector<Character> list;
  for (Character c : {character1, character2, character3, character4, character5, character6})
    if (c != Character::None) list.push_back(c);
  if (isSortByStars) {
    std::vector<std::pair<int, Character>> starred;
    for (Character c : list) starred.emplace_back(GetStars(c), c);
    // Only the stars are compared, and the stable sort keeps slot order among equals: slots with
    // 1, 3 and 3 stars come out as second, third, first.
    std::stable_sort(starred.begin(), starred.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (std::size_t i = 0; i < list.size(); ++i) list[i] = starred[i].second;
  }
  return list;
}

Character AutoBattlerSetListData::Data::GetRandomCharacter(const std::vector<float>& higherChanceSpawnRates) const {
  std::vector<Character> list = GetOpponentSetList(true);
  // A character the battle has no record of could not be spawned: it is never drawn, and a row
  // without any drawable character draws no opponent.
  std::erase_if(list, [](Character c) { return !HasRecord(c); });
  if (list.empty()) return Character::None;
  for (Character c : list) {
    const int stars = GetStars(c);
    // A star count the rates do not cover is never taken by the walk.
    if (stars < 1 || stars > 5 || stars > static_cast<int>(higherChanceSpawnRates.size())) continue;
    // Every character gets its own draw, so a later one is reached only if those before it failed.
    // With rates of 0.2 for 3 stars and 0.5 for 1 star, a row of one each takes the first at 0.2
    // and the second at 0.8 * 0.5 = 0.4; the remaining 0.4 goes to the even draw below.
    if (engine::Random::Value() <= higherChanceSpawnRates[static_cast<std::size_t>(stars - 1)]) return c;
  }
  // Characters skipped for their star count can still be drawn here.
  return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))];
}

}  // namespace thornveil
