// A line-up the run fixes (a scenario's battle): each fighter on its cell by index, in place of
// the opening line-up and of the stand-in's; a cell already taken or past the side's cells
// places nobody. The match's log counts the casts by ability and slot and the summons by side.
#include <gtest/gtest.h>

#include <vector>

#include "game/autobattler/AutoBattlerController.hpp"
#include "game/autobattler/BattleStandIn.hpp"
#include "tests/game/autobattler/fixtures/Spawn_Battle.hpp"

namespace thornveil {
namespace {

using autobattler_data::Ability;

class FixedLineUpTest : public testing::Spawn_Battle {
 protected:
  ~FixedLineUpTest() override {
    AutoBattlerController::fixedPlayerLineUp.Get().clear();
    AutoBattlerController::fixedOpponentLineUp.Get().clear();
  }
  std::vector<glm::vec3> Positions(const std::vector<engine::Handle<WorkerSense>>& units) const {
    std::vector<glm::vec3> out;
    for (const auto& unit : units) out.push_back(unit->gameObject().transform().Position());
    return out;
  }
};

TEST_F(FixedLineUpTest, EachFighterStandsOnItsCellAndATakenOrMissingCellPlacesNobody) {
  // Player cells: two at z -1.5, then rows of three at -4.5 and -7.5 (8); opponent cells: rows of
  // three at 1.5, 4.5 and 7.5 (9).
  AutoBattlerController::fixedPlayerLineUp = {{C::Woodcutter, 1}, {C::Harvester, 7}, {C::Karen, 8}};
  AutoBattlerController::fixedOpponentLineUp = {{C::Nian, 4}, {C::Woodcutter, 0}};
  ASSERT_TRUE(battle_->SpawnUnit(false, battle_->_opponentSpawnPositions[0].Get(), C::Karen, std::nullopt, false));

  battle_->SpawnDungeon();
  EXPECT_EQ(Characters(battle_->playerUnits), (std::vector<C>{C::Woodcutter, C::Harvester}))
      << "cell 8 is past the player's cells";
  EXPECT_EQ(Positions(battle_->playerUnits), (std::vector<glm::vec3>{{1.5f, 0.0f, -1.5f}, {3.0f, 0.0f, -7.5f}}));
  EXPECT_EQ(Characters(battle_->opponentUnits), (std::vector<C>{C::Karen, C::Nian}))
      << "no random opponent, and cell 0 keeps the one standing there";
  EXPECT_EQ(Positions(battle_->opponentUnits).back(), glm::vec3(0.0f, 0.0f, 4.5f));

  // At Fight the stand-in places the file's fighters only, and only on cells still free.
  BattleStandIn::PlaceLineUp(*battle_);
  EXPECT_EQ(battle_->playerUnits.size(), 2u);
}

TEST_F(FixedLineUpTest, TheLogCountsCastsByAbilityAndSlotAndSummonsBySide) {
  ASSERT_FALSE(AutoBattlerController::battleLogs.Get().empty());
  for (const char* slot : {"charge", "start", "charge"}) AutoBattlerController::NoteCast(Ability::Taunt, slot);
  AutoBattlerController::NoteCast(Ability::Moxie, "kill");
  ASSERT_TRUE(Spawn(false, C::Woodcutter, true));
  ASSERT_TRUE(Spawn(true, C::Woodcutter, true));
  const AutoBattlerController::BattleLog& log = AutoBattlerController::battleLogs.Get().back();
  ASSERT_EQ(log.casts.size(), 3u);
  const struct {
    Ability ability;
    const char* slot;
    int count;
  } casts[] = {{Ability::Taunt, "charge", 2}, {Ability::Taunt, "start", 1}, {Ability::Moxie, "kill", 1}};
  for (std::size_t i = 0; i < log.casts.size(); ++i) {
    EXPECT_EQ(log.casts[i].ability, casts[i].ability);
    EXPECT_EQ(log.casts[i].slot, casts[i].slot);
    EXPECT_EQ(log.casts[i].count, casts[i].count);
  }
  ASSERT_EQ(log.summons.size(), 2u) << "one entry a side";
  EXPECT_FALSE(log.summons[0].isPlayer);
  EXPECT_TRUE(log.summons[1].isPlayer);
  EXPECT_EQ(log.summons[1].character, C::Woodcutter);
}

}  // namespace
}  // namespace thornveil
