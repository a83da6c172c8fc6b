#include "engine/sdl/TextureCache.hpp"

#include <SDL.h>
#include <SDL_image.h>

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
  shown.texture = IMG_LoadTexture(renderer_, picture->file.c_str());
  if (shown.texture) {
    SDL_QueryTexture(shown.texture, nullptr, nullptr, &shown.width, &shown.height);
    SDL_SetTextureBlendMode(shown.texture, SDL_BLENDMODE_BLEND);
  } else {
    Log::Warning("picture " + picture->file.string() + " does not load: " + IMG_GetError());
  }
  return loaded_.emplace(picture->file, shown).first->second;
}

}  // namespace thornveil::engine
