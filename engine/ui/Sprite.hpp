#pragma once
// A picture by key. Until art exists a sprite is only its name; the window shows it as a
// coloured placeholder with that name, the colour derived from the name so it stays stable.
#include <memory>
#include <string>

#include "engine/ui/Color.hpp"

namespace thornveil::engine {

struct Sprite {
  std::string name;
  const std::string& Name() const { return name; }
  Color PlaceholderColor() const;
};

using SpriteRef = std::shared_ptr<Sprite>;

inline SpriteRef MakeSprite(std::string name) { return std::make_shared<Sprite>(Sprite{std::move(name)}); }

}  // namespace thornveil::engine
