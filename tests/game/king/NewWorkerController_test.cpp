// The recruits that walk into the village: when they come, which offer each stands for, the
// merchant's stay and absence, and what a trade brings next.
#include "game/king/NewWorkerController.hpp"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>
#include <string>

#include "engine/core/Object.hpp"
#include "engine/core/Random.hpp"
#include "engine/ui/Image.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/Debugger.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/CalculateNewWorkerClass.hpp"
#include "game/king/King.hpp"
#include "game/king/NewWorker.hpp"
#include "game/king/NewWorkerPanel.hpp"
#include "game/presentation/tutorial/Tutorial.hpp"
#include "game/world/King_Wandering_Worker_Positions.hpp"
#include "game/world/World_Controller.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using engine::GameObject;
using C = worker_group::Classes;
using T = NewWorkerClasses::Type;
using Trade = NewWorkerPanel::TradeType;

// Builds a small village and watches which recruits the controller brings into it and when. The
// fixture supplies settings, an order table, a save, a king with waiting spots, and five recruits
// placed in the controller's slots by hand. Tests set the worker count and the offers directly in
// the save, then raise the game's events or call the controller, and step time forward. The
// outcome is read from two places: which recruit objects are active, and which offers the save now
// holds. Since changing the save announces nothing, a test has to raise the matching event itself
// before the controller can react.
New_Worker_Order::Data Row(bool builder, bool farmer, bool hunter, bool miner) {
  New_Worker_Order::Data row;
  row.isBuilderIncluded = builder;
  row.isFarmerIncluded = farmer;
  row.isHunterIncluded = hunter;
  row.isMinerIncluded = miner;
  row.resource_Need = 10;
  return row;
}

class NewWorkerControllerTest : public testing::EngineTest {
 protected:
  // The order of the steps matters: settings and database are filled in before the first frame
  // runs, the save is handed over next, and the controller is created after the king and the
  // calculator it works with.
  NewWorkerControllerTest() {
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    holder_->GameDatabase = std::make_shared<Game_Database>();
    auto& s = holder_->GameSetting->gameSettingData;
    // Fast enough that a recruit reaches its spot within the one second the tests allow for
    // arrival.
    s.workerBaseSpeed = 100.0f;
    // The two thresholds, 6 for the merchant and 8 for the explorer, lie apart so that a test can
    // have one without the other. The worker counts used below, 5, 6, 8 and 9, sit around them.
    s.workerAmountRequiredToUnlockSpecialGachapon = 6;
    s.workerAmountToSpawnExplorer = 8;
    // Rows 0..5 all offer Builder and Farmer, row 6 on Hunter and Miner.
    New_Worker_Order order;
    // The row is picked by the number of workers. Going from 5 to 6 workers therefore changes the
    // pair from Builder and Farmer to Hunter and Miner, which lets a test see that a new offer was
    // worked out.
    for (int i = 0; i < 6; ++i) order.datas.push_back(Row(true, true, false, false));
    order.datas.push_back(Row(false, false, true, true));
    // All three orders are the same, so it does not matter to these tests which of them is
    // consulted.
    holder_->GameDatabase->new_Worker_Order = {order, order, order};
    for (auto kind : {hiring_board_panel::SpecialType::AdvancedWorkers, hiring_board_panel::SpecialType::HeroWorkers,
                      hiring_board_panel::SpecialType::Pets, hiring_board_panel::SpecialType::Eggs}) {
      HiringBoardList::Data row;
      row.specialType = kind;
      // Below 1, so no category is sure to come. Tests can ask for two different special kinds,
      // but not for particular ones.
      row.chance = 0.3f;
      row.cost = 20;
      holder_->GameDatabase->hiringBoardList.datas.push_back(row);
    }
    StepFrames(1);
    Save save;
    save.InitializeWorldData(0, 0);
    holder_->SetSave(std::move(save));
    // This flag is static and outlives a test. It is set here each time because the first test
    // below switches it off.
    Tutorial::isDone = true;
    GameObject::Create("Loading")->AddComponent<AddressableLoading>();
    GameObject::Create("Calculator")->AddComponent<CalculateNewWorkerClass>();
    king_ = GameObject::Create("King")->AddComponent<King>();
    king_->transform().SetPosition({0, 0, 4});
    GameObject* spots = GameObject::Create("Spots");
    king_->king_Wandering_Worker_Positions = Action_Positions::AddWithPoints<King_Wandering_Worker_Positions>(
        *spots, {{2, 0, 2}, {-2, 0, 2}, {4, 0, 2}, {-4, 0, 2}, {0, 0, 6}});
    controller_ = GameObject::Create("NewWorkerController")->AddComponent<NewWorkerController>();
    const char* names[] = {"LeftNormal", "RightNormal", "LeftSpecial", "RightSpecial", "Explorer"};
    for (std::size_t i = 0; i < 5; ++i) {
      // Created inactive, so all five count as absent until the controller brings them in. The
      // order of the names is the slot order: normal pair at 0 and 1, special pair at 2 and 3,
      // explorer at 4.
      GameObject* o = GameObject::Create(names[i], nullptr, false);
      auto* recruit = o->AddComponent<NewWorker>();
      recruit->_bubbleObject = GameObject::Create("Bubble", o, false);
      recruit->_specialBubbleObject = GameObject::Create("Decoration", o, false);
      controller_->_newWorkers[i] = recruit;
    }
    // The slots are filled before this frame, so the controller already has its recruits when it
    // first runs.
    StepFrames(1);
  }
  // Game speed and the save pointer are global. Without the reset, the doubled speed of the
  // merchant test would carry over, and later code could reach the save of a finished test.
  ~NewWorkerControllerTest() override {
    Debugger::SetGameSpeed(1.0f);
    SaveStatic::SetSave(nullptr);
  }

