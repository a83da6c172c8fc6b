#include "game/autobattler/AutoBattlerPanel.hpp"

#include <gtest/gtest.h>

#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class AutoBattlerPanelTest : public testing::EngineTest {
 protected:
  AutoBattlerPanelTest() {
    auto* o = GameObject::Create("Panel");
    text_ = GameObject::Create("BossHp", o)->AddComponent<Text>();
    fill_ = GameObject::Create("BossFill", o)->AddComponent<Image>();
    panel_ = o->AddComponent<AutoBattlerPanel>();
    panel_->_bossHpText = Handle<Text>(text_);
    panel_->_bossHpFill = Handle<Image>(fill_);
  }
  AutoBattlerPanel* panel_ = nullptr;
  Text* text_ = nullptr;
  Image* fill_ = nullptr;
};

TEST_F(AutoBattlerPanelTest, TheBossBarFillsByItsShareAndReadsWholeNumbers) {
  struct Case {
    float hp, maxHp;
    const char* line;
    float fill;
  } cases[] = {
      {40.0f, 100.0f, "40 / 100", 0.4f},
      {12.6f, 20.0f, "13 / 20", 0.63f},
      {0.0f, 0.0f, "0 / 0", 0.0f},
      {-5.0f, 50.0f, "0 / 50", 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    BossInventory::Data boss;
    boss.hp = c.hp;
    boss.maxHp = c.maxHp;
    panel_->BossHpBarUpdate(boss);
    EXPECT_EQ(text_->text(), c.line);
    EXPECT_NEAR(fill_->fillAmount, c.fill, 1e-5);
  }
}

TEST_F(AutoBattlerPanelTest, EachCharactersCardCountsItsFallenAndTheSenseFindsThePanel) {
  AutoBattlerData archer;
  panel_->DeadAmountUpdate(archer, true);
  panel_->DeadAmountUpdate(archer, true);
  panel_->DeadAmountUpdate(archer, false);
  ASSERT_EQ(panel_->DeadAmounts().size(), 1u);
  EXPECT_EQ(panel_->DeadAmounts()[0].amount, 1);
  EXPECT_EQ(WorkerSense::BattlePanel(), panel_);
  Destroy(&panel_->gameObject());
  StepFrames(1);
  EXPECT_EQ(WorkerSense::BattlePanel(), nullptr) << "a panel that is gone is never told";
}

}  // namespace
}  // namespace thornveil
