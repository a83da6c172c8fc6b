#pragma once
// FNV-1a, 64 bits: a small, stable, well-known hash over bytes. Used where two runs must be
// compared by one number (the run summary's state checksum), never for security.
#include <cstdint>
#include <string>
#include <string_view>

namespace thornveil::engine {

class Fnv1a {
 public:
  static constexpr std::uint64_t OFFSET_BASIS = 14695981039346656037ull;
  static constexpr std::uint64_t PRIME = 1099511628211ull;

  Fnv1a& Add(std::string_view bytes) {
    for (unsigned char c : bytes) {
      hash_ ^= c;
      hash_ *= PRIME;
    }
    return *this;
  }
  std::uint64_t Value() const { return hash_; }
  // Sixteen lower-case hexadecimal digits, most significant first.
  std::string Hex() const;

 private:
  std::uint64_t hash_ = OFFSET_BASIS;
};

}  // namespace thornveil::engine
