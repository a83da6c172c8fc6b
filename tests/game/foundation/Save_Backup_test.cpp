#include "game/foundation/Save_Backup.hpp"

#include <gtest/gtest.h>

#include "engine/storage/Storage.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/Save_Writer.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/world/World_Controller.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

class SaveBackup : public testing::EngineTest {};

TEST_F(SaveBackup, BackupsComeAtWideningGapsAfterTheWorldStarts) {
  engine_->CreateObject("Holder")->AddComponent<Scriptable_Object_Holder>();
  engine_->CreateObject("Backup")->AddComponent<Save_Backup>();
  StepFrames(1);
  StepSeconds(100);  // nothing before the world has started
  Save_Writer::Instance().WaitForIdle();
  std::int64_t start = Save::CompletedSaveWriteCount();
  World_Controller::onInit().Raise();
  std::vector<double> at;
  double t = 0;
  for (int frame = 0; frame < 60 * 340; ++frame) {
    std::int64_t before = Save::CompletedSaveWriteCount();
    StepFrames(1);
    t += STEP;
    Save_Writer::Instance().WaitForIdle();
    if (Save::CompletedSaveWriteCount() != before) at.push_back(t);
  }
  ASSERT_EQ(at.size(), 5u);
  double expected[] = {30, 60, 120, 210, 330};
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(at[i], expected[i], 0.25) << i;  // a frame or two per cycle
  EXPECT_EQ(Save::CompletedSaveWriteCount() - start, 5);
  EXPECT_TRUE(engine::Storage::Exists(data_.Path() / "qen_bk") ||
              engine::Storage::Exists(data_.Path() / "qen_bk_path_b"));
  EXPECT_FALSE(engine::Storage::Exists(data_.Path() / "qen"));
}

// In unattended play the backup is the only save: its gaps widen as before up to five minutes,
// then stay there however long the village runs.
TEST_F(SaveBackup, TheGapsStopWideningAtFiveMinutes) {
  engine_->CreateObject("Holder")->AddComponent<Scriptable_Object_Holder>();
  auto* backup = engine_->CreateObject("Backup")->AddComponent<Save_Backup>();
  StepFrames(1);
  World_Controller::onInit().Raise();
  const double span = 3 * 3600;
  for (int second = 0; second < span; ++second) {
    StepSeconds(1);
    Save_Writer::Instance().WaitForIdle();
  }
  const std::vector<double>& at = backup->WriteTimes();
  ASSERT_GT(at.size(), 11u);
  const double early[] = {30, 60, 120, 210, 330, 480, 660, 870, 1110, 1380, 1680};
  for (std::size_t i = 0; i < std::size(early); ++i) EXPECT_NEAR(at[i], early[i], 0.25) << i;
  for (std::size_t i = std::size(early); i < at.size(); ++i) EXPECT_NEAR(at[i] - at[i - 1], 300, 0.05) << "gap " << i;
  EXPECT_LT(span - at.back(), 300);
}

// The holder may be replaced while the backup lives on (it is found again, never reached
// through the one that is gone).
TEST_F(SaveBackup, AReplacedHolderIsFoundAgainForTheNextBackup) {
  auto* first = engine_->CreateObject("Holder")->AddComponent<Scriptable_Object_Holder>();
  engine_->CreateObject("Backup")->AddComponent<Save_Backup>();
  StepFrames(1);
  World_Controller::onInit().Raise();
  std::int64_t start = Save::CompletedSaveWriteCount();
  StepSeconds(30.5);
  Save_Writer::Instance().WaitForIdle();
  ASSERT_EQ(Save::CompletedSaveWriteCount() - start, 1);

  engine::Destroy(&first->gameObject());
  StepFrames(1);
  engine_->CreateObject("Holder")->AddComponent<Scriptable_Object_Holder>();
  StepSeconds(30.5);
  Save_Writer::Instance().WaitForIdle();
  EXPECT_EQ(Save::CompletedSaveWriteCount() - start, 2);
}

// The fog is stored before each backup write, so the pair holds the masks of its moment.
TEST_F(SaveBackup, EachBackupStoresTheFogFirst) {
  engine_->CreateObject("Holder")->AddComponent<Scriptable_Object_Holder>();
  engine_->CreateObject("Backup")->AddComponent<Save_Backup>();
  StepFrames(1);
  World_Controller::onInit().Raise();
  std::vector<std::int64_t> writesAtStore;
  engine::Subscription store = Scene_Events::onStoreFogTextures.Subscribe([&] {
    Save_Writer::Instance().WaitForIdle();
    writesAtStore.push_back(Save::CompletedSaveWriteCount());
  });
  std::int64_t start = Save::CompletedSaveWriteCount();
  StepSeconds(60.5);
  Save_Writer::Instance().WaitForIdle();
  ASSERT_EQ(Save::CompletedSaveWriteCount() - start, 2);
  EXPECT_EQ(writesAtStore, (std::vector<std::int64_t>{start, start + 1}));
}

}  // namespace
}  // namespace thornveil
