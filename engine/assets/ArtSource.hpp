#pragma once
// The source art under an art folder (assets/art/) and the sprite keys it makes. An SVG at
// "<dir>/<stem>.svg" is the picture of the key "<dir>/<stem>", unless its root holds top-level
// groups <g id="pic_NAME">: each such group is one picture, drawn with every other pic_ group
// hidden (what lies outside them is drawn in each). Such a file named "<family>.family.svg" makes
// "<dir>/NAME"; any other makes the atlas folder "<dir>/<stem>/NAME".
// A file must be self-contained and plain: a root <svg> with width, height and viewBox; no images,
// texts, fonts, filters, scripts or references outside the file. A file that breaks that, or that
// is not well-formed enough to find its groups, reads with an error; the rasteriser catches the rest.
// A picture that stretches (a frame, a button) declares its border insets in the file's own units,
// data-slice="left top right bottom" on the root <svg> or on its pic_ group (the group's wins);
// they must leave a middle to stretch.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/NineSlice.hpp"

namespace thornveil::engine {

class ArtSource {
 public:
  struct Picture {
    std::string key;             // "nodes/bush_p0_s0", "units/anim_worker_miner/Walk_0"
    std::string group;           // the pic_ group drawn; empty: the whole file
    SliceInsets slice;           // border insets in the raster's pixels; empty: the picture scales whole
    float pixelsPerUnit = 1.0f;  // raster pixels per unit of the file's view box
  };
  struct File {
    std::filesystem::path path;
    std::string text;
    std::vector<Picture> pictures;
    std::string error;  // empty when the file reads
  };

  // One SVG under the art folder.
  static File Read(const std::filesystem::path& artFolder, const std::filesystem::path& svg);
  // Every SVG under the art folder, by path; a missing folder has none.
  static std::vector<File> Scan(const std::filesystem::path& artFolder);
  // The insets of a picture as the art tool stores them beside its PNG ("<key>.slice": the left,
  // top, right and bottom insets in its pixels and its pixels per unit, on one line), and reading
  // them back; false when the text does not read or the numbers make no sense.
  static constexpr const char* SLICE_SUFFIX = ".slice";
  static std::string SliceText(const SliceInsets& insets, float pixelsPerUnit);
  static bool ReadSliceText(const std::string& text, SliceInsets& insets, float& pixelsPerUnit);
  // The file's text with every pic_ group but the one named hidden (display="none").
  static std::string ShowingOnly(const std::string& text, const std::string& group);
};

}  // namespace thornveil::engine
