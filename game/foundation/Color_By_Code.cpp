#include "game/foundation/Color_By_Code.hpp"

namespace thornveil {

namespace {
int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

engine::Color Color_By_Code::GetColor(std::string_view code) {
  const engine::Color white = engine::Color::White();
  // Codes are written both ways, as in "#CB7417" in a rich text and bare in a sheet.
  if (!code.empty() && code.front() == '#') code.remove_prefix(1);
  const std::size_t n = code.size();
  if (n != 3 && n != 4 && n != 6 && n != 8) return white;
  for (char c : code)
    if (Hex(c) < 0) return white;
  float ch[4] = {1, 1, 1, 1};
  if (n <= 4) {
    for (std::size_t i = 0; i < n; ++i) ch[i] = static_cast<float>(Hex(code[i]) * 17) / 255.0f;
  } else {
    for (std::size_t i = 0; i < n / 2; ++i) ch[i] = static_cast<float>(Hex(code[2 * i]) * 16 + Hex(code[2 * i + 1])) / 255.0f;
  }
  return {ch[0], ch[1], ch[2], ch[3]};
}

}  // namespace thornveil
