#pragma once
// Guarded shortcuts that put a referenced sprite or animation controller into its target. They
// do nothing without a loader or with a reference that names nothing.
#include "engine/anim/Animator.hpp"
#include "engine/assets/Assets.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/ui/Image.hpp"

namespace thornveil {

class AddressableParser {
 public:
  static void Parse(engine::SpriteRenderer* renderer, const engine::AssetReference* reference);
  static void Parse(engine::Image* image, const engine::AssetReference* reference);
  static void Parse(engine::Animator* animator, const engine::AssetReference* reference);
};

}  // namespace thornveil
