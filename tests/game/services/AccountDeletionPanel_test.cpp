#include "game/services/AccountDeletionPanel.hpp"

#include "engine/prefs/Prefs.hpp"
#include "game/foundation/DataHolder.hpp"
#include "game/foundation/Save_Writer.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/One_Second_Coroutine.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class AccountDeletionPanelTest : public testing::EngineTest {
 protected:
  AccountDeletionPanelTest() { Prefs::Open(data_.Path()); }
  ~AccountDeletionPanelTest() override {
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
  root->SetActive(true);
  int resets = 0;
  auto sub = Save::onResetSave.Subscribe([&] { ++resets; });
  panel->_confirmButton->onClick.Raise();
  EXPECT_EQ(One_Second_Coroutine::sessionTime, 0);
  EXPECT_EQ(holder->Save().gem, 0);
  EXPECT_EQ(resets, 1);
}

}  // namespace
}  // namespace thornveil
