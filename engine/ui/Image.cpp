/*
 * Gives an image's sprite name, and a colour hashed from a name with 32-bit FNV-1a.
 */
#include "engine/ui/Image.hpp"

#include <cstdint>

namespace thornveil::engine {

const std::string& Image::SpriteName() const {
  static const std::string none;
  return sprite ? sprite->name : none;
}

Color Image::PlaceholderColor(const std::string& spriteName) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : spriteName) h = (h ^ c) * 16777619u;
  // A byte of 0 gives 0.25 and 255 gives 0.75.
  auto channel = [&](int shift) { return 0.25f + static_cast<float>((h >> shift) & 0xFF) / 255.0f * 0.5f; };
  return {channel(0), channel(8), channel(16), 1.0f};
}

}  // namespace thornveil::engine
