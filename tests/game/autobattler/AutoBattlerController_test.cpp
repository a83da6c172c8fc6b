#include "game/autobattler/AutoBattlerController.hpp"

#include <gtest/gtest.h>

#include "game/units/Base_Object.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class AutoBattlerControllerTest : public testing::EngineTest {};

TEST_F(AutoBattlerControllerTest, ANewBattleStartsWithBothOneHitSwitchesOff) {
  AutoBattlerController::isPlayer1HitFullSp = true;
  AutoBattlerController::isEnemy1HitFullSp = true;
  GameObject::Create("Battle")->AddComponent<AutoBattlerController>();
  EXPECT_FALSE(AutoBattlerController::isPlayer1HitFullSp);
  EXPECT_FALSE(AutoBattlerController::isEnemy1HitFullSp);

  // So a fighter's hit adds only its own points again.
  auto* unit = GameObject::Create("Fighter")->AddComponent<Base_Object>();
  unit->senseMaxSp = 50.0f;
  unit->IncreaseSp(5.0f);
  EXPECT_FLOAT_EQ(unit->senseSp, 5.0f);
}

}  // namespace
}  // namespace thornveil
