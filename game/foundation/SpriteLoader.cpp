/*
 * Hands the sprite reference to the parser for whichever targets are set, at Start or, when that
 * is skipped, at the first LoadNow.
 */
#include "game/foundation/SpriteLoader.hpp"

#include "game/foundation/AddressableParser.hpp"

namespace thornveil {

void SpriteLoader::Start() {
  if (!_isSkipLoadOnStart) LoadNow();
}

void SpriteLoader::LoadNow() {
  if (_isLoaded) return;
  // Set even if neither target is assigned, so a target added later gets nothing from another
  // call.
  _isLoaded = true;
  if (_image) AddressableParser::Parse(_image.Get(), &spriteAA);
  if (_spriteRenderer) AddressableParser::Parse(_spriteRenderer.Get(), &spriteAA);
}

void SpriteLoader::FetchSprite() {
  if (!_image) _image = gameObject().GetComponent<engine::Image>();
  if (!_spriteRenderer) _spriteRenderer = gameObject().GetComponent<engine::SpriteRenderer>();
  // The image's sprite takes precedence over the renderer's key; with neither, the old name stays.
  if (_image && _image->sprite) spriteAA.subObjectName = _image->sprite->name;
  else if (_spriteRenderer && !_spriteRenderer->spriteKey.empty()) spriteAA.subObjectName = _spriteRenderer->spriteKey;
}

void SpriteLoader::SetNull() {
  if (_image) _image->sprite = nullptr;
  if (_spriteRenderer) _spriteRenderer->spriteKey.clear();
}

}  // namespace thornveil
