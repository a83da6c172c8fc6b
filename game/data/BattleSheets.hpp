#pragma once
// The beast, battle and museum sheets: beasts and auto-battler units are merged into the records
// already in the database; beast levels, boss spawns, chests, museum buffs, invader sets and
// abilities are rebuilt from the sheet's rows.
#include <vector>

#include "game/autobattler/AbilityData.hpp"
#include "game/autobattler/AutoBattlerData.hpp"
#include "game/autobattler/InvaderSetListData.hpp"
#include "game/beasts/Beast_Data.hpp"
#include "game/beasts/BossSpawnList.hpp"
#include "game/data/Beast_Spawn_List.hpp"
#include "game/data/ChestList.hpp"
#include "game/data/ImportLog.hpp"
#include "game/data/SheetFile.hpp"
#include "game/museum/MuseumBuffsData.hpp"

namespace thornveil {

class BattleSheets {
 public:
  static void BeastList(const SheetFile& sheet, const std::vector<Beast_Data*>& records, ImportLog& log, bool echo);
  static void HunterRequestBeast(const SheetFile& sheet, Beast_Spawn_List& list, ImportLog& log, bool echo);
  static void BossSpawnList(const SheetFile& sheet, thornveil::BossSpawnList& list, ImportLog& log, bool echo);
  static void Chest(const SheetFile& sheet, ChestList& list, ImportLog& log, bool echo);
  static void MuseumBuffs(const SheetFile& sheet, MuseumBuffsData& data, ImportLog& log);
  static void InvaderSetList(const SheetFile& sheet, InvaderSetListData& data, ImportLog& log, bool echo);
  // records in database order: a record's index is its position.
  static void AutoBattler(const SheetFile& sheet, const std::vector<AutoBattlerData*>& records, ImportLog& log,
                          bool echo);
  static void AutoBattlerAbilityList(const SheetFile& sheet, AbilityData& data, ImportLog& log, bool echo);
};

}  // namespace thornveil
