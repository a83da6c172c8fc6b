/*
 * Reads the stamina sheet into a Stamina_List in one pass over its rows. A row can give up to
 * three things, handled one after another: a named scalar, looked up in a table that ties the key
 * text to a member and a reader; a stamina level, appended in sheet order; and the box size of one
 * worker class. Levels and box sizes are cleared first, while scalars are overwritten only when
 * their key turns up. The order of the level rows matters afterwards, because Stamina_List
 * searches them by position.
 */
#include "game/data/StaminaListImport.hpp"

#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "game/data/SheetRow.hpp"

namespace thornveil {

namespace {

// Chooses the cell reader and, with it, the member type: Whole goes to an int, Boolean to a bool,
// the other three to a float.
enum class Kind { Whole, WholeAsFloat, Decimal, Boolean, Percent };

// Ties one "Key" text to the member it fills. The kind and the member's type must agree: the
// compiler does not check the pair, and a mismatch makes std::get throw std::bad_variant_access
// when that key is read.
struct Key {
  std::string_view key;
  Kind kind;
  // Pointers to members rather than to data, so the one constant table serves whichever list is
  // being filled.
  std::variant<int Stamina_List::*, float Stamina_List::*, bool Stamina_List::*> field;
};

// A new scalar needs a line here as well as its field in Stamina_List, otherwise its row is
// reported as an unknown key. The texts must equal the sheet's exactly, spaces, brackets and
// letter case included, as in "Rest Cost (per worker)". Naming the wrong member of the right type
// compiles and silently fills the wrong field.
const Key KEYS[] = {
    {"Stamina box per request", Kind::Whole, &Stamina_List::staminaBoxPerRequest},
    {"Stamina box recovery when worker added", Kind::Whole, &Stamina_List::staminaBoxRecoveryPerWorkerAdded},
    {"Dynamic Rest Time Cost", Kind::Boolean, &Stamina_List::isDynamicRestTimeCost},
    {"Rest Cost (per worker)", Kind::Whole, &Stamina_List::restCostPerWorker},
    {"Dynamic Rest Cost", Kind::Boolean, &Stamina_List::isDynamicRestCost},
    {"RestTimeFormula1", Kind::Decimal, &Stamina_List::restTimeFormula1},
    {"RestTimeFormula2", Kind::Decimal, &Stamina_List::restTimeFormula2},
    {"freeStaminaRequestPerUser", Kind::Whole, &Stamina_List::freeStaminaRequestPerUser},
    {"houseMaxQueuing", Kind::Whole, &Stamina_List::houseMaxQueuing},
    {"wisemanHealerMaxHealCount", Kind::Whole, &Stamina_List::wisemanHealerMaxHealCount},
    {"maxWisemanPerGame", Kind::Whole, &Stamina_List::maxWisemanPerGame},
    {"maxHealPerRound_Base", Kind::Whole, &Stamina_List::maxHealPerRound_Base},
    {"houseHealingMaxUpgradePerTier", Kind::Whole, &Stamina_List::houseHealingMaxUpgradePerTier},
    {"smallHouseMaxHealPerRoundBonusPerUpgrade", Kind::Whole, &Stamina_List::smallHouseMaxHealPerRoundBonusPerUpgrade},
    {"largeHouseMaxHealPerRoundBonusPerUpgrade", Kind::Whole, &Stamina_List::largeHouseMaxHealPerRoundBonusPerUpgrade},
    {"hotspringCapacity", Kind::Whole, &Stamina_List::hotspringCapacity},
    {"ShortRest_RestTime_Lv1", Kind::WholeAsFloat, &Stamina_List::ShortRest_RestTime_Lv1},
    {"ShortRest_RestTime_Lv2", Kind::WholeAsFloat, &Stamina_List::ShortRest_RestTime_Lv2},
    {"ShortRest_RestTime_Lv3", Kind::WholeAsFloat, &Stamina_List::ShortRest_RestTime_Lv3},
    {"LongRest_RestTime_Lv1", Kind::WholeAsFloat, &Stamina_List::LongRest_RestTime_Lv1},
    {"LongRest_RestTime_Lv2", Kind::WholeAsFloat, &Stamina_List::LongRest_RestTime_Lv2},
    {"LongRest_RestTime_Lv3", Kind::WholeAsFloat, &Stamina_List::LongRest_RestTime_Lv3},
    {"ShortRest_RestTime_Hotspring", Kind::WholeAsFloat, &Stamina_List::ShortRest_RestTime_Hotspring},
    {"LongRest_RestTime_Hotspring", Kind::WholeAsFloat, &Stamina_List::LongRest_RestTime_Hotspring},
    {"emergencyFundPlayerStuckDuration", Kind::WholeAsFloat, &Stamina_List::emergencyFundPlayerStuckDuration},
    {"wisemanHealerTimerToSpawn1stTime", Kind::Decimal, &Stamina_List::wisemanHealerTimerToSpawn1stTime},
    {"wisemanHealerTimerToSpawn", Kind::Decimal, &Stamina_List::wisemanHealerTimerToSpawn},
    {"wisemanTimerPerSpawn", Kind::Decimal, &Stamina_List::wisemanTimerPerSpawn},
    {"emergencyFundCooldown", Kind::Decimal, &Stamina_List::emergencyFundCooldown},
    {"isZeroStaminaWorkable", Kind::Boolean, &Stamina_List::isZeroStaminaWorkable},
    {"isUsingHouseQueuing", Kind::Boolean, &Stamina_List::isUsingHouseQueuing},
    {"isEmergencyFundCheckRedIcon", Kind::Boolean, &Stamina_List::isEmergencyFundCheckRedIcon},
    {"isEmergencyFundCheckCostNotEnough", Kind::Boolean, &Stamina_List::isEmergencyFundCheckCostNotEnough},
    {"isEmergencyFundCheckAllHouseFull", Kind::Boolean, &Stamina_List::isEmergencyFundCheckAllHouseFull},
    {"isEmergencyFundCheckWisemanAmount", Kind::Boolean, &Stamina_List::isEmergencyFundCheckWisemanAmount},
    {"isEmergencyFundSpawnBothWiseman", Kind::Boolean, &Stamina_List::isEmergencyFundSpawnBothWiseman},
    {"healSpeed_House_Wood", Kind::Percent, &Stamina_List::healSpeed_House_Wood},
    {"healSpeed_House_Stone", Kind::Percent, &Stamina_List::healSpeed_House_Stone},
    {"healSpeed_House_Marble", Kind::Percent, &Stamina_List::healSpeed_House_Marble},
    {"smallHouseHealSpeedBonusPerUpgrade", Kind::Percent, &Stamina_List::smallHouseHealSpeedBonusPerUpgrade},
    {"largeHouseHealSpeedBonusPerUpgrade", Kind::Percent, &Stamina_List::largeHouseHealSpeedBonusPerUpgrade},
    {"woodHouseUpgradeCostLv2Multiplier", Kind::Percent, &Stamina_List::woodHouseUpgradeCostLv2Multiplier},
    {"woodHouseUpgradeCostLv3Multiplier", Kind::Percent, &Stamina_List::woodHouseUpgradeCostLv3Multiplier},
    {"stoneHouseUpgradeCostLv2Multiplier", Kind::Percent, &Stamina_List::stoneHouseUpgradeCostLv2Multiplier},
    {"stoneHouseUpgradeCostLv3Multiplier", Kind::Percent, &Stamina_List::stoneHouseUpgradeCostLv3Multiplier},
    {"marbleHouseUpgradeCostLv2Multiplier", Kind::Percent, &Stamina_List::marbleHouseUpgradeCostLv2Multiplier},
    {"marbleHouseUpgradeCostLv3Multiplier", Kind::Percent, &Stamina_List::marbleHouseUpgradeCostLv3Multiplier},
};

// Returns a pointer into the static table, valid for the whole run, or null. No entry has an empty
// text, so an empty key cell gives null too.
const Key* FindKey(std::string_view key) {
  for (auto& k : KEYS)
    if (k.key == key) return &k;
  return nullptr;
}

// Reads the "Value" cell with the reader for the key's kind and writes it through the member
// pointer. Three kinds share the float alternative and differ only in the reader used.
void Store(const SheetRow& row, const Key& key, Stamina_List& list) {
  constexpr std::string_view V = "Value";
  switch (key.kind) {
    case Kind::Whole:
      list.*std::get<int Stamina_List::*>(key.field) = row.Whole(V);
      break;
    case Kind::WholeAsFloat:
      list.*std::get<float Stamina_List::*>(key.field) = row.WholeAsFloat(V);
      break;
    case Kind::Decimal:
      list.*std::get<float Stamina_List::*>(key.field) = row.Decimal(V);
      break;
    case Kind::Percent:
      list.*std::get<float Stamina_List::*>(key.field) = row.Percent(V);
      break;
    case Kind::Boolean:
      list.*std::get<bool Stamina_List::*>(key.field) = row.Boolean(V);
      break;
  }
}

}  // namespace

// Each row passes through the scalar, level and box steps in turn; no step rules out the next, so
// one row may fill all three.
void StaminaListImport::Run(const SheetFile& sheet, Stamina_List& list, ImportLog& log, bool echo) {
  // Without this a second import would append its levels behind the old ones.
  list.datas.clear();
  // A worker class that the sheet does not name ends up with a box size of 0.
  list.boxDatas = Stamina_List::BoxData{};
  std::set<std::string, std::less<>> seen;
  for (auto& r : sheet.Rows()) {
    SheetRow row(sheet, r, log);
    if (echo)
      row.Echo({"Key", "Value", "Stamina Box", "Max", "Stamina Id", "Percent", "Move Speed Penalty",
                "Attack Speed Penalty", "Color Change", "Heal Pop Up Bubble", "Request Force Rest"});
    const auto& keyCell = row.Text("Key");
    if (auto* key = FindKey(keyCell)) {
      Store(row, *key, list);
      // The value is already stored at this point, which is why the last row wins. With
      // "houseMaxQueuing" given as 3 and later as 5, the list holds 5 and one warning is logged.
      if (!seen.insert(keyCell).second) row.Warn("Key", "duplicate key, the last row wins");
    } else if (!keyCell.empty() && !row.IsMarker()) {
      row.Warn("Key", "unknown key");
    }
    // A filled "Stamina Id" is what makes the row a level; the other level columns are not looked
    // at without it.
    if (!row.IsEmpty("Stamina Id")) {
      Stamina_List::Data d;
      d.staminaId = row.Whole("Stamina Id");
      d.percent = row.Percent("Percent");
      d.moveSpeedPenalty = row.Percent("Move Speed Penalty");
      d.attackSpeedPenalty = row.Percent("Attack Speed Penalty");
      d.isColorChange = row.Boolean("Color Change");
      d.isHealPopUpBubble = row.Boolean("Heal Pop Up Bubble");
      d.isRequestForceRest = row.Boolean("Request Force Rest");
      // Sheet order is kept. Stamina_List::GetData searches from the back and
      // IsZeroStaminaForceRest reads the last level, so the sheet must list levels from the
      // highest percent down to the lowest.
      list.datas.push_back(d);
    }
    const auto& box = row.Text("Stamina Box");
    // The box size is the last step, so leaving the row here skips nothing else.
    if (box.empty()) continue;
    struct Box {
      std::string_view name;
      int Stamina_List::BoxData::*size;
    };
    // Links the sheet's class names to the box fields; the match is exact, letter case included. A
    // further class needs a field in BoxData and a line here.
    static constexpr Box BOXES[] = {
        {"Woodcutter", &Stamina_List::BoxData::woodcutter}, {"Harvester", &Stamina_List::BoxData::harvester},
        {"Miner", &Stamina_List::BoxData::miner},           {"Builder", &Stamina_List::BoxData::builder},
        {"Farmer", &Stamina_List::BoxData::farmer},         {"Hunter", &Stamina_List::BoxData::hunter},
        {"BuffCaster", &Stamina_List::BoxData::buffCaster}};
    const Box* found = nullptr;
    for (auto& b : BOXES)
      if (b.name == box) found = &b;
    if (!found) row.Fail("Stamina Box", "unknown worker class");
    // The arrow binds tighter than the member-pointer operator, so this picks the field that
    // found->size points to inside list.boxDatas.
    list.boxDatas.*found->size = row.Whole("Max");
  }
}

}  // namespace thornveil
