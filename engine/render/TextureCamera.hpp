#pragma once
// A square camera looking down on the ground that draws the sprites of its layers into a render
// texture, each as a round spot filling the sprite's ground rectangle. Alike headless and in the
// window, so what a texture holds never depends on a screen.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Object.hpp"
#include "engine/render/Layers.hpp"
#include "engine/render/RenderTexture.hpp"

namespace thornveil::engine {

class SpriteRenderer;

class TextureCamera : public Component {
 public:
  // Half the view's side in world units.
  float orthographicSize = 1.0f;
  LayerMask cullingMask = Layers::EVERYTHING;

  void SetTargetTexture(std::shared_ptr<RenderTexture> texture);
  const std::shared_ptr<RenderTexture>& TargetTexture() const { return target_; }
  // Clears the texture and draws every active, enabled sprite of the drawn layers over the view.
  void Render();

  // A renderer on these layers moved or changed its ground bounds, or renderers stopped telling
  // of their moves: the cameras drawing the layers measure their sprites again.
  static void GroundChanged(LayerMask layers);

 private:
  std::shared_ptr<RenderTexture> target_;
  // The sprites of the drawn layers, active or not, and where they lie: each one's index in
  // sprites sits in the square cells its ground bounds cover, so a render reads the few sprites
  // near its view. Kept while no sprite renderer of the drawn layers comes or goes, no layer
  // changes, the mask and the view's size stay and no renderer of the drawn layers told of a
  // change: a fog tile renders many times in a frame over a map of thousands of sprites. The
  // activity, enabled flag and colour are read at each render. The tiles of a map draw the same
  // layers at the same size, so the last index made is lent to the next camera that asks for the
  // same.
  struct Key {
    std::uint64_t components = 0, layers = 0, changes = 0;
    LayerMask mask = 0;
    float cellsPerUnit = 0.0f;
    bool operator==(const Key&) const = default;
    // Whether the keys differ at most in the sprite renderers that came or went.
    bool SameButSprites(const Key& other) const {
      return layers == other.layers && changes == other.changes && mask == other.mask &&
             cellsPerUnit == other.cellsPerUnit;
    }
  };
  struct SpriteIndex {
    std::vector<SpriteRenderer*> sprites;
    std::vector<std::uint64_t> attachOrders;  // of sprites, one by one
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> cells;
    // The sprites read every render: without a cell range (too wide, too far out or not a
    // number), or not telling of their moves (outside a visibility grid).
    std::vector<std::uint32_t> wide;
    // Per sprite, the render that last read it, so one lying in several cells draws once. Shared
    // by the cameras the index is lent to: renders never overlap, and each takes a new stamp.
    mutable std::vector<std::uint32_t> readAt;
    mutable std::uint32_t renderStamp = 0;
  };
  // previous is an index made under a key that differs in the sprite renderers alone: kept when
  // none of the drawn layers came or went.
  std::shared_ptr<const SpriteIndex> IndexSprites(const Key& key, const std::shared_ptr<const SpriteIndex>& previous);
  std::shared_ptr<const SpriteIndex> index_;
  Key indexKey_;
  // Scratch for the spots' columns.
  std::vector<float> columns_;
};

}  // namespace thornveil::engine
