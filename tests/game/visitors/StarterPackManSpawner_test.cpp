/*
 * Drives the starter pack visitor's spawner in three ways: by calling its listeners directly, by
 * raising the shop's events and by destroying it. His answer to a declined pack or a closed offer
 * is a snooze, an entry in the save's bubbleReductionInventory, and the tests read it there. His
 * pack is retired, so no path, not even the end of a snooze, a restore or a purchase, may bring
 * him onto the map. He sits beside the double-speed seller, whose events, snooze and Instance must
 * stay untouched by him.
 */
#include "game/visitors/StarterPackManSpawner.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>

#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/SettingConst.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/shop/ShopInformationPanel.hpp"
#include "game/shop/StarterPackManPanel.hpp"
#include "game/world/CalculateDistance.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using ReductionType = BubbleReductionInventory::ReductionType;

// Builds the holder, then the save, then the spawner, because each is there for the next one to
// use.
class StarterPackManSpawnerTest : public testing::EngineTest {
 protected:
  StarterPackManSpawnerTest() {
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    holder_->GameDatabase = std::make_shared<Game_Database>();
    // Settings and database are attached before this frame, in which the holder starts. Its start
    // loads a game of its own, so the test's save has to go in afterwards.
    StepFrames(1);
    Save save;
    save.InitializeWorldData(0, 0);
    // The local save is moved from here on; tests reach the live one through the holder.
    holder_->SetSave(std::move(save));
    GameObject::Create("CalculateDistance")->AddComponent<CalculateDistance>();
    DoubleSpeedManSpawner::RegisterTemplate();
    spawner_ = GameObject::Create("StarterPackManSpawner")->AddComponent<StarterPackManSpawner>();
    // By the end of this frame his subscriptions are in place, which the event and listener count
    // tests rely on.
    StepFrames(1);
  }
  // SaveStatic is shared by the whole process, so a pointer left here would reach the next test.
  ~StarterPackManSpawnerTest() override { SaveStatic::SetSave(nullptr); }
  // GetData on this inventory gives null when a type has no entry, which the tests read as not
  // snoozed.
  BubbleReductionInventory& Snoozes() { return holder_->SaveData()->bubbleReductionInventory; }

  Scriptable_Object_Holder* holder_ = nullptr;
  StarterPackManSpawner* spawner_ = nullptr;
};

TEST_F(StarterPackManSpawnerTest, HisListenersSnoozeHimAndEveryCheckStopsAtTheRetiredPack) {
  // The rest of the test rests on this: with a pack still on sale, nobody coming would prove
  // nothing.
  EXPECT_TRUE(SettingConst::IsRetiredWorkerPack(spawner_->UID()));
  EXPECT_FALSE(spawner_->IsSpawnable());
  // Another seller's moments are not his.
  spawner_->ShopInformationPanel_onDoubleSpeedManClose(DoubleSpeedManSpawner::CloseType::DoubleSpeedMan);
  spawner_->StarterPackManPanel_onIAPPanelDeclined("IAP_004");
  EXPECT_EQ(Snoozes().GetData(ReductionType::StarterPackMan), nullptr);
  // The close above was the double-speed seller's own, yet this spawner must not write that
  // seller's snooze either.
  EXPECT_EQ(Snoozes().GetData(ReductionType::DoubleSpeedMan), nullptr);
  spawner_->ShopInformationPanel_onDoubleSpeedManClose(DoubleSpeedManSpawner::CloseType::StarterPackMan);
  EXPECT_NE(Snoozes().GetData(ReductionType::StarterPackMan), nullptr);
  // The entry left by the close is dropped so that the decline has to create its own; otherwise
  // the check two lines down would pass without it.
  Snoozes().Remove(ReductionType::StarterPackMan, false);
  spawner_->StarterPackManPanel_onIAPPanelDeclined(SettingConst::STARTER_PACK_UID());
  EXPECT_NE(Snoozes().GetData(ReductionType::StarterPackMan), nullptr);
  // The snooze's end runs the check, which stops at the retired pack: nobody comes.
  Snoozes().TimePass(1e6f);
  // Restores and purchases are told by SKU, while a decline is told by UID.
  spawner_->OnRestoreIAP(SettingConst::STARTER_PACK_SKU());
  spawner_->OnBoughtIAP(SettingConst::STARTER_PACK_SKU());
  // Frames for a visitor to appear in, had any of the calls above started one; he would show as a
  // child or a changed state.
  StepFrames(2);
  EXPECT_EQ(spawner_->State(), "none");
  EXPECT_EQ(spawner_->gameObject().ChildCount(), 0);
}