  Save::Data& World() { return *holder_->SaveData(); }
  // Replaces the workers instead of adding to them, so n is the exact count afterwards. It writes
  // to the save alone and raises no event.
  void SetWorkers(int n) {
    World().save_Workers.datas.clear();
    for (int i = 0; i < n; ++i)
      World().save_Workers.AddWorker(C::Woodcutter, std::to_string(i), "G", false, "", false, false,
                                     worker_group::SubClasses::None);
  }
  // Which of the five stand in the village.
  std::array<bool, 5> Out() {
    std::array<bool, 5> out{};
    for (std::size_t i = 0; i < 5; ++i) out[i] = controller_->_newWorkers[i]->gameObject().ActiveSelf();
    return out;
  }
  NewWorker* Merchant() { return controller_->LeftSideSpecialWorker(); }
  bool BubbleShown(NewWorker* w) { return w->BubbleObject()->ActiveSelf(); }

  Scriptable_Object_Holder* holder_ = nullptr;
  King* king_ = nullptr;
  NewWorkerController* controller_ = nullptr;
};

// Nine workers exceed both thresholds, so the tutorial is the one thing holding the recruits back.
// Two events and a direct call are tried, because each is a separate way in.
TEST_F(NewWorkerControllerTest, NothingComesBeforeTheFirstTutorialIsDone) {
  Tutorial::isDone = false;
  SetWorkers(9);
  World_Controller::onZoneSpawnDone().Raise();
  King::onWorkerCapacityChange.Raise();
  controller_->Spawn(true, Trade::None);
  StepFrames(2);
  EXPECT_EQ(Out(), (std::array<bool, 5>{}));
  Tutorial::isDone = true;
  World_Controller::onZoneSpawnDone().Raise();
  // The right special slot stays empty even with everyone due: the merchant stands in the village
  // as a single figure, whatever number of kinds it sells.
  EXPECT_EQ(Out(), (std::array<bool, 5>{true, true, true, false, true}));
}

TEST_F(NewWorkerControllerTest, TheFirstTwoHiresBringOnlyTheLeftJobSeekerWhoShowsTheBubbleOnArrival) {
  // The first two hires are fixed and do not follow the order table: rows 0 and 1 offer Builder
  // and Farmer, yet the job seeker is a Hunter at 0 workers and a Harvester at 1.
  for (auto [workers, cls] : {std::pair{0, C::Hunter}, std::pair{1, C::Harvester}}) {
    SCOPED_TRACE(workers);
    SetWorkers(workers);
    // An offer kept in the save would be used again. Clearing it, together with the calculator's
    // flag on the next line, makes the second round work out its own class instead of meeting the
    // Hunter of the first.
    World().leftClassNormal = World().rightClassNormal = T::None;
    CalculateNewWorkerClass::Instance.Get()->SetIsCalculate(false);
    controller_->OnNewWorkerHired(Trade::Normal);
    EXPECT_EQ(Out(), (std::array<bool, 5>{true, false, false, false, false}));
    EXPECT_EQ(NewWorkerClasses::GetClass(World().leftClassNormal), cls);
    EXPECT_TRUE(controller_->LeftSideNormalWorker()->GetTradeType() == Trade::Normal);
    // Checked before any time passes, while the recruit is still on its way.
    EXPECT_FALSE(BubbleShown(controller_->LeftSideNormalWorker()));
    StepSeconds(1.0);
    EXPECT_TRUE(BubbleShown(controller_->LeftSideNormalWorker())) << "arrived at its spot";
  }
}

