#pragma once
// The trigger pass's cells over the ground (x and z): every collider's world box is filed under
// the cells it covers, so a collider that moved meets the few that share a cell with it instead of
// every collider of the world. The cells are one flat table that grows to cover the boxes filed;
// past its largest size the outer cells take everything beyond them, which only costs time.
#include <algorithm>
#include <cstddef>
#include <glm/glm.hpp>
#include <vector>

namespace thornveil::engine {

class ColliderGrid {
 public:
  static constexpr float CELL = 4.0f;  // world units; a worker's reach and a tree fit in one or four
  // The cells a box covers, counted from the world origin. A wide box (one spanning a large part
  // of the map, or one that is not finite) is filed apart and met by every query.
  struct Span {
    int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
    bool wide = false;
    bool operator==(const Span&) const = default;
  };

  static Span SpanOf(const glm::vec3& min, const glm::vec3& max);
  // Ids are small indices the caller hands out; each is filed once.
  void Insert(int id, const Span& span);
  void Remove(int id);
  void Move(int id, const Span& span);
  // Every id filed under a cell of the span, once per cell it shares with it, then every wide id.
  // A wide span is the caller's to answer: it meets everything.
  template <class F>
  void ForEachNear(const Span& span, F&& visit) const {
    if (!span.wide && !cells_.empty()) {
      const int x0 = Column(span.x0), x1 = Column(span.x1), z0 = Row(span.z0), z1 = Row(span.z1);
      for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x)
          for (int id : cells_[Index(x, z)]) visit(id);
    }
    for (int id : wide_) visit(id);
  }

 private:
  static constexpr int MAX_SIDE = 512;  // cells along each axis at most
  int Column(int x) const { return std::clamp(x - originX_, 0, columns_ - 1); }
  int Row(int z) const { return std::clamp(z - originZ_, 0, rows_ - 1); }
  std::size_t Index(int column, int row) const {
    return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) + static_cast<std::size_t>(column);
  }
  bool Covers(const Span& span) const;
  void GrowFor(const Span& span);
  void File(int id, const Span& span);
  void Unfile(int id, const Span& span);

  int originX_ = 0, originZ_ = 0, columns_ = 0, rows_ = 0;
  std::vector<std::vector<int>> cells_;
  std::vector<int> wide_;
  struct Filed {
    Span span;
    bool filed = false;
  };
  std::vector<Filed> filed_;  // by id
};

}  // namespace thornveil::engine
