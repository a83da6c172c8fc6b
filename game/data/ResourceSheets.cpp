/*
 * Reads design sheets row by row through SheetRow and puts the values into records owned by the
 * caller. The resource and drop imports find their records by uid and change them through the
 * pointers they are given, while the map import clears its target and builds it anew. ResourceList
 * first gathers rows into groups and hands their states to the records after the last row, because
 * one resource may span many rows. Oddities such as a repeated uid are logged as warnings and
 * reading goes on.
 */
#include "game/data/ResourceSheets.hpp"

#include <memory>
#include <set>
#include <string>

#include "game/data/SheetRow.hpp"

namespace thornveil {

namespace {

using worker_group::Classes;

// Serves both the row that names a resource and the rows below it that carry further states.
Resource_State_Data StateOf(const SheetRow& row) {
  Resource_State_Data s;
  s.hitCount = row.Whole("Hit_Count");
  s.dropResourceUID = row.Text("Drop_Resource_UID");
  s.dropQuantity = row.Whole("Drop_Quantity");
  s.additionalDrop01 = row.Text("Additional_Drop_01");
  s.additionalDrop01Chance = row.Percent("Additional_Drop_01_Chance");
  s.additionalDrop01Amount = row.Whole("Additional_Drop_01_Amount");
  s.setToThisChance = row.Percent("Set_To_This_Chance");
  return s;
}

}  // namespace

// A row with a uid opens a group, and rows without one add states to the group opened last. For
// example, the rows "A, 3 hits", "blank, 2 hits" and "B, 5 hits" give A two states and B one. The
// pointers in records are used without a null test. All groups also go to syncDatas, in sheet
// order.
void ResourceSheets::ResourceList(const SheetFile& sheet, const std::vector<Resources_State_Data*>& records,
                                  std::vector<google_sync::SyncData>& syncDatas, ImportLog& log, bool echo) {
  syncDatas.clear();
  // The current group before any uid row is in no list: its states are dropped.
  auto current = std::make_shared<google_sync::SyncData>();
  // The list and current share the same object, so states added through current later on also
  // reach the group already listed.
  std::vector<std::shared_ptr<google_sync::SyncData>> groups;
  std::set<std::string, std::less<>> seen;
  for (auto& r : sheet.Rows()) {
    SheetRow row(sheet, r, log);
    // Tested before the uid is read, so a row without a hit count opens no group even if it names
    // a uid; rows without a uid below it go on filling the earlier group.
    if (row.IsEmpty("Hit_Count")) continue;
    if (echo)
      row.Echo({"UID", "Name", "Type", "Hit_Count", "Drop_Resource_UID", "Drop_Quantity", "Additional_Drop_01",
                "Additional_Drop_01_Chance", "Additional_Drop_01_Amount", "Set_To_This_Chance"});
    const auto& uid = row.Text("UID");
    if (uid.empty()) {
      auto state = StateOf(row);
      // A hit count of zero or less adds no state, here and on the uid row, where the group is
      // still opened.
      if (state.hitCount > 0) current->datas.push_back(state);
      continue;
    }
    current = std::make_shared<google_sync::SyncData>();
    current->uid = uid;
    auto state = StateOf(row);
    if (state.hitCount > 0) current->datas.push_back(state);
    groups.push_back(current);
    // A blank Type means Builder.
    Classes type = Classes::Builder;
    if (!row.IsEmpty("Type"))
      type = row.Lookup<Classes>("Type", {{"Miner", Classes::Miner},
                                          {"Woodcutter", Classes::Woodcutter},
                                          {"Harvester", Classes::Harvester},
                                          {"Builder", Classes::Builder},
                                          {"Farmer", Classes::Farmer},
                                          {"Hunter", Classes::Hunter},
                                          {"Explorer", Classes::Explorer}});
    const auto& name = row.Text("Name");
    Resources_State_Data* found = nullptr;
    for (auto* record : records) {
      if (record->uid == uid) {
        found = record;
        break;
      }
    }
    // The warning does not stop the row: a repeated uid opens a second group, and its title and
    // type replace the earlier ones.
    if (!seen.insert(uid).second) row.Warn("UID", "duplicate uid");
    // A marker row may name an unknown uid without a warning. The group was listed before this
    // point, so it reaches syncDatas with or without a record.
    if (!found) {
      if (!row.IsMarker()) row.Warn("UID", "no resource kind has this uid");
      continue;
    }
    found->title = name;
    found->worker_Group_Type = type;
    found->resource_State_Datas.clear();
  }
  // Copied only now because a group can grow until the last row has been read.
  for (auto& g : groups) syncDatas.push_back(*g);
  // The first group with the uid supplies the states. A record that the sheet does not name finds
  // no group and keeps the states it had.
  for (auto* record : records) {
    for (auto& g : groups) {
      if (g->uid == record->uid) {
        record->resource_State_Datas = g->datas;
        break;
      }
    }
  }
}

// Each row stands alone, so values are written at once. A row updates all records with its uid,
// not just the first, and a later row with the same uid overwrites the earlier one.
void ResourceSheets::ResourceDropList(const SheetFile& sheet, const std::vector<Resources_Drop_Data*>& records,
                                      ImportLog& log, bool echo) {
  std::set<std::string, std::less<>> seen;
  for (auto& r : sheet.Rows()) {
    SheetRow row(sheet, r, log);
    if (echo) row.Echo({"UID", "Drop_Resource_Name", "Currency"});
    const auto& uid = row.Text("UID");
    const auto& title = row.Text("Drop_Resource_Name");
    // A blank Currency means Wood.
    CurrencyType currency = CurrencyType::Wood;
    if (!row.IsEmpty("Currency"))
      currency = row.Lookup<CurrencyType>("Currency", {{"Wood", CurrencyType::Wood},
                                                       {"Stone", CurrencyType::Stone},
                                                       {"Food", CurrencyType::Food},
                                                       {"Gem", CurrencyType::Gem},
                                                       {"Key", CurrencyType::Key},
                                                       {"Marble", CurrencyType::Marble},
                                                       {"Copper", CurrencyType::Marble},
                                                       {"Collectable", CurrencyType::TreasureHole},
                                                       {"Bean", CurrencyType::Bean}});
    bool matched = false;
    for (auto* record : records) {
      if (record->uid != uid) continue;
      record->title = title;
      record->currency_Type = currency;
      matched = true;
    }
    // Rows without a uid leave here, so they raise neither of the two warnings below.
    if (uid.empty()) continue;
    if (!seen.insert(uid).second) row.Warn("UID", "duplicate uid");
    if (!matched && !row.IsMarker()) row.Warn("UID", "no drop record has this uid");
  }
}

// The parameter is a reference to an array of exactly three pointers, so an array of another
// length does not compile. Each pointer is followed without a null test.
void ResourceSheets::Map(const SheetFile* const (&sheets)[3], Map_Generator_Data& data,
                         std::vector<float>& mapDamageRates, ImportLog& log, bool echo) {
  constexpr std::string_view RATIOS = "Tree : Fruits : Stone : Copper";
  data.maps.clear();
  for (int w = 0; w < 3; ++w) {
    const auto& sheet = *sheets[w];
    Map_Generator_Data::Map map;
    // Worlds count from 1 while the array counts from 0.
    map.mapNumber = w + 1;
    bool damageSeen = false;
    for (auto& r : sheet.Rows()) {
      SheetRow row(sheet, r, log);
      if (echo)
        row.Echo({"Key", "Value", "Sector", "Radius", "Pure Area", "Resources / Area", "Node Density",
                  "Number of Nodes", "minResourceLvTree", "maxResourceLvTree", "minResourceLvFruit",
                  "maxResourceLvFruit", "minResourceLvStone", "maxResourceLvStone", "minResourceLvMarble",
                  "maxResourceLvMarble", "Min Resources", "Total Resources", std::string_view(RATIOS)});
      // A row with this key sets the world's rate and then carries on, so it adds a zone like
      // other rows. The zones therefore line up one to one with the sheet rows.
      if (row.Text("Key") == "worker_damage_reduction") {
        if (damageSeen) row.Warn("Key", "duplicate key, the last row wins");
        damageSeen = true;
        map.worker_damage_reduction = row.Percent("Value");
      }
      Map_Generator_Data::Map::Data zone;
      zone.sector = row.Whole("Sector");
      zone.radius = row.Decimal("Radius");
      zone.numberOfNodes = row.Decimal("Number of Nodes");
      zone.minResourceLvTree = row.Whole("minResourceLvTree");
      zone.maxResourceLvTree = row.Whole("maxResourceLvTree");
      zone.minResourceLvFruit = row.Whole("minResourceLvFruit");
      zone.maxResourceLvFruit = row.Whole("maxResourceLvFruit");
      zone.minResourceLvStone = row.Whole("minResourceLvStone");
      zone.maxResourceLvStone = row.Whole("maxResourceLvStone");
      zone.minResourceLvMarble = row.Whole("minResourceLvMarble");
      zone.maxResourceLvMarble = row.Whole("maxResourceLvMarble");
      zone.totalResources = row.Decimal("Total Resources");
      // A blank cell leaves the four ratios at their defaults.
      const auto& ratios = row.Text(RATIOS);
      if (!ratios.empty()) {
        int* out[] = {&zone.treeRatio, &zone.fruitsRatio, &zone.stoneRatio, &zone.marbleRatio};
        std::size_t start = 0;
        for (int k = 0; k < 4; ++k) {
          // The first three parts end at a colon and the fourth at the end of the text. For
          // "4:3:2:1" the first colon is at 1, which gives tree 4 and the next start at 2; then
          // fruits get 3, stone 2 and marble 1.
          auto end = k < 3 ? ratios.find(':', start) : ratios.size();
          if (end == std::string::npos) row.Fail(RATIOS, "four whole numbers separated by colons expected");
          *out[k] = row.WholeOf(RATIOS, std::string_view(ratios).substr(start, end - start));
          start = end + 1;
        }
      }
      map.datas.push_back(zone);
    }
    data.maps.push_back(std::move(map));
  }
  // Filled after the loop, so an exception while reading a sheet leaves the old rates in place.
  // Index 0 belongs to world 1, and a world without a rate row contributes its default.
  mapDamageRates.clear();
  for (auto& m : data.maps) mapDamageRates.push_back(m.worker_damage_reduction);
}

}  // namespace thornveil
