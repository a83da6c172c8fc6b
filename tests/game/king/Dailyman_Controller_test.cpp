#include "game/king/Dailyman_Controller.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/RunSummary.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scene_Events.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using Strings = std::vector<std::string>;

// A save of world 0, an unlock table with a row for every key, the worker-count thresholds of
// the shipped tuning, and a log of every unlock event in the order raised ("*KEY" for the
// general event, the key alone for its own event).
class DailymanControllerTest : public testing::EngineTest {
 protected:
  DailymanControllerTest() {
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    holder_->GameDatabase = std::make_shared<Game_Database>();
    for (int i = 0; i < 32; ++i) {
      Unlock_List::Data row;
      row.unlockFeature = std::string(Unlock_List::KeyOf(static_cast<Unlock_List::UnlockType>(i)));
      holder_->GameDatabase->unlock_List.datas.push_back(row);
    }
    GameSettingData& s = holder_->GameSetting->gameSettingData;
    s.workerAmountRequiredToUnlockMiner = 6;
    s.workerAmountRequiredToUnlockStamina = 9;
    s.workerAmountRequiredToUnlockBoar = 13;
    s.workerAmountRequiredToUnlockHiringBoard = 14;
    s.workerAmountRequiredToUnlockSpecialGachapon = 18;
    s.workerAmountRequiredToUnlockInvaderLv1 = 21;
    s.workerAmountRequiredToUnlockInvaderLv2 = 27;
    s.workerAmountRequiredToUnlockBoss = 30;
    s.workerAmountRequiredToUnlockInvaderLv3 = 32;
    s.workerAmountRequiredToUnlockInvaderLv4 = 36;
    s.workerAmountRequiredToUnlockInvaderLv5 = 40;
    StepFrames(1);
    save_.InitializeWorldData(0, 0);
    SaveStatic::SetSave(&save_);
    GameObject::Create("Dailyman_Controller")->AddComponent<Dailyman_Controller>();
    StepFrames(1);
    subs_ += Dailyman_Controller::onUnlock().Subscribe([this](const std::string& k) { log_.push_back("*" + k); });
    for (int i = 0; i < 32; ++i) {
      std::string key(Unlock_List::KeyOf(static_cast<Unlock_List::UnlockType>(i)));
      if (Event<>* own = Dailyman_Controller::EventOf(key))
        subs_ += own->Subscribe([this, key] { log_.push_back(key); });
    }
  }
  ~DailymanControllerTest() override { SaveStatic::SetSave(nullptr); }
  // Sets the world's regular worker count and tells the controller, as the king does.
  void Workers(int count) {
    auto& rows = save_.GetWorldData(0)->save_Workers.datas;
    rows.resize(static_cast<std::size_t>(count));
    Scene_Events::onWorkerCapacityChange.Raise();
  }

  Scriptable_Object_Holder* holder_ = nullptr;
  Save save_;
  Strings log_;
  Subscriptions subs_;
};

TEST_F(DailymanControllerTest, ReadyingUnlocksOnceWithBothEventsAndIgnoresUnknownKeys) {
  Dailyman_Controller::ReadyToUnlock(std::string("BOAR"));
  Dailyman_Controller::ReadyToUnlock(std::string("BOAR"));
  Dailyman_Controller::ReadyToUnlock(Unlock_List::UnlockType::Boar);
  EXPECT_EQ(log_, (Strings{"*BOAR", "BOAR"}));
  EXPECT_EQ(save_.readyToUnlockedFeatures, Strings{"BOAR"});
  EXPECT_EQ(save_.unlockedFeatures, Strings{"BOAR"});

  for (const char* bad : {"NOT_A_FEATURE", "", "boar"}) Dailyman_Controller::ReadyToUnlock(std::string(bad));
  Dailyman_Controller::ReadyToUnlock(static_cast<Unlock_List::UnlockType>(77));
  EXPECT_EQ(log_.size(), 2u);
  EXPECT_EQ(save_.readyToUnlockedFeatures, Strings{"BOAR"});
}

// A key whose row the table lacks is not a feature of this game, even when it is a known name.
TEST_F(DailymanControllerTest, AKeyWithoutARowIsIgnored) {
  auto& rows = holder_->GameDatabase->unlock_List.datas;
  std::erase_if(rows, [](const Unlock_List::Data& d) { return d.unlockFeature == "PORTAL"; });
  Dailyman_Controller::ReadyToUnlock(Unlock_List::UnlockType::Portal);
  Dailyman_Controller::ReadyToUnlock(std::string("PORTAL"));
  EXPECT_TRUE(log_.empty());
  EXPECT_TRUE(save_.readyToUnlockedFeatures.empty());
}

