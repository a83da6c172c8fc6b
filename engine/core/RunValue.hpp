#pragma once
// A run-wide value (a static flag, counter or hook) that registers its own reset with RunState:
// RunState::ResetAll puts it back to the value it was declared with. It reads and writes like
// the plain value it stands for (`if (Cutscene::isUsing)`, `isUsing = true`, `++sessionTime`);
// Get() gives the value itself where a template or a member access needs it.
#include <type_traits>
#include <utility>

#include "engine/core/RunState.hpp"

namespace thornveil::engine {

template <class T>
class RunValue {
 public:
  RunValue() : RunValue(T{}) {}
  RunValue(T first) : first_(first), value_(std::move(first)) {
    RunState::OnReset([this] { value_ = first_; });
  }
  // A run value is one named place; copying it would register a second.
  RunValue(const RunValue&) = delete;
  RunValue& operator=(const RunValue&) = delete;

  template <class U>
  requires std::is_assignable_v<T&, U&&> RunValue& operator=(U&& v) {
    value_ = std::forward<U>(v);
    return *this;
  }
  RunValue& operator=(T v) {
    value_ = std::move(v);
    return *this;
  }

  operator T&() { return value_; }
  operator const T&() const { return value_; }
  // Tests a held hook or handle (a plain value tests through the conversion above).
  explicit operator bool() const requires(std::is_class_v<T>&& std::is_constructible_v<bool, const T&>) {
    return static_cast<bool>(value_);
  }
  T& Get() { return value_; }
  const T& Get() const { return value_; }

  // Members of a pointed-to or held object.
  auto operator->() {
    if constexpr (std::is_pointer_v<T>)
      return value_;
    else
      return &value_;
  }
  auto operator->() const {
    if constexpr (std::is_pointer_v<T>)
      return value_;
    else
      return &value_;
  }
  // Calls a held hook.
  template <class... A>
  decltype(auto) operator()(A&&... a) const {
    return value_(std::forward<A>(a)...);
  }

  // Built-in compound assignments do not look through a conversion, so they are spelled out.
  template <class U>
  RunValue& operator+=(const U& v) {
    value_ += v;
    return *this;
  }
  template <class U>
  RunValue& operator-=(const U& v) {
    value_ -= v;
    return *this;
  }
  template <class U>
  RunValue& operator*=(const U& v) {
    value_ *= v;
    return *this;
  }
  template <class U>
  RunValue& operator|=(const U& v) {
    value_ |= v;
    return *this;
  }
  template <class U>
  RunValue& operator&=(const U& v) {
    value_ &= v;
    return *this;
  }
  RunValue& operator++() {
    ++value_;
    return *this;
  }
  T operator++(int) { return value_++; }
  RunValue& operator--() {
    --value_;
    return *this;
  }
  T operator--(int) { return value_--; }

 private:
  const T first_;
  T value_;
};

// Gives a run value another value for a scope and puts the earlier one back when it ends: a
// test pointing a hook or a table at objects of its own, which do not outlive it.
template <class T>
class ScopedRunValue {
 public:
  ScopedRunValue(RunValue<T>& value, T during) : value_(value), before_(value.Get()) { value_ = std::move(during); }
  ~ScopedRunValue() { value_ = std::move(before_); }
  ScopedRunValue(const ScopedRunValue&) = delete;
  ScopedRunValue& operator=(const ScopedRunValue&) = delete;

 private:
  RunValue<T>& value_;
  T before_;
};

}  // namespace thornveil::engine
