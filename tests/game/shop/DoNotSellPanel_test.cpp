#include "game/shop/DoNotSellPanel.hpp"

#include "engine/prefs/Prefs.hpp"
#include "game/foundation/Save.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class DoNotSellPanelTest : public testing::EngineTest {
 protected:
  DoNotSellPanelTest() {
    DoNotSellPanel::Instance.Reset();
    Prefs::Open(data_.Path());
    auto* root = GameObject::Create("DoNotSellPanel", nullptr, false);
    auto* body = GameObject::Create("Body", root);
    panel_ = root->AddComponent<DoNotSellPanel>();
    panel_->objsPanel = {body};
    panel_->objsPanelToHide = {body};
    panel_->_optInButton = GameObject::Create("OptIn", body)->AddComponent<Button>();
    panel_->_optOutButton = GameObject::Create("OptOut", body)->AddComponent<Button>();
    root->SetActive(true);
    sub_ = DoNotSellPanel::onDoNotSellSelect().Subscribe([this] { ++selects_; });
  }
  ~DoNotSellPanelTest() override { Prefs::Close(); }

  DoNotSellPanel* panel_ = nullptr;
  int selects_ = 0;
  Subscription sub_;
};

TEST_F(DoNotSellPanelTest, EachChoiceIsStoredAnnouncedAndClosesThePanel) {
  struct Case {
    const char* name;
    bool optOut;
    int stored;
  };
  for (const Case& c : {Case{"opt out", true, 1}, Case{"opt in", false, 0}}) {
    SCOPED_TRACE(c.name);
    panel_->ShowPanel();
    const int before = selects_;
    (c.optOut ? panel_->_optOutButton : panel_->_optInButton)->onClick.Raise();
    EXPECT_EQ(Prefs::GetInt("DO_NOT_SELL"), c.stored);
    EXPECT_EQ(selects_, before + 1);
    StepSeconds(0.6);
    EXPECT_FALSE(panel_->IsAnyPanelOpen());
  }
}

}  // namespace
}  // namespace thornveil
