/*
 * Checks how ArtSource turns SVG text into keyed pictures, scales border insets to pixels and
 * refuses files with a reason. The fixture writes SVG under a temporary root; Scan then walks all
 * of that root, while Read takes a single file and needs the root as well. ShowingOnly touches no
 * file and works on the text alone. A refusal comes back as a message in error together with an
 * empty picture list, so the refusal tests check both.
 */
#include "engine/assets/ArtSource.hpp"

#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "engine/storage/Storage.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::engine {
namespace {

// Kept apart from Svg so that a case can leave the root element unclosed. Size and viewBox are
// equal, so one unit is one pixel.
const std::string ROOT_OPEN =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128" viewBox="0 0 128 128">)svg";

std::string Svg(const std::string& body) { return ROOT_OPEN + body + "</svg>\n"; }

// The gradient and the ellipse stand outside the pic_ groups, which makes them shared by both
// frames. The second frame already has a display attribute and the first has none, so hiding has
// to handle both forms.
const std::string TWO_FRAMES = Svg(R"svg(<defs><linearGradient id="g"/></defs>
<ellipse cx="64" cy="118" rx="30" ry="6" opacity="0.22"/>
<g id="pic_Walk_0"><rect x="1" y="1" width="9" height="9" fill="url(#g)"/></g>
<g id="pic_Walk_1" display="inline"><rect x="2" y="2" width="9" height="9"/></g>)svg");

class ArtSourceTest : public ::testing::Test {
 protected:
  // Parent folders are made first because rel may name subfolders. Writing the same rel again
  // replaces the text, which the loops over bad files rely on.
  std::filesystem::path Write(const std::string& rel, const std::string& text) {
    auto file = root_.Path() / rel;
    std::filesystem::create_directories(file.parent_path());
    Storage::Write(file, text);
    return file;
  }
  testing::TempFolder root_;
};

TEST_F(ArtSourceTest, EachFileMakesTheKeysOfItsPictures) {
  Write("nodes/bush_p0_s0.svg", Svg(R"svg(<circle cx="5" cy="5" r="4"/>)svg"));
  // In a .family file the file name drops out of the key: folder icons and group pic_icon_bean
  // give icons/icon_bean.
  Write("icons/resources.family.svg", Svg(R"svg(<g id="pic_icon_bean"/><g id="pic_icon_wood"></g>)svg"));
  // Without .family the file name stays as a level of the key, so pic_Walk_0 becomes
  // units/anim_worker_miner/Walk_0.
  Write("units/anim_worker_miner.svg", TWO_FRAMES);
  // A pic_ group below the top level is part of a picture, not one of its own.
  Write("sites/house_1_l1_b1.svg", Svg(R"svg(<g><g id="pic_inner"/></g>)svg"));
  std::vector<std::string> keys, groups;
  for (auto& f : ArtSource::Scan(root_.Path())) {
    EXPECT_EQ(f.error, "") << f.path;
    for (auto& p : f.pictures) {
      keys.push_back(p.key);
      groups.push_back(p.group);
    }
  }
  // The comparison also pins the order: files come sorted by path, not in the order written above,
  // and pictures follow their order within the file.
  EXPECT_EQ(keys,
            (std::vector<std::string>{"icons/icon_bean", "icons/icon_wood", "nodes/bush_p0_s0", "sites/house_1_l1_b1",
                                      "units/anim_worker_miner/Walk_0", "units/anim_worker_miner/Walk_1"}));
  // An empty group marks a picture that is the whole file, with no group to single out.
  EXPECT_EQ(groups, (std::vector<std::string>{"pic_icon_bean", "pic_icon_wood", "", "", "pic_Walk_0", "pic_Walk_1"}));
  EXPECT_TRUE(ArtSource::Scan(root_.Path() / "none").empty());
}

TEST_F(ArtSourceTest, APictureIsDrawnWithEveryOtherPictureHidden) {
  std::string only1 = ArtSource::ShowingOnly(TWO_FRAMES, "pic_Walk_1");
  // Walk_0 had no display attribute, so one is inserted ahead of its id.
  EXPECT_NE(only1.find(R"svg(<g display="none" id="pic_Walk_0">)svg"), std::string::npos) << only1;
  EXPECT_NE(only1.find(R"svg(<g id="pic_Walk_1" display="inline">)svg"), std::string::npos) << only1;
  std::string only0 = ArtSource::ShowingOnly(TWO_FRAMES, "pic_Walk_0");
  EXPECT_NE(only0.find(R"svg(<g id="pic_Walk_0">)svg"), std::string::npos) << only0;
  // Here the existing inline value is replaced in place; a second display attribute on one element
  // would not be well-formed XML.
  EXPECT_NE(only0.find(R"svg(<g id="pic_Walk_1" display="none">)svg"), std::string::npos) << only0;
  // The shared shadow and definitions stay in every picture.
  EXPECT_NE(only0.find("<ellipse"), std::string::npos);
  EXPECT_NE(only0.find("<linearGradient"), std::string::npos);
}

TEST_F(ArtSourceTest, AFileThatIsNotPlainAndSelfContainedIsRefusedWithTheReason) {
  // The reason is matched as a fragment of the message, so the words around it may change freely.
  struct Case {
    std::string text;
    const char* why;
  };
  // A reference such as url(#g) is accepted as a fill in TWO_FRAMES, so the "outside the file"
  // cases turn on where the reference points. The rect case lacks its closing bracket, so the end
  // tag that Svg appends runs into the open tag.
  const Case cases[] = {
      {R"svg(<svg width="1" height="1"></svg>)svg", "no viewBox"},
      {R"svg(<html></html>)svg", "not <svg>"},
      {Svg(R"svg(<image href="tree.png" width="9" height="9"/>)svg"), "<image>"},
      {Svg(R"svg(<text x="1" y="9">Tree</text>)svg"), "<text>"},
      {Svg(R"svg(<filter id="f"/>)svg"), "<filter>"},
      {Svg(R"svg(<rect width="9" height="9" filter="url(#f)"/>)svg"), "filter"},
      {Svg(R"svg(<use xlink:href="other.svg#tree"/>)svg"), "outside the file"},
      {Svg(R"svg(<rect width="9" height="9" fill="url(http://example.org/p.svg#g)"/>)svg"), "outside the file"},
      {Svg(R"svg(<style>@import url(#x);</style>)svg"), "style sheet"},
      {Svg(R"svg(<rect width="9" height="9")svg"), "does not read"},
      {ROOT_OPEN + R"svg(<g id="pic_a">)svg", "never closed"},
      {Svg(R"svg(<g id="pic_a"/><g id="pic_a"/>)svg"), "two groups"},
      {"", "no <svg>"},
  };
  for (const Case& c : cases) {
    auto file = Write("bad/case.svg", c.text);
    ArtSource::File read = ArtSource::Read(root_.Path(), file);
    EXPECT_NE(read.error.find(c.why), std::string::npos) << c.text << " -> '" << read.error << "'";
    // One fault anywhere leaves no pictures at all, even when a valid group came before it, as
    // with the repeated pic_a.
    EXPECT_TRUE(read.pictures.empty()) << c.text;
  }
}

// Insets are written in the file's units and come out in the raster's pixels (here 2 per unit); a
// group's own insets win over the root's, and a file without any scales whole.
TEST_F(ArtSourceTest, BorderInsetsAreReadInTheRastersPixels) {
  // Width carries a px suffix and height does not; both axes give the same scale, 240 / 120 and
  // 120 / 60.
  const std::string root = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="240px" height="120" )svg"
                           R"svg(viewBox="0 0 120 60" data-slice="10 8 12 6">)svg";
  Write("ui/frame.svg", root + "<rect width=\"120\" height=\"60\"/></svg>");
  Write("ui/buttons.family.svg", root +
                                     R"svg(<g id="pic_button_green"/><g id="pic_button_red" data-slice="20, 10"/>)svg"
                                     "</svg>");
  Write("ui/plain.svg", Svg("<rect/>"));
  std::map<std::string, std::pair<SliceInsets, float>> got;
  for (auto& f : ArtSource::Scan(root_.Path())) {
    EXPECT_EQ(f.error, "") << f.path;
    for (auto& p : f.pictures) got[p.key] = {p.slice, p.pixelsPerUnit};
  }
  // The order of the four numbers is kept and each is doubled: 10 8 12 6 becomes 20 16 24 12.
  EXPECT_EQ(got["ui/frame"].first, (SliceInsets{20, 16, 24, 12}));
  EXPECT_FLOAT_EQ(got["ui/frame"].second, 2.0f);
  EXPECT_EQ(got["ui/button_green"].first, (SliceInsets{20, 16, 24, 12}));
  // Two numbers repeat for the opposite sides, so "20, 10" reads as 20 10 20 10 and doubles to 40
  // 20 40 20. A comma separates as well as a space does.
  EXPECT_EQ(got["ui/button_red"].first, (SliceInsets{40, 20, 40, 20}));
  EXPECT_TRUE(got["ui/plain"].first.Empty());
}

TEST_F(ArtSourceTest, InsetsThatDoNotMakeSenseRefuseTheFile) {
  // The first and third numbers face each other, as do the second and fourth. 64 + 64 uses up
  // exactly the 128 units, so a middle of zero is already refused; 70 + 70 overshoots on the other
  // axis.
  const char* cases[][2] = {{"10 10 10", "not one, two or four numbers"},
                            {"ten", "not one, two or four numbers"},
                            {"10 -2 10 2", "negative"},
                            {"64 10 64 10", "leaves no middle"},
                            {"10 70 10 70", "leaves no middle"}};
  for (auto& c : cases) {
    auto file = Write("ui/bad.svg", R"svg(<svg width="128" height="128" viewBox="0 0 128 128" data-slice=")svg" +
                                        std::string(c[0]) + "\"></svg>");
    ArtSource::File read = ArtSource::Read(root_.Path(), file);
    EXPECT_NE(read.error.find(c[1]), std::string::npos) << c[0] << " -> '" << read.error << "'";
    EXPECT_TRUE(read.pictures.empty()) << c[0];
  }
  // A single number applies to all four sides, and 99 + 99 exceeds 128. The bad group takes pic_ok
  // down with it, and the message names the group at fault.
  auto family = Write("ui/bad.family.svg", Svg(R"svg(<g id="pic_ok"/><g id="pic_bad" data-slice="99"/>)svg"));
  ArtSource::File read = ArtSource::Read(root_.Path(), family);
  EXPECT_NE(read.error.find("pic_bad: "), std::string::npos) << read.error;
  EXPECT_TRUE(read.pictures.empty());
}

}  // namespace
}  // namespace thornveil::engine
