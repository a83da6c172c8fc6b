#pragma once
// A random id made once per install and kept in the data folder: what the support mail quotes so
// that a reply can find the player's save. It identifies the install only, never the hardware.
#include <string>

namespace thornveil::engine {

class InstallId {
 public:
  static constexpr const char* FILE_NAME = "install_id";
  // The kept id; made and written on first use. A file that does not hold an id is replaced.
  // When the folder cannot be written, the id lasts for this run only.
  static std::string Get();
  static bool IsWellFormed(const std::string& id);
};

}  // namespace thornveil::engine
