#pragma once
// A reference from one data record to another, stored by the target's uid ("" or null for none)
// and linked to the loaded record when the database has read all of its files.
// thornveil:record
#include <string>

#include "engine/json/Json.hpp"

namespace thornveil {

template <class T>
class Data_Ref {
 public:
  Data_Ref() = default;
  explicit Data_Ref(std::string uid) : uid_(std::move(uid)) {}

  T* Get() const { return target_; }
  T* operator->() const { return target_; }
  explicit operator bool() const { return target_ != nullptr; }
  const std::string& Uid() const { return uid_; }
  bool IsSet() const { return !uid_.empty(); }
  void Link(T* target) { target_ = target; }
  void Set(T* target) {
    target_ = target;
    uid_ = target ? target->uid : std::string();
  }

  void WriteJson(engine::json::Writer& w) const {
    if (uid_.empty())
      w.Null();
    else
      w.String(uid_);
  }
  void ReadJson(const engine::json::Element& e, engine::json::ReadContext& ctx) {
    target_ = nullptr;
    if (e.is_null()) {
      uid_.clear();
      return;
    }
    engine::json::ReadString(e, uid_, ctx);
  }

 private:
  std::string uid_;
  T* target_ = nullptr;
};

template <class T>
struct IsDataRef : std::false_type {};
template <class T>
struct IsDataRef<Data_Ref<T>> : std::true_type {
  using Target = T;
};

}  // namespace thornveil
