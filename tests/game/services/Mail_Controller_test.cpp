/*
 * Covers how the mail controller answers a list request: not at all when offline, in a later frame
 * when online, and not after the controller is destroyed. The back-end is a replaceable function,
 * so a test decides when the answer comes.
 */
#include "game/services/Mail_Controller.hpp"

#include "engine/device/Device.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class MailControllerTest : public testing::EngineTest {
 protected:
  MailControllerTest() {
    Device::ResetFacts();
    mail_ = GameObject::Create("Mail")->AddComponent<Mail_Controller>();
    mail_->mailBackend = [](Mail_Controller::MailListCallback answer) { answer({{1, 10, "Hello", ""}}); };
  }
  ~MailControllerTest() override { Device::ResetFacts(); }
  Mail_Controller* mail_ = nullptr;
};

TEST_F(MailControllerTest, OfflineARequestIsNeverAnswered) {
  Device::Facts().internetReachable = false;
  int answers = 0;
  mail_->GetMailList([&](const std::vector<MailInfo>&) { ++answers; });
  StepFrames(3);
  EXPECT_EQ(answers, 0);
  // The request is dropped before it counts, so the back-end was not asked either.
  EXPECT_EQ(mail_->requestCount, 0);
}

TEST_F(MailControllerTest, OnlineEachRequestGetsItsListInALaterFrame) {
  Device::Facts().internetReachable = true;
  std::vector<std::size_t> sizes;
  mail_->GetMailList([&](const std::vector<MailInfo>& list) { sizes.push_back(list.size()); });
  // The factor of ten tells the two callbacks apart: one mail gives 1 and then 10, which also
  // proves their order.
  mail_->GetMailList([&](const std::vector<MailInfo>& list) { sizes.push_back(list.size() * 10); });
  EXPECT_TRUE(sizes.empty());
  StepFrames(1);
  EXPECT_EQ(sizes, (std::vector<std::size_t>{1, 10}));
}

TEST_F(MailControllerTest, AnAnswerAfterTheControllerIsGoneIsDropped) {
  Device::Facts().internetReachable = true;
  Mail_Controller::MailListCallback late;
  // Keeps the answer function instead of calling it, so the test can answer after the controller
  // is gone.
  mail_->mailBackend = [&](Mail_Controller::MailListCallback answer) { late = std::move(answer); };
  int answers = 0;
  mail_->GetMailList([&](const std::vector<MailInfo>&) { ++answers; });
  Destroy(&mail_->gameObject());
  StepFrames(1);
  // Proves the back-end was asked; without this, zero answers would show nothing.
  ASSERT_TRUE(late);
  late({});
  StepFrames(2);
  EXPECT_EQ(answers, 0);
}

}  // namespace
}  // namespace thornveil