TEST_F(NewWorkerControllerTest, ANormalTradeBringsANewPairWithANewOffer) {
  SetWorkers(5);
  controller_->OnGameStarted();
  // Five workers are one short of the merchant's threshold, so just the normal pair comes.
  EXPECT_EQ(Out(), (std::array<bool, 5>{true, true, false, false, false}));
  EXPECT_EQ(World().leftClassNormal, T::NormalBuilder);
  EXPECT_EQ(World().rightClassNormal, T::NormalFarmer);
  StepSeconds(1.0);
  EXPECT_FALSE(BubbleShown(controller_->RightSideNormalWorker())) << "the right job seeker never shows one";
  // What a trade does to the save and the count, then its announcement.
  SetWorkers(6);
  World().leftClassNormal = World().rightClassNormal = T::None;
  CalculateNewWorkerClass::Instance.Get()->SetIsCalculate(false);
  NewWorkerPanel::onSuccessTrade.Raise(Trade::Normal);
  EXPECT_TRUE(controller_->IsNormalWorkerSpawned());
  EXPECT_EQ(World().leftClassNormal, T::NormalHunter);
  EXPECT_EQ(World().rightClassNormal, T::NormalMiner);
  // Looks at the two normal slots alone, because 6 workers also meet the merchant's threshold.
  EXPECT_TRUE(Out()[0] && Out()[1]);
}

TEST_F(NewWorkerControllerTest, TheFirstMerchantSellsAFreeEggThenAPairOfTwoDifferentPaidKinds) {
  SetWorkers(6);
  controller_->OnGameStarted();
  ASSERT_TRUE(Out()[NewWorkerController::LeftSideSpecial]);
  EXPECT_EQ(World().leftClassSpecial, T::DinoEgg1);
  // The free egg is sold alone, so the right side stays None and the panel has a single choice.
  EXPECT_EQ(World().rightClassSpecial, T::None);
  EXPECT_TRUE(Merchant()->SpecialBubbleObject()->ActiveSelf());
  // The trade clears the offer and spends the free hire.
  holder_->Save().isFreeSpecialHiringBoard = true;
  World().leftClassSpecial = World().rightClassSpecial = T::None;
  NewWorkerPanel::onSuccessTrade.Raise(Trade::Special);
  EXPECT_TRUE(Out()[NewWorkerController::LeftSideSpecial]);
  EXPECT_FALSE(Out()[NewWorkerController::RightSideSpecial]);
  EXPECT_NE(World().leftClassSpecial, T::None);
  EXPECT_NE(World().rightClassSpecial, T::None);
  EXPECT_NE(World().leftClassSpecial, World().rightClassSpecial);
  EXPECT_NE(NewWorkerClasses::GetSpecialHiringType(World().leftClassSpecial), hiring_board_panel::SpecialType::None);
}

TEST_F(NewWorkerControllerTest, TheMerchantStays180RealSecondsAndReturns600GameSecondsLaterWithItsOffer) {
  // True means that the free egg has been used up, so the merchant opens with a paid pair.
  holder_->Save().isFreeSpecialHiringBoard = true;
  SetWorkers(6);
  controller_->OnGameStarted();
  StepSeconds(1.0);
  ASSERT_GT(Merchant()->ShowTimer(), 0.0f) << "arrived and counting";
  const T left = World().leftClassSpecial, right = World().rightClassSpecial;
  // Double speed tells the two clocks apart. A stay counted in game time would be over after 90
  // real seconds, well before the check at 170.
  Debugger::SetGameSpeed(2.0f);
  StepSeconds(170.0);
  EXPECT_TRUE(controller_->IsSpecialWorkerSpawned()) << "real time, whatever the game speed";
  StepSeconds(10.0);
  EXPECT_FALSE(controller_->IsSpecialWorkerSpawned());
  // The absence starts at 600 and runs in game time. At most about one second has passed since the
  // merchant turned to leave, or two at double speed, so the value is still near 598.
  EXPECT_GT(World().specialUnitCooldown, 590.0f);
  StepSeconds(5.0);
  EXPECT_FALSE(Out()[NewWorkerController::LeftSideSpecial]) << "walked off and gone in a puff";
  // 600 s of game time at double speed is 300 s of play.
  StepSeconds(280.0);
  // 285 seconds after the first check make 570 game seconds, so the absence is not over yet. The
  // next 25 bring the total to 620, past the 600 needed.
  EXPECT_FALSE(Out()[NewWorkerController::LeftSideSpecial]);
  StepSeconds(25.0);
  EXPECT_TRUE(Out()[NewWorkerController::LeftSideSpecial]);
  // The offer waits in the save during the absence, so leaving and coming back does not draw a new
  // pair.
  EXPECT_EQ(World().leftClassSpecial, left);
  EXPECT_EQ(World().rightClassSpecial, right);
}

