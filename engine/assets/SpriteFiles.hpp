#pragma once
// Where the picture of a sprite key is on disk: every PNG under a sprites folder, keyed by its
// path there without ".png" ("nodes_w2/bush_p0_s0", "units/anim_worker_miner/Walk_0"). Folders
// added first win, so rasterised art shadows the committed placeholder of the same key. A bare
// name ("bush_p0_s0") finds the first key of that file name, in the order the folders were added
// and then by key. A picture that stretches has its border insets beside it in
// "<key>.slice" (see ArtSource::SliceText), written by the art tool from the SVG's data-slice.
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>

#include "engine/ui/NineSlice.hpp"

namespace thornveil::engine {

class SpriteFiles {
 public:
  struct Picture {
    std::filesystem::path file;
    bool art = false;            // from the rasterised art rather than a placeholder
    SliceInsets slice;           // border insets in the picture's pixels; empty: it scales whole
    float pixelsPerUnit = 1.0f;  // picture pixels per unit it was drawn in (a canvas unit for the UI)
  };

  // Adds the PNGs under the folder (a missing folder adds none); returns how many were new.
  int AddFolder(const std::filesystem::path& spritesFolder, bool art);
  // The picture of a sprite named inside an atlas (atlas empty: the key alone); null when none.
  const Picture* Find(const std::string& atlas, const std::string& key) const;
  std::size_t Size() const { return byKey_.size(); }

 private:
  std::map<std::string, Picture> byKey_;
  std::map<std::string, std::string> byName_;
};

}  // namespace thornveil::engine
