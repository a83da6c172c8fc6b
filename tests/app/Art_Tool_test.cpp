// The art rasteriser the build runs over assets/art: a picture per pic_ group, and a malformed
// file fails the run with the file named.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/ArtSource.hpp"
#include "engine/storage/Storage.hpp"
#include "tests/support/Run_Process.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

const std::string ART = std::string(TEST_FIXTURES_DIR) + "/art";

testing::ProcessRun RunTool(const std::vector<std::string>& args, const std::filesystem::path& scratch) {
  std::vector<std::string> all{std::string(TEST_BIN_DIR) + "/thornveil-art"};
  all.insert(all.end(), args.begin(), args.end());
  return testing::RunProcess(all, scratch);
}

TEST(ArtTool, AMalformedSvgFailsTheRunNamingTheFile) {
  testing::TempFolder scratch;
  const auto out = scratch.Path() / "sprites", stamp = scratch.Path() / "stamps/bad_art.svg.stamp";
  auto run = RunTool({"--art", ART, "--out", out.string(), "--stamp", stamp.string(), ART + "/broken/bad_art.svg"},
                     scratch.Path());
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("thornveil-art: " + ART + "/broken/bad_art.svg: "), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(out / "broken/bad_art.png"));
  EXPECT_FALSE(std::filesystem::exists(stamp));  // the build runs it again until it is mended

  // Crossed tags balance, so only the rasteriser's own parse finds them.
  auto crossed = RunTool({"--art", ART, "--out", out.string(), ART + "/broken/crossed_tags.svg"}, scratch.Path());
  EXPECT_EQ(crossed.exitCode, 1);
  EXPECT_NE(crossed.err.find("thornveil-art: " + ART + "/broken/crossed_tags.svg: does not rasterise"),
            std::string::npos)
      << crossed.err;
  EXPECT_FALSE(std::filesystem::exists(out / "broken/crossed_tags.png"));
}

TEST(ArtTool, EachPictureOfAFileBecomesItsSpriteAndTheStampIsWritten) {
  testing::TempFolder scratch;
  const auto out = scratch.Path() / "sprites", stamp = scratch.Path() / "stamps/anim_sample.svg.stamp";
  // A frame the file once drew and no longer does.
  std::filesystem::create_directories(out / "units/anim_sample");
  engine::Storage::Write(out / "units/anim_sample/Walk_2.png", "old");
  auto run = RunTool({"--art", ART, "--out", out.string(), "--stamp", stamp.string(), ART + "/units/anim_sample.svg"},
                     scratch.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(std::filesystem::exists(out / "units/anim_sample/Walk_0.png"));
  EXPECT_TRUE(std::filesystem::exists(out / "units/anim_sample/Walk_1.png"));
  EXPECT_TRUE(std::filesystem::exists(stamp));
  // Only the pictures remain: the copies with the other frame hidden and the dropped frame are gone.
  int files = 0;
  for (auto& e : std::filesystem::directory_iterator(out / "units/anim_sample")) files += e.is_regular_file();
  EXPECT_EQ(files, 2);
}

// A picture that stretches gets its insets, in its pixels, beside it; one that no longer stretches
// loses the insets it once had.
TEST(ArtTool, APictureWithBorderInsetsGetsThemBesideIt) {
  testing::TempFolder scratch;
  const auto out = scratch.Path() / "sprites";
  std::filesystem::create_directories(out / "ui");
  engine::Storage::Write(out / "ui/plain.slice", engine::ArtSource::SliceText({1, 1, 1, 1}, 1.0f));
  auto run = RunTool({"--art", ART, "--out", out.string(), ART + "/ui/sample.family.svg"}, scratch.Path());
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(std::filesystem::exists(out / "ui/framed.png"));
  EXPECT_TRUE(std::filesystem::exists(out / "ui/plain.png"));
  EXPECT_FALSE(std::filesystem::exists(out / "ui/plain.slice"));
  auto text = engine::Storage::Read(out / "ui/framed.slice");
  ASSERT_TRUE(text);
  engine::SliceInsets insets;
  float pixelsPerUnit = 0.0f;
  ASSERT_TRUE(engine::ArtSource::ReadSliceText(*text, insets, pixelsPerUnit)) << *text;
  EXPECT_EQ(insets, (engine::SliceInsets{12, 8, 12, 8}));
  EXPECT_FLOAT_EQ(pixelsPerUnit, 2.0f);
}

TEST(ArtTool, AMissingRasteriserOrAWrongCallFails) {
  testing::TempFolder scratch;
  const auto out = scratch.Path() / "sprites";
  auto missing = RunTool(
      {"--art", ART, "--out", out.string(), "--rsvg", "no-such-rasteriser-here", ART + "/units/anim_sample.svg"},
      scratch.Path());
  EXPECT_EQ(missing.exitCode, 1);
  EXPECT_NE(missing.err.find("anim_sample.svg: cannot run no-such-rasteriser-here"), std::string::npos) << missing.err;
  EXPECT_EQ(RunTool({"--out", out.string(), ART + "/units/anim_sample.svg"}, scratch.Path()).exitCode, 2);
  EXPECT_EQ(RunTool({"--art", ART, "--out", out.string(), "--bogus"}, scratch.Path()).exitCode, 2);
}

}  // namespace
}  // namespace thornveil
