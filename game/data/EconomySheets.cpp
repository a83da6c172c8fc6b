/*
 * Converts sheets of economy data into the game's record lists, one importer per sheet. Each
 * passes a callback to EachRow, which wraps every raw row in a SheetRow bound to the log; the
 * callback reads cells by column name and appends a record. NewBuildingOrder adds to the lists it
 * is given, where the others empty theirs first, so a repeated import replaces their content.
 * UnlockList needs a second pass, because one entry can span several rows.
 */
#include "game/data/EconomySheets.hpp"

#include <memory>
#include <set>
#include <string>

#include "game/data/SheetRow.hpp"

namespace thornveil {

namespace {

using worker_group::Classes;

// The SheetRow lives for a single call, so a callback must copy what it wants to keep. Returning
// from the callback skips that row and not the rest of the sheet.
template <class Fn>
void EachRow(const SheetFile& sheet, ImportLog& log, Fn&& fn) {
  for (auto& r : sheet.Rows()) {
    SheetRow row(sheet, r, log);
    fn(row);
  }
}

// Reads the columns that the wiseman and invader sheets share. The caller has to fill in sku,
// divider and multiplier.
Wiseman_Request_List::Data RewardRow(const SheetRow& row) {
  Wiseman_Request_List::Data d;
  d.currencyType = row.Enum<CurrencyType>("Reward_Type");
  d.baseAmount = row.Decimal("Base_Amount");
  d.classes1 = row.Enum<Classes>("Worker_Type_1");
  d.classes2 = row.Enum<Classes>("Worker_Type_2");
  d.basePow = row.Decimal("Base_Pow");
  return d;
}

}  // namespace

void EconomySheets::Costs(const SheetFile& sheet, thornveil::Costs& costs, ImportLog& log, bool echo) {
  costs.datas.clear();
  EachRow(sheet, log, [&](const SheetRow& row) {
    if (echo)
      row.Echo({"id", "Worker_Type", "ActionEnum", "Cost_Type", "Initial_Cost", "Base_Floor", "Base_Pow",
                "AdditionalCost", "isUseWorkerAmount"});
    thornveil::Costs::Data d;
    d.id = row.Whole("id");
    d.classes = row.EnumOr("Worker_Type", Classes::Null);
    d.action = row.EnumOr("ActionEnum", thornveil::Costs::Action::None);
    d.currencyType = row.EnumOr("Cost_Type", CurrencyType::None);
    d.initialCost = row.Whole("Initial_Cost");
    d.resourcePerWorker = row.Whole("ResourcePerWorker");
    d.resourceLvMultiplier = row.Whole("ResourceLevelMultiplier");
    d.expectedCollect = row.Percent("ExpectedCollect");
    d.isUseWorkerAmount = row.Boolean("isUseWorkerAmount");
    d.additionalCost = 0;
    costs.datas.push_back(d);
  });
}

void EconomySheets::NewWorkerOrder(const SheetFile& sheet, New_Worker_Order& order, ImportLog& log, bool echo) {
  order.datas.clear();
  EachRow(sheet, log, [&](const SheetRow& row) {
    if (echo)
      row.Echo({"Worker_Amount", "is_Woodcutter_Included", "is_Harvester_Included", "is_Miner_Included",
                "is_Hunter_Included", "is_Farmer_Included", "is_Builder_Included", "Resource_Need", "Fluctuation"});
    New_Worker_Order::Data d;
    d.workerAmount = row.Whole("Worker_Amount");
    d.isWoodcutterIncluded = row.Boolean("is_Woodcutter_Included");
    d.isHarvesterIncluded = row.Boolean("is_Harvester_Included");
    d.isMinerIncluded = row.Boolean("is_Miner_Included");
    d.isHunterIncluded = row.Boolean("is_Hunter_Included");
    d.isFarmerIncluded = row.Boolean("is_Farmer_Included");
    d.isBuilderIncluded = row.Boolean("is_Builder_Included");
    d.resource_Need = row.Whole("Resource_Need");
    order.datas.push_back(d);
  });
}

void EconomySheets::NewBuildingOrder(const SheetFile& sheet, int world, New_Building_Order& order, ImportLog& log) {
  EachRow(sheet, log, [&](const SheetRow& row) {
    New_Building_Order::Data d;
    // An empty id is accepted as 0 in world 1; for other worlds the empty cell goes to Whole like
    // any other value.
    d.id = (world == 1 && row.IsEmpty("id")) ? 0 : row.Whole("id");
    d.isDecoration = row.Boolean("isDecoration");
    d.isFarm = row.Boolean("isFarm");
    d.isHouse = row.Boolean("isHouse");
    d.isStatue = row.Boolean("isStatue");
    order.datas.push_back(d);
    struct Kind {
      const char* cost;
      const char* time;
      std::vector<New_Building_Order::CostData>* list;
    };
    // Each entry ties a cost column to its time column and to the list that receives the pair, so
    // another kind of building needs just one more entry.
    const Kind kinds[] = {{"Decoration Cost 1", "Decoration Time", &order.decorationData},
                          {"Farm Cost 1", "Farm Time", &order.farmData},
                          {"House Cost 1", "House Time", &order.houseData},
                          {"Statue Cost 1", "Statue Time", &order.statueData}};
    for (auto& k : kinds) {
      // An empty cost cell adds nothing, so the four cost lists can be shorter than datas and
      // their indexes do not match its rows. If the first two rows have no house cost and the
      // third has one, that cost becomes houseData[0].
      if (row.IsEmpty(k.cost)) continue;
      New_Building_Order::CostData c;
      c.cost = static_cast<float>(row.Whole(k.cost));
      c.timeCost = row.Decimal(k.time);
      k.list->push_back(c);
    }
  });
}

void EconomySheets::DecorationList(const SheetFile& sheet, Decoration_List& list, ImportLog& log, bool echo) {
  list.datas.clear();
  // Uids met so far, kept only to detect duplicates during this import.
  std::set<std::string, std::less<>> seen;
  EachRow(sheet, log, [&](const SheetRow& row) {
    if (echo) row.Echo({"Order", "Key", "UID", "Bonus_Gem", "Drop_Type", "Min_Drop", "Max_Drop", "Produce_Time"});
    Decoration_List::Data d;
    d.order = row.Whole("Order");
    d.name = row.Text("Key");
    d.uid = row.Text("UID");
    // insert reports false in second when the uid is already known. The repeated row is still
    // added after the warning, but Decoration_Drop::Find returns the earlier one. Empty uids are
    // not compared.
    if (!d.uid.empty() && !seen.insert(d.uid).second) row.Warn("UID", "duplicate uid, look-ups find the first");
    // Optional cells are read only when filled, so an empty one keeps the record's default of 0 or
    // empty text.
    if (!row.IsEmpty("Bonus_Gem")) d.bonusGem = row.Whole("Bonus_Gem");
    if (!row.IsEmpty("Drop_Type")) d.dropType = row.Text("Drop_Type");
    if (!row.IsEmpty("Min_Drop")) d.minDrop = row.Whole("Min_Drop");
    if (!row.IsEmpty("Max_Drop")) d.maxDrop = row.Whole("Max_Drop");
    if (!row.IsEmpty("Produce_Time")) d.produceTime = row.Decimal("Produce_Time");
    list.datas.push_back(d);
  });
}

void EconomySheets::RequestProcess(const SheetFile& sheet, RequestProcessData& data, ImportLog& log, bool echo) {
  data.datas.clear();
  EachRow(sheet, log, [&](const SheetRow& row) {
    if (echo) row.Echo({"Key", "Type", "Amount", "ActionType"});
    RequestProcessData::Data d;
    d.type = row.Enum<RequestProcessData::Type>("Type");
    d.amount = row.Whole("Amount");
    d.actionType = RequestProcessData::ActionType::AcceptRequest;
    data.datas.push_back(d);
  });
}

void EconomySheets::WisemanRequestList(const SheetFile& sheet, std::vector<Wiseman_Request_List::Data>& datas,
                                       ImportLog& log, bool echo) {
  datas.clear();
  EachRow(sheet, log, [&](const SheetRow& row) {
    if (echo) row.Echo({"Reward_Type", "Base_Amount", "Worker_Type_1", "Worker_Type_2", "Base_Pow"});
    auto d = RewardRow(row);
    d.sku = row.Text("sku");
    d.divider = row.Decimal("Divider");
    // Zero is tested on the converted value, so a cell written as "0.0" is refused as well as "0".
    if (d.divider == 0.0f) row.Fail("Divider", "a divider of 0 is refused");
    d.multiplier = row.Decimal("Multiplier");
    datas.push_back(d);
  });
}

void EconomySheets::InvaderRewardList(const SheetFile& sheet, std::vector<Wiseman_Request_List::Data>& datas,
                                      ImportLog& log, bool echo) {
  datas.clear();
  EachRow(sheet, log, [&](const SheetRow& row) {
    if (echo) row.Echo({"Reward_Type", "Base_Amount", "Worker_Type_1", "Worker_Type_2", "Base_Pow"});
    auto d = RewardRow(row);
    // Invader rows use the same record type but take no sku, divider or multiplier from the sheet.
    // The fixed 1 also keeps to the rule that a divider is not zero.
    d.sku.clear();
    d.divider = 1.0f;
    d.multiplier = 1.0f;
    datas.push_back(d);
  });
}

void EconomySheets::HiringBoardList(const SheetFile& sheet, thornveil::HiringBoardList& list, ImportLog& log,
                                    bool echo) {
  list.datas.clear();
  EachRow(sheet, log, [&](const SheetRow& row) {
    if (echo) row.Echo({"Id", "Enum Name", "Chance", "Price (Gems)"});
    thornveil::HiringBoardList::Data d;
    d.id = row.Whole("Id");
    d.specialType = row.Enum<hiring_board_panel::SpecialType>("Enum Name");
    d.chance = row.Percent("Chance");
    d.cost = row.Whole("Price (Gems)");
    list.datas.push_back(d);
  });
}

void EconomySheets::BubbleReduction(const SheetFile& sheet, BubbleReductionData& data, ImportLog& log) {
  data.datas.clear();
  EachRow(sheet, log, [&](const SheetRow& row) {
    // A row without a bubble type is skipped before its other cells are read.
    if (row.IsEmpty("Bubble Type")) return;
    BubbleReductionData::Data d;
    d.reductionType = row.Enum<BubbleReductionInventory::ReductionType>("Bubble Type");
    // The value is stored sixty times larger than in the sheet: 2.5 becomes 150.
    d.hideTimer = row.Decimal("Hide Timer") * 60.0f;
    d.isNextSession = row.Boolean("isNextSession");
    data.datas.push_back(d);
  });
}

void EconomySheets::UnlockList(const SheetFile& sheet, Unlock_List& list, std::vector<google_sync::SyncData>& syncDatas,
                               ImportLog& log, bool echo) {
  list.datas.clear();
  syncDatas.clear();
  // Groups are shared: the list holds the current group once per row it was current in.
  std::vector<std::shared_ptr<google_sync::SyncData>> groups;
  std::string currentKey;
  // Starting with a group means that rows above the first key have somewhere to go; its uid stays
  // empty, as currentKey is still empty then.
  auto current = std::make_shared<google_sync::SyncData>();
  std::set<std::string, std::less<>> keys;
  EachRow(sheet, log, [&](const SheetRow& row) {
    if (echo) row.Echo({"Key", "Notifications", "Icon", "Reward", "Quantity"});
    const auto& key = row.Text("Key");
    // A filled key opens a new entry and a new group; rows with an empty key continue the group
    // above. A repeated key also opens its own entry and group, after the warning.
    if (!key.empty()) {
      if (!keys.insert(key).second)
        row.Warn("Key", "duplicate key, its announcements are those of the first occurrence");
      Unlock_List::Data entry;
      entry.unlockFeature = key;
      list.datas.push_back(entry);
      currentKey = key;
      current = std::make_shared<google_sync::SyncData>();
    }
    if (current->uid.empty()) current->uid = currentKey;
    // Icon, reward and quantity count only beside a notification text; without one they are not
    // read.
    if (!row.IsEmpty("Notifications")) {
      unlock_list::Notification n;
      n.notification = row.Text("Notifications");
      n.icon = row.Text("Icon");
      n.reward = row.Text("Reward");
      n.quantity = row.Whole("Quantity");
      current->datas2.push_back(n);
    }
    // The pointer is stored, not a copy, so notifications added by later rows also show in the
    // earlier slots. A key row followed by two continuation rows puts the same group here three
    // times.
    groups.push_back(current);
  });
  // Copying waits until all rows are read, so each copy is complete: the three slots of that
  // example become three equal records, each with all of the group's notifications.
  for (auto& g : groups) syncDatas.push_back(*g);
  for (auto& entry : list.datas) {
    for (auto& g : groups) {
      // The first group with the entry's uid wins. If a key occurs twice, both entries receive the
      // notifications of its first occurrence, and those under the second reach syncDatas but no
      // entry.
      if (g->uid == entry.unlockFeature) {
        entry.notifications = g->datas2;
        break;
      }
    }
  }
}

}  // namespace thornveil
