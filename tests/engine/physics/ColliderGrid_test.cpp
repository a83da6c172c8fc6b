#include "engine/physics/ColliderGrid.hpp"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace thornveil::engine {
namespace {

using Span = ColliderGrid::Span;

std::set<int> Near(const ColliderGrid& grid, const Span& span) {
  std::set<int> met;
  grid.ForEachNear(span, [&](int id) { met.insert(id); });
  return met;
}

bool Meets(const ColliderGrid& grid, const Span& span, int id) { return Near(grid, span).count(id) != 0; }

Span Of(glm::vec3 min, glm::vec3 max) { return ColliderGrid::SpanOf(min, max); }

// Boxes filed far apart in turn make the table grow several times and past its largest size; every
// box must still be met by a query over it, by one over a box that shares a cell with it, and never
// where it left.
TEST(ColliderGridTest, AQueryMeetsEveryBoxSharingACellWhereverAndWheneverItWasFiled) {
  ColliderGrid grid;
  const Span spans[] = {
      Of({0, 0, 0}, {1, 1, 1}),
      Of({3.9f, 0, 0}, {4.1f, 1, 1}),          // across a cell border
      Of({4.05f, 0, 0.5f}, {5, 1, 0.9f}),      // shares the far cell only
      Of({300, 0, 300}, {301, 1, 301}),        // the table grows
      Of({-9000, 0, -20}, {-8999, 1, -19}),    // past the largest table: an outer cell takes it
      Of({-1000, 0, -1000}, {1000, 1, 1000}),  // over most of a map
      Of({0, 0, 0}, {NAN, 1, 1}),              // not finite
  };
  EXPECT_TRUE(spans[5].wide);
  EXPECT_TRUE(spans[6].wide);
  EXPECT_FALSE(spans[3].wide);
  for (int id = 0; id < 7; ++id) grid.Insert(id, spans[id]);
  for (int id = 0; id < 5; ++id) {
    SCOPED_TRACE(id);
    EXPECT_TRUE(Meets(grid, spans[id], id));
    EXPECT_TRUE(Meets(grid, spans[id], 5));
    EXPECT_TRUE(Meets(grid, spans[id], 6));
  }
  EXPECT_TRUE(Meets(grid, spans[1], 0));
  EXPECT_TRUE(Meets(grid, spans[1], 2));
  EXPECT_FALSE(Meets(grid, spans[0], 2));
  EXPECT_FALSE(Meets(grid, spans[0], 3));
  EXPECT_FALSE(Meets(grid, spans[3], 0));

  // Moved within its cells, moved away, moved past the table, taken out.
  const Span stays = Of({0.2f, 0, 0.2f}, {0.9f, 1, 0.9f}), away = Of({200, 0, -200}, {201, 1, -199}),
             beyond = Of({0, 0, 9000}, {1, 1, 9001});
  grid.Move(0, stays);
  EXPECT_TRUE(Meets(grid, spans[1], 0));
  grid.Move(0, away);
  EXPECT_FALSE(Meets(grid, spans[1], 0));
  EXPECT_TRUE(Meets(grid, away, 0));
  grid.Move(3, beyond);
  EXPECT_TRUE(Meets(grid, beyond, 3));
  EXPECT_FALSE(Meets(grid, spans[3], 3));
  grid.Move(5, spans[0]);  // no longer wide
  EXPECT_TRUE(Meets(grid, spans[0], 5));
  EXPECT_FALSE(Meets(grid, spans[3], 5));
  grid.Remove(6);
  grid.Remove(2);
  EXPECT_FALSE(Meets(grid, spans[1], 2));
  EXPECT_FALSE(Meets(grid, spans[0], 6));
}

}  // namespace
}  // namespace thornveil::engine
