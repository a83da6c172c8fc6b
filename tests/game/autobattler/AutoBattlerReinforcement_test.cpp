/*
 * Tests the waves that reinforce the opponent in a boss fight and the random choice of opponents
 * by invader level. A wave finds the boss's arena, takes its floor's star budget and fighter set,
 * and spawns one unit per game second until the stars are used up. The fixture sets up such an
 * arena and a battle already running, so a test needs just to call for the wave and count the
 * summoned. Boss type, focus and game speed are global state that the waves read.
 */
#include "game/autobattler/AutoBattlerReinforcement.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider.hpp"
#include "game/autobattler/AutoBattlerBossPack.hpp"
#include "game/beasts/BossController.hpp"
#include "game/data/SettingConst.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/foundation/Debugger.hpp"
#include "tests/game/autobattler/fixtures/Spawn_Battle.hpp"

namespace thornveil {
namespace {

using namespace engine;

// A boss match of Nian whose arena's waves draw from set 2 (Harvester, 2 stars) with a budget of 5.
class ReinforcementTest : public testing::Spawn_Battle {
 protected:
  ReinforcementTest() {
    bosses_ = GameObject::Create("Bosses")->AddComponent<AutoBattlerBossPack>();
    AutoBattlerLineups::FloorData arena;
    arena.bossSetList = 2;
    arena.opponentReinforcementStars = 5;
    // One world with one arena, for Nian, with one floor; the wave has to find its way through all
    // three levels.
    bosses_->worldDatas = {{0, {{static_cast<int>(BossType::Nian), {arena}}}}};
    AutoBattlerController::isFocusBosses = true;
    BossController::currentBossType = BossType::Nian;
    battle_->_currentState = State::Battle;
  }
  std::size_t Summoned() const {
    std::size_t n = 0;
    // Skips empty entries and opponents that were not summoned, so the count covers reinforcements
    // alone.
    for (const auto& unit : battle_->opponentUnits) n += unit && unit->isSummon ? 1 : 0;
    return n;
  }
  // A shown worker of the fighters' layer on every cell of both halves.
  void CrowdEveryCell() {
    for (const auto* cells : {&battle_->_spawnPositions, &battle_->_opponentSpawnPositions})
      for (const auto& cell : *cells) {
        GameObject* o = GameObject::Create("Bystander");
        o->transform().SetPosition(cell->transform().Position());
        o->SetLayer(SettingConst::LAYER_DETECT);
        o->AddComponent<SphereCollider>(0.5f);
        auto* worker = o->AddComponent<Worker>();
        worker->worker_Hurt = o->AddComponent<Worker_Hurt>();
        worker->worker_Hurt->_objRenderer = Handle<GameObject>(GameObject::Create("Renderer", o));
      }
  }
  AutoBattlerBossPack* bosses_ = nullptr;
};

// A draw needs stars above 0, not enough to pay for the fighter. The third one is bought with 1
// star left and takes the budget to -1, so 5 stars give three fighters of 2 stars, not two.
TEST_F(ReinforcementTest, ABudgetOfFiveWithTwoStarFightersGivesThreeOneASecondAtGameSpeed) {
  Debugger::SetGameSpeed(2.0f);
  reinforcement_->Spawn();
  EXPECT_EQ(Summoned(), 1u) << "the first comes at once";
  EXPECT_EQ(reinforcement_->Stars(), 3);
  // The round ends; the wave goes on, and its units now claim their cells.
  battle_->_currentState = State::Placement;
  const std::size_t claimed = battle_->UsedGrids().size();
  StepSeconds(0.4);
  EXPECT_EQ(Summoned(), 1u) << "a second of game time is half a second at double speed";
  StepSeconds(0.2);
  EXPECT_EQ(Summoned(), 2u);
  // One more cell in use for the one unit that came since the state changed.
  EXPECT_EQ(battle_->UsedGrids().size(), claimed + 1);
  // Six seconds of game time, well past the third unit, so a fourth would have shown up.
  StepSeconds(3.0);
  EXPECT_EQ(Summoned(), 3u) << "5 -> 3 -> 1 -> -1";
  EXPECT_EQ(reinforcement_->Stars(), -1);
  EXPECT_FALSE(reinforcement_->IsSpawning());
  for (const auto& unit : battle_->opponentUnits) {
    EXPECT_EQ(unit->autoBattlerData->character, autobattler_data::Character::Harvester);
    EXPECT_FALSE(unit->isAutoBattlerPlayer);
  }
  EXPECT_TRUE(battle_->playerUnits.empty());
}

// The second call gives its first unit at once, making 2, and its other two make 4. Had the first
// wave gone on beside it, there would be 6.
TEST_F(ReinforcementTest, ASecondSpawnRestartsTheBudget) {
  reinforcement_->Spawn();
  ASSERT_EQ(Summoned(), 1u);
  StepSeconds(0.5);
  reinforcement_->Spawn();
  EXPECT_EQ(Summoned(), 2u);
  EXPECT_EQ(reinforcement_->Stars(), 3) << "a full budget again, less its first draw";
  StepSeconds(5.0);
  EXPECT_EQ(Summoned(), 4u) << "the first wave's remaining two never come";
}

// A draw that finds no free cell still costs its stars, which is what ends the wave on a full
// field. Failed draws do not wait a second, so all of it happens within the one call.
TEST_F(ReinforcementTest, CrowdedCellsSpendTheStarsWithoutUnits) {
  CrowdEveryCell();
  reinforcement_->Spawn();
  EXPECT_EQ(Summoned(), 0u);
  EXPECT_LE(reinforcement_->Stars(), 0);
  EXPECT_FALSE(reinforcement_->IsSpawning()) << "the wave ends without waiting";
}

// A case first shows that the intact arena gives a unit, then breaks one link and expects none.
// The case without a boss pack must stay last, because the loop writes to the pack at the start of
// every pass.
TEST_F(ReinforcementTest, AWaveWithoutItsArenaFloorOrSetEndsAtOnce) {
  // Copies, not references, since the cases change the originals and the loop puts them back.
  const auto arenas = bosses_->worldDatas;
  const auto sets = holder_->GameDatabase->invaderSetListData.datas;
  struct Case {
    const char* what;
    std::function<void()> breakIt;
  } cases[] = {
      {"no arena for the boss", [] { BossController::currentBossType = BossType::Rexx; }},
      {"an arena without a floor", [&] { bosses_->worldDatas[0].dungeons[0].floorDatas.clear(); }},
      {"no set of the arena's id", [&] { bosses_->worldDatas[0].dungeons[0].floorDatas[0].bossSetList = 9; }},
      {"a set without fighters",
       [&] { holder_->GameDatabase->invaderSetListData.datas[1].character1 = autobattler_data::Character::Boar; }},
      {"no boss pack",
       [&] {
         Destroy(&bosses_->gameObject());
         StepFrames(1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bosses_->worldDatas = arenas;
    BossController::currentBossType = BossType::Nian;
    holder_->GameDatabase->invaderSetListData.datas = sets;
    battle_->opponentUnits.clear();
    reinforcement_->Spawn();
    ASSERT_EQ(Summoned(), 1u) << "the arena as it was gives its wave";
    battle_->opponentUnits.clear();
    c.breakIt();
    // The wave begun just before still has units to come, so finding none after 2 s also shows
    // that a call that fails stops the running wave.
    reinforcement_->Spawn();
    StepSeconds(2.0);
    EXPECT_EQ(Summoned(), 0u);
    EXPECT_FALSE(reinforcement_->IsSpawning());
  }
}

// The highest unlocked level counts, even with gaps below it: level 5 alone gives 5, and 3 with 4
// gives 4 without level 2. With nothing unlocked the level is 1.
TEST_F(ReinforcementTest, RandomOpponentsComeFromTheSetsOfThePlayersInvaderLevel) {
  using C = autobattler_data::Character;
  auto& unlocks = holder_->GameDatabase->unlock_List.datas;
  for (const char* key :
       {Unlock_List::INVADER_LV2, Unlock_List::INVADER_LV3, Unlock_List::INVADER_LV4, Unlock_List::INVADER_LV5}) {
    Unlock_List::Data row;
    row.unlockFeature = key;
    unlocks.push_back(row);
  }
  struct Case {
    std::vector<std::string> unlocked;
    int level;
    C drawn;
  } cases[] = {
      {{}, 1, C::Woodcutter},
      {{Unlock_List::INVADER_LV2}, 2, C::Harvester},
      {{Unlock_List::INVADER_LV5}, 5, C::Harvester},
      {{Unlock_List::INVADER_LV3, Unlock_List::INVADER_LV4}, 4, C::Harvester},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    holder_->Save().unlockedFeatures = c.unlocked;
    EXPECT_EQ(AutoBattlerReinforcement::CurrentInvaderLevel(), c.level);
    // The choice is random, so it is repeated; a single draw could match by luck.
    for (int draw = 0; draw < 8; ++draw) EXPECT_EQ(reinforcement_->GetCurrentRandomOpponent(), c.drawn);
  }
  // No set open to the level: no opponent at all.
  holder_->Save().unlockedFeatures = {};
  // Removes the first set, which gave level 1 its woodcutter. The remaining ones need a higher
  // level.
  holder_->GameDatabase->invaderSetListData.datas.erase(holder_->GameDatabase->invaderSetListData.datas.begin());
  EXPECT_EQ(reinforcement_->GetCurrentRandomOpponent(), C::None);
}

}  // namespace
}  // namespace thornveil
