// Feeds arbitrary bytes to the save document reader. Besides crashes and undefined behaviour it
// checks two promises: the quick check a write request uses agrees with the full reader, and a
// document that reads is written back as text that reads again to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/json/Json.hpp"
#include "game/foundation/Save.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace thornveil;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  Save save;
  bool read = static_cast<bool>(engine::json::FromJson(text, save));
  bool checked = static_cast<bool>(engine::json::Check<Save>(text));
  if (read != checked) std::abort();
  if (!read) return 0;
  std::string written = engine::json::ToJson(save);
  Save again;
  if (!engine::json::FromJson(written, again) || engine::json::ToJson(again) != written) std::abort();
  return 0;
}
