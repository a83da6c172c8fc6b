/*
 * Tries the save viewer's load, clear and delete actions outside the editor, where they must
 * change nothing, and inside it, where they work on the stored save.
 */
#include "game/foundation/SaveViewer.hpp"

#include "engine/device/Device.hpp"
#include "engine/prefs/Prefs.hpp"
#include "engine/storage/Storage.hpp"
#include "game/foundation/Save_Writer.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

class SaveViewerTest : public testing::EngineTest {
 protected:
  void WriteSlot() {
    Save s;
    s.isInitialize = true;
    // World 2 differs from a new save's 0 and from the 1 a test sets by hand, so the number shows
    // where the viewer's save came from.
    s.currentWorld = 2;
    ASSERT_TRUE(engine::Storage::Write(Save::AppPath() / "qen", s.ToJSON()));
    engine::Prefs::SetInt(Save::SAVE_PLAYING_TIME, 42);
  }
};

TEST_F(SaveViewerTest, OutsideTheEditorItsActionsOnlySaySo) {
  WriteSlot();
  SaveViewer viewer;
  viewer.save.currentWorld = 1;
  viewer.DebugYourSave();
  viewer.ClearSaveViewer();
  viewer.DeleteSaveData();
  // Still 1: a load would have made it 2 and a clear 0.
  EXPECT_EQ(viewer.save.currentWorld, 1);
  EXPECT_TRUE(engine::Storage::Exists(Save::AppPath() / "qen"));
  EXPECT_EQ(log_->Count("works only in the editor"), 3u);
}

TEST_F(SaveViewerTest, InTheEditorItLoadsAndDeletesWithoutTheResetEvent) {
  // The device facts are shared beyond this test, so the flag is put back at the end.
  engine::Device::Facts().isEditor = true;
  WriteSlot();
  SaveViewer viewer;
  viewer.DebugYourSave();
  EXPECT_EQ(viewer.save.currentWorld, 2);
  EXPECT_TRUE(log_->Contains("Success load save to debug"));

  int resets = 0;
  auto sub = Save::onResetSave.Subscribe([&] { ++resets; });
  viewer.DeleteSaveData();
  EXPECT_EQ(viewer.save.currentWorld, 0);
  EXPECT_FALSE(engine::Storage::Exists(Save::AppPath() / "qen"));
  EXPECT_FALSE(engine::Prefs::HasKey(Save::SAVE_PLAYING_TIME));
  EXPECT_EQ(resets, 0);
  EXPECT_TRUE(log_->Contains("Success clean up save"));
  engine::Device::Facts().isEditor = false;
}

}  // namespace
}  // namespace thornveil
