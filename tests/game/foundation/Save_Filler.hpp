#pragma once
// Sets every member of a record, recursively, to a value that differs from the one it holds,
// so a document with all members away from their defaults is built from the records' own
// member lists.
#include <string>
#include <type_traits>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/json/Json.hpp"
#include "engine/json/OrderedDictionary.hpp"

namespace thornveil::testing {

class Filler {
 public:
  explicit Filler(int seed = 1) : n_(seed) {}

  template <class T>
  Filler& Field(std::string_view name, T& v) {
    Fill(name, v);
    return *this;
  }
  template <class T>
  Filler& Named(std::string_view name, T& v) {
    Fill(name, v);
    return *this;
  }

  template <class T>
  void Fill(std::string_view name, T& v) {
    ++n_;
    if constexpr (std::is_same_v<T, bool>) {
      v = !v;
    } else if constexpr (std::is_enum_v<T>) {
      v = static_cast<T>(static_cast<int>(v) == 1 ? 2 : 1);
    } else if constexpr (std::is_same_v<T, std::uint8_t>) {
      v = static_cast<std::uint8_t>(v + 1 + n_ % 200);
    } else if constexpr (std::is_integral_v<T>) {
      v = static_cast<T>(v + 3 + n_ % 1000);
    } else if constexpr (std::is_floating_point_v<T>) {
      v = static_cast<T>(v + 0.25 + n_ % 1000);
    } else if constexpr (std::is_same_v<T, std::string>) {
      v += std::string(name) + "_" + std::to_string(n_) + " \"\xC3\xA9\"";
    } else if constexpr (std::is_same_v<T, glm::vec3>) {
      v += glm::vec3(1.5f, -2.25f, 3.0f + static_cast<float>(n_ % 10));
    } else if constexpr (engine::json::IsVector<T>::value) {
      typename T::value_type e{};
      Fill(name, e);
      v.push_back(e);
    } else if constexpr (requires { v.Set(std::string(), typename T::Entry::second_type{}); }) {
      typename T::Entry::second_type e{};
      Fill(name, e);
      v.Set(std::string(name) + "_key" + std::to_string(n_), e);
    } else {
      v.Fields(*this);
    }
  }

 private:
  int n_;
};

template <class T>
void FillAll(T& record, int seed = 1) {
  Filler f(seed);
  record.Fields(f);
}

}  // namespace thornveil::testing
