/*
 * Merges the shop catalogue into product records that already exist and rebuilds the two price
 * tables. The catalogue is walked top to bottom as a small state machine: the "Gems" cell picks
 * the section, and the section decides which record list the uid is looked up in and which fields
 * are set. Pack and other-product records span several rows, so the record opened last is carried
 * forward and later rows append to it; row order in the sheet therefore matters. No record is
 * created here, and a record whose uid is not on the sheet keeps its values.
 */
#include "game/data/ShopSheets.hpp"

#include <set>
#include <string>
#include <string_view>

#include "game/data/SheetRow.hpp"
#include "game/data/SheetValue.hpp"

namespace thornveil {

namespace {

using worker_group::Classes;
using worker_group::SubClasses;

// The part of the catalogue the current row belongs to; None lasts until the first recognised
// "Gems" cell.
enum class Section { None, HiringBoard, Packs, Gems, Others, Resources };

// Returns the section a "Gems" cell opens, or the current one when the cell is no heading, so
// ordinary rows stay in the section above them. Matching is exact, letter case included. The pack
// and other-product names open their section and also stand on the row that carries the record's
// own data.
Section SectionOf(std::string_view gems, Section current) {
  if (gems == "Hiring Board") return Section::HiringBoard;
  if (gems == "iap_name_starter_pack" || gems == "iap_name_explorer_pack" || gems == "iap_name_gold_pack" ||
      gems == "iap_name_builder_pack")
    return Section::Packs;
  if (gems == "Gems Section") return Section::Gems;
  if (gems == "Robo King" || gems == "Resting Building" || gems == "Double Speed" || gems == "Commander")
    return Section::Others;
  if (gems == "Resources Section") return Section::Resources;
  return current;
}

// The catalogue's cells: a missing column or an empty cell gives the kind's default; a cell that
// is not of its kind also gives the default, with a warning.
class TolerantRow {
 public:
  // Keeps a reference, so the SheetRow must outlive this object.
  explicit TolerantRow(const SheetRow& row) : row_(row) {}

  std::string Text(std::string_view column) const {
    auto cell = row_.Find(column);
    return cell ? *cell : std::string();
  }
  // With removePercent the sign is dropped and the number is not scaled: "20%" gives 20, not 0.2.
  // A cell holding just "%" becomes empty and gives 0 without a warning.
  float Decimal(std::string_view column, bool removePercent = false) const {
    auto cell = Text(column);
    if (removePercent) {
      std::string rest;
      for (char c : cell)
        if (c != '%') rest.push_back(c);
      cell = rest;
    }
    float v = 0.0f;
    if (cell.empty()) return v;
    if (!SheetValue::Decimal(cell, v).empty()) {
      row_.Warn(column, "not a number, 0 is used");
      // A literal zero is returned, so nothing a failed read may have left in v gets out.
      return 0.0f;
    }
    return v;
  }
  int Whole(std::string_view column) const {
    auto cell = Text(column);
    int v = 0;
    if (cell.empty()) return v;
    if (!SheetValue::Whole(cell, v).empty()) {
      row_.Warn(column, "not a whole number, 0 is used");
      return 0;
    }
    return v;
  }
  bool Boolean(std::string_view column) const {
    auto cell = Text(column);
    bool v = false;
    if (cell.empty()) return v;
    if (!SheetValue::Boolean(cell, v).empty()) {
      row_.Warn(column, "not True or False, False is used");
      return false;
    }
    return v;
  }
  // Compares the cell with the registered names of E, ignoring letter case, and takes the first
  // match. An empty cell gives the fallback silently, an unknown name gives it with a warning.
  template <class E>
  E Enum(std::string_view column, E fallback) const {
    auto cell = Text(column);
    if (cell.empty()) return fallback;
    for (auto& [value, name] : engine::json::EnumNames<E>::entries)
      if (SheetValue::EqualsIgnoreCase(name, cell)) return value;
    row_.Warn(column, "unknown name, the default is used");
    return fallback;
  }

