#pragma once
// The pictures the painters draw: a sprite key's PNG (see SpriteFiles) loaded through SDL2_image
// into one texture the first time it is drawn and kept for the renderer's life. A file that
// does not load is remembered as missing, so it is neither retried every frame nor drawn.
#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/SpriteFiles.hpp"

struct SDL_Renderer;
struct SDL_Texture;

namespace thornveil::engine {

class TextureCache {
 public:
  struct Shown {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    bool art = false;     // from the rasterised art, not a placeholder
    bool opaque = false;  // no pixel is even partly transparent
    bool flat = false;    // every pixel is flatColor (red, green, blue, alpha)
    unsigned char flatColor[4] = {0, 0, 0, 0};
    SliceInsets slice;           // border insets in its pixels: drawn nine-sliced when not empty
    float pixelsPerUnit = 1.0f;  // its pixels per unit it was drawn in
  };

  explicit TextureCache(SDL_Renderer* renderer);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // Folders are searched in the order added (see SpriteFiles::AddFolder).
  void AddFolder(const std::filesystem::path& spritesFolder, bool art) { files_.AddFolder(spritesFolder, art); }
  // The window's folders: the build's rasterised art, then the committed sprites.
  void AddDefaultFolders();
  // The texture of a sprite (atlas empty: by key alone); texture null when it has no picture.
  Shown Find(const std::string& atlas, const std::string& key);
  // The picture with its red, green and blue already multiplied by a tint, as a colour mod would
  // draw it, so a big stretched picture skips the software renderer's slow modulated stretch.
  // Made once per picture and tint; each picture keeps its few latest tints (a tint that keeps
  // changing costs a copy per change, never a growing pile of them). White gives Find's picture;
  // otherwise only the texture differs from it.
  Shown Tinted(const std::string& atlas, const std::string& key, unsigned char r, unsigned char g, unsigned char b);
  // Files read since creation: one per picture however often it is drawn.
  std::size_t Loads() const { return loads_; }
  // Tinted copies made since creation.
  std::size_t Tints() const { return tints_; }
  static constexpr std::size_t TINTS_KEPT = 4;
  const SpriteFiles& Files() const { return files_; }

 private:
  SDL_Renderer* renderer_;
  SpriteFiles files_;
  struct Tint {
    unsigned char rgb[3];
    Shown shown;
  };
  std::map<std::filesystem::path, Shown> loaded_;
  std::map<std::filesystem::path, std::vector<Tint>> tinted_;  // latest last
  std::size_t loads_ = 0, tints_ = 0;
};

}  // namespace thornveil::engine
