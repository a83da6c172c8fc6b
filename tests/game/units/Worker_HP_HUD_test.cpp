#include "game/units/Worker_HP_HUD.hpp"

#include <gtest/gtest.h>

#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using Type = Base_HP_HUD::Type;

class WorkerHpHudTest : public testing::EngineTest {};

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
    if (c.type == Type::AutoBattler) hud->SetWorkerHeight(false, 3.0f);
    hud->SetWorkerHeight(c.isHero, c.offset);
    EXPECT_FLOAT_EQ(hud->BarHeight(), c.height) << static_cast<int>(c.type) << " hero " << c.isHero;
  }
}

}  // namespace
}  // namespace thornveil
