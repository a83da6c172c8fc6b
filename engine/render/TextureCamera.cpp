#include "engine/render/TextureCamera.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <vector>

#include "engine/core/Engine.hpp"
#include "engine/render/RendererGrid.hpp"
#include "engine/render/SpriteRenderer.hpp"
#include "engine/render/Visibility.hpp"

namespace thornveil::engine {

void TextureCamera::SetTargetTexture(std::shared_ptr<RenderTexture> texture) {
  if (target_ && target_->camera_ == this) target_->camera_.Reset();
  target_ = std::move(texture);
  if (target_) target_->camera_ = Handle<TextureCamera>(this);
}

namespace {
// A sprite covering more cells than this is read every render instead.
constexpr std::int64_t MAX_SPRITE_CELLS = 16;
// A view covering more cells than this reads every sprite instead.
constexpr std::int64_t MAX_VIEW_CELLS = 4096;

// Per layer, how many times a renderer on it told of a change to its ground bounds. Bumped on the
// engine's thread, where the renderers move and the cameras read, without a locked add: every
// moving renderer tells once a frame.
std::array<std::atomic<std::uint64_t>, Layers::COUNT> g_groundChanges{};

std::uint64_t GroundChangesOn(LayerMask layers) {
  std::uint64_t sum = 0;
  for (; layers != 0; layers &= layers - 1)
    sum += g_groundChanges[static_cast<std::size_t>(std::countr_zero(layers))].load(std::memory_order_relaxed);
  return sum;
}

std::uint64_t CellKey(std::int32_t x, std::int32_t y) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

// The cells from the one holding min to the one holding max; false when they do not fit in cell
// numbers (far out or not a number) or the bounds are reversed.
bool CellRange(glm::vec2 min, glm::vec2 max, float cellsPerUnit, std::int32_t& x0, std::int32_t& y0, std::int32_t& x1,
               std::int32_t& y1) {
  constexpr float LIMIT = 1.0e9f;
  const float fx0 = std::floor(min.x * cellsPerUnit), fy0 = std::floor(min.y * cellsPerUnit);
  const float fx1 = std::floor(max.x * cellsPerUnit), fy1 = std::floor(max.y * cellsPerUnit);
  // The negated comparisons also turn away NaN.
  if (!(std::fabs(fx0) < LIMIT && std::fabs(fy0) < LIMIT && std::fabs(fx1) < LIMIT && std::fabs(fy1) < LIMIT))
    return false;
  if (!(min.x <= max.x && min.y <= max.y)) return false;
  x0 = static_cast<std::int32_t>(fx0);
  y0 = static_cast<std::int32_t>(fy0);
  x1 = static_cast<std::int32_t>(fx1);
  y1 = static_cast<std::int32_t>(fy1);
  return true;
}

std::int64_t CellCount(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
  return (static_cast<std::int64_t>(x1) - x0 + 1) * (static_cast<std::int64_t>(y1) - y0 + 1);
}

// Raises the texels of the sprite's round spot, if it is drawn and its ground rectangle meets the
// view (left..right by bottom..top), and widens drawn to hold them. columns is scratch space.
void DrawSpot(std::vector<std::uint8_t>& alpha, int w, int h, const SpriteRenderer& s, float left, float bottom,
              float right, float top, float pxW, float pxH, std::vector<float>& columns, RectInt& drawn) {
  const GameObject& o = s.gameObject();
  if (!s.Enabled() || o.IsDestroyPending() || !o.ActiveInHierarchy()) return;
  glm::vec2 mn, mx;
  s.GroundBounds(mn, mx);
  if (mx.x <= left || mn.x >= right || mx.y <= bottom || mn.y >= top) return;
  const float cx = (mn.x + mx.x) * 0.5f, cz = (mn.y + mx.y) * 0.5f;
  const float rx = (mx.x - mn.x) * 0.5f, rz = (mx.y - mn.y) * 0.5f;
  if (rx <= 0.0f || rz <= 0.0f) return;
  const auto value = static_cast<std::uint8_t>(std::lround(std::clamp(s.color.w, 0.0f, 1.0f) * 255.0f));
  if (value == 0) return;
  const int x0 = std::max(0, static_cast<int>(std::floor((mn.x - left) / pxW)));
  const int x1 = std::min(w - 1, static_cast<int>(std::floor((mx.x - left) / pxW)));
  const int y0 = std::max(0, static_cast<int>(std::floor((mn.y - bottom) / pxH)));
  const int y1 = std::min(h - 1, static_cast<int>(std::floor((mx.y - bottom) / pxH)));
  if (x1 < x0 || y1 < y0) return;
  // A column's share of the distance is the same on every row: worked out once per column.
  columns.resize(static_cast<std::size_t>(x1 - x0 + 1));
  for (int x = x0; x <= x1; ++x) {
    const float dx = (left + (static_cast<float>(x) + 0.5f) * pxW - cx) / rx;
    columns[static_cast<std::size_t>(x - x0)] = dx * dx;
  }
  for (int y = y0; y <= y1; ++y) {
    const float dz = (bottom + (static_cast<float>(y) + 0.5f) * pxH - cz) / rz;
    const float dz2 = dz * dz;
    std::uint8_t* row = alpha.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + x0;
    const float* dx2 = columns.data();
    for (int i = 0; i <= x1 - x0; ++i) row[i] = dx2[i] + dz2 <= 1.0f ? std::max(row[i], value) : row[i];
  }
  if (drawn.width == 0 || drawn.height == 0) {
    drawn = {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
    return;
  }
  const int left0 = std::min(drawn.x, x0), bottom0 = std::min(drawn.y, y0);
  const int right1 = std::max(drawn.x + drawn.width, x1 + 1), top1 = std::max(drawn.y + drawn.height, y1 + 1);
  drawn = {left0, bottom0, right1 - left0, top1 - bottom0};
}

// Zeroes the texels inside the drawn rectangle, all there are to zero.
void ClearDrawn(std::vector<std::uint8_t>& alpha, int w, RectInt& drawn) {
  if (drawn.width > 0 && drawn.height > 0) {
    if (drawn.width == w) {
      std::fill_n(alpha.begin() + static_cast<std::ptrdiff_t>(drawn.y) * w,
                  static_cast<std::ptrdiff_t>(drawn.height) * w, std::uint8_t{0});
    } else {
      for (int y = drawn.y; y < drawn.y + drawn.height; ++y)
        std::fill_n(alpha.begin() + static_cast<std::ptrdiff_t>(y) * w + drawn.x, drawn.width, std::uint8_t{0});
    }
  }
  drawn = {};
}
}  // namespace

void TextureCamera::GroundChanged(LayerMask layers) {
  for (; layers != 0; layers &= layers - 1) {
    auto& count = g_groundChanges[static_cast<std::size_t>(std::countr_zero(layers))];
    count.store(count.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
  }
}

std::shared_ptr<const TextureCamera::SpriteIndex> TextureCamera::IndexSprites(
    const Key& key, const std::shared_ptr<const SpriteIndex>& previous) {
  auto index = std::make_shared<SpriteIndex>();
  const Engine& engine = Owner();
  engine.FindObjectsOfType<SpriteRenderer>(index->sprites, true);
  std::erase_if(index->sprites,
                [this](SpriteRenderer* s) { return (cullingMask & Layers::Mask(s->gameObject().Layer())) == 0; });
  index->attachOrders.reserve(index->sprites.size());
  for (const SpriteRenderer* s : index->sprites) index->attachOrders.push_back(s->AttachOrder());
  // Only sprites of other layers came or went: the same sprites lie where they lay. An attach
  // order names one component for good, where an address may be taken again by a new one.
  if (previous && previous->attachOrders == index->attachOrders) return previous;
  index->readAt.assign(index->sprites.size(), 0);
  for (std::uint32_t i = 0; i < index->sprites.size(); ++i) {
    SpriteRenderer& s = *index->sprites[i];
    if (!RendererGrid::Tells(s)) Visibility::Join(s);
    // Measuring brings the transform up to date, so a renderer in a grid tells of its next move.
    glm::vec2 mn, mx;
    s.GroundBounds(mn, mx);
    std::int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    if (!RendererGrid::Tells(s) || !CellRange(mn, mx, key.cellsPerUnit, x0, y0, x1, y1) ||
        CellCount(x0, y0, x1, y1) > MAX_SPRITE_CELLS) {
      index->wide.push_back(i);
      continue;
    }
    for (std::int32_t y = y0; y <= y1; ++y)
      for (std::int32_t x = x0; x <= x1; ++x) index->cells[CellKey(x, y)].push_back(i);
  }
  return index;
}

void TextureCamera::Render() {
  if (!target_) return;
  RenderTexture& t = *target_;
  const int w = t.width_, h = t.height_;
  ClearDrawn(t.alpha_, w, t.drawn_);
  if (w <= 0 || h <= 0 || orthographicSize <= 0.0f) return;
  const glm::vec3 p = transform().Position();
  const float left = p.x - orthographicSize, bottom = p.z - orthographicSize;
  const float right = p.x + orthographicSize, top = p.z + orthographicSize;
  const float pxW = 2.0f * orthographicSize / static_cast<float>(w);
  const float pxH = 2.0f * orthographicSize / static_cast<float>(h);
  const Engine& engine = Owner();
  // The changes are read first: one counted while measuring makes the next render index again.
  // A cell is as wide as the view, so a render reads at most nine.
  const Key key{engine.ComponentsRevisionOf<SpriteRenderer>(), GameObject::LayerRevision(),
                GroundChangesOn(cullingMask), cullingMask, 0.5f / orthographicSize};
  if (!index_ || !(indexKey_ == key)) {
    // The last index made, while the camera that made it lives (so its engine is this one).
    struct Lent {
      Handle<TextureCamera> maker;
      Key key;
      std::shared_ptr<const SpriteIndex> index;
    };
    thread_local Lent lent;
    const TextureCamera* maker = lent.maker.Get();
    const bool lentHere = maker && &maker->Owner() == &engine;
    if (lentHere && lent.key == key) {
      index_ = lent.index;
    } else {
      // An index that differs in the sprites that came or went alone may still hold.
      std::shared_ptr<const SpriteIndex> previous;
      if (lentHere && lent.key.SameButSprites(key))
        previous = lent.index;
      else if (index_ && indexKey_.SameButSprites(key))
        previous = index_;
      index_ = IndexSprites(key, previous);
      lent = {Handle<TextureCamera>(this), key, index_};
    }
    indexKey_ = key;
  }
  const SpriteIndex& index = *index_;
  // Each spot only raises texels, so the order of the sprites does not matter.
  std::int32_t x0, y0, x1, y1;
  if (!CellRange({left, bottom}, {right, top}, key.cellsPerUnit, x0, y0, x1, y1) ||
      CellCount(x0, y0, x1, y1) > MAX_VIEW_CELLS) {
    for (SpriteRenderer* s : index.sprites)
      DrawSpot(t.alpha_, w, h, *s, left, bottom, right, top, pxW, pxH, columns_, t.drawn_);
    return;
  }
  if (++index.renderStamp == 0) {
    std::fill(index.readAt.begin(), index.readAt.end(), 0u);
    index.renderStamp = 1;
  }
  for (std::int32_t y = y0; y <= y1; ++y)
    for (std::int32_t x = x0; x <= x1; ++x) {
      auto it = index.cells.find(CellKey(x, y));
      if (it == index.cells.end()) continue;
      for (std::uint32_t i : it->second) {
        if (index.readAt[i] == index.renderStamp) continue;
        index.readAt[i] = index.renderStamp;
        DrawSpot(t.alpha_, w, h, *index.sprites[i], left, bottom, right, top, pxW, pxH, columns_, t.drawn_);
      }
    }
  for (std::uint32_t i : index.wide)
    DrawSpot(t.alpha_, w, h, *index.sprites[i], left, bottom, right, top, pxW, pxH, columns_, t.drawn_);
}

}  // namespace thornveil::engine
