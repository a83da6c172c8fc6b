#pragma once
// Makes the assets of an asset folder loadable by key: "sprites/<key>.png" is a single sprite,
// a folder "sprites/<key>/" of PNGs is an atlas whose sprites are named after the files;
// "animators/<key>.json" is an animation controller (a template whose animator plays the
// file's states, {"states": [{"name", "clipLength", "loop", "events": [{"normalizedTime",
// "functionName"}], "frames": ["units/<key>/Walk_0", ...]}]}); each row "<key>,<seconds>" of
// "sounds/clips.csv" is a sound clip. A state that lists no frames shows the pictures
// "sprites/units/<key>/<State>_<n>.png" found (n from 0, spaces in the name as underscores).
// Pictures rasterised from the source art sit in a second folder of the same layout.
#include <filesystem>
#include <string>

namespace thornveil::engine {

class AssetFolder {
 public:
  // Registers every sprite, atlas, animation controller and sound clip found; returns how many
  // keys it registered. A controller file or clip row that does not read is skipped with a warning.
  // Sprites of art (its "sprites/" folder, the rasterised art) join those of the folder.
  static int Register(const std::filesystem::path& folder, const std::filesystem::path& art = {});
  // The asset folder the run reads: the one named by SetFolder, else the build's own.
  static std::filesystem::path Default();
  // Names the asset folder for the rest of the run (the game's --asset-dir); empty goes back to
  // the build's own.
  static void SetFolder(const std::filesystem::path& folder);
  // Where the build puts the pictures it rasterised from the source art (empty when unknown).
  static std::filesystem::path Art();
};

}  // namespace thornveil::engine
