#include "engine/assets/AssetFolder.hpp"

#include <algorithm>
#include <vector>

#include "engine/assets/Assets.hpp"

namespace thornveil::engine {

int AssetFolder::Register(const std::filesystem::path& folder) {
  std::error_code ec;
  auto sprites = folder / "sprites";
  if (!std::filesystem::is_directory(sprites, ec)) return 0;
  int count = 0;
  std::vector<std::filesystem::directory_entry> entries;
  for (auto& e : std::filesystem::directory_iterator(sprites, ec)) entries.push_back(e);
  std::sort(entries.begin(), entries.end(), [](auto& a, auto& b) { return a.path() < b.path(); });
  for (auto& e : entries) {
    if (e.is_regular_file(ec) && e.path().extension() == ".png") {
      AssetService::RegisterSprite(e.path().stem().string(), {});
      ++count;
    } else if (e.is_directory(ec)) {
      std::vector<std::string> names;
      for (auto& f : std::filesystem::directory_iterator(e.path(), ec))
        if (f.path().extension() == ".png") names.push_back(f.path().stem().string());
      std::sort(names.begin(), names.end());
      AssetService::RegisterSprite(e.path().filename().string(), names);
      ++count;
    }
  }
  return count;
}

std::filesystem::path AssetFolder::Default() {
#ifdef THORNVEIL_ASSET_DIR
  return THORNVEIL_ASSET_DIR;
#else
  return "assets";
#endif
}

}  // namespace thornveil::engine
