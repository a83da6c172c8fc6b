// The saved bytes of a document with every member set, pinned as a fixture: a change of member
// order, names or number forms shows here first. The fixture also seeds the reader's fuzzer.
#include <gtest/gtest.h>

#include "engine/storage/Storage.hpp"
#include "game/foundation/Save.hpp"
#include "tests/game/foundation/Save_Filler.hpp"

namespace thornveil {
namespace {

TEST(SaveFixture, AFullDocumentReadsAndWritesBackTheSameBytes) {
  auto text = engine::Storage::Read(std::string(TEST_FIXTURES_DIR) + "/full_save.json");
  ASSERT_TRUE(text);
  Save filled;
  testing::FillAll(filled);
  EXPECT_EQ(filled.ToJSON(), *text);
  std::string error;
  auto back = Save::CreateFromJSON(*text, true, &error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->ToJSON(), *text);
}

}  // namespace
}  // namespace thornveil
