/*
 * Clicks the confirm button of the account deletion panel and checks what the reset wipes and what
 * it leaves alone. Both tests register a holder with DataHolder, build the panel on an inactive
 * object, wire in the button, activate the object and raise the click by hand. The first test
 * looks at the save and the session time, the second at values that belong to the running process.
 */
#include "game/services/AccountDeletionPanel.hpp"

#include "engine/prefs/Prefs.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Game_Clock.hpp"
#include "game/presentation/flow/Load_Scene_Controller.hpp"
#include "game/presentation/flow/One_Second_Coroutine.hpp"
#include "game/foundation/Save_Writer.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/flow/One_Second_Coroutine.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class AccountDeletionPanelTest : public testing::EngineTest {
 protected:
  AccountDeletionPanelTest() { Prefs::Open(data_.Path()); }
  ~AccountDeletionPanelTest() override {
    // The save writer has to be idle before the holder is dropped and the preferences are closed,
    // so that no write begun by the reset is still running while they go away.
    Save_Writer::Instance().WaitForIdle();
    DataHolder::SetData(nullptr);
    Prefs::Close();
  }
};

TEST_F(AccountDeletionPanelTest, ConfirmingStartsAFreshGameAndSession) {
  auto* holder = GameObject::Create("Holder", nullptr, false)->AddComponent<Scriptable_Object_Holder>();
  DataHolder::SetData(holder);
  holder->Save().gem = 50;
  One_Second_Coroutine::sessionTime = 99;
  auto* root = GameObject::Create("AccountDeletion", nullptr, false);
  auto* panel = root->AddComponent<AccountDeletionPanel>();
  panel->_confirmButton = GameObject::Create("Confirm", root)->AddComponent<Button>();
  // Activation comes last, so the panel already has its confirm button when it wakes up.
  root->SetActive(true);
  int resets = 0;
  // Subscribed after the setup, so the count holds just the resets raised by the click.
  auto sub = Save::onResetSave.Subscribe([&] { ++resets; });
  panel->_confirmButton->onClick.Raise();
  EXPECT_EQ(One_Second_Coroutine::sessionTime, 0);
  EXPECT_EQ(holder->Save().gem, 0);
  EXPECT_EQ(resets, 1);
}

// The account reset is not a fresh launch: the speed and the device tier chosen for this run stay.
TEST_F(AccountDeletionPanelTest, ConfirmingKeepsTheRunsSpeedAndDeviceTier) {
  auto* holder = GameObject::Create("Holder", nullptr, false)->AddComponent<Scriptable_Object_Holder>();
  DataHolder::SetData(holder);
  // Both values are set before the click; the checks below fail if the reset puts either back to a
  // default.
  Debugger::SetGameSpeed(2.0f);
  SettingConst::specTier = SettingConst::SpecTier::High;
  auto* root = GameObject::Create("AccountDeletion", nullptr, false);
  auto* panel = root->AddComponent<AccountDeletionPanel>();
  panel->_confirmButton = GameObject::Create("Confirm", root)->AddComponent<Button>();
  root->SetActive(true);
  panel->_confirmButton->onClick.Raise();
  EXPECT_EQ(Game_Clock::Speed(), 2.0f);
  EXPECT_EQ(SettingConst::specTier, SettingConst::SpecTier::High);
  EXPECT_TRUE(Load_Scene_Controller::isDeletingAccount) << "the next scene switch asks terms and consent anew";
}

}  // namespace
}  // namespace thornveil
