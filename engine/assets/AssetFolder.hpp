#pragma once
// Makes the assets of an asset folder loadable by key: "sprites/<key>.png" is a single sprite,
// a folder "sprites/<key>/" of PNGs is an atlas whose sprites are named after the files;
// "animators/<key>.json" is an animation controller (a template whose animator plays the
// file's states, {"states": [{"name", "clipLength", "loop", "events": [{"normalizedTime",
// "functionName"}]}]}); each row "<key>,<seconds>" of "sounds/clips.csv" is a sound clip.
#include <filesystem>
#include <string>

namespace thornveil::engine {

class AssetFolder {
 public:
  // Registers every sprite, atlas, animation controller and sound clip found; returns how many
  // keys it registered. A controller file or clip row that does not read is skipped with a warning.
  static int Register(const std::filesystem::path& folder);
  // The asset folder beside the executable's build tree or the installed data, whichever exists.
  static std::filesystem::path Default();
};

}  // namespace thornveil::engine
