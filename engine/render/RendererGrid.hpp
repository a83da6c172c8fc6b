#pragma once
// Where an engine's renderers lie on the ground, kept for the visibility pass. Each renderer's
// ground bounds sit in the square cells they cover and are measured again only when its transform
// (here or above) or its own bounds change, which it reports itself. A pass reads the cells the
// camera sees, the few renderers too large (or too far out) for cells, and the renderers that
// were visible: a map at rest costs what is on screen, not what is on the map. While the view and
// the layers drawn hold from one pass to the next, a pass decides only the renderers that moved or
// were told of a change to their activity, layer or destroy.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

namespace thornveil::engine {

class Camera;
class Engine;
class GameObject;
class Renderer;

class RendererGrid {
 public:
  // Takes in every renderer the engine lists (those of objects being destroyed aside).
  explicit RendererGrid(const Engine& engine);
  // Every renderer leaves, keeping its isVisible.
  ~RendererGrid();
  RendererGrid(const RendererGrid&) = delete;
  RendererGrid& operator=(const RendererGrid&) = delete;

  // Takes in a renderer not in a grid yet; it is measured at the next update.
  void Add(Renderer& renderer);
  void Remove(Renderer& renderer);
  // The row's renderer has to be measured again before the next update reads it.
  void Moved(std::uint32_t row) {
    Row& r = rows_[row];
    if (r.queued) return;
    r.queued = true;
    pending_.push_back(row);
  }

  // The row's renderer or its object changed what the pass reads of them (activity, layer, a
  // destroy asked): the next update decides it again even while the view holds.
  void Noticed(std::uint32_t row) {
    Row& r = rows_[row];
    if (r.noticed) return;
    r.noticed = true;
    noticed_.push_back(row);
  }

  // Sets isVisible of every renderer to whether the camera (none: nothing is seen) sees it now,
  // and lists those that changed in the engine's order of renderers (object id, then attach
  // order). The renderers of objects being destroyed keep theirs, as the engine no longer lists
  // them.
  void Update(const Camera* camera, std::vector<Renderer*>& changed);

  // Whether the renderer tells of its moves and bounds changes, as it does while in a grid.
  static bool Tells(const Renderer& renderer);

 private:
  // World units along each side of a cell: a few trees' width, so that a view of the map (about
  // 20 x 34 units) reads some fifty cells.
  static constexpr float CELLS_PER_UNIT = 0.25f;
  // A renderer covering more cells than this is checked every pass instead.
  static constexpr std::int64_t MAX_ROW_CELLS = 16;
  // A view covering more cells than this reads every row instead.
  static constexpr std::int64_t MAX_VIEW_CELLS = 4096;
  // Coordinates beyond this many units stay out of cells (their cell numbers would not fit).
  static constexpr float MAX_COORDINATE = 1.0e6f;

  struct Row {
    Renderer* renderer = nullptr;  // null: a free row
    // The renderer's object, read beside the renderer rather than through it: a pass reads both
    // for every row in view.
    const GameObject* object = nullptr;
    glm::vec2 min{0.0f}, max{0.0f};
    // The cells held, x0..x1 by y0..y1; none while x1 < x0.
    std::int32_t x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    std::int32_t wideAt = -1;     // index in wide_, or -1
    std::int32_t visibleAt = -1;  // index in visible_, or -1
    std::uint32_t stamp = 0;      // the update that last looked at it
    bool queued = false;          // in pending_
    bool noticed = false;         // in noticed_
    bool overlaps = false;        // the view, as this update's Consider found
  };

  static std::uint64_t CellKey(std::int32_t x, std::int32_t y) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
  }
  static bool CellRange(glm::vec2 min, glm::vec2 max, std::int32_t& x0, std::int32_t& y0, std::int32_t& x1,
                        std::int32_t& y1);
  void Place(std::uint32_t row);
  void Unplace(std::uint32_t row);
  // Lists the row for Decide unless it is out of view and was not seen (unchanged, whatever else
  // holds), once per update.
  void Consider(std::uint32_t row, const Camera* camera, glm::vec2 vmin, glm::vec2 vmax);
  // Lists the row in flipped_ if what the camera sees of it changed.
  void Decide(std::uint32_t row, const Camera* camera);
  static void Unlist(std::vector<std::uint32_t>& list, std::vector<Row>& rows, std::int32_t Row::*at,
                     std::uint32_t row);

  std::vector<Row> rows_;
  std::vector<std::uint32_t> free_;
  // Rows freed since the last update: reused only once pending_ no longer names them.
  std::vector<std::uint32_t> released_;
  std::vector<std::uint32_t> pending_;
  std::vector<std::uint32_t> noticed_;
  std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> cells_;
  std::vector<std::uint32_t> wide_;
  std::vector<std::uint32_t> visible_;
  std::vector<std::uint32_t> considered_;  // scratch of Update
  std::vector<std::uint32_t> flipped_;     // scratch of Update
  std::uint32_t stamp_ = 0;
  // What the last update read of its camera (none while viewKnown_ is false): while it holds, no
  // row left alone since can have changed.
  bool viewKnown_ = false;
  const Camera* viewCamera_ = nullptr;
  glm::vec2 viewMin_{0.0f}, viewMax_{0.0f};
  std::uint32_t viewMask_ = 0;
};

}  // namespace thornveil::engine
