#include "game/visitors/AutoBattlerManSpawner.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "game/data/Game_Settings.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/presentation/BubbleReductionInventory.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using R = BubbleReductionInventory::ReductionType;

class AutoBattlerManSpawnerTest : public testing::EngineTest {
 protected:
  AutoBattlerManSpawnerTest() {
    holder_ = GameObject::Create("Holder", nullptr, false)->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    holder_->Save().InitializeWorldData(0, 0);
    SaveStatic::SetSave(&holder_->Save());
    spawner_ = GameObject::Create("AutoBattlerManSpawner")->AddComponent<AutoBattlerManSpawner>();
  }
  ~AutoBattlerManSpawnerTest() override { SaveStatic::SetSave(nullptr); }
  BubbleReductionInventory& Snoozes() { return holder_->SaveData()->bubbleReductionInventory; }

  Scriptable_Object_Holder* holder_ = nullptr;
  AutoBattlerManSpawner* spawner_ = nullptr;
};

TEST_F(AutoBattlerManSpawnerTest, EachPackSnoozesItsOwnSellerAndOtherPacksNothing) {
  ASSERT_EQ(AutoBattlerManSpawner::Instance.Get(), spawner_);
  struct Case {
    int pack;
    R type;
  } cases[] = {{1, R::AutoBattlerPackMan1},
               {2, R::AutoBattlerPackMan2},
               {3, R::AutoBattlerPackMan3},
               {4, R::AutoBattlerPackMan4}};
  for (const Case& c : cases) {
    Snoozes().datas.clear();
    spawner_->BubbleReduction(c.pack);
    ASSERT_EQ(Snoozes().datas.size(), 1u) << c.pack;
    EXPECT_EQ(Snoozes().datas[0].reductionType, c.type) << c.pack;
    // Without a snooze table the default time applies.
    EXPECT_FLOAT_EQ(Snoozes().datas[0].timer, 900.0f) << c.pack;
  }
  Snoozes().datas.clear();
  for (int pack : {0, 5, -1}) spawner_->BubbleReduction(pack);
  EXPECT_TRUE(Snoozes().datas.empty());
}

}  // namespace
}  // namespace thornveil
