#include "engine/ui/NineSlice.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace thornveil::engine {
namespace {

using Piece = NineSlice::Piece;

float Area(const std::vector<Piece>& pieces, bool src) {
  float a = 0.0f;
  for (auto& p : pieces) a += src ? p.src.width * p.src.height : p.dst.width * p.dst.height;
  return a;
}

// Each case: a picture, its insets, the rectangle and border scale it is drawn with, and what the
// corners come to. The pieces must tile the rectangle and the picture exactly, whatever the size.
TEST(NineSliceTest, CornersKeepTheirSizeAndThePiecesTileTheRectangle) {
  struct Case {
    std::string name;
    float w, h;
    SliceInsets insets;
    Rect dst;
    float scale;
    std::size_t pieces;
    Rect topLeft, bottomRight;  // the first and last piece's screen rectangle
    bool wholePicture;          // false where the stretched middle shrank to nothing
  };
  const Case cases[] = {
      {"no insets: one piece", 100, 50, {}, {10, 5, 300, 60}, 1.0f, 1, {10, 5, 300, 60}, {10, 5, 300, 60}, true},
      {"wide button: corners unstretched",
       100,
       50,
       {20, 20, 20, 20},
       {10, 5, 300, 60},
       1.0f,
       9,
       {10, 5, 20, 20},
       {290, 45, 20, 20},
       true},
      {"borders drawn at twice the picture's pixels",
       100,
       50,
       {20, 10, 20, 10},
       {0, 0, 400, 100},
       2.0f,
       9,
       {0, 0, 40, 20},
       {360, 80, 40, 20},
       true},
      {"too narrow: every border shrinks by one factor",
       100,
       100,
       {20, 20, 20, 20},
       {0, 0, 30, 100},
       1.0f,
       6,
       {0, 0, 15, 15},
       {15, 85, 15, 15},
       false},
      {"uneven insets shrink together",
       100,
       100,
       {30, 10, 10, 10},
       {0, 0, 20, 200},
       1.0f,
       6,
       {0, 0, 15, 5},
       {15, 195, 5, 5},
       false},
      {"only side borders: three columns",
       90,
       30,
       {30, 0, 30, 0},
       {0, 0, 600, 30},
       1.0f,
       3,
       {0, 0, 30, 30},
       {570, 0, 30, 30},
       true},
  };
  for (const Case& c : cases) {
    auto pieces = NineSlice::Pieces(c.w, c.h, c.insets, c.dst, c.scale);
    ASSERT_EQ(pieces.size(), c.pieces) << c.name;
    EXPECT_EQ(pieces.front().dst, c.topLeft) << c.name;
    EXPECT_EQ(pieces.back().dst, c.bottomRight) << c.name;
    EXPECT_FLOAT_EQ(Area(pieces, false), c.dst.width * c.dst.height) << c.name;
    if (c.wholePicture) {
      EXPECT_FLOAT_EQ(Area(pieces, true), c.w * c.h) << c.name;
    }
    for (auto& p : pieces) {
      EXPECT_GE(p.dst.x, c.dst.x) << c.name;
      EXPECT_LE(p.dst.x + p.dst.width, c.dst.x + c.dst.width + 1e-4f) << c.name;
    }
  }
}

// A corner piece shows exactly the corner of the picture: nothing of the edge bleeds in.
TEST(NineSliceTest, CornerPiecesTakeThePicturesCorners) {
  auto pieces = NineSlice::Pieces(120, 80, {24, 16, 12, 8}, {0, 0, 500, 300}, 1.0f);
  ASSERT_EQ(pieces.size(), 9u);
  EXPECT_EQ(pieces[0].src, (Rect{0, 0, 24, 16}));
  EXPECT_EQ(pieces[2].src, (Rect{108, 0, 12, 16}));
  EXPECT_EQ(pieces[4].src, (Rect{24, 16, 84, 56}));
  EXPECT_EQ(pieces[8].src, (Rect{108, 72, 12, 8}));
  EXPECT_EQ(pieces[4].dst, (Rect{24, 16, 464, 276}));
}

TEST(NineSliceTest, NothingToDrawGivesNoPieces) {
  EXPECT_TRUE(NineSlice::Pieces(0, 50, {10, 10, 10, 10}, {0, 0, 100, 100}, 1.0f).empty());
  EXPECT_TRUE(NineSlice::Pieces(50, 50, {10, 10, 10, 10}, {0, 0, 0, 100}, 1.0f).empty());
}

// A gauge filled to 40 % keeps its left cap whole and cuts the stretched middle, the picture part
// shrinking with it; the right cap is gone.
TEST(NineSliceTest, ClippingToAFillCutsPiecesInProportion) {
  auto pieces = NineSlice::Pieces(60, 20, {10, 0, 10, 0}, {0, 0, 200, 20}, 1.0f);
  ASSERT_EQ(pieces.size(), 3u);
  auto cut = NineSlice::Clip(pieces, {0, 0, 80, 20});
  ASSERT_EQ(cut.size(), 2u);
  EXPECT_EQ(cut[0], pieces[0]);
  EXPECT_EQ(cut[1].dst, (Rect{10, 0, 70, 20}));
  EXPECT_FLOAT_EQ(cut[1].src.x, 10.0f);
  EXPECT_FLOAT_EQ(cut[1].src.width, 40.0f * 70.0f / 180.0f);
  // From the bottom up (a vertical gauge) and off the screen's edge alike.
  auto rising = NineSlice::Clip(NineSlice::Pieces(20, 60, {0, 10, 0, 10}, {0, 0, 20, 200}, 1.0f), {0, 150, 20, 50});
  ASSERT_EQ(rising.size(), 2u);
  EXPECT_EQ(rising[0].dst, (Rect{0, 150, 20, 40}));
  EXPECT_FLOAT_EQ(rising[0].src.y + rising[0].src.height, 50.0f);
  EXPECT_EQ(rising[1].src, (Rect{0, 50, 20, 10}));
  EXPECT_TRUE(NineSlice::Clip(pieces, {300, 0, 50, 20}).empty());
}

}  // namespace
}  // namespace thornveil::engine
