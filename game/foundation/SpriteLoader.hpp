#pragma once
// Puts a sprite that the scene does not carry into its image or renderer, once.
#include "engine/assets/Assets.hpp"
#include "engine/core/Handle.hpp"
#include "engine/core/Object.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"

namespace thornveil {

class SpriteLoader : public engine::Component {
 public:
  bool _isSkipLoadOnStart = false;
  engine::Handle<engine::Image> _image;
  engine::Handle<engine::SpriteRenderer> _spriteRenderer;
  engine::AssetReference spriteAA;

  void Start() override;
  void LoadNow();
  // Edit-time commands.
  void FetchSprite();
  void SetNull();
  bool IsLoaded() const { return _isLoaded; }

 private:
  bool _isLoaded = false;
};

}  // namespace thornveil
