#pragma once
// The do-not-sell panel with its two choices, built inactive and then shown to the engine, over
// preferences in the test's data folder.
#include "engine/prefs/Prefs.hpp"
#include "engine/ui/Button.hpp"
#include "game/shop/DoNotSellPanel.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil::testing {

class Do_Not_Sell_Fixture : public EngineTest {
 protected:
  Do_Not_Sell_Fixture() {
    DoNotSellPanel::Instance.Reset();
    engine::Prefs::Open(data_.Path());
    auto* root = engine::GameObject::Create("DoNotSellPanel", nullptr, false);
    auto* body = engine::GameObject::Create("Body", root);
    panel_ = root->AddComponent<DoNotSellPanel>();
    panel_->objsPanel = {body};
    panel_->objsPanelToHide = {body};
    panel_->_optInButton = engine::GameObject::Create("OptIn", body)->AddComponent<engine::Button>();
    panel_->_optOutButton = engine::GameObject::Create("OptOut", body)->AddComponent<engine::Button>();
    root->SetActive(true);
  }
  ~Do_Not_Sell_Fixture() override { engine::Prefs::Close(); }

  DoNotSellPanel* panel_ = nullptr;
};

}  // namespace thornveil::testing
