/*
 * Checks that the log-in state is read from the save registered with SaveStatic, and that requests
 * and log-outs act just when that state allows them.
 */
#include "game/services/FacebookController.hpp"

#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class FacebookControllerTest : public testing::EngineTest {
 protected:
  FacebookControllerTest() {
    // Cleared before the component is created, so that the new controller becomes the Instance the
    // first check expects.
    FacebookController::Instance.Reset();
    SaveStatic::SetSave(&save_);
    controller_ = GameObject::Create("Facebook")->AddComponent<FacebookController>();
  }
  ~FacebookControllerTest() override { SaveStatic::SetSave(nullptr); }
  Save save_;
  FacebookController* controller_ = nullptr;
};

TEST_F(FacebookControllerTest, LogInAndOutFollowTheSavedRecord) {
  EXPECT_EQ(FacebookController::Instance.Get(), controller_);
  EXPECT_FALSE(FacebookController::IsLogin());
  controller_->Logout();  // logged out: no effect
  controller_->RequestLogin();
  EXPECT_EQ(controller_->loginRequestCount, 1);
  // The test writes the record itself, since a request alone raises the counter and logs nobody
  // in.
  save_.facebookInventory.isLogin = true;
  save_.facebookInventory.userId = "player";
  controller_->RequestLogin();  // logged in: no effect
  EXPECT_EQ(controller_->loginRequestCount, 1);
  controller_->Logout();
  EXPECT_FALSE(FacebookController::IsLogin());
  EXPECT_TRUE(save_.facebookInventory.userId.empty());
}

// Runs without the fixture, so there is neither a save nor a controller; the query must still
// answer false.
TEST(FacebookControllerNoSave, IsLoggedOut) {
  SaveStatic::SetSave(nullptr);
  EXPECT_FALSE(FacebookController::IsLogin());
}

}  // namespace
}  // namespace thornveil
