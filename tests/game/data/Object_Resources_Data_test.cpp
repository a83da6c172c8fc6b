/*
 * Checks three small calculations on game data: the largest drop of a resource node, the plate
 * scale per drop type and the random worker speed.
 */
#include "game/data/Object_Resources_Data.hpp"

#include <gtest/gtest.h>

#include "engine/core/Random.hpp"
#include "game/data/GameSettingData.hpp"
#include "game/data/Resources_Drop_Data.hpp"
#include "game/museum/MuseumBuffController.hpp"

namespace thornveil {
namespace {

TEST(Object_Resources_Data, MaxDropSumsOnceAndReadsTheBonusEveryTime) {
  Resources_State_Data states;
  states.worker_Group_Type = worker_group::Classes::Miner;
  for (int q : {2, 3, 5}) {
    Resource_State_Data s;
    s.dropQuantity = q;
    states.resource_State_Datas.push_back(s);
  }
  Object_Resources_Data node;
  node.resources_State_Data.Link(&states);
  MuseumBuffController museum;
  // The Woodcutter entry comes first with a different amount, so taking the first entry instead of
  // the one for Miner would give 17, not 11.
  museum._dropDatas = {{worker_group::Classes::Woodcutter, 7}, {worker_group::Classes::Miner, 1}};
  // The states add up to 2 + 3 + 5 = 10 and the Miner bonus adds 1. This call also fixes the sum,
  // so it must come before the state added below, which would otherwise make it 12.
  EXPECT_EQ(node.MaxDrop(), 11);
  EXPECT_EQ(node.bonusDrop(), 1);
  museum._dropDatas[1].dropAmount = 0;
  states.resource_State_Datas.push_back(states.resource_State_Datas[0]);  // not summed again
  EXPECT_EQ(node.MaxDrop(), 10);
  EXPECT_EQ(node.bonusDrop(), 0);
}

TEST(Resources_Drop_Data, PlateScaleByDropType) {
  using T = Resources_Drop_Data::Drop_Type;
  Resources_Drop_Data d;
  for (int t = 0; t <= 10; ++t) {
    d.drop_Type = static_cast<T>(t);
    bool chest = d.drop_Type == T::dungeonChest || d.drop_Type == T::bossChest;
    EXPECT_FLOAT_EQ(d.GetPlateScale(), chest ? 0.4f : 0.3f) << t;
  }
}

TEST(GameSettingData, RandomMovementSpeedStaysInItsBand) {
  GameSettingData s;
  s.workerBaseSpeed = 2.0f;
  s.workerRandomSpeed = 0.5f;
  // A fixed seed makes the 2000 draws the same in each run.
  engine::Random::InitState(3);
  float lo = 10, hi = -10;
  for (int i = 0; i < 2000; ++i) {
    float v = s.GetRandomWorkerMovementSpeed();
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  EXPECT_GE(lo, 1.5f);
  EXPECT_LE(hi, 2.5f);
  // The band is 2.0 plus or minus 0.5. These two bounds require draws close to both ends, so a
  // constant speed of 2.0 would fail.
  EXPECT_LT(lo, 1.6f);
  EXPECT_GT(hi, 2.4f);
}

}  // namespace
}  // namespace thornveil
