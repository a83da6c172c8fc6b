#pragma once
// A dictionary that keeps insertion order, written as {"_keys":[...],"_values":[...]}: two
// parallel arrays in that order. Reading rebuilds it from the arrays; arrays of different
// lengths are a fault of the document, and a repeated key keeps its first place with the later
// value (a document we wrote never repeats one).
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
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
  bool ContainsKey(const K& key) const { return IndexOf(key, HashOf(key)) != NPOS; }

  V* Find(const K& key) {
    const std::size_t at = IndexOf(key, HashOf(key));
    return at == NPOS ? nullptr : &entries_[at].second;
  }
  const V* Find(const K& key) const {
    const std::size_t at = IndexOf(key, HashOf(key));
    return at == NPOS ? nullptr : &entries_[at].second;
  }
  // Adds at the end, or replaces the value in place when the key is there.
  V& Set(const K& key, V value) {
    const std::uint32_t h = HashOf(key);
    const std::size_t at = IndexOf(key, h);
    if (at != NPOS) return entries_[at].second = std::move(value);
    entries_.emplace_back(key, std::move(value));
    Add(h, entries_.size() - 1);
    return entries_.back().second;
  }
  // The value of key, added with a default value at the end when missing.
  V& operator[](const K& key) {
    if (V* v = Find(key)) return *v;
    return Set(key, V{});
  }
  bool Remove(const K& key) {
    const std::size_t at = IndexOf(key, HashOf(key));
    if (at == NPOS) return false;
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
    // Every later entry moved down one place.
    Rebuild(slots_.size());
    return true;
  }
  void Clear() {
    entries_.clear();
    slots_.clear();
  }
  void Reserve(std::size_t n) {
    entries_.reserve(n);
    if (SlotsFor(n) > slots_.size()) Rebuild(SlotsFor(n));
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
      const std::uint32_t h = HashOf(keys[i]);
      const std::size_t at = IndexOf(keys[i], h);
      if (at != NPOS) {
        entries_[at].second = std::move(values[i]);
        continue;
      }
      entries_.emplace_back(std::move(keys[i]), std::move(values[i]));
      Add(h, entries_.size() - 1);
    }
  }

 private:
  // The index is open addressing over entry places: a key is kept once, in its entry, and a load
  // of thousands of entries allocates no node per entry.
  struct Slot {
    std::uint32_t at;    // the entry's place + 1; 0 marks a free slot
    std::uint32_t hash;  // compared before the keys
  };
  static constexpr std::size_t NPOS = static_cast<std::size_t>(-1);

  static std::uint32_t HashOf(const K& key) {
    // Mixed so that keys whose hashes differ only in high bits (or small integers) still spread.
    const std::uint64_t h = static_cast<std::uint64_t>(std::hash<K>{}(key)) * 0x9E3779B97F4A7C15ull;
    return static_cast<std::uint32_t>(h >> 32);
  }
  // A power of two at least twice n: probes stay short.
  static std::size_t SlotsFor(std::size_t n) {
    std::size_t size = 16;
    while (size < n * 2) size *= 2;
    return size;
  }
  std::size_t IndexOf(const K& key, std::uint32_t h) const {
    if (slots_.empty()) return NPOS;
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t i = h & mask;; i = (i + 1) & mask) {
      const Slot& s = slots_[i];
      if (s.at == 0) return NPOS;
      if (s.hash == h && entries_[s.at - 1].first == key) return s.at - 1;
    }
  }
  void Place(std::uint32_t h, std::size_t at) {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = h & mask;
    while (slots_[i].at != 0) i = (i + 1) & mask;
    slots_[i] = Slot{static_cast<std::uint32_t>(at + 1), h};
  }
  // Indexes the entry at place at, which is already in entries_.
  void Add(std::uint32_t h, std::size_t at) {
    if (SlotsFor(entries_.size()) > slots_.size())
      Rebuild(SlotsFor(entries_.size()));
    else
      Place(h, at);
  }
  void Rebuild(std::size_t size) {
    slots_.assign(size, Slot{0, 0});
    for (std::size_t i = 0; i < entries_.size(); ++i) Place(HashOf(entries_[i].first), i);
  }

  std::vector<Entry> entries_;
  std::vector<Slot> slots_;  // empty, or a power of two in size and at most half full
};

}  // namespace thornveil::engine
