#include "game/visitors/FarmerManSpawner.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.hpp"
#include "game/data/SettingConst.hpp"
#include "game/visitors/FarmerMan.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

class FarmerManSpawnerTest : public testing::EngineTest {};

TEST_F(FarmerManSpawnerTest, TheOfferedFarmOutlivesTheSpawnerAndNoCallBringsTheSeller) {
  auto* spawner = GameObject::Create("FarmerManSpawner")->AddComponent<FarmerManSpawner>();
  FarmerManSpawner::currentFarmUID = std::string("FARM_7");
  spawner->Spawn({3.0f, 0.0f, 4.0f});
  spawner->OnIAPBought(SettingConst::BUILDER_PACK_1_SKU());
  spawner->BubbleReduction();
  spawner->LeaveVillage();
  StepFrames(30);
  EXPECT_FALSE(spawner->_isSpawning);
  EXPECT_FALSE(spawner->_farmerMan);
  EXPECT_TRUE(engine_->FindObjectsOfType<FarmerMan>().empty());
  // Sending away a seller who is not there leaves the build order's farm alone.
  EXPECT_EQ(FarmerManSpawner::currentFarmUID.Get(), "FARM_7");
  // The next scene's spawner reads the same farm.
  Destroy(&spawner->gameObject());
  StepFrames(1);
  EXPECT_EQ(FarmerManSpawner::Instance.Get(), nullptr);
  GameObject::Create("FarmerManSpawner")->AddComponent<FarmerManSpawner>();
  EXPECT_EQ(FarmerManSpawner::currentFarmUID.Get(), "FARM_7");
}

}  // namespace
}  // namespace thornveil
