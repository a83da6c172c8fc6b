// A bought dino egg: its saved row at a free waiting spot near the throne, the hatching time
// ahead of it and the first-egg flag only on the merchant's free one.
#include "game/visitors/DinoEggController.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Object.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/King.hpp"
#include "game/king/NewWorkerPanel.hpp"
#include "game/world/King_Wandering_Worker_Positions.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using engine::GameObject;
using S = worker_group::SubClasses;

class DinoEggControllerTest : public testing::EngineTest {
 protected:
  DinoEggControllerTest() {
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    holder_->GameDatabase = std::make_shared<Game_Database>();
    // The expected hatching time is read back from this setting, so the value must be in place
    // before an egg is added.
    holder_->GameSetting->gameSettingData.dinoHatchingTimer = 3600.0f;
    StepFrames(1);
    Save save;
    save.InitializeWorldData(0, 0);
    // The save is moved into the holder, so later changes have to go through holder_->Save() or
    // World(), not through the local.
    holder_->SetSave(std::move(save));
    king_ = GameObject::Create("King")->AddComponent<King>();
    GameObject* spots = GameObject::Create("Spots");
    // There is a single waiting spot, at 5, 0, 5. The first egg uses it up, which lets the second
    // one test the fallback without further set-up.
    king_->king_Wandering_Worker_Positions =
        Action_Positions::AddWithPoints<King_Wandering_Worker_Positions>(*spots, {{5, 0, 5}});
    controller_ = GameObject::Create("Eggs")->AddComponent<DinoEggController>();
    StepFrames(1);
  }
  // SaveStatic must not keep pointing at a save that goes away with this test's objects.
  ~DinoEggControllerTest() override { SaveStatic::SetSave(nullptr); }
  Save::Data& World() { return *holder_->SaveData(); }

  Scriptable_Object_Holder* holder_ = nullptr;
  King* king_ = nullptr;
  DinoEggController* controller_ = nullptr;
};

TEST_F(DinoEggControllerTest, AnEggIsSavedAtAFreeSpotWithItsHatchingTimeAndOnlyTheFreeOneIsFirst) {
  // The panel reaches the controller through this static callable. It is checked before it is
  // called, since calling an empty one would end the test badly.
  ASSERT_TRUE(NewWorkerPanel::addDinoEgg.Get());
  // The position passed in is where the egg was bought, 9, 0, 9, chosen to differ from the waiting
  // spot so that the saved position tells which of the two was used.
  ASSERT_TRUE(NewWorkerPanel::addDinoEgg.Get()(S::PetDinoStyle1, {9, 0, 9}));
  // Set between the two purchases: the first egg is added while the flag is still off and is
  // marked as the first egg, the second is added with it on and is not.
  holder_->Save().isFreeSpecialHiringBoard = true;
  // Every waiting spot is taken now: the second egg stands where it was bought.
  ASSERT_TRUE(NewWorkerPanel::addDinoEgg.Get()(S::PetDinoStyle3, {9, 0, 9}));
  const auto& eggs = World().dinoEggInventory.datas;
  // Asserted before indexing, since eggs[1] would be out of range if the second egg had been
  // refused.
  ASSERT_EQ(eggs.size(), 2u);
  EXPECT_EQ(eggs[0].uid, "EGG_1");
  EXPECT_EQ(eggs[0].hatchingPosition, glm::vec3(5, 0, 5));
  EXPECT_FLOAT_EQ(eggs[0].hatchingTimer, 3600.0f);
  EXPECT_EQ(eggs[0].subClasses, S::PetDinoStyle1);
  EXPECT_TRUE(eggs[0].isFirstEgg);
  // The number in the uid goes up with each egg, so two eggs in one save stay apart.
  EXPECT_EQ(eggs[1].uid, "EGG_2");
  EXPECT_EQ(eggs[1].hatchingPosition, glm::vec3(9, 0, 9));
  EXPECT_FALSE(eggs[1].isFirstEgg);
  // The controller keeps a live egg for each saved row, so the two counts must agree.
  EXPECT_EQ(controller_->Eggs().size(), 2u);

  engine::Destroy(&controller_->gameObject());
  // Destruction is carried out as the frame runs, so the callable is looked at only after one.
  StepFrames(1);
  EXPECT_FALSE(NewWorkerPanel::addDinoEgg.Get()) << "no keeper, no egg to sell";
}

}  // namespace
}  // namespace thornveil
