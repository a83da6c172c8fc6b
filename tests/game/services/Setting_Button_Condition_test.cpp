/*
 * Checks that the settings button is shown once cut-scene 0 is in the save's watched list. The
 * condition looks again on three events: world start, shop unlock and the end of a cut-scene.
 */
#include "game/services/Setting_Button_Condition.hpp"

#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/Dailyman_Controller.hpp"
#include "game/presentation/cutscenes/Cutscene.hpp"
#include "game/world/World_Controller.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class SettingButtonConditionTest : public testing::EngineTest {
 protected:
  SettingButtonConditionTest() {
    holder_ = GameObject::Create("Holder", nullptr, false)->AddComponent<Scriptable_Object_Holder>();
    DataHolder::SetData(holder_);
    button_ = GameObject::Create("SettingButton");
    condition_ = GameObject::Create("Condition")->AddComponent<Setting_Button_Condition>();
    condition_->objButton = button_;
  }
  ~SettingButtonConditionTest() override { DataHolder::SetData(nullptr); }

  Scriptable_Object_Holder* holder_ = nullptr;
  GameObject* button_ = nullptr;
  Setting_Button_Condition* condition_ = nullptr;
};

TEST_F(SettingButtonConditionTest, TheButtonStaysHiddenUntilTheIntroIsWatched) {
  // The list is not empty but lacks 0, so another watched cut-scene is not enough to show the
  // button.
  holder_->Save().cutSceneWatched = {3};
  World_Controller::onInit().Raise();
  EXPECT_FALSE(button_->ActiveSelf());
  Dailyman_Controller::onUnlockIAP().Raise();
  EXPECT_FALSE(button_->ActiveSelf());
  // Changing the save does nothing by itself; the event raised next makes the condition read it
  // again.
  holder_->Save().cutSceneWatched.push_back(0);
  Cutscene::onEndCutscene().Raise();
  EXPECT_TRUE(button_->ActiveSelf());
}

TEST_F(SettingButtonConditionTest, WithoutAHolderNothingChanges) {
  // Without a holder there is no save to read, so Refresh leaves the button as it was created,
  // which is active.
  DataHolder::SetData(nullptr);
  condition_->Refresh();
  EXPECT_TRUE(button_->ActiveSelf());
}

}  // namespace
}  // namespace thornveil
