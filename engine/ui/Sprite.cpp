#include "engine/ui/Sprite.hpp"

#include <cstdint>

namespace thornveil::engine {

Color Sprite::PlaceholderColor() const {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : name) h = (h ^ c) * 16777619u;
  // Mid-tone colours: readable white labels on every placeholder.
  auto channel = [&](int shift) { return 0.25f + static_cast<float>((h >> shift) & 0xFF) / 255.0f * 0.5f; };
  return {channel(0), channel(8), channel(16), 1.0f};
}

}  // namespace thornveil::engine
