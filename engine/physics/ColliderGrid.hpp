#pragma once
// The trigger pass's cells over the ground (x and z): every collider's world box is filed under
// the cells it covers, so a collider that moved meets the few that share a cell with it instead of
// every collider of the world. The cells are one flat table that grows to cover the boxes filed;
// past its largest size the outer cells take everything beyond them, which only costs time.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/Layers.hpp"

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

  // What a query's first filters read of an id, kept with each filing of it so that the many ids
  // of a crowded cell are turned away without loading anything of theirs: its box and layers and
  // whether it is a trigger. A crowd's boxes mostly overlap on the ground, not in height.
  struct Key {
    float minX = 0.0f, minY = 0.0f, minZ = 0.0f, maxX = 0.0f, maxY = 0.0f, maxZ = 0.0f;
    LayerMask layer = 0, meets = 0;
    bool trigger = false;
    bool operator==(const Key&) const = default;
  };
  // An id under a cell, with the first column and row of its span as filed (both clamped).
  struct Entry {
    int id = 0;
    std::int16_t column = 0, row = 0;
    Key key;
  };

  static Span SpanOf(const glm::vec3& min, const glm::vec3& max);
  // Ids are small indices the caller hands out; each is filed once.
  void Insert(int id, const Span& span, const Key& key);
  void Insert(int id, const Span& span);  // with an empty key, for a caller that filters nothing
  void Remove(int id);
  void Move(int id, const Span& span, const Key& key);
  void Move(int id, const Span& span);
  // Every id filed under a cell of the span, once, then every wide id. A wide span is the caller's
  // to answer: it meets everything.
  template <class F>
  void ForEachNear(const Span& span, F&& visit) const {
    ForEachFiledNear(span, [&](const Entry& e, bool once) {
      if (once) visit(e.id);
    });
  }
  // Every filing of an id under a cell of the span, then every wide id: `once` is true for
  // exactly one of each id's filings (the first cell the two spans share, as clamped to the
  // table), so a caller may fold it into its own filters instead of asking it first.
  template <class F>
  void ForEachFiledNear(const Span& span, F&& visit) const {
    if (!span.wide && !cells_.empty()) {
      const int x0 = Column(span.x0), x1 = Column(span.x1), z0 = Row(span.z0), z1 = Row(span.z1);
      for (int z = z0; z <= z1; ++z)
        for (int x = x0; x <= x1; ++x)
          for (const Entry& e : cells_[Index(x, z)])
            visit(e, ((x == x0) | (x == e.column)) & ((z == z0) | (z == e.row)));
    }
    for (const Entry& e : wide_) visit(e, true);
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
  void File(int id, const Span& span, const Key& key);
  void Unfile(int id, const Span& span);
  void Rekey(int id, const Span& span, const Key& key);

  int originX_ = 0, originZ_ = 0, columns_ = 0, rows_ = 0;
  static_assert(MAX_SIDE <= 32767, "a column or row fits an entry");
  std::vector<std::vector<Entry>> cells_;
  std::vector<Entry> wide_;
  struct Filed {
    Span span;
    Key key;
    bool filed = false;
  };
  std::vector<Filed> filed_;  // by id
};

}  // namespace thornveil::engine
