/*
 * Checks the loader and the reference, then passes the target on to GetAsset.
 */
#include "game/foundation/AddressableParser.hpp"

#include "game/foundation/GetAsset.hpp"

namespace thornveil {

namespace {
bool UsableSprite(const engine::AssetReference* r) {
  // A sprite also needs a sub-object name. The instance and null tests come first because the
  // later ones dereference the pointer.
  return GetAsset::Instance && r && r->RuntimeKeyIsValid() && !r->subObjectName.empty();
}
}  // namespace

void AddressableParser::Parse(engine::SpriteRenderer* renderer, const engine::AssetReference* reference) {
  if (UsableSprite(reference)) GetAsset::Instance->Load(renderer, reference);
}
void AddressableParser::Parse(engine::Image* image, const engine::AssetReference* reference) {
  if (UsableSprite(reference)) GetAsset::Instance->Load(image, reference);
}
void AddressableParser::Parse(engine::Animator* animator, const engine::AssetReference* reference) {
  // Animators need no sub-object name, so UsableSprite would wrongly refuse them.
  if (GetAsset::Instance && reference && reference->RuntimeKeyIsValid()) GetAsset::Instance->Load(animator, reference);
}

}  // namespace thornveil
