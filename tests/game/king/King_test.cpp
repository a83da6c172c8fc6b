#include "game/king/King.hpp"

#include <gtest/gtest.h>

#include "game/units/OverlayClasses.hpp"
#include "game/world/Object_Resources.hpp"
#include "game/world/Object_Resources_Clean_Detector.hpp"
#include "game/world/Object_Resources_Group.hpp"
#include "game/world/World_Controller.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// A harvested, cleaned, untaken farm plot whose group is idle: the one a farmer can be sent to.
struct Farm {
  Object_Resources* node = nullptr;
  Object_Resources_Group* group = nullptr;
  Object_Resources_Clean_Detector* clean = nullptr;
};

Farm MakeFarm(World_Controller& world) {
  auto* o = GameObject::Create("Farm", nullptr, false);
  Farm f;
  f.node = o->AddComponent<Object_Resources>();
  f.group = o->AddComponent<Object_Resources_Group>();
  f.clean = o->AddComponent<Object_Resources_Clean_Detector>();
  f.node->_resourceGroup = f.group;
  f.node->object_Resources_Clean_Detector = f.clean;
  f.node->_maxHp = 10.0f;
  f.node->_damage = 10.0f;
  f.clean->_isCleaned = true;
  world._farms.emplace_back(f.node);
  return f;
}

class KingTest : public testing::EngineTest {
 protected:
  KingTest() {
    world_ = GameObject::Create("World_Controller")->AddComponent<World_Controller>();
    king_ = GameObject::Create("King")->AddComponent<King>();
  }
  World_Controller* world_ = nullptr;
  King* king_ = nullptr;
};

TEST_F(KingTest, AFarmerCanBeSentOnlyToAnIdleCleanedHarvestedUntakenPlot) {
  EXPECT_FALSE(king_->IsStillHadFarm()) << "no plots at all";
  struct Case {
    const char* name;
    void (*spoil)(Farm&);
  } cases[] = {
      {"its group at work", [](Farm& f) { f.group->IsWorking(true); }},
      {"not cleaned", [](Farm& f) { f.clean->_isCleaned = false; }},
      {"still growing", [](Farm& f) { f.node->_damage = 4.0f; }},
      {"taken", [](Farm& f) { f.node->IsMarked(true); }},
      {"without a group", [](Farm& f) { f.node->_resourceGroup.Reset(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world_->_farms.clear();
    Farm farm = MakeFarm(*world_);
    EXPECT_TRUE(king_->IsStillHadFarm());
    EXPECT_TRUE(OverlayClasses::isStillHadFarm.Get()()) << "the dinos' overlay choice asks the king";
    c.spoil(farm);
    EXPECT_FALSE(king_->IsStillHadFarm());
    MakeFarm(*world_);
    EXPECT_TRUE(king_->IsStillHadFarm()) << "a second, free plot";
  }
  Destroy(&king_->gameObject());
  StepFrames(1);
  EXPECT_FALSE(OverlayClasses::isStillHadFarm.Get()()) << "no king, no farm";
}

}  // namespace
}  // namespace thornveil