 private:
  const SheetRow& row_;
};

// Builds one content line of a pack; used both for the row that opens the pack and for the rows
// that continue it.
IAP_Pack_Data::Data PackLine(const TolerantRow& t) {
  IAP_Pack_Data::Data d;
  d._class = t.Enum("Class", Classes::Null);
  d.subClasses = t.Enum("Sub-Classes", SubClasses::None);
  d.costOrReward = t.Whole("Reward");
  d.currency = t.Enum("Currency", CurrencyType::None);
  d.isAdvance = t.Boolean("isAdvance");
  d.isHero = t.Boolean("isHero");
  d.isRare = t.Boolean("isRare");
  return d;
}

// Builds one line of an other product, which has only a reward and a currency. The class fields
// are set to their neutral values and the three flags stay as Data initialises them.
IAP_Pack_Data::Data RewardLine(int reward, CurrencyType currency) {
  IAP_Pack_Data::Data d;
  d._class = Classes::Null;
  d.subClasses = SubClasses::None;
  d.costOrReward = reward;
  d.currency = currency;
  return d;
}

// Linear search that returns the first record with this uid, or null. The list must hold no null
// pointers, since each one visited is dereferenced.
template <class T>
T* FindByUid(const std::vector<T*>& records, std::string_view uid) {
  for (auto* r : records)
    if (r->uid == uid) return r;
  return nullptr;
}

// The fields that hiring-board, gem and resource products share.
template <class T>
void SetProduct(T& p, const TolerantRow& t, const std::string& uid) {
  // Each of these fields is overwritten, so a blank cell resets it to its default instead of
  // keeping the record's former value.
  p.uid = uid;
  p.title = t.Text("Name");
  p.isActive = t.Boolean("Active");
  p.showTimer = t.Decimal("Show Timer");
  p.costOrReward = t.Whole("Reward");
  p.costIncreaseOrBonus = t.Decimal("Bonus", true);
  p.currency = t.Enum("Currency", CurrencyType::None);
  p.sku = t.Text("Google SKU");
}

}  // namespace

// Applies the catalogue rows in order; echo also copies the non-empty cells of the listed columns
// to the log.
void ShopSheets::IAP(const SheetFile& sheet, const Products& products, ImportLog& log, bool echo) {
  Section section = Section::None;
  IAP_Pack_Data* pack = nullptr;
  IAP_Other_Data* other = nullptr;
  // Set when a pack or product row named no record: its lines have nowhere to go.
  bool packLost = false, otherLost = false;
  // One set for the whole sheet, so a uid repeated in a different section is reported too.
  std::set<std::string, std::less<>> seen;
  for (auto& r : sheet.Rows()) {
    SheetRow row(sheet, r, log);
    TolerantRow t(row);
    if (!t.Text("isHeader").empty()) continue;
    // Runs before the section and name checks, so rows that are skipped further down are echoed as
    // well.
    if (echo) {
      for (auto column : {"Gems", "Show Timer", "Active", "Name", "Class", "Reward", "Bonus", "Currency", "UID",
                          "Google SKU", "Offline Price"}) {
        auto cell = row.Find(column);
        if (cell && !cell->empty()) log.Line(*cell);
      }
    }
    const auto gems = t.Text("Gems");
    // Must come before the name check below: a heading row with an empty "Name" is skipped there
    // but still has to switch the section.
    section = SectionOf(gems, section);
    const auto name = t.Text("Name");
    // Drops blank rows and repeated column titles. Others is exempt because its continuation lines
    // are recognised by their empty name.
    if (section != Section::Others && (name.empty() || SheetValue::EqualsIgnoreCase(name, "name"))) continue;
    const auto uid = t.Text("UID");
    // Rows that open a record take part in the duplicate check; continuation lines do not. A
    // duplicate is only warned about and still applied, so the later row wins.
    bool isRecordRow = section == Section::HiringBoard || section == Section::Gems || section == Section::Resources ||
                       (section == Section::Packs && !gems.empty()) || (section == Section::Others && !name.empty());
    if (isRecordRow && !uid.empty() && !seen.insert(uid).second) row.Warn("UID", "duplicate uid");
    // Marker rows are expected to match nothing and stay quiet.
    auto unmatched = [&](const char* what) {
      if (!row.IsMarker()) row.Warn("UID", std::string("no ") + what + " has this uid");
    };
    switch (section) {
      case Section::None:
        break;
      case Section::HiringBoard:
        if (auto* p = FindByUid(products.hiringBoard, uid)) {
          SetProduct(*p, t, uid);
          p->_class = t.Enum("Class", Classes::Null);
        } else {
          unmatched("hiring-board product");
        }
        break;
      case Section::Gems:
        if (auto* p = FindByUid(products.gems, uid))
          SetProduct(*p, t, uid);
        else
          unmatched("gem product");
        break;
      case Section::Resources:
        if (auto* p = FindByUid(products.resources, uid))
          SetProduct(*p, t, uid);
        else
          unmatched("resource product");
        break;
      case Section::Packs:
        // In this section a filled "Gems" cell opens a pack and an empty one continues the pack
        // above.
        if (!gems.empty()) {
          pack = FindByUid(products.packs, uid);
          // Remembering the miss lets the lines below it be skipped with a warning, while a line
          // with no pack row above it at all is reported through Fail.
          packLost = pack == nullptr;
          if (!pack) {
            unmatched("pack");
            break;
          }
          pack->showTimer = t.Decimal("Show Timer");
          pack->isActive = t.Boolean("Active");
          pack->discountPercentage = t.Decimal("Bonus", true);
          // The title is the "Gems" text, such as "iap_name_gold_pack", not the "Name" cell.
          pack->title = gems;
          // Replaces the old lines, so importing again does not pile them up. The opening row is
          // itself the first line.
          pack->datas = {PackLine(t)};
          pack->uid = uid;
          pack->sku = t.Text("Google SKU");
        } else if (pack) {
          pack->datas.push_back(PackLine(t));
        } else if (packLost) {
          row.Warn("Gems", "pack line skipped: its pack row named no pack");
        } else {
          row.Fail("Gems", "pack line before any pack");
        }
        break;
      case Section::Others:
        // Here "Name" does what "Gems" does for packs: filled opens a product, empty adds a line
        // to it.
        if (!name.empty()) {
          other = FindByUid(products.others, uid);
          otherLost = other == nullptr;
          if (!other) {
            unmatched("other product");
            break;
          }
          other->showTimer = t.Decimal("Show Timer");
          other->isActive = t.Boolean("Active");
          other->discountPercentage = t.Decimal("Bonus", true);
          other->title = name;
          other->datas.clear();
          int reward = t.Whole("Reward");
          auto currency = t.Enum("Currency", CurrencyType::None);
          // A product row with reward 0 opens the product without adding a line; its currency is
          // still stored below.
          if (reward >= 1) other->datas.push_back(RewardLine(reward, currency));
          other->uid = uid;
          other->currency = currency;
          other->sku = t.Text("Google SKU");
        } else {
          int reward = t.Whole("Reward");
          // Tested before the checks for a missing product, so a blank spacer row (reward 0)
          // passes without a message.
          if (reward < 1) break;
          if (other)
            other->datas.push_back(RewardLine(reward, t.Enum("Currency", CurrencyType::None)));
          else if (otherLost)
            row.Warn("Name", "product line skipped: its product row named no product");
          else
            row.Fail("Name", "product line before any other product");
        }
        break;
    }
  }
}

// Adds one entry per sheet row, in sheet order, including rows not marked "y" for import.
void ShopSheets::LocalizePricing(const SheetFile& sheet, LocalizePriceDatabase& prices, ImportLog& log) {
  prices.localizePricingDatas.clear();
  for (auto& r : sheet.Rows()) {
    SheetRow row(sheet, r, log);
    LocalizePriceDatabase::LocalizePricingData d;
    d.isImport = row.Text("Import") == "y";
    int id = 0;
    // Reads into a local first, so a cell that is not a whole number leaves the entry's initial id
    // untouched, with no message from here.
    if (SheetValue::Whole(row.Text("PurchaseCostId"), id).empty()) d.id = id;
    d.platform = row.Text("Platform");
    d.country = row.Text("Country");
    d.countryCode = row.Text("CountryCode");
    d.currency = row.Text("Currency");
    float price = 0.0f;
    if (SheetValue::Decimal(row.Text("DisplayPrice"), price).empty()) d.displayPrice = price;
    prices.localizePricingDatas.push_back(d);
  }
}

// Same rebuild as LocalizePricing, taking the id from the same "PurchaseCostId" column.
void ShopSheets::Sku(const SheetFile& sheet, LocalizePriceDatabase& prices, ImportLog& log) {
  prices.skuDatas.clear();
  for (auto& r : sheet.Rows()) {
    SheetRow row(sheet, r, log);
    LocalizePriceDatabase::SkuData d;
    d.referenceName = row.Text("ReferenceName");
    d.sku = row.Text("Sku");
    int id = 0;
    if (SheetValue::Whole(row.Text("PurchaseCostId"), id).empty()) d.id = id;
    prices.skuDatas.push_back(d);
  }
}

}  // namespace thornveil
