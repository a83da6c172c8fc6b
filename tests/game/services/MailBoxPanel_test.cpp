/*
 * Opens the mail box panel against a mail back-end that answers at once with three mails.
 * OpenPanel asks the mail controller for the list, and the panel opens in a later frame, when the
 * list is delivered. The fixture records the loaded and count events that go with it.
 */
#include "game/services/MailBoxPanel.hpp"

#include "engine/device/Device.hpp"
#include "engine/ui/Text.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/services/Mail_Controller.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class MailBoxPanelTest : public testing::EngineTest {
 protected:
  MailBoxPanelTest() {
    MailBoxPanel::Instance.Reset();
    Mail_Controller::Instance.Reset();
    Device::ResetFacts();
    Device::Facts().internetReachable = true;
    SaveStatic::SetSave(&save_);
    mail_ = GameObject::Create("Mail")->AddComponent<Mail_Controller>();
    mail_->mailBackend = [](Mail_Controller::MailListCallback answer) {
      answer({{1, 10, "a", ""}, {2, 11, "b", ""}, {3, 12, "c", ""}});
    };
    auto* root = GameObject::Create("MailBox", nullptr, false);
    auto* body = GameObject::Create("Body", root);
    panel_ = root->AddComponent<MailBoxPanel>();
    // The panel's lists and amount text are filled while the root is inactive, before the panel
    // wakes up.
    panel_->objsPanel = {body};
    panel_->objsPanelToHide = {body};
    panel_->_mailAmountText = GameObject::Create("Amount", body)->AddComponent<Text>();
    root->SetActive(true);
    subs_ += MailBoxPanel::onMailLoaded().Subscribe([this] { ++loaded_; });
    subs_ += MailBoxPanel::onMailCountRefresh().Subscribe([this](int n) { counts_.push_back(n); });
  }
  ~MailBoxPanelTest() override {
    SaveStatic::SetSave(nullptr);
    Device::ResetFacts();
  }

  Save save_;
  Mail_Controller* mail_ = nullptr;
  MailBoxPanel* panel_ = nullptr;
  int loaded_ = 0;
  std::vector<int> counts_;
  Subscriptions subs_;
};

TEST_F(MailBoxPanelTest, OpensWithTheUnclaimedMailCounted) {
  // Of the mails 1, 2 and 3, number 2 is claimed, so 1 and 3 are left: the count event carries 2
  // and the text reads 2/30.
  save_.mail_Box_Inventory.claimed = {2};
  panel_->OpenPanel();
  // The list has not been delivered in this frame, so the panel must still be closed.
  EXPECT_FALSE(panel_->IsAnyPanelOpen());
  StepFrames(1);
  EXPECT_TRUE(panel_->IsAnyPanelOpen());
  EXPECT_EQ(loaded_, 1);
  EXPECT_EQ(counts_, (std::vector<int>{2}));
  EXPECT_EQ(panel_->_mailAmountText->text(), "2/30");
}

TEST_F(MailBoxPanelTest, OfflineNothingOpens) {
  Device::Facts().internetReachable = false;
  panel_->OpenPanel();
  StepFrames(3);
  EXPECT_FALSE(panel_->IsAnyPanelOpen());
  EXPECT_EQ(loaded_, 0);
}

}  // namespace
}  // namespace thornveil
