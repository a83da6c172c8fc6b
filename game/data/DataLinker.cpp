/*
 * Walks the database through its records' Fields templates with this object as the visitor, then
 * checks uids held as plain text and the lengths of lists. During the walk Visit links references,
 * steps through lists by index and descends into nested records, while path_ grows and shrinks
 * with the depth. A non-empty what_ is the failure flag: once it is set, later fields and checks
 * return early, so the first fault is the one reported. Links point at elements inside the
 * database's own containers, so moving those elements afterwards calls for another Run.
 */
#include "game/data/DataLinker.hpp"

#include <type_traits>

#include "game/data/DataFile.hpp"
#include "game/data/Game_Database.hpp"

namespace thornveil {

namespace {
template <class T>
struct IsVec : std::false_type {};
template <class T, class A>
struct IsVec<std::vector<T, A>> : std::true_type {};
}  // namespace

// A Data_Ref to a new record type needs its own specialisation like these, placed before Visit
// uses it, because the general Find is only declared.
template <>
Beast_Data* DataLinker::Find<Beast_Data>(const std::string& uid) {
  for (auto& b : db_.beast_Data)
    if (b.uid == uid) return &b;
  // The three single records are tried after the list, so a uid present in both resolves to the
  // list's element.
  if (db_.dinoFighterStyle2Data.uid == uid) return &db_.dinoFighterStyle2Data;
  if (db_.dinoFighterStyle3Data.uid == uid) return &db_.dinoFighterStyle3Data;
  if (db_.hunterBodyData.uid == uid) return &db_.hunterBodyData;
  return nullptr;
}
template <>
Resources_State_Data* DataLinker::Find<Resources_State_Data>(const std::string& uid) {
  for (auto& r : db_.resources_State_Datas)
    if (r.uid == uid) return &r;
  return nullptr;
}
template <>
IAP_Other_Data* DataLinker::Find<IAP_Other_Data>(const std::string& uid) {
  for (auto& r : db_.iap_Other_Datas)
    if (r.uid == uid) return &r;
  return nullptr;
}

template <class T>
DataLinker& DataLinker::Field(std::string_view name, T& value) {
  if (Failed()) return *this;
  // Each step carries its own punctuation, so Path can simply join them: ".datas", "[2]" and
  // ".reward" give "$.datas[2].reward".
  path_.push_back("." + std::string(name));
  Visit(value);
  path_.pop_back();
  return *this;
}

// A stored number that names no value of its enumeration is as wrong as an unknown name.
template <class T>
DataLinker& DataLinker::Named(std::string_view name, T& value) {
  if (Failed()) return *this;
  path_.push_back("." + std::string(name));
  if constexpr (IsVec<T>::value) {
    for (std::size_t i = 0; i < value.size() && !Failed(); ++i) {
      path_.push_back("[" + std::to_string(i) + "]");
      // The name lookup serves as the validity test, because an enum read from a number can hold a
      // value that has no name.
      if (engine::json::EnumToName(value[i]).empty())
        Fail("unknown value " + std::to_string(static_cast<long long>(value[i])));
      path_.pop_back();
    }
  } else if (engine::json::EnumToName(value).empty()) {
    Fail("unknown value " + std::to_string(static_cast<long long>(value)));
  }
  path_.pop_back();
  return *this;
}

template <class T>
void DataLinker::Visit(T& value) {
  if constexpr (IsDataRef<T>::value) {
    using Target = typename IsDataRef<T>::Target;
    // Any earlier link is dropped first, so a reference that is unset or cannot be resolved ends
    // up null instead of keeping a stale pointer. An empty uid is a valid "none", not a fault.
    value.Link(nullptr);
    if (!value.IsSet()) return;
    if (Target* t = Find<Target>(value.Uid()))
      value.Link(t);
    else
      Fail("no record with uid '" + value.Uid() + "'");
  } else if constexpr (IsVec<T>::value) {
    // The loop stops at the first failing element, and the pop still runs after a failure, which
    // keeps path_ balanced for the callers.
    for (std::size_t i = 0; i < value.size() && !Failed(); ++i) {
      path_.push_back("[" + std::to_string(i) + "]");
      Visit(value[i]);
      path_.pop_back();
    }
  } else if constexpr (engine::json::Record<T>) {
    // Nested records call back into Field and Named from here; plain values such as numbers and
    // strings match no branch and pass unchecked.
    value.Fields(*this);
  }
}

std::string DataLinker::Path() const {
  std::string p = "$";
  for (auto& s : path_) p += s;
  return p;
}

// The path is captured at once because the callers pop their steps as they return. The text passed
// in must not be empty, or Failed would still answer false.
void DataLinker::Fail(std::string what) {
  if (Failed()) return;
  what_ = std::move(what);
  failPath_ = Path();
}

void DataLinker::RequireDrop(const std::string& uid, const std::string& path) {
  // An empty uid means no drop is named and passes. The path comes ready made because these checks
  // run outside the Fields walk, when path_ is empty.
  if (Failed() || uid.empty() || db_.GetResourcesDrop(uid)) return;
  what_ = "no drop record with uid '" + uid + "'";
  failPath_ = path;
}

void DataLinker::RequireBeast(const std::string& uid, const std::string& path) {
  if (Failed() || uid.empty() || Find<Beast_Data>(uid)) return;
  what_ = "no beast record with uid '" + uid + "'";
  failPath_ = path;
}

void DataLinker::RequireRows(std::size_t have, std::size_t need, const std::string& path) {
  if (Failed() || have >= need) return;
  // With need 1 and have 0 this reads "needs at least 1 row, has 0".
  what_ = "needs at least " + std::to_string(need) + (need == 1 ? " row" : " rows") + ", has " + std::to_string(have);
  failPath_ = path;
}

// Rows that name other records by uid text.
void DataLinker::CheckUids() {
  for (std::size_t i = 0; i < db_.resources_State_Datas.size(); ++i) {
    auto& states = db_.resources_State_Datas[i].resource_State_Datas;
    for (std::size_t k = 0; k < states.size(); ++k) {
      std::string at =
          "$.resources_State_Datas[" + std::to_string(i) + "].resource_State_Datas[" + std::to_string(k) + "]";
      RequireDrop(states[k].dropResourceUID, at + ".dropResourceUID");
      RequireDrop(states[k].additionalDrop01, at + ".additionalDrop01");
    }
  }
  for (std::size_t i = 0; i < db_.beast_Data.size(); ++i)
    RequireDrop(db_.beast_Data[i].objDrop, "$.beast_Data[" + std::to_string(i) + "].objDrop");
  auto& spawn = db_.beast_Spawn_List.datas;
  for (std::size_t i = 0; i < spawn.size(); ++i) {
    // The order of the array must match the numbered fields, since the path is derived from the
    // index: m = 0 reports huntedMob1 and m = 6 reports huntedMob7.
    const std::string* mobs[] = {&spawn[i].huntedMob1, &spawn[i].huntedMob2, &spawn[i].huntedMob3, &spawn[i].huntedMob4,
                                 &spawn[i].huntedMob5, &spawn[i].huntedMob6, &spawn[i].huntedMob7};
    for (int m = 0; m < 7; ++m)
      RequireBeast(*mobs[m], "$.beast_Spawn_List.datas[" + std::to_string(i) + "].huntedMob" + std::to_string(m + 1));
  }
  for (std::size_t i = 0; i < db_.bossSpawnList.datas.size(); ++i)
    RequireBeast(db_.bossSpawnList.datas[i].beastUID, "$.bossSpawnList.datas[" + std::to_string(i) + "].beastUID");
  for (std::size_t i = 0; i < db_.unlock_List.datas.size(); ++i) {
    auto& notes = db_.unlock_List.datas[i].notifications;
    for (std::size_t k = 0; k < notes.size(); ++k)
      RequireDrop(notes[k].reward,
                  "$.unlock_List.datas[" + std::to_string(i) + "].notifications[" + std::to_string(k) + "].reward");
  }
}

// Lists that positional reads and rules need to be long enough.
void DataLinker::CheckLengths() {
  RequireRows(db_.beast_Spawn_List.datas.size(), Beast_Spawn_List::MIN_ROWS, "$.beast_Spawn_List.datas");
  RequireRows(db_.stamina_List.datas.size(), 1, "$.stamina_List.datas");
  // Without this check an empty list would pass, as the loop below would have nothing to test.
  RequireRows(db_.new_Building_Order.size(), 1, "$.new_Building_Order");
  for (std::size_t w = 0; w < db_.new_Building_Order.size(); ++w) {
    auto& o = db_.new_Building_Order[w];
    std::string at = "$.new_Building_Order[" + std::to_string(w) + "]";
    RequireRows(o.datas.size(), 1, at + ".datas");
    RequireRows(o.decorationData.size(), 1, at + ".decorationData");
    RequireRows(o.farmData.size(), 1, at + ".farmData");
    RequireRows(o.houseData.size(), 1, at + ".houseData");
    RequireRows(o.statueData.size(), 1, at + ".statueData");
  }
  // Every building order needs a worker order at the same index: 3 building orders with 2 worker
  // orders fail with "needs at least 3 rows, has 2". Extra worker orders are allowed.
  RequireRows(db_.new_Worker_Order.size(), db_.new_Building_Order.size(), "$.new_Worker_Order");
  for (std::size_t w = 0; w < db_.new_Worker_Order.size(); ++w)
    RequireRows(db_.new_Worker_Order[w].datas.size(), 1, "$.new_Worker_Order[" + std::to_string(w) + "].datas");
}

// Clearing what_ first lets the same linker run again after a failure. The phases run in a fixed
// order, so a broken reference is reported ahead of a missing drop uid, and that ahead of a short
// list. On success error is left untouched.
bool DataLinker::Run(std::string_view origin, std::string& error) {
  what_.clear();
  path_.clear();
  db_.Fields(*this);
  CheckUids();
  CheckLengths();
  if (!Failed()) return true;
  error = DataFile::Message(origin, failPath_, what_);
  return false;
}

}  // namespace thornveil