TEST_F(NewWorkerControllerTest, TheMerchantsRingStopsWhileItsPanelIsOpen) {
  holder_->Save().isFreeSpecialHiringBoard = true;
  SetWorkers(6);
  auto* ring = GameObject::Create("Ring", &Merchant()->gameObject())->AddComponent<engine::Image>();
  ring->type = engine::ImageType::Filled;
  ring->fillMethod = engine::FillMethod::Radial;
  Merchant()->_timerFillAmount = ring;
  controller_->OnGameStarted();
  StepSeconds(1.0);
  Merchant()->TapMe();
  const float frozen = Merchant()->ShowTimer();
  const float shown = ring->fillAmount;
  // The ring shows the share of the stay that is left: with 179 of 180 seconds remaining it is
  // filled to about 0.994.
  EXPECT_NEAR(shown, frozen / NewWorker::SHOW_TIMER, 1e-4f);
  StepSeconds(60.0);
  EXPECT_FLOAT_EQ(Merchant()->ShowTimer(), frozen);
  EXPECT_FLOAT_EQ(ring->fillAmount, shown) << "the ring holds still while the panel is open";
  // No panel exists in this fixture, so its closing is announced by hand. That event is what lets
  // the timer run on.
  NewWorkerPanel::onPanelClosed.Raise();
  StepSeconds(60.0);
  // The timer resumes from the frozen value, and the 60 seconds spent with the panel open are not
  // charged. The tolerance leaves room for the length of single frames.
  EXPECT_NEAR(Merchant()->ShowTimer(), frozen - 60.0f, 0.5f);
  EXPECT_NEAR(ring->fillAmount, (frozen - 60.0f) / NewWorker::SHOW_TIMER, 0.01f) << "and empties again once closed";
}

TEST_F(NewWorkerControllerTest, ReachingTheCountsBringsTheMerchantAtOnceAndTheExplorerOnlyWhileNoneIsSaved) {
  SetWorkers(5);
  controller_->OnGameStarted();
  EXPECT_FALSE(Out()[NewWorkerController::LeftSideSpecial]);
  SetWorkers(6);
  // The merchant comes on this event without a restart or a trade. Writing the sixth worker to the
  // save does nothing by itself.
  King::onWorkerCapacityChange.Raise();
  EXPECT_TRUE(Out()[NewWorkerController::LeftSideSpecial]);
  EXPECT_FALSE(Out()[NewWorkerController::ExplorerSlot]);
  SetWorkers(8);
  // Explorers are kept in a list of their own. One entry there blocks the explorer even though 8
  // workers meet its threshold.
  World().explorerWorkers.AddWorker(C::Explorer, "1", "", false, "", false, false, worker_group::SubClasses::None);
  King::onWorkerCapacityChange.Raise();
  EXPECT_FALSE(Out()[NewWorkerController::ExplorerSlot]) << "the village has its explorer";
  World().explorerWorkers.datas.clear();
  King::onWorkerCapacityChange.Raise();
  EXPECT_TRUE(Out()[NewWorkerController::ExplorerSlot]);
  EXPECT_EQ(controller_->ExplorerWorker()->GetTradeType(), Trade::Explorer);
}

// Where a recruit waits decides when it arrives and leaves; none of its draws may come out of the
// village's sequence, or moving the waiting spots would change what the workers do next.
TEST_F(NewWorkerControllerTest, TheRecruitsComingsAndGoingsTakeNoDrawFromTheVillagesSequence) {
  holder_->Save().isFreeSpecialHiringBoard = true;
  SetWorkers(9);
  engine::Random::InitState(11);
  // A copy of the generator's state. Any draw from the shared sequence would change it, so
  // comparing states detects a single stray draw without knowing what it was for.
  const auto village = engine::Random::GetState().s;
  controller_->OnGameStarted();
  StepSeconds(1.0);
  ASSERT_EQ(Out(), (std::array<bool, 5>{true, true, true, false, true}));
  // Proves that something random did happen. Without it, the unchanged state below could simply
  // mean that nothing was drawn.
  EXPECT_NE(World().leftClassSpecial, T::None) << "the merchant's offer was drawn";
  EXPECT_EQ(engine::Random::GetState().s, village) << "arrivals";
  controller_->MoveOut(Trade::Special);
  // Clearing the offers and the calculator's flag makes the trade work out a new pair, so that
  // path is covered by the comparison as well.
  World().leftClassNormal = World().rightClassNormal = T::None;
  CalculateNewWorkerClass::Instance.Get()->SetIsCalculate(false);
  NewWorkerPanel::onSuccessTrade.Raise(Trade::Normal);
  StepSeconds(1.0);
  EXPECT_EQ(engine::Random::GetState().s, village) << "a departure and a trade";
}

}  // namespace
}  // namespace thornveil
