/*
 * Opens the recovery panel, presses its okay button and checks that the body stays for a moment
 * before it is hidden.
 */
#include "game/presentation/panels/SaveRecoveryPanel.hpp"

#include "engine/ui/Button.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

class SaveRecoveryPanelTest : public testing::EngineTest {};

TEST_F(SaveRecoveryPanelTest, OkayHidesThePanelAfterHalfASecondOfRealTime) {
  auto* root = engine::GameObject::Create("SaveRecoveryPanel", nullptr, false);
  auto* body = engine::GameObject::Create("Body", root, false);
  auto* okay = engine::GameObject::Create("Okay", body)->AddComponent<engine::Button>();
  auto* panel = root->AddComponent<SaveRecoveryPanel>();
  // The same body is listed to be shown and to be hidden, so its active state alone tells whether
  // the panel is open.
  panel->objsPanel = {engine::Handle<engine::GameObject>(body)};
  panel->objsPanelToHide = {engine::Handle<engine::GameObject>(body)};
  panel->_okayButton = okay;
  root->SetActive(true);
  ASSERT_EQ(SaveRecoveryPanel::Instance.Get(), panel);

  panel->ShowPanel(1, false, false);
  StepFrames(1);
  EXPECT_TRUE(body->ActiveSelf());
  okay->OnClick();
  StepSeconds(0.3);
  EXPECT_TRUE(body->ActiveSelf());
  // The two steps straddle the half second: 0.3 is before it, 0.7 in total is after it.
  StepSeconds(0.4);
  EXPECT_FALSE(body->ActiveSelf());
}

}  // namespace
}  // namespace thornveil