// A save that holds a locked ready key: each new key unlocks the oldest waiting one first.
TEST_F(DailymanControllerTest, AWaitingReadyKeyUnlocksBeforeTheNewOne) {
  save_.readyToUnlockedFeatures = {"PET"};
  Dailyman_Controller::ReadyToUnlock(std::string("MUSEUM"));
  EXPECT_EQ(log_, (Strings{"*PET", "PET"}));
  EXPECT_EQ(save_.unlockedFeatures, Strings{"PET"});
  EXPECT_EQ(Dailyman_Controller::GetNextUnlockFeatureName(), std::optional<std::string>("MUSEUM"));
  Dailyman_Controller::ReadyToUnlock(std::string("TREASURE"));
  EXPECT_EQ(save_.unlockedFeatures, (Strings{"PET", "MUSEUM"}));
  Dailyman_Controller::Unlock();
  EXPECT_EQ(save_.unlockedFeatures, (Strings{"PET", "MUSEUM", "TREASURE"}));
  EXPECT_EQ(log_, (Strings{"*PET", "PET", "*MUSEUM", "MUSEUM", "*TREASURE"})) << "the treasure has no event of its own";
  EXPECT_EQ(Dailyman_Controller::GetNextUnlockFeatureName(), std::nullopt);
}

// A blank ready entry never unlocks and stops nothing behind it once the clean-up at game start
// has run; here it stands first and blocks, as a loaded save before that clean-up would.
TEST_F(DailymanControllerTest, ABlankReadyEntryUnlocksNothing) {
  save_.readyToUnlockedFeatures = {" "};
  Dailyman_Controller::Unlock();
  EXPECT_TRUE(save_.unlockedFeatures.empty());
  EXPECT_TRUE(log_.empty());
}

// Counts that jump past several thresholds at once unlock exactly the keys passed, miner first,
// then the rest in the order of the unlock types; counts already passed add nothing again.
TEST_F(DailymanControllerTest, WorkerCountsUnlockThePassedKeysInOrder) {
  struct Step {
    int count;
    Strings newEvents;
  };
  const std::vector<Step> steps = {
      {5, {}},
      {9, {"*MINER", "MINER", "*STAMINA", "STAMINA"}},
      {9, {}},
      {14, {"*BOAR", "BOAR", "*HIRING", "HIRING"}},
      {31,
       {"*BOSS", "BOSS", "*SPECIAL_GACHAPON", "SPECIAL_GACHAPON", "*INVADER_LV1", "INVADER_LV1", "*INVADER_LV2",
        "INVADER_LV2"}},
      {40, {"*INVADER_LV3", "INVADER_LV3", "*INVADER_LV4", "INVADER_LV4", "*INVADER_LV5", "INVADER_LV5"}},
      {3, {}},
  };
  for (const Step& step : steps) {
    log_.clear();
    Workers(step.count);
    EXPECT_EQ(log_, step.newEvents) << "at " << step.count << " workers";
  }
  EXPECT_EQ(save_.unlockedFeatures, save_.readyToUnlockedFeatures);
  EXPECT_EQ(save_.unlockedFeatures.size(), 11u);
}

// A tuning without a threshold readies nothing: a zero is a missing value, not "from the start".
TEST_F(DailymanControllerTest, AMissingThresholdReadiesNothing) {
  holder_->GameSetting->gameSettingData = {};
  Workers(50);
  EXPECT_TRUE(save_.readyToUnlockedFeatures.empty());
}

// A listener of one unlock may ready another key: it joins the list behind the current one and
// unlocks in turn, and the worker-count pass does not ready it a second time.
TEST_F(DailymanControllerTest, AListenerReadyingAKeyDuringAnUnlockKeepsTheListsSound) {
  auto chained = Dailyman_Controller::onUnlockMiner().Subscribe(
      [] { Dailyman_Controller::ReadyToUnlock(std::string(Unlock_List::STAMINA)); });
  Workers(9);
  EXPECT_EQ(save_.readyToUnlockedFeatures, (Strings{"MINER", "STAMINA"}));
  EXPECT_EQ(save_.unlockedFeatures, (Strings{"MINER", "STAMINA"}));
  EXPECT_EQ(log_, (Strings{"*MINER", "MINER", "*STAMINA", "STAMINA"}));
}

// The exit summary tells which keys are ready and unlocked, in order, and what waits to be said.
TEST_F(DailymanControllerTest, TheSummaryListsTheKeysTheQueueAndTheVipJoin) {
  Dailyman_Controller::RegisterSummary();
  save_.readyToUnlockedFeatures = {"PET"};
  Dailyman_Controller::ReadyToUnlock(std::string("MINER"));
  save_.dailyman_Text_Inventory.datas.resize(2);
  save_.isVIPJoin = true;
  const std::string line = RunSummary::Build({});
  RunSummary::Remove("progression");
  EXPECT_NE(
      line.find(
          R"("progression":{"ready":["PET","MINER"],"unlocked":["PET"],"queuedMessages":2,"isVIPJoin":true,"speaking":false})"),
      std::string::npos)
      << line;
}

}  // namespace
}  // namespace thornveil
