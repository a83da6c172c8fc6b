#include "engine/physics/ColliderGrid.hpp"

#include <cmath>

namespace thornveil::engine {

namespace {

// A box over more cells than this is met by every query instead of filed under each: the fog
// tiles cover a few dozen, a box over a whole map would fill thousands.
constexpr long WIDE_CELLS = 1024;
constexpr float FAR = 1.0e7f;  // world units past which a box counts as wide
// The cell is a power of two, so this multiplication divides exactly.
constexpr float PER_CELL = 1.0f / ColliderGrid::CELL;

// Rounds down without a library call (every moving collider asks each frame); the boxes counted
// here lie well inside an int's range.
int Floor(float v) {
  const int i = static_cast<int>(v);
  return v < static_cast<float>(i) ? i - 1 : i;
}

void Erase(std::vector<int>& ids, int id) {
  for (std::size_t i = 0; i < ids.size(); ++i)
    if (ids[i] == id) {
      ids[i] = ids.back();
      ids.pop_back();
      return;
    }
}

// One axis of the table: the union of what it holds and what it must hold, with room to spare so
// that a world filled box by box regrows only a few times, and never longer than `most`. Past that
// it keeps what it covers and reaches towards the new box as far as it may: a far-off box lands in
// an outer cell rather than the crowded middle losing its cells.
void Widen(int& origin, int& length, int from, int to, int most) {
  if (length > 0 && from >= origin && to < origin + length) return;
  const int lo = length > 0 ? std::min(from, origin) : from;
  const int hi = length > 0 ? std::max(to, origin + length - 1) : to;
  const int spare = std::max(16, (hi - lo + 1) / 2);
  if (static_cast<long>(hi - lo + 1) + 2L * spare <= most) {
    origin = lo - spare;
    length = hi - lo + 1 + 2 * spare;
    return;
  }
  if (length == 0) {
    origin = lo;
    length = std::min(hi - lo + 1, most);
    return;
  }
  int room = most - length;
  if (lo < origin) {
    const int reach = std::min(origin - lo, room);
    origin -= reach;
    length += reach;
    room -= reach;
  }
  if (hi > origin + length - 1) length += std::min(hi - (origin + length - 1), room);
}

}  // namespace

ColliderGrid::Span ColliderGrid::SpanOf(const glm::vec3& min, const glm::vec3& max) {
  Span s;
  const bool finite = std::fabs(min.x) < FAR && std::fabs(min.z) < FAR && std::fabs(max.x) < FAR &&
                      std::fabs(max.z) < FAR && min.x <= max.x && min.z <= max.z;
  if (!finite) {
    s.wide = true;
    return s;
  }
  s.x0 = Floor(min.x * PER_CELL);
  s.z0 = Floor(min.z * PER_CELL);
  s.x1 = Floor(max.x * PER_CELL);
  s.z1 = Floor(max.z * PER_CELL);
  s.wide = static_cast<long>(s.x1 - s.x0 + 1) * static_cast<long>(s.z1 - s.z0 + 1) > WIDE_CELLS;
  return s;
}

bool ColliderGrid::Covers(const Span& s) const {
  return columns_ > 0 && s.x0 >= originX_ && s.x1 < originX_ + columns_ && s.z0 >= originZ_ && s.z1 < originZ_ + rows_;
}

void ColliderGrid::GrowFor(const Span& s) {
  int originX = originX_, columns = columns_, originZ = originZ_, rows = rows_;
  Widen(originX, columns, s.x0, s.x1, MAX_SIDE);
  Widen(originZ, rows, s.z0, s.z1, MAX_SIDE);
  if (originX == originX_ && columns == columns_ && originZ == originZ_ && rows == rows_) return;
  originX_ = originX;
  columns_ = columns;
  originZ_ = originZ;
  rows_ = rows;
  cells_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), {});
  for (std::size_t id = 0; id < filed_.size(); ++id)
    if (filed_[id].filed && !filed_[id].span.wide) File(static_cast<int>(id), filed_[id].span);
}

void ColliderGrid::File(int id, const Span& s) {
  const int x0 = Column(s.x0), x1 = Column(s.x1), z0 = Row(s.z0), z1 = Row(s.z1);
  for (int z = z0; z <= z1; ++z)
    for (int x = x0; x <= x1; ++x) cells_[Index(x, z)].push_back(id);
}

void ColliderGrid::Unfile(int id, const Span& s) {
  const int x0 = Column(s.x0), x1 = Column(s.x1), z0 = Row(s.z0), z1 = Row(s.z1);
  for (int z = z0; z <= z1; ++z)
    for (int x = x0; x <= x1; ++x) Erase(cells_[Index(x, z)], id);
}

void ColliderGrid::Insert(int id, const Span& s) {
  const auto slot = static_cast<std::size_t>(id);
  if (slot >= filed_.size()) filed_.resize(slot + 1);
  if (!s.wide && !Covers(s)) GrowFor(s);  // before this id counts as filed: growing files them all again
  filed_[slot] = {s, true};
  if (s.wide)
    wide_.push_back(id);
  else
    File(id, s);
}

void ColliderGrid::Remove(int id) {
  const auto slot = static_cast<std::size_t>(id);
  if (slot >= filed_.size() || !filed_[slot].filed) return;
  Filed& f = filed_[slot];
  if (f.span.wide)
    Erase(wide_, id);
  else
    Unfile(id, f.span);
  f.filed = false;
}

void ColliderGrid::Move(int id, const Span& s) {
  const auto slot = static_cast<std::size_t>(id);
  if (slot < filed_.size() && filed_[slot].filed && !s.wide && !filed_[slot].span.wide && Covers(s)) {
    const Span old = filed_[slot].span;
    filed_[slot].span = s;
    // Most moves stay inside the same cells.
    if (Column(old.x0) == Column(s.x0) && Column(old.x1) == Column(s.x1) && Row(old.z0) == Row(s.z0) &&
        Row(old.z1) == Row(s.z1))
      return;
    Unfile(id, old);
    File(id, s);
    return;
  }
  Remove(id);
  Insert(id, s);
}

}  // namespace thornveil::engine
