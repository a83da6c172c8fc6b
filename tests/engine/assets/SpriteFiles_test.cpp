#include "engine/assets/SpriteFiles.hpp"

#include <gtest/gtest.h>

#include "engine/assets/ArtSource.hpp"
#include "engine/storage/Storage.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

void Touch(const std::filesystem::path& file) {
  std::filesystem::create_directories(file.parent_path());
  Storage::Write(file, "png");
}

// The rasterised art shadows the committed placeholder of the same key; an atlas keeps two
// pictures of one name apart; a bare name finds its first key; frames sit two folders down.
TEST(SpriteFiles, AKeyFindsTheFileItsArtOrPlaceholderIsIn) {
  testing::TempFolder root;
  auto art = root.Path() / "art", placeholders = root.Path() / "sprites";
  Touch(art / "nodes/bush_p0_s0.png");
  Touch(art / "units/anim_worker_miner/Walk_0.png");
  Touch(placeholders / "nodes/bush_p0_s0.png");
  Touch(placeholders / "nodes_w2/bush_p0_s0.png");
  Touch(placeholders / "loading.png");
  Touch(placeholders / "icons/notes.txt");
  SpriteFiles files;
  EXPECT_EQ(files.AddFolder(art, true), 2);
  EXPECT_EQ(files.AddFolder(placeholders, false), 2);  // its nodes/bush_p0_s0 is shadowed
  EXPECT_EQ(files.AddFolder(root.Path() / "missing", false), 0);
  struct Case {
    const char* atlas;
    const char* key;
    std::filesystem::path file;  // empty: no picture
    bool art;
  };
  const Case cases[] = {
      {"nodes", "bush_p0_s0", art / "nodes/bush_p0_s0.png", true},
      {"nodes_w2", "bush_p0_s0", placeholders / "nodes_w2/bush_p0_s0.png", false},
      {"nodes_w3", "bush_p0_s0", {}, false},
      {"", "bush_p0_s0", art / "nodes/bush_p0_s0.png", true},
      {"", "nodes_w2/bush_p0_s0", placeholders / "nodes_w2/bush_p0_s0.png", false},
      {"", "units/anim_worker_miner/Walk_0", art / "units/anim_worker_miner/Walk_0.png", true},
      {"", "loading", placeholders / "loading.png", false},
      {"", "unit_worker", {}, false},
      {"icons", "notes", {}, false},
      {"", "", {}, false},
  };
  for (const Case& c : cases) {
    const SpriteFiles::Picture* p = files.Find(c.atlas, c.key);
    if (c.file.empty()) {
      EXPECT_EQ(p, nullptr) << c.atlas << "/" << c.key;
      continue;
    }
    ASSERT_NE(p, nullptr) << c.atlas << "/" << c.key;
    EXPECT_EQ(p->file, c.file);
    EXPECT_EQ(p->art, c.art) << c.atlas << "/" << c.key;
  }
}

// A picture's insets come from the sidecar beside it; one that does not read leaves the picture
// scaling whole, as does having none.
TEST(SpriteFiles, APictureCarriesTheInsetsWrittenBesideIt) {
  testing::TempFolder root;
  auto art = root.Path() / "art";
  Touch(art / "ui/panel_window.png");
  Storage::Write(art / "ui/panel_window.slice", ArtSource::SliceText({24, 20, 24, 28}, 2.0f));
  Touch(art / "ui/button_green.png");
  Storage::Write(art / "ui/button_green.slice", "-4 0 4 0 1");
  Touch(art / "ui/bar.png");
  SpriteFiles files;
  EXPECT_EQ(files.AddFolder(art, true), 3);
  const SpriteFiles::Picture* window = files.Find("ui", "panel_window");
  ASSERT_TRUE(window);
  EXPECT_EQ(window->slice, (SliceInsets{24, 20, 24, 28}));
  EXPECT_FLOAT_EQ(window->pixelsPerUnit, 2.0f);
  for (const char* plain : {"button_green", "bar"}) {
    ASSERT_TRUE(files.Find("ui", plain)) << plain;
    EXPECT_TRUE(files.Find("ui", plain)->slice.Empty()) << plain;
  }
  SliceInsets insets;
  float pixelsPerUnit = 1.0f;
  for (const char* bad : {"", "1 2 3 4", "1 2 3 4 0", "1 2 x 4 1", "1 2 3 4 5 6"})
    EXPECT_FALSE(ArtSource::ReadSliceText(bad, insets, pixelsPerUnit)) << bad;
}

}  // namespace
}  // namespace thornveil::engine
