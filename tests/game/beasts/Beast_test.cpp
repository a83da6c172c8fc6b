#include "game/beasts/Beast.hpp"

#include <gtest/gtest.h>

#include "game/beasts/Beast_Data.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Resources_Drop_Data.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/units/Object_Facing.hpp"
#include "game/units/Worker.hpp"
#include "game/world/ResourceDropController.hpp"
#include "tests/game/foundation/Play_Scene_Fixture.hpp"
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

// The hunt is over only for a live unit with nothing alive left to fight.
TEST_F(BeastTest, AHuntEndsWhenTheTargetIsGoneOffOrDeadButNeverForADeadHunter) {
  auto* hunter = GameObject::Create("Body")->AddComponent<Beast>();
  hunter->Initialize(&own_);
  auto* prey = GameObject::Create("Boar")->AddComponent<Beast>();
  prey->Initialize(&other_);
  EXPECT_TRUE(hunter->IsFinishHunt()) << "no target";
  hunter->TargetEnemy = prey;
  EXPECT_FALSE(hunter->IsFinishHunt()) << "a live target";
  prey->gameObject().SetActive(false);
  EXPECT_TRUE(hunter->IsFinishHunt()) << "a target switched off";
  prey->gameObject().SetActive(true);
  prey->TakeDamage(nullptr, 80.0f, nullptr, nullptr, 0);
  EXPECT_TRUE(hunter->IsFinishHunt()) << "a dead target";
  auto* other = GameObject::Create("Hen")->AddComponent<Beast>();
  other->Initialize(&other_);
  hunter->TargetEnemy = other;
  Destroy(&other->gameObject());
  StepFrames(1);
  EXPECT_TRUE(hunter->IsFinishHunt()) << "a target destroyed";
  hunter->TakeDamage(nullptr, 20.0f, nullptr, nullptr, 0);
  hunter->TargetEnemy = {};
  EXPECT_FALSE(hunter->IsFinishHunt()) << "the hunter itself is dead";
}

// A world-0 game whose database knows the beast's meat and the boss chest.
class BeastDropTest : public testing::PlayScene {
 protected:
  BeastDropTest() {
    beastData_.uid = "BEAST_BOAR";
    beastData_.maxDrop = 6;
    auto db = std::make_shared<Game_Database>();
    Resources_Drop_Data meat;
    meat.uid = "DROP_MEAT";
    meat.currency_Type = CurrencyType::Food;
    meat.drop_Type = Resources_Drop_Data::Drop_Type::meat;
    meat.beastData.Link(&beastData_);
    Resources_Drop_Data chest;
    chest.uid = "DROP_BOSS_CHEST";
    chest.drop_Type = Resources_Drop_Data::Drop_Type::bossChest;
    db->resources_Drop_Datas = {meat, chest};
    holder_->GameDatabase = db;
    holder_->SetSave(RunningGame(0));
    ResourceDropController::Build();
    worker_ = GameObject::Create("Hunter")->AddComponent<Worker>();
    auto* o = GameObject::Create("Boar");
    o->transform().SetPosition({3, 0, 4});
    beast_ = o->AddComponent<Beast>();
    beast_->Initialize(&beastData_);
    StepFrames(1);
  }
  Beast_Data beastData_;
  Worker* worker_ = nullptr;
  Beast* beast_ = nullptr;
};

TEST_F(BeastDropTest, AKilledBeastLaysItsDropForTheHunterAndABossPieceAsAChestWithoutARow) {
  BossPieceData::Data piece;
  piece.uid = "PIECE_BOAR_TUSK";
  EXPECT_EQ(beast_->DropResources(worker_, &piece), 2);
  std::vector<int> quantities;
  for (const auto& d : ResourceDropController::Instance->Datas()) {
    quantities.push_back(d->quantity);
    EXPECT_EQ(d->beast, beast_);
    EXPECT_EQ(d->worker.Get(), worker_);
  }
  EXPECT_EQ(quantities, (std::vector<int>{5, 1, 1}));
  // The meat keeps its two floor rows; the boss piece is tracked by its own record.
  EXPECT_EQ(Loaded().GetWorldData(0)->floorDropHelper.datas.size(), 2u);
  EXPECT_EQ(worker_->PickupDatas().size(), 3u);
}

}  // namespace
}  // namespace thornveil
