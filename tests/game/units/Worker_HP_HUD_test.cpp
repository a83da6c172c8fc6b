/*
 * Checks the height at which a health bar sits over a worker or an auto-battler. The fixture
 * registers one small bar template and hands it to both pools, so either type can be shown from
 * it. Each case then makes a fresh HUD, sets its type, shows it, gives it a height and reads the
 * result back through BarHeight.
 */
#include "game/units/Worker_HP_HUD.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/assets/TemplateLibrary.hpp"
#include "game/presentation/bubbles/Bubble_Height.hpp"
#include "game/units/AutoBattlerHealthBarPooling.hpp"
#include "game/units/HealthBar.hpp"
#include "game/units/WorkerHealthBarPooling.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using Type = Base_HP_HUD::Type;

class WorkerHpHudTest : public testing::EngineTest {
 protected:
  WorkerHpHudTest() {
    TemplateLibrary::Register("worker_hud_bar", [](GameObject& o) {
      auto* bar = o.AddComponent<HealthBar>();
      auto* height = o.AddComponent<Bubble_Height>();
      height->_transform = Handle<GameObject>(&o);
      bar->_bubbleHeight = height;
    });
    const auto bar = std::make_shared<Template>(Template{"worker_hud_bar", nullptr});
    GameObject::Create("WorkerBars")->AddComponent<WorkerHealthBarPooling>()->_template = bar;
    GameObject::Create("FighterBars")->AddComponent<AutoBattlerHealthBarPooling>()->_template = bar;
  }
};

TEST_F(WorkerHpHudTest, AWorkerBarSitsAtTheWorkersHeightUnlessAnOffsetIsGiven) {
  struct Case {
    Type type;
    bool isHero;
    float offset, height;
  } cases[] = {
      {Type::Worker, false, 0.0f, 2.0f},       {Type::Worker, true, 0.0f, 2.25f},
      {Type::Worker, true, 1.5f, 1.5f},        {Type::AutoBattler, true, 0.0f, 3.0f},
      {Type::AutoBattler, false, 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    auto* hud = GameObject::Create("Worker")->AddComponent<Worker_HP_HUD>();
    hud->_hpBarType = c.type;
    hud->Show(0);
    // Gives the auto-battler a height to keep: a later offset of 0 must leave this 3.0 alone, even
    // for a hero, while 1.0 replaces it. A worker given 0 gets 2.0, or 2.25 as a hero.
    if (c.type == Type::AutoBattler) hud->SetWorkerHeight(false, 3.0f);
    hud->SetWorkerHeight(c.isHero, c.offset);
    EXPECT_FLOAT_EQ(hud->BarHeight(), c.height) << static_cast<int>(c.type) << " hero " << c.isHero;
  }
}

}  // namespace
}  // namespace thornveil
