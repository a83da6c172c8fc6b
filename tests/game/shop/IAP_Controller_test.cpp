#include "game/shop/IAP_Controller.hpp"

#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using State = IAP_Controller::RestorePurchaseState;

class IAPControllerRestoreTest : public testing::EngineTest {
 protected:
  IAPControllerRestoreTest() {
    shop_ = GameObject::Create("IAP")->AddComponent<IAP_Controller>();
    shop_->AwakeSetup();
    sub_ = IAP_Controller::onRestorePurchase().Subscribe([this](State s) { answers_.push_back(s); });
  }
  IAP_Controller* shop_ = nullptr;
  std::vector<State> answers_;
  Subscription sub_;
};

TEST_F(IAPControllerRestoreTest, WithoutAStoreTheAnswerIsNotReadyInALaterFrame) {
  shop_->RestorePurchases();
  EXPECT_TRUE(answers_.empty());
  StepFrames(1);
  EXPECT_EQ(answers_, (std::vector<State>{State::notInit}));
}

TEST_F(IAPControllerRestoreTest, QueuedAnswersComeInOrder) {
  shop_->restoreAnswers = {State::restoring, State::restored};
  shop_->RestorePurchases();
  StepFrames(1);
  EXPECT_EQ(answers_, (std::vector<State>{State::restoring, State::restored}));
  EXPECT_EQ(shop_->restorePurchasesCount, 1);
}

}  // namespace
}  // namespace thornveil
