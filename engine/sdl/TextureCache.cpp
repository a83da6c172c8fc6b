#include "engine/sdl/TextureCache.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstddef>

#include "engine/assets/AssetFolder.hpp"
#include "engine/log/Log.hpp"

namespace thornveil::engine {

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

TextureCache::~TextureCache() {
  for (auto& [file, shown] : loaded_)
    if (shown.texture) SDL_DestroyTexture(shown.texture);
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
  SDL_Surface* loaded = IMG_Load(picture->file.c_str());
  SDL_Surface* pixels = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (loaded) SDL_FreeSurface(loaded);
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
  return loaded_.emplace(picture->file, shown).first->second;
}

}  // namespace thornveil::engine
