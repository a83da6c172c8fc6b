#pragma once
// Makes the sprites of an asset folder loadable by key: "sprites/<key>.png" is a single sprite,
// a folder "sprites/<key>/" of PNGs is an atlas whose sprites are named after the files.
#include <filesystem>
#include <string>

namespace thornveil::engine {

class AssetFolder {
 public:
  // Registers every sprite and atlas found; returns how many keys it registered.
  static int Register(const std::filesystem::path& folder);
  // The asset folder beside the executable's build tree or the installed data, whichever exists.
  static std::filesystem::path Default();
};

}  // namespace thornveil::engine
