/*
 * Turns a sprite key into a texture ready to draw, plain or with a tint multiplied in. Find
 * resolves the key to a picture file, loads it on first use and scans its pixels for shortcuts the
 * painters can take; later calls return the stored entry. Tinted starts from Find's result and
 * reads the file again to build a recoloured copy, kept in a short list per file. Both return
 * Shown by value, but the texture inside still belongs to the cache, so callers must not destroy
 * it.
 */
#include "engine/sdl/TextureCache.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>

#include "engine/assets/AssetFolder.hpp"
#include "engine/log/Log.hpp"

namespace thornveil::engine {

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

namespace {
// The picture's pixels as red, green, blue, alpha bytes; null when it does not load.
SDL_Surface* ReadPixels(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  SDL_Surface* pixels = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (loaded) SDL_FreeSurface(loaded);
  return pixels;
}
}  // namespace

// Must run while the renderer still exists: destroying an SDL renderer frees its textures too, so
// the cache has to go first.
TextureCache::~TextureCache() {
  for (auto& [file, shown] : loaded_)
    if (shown.texture) SDL_DestroyTexture(shown.texture);
  for (auto& [file, tints] : tinted_)
    for (Tint& t : tints)
      if (t.shown.texture) SDL_DestroyTexture(t.shown.texture);
}

void TextureCache::AddDefaultFolders() {
  if (auto art = AssetFolder::Art(); !art.empty()) files_.AddFolder(art / "sprites", true);
  files_.AddFolder(AssetFolder::Default() / "sprites", false);
}

TextureCache::Shown TextureCache::Find(const std::string& atlas, const std::string& key) {
  const SpriteFiles::Picture* picture = files_.Find(atlas, key);
  if (!picture || !renderer_) return {};
  auto it = loaded_.find(picture->file);
  if (it != loaded_.end()) return it->second;
  ++loads_;
  Shown shown;
  shown.art = picture->art;
  shown.slice = picture->slice;
  shown.pixelsPerUnit = picture->pixelsPerUnit;
  SDL_Surface* pixels = ReadPixels(picture->file);
  if (pixels) shown.texture = SDL_CreateTextureFromSurface(renderer_, pixels);
  if (shown.texture) {
    shown.width = pixels->w;
    shown.height = pixels->h;
    SDL_SetTextureBlendMode(shown.texture, SDL_BLENDMODE_BLEND);
    // Art is rasterised larger than it is drawn and shrinks smoothly; a placeholder's flat box
    // stays crisp.
    SDL_SetTextureScaleMode(shown.texture, picture->art ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    // What the painters may draw faster: a picture of one colour is that colour's rectangle, and
    // one without any transparency needs no blending.
    SDL_LockSurface(pixels);
    const auto* first = static_cast<const Uint8*>(pixels->pixels);
    shown.flat = true;
    shown.opaque = true;
    for (int y = 0; y < pixels->h; ++y) {
      // Rows are stepped by pitch because a surface may pad them beyond four bytes a pixel.
      const auto* row = static_cast<const Uint8*>(pixels->pixels) + static_cast<std::ptrdiff_t>(y) * pixels->pitch;
      for (int x = 0; x < pixels->w; ++x) {
        const Uint8* p = row + 4 * x;
        shown.opaque = shown.opaque && p[3] == 255;
        shown.flat = shown.flat && p[0] == first[0] && p[1] == first[1] && p[2] == first[2] && p[3] == first[3];
      }
    }
    for (int k = 0; k < 4; ++k) shown.flatColor[k] = first[k];
    SDL_UnlockSurface(pixels);
  } else {
    Log::Warning("picture " + picture->file.string() + " does not load: " + IMG_GetError());
  }
  if (pixels) SDL_FreeSurface(pixels);
  // Keyed by file, so two sprite keys that lead to the same picture share one texture.
  return loaded_.emplace(picture->file, shown).first->second;
}

TextureCache::Shown TextureCache::Tinted(const std::string& atlas, const std::string& key, unsigned char r,
                                         unsigned char g, unsigned char b) {
  Shown plain = Find(atlas, key);
  if (!plain.texture || (r == 255 && g == 255 && b == 255)) return plain;
  const SpriteFiles::Picture* picture = files_.Find(atlas, key);
  std::vector<Tint>& tints = tinted_[picture->file];
  for (const Tint& t : tints)
    if (t.rgb[0] == r && t.rgb[1] == g && t.rgb[2] == b) return t.shown;
  SDL_Surface* pixels = ReadPixels(picture->file);
  if (!pixels) return plain;
  ++tints_;
  // The same sum as the renderer's colour mod: each channel times the tint, over 255.
  const unsigned tint[3] = {r, g, b};
  SDL_LockSurface(pixels);
  for (int y = 0; y < pixels->h; ++y) {
    auto* row = static_cast<Uint8*>(pixels->pixels) + static_cast<std::ptrdiff_t>(y) * pixels->pitch;
    // Only the first three of a pixel's four bytes change: a channel of 200 under a tint of 128
    // becomes 25600 / 255 = 100. Alpha stays, so the opaque flag still holds for the copy.
    for (int x = 0; x < pixels->w; ++x)
      for (int k = 0; k < 3; ++k) row[4 * x + k] = static_cast<Uint8>(row[4 * x + k] * tint[k] / 255u);
  }
  SDL_UnlockSurface(pixels);
  // flatColor is carried over untinted, so whoever draws from it has to apply the tint separately.
  Shown shown = plain;
  shown.texture = SDL_CreateTextureFromSurface(renderer_, pixels);
  SDL_FreeSurface(pixels);
  if (!shown.texture) return plain;
  SDL_SetTextureBlendMode(shown.texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(shown.texture, picture->art ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  // With four tints kept, a fifth drops the one made first, even if that one was drawn last. A
  // Shown returned earlier for it then holds a destroyed texture, so results are for drawing at
  // once, not for keeping.
  if (tints.size() >= TINTS_KEPT) {
    SDL_DestroyTexture(tints.front().shown.texture);
    tints.erase(tints.begin());
  }
  tints.push_back({{r, g, b}, shown});
  return shown;
}

}  // namespace thornveil::engine
