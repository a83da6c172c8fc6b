/*
 * Looks a name up in the icon table from front to back and lets the entry found fill the target;
 * an unknown name or a null target changes nothing.
 */
#include "game/presentation/hud/IconDataHolder.hpp"

namespace thornveil {

const database::IconData::Data* IconDataHolder::Find(std::string_view key) const {
  for (const auto& d : iconDatas.datas)
    if (d.name == key) return &d;
  return nullptr;
}

void IconDataHolder::Parse(std::string_view key, engine::Image* image) const {
  if (const auto* d = Find(key); d && image) d->Parse(image);
}

void IconDataHolder::Parse(std::string_view key, engine::SpriteRenderer* spriteRenderer) const {
  if (const auto* d = Find(key); d && spriteRenderer) d->Parse(spriteRenderer);
}

}  // namespace thornveil
