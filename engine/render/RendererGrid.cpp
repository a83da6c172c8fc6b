#include "engine/render/RendererGrid.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/Renderer.hpp"
#include "engine/render/TextureCamera.hpp"

namespace thornveil::engine {

namespace {
// Rounds down without a library call: every moved renderer asks four times a frame. The values
// come from coordinates within MAX_COORDINATE, well inside an int's range.
std::int32_t Floor(float v) {
  const auto i = static_cast<std::int32_t>(v);
  return v < static_cast<float>(i) ? i - 1 : i;
}

void Prefetch(const void* at, std::size_t bytes) {
  const char* p = static_cast<const char*>(at);
  for (std::size_t i = 0; i < bytes; i += 64) __builtin_prefetch(p + i);
  __builtin_prefetch(p + bytes - 1);
}

// How far into a renderer and into a game object the flags the pass reads reach (the component's
// engine part; the object's layer, activity and destroy flags after its name and tag).
constexpr std::size_t RENDERER_FLAG_BYTES = 32;
constexpr std::size_t OBJECT_FLAG_BYTES = 96;
}  // namespace

RendererGrid::RendererGrid(const Engine& engine) {
  for (Renderer* r : engine.FindObjectsOfType<Renderer>(true)) Add(*r);
}

RendererGrid::~RendererGrid() {
  // Its renderers stop telling of their moves.
  TextureCamera::GroundChanged(Layers::EVERYTHING);
  for (Row& row : rows_) {
    if (!row.renderer) continue;
    row.renderer->transform().RemoveWatcher(*row.renderer);
    row.renderer->grid_ = nullptr;
  }
}

bool RendererGrid::Tells(const Renderer& renderer) { return renderer.grid_ != nullptr; }

void RendererGrid::Add(Renderer& renderer) {
  if (renderer.grid_) return;
  std::uint32_t row;
  if (free_.empty()) {
    row = static_cast<std::uint32_t>(rows_.size());
    rows_.emplace_back();
  } else {
    row = free_.back();
    free_.pop_back();
    rows_[row] = Row{};
  }
  rows_[row].renderer = &renderer;
  rows_[row].object = &renderer.gameObject();
  renderer.grid_ = this;
  renderer.gridRow_ = row;
  renderer.transform().AddWatcher(renderer);
  if (renderer.isVisible_) {
    rows_[row].visibleAt = static_cast<std::int32_t>(visible_.size());
    visible_.push_back(row);
  }
  Moved(row);
}

void RendererGrid::Remove(Renderer& renderer) {
  const std::uint32_t row = renderer.gridRow_;
  Unplace(row);
  if (rows_[row].visibleAt >= 0) Unlist(visible_, rows_, &Row::visibleAt, row);
  renderer.transform().RemoveWatcher(renderer);
  renderer.grid_ = nullptr;
  rows_[row].renderer = nullptr;
  released_.push_back(row);
}

void RendererGrid::Unlist(std::vector<std::uint32_t>& list, std::vector<Row>& rows, std::int32_t Row::*at,
                          std::uint32_t row) {
  const auto index = static_cast<std::size_t>(rows[row].*at);
  list[index] = list.back();
  rows[list[index]].*at = static_cast<std::int32_t>(index);
  list.pop_back();
  rows[row].*at = -1;
}

bool RendererGrid::CellRange(glm::vec2 min, glm::vec2 max, std::int32_t& x0, std::int32_t& y0, std::int32_t& x1,
                             std::int32_t& y1) {
  // The negated comparisons also turn away NaN; reversed bounds (a negative size) fit no range.
  if (!(std::fabs(min.x) < MAX_COORDINATE && std::fabs(min.y) < MAX_COORDINATE && std::fabs(max.x) < MAX_COORDINATE &&
        std::fabs(max.y) < MAX_COORDINATE))
    return false;
  if (!(min.x <= max.x && min.y <= max.y)) return false;
  x0 = Floor(min.x * CELLS_PER_UNIT);
  y0 = Floor(min.y * CELLS_PER_UNIT);
  x1 = Floor(max.x * CELLS_PER_UNIT);
  y1 = Floor(max.y * CELLS_PER_UNIT);
  return true;
}

void RendererGrid::Place(std::uint32_t row) {
  Row& r = rows_[row];
  Renderer& renderer = *r.renderer;
  // Brings the matrix up to date, so the transform's next change is heard.
  renderer.transform().WorldRevision();
  renderer.GroundBounds(r.min, r.max);
  std::int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
  bool wide = !CellRange(r.min, r.max, x0, y0, x1, y1) ||
              (static_cast<std::int64_t>(x1) - x0 + 1) * (static_cast<std::int64_t>(y1) - y0 + 1) > MAX_ROW_CELLS;
  if (wide) {
    if (r.wideAt >= 0) return;
    Unplace(row);
    rows_[row].wideAt = static_cast<std::int32_t>(wide_.size());
    wide_.push_back(row);
    return;
  }
  if (r.wideAt < 0 && r.x0 == x0 && r.y0 == y0 && r.x1 == x1 && r.y1 == y1) return;
  Unplace(row);
  for (std::int32_t y = y0; y <= y1; ++y)
    for (std::int32_t x = x0; x <= x1; ++x) cells_[CellKey(x, y)].push_back(row);
  Row& placed = rows_[row];
  placed.x0 = x0;
  placed.y0 = y0;
  placed.x1 = x1;
  placed.y1 = y1;
}

void RendererGrid::Unplace(std::uint32_t row) {
  Row& r = rows_[row];
  if (r.wideAt >= 0) Unlist(wide_, rows_, &Row::wideAt, row);
  for (std::int32_t y = r.y0; y <= r.y1 && r.x0 <= r.x1; ++y)
    for (std::int32_t x = r.x0; x <= r.x1; ++x) {
      auto it = cells_.find(CellKey(x, y));
      if (it == cells_.end()) continue;
      auto& cell = it->second;
      auto at = std::find(cell.begin(), cell.end(), row);
      if (at == cell.end()) continue;
      *at = cell.back();
      cell.pop_back();
    }
  r.x0 = r.y0 = 0;
  r.x1 = r.y1 = -1;
}

void RendererGrid::Consider(std::uint32_t row, const Camera* camera, glm::vec2 vmin, glm::vec2 vmax) {
  Row& r = rows_[row];
  if (r.stamp == stamp_) return;
  r.stamp = stamp_;
  const bool overlaps = camera && r.max.x >= vmin.x && r.min.x <= vmax.x && r.max.y >= vmin.y && r.min.y <= vmax.y;
  // Out of view and not seen before: unchanged, whatever else holds.
  if (!overlaps && r.visibleAt < 0) return;
  r.overlaps = overlaps;
  // The flags that decide lie in the renderer and its object, one cache miss each and spread over
  // the heap: fetching them for every row in view before reading any lets the misses overlap.
  Prefetch(r.renderer, RENDERER_FLAG_BYTES);
  Prefetch(r.object, OBJECT_FLAG_BYTES);
  considered_.push_back(row);
}

void RendererGrid::Decide(std::uint32_t row, const Camera* camera) {
  const Row& r = rows_[row];
  const bool wasSeen = r.visibleAt >= 0;
  const Renderer& renderer = *r.renderer;
  const GameObject& object = *r.object;
  if (object.IsDestroyPending()) return;
  const bool seen =
      r.overlaps && renderer.IsActiveAndEnabled() && !renderer.IsDestroyPending() && camera->DrawsLayer(object.Layer());
  if (seen != wasSeen) flipped_.push_back(row);
}

void RendererGrid::Update(const Camera* camera, std::vector<Renderer*>& changed) {
  changed.clear();
  flipped_.clear();
  considered_.clear();
  // The moved renderers and their transforms lie all over the heap: each is fetched a few rows
  // before it is placed, its row a few rows before that.
  constexpr std::size_t AHEAD = 4;
  const std::size_t count = pending_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (i + 2 * AHEAD < count) __builtin_prefetch(&rows_[pending_[i + 2 * AHEAD]]);
    if (i + AHEAD < count) {
      const Row& ahead = rows_[pending_[i + AHEAD]];
      if (ahead.renderer) {
        Prefetch(ahead.renderer, RENDERER_FLAG_BYTES);
        Prefetch(&ahead.object->transform(), sizeof(Transform));
      }
    }
    const std::uint32_t row = pending_[i];
    rows_[row].queued = false;
    if (rows_[row].renderer) Place(row);
  }
  free_.insert(free_.end(), released_.begin(), released_.end());
  released_.clear();
  if (++stamp_ == 0) {
    for (Row& r : rows_) r.stamp = 0;
    stamp_ = 1;
  }
  glm::vec2 vmin{0.0f}, vmax{0.0f};
  bool held = false;
  if (camera) {
    camera->ViewRect(vmin, vmax);
    held =
        viewKnown_ && camera == viewCamera_ && vmin == viewMin_ && vmax == viewMax_ && camera->cullingMask == viewMask_;
    viewKnown_ = true;
    viewCamera_ = camera;
    viewMin_ = vmin;
    viewMax_ = vmax;
    viewMask_ = camera->cullingMask;
  } else {
    viewKnown_ = false;
  }
  if (held) {
    // A row neither moved nor told of a change since the last update decides as it did then.
    for (std::uint32_t row : pending_)
      if (rows_[row].renderer) Consider(row, camera, vmin, vmax);
    for (std::uint32_t row : noticed_)
      if (rows_[row].renderer) Consider(row, camera, vmin, vmax);
  } else if (camera) {
    std::int32_t x0, y0, x1, y1;
    if (CellRange(vmin, vmax, x0, y0, x1, y1) &&
        (static_cast<std::int64_t>(x1) - x0 + 1) * (static_cast<std::int64_t>(y1) - y0 + 1) <= MAX_VIEW_CELLS) {
      for (std::int32_t y = y0; y <= y1; ++y)
        for (std::int32_t x = x0; x <= x1; ++x) {
          auto it = cells_.find(CellKey(x, y));
          if (it == cells_.end()) continue;
          for (std::uint32_t row : it->second) Consider(row, camera, vmin, vmax);
        }
      for (std::uint32_t row : wide_) Consider(row, camera, vmin, vmax);
    } else {
      for (std::uint32_t row = 0; row < rows_.size(); ++row)
        if (rows_[row].renderer) Consider(row, camera, vmin, vmax);
    }
  }
  if (!held)
    for (std::uint32_t row : visible_) Consider(row, camera, vmin, vmax);
  pending_.clear();
  for (std::uint32_t row : noticed_) rows_[row].noticed = false;
  noticed_.clear();
  for (std::uint32_t row : considered_) Decide(row, camera);
  for (std::uint32_t row : flipped_) {
    Renderer& renderer = *rows_[row].renderer;
    if (rows_[row].visibleAt >= 0) {
      Unlist(visible_, rows_, &Row::visibleAt, row);
      renderer.isVisible_ = false;
    } else {
      rows_[row].visibleAt = static_cast<std::int32_t>(visible_.size());
      visible_.push_back(row);
      renderer.isVisible_ = true;
    }
    changed.push_back(&renderer);
  }
  std::sort(changed.begin(), changed.end(), [](const Renderer* a, const Renderer* b) {
    const ObjectId ia = a->gameObject().Id(), ib = b->gameObject().Id();
    return ia != ib ? ia < ib : a->order_ < b->order_;
  });
}

}  // namespace thornveil::engine
