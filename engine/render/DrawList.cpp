/*
 * Turns the visible sprites and playing particle systems into one list of screen-space items and
 * sorts it back to front. Both kinds pass the same sort, so particles and sprites can interleave.
 * The renderer and particle pointers in the items refer to live components, so a list must not be
 * used after those are freed.
 */
#include "engine/render/DrawList.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/ParticleSystem.hpp"
#include "engine/render/SortingGroup.hpp"
#include "engine/render/SpriteRenderer.hpp"

namespace thornveil::engine {

std::vector<DrawItem> DrawList::Build(const Engine& engine, const Camera& camera) {
  std::vector<DrawItem> items;
  glm::vec2 vmin, vmax;
  camera.ViewRect(vmin, vmax);
  // One scale serves both axes, since the view's width follows the screen's aspect: 1920 pixels
  // over 2 * 17 units is about 56.5 pixels per unit.
  float pixelsPerUnit = static_cast<float>(camera.PixelHeight()) / (2.0f * camera.orthographicSize);
  for (auto* r : engine.FindObjectsOfType<SpriteRenderer>()) {
    if (!r->IsActiveAndEnabled() || r->IsDestroyPending() || !camera.DrawsLayer(r->gameObject().Layer())) continue;
    if (r->color.w <= 0.0f) continue;
    glm::vec2 bmin, bmax;
    r->GroundBounds(bmin, bmax);
    // Compares ground rectangles, where y stands for world z; a sprite just touching the view's
    // edge is kept.
    if (bmax.x < vmin.x || bmin.x > vmax.x || bmax.y < vmin.y || bmin.y > vmax.y) continue;
    glm::vec3 p = r->transform().Position();
    p.x += r->GroundOffset().x;
    p.z += r->GroundOffset().y;
    glm::vec3 s = camera.WorldToScreenPoint(p);
    glm::vec3 scale = r->transform().LossyScale();
    DrawItem item;
    item.renderer = r;
    item.spriteKey = r->spriteKey;
    item.atlas = r->atlas;
    item.frame = r->frame;
    item.label = r->label;
    item.center = {s.x, s.y};
    item.size = r->WorldSize() * pixelsPerUnit;
    item.color = r->color;
    // A negative scale mirrors the sprite like a flip does.
    item.flipX = r->flipX != (scale.x < 0.0f);
    item.flipY = r->flipY != (scale.z < 0.0f);
    const SortingGroup* group = SortingGroup::Of(r->gameObject());
    // The group replaces the sorting order alone; depth, height on screen and id still come from
    // the sprite itself.
    item.sortingOrder = group ? group->sortingOrder : r->sortingOrder;
    item.depth = s.z;
    item.objectId = r->gameObject().Id();
    items.push_back(std::move(item));
  }
  for (auto* ps : engine.FindObjectsOfType<ParticleSystem>()) {
    if (!ps->IsActiveAndEnabled() || ps->IsDestroyPending() || !ps->IsPlaying()) continue;
    if (!camera.DrawsLayer(ps->gameObject().Layer())) continue;
    glm::vec3 p = ps->transform().Position();
    glm::vec3 scale = ps->transform().LossyScale();
    // The larger ground scale sets the extent, so the item stays square: size 2 with scales 1 and
    // -3 gives a half extent of 3.
    float half = 0.5f * ps->size * std::max(std::abs(scale.x), std::abs(scale.z));
    if (p.x + half < vmin.x || p.x - half > vmax.x || p.z + half < vmin.y || p.z - half > vmax.y) continue;
    glm::vec3 s = camera.WorldToScreenPoint(p);
    DrawItem item;
    item.particle = ps;
    item.spriteKey = ps->spriteKey;
    item.center = {s.x, s.y};
    item.size = glm::vec2(2.0f * half * pixelsPerUnit);
    item.color = ps->CurrentColor();
    item.sortingOrder = ps->sortingOrder;
    item.depth = s.z;
    item.objectId = ps->gameObject().Id();
    if (item.color.w > 0.0f) items.push_back(std::move(item));
  }
  std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    // Depth grows downward from the camera, so lower objects are drawn first and higher ones cover
    // them.
    if (a.depth != b.depth) return a.depth > b.depth;
    if (a.center.y != b.center.y) return a.center.y < b.center.y;
    return a.objectId < b.objectId;
  });
  return items;
}

}  // namespace thornveil::engine
