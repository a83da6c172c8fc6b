#pragma once
// A dictionary that keeps insertion order, written as {"_keys":[...],"_values":[...]}: two
// parallel arrays in that order. Reading rebuilds it from the arrays; arrays of different
// lengths are a fault of the document, and a repeated key keeps its first place with the later
// value (a document we wrote never repeats one).
#include <cstddef>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/json/Json.hpp"

namespace thornveil::engine {

template <class K, class V>
class OrderedDictionary {
 public:
  using Entry = std::pair<K, V>;

  std::size_t Count() const { return entries_.size(); }
  bool Empty() const { return entries_.empty(); }
  bool ContainsKey(const K& key) const { return index_.count(key) != 0; }

  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  const V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  // Adds at the end, or replaces the value in place when the key is there.
  V& Set(const K& key, V value) {
    auto it = index_.find(key);
    if (it != index_.end()) return entries_[it->second].second = std::move(value);
    index_.emplace(key, entries_.size());
    entries_.emplace_back(key, std::move(value));
    return entries_.back().second;
  }
  // The value of key, added with a default value at the end when missing.
  V& operator[](const K& key) {
    if (V* v = Find(key)) return *v;
    return Set(key, V{});
  }
  bool Remove(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    std::size_t at = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    for (std::size_t i = at; i < entries_.size(); ++i) index_[entries_[i].first] = i;
    return true;
  }
  void Clear() {
    entries_.clear();
    index_.clear();
  }
  void Reserve(std::size_t n) {
    entries_.reserve(n);
    index_.reserve(n);
  }

  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  const std::vector<Entry>& Entries() const { return entries_; }

  bool operator==(const OrderedDictionary& other) const { return entries_ == other.entries_; }

  // Two arrays of the same length written by WriteValue of each key and value: all CheckJson asks
  // of a text, so a checking writer checks the entries as they are written and nothing more.
  static constexpr bool JSON_READS_AS_WRITTEN = true;

  void WriteJson(json::Writer& w) const {
    w.BeginObject();
    w.Key("_keys");
    w.BeginArray();
    for (auto& e : entries_) json::WriteValue(w, e.first);
    w.EndArray();
    w.Key("_values");
    w.BeginArray();
    for (auto& e : entries_) json::WriteValue(w, e.second);
    w.EndArray();
    w.EndObject();
  }

  // The checks of ReadJson without building the dictionary.
  static void CheckJson(const json::Element& e, json::ReadContext& ctx) {
    simdjson::dom::object obj;
    if (e.get_object().get(obj)) return ctx.Fail("expected an object with _keys and _values");
    std::size_t counts[2] = {0, 0};
    const char* names[2] = {"_keys", "_values"};
    json::FieldChecker fc(obj, ctx);
    for (int i = 0; i < 2; ++i) {
      json::Element member;
      if (!fc.Take(names[i], member)) continue;
      ctx.PushKey(names[i]);
      if (i == 0) json::CheckValue<std::vector<K>>(member, ctx);
      else json::CheckValue<std::vector<V>>(member, ctx);
      ctx.Pop();
      if (ctx.Failed()) return;
      simdjson::dom::array arr;
      if (!member.get_array().get(arr)) counts[i] = arr.size();
    }
    if (counts[0] != counts[1])
      ctx.Fail("_keys has " + std::to_string(counts[0]) + " entries but _values has " + std::to_string(counts[1]));
  }

  void ReadJson(const json::Element& e, json::ReadContext& ctx) {
    simdjson::dom::object obj;
    if (e.get_object().get(obj)) return ctx.Fail("expected an object with _keys and _values");
    std::vector<K> keys;
    std::vector<V> values;
    json::FieldReader fr(obj, ctx);
    fr.Field("_keys", keys).Field("_values", values);
    if (ctx.Failed()) return;
    if (keys.size() != values.size())
      return ctx.Fail("_keys has " + std::to_string(keys.size()) + " entries but _values has " +
                      std::to_string(values.size()));
    Clear();
    Reserve(keys.size());
    // One hash per entry, and the key moved into place: a late-game save holds thousands.
    for (std::size_t i = 0; i < keys.size(); ++i) {
      auto [it, added] = index_.try_emplace(keys[i], entries_.size());
      if (added)
        entries_.emplace_back(std::move(keys[i]), std::move(values[i]));
      else
        entries_[it->second].second = std::move(values[i]);
    }
  }

 private:
  std::vector<Entry> entries_;
  std::unordered_map<K, std::size_t> index_;
};

}  // namespace thornveil::engine
