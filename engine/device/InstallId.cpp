/*
 * Finds the install's id in the first place that has one: the copy in memory, then the file in the
 * data folder, then a new id that is written to that file. RunState::ResetAll empties the copy in
 * memory, and the next Get goes back to the file.
 */
#include "engine/device/InstallId.hpp"

#include <cctype>
#include <random>

#include "engine/core/RunState.hpp"
#include "engine/log/Log.hpp"
#include "engine/storage/Storage.hpp"

namespace thornveil::engine {

namespace {

constexpr std::size_t ID_LENGTH = 32;

std::string& Cached() {
  static std::string id;
  // A static initialiser runs once, so the reset is registered a single time however often this is
  // called.
  static const bool registered = (RunState::OnReset([] { id.clear(); }), true);
  (void)registered;
  return id;
}

std::string NewId() {
  std::random_device device;
  static const char HEX[] = "0123456789abcdef";
  std::string id;
  id.reserve(ID_LENGTH);
  // The low four bits give an index from 0 to 15, one digit each.
  for (std::size_t i = 0; i < ID_LENGTH; ++i) id.push_back(HEX[device() & 0xfu]);
  return id;
}

}  // namespace

bool InstallId::IsWellFormed(const std::string& id) {
  if (id.size() != ID_LENGTH) return false;
  for (char c : id)
    if (!std::isxdigit(static_cast<unsigned char>(c)) || std::isupper(static_cast<unsigned char>(c))) return false;
  return true;
}

std::string InstallId::Get() {
  std::string& id = Cached();
  if (!id.empty()) return id;
  const auto path = Storage::DataFolder() / FILE_NAME;
  if (auto kept = Storage::Read(path)) {
    std::string text = *kept;
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.pop_back();
    if (IsWellFormed(text)) return id = text;
  }
  id = NewId();
  if (IoResult r = Storage::WriteDurable(path, id + "\n"); !r.ok)
    Log::Warning("InstallId >> Get: FAIL. The id is not kept: " + r.message);
  return id;
}

}  // namespace thornveil::engine
