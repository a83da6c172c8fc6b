#include "game/presentation/hud/UIForceUpdate.hpp"

#include <gtest/gtest.h>

#include "engine/core/Engine.hpp"
#include "engine/ui/Ui.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class UIForceUpdateTest : public testing::EngineTest {
 protected:
  UIForceUpdateTest() {
    GameObject* canvas = engine_->CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    list_ = engine_->CreateObject("List", canvas);
    RectTransform::Of(*list_)->Place({0, 0}, {0, 0}, {400, 1000});
    group_ = list_->AddComponent<VerticalLayoutGroup>();
    group_->spacing = 10;
    Row();
    updater_ = list_->AddComponent<UIForceUpdate>();
    updater_->v = group_;
    StepFrames(1);
  }
  void Row() {
    GameObject* row = engine_->CreateObject("Row", list_);
    RectTransform::Of(*row)->Place({0, 0}, {0, 0}, {400, 100});
  }
  GameObject* list_;
  VerticalLayoutGroup* group_;
  UIForceUpdate* updater_;
};

// A list whose group was switched off (as a shop list is while it fills) comes back on and
// counts the rows added meanwhile.
TEST_F(UIForceUpdateTest, TheRebuildSwitchesTheGroupBackOnAndCountsTheNewRows) {
  group_->SetEnabled(false);
  Row();
  Row();
  updater_->ForceUpdate();
  updater_->ForceUpdate();  // a second request restarts, it does not stack
  EXPECT_FALSE(group_->Enabled()) << "the rebuild waits a frame";
  StepFrames(1);
  EXPECT_TRUE(group_->Enabled());
  EXPECT_FLOAT_EQ(group_->PreferredLength(), 3 * 100 + 2 * 10);
  StepFrames(2);
  EXPECT_TRUE(group_->Enabled());
}

TEST_F(UIForceUpdateTest, ADeactivatedListDropsItsPendingRebuild) {
  group_->SetEnabled(false);
  updater_->ForceUpdate();
  list_->SetActive(false);
  StepFrames(2);
  EXPECT_FALSE(group_->Enabled());
}

}  // namespace
}  // namespace thornveil
