/*
 * Indexes PNG files by their path below a sprites folder and finds them again by atlas and key or
 * by bare file name. AddFolder fills both maps and Find only reads them, so the order of the
 * AddFolder calls decides which picture wins a key or a name.
 */
#include "engine/assets/SpriteFiles.hpp"

#include <algorithm>
#include <vector>

#include "engine/assets/ArtSource.hpp"
#include "engine/log/Log.hpp"
#include "engine/storage/Storage.hpp"

namespace thornveil::engine {

int SpriteFiles::AddFolder(const std::filesystem::path& spritesFolder, bool art) {
  std::error_code ec;
  if (!std::filesystem::is_directory(spritesFolder, ec)) return 0;
  std::vector<std::string> keys;
  for (auto it = std::filesystem::recursive_directory_iterator(spritesFolder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file(ec) || it->path().extension() != ".png") continue;
    auto rel = it->path().lexically_relative(spritesFolder);
    rel.replace_extension();
    keys.push_back(rel.generic_string());
  }
  // Directory iteration has no set order; sorting makes the winner of a shared bare name the same
  // on every machine.
  std::sort(keys.begin(), keys.end());
  int added = 0;
  for (auto& key : keys) {
    // An earlier folder already holds this key, so its picture, insets and bare name stay as they
    // are.
    if (byKey_.count(key)) continue;
    Picture picture;
    picture.file = spritesFolder / (key + ".png");
    picture.art = art;
    auto sidecar = spritesFolder / (key + ArtSource::SLICE_SUFFIX);
    if (std::filesystem::is_regular_file(sidecar, ec))
      if (auto text = Storage::Read(sidecar);
          !text || !ArtSource::ReadSliceText(*text, picture.slice, picture.pixelsPerUnit)) {
        // Both values go back to their defaults, whatever the failed read left in them.
        picture.slice = {};
        picture.pixelsPerUnit = 1.0f;
        Log::Warning("picture " + key + ": its insets " + sidecar.string() + " do not read; it scales whole");
      }
    byKey_.emplace(key, std::move(picture));
    ++added;
    auto slash = key.find_last_of('/');
    // emplace keeps an existing entry: after "a/Walk_0", the key "b/Walk_0" leaves "Walk_0"
    // pointing at "a/Walk_0".
    byName_.emplace(slash == std::string::npos ? key : key.substr(slash + 1), key);
  }
  return added;
}

const SpriteFiles::Picture* SpriteFiles::Find(const std::string& atlas, const std::string& key) const {
  if (key.empty()) return nullptr;
  // A named atlas is strict: a miss there does not fall back to the bare name.
  if (!atlas.empty()) {
    auto it = byKey_.find(atlas + "/" + key);
    return it == byKey_.end() ? nullptr : &it->second;
  }
  if (auto it = byKey_.find(key); it != byKey_.end()) return &it->second;
  auto name = byName_.find(key);
  if (name == byName_.end()) return nullptr;
  auto it = byKey_.find(name->second);
  return it == byKey_.end() ? nullptr : &it->second;
}

}  // namespace thornveil::engine
