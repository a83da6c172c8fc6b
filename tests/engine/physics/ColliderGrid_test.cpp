#include "engine/physics/ColliderGrid.hpp"

#include <gtest/gtest.h>

#include <map>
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

// A query names each id it meets once however many cells the two share, wherever the table
// clamped them: the query's cells and the id's are both counted, so every filing is visited and
// exactly one of each id's is marked once.
TEST(ColliderGridTest, AQueryNamesEachIdItMeetsOnceHoweverManyCellsTheyShare) {
  struct Case {
    const char* name;
    Span filed, query;
  };
  const Case cases[] = {
      {"the same cells", Of({0, 0, 0}, {15, 1, 15}), Of({0, 0, 0}, {15, 1, 15})},
      {"overlapping corners", Of({-7, 0, -7}, {9, 1, 9}), Of({1, 0, 1}, {17, 1, 17})},
      {"a cross", Of({-20, 0, -1}, {20, 1, 1}), Of({-1, 0, -20}, {1, 1, 20})},
      {"one inside the other", Of({-30, 0, -30}, {30, 1, 30}), Of({2, 0, 2}, {9, 1, 5})},
      {"both past the largest table", Of({9000, 0, 0}, {9100, 1, 8}), Of({9050, 0, 4}, {9060, 1, 12})},
      {"apart, both past the table's edge", Of({9000, 0, 0}, {9001, 1, 1}), Of({12000, 0, 0}, {12010, 1, 1})},
      {"both past the table's corner", Of({-9100, 0, -9100}, {-9000, 1, -9000}),
       Of({-9050, 0, -9050}, {-8990, 1, -8980})},
      {"across the table's edge", Of({1800, 0, -3}, {2400, 1, 3}), Of({2300, 0, -9}, {2500, 1, 1})},
      {"across the table's far row", Of({-3, 0, 1800}, {3, 1, 2400}), Of({-9, 0, 2300}, {1, 1, 2500})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Filed before and after the table grows past its largest size towards both sides.
    for (bool grownFirst : {false, true}) {
      ColliderGrid grid;
      grid.Insert(0, Of({0, 0, 0}, {1, 1, 1}));
      if (grownFirst) grid.Insert(1, Of({-9000, 0, -9000}, {-8999, 1, -8999}));
      grid.Insert(2, c.filed);
      if (!grownFirst) grid.Insert(1, Of({-9000, 0, -9000}, {-8999, 1, -8999}));
      grid.Insert(3, Of({0, 0, 0}, {NAN, 1, 1}));  // wide
      std::map<int, int> filings, once;
      grid.ForEachFiledNear(c.query, [&](const ColliderGrid::Entry& e, bool first) {
        ++filings[e.id];
        once[e.id] += first ? 1 : 0;
      });
      std::map<int, int> named;
      grid.ForEachNear(c.query, [&](int id) { ++named[id]; });
      for (const auto& [id, count] : filings) {
        SCOPED_TRACE(id);
        EXPECT_EQ(once[id], 1);
        EXPECT_EQ(named[id], 1);
      }
      EXPECT_EQ(named.size(), filings.size());
      EXPECT_EQ(once.count(2), 1u);
      EXPECT_EQ(once.count(3), 1u);
    }
  }
}

// Each filing carries what the caller's filters read of the id as last given: moved inside its
// cells, across them, to wide and back, past the table's edge, and while the table grows for
// another box, a query never reads an older key.
TEST(ColliderGridTest, EveryFilingCarriesTheKeyLastGiven) {
  ColliderGrid grid;
  grid.Insert(0, Of({0, 0, 0}, {1, 1, 1}), {});
  grid.Insert(1, Of({-2, 0, -2}, {9, 1, 9}), {});
  const Span moves[] = {
      Of({0.5f, 0, 0.5f}, {1.5f, 1, 1.5f}),    // the same cells
      Of({0.5f, 0, 0.5f}, {1.5f, 1, 1.5f}),    // the same span
      Of({3, 0, 3}, {13, 1, 6}),               // across cells
      Of({-1000, 0, -1000}, {1000, 1, 1000}),  // wide
      Of({-1100, 0, -1000}, {1000, 1, 1000}),  // still wide
      Of({2, 0, 2}, {3, 1, 3}),                // back among the others
      Of({9000, 0, 2}, {9001, 1, 3}),          // past the table
  };
  float stamp = 0.0f;
  for (const Span& span : moves) {
    SCOPED_TRACE(stamp);
    stamp += 1.0f;
    const ColliderGrid::Key key{
        stamp, -stamp, 3 * stamp, stamp + 1, 2 * stamp, 4 * stamp, 1u << static_cast<int>(stamp), 7, true};
    grid.Move(0, span, key);
    grid.Insert(2 + static_cast<int>(stamp), Of({-400 * stamp, 0, 0}, {-400 * stamp, 1, 1}), {});  // grows the table
    int seen = 0;
    grid.ForEachFiledNear(span.wide ? Of({0, 0, 0}, {1, 1, 1}) : span, [&](const ColliderGrid::Entry& e, bool) {
      if (e.id != 0) return;
      ++seen;
      EXPECT_TRUE(e.key == key);
    });
    EXPECT_GT(seen, 0);
  }
}

}  // namespace
}  // namespace thornveil::engine