// Raised where the shop raises them: his own subscriptions carry them to him.
TEST_F(StarterPackManSpawnerTest, TheShopsMomentsReachHimAndTheDoubleSpeedSellersInstanceIsNotHis) {
  // Each row raises one shop event and says whether it should leave a snooze on the starter pack
  // seller; the name labels a failure.
  struct Case {
    const char* name;
    std::function<void()> raise;
    bool snoozed;
  } cases[] = {
      {"declined: the starter pack",
       [] { StarterPackManPanel::onIAPPanelDeclined().Raise(SettingConst::STARTER_PACK_UID()); }, true},
      {"declined: another pack", [] { StarterPackManPanel::onIAPPanelDeclined().Raise("IAP_004"); }, false},
      {"closed: his offer",
       [] { ShopInformationPanel::onDoubleSpeedManClose().Raise(ShopInformationPanel::Type::StarterPackMan); }, true},
      {"closed: the double-speed offer",
       [] { ShopInformationPanel::onDoubleSpeedManClose().Raise(ShopInformationPanel::Type::DoubleSpeedMan); }, false},
  };
  for (const Case& c : cases) {
    c.raise();
    // For the "IAP_004" row GetData gives null, the comparison is false and matches snoozed =
    // false.
    EXPECT_EQ(Snoozes().GetData(ReductionType::StarterPackMan) != nullptr, c.snoozed) << c.name;
    EXPECT_EQ(Snoozes().GetData(ReductionType::DoubleSpeedMan), nullptr) << c.name;
    // Runs after each row, snoozed or not, so that no row sees the entry of the one before.
    Snoozes().Remove(ReductionType::StarterPackMan, false);
  }
  // The fixture's spawner has been running since before this test began and still has not claimed
  // the double-speed seller's Instance.
  EXPECT_EQ(DoubleSpeedManSpawner::Instance.Get(), nullptr);
  // Made after the double-speed seller's spawner, he leaves its Instance alone.
  DoubleSpeedManSpawner* doubleSpeed = DoubleSpeedManSpawner::Build();
  GameObject::Create("Second")->AddComponent<StarterPackManSpawner>();
  StepFrames(1);
  EXPECT_EQ(DoubleSpeedManSpawner::Instance.Get(), doubleSpeed);
}

TEST_F(StarterPackManSpawnerTest, DestroyingHimDropsHisSubscriptions) {
  // The counts are taken as a baseline and compared by difference, so other listeners on these
  // events do not matter.
  const std::size_t declined = StarterPackManPanel::onIAPPanelDeclined().ListenerCount();
  const std::size_t closed = ShopInformationPanel::onDoubleSpeedManClose().ListenerCount();
  const std::size_t snoozeEnds = BubbleReductionInventory::onTimeOut.ListenerCount();
  Destroy(&spawner_->gameObject());
  // The counts are read only after a frame, once the destruction has taken effect.
  StepFrames(1);
  EXPECT_EQ(StarterPackManPanel::onIAPPanelDeclined().ListenerCount(), declined - 1);
  EXPECT_EQ(ShopInformationPanel::onDoubleSpeedManClose().ListenerCount(), closed - 1);
  EXPECT_EQ(BubbleReductionInventory::onTimeOut.ListenerCount(), snoozeEnds - 1);
  // The same event snoozes him in the test above; with him gone it must leave no entry.
  StarterPackManPanel::onIAPPanelDeclined().Raise(SettingConst::STARTER_PACK_UID());
  EXPECT_EQ(Snoozes().GetData(ReductionType::StarterPackMan), nullptr);
}

}  // namespace
}  // namespace thornveil
