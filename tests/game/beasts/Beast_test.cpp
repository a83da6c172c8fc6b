#include "game/beasts/Beast.hpp"

#include <gtest/gtest.h>

#include "game/beasts/Beast_Data.hpp"
#include "game/units/Object_Facing.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class BeastTest : public testing::EngineTest {
 protected:
  BeastTest() {
    own_.uid = "BEAST_OWN";
    own_.hp = 20.0f;
    own_.moveSpeed = 1.5f;
    own_.maxDrop = 1;
    own_.attackPosition = {0.5f, 0.0f, 0.25f};
    other_.uid = "BEAST_OTHER";
    other_.hp = 80.0f;
    other_.moveSpeed = 0.5f;
    other_.maxDrop = 3;
  }
  Beast_Data own_, other_;
};

TEST_F(BeastTest, InitializeTakesTheGivenRecordOrKeepsItsOwn) {
  auto* beast = GameObject::Create("Hen")->AddComponent<Beast>();
  beast->Initialize(nullptr);
  EXPECT_EQ(beast->MaxHp(), 0.0f) << "no record: nothing to set up from";
  beast->beast_Data = &own_;
  beast->Initialize(nullptr);
  EXPECT_EQ(beast->UID(), "BEAST_OWN");
  EXPECT_FLOAT_EQ(beast->Hp(), 20.0f);
  EXPECT_FLOAT_EQ(beast->MoveSpeed(), 1.5f);
  EXPECT_EQ(beast->DropLeft(), 1);
  EXPECT_EQ(beast->AttackPosition(), glm::vec3(0.5f, 0.0f, 0.25f));
  beast->Initialize(&other_);
  EXPECT_EQ(beast->beast_Data, &other_);
  EXPECT_EQ(beast->UID(), "BEAST_OTHER");
  EXPECT_FLOAT_EQ(beast->MaxHp(), 80.0f);
  EXPECT_EQ(beast->DropLeft(), 3);
}

TEST_F(BeastTest, AnAttackTurnsTowardsALiveTargetAndIgnoresAMissingOne) {
  auto* hen = GameObject::Create("Hen");
  hen->transform().SetPosition({5, 0, 0});
  auto* sprite = hen->AddComponent<SpriteRenderer>("hen");
  hen->AddComponent<Object_Facing>()->spriteRenderer = sprite;
  auto* beast = hen->AddComponent<Beast>();
  auto* king = GameObject::Create("King");
  beast->Attack(nullptr);
  EXPECT_EQ(beast->AttackCount(), 0);
  beast->Attack(king);
  EXPECT_EQ(beast->AttackTarget(), king);
  EXPECT_TRUE(sprite->flipX) << "the king stands to its left";
  Destroy(king);
  beast->Attack(king);
  EXPECT_EQ(beast->AttackCount(), 1);
  StepFrames(1);
  EXPECT_EQ(beast->AttackTarget(), nullptr);
}

}  // namespace
}  // namespace thornveil
