/*
 * Follows the double speed seller through his states: none, loading, walkingIn, standing,
 * walkingOut and back to none. The fixture builds a world in which he may come, and Arrive() and
 * WaitGone() step frames until he stands or has left. The tests then change the save, raise shop
 * events or let time pass, and watch his state, the offer's countdown record and the snooze. The
 * save is shared state: the offer record and the snooze outlast the seller and decide whether and
 * with how much time he returns.
 */
#include "game/visitors/DoubleSpeedManSpawner.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/TemplateLibrary.hpp"
#include "game/beasts/Invader.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/SettingConst.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/foundation/AddressableLoading.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/King.hpp"
#include "game/presentation/bubbles/BubbleReductionData.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/presentation/input/Touch_Tap.hpp"
#include "game/services/MailBoxItem.hpp"
#include "game/shop/IAP_Controller.hpp"
#include "game/shop/IAP_Other_Data.hpp"
#include "game/shop/ShopInformationPanel.hpp"
#include "game/shop/StarterPackManPanel.hpp"
#include "game/visitors/DoubleSpeedMan.hpp"
#include "game/world/CalculateDistance.hpp"
#include "game/world/Fog_Of_War_Temporary_Revealer_Container.hpp"
#include "game/world/Fog_Of_War_Temporary_Revealer_Pooling.hpp"
#include "game/world/Fog_Of_War_Temporary_Revealer_Ultilities.hpp"
#include "game/world/King_Wandering_Worker_Positions.hpp"
#include "game/world/World_Controller.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using ReductionType = BubbleReductionInventory::ReductionType;

// The full countdown of the offer. It is long next to the amounts of time the tests pass, so a
// resumed countdown is easy to tell from a restarted one.
constexpr float SHOW_TIMER = 1000.0f;
constexpr int WORKERS_NEEDED = 5;

// The members are public because the case tables reach them through a reference to this class; a
// test body, being in a derived class, could not use protected members that way.
class DoubleSpeedManSpawnerTest : public testing::EngineTest {
 public:
  DoubleSpeedManSpawnerTest() {
    holder_ = GameObject::Create("Holder")->AddComponent<Scriptable_Object_Holder>();
    holder_->GameSetting = std::make_shared<Game_Settings>();
    holder_->GameDatabase = std::make_shared<Game_Database>();
    auto& s = holder_->GameSetting->gameSettingData;
    s.workerBaseSpeed = 100.0f;
    s.workerAmountToSpawnDoubleSpeedMan = WORKERS_NEEDED;
    IAP_Other_Data offer;
    // The countdown is looked up by product, so this row must carry the same uid and sku that the
    // tests later buy, time out or restore.
    offer.uid = SettingConst::DOUBLE_SPEED_OFFER_PRICE_UID;
    offer.sku = SettingConst::DOUBLE_SPEED_OFFER_PRICE_SKU;
    offer.showTimer = SHOW_TIMER;
    holder_->GameDatabase->iap_Other_Datas.push_back(offer);
    StepFrames(1);
    Save save;
    save.InitializeWorldData(0, 0);
    holder_->SetSave(std::move(save));
    // Written after SetSave, because the new save replaces the old one and an unlock added earlier
    // would be lost with it.
    S().unlockedFeatures.emplace_back(Unlock_List::KeyOf(Unlock_List::UnlockType::Iap));
    // Exactly the needed number, so every test runs at the lower limit: 5 workers are enough and 4
    // are not.
    SetWorkers(WORKERS_NEEDED);
    GameObject::Create("Loading")->AddComponent<AddressableLoading>();
    GameObject::Create("CalculateDistance")->AddComponent<CalculateDistance>();
    king_ = GameObject::Create("King")->AddComponent<King>();
    king_->transform().SetPosition({0, 0, 4});
    GameObject* spots = GameObject::Create("Spots");
    king_->king_Wandering_Worker_Positions =
        Action_Positions::AddWithPoints<King_Wandering_Worker_Positions>(*spots, {{2, 0, 2}, {-2, 0, 2}});
    // Built last, when the save, the loader, the king and the waiting spots exist. Building alone
    // brings no seller; his state stays at none until a check is made.
    spawner_ = DoubleSpeedManSpawner::Build();
    StepFrames(1);
  }
  ~DoubleSpeedManSpawnerTest() override { SaveStatic::SetSave(nullptr); }

  // S() is the whole save, with purchases and unlocks; World() is the data of the current world,
  // with workers and snoozes. Both are looked up on each call, so they stay right after a test
  // swaps the save.
  Save& S() { return *SaveStatic::Save(); }
  Save::Data& World() { return *holder_->SaveData(); }
  void SetWorkers(int n) {
    // Replaces the workers instead of adding to them, so n is the total. The loop index serves as
    // the uid and keeps the rows distinct.
    World().save_Workers.datas.clear();
    for (int i = 0; i < n; ++i)
      World().save_Workers.AddWorker(worker_group::Classes::Woodcutter, std::to_string(i), "G", false, "", false, false,
                                     worker_group::SubClasses::None);
  }
  // Null until the offer's countdown has been recorded, which the tests use to tell a first visit
  // from a later one.
  const Base_Timer_Inventory::Data* Offer() {
    return S().iap_Inventory.GetData(SettingConst::DOUBLE_SPEED_OFFER_PRICE_UID);
  }
  DoubleSpeedMan* Man() { return spawner_->GetDoubleSpeedMan(); }
  // Lets the seller come and stand; false when he never stood.
  bool Arrive() {
    // Harmless when he is already on his way or standing, since a check then brings no second
    // seller.
    spawner_->CheckToSpawn();
    // The limit of 600 frames turns a seller who never arrives into a failed test instead of an
    // endless loop.
    for (int i = 0; i < 600 && spawner_->State() != "standing"; ++i) StepFrames(1);
    return spawner_->State() == "standing";
  }
  void WaitGone() {
    // Gives no verdict: after 1200 frames it returns even if he is still there, so a test that
    // depends on his absence checks the state itself.
    for (int i = 0; i < 1200 && spawner_->State() != "none"; ++i) StepFrames(1);
  }

  Scriptable_Object_Holder* holder_ = nullptr;
  King* king_ = nullptr;
  DoubleSpeedManSpawner* spawner_ = nullptr;
};

// Starts from a state in which he may come and breaks one condition at a time, so a condition that
// is no longer checked shows up under its own name.
TEST_F(DoubleSpeedManSpawnerTest, EachSpawnableTestFailsAlone) {
  struct Case {
    const char* name;
    std::function<void(DoubleSpeedManSpawnerTest&)> change;
  } cases[] = {
      {"snoozed", [](auto& t) { t.World().bubbleReductionInventory.Add(ReductionType::DoubleSpeedMan, 100.0f); }},
      {"one worker short", [](auto& t) { t.SetWorkers(WORKERS_NEEDED - 1); }},
      {"the offer bought",
       [](auto& t) {
         t.S().iap_Inventory.AddTimeOut(SettingConst::DOUBLE_SPEED_OFFER_PRICE_UID, 10.0f, false, false, false);
         t.S().iap_Inventory.MarkAsBought(SettingConst::DOUBLE_SPEED_OFFER_PRICE_UID);
       }},
      {"the normal price bought",
       [](auto& t) {
         // The normal price is a different product from the offer, yet owning it must keep him
         // away as well.
         t.S().iap_Inventory.AddTimeOut(SettingConst::DOUBLE_SPEED_NORMAL_PRICE_UID, 0.0f, false, false, false);
         t.S().iap_Inventory.MarkAsBought(SettingConst::DOUBLE_SPEED_NORMAL_PRICE_UID);
       }},
      {"the shop locked with no record", [](auto& t) { t.S().unlockedFeatures.clear(); }},
      {"the offer timed out",
       [](auto& t) {
         t.S().iap_Inventory.AddTimeOut(SettingConst::DOUBLE_SPEED_OFFER_PRICE_UID, 1.0f, false, false, false);
         // A time of 1 with 2 passed is safely over, so this case does not depend on what happens
         // at exactly zero.
         t.S().iap_Inventory.OnTimePass(2.0f);
       }},
  };
  EXPECT_TRUE(spawner_->IsSpawnable()) << "the base state";
  for (const Case& c : cases) {
    // A fresh save for each case, because a purchase, a snooze or a timed-out record would stay
    // and make the next case fail for the wrong reason.
    Save save;
    save.InitializeWorldData(0, 0);
    save.unlockedFeatures.emplace_back(Unlock_List::KeyOf(Unlock_List::UnlockType::Iap));
    holder_->SetSave(std::move(save));
    SetWorkers(WORKERS_NEEDED);
    // Shows that he could come just before the change, so the false result after it is due to that
    // change alone.
    ASSERT_TRUE(spawner_->IsSpawnable()) << c.name;
    c.change(*this);
    EXPECT_FALSE(spawner_->IsSpawnable()) << c.name;
    // An allowed check moves the state on at once, so reading it without stepping a frame is
    // enough to see that nothing began.
    spawner_->CheckToSpawn();
    EXPECT_EQ(spawner_->State(), "none") << c.name;
  }
}

TEST_F(DoubleSpeedManSpawnerTest, TheUnlockIsReadOnlyBeforeARecordExists) {
  ASSERT_TRUE(Arrive());
  ASSERT_NE(Offer(), nullptr);
  // His arrival has created the offer's record, and from then on a missing unlock no longer
  // counts. The locked case in the test above fails only because it has no record.
  S().unlockedFeatures.clear();
  EXPECT_TRUE(spawner_->IsSpawnable());
}

TEST_F(DoubleSpeedManSpawnerTest, HeWalksInAndStandsWithTheOffersCountdownWhichStartsOnHisArrival) {
  EXPECT_EQ(spawner_->State(), "none");
  spawner_->CheckToSpawn();
  EXPECT_EQ(spawner_->State(), "walkingIn");
  // The countdown must not run while he is still walking, or the player would lose part of the
  // offer before seeing it.
  EXPECT_EQ(Offer(), nullptr) << "no record before he arrives";
  ASSERT_TRUE(Arrive());
  ASSERT_NE(Offer(), nullptr);
  EXPECT_FLOAT_EQ(Offer()->timeLeft, SHOW_TIMER);
  EXPECT_TRUE(Offer()->isHadTimer);
  EXPECT_TRUE(Man()->IsBubbleShown());
  // The bubble shows its own copy of the time, hence the small tolerance; it has to agree with the
  // saved record.
  EXPECT_NEAR(Man()->Timer(), SHOW_TIMER, 0.1f);
  // A second check while he is here brings no second seller.
  spawner_->CheckToSpawn();
  // Sellers are children of the spawner's object, so the child count shows a duplicate even if the
  // spawner's handle points at just one of them.
  EXPECT_EQ(spawner_->gameObject().ChildCount(), 1);
}

TEST_F(DoubleSpeedManSpawnerTest, HeCarriesAFogRevealerFromThePoolWhileHereAndHandsItBackOnLeaving) {
  // The pool has to exist before he arrives, since his revealer is taken from it.
  auto* pool = Fog_Of_War_Temporary_Revealer_Pooling::Build(nullptr);
  ASSERT_TRUE(Arrive());
  GameObject* seller = spawner_->_currentDoubleSpeedMan.Get();
  auto* held = seller->GetComponent<Fog_Of_War_Temporary_Revealer_Container>();
  ASSERT_NE(held, nullptr);
  GameObject* revealer = held->TemporaryFogRevealer.Get();
  ASSERT_NE(revealer, nullptr);
  EXPECT_TRUE(revealer->ActiveInHierarchy()) << "shows him and his bubble where the fog lies";
  // It hangs under him so that it moves with him, which is also why it must be detached before he
  // is destroyed.
  EXPECT_EQ(revealer->Parent(), seller);
  spawner_->Grant();
  WaitGone();
  ASSERT_EQ(spawner_->State(), "none");
  // A handle turns false once its object is destroyed, which a plain pointer cannot tell. It is
  // taken before the extra frame in which a pending destruction would be carried out.
  const Handle<GameObject> kept(revealer);
  StepFrames(1);
  // Not destroyed with him: the pool has it back for the next walker.
  ASSERT_TRUE(kept) << "destroyed with him";
  ASSERT_FALSE(revealer->IsDestroyPending());
  const auto& unused = pool->UnusedObjects();
  EXPECT_NE(std::find_if(unused.begin(), unused.end(), [revealer](auto& h) { return h.Get() == revealer; }),
            unused.end());
  EXPECT_TRUE(pool->UsingObjects().empty());
  // Back under the pool, it no longer depends on the seller's object for its life.
  EXPECT_EQ(revealer->Parent(), &pool->gameObject());
}

TEST_F(DoubleSpeedManSpawnerTest, EachEscortHandsItsRevealerBackToThePoolAndIsGoneWithHim) {
  auto* pool = Fog_Of_War_Temporary_Revealer_Pooling::Build(nullptr);
  ASSERT_TRUE(Arrive());
  // Handles, because the escorts are expected to be destroyed and are still looked at afterwards.
  std::vector<Handle<GameObject>> escorts, revealers;
  for (int i = 0; i < 2; ++i) {
    GameObject* escort = GameObject::Create("Escort");
    // Being listed in Followers is what ties an escort to him; the object itself is created at the
    // top level and not as his child.
    Man()->Followers.emplace_back(escort->AddComponent<Invader>());
    // Lends the escort a revealer from the same pool and stores it in the container component read
    // on the next line.
    Fog_Of_War_Temporary_Revealer_Ultilities::TurnOn(escort, true, 0.0f, false);
    GameObject* revealer = escort->GetComponent<Fog_Of_War_Temporary_Revealer_Container>()->TemporaryFogRevealer.Get();
    ASSERT_NE(revealer, nullptr);
    escorts.emplace_back(escort);
    revealers.emplace_back(revealer);
  }
  // Counted before he leaves, so that the three unused revealers at the end are known to be these
  // same three coming back.
  ASSERT_EQ(pool->UsingObjects().size(), 3u) << "his own and one per escort";
  spawner_->Grant();
  WaitGone();
  ASSERT_EQ(spawner_->State(), "none");
  StepFrames(1);
  // The escorts must be gone while their revealers live on, so each revealer has to be handed back
  // before its escort is destroyed.
  for (auto& escort : escorts) EXPECT_FALSE(escort) << "an escort outlived him";
  for (auto& revealer : revealers) {
    ASSERT_TRUE(revealer) << "a revealer was destroyed with its escort";
    EXPECT_EQ(revealer->Parent(), &pool->gameObject());
  }
  EXPECT_TRUE(pool->UsingObjects().empty());
  EXPECT_EQ(pool->UnusedObjects().size(), 3u);
}

TEST_F(DoubleSpeedManSpawnerTest, TheCountdownEndingWalksHimOutForGood) {
  ASSERT_TRUE(Arrive());
  // Passes 1001 of 1000. The end of the record's time reaches the spawner inside this call, so he
  // is already walking out on the next line.
  S().iap_Inventory.OnTimePass(SHOW_TIMER + 1.0f);
  EXPECT_EQ(spawner_->State(), "walkingOut");
  EXPECT_FALSE(Man()->IsBubbleShown());
  WaitGone();
  EXPECT_EQ(spawner_->State(), "none");
  // Both events normally lead to a new check. The record stays in the save as timed out, so
  // neither brings him back.
  King::onWorkerCapacityChange.Raise();
  World_Controller::onZoneSpawnDone().Raise();
  EXPECT_EQ(spawner_->State(), "none");
}

TEST_F(DoubleSpeedManSpawnerTest, ClosingTheOfferSnoozesHimAndHeReturnsWithTheCountdownLeft) {
  ASSERT_TRUE(Arrive());
  // Leaves 900 of the 1000 on the record, an amount that can be recognised when he returns.
  S().iap_Inventory.OnTimePass(100.0f);
  // The close event is shared by several sellers, so the spawner has to compare the type before it
  // acts.
  spawner_->ShopInformationPanel_onDoubleSpeedManClose(DoubleSpeedManSpawner::CloseType::StarterPackMan);
  EXPECT_EQ(spawner_->State(), "standing") << "another kind's close is not his";
  spawner_->ShopInformationPanel_onDoubleSpeedManClose(DoubleSpeedManSpawner::CloseType::DoubleSpeedMan);
  EXPECT_NE(World().bubbleReductionInventory.GetData(ReductionType::DoubleSpeedMan), nullptr);
  WaitGone();
  // The offer still has time left and the other conditions hold, so the snooze is the one thing
  // keeping him away here.
  King::onWorkerCapacityChange.Raise();
  EXPECT_EQ(spawner_->State(), "none") << "snoozed";
  // The snooze ends (the table's default without a row): he comes again.
  World().bubbleReductionInventory.TimePass(BubbleReductionData::DEFAULT_TIMER + 1.0f);
  // No check is called here: the end of the snooze brings him back by itself.
  EXPECT_NE(spawner_->State(), "none");
  for (int i = 0; i < 600 && spawner_->State() != "standing"; ++i) StepFrames(1);
  ASSERT_EQ(spawner_->State(), "standing");
  EXPECT_NEAR(Man()->Timer(), Offer()->timeLeft, 0.01f);
  // The limit is 901. A record carried on from 900 passes, while one restarted at 1000 would fail.
  EXPECT_LT(Offer()->timeLeft, SHOW_TIMER - 99.0f);
}

TEST_F(DoubleSpeedManSpawnerTest, ARestartPausesTheCountdownUntilHisArrival) {
  // Sets up what a restarted game would find: an offer record with 500 left that was made on an
  // earlier visit.
  S().iap_Inventory.AddTimeOut(SettingConst::DOUBLE_SPEED_OFFER_PRICE_UID, 500.0f, false, false, false);
  S().iap_Inventory.PauseTimeOut();
  // Time passed while the record is paused is not taken off, so it still has 500.
  S().iap_Inventory.OnTimePass(50.0f);
  EXPECT_FLOAT_EQ(Offer()->timeLeft, 500.0f);
  ASSERT_TRUE(Arrive());
  EXPECT_FLOAT_EQ(Offer()->timeLeft, 500.0f) << "the record is kept, not restarted";
  // His arrival resumed the record, so the same 50 now counts and 450 remain.
  S().iap_Inventory.OnTimePass(50.0f);
  EXPECT_FLOAT_EQ(Offer()->timeLeft, 450.0f);
}

TEST_F(DoubleSpeedManSpawnerTest, AnOpenRewardsDialogHoldsHisWalkIn) {
  bool dialogOpen = true;
  // The hook is static and refers to a local variable, so it must be cleared before the test ends.
  DoubleSpeedManSpawner::isRewardsDialogOpen = [&dialogOpen] { return dialogOpen; };
  spawner_->CheckToSpawn();
  const glm::vec3 start = spawner_->_currentDoubleSpeedMan->transform().Position();
  // Two seconds of frames are plenty for a visible step, so an unchanged position means that he is
  // being held and is not just slow.
  StepSeconds(2.0);
  EXPECT_EQ(spawner_->State(), "walkingIn");
  EXPECT_EQ(spawner_->_currentDoubleSpeedMan->transform().Position(), start) << "waits where he was made";
  // He asks the hook again as frames go by, so closing the dialog is enough to start his walk; no
  // new check is needed.
  dialogOpen = false;
  for (int i = 0; i < 600 && spawner_->State() != "standing"; ++i) StepFrames(1);
  EXPECT_EQ(spawner_->State(), "standing");
  DoubleSpeedManSpawner::isRewardsDialogOpen = nullptr;
}

TEST_F(DoubleSpeedManSpawnerTest, AFailedLoadMakesNoSecondAttempt) {
  // Takes away the seller's template, so the load in the next check fails.
  TemplateLibrary::Reset();
  spawner_->CheckToSpawn();
  EXPECT_EQ(spawner_->State(), "loading");
  EXPECT_TRUE(log_->Contains("DoubleSpeedManSpawner >> CheckToSpawn: FAIL"));
  // With the template back, a second attempt would succeed. That the state still reads loading
  // shows that none was made.
  DoubleSpeedManSpawner::RegisterTemplate();
  spawner_->CheckToSpawn();
  King::onWorkerCapacityChange.Raise();
  EXPECT_EQ(spawner_->State(), "loading");
  EXPECT_EQ(spawner_->_currentDoubleSpeedMan.Get(), nullptr);
}

// The two entry points differ: a restoring mail sends him out for either double speed sku, a
// purchase reported through OnBoughtIAP only for the offer's.
TEST_F(DoubleSpeedManSpawnerTest, AMailRestoringEitherDoubleSpeedSkuOrAGrantSendsHimOut) {
  struct Case {
    const char* name;
    std::function<void(DoubleSpeedManSpawner&)> act;
    bool leaves;
  } cases[] = {
      {"mail: offer", [](auto& s) { s.OnMailRestoreIAP(SettingConst::DOUBLE_SPEED_OFFER_PRICE_SKU); }, true},
      {"mail: normal price", [](auto& s) { s.OnMailRestoreIAP(SettingConst::DOUBLE_SPEED_NORMAL_PRICE_SKU); }, true},
      {"mail: something else", [](auto& s) { s.OnMailRestoreIAP("thornveil_builder_pack_01"); }, false},
      {"bought: the offer", [](auto& s) { s.OnBoughtIAP(SettingConst::DOUBLE_SPEED_OFFER_PRICE_SKU); }, true},
      {"bought: the normal price", [](auto& s) { s.OnBoughtIAP(SettingConst::DOUBLE_SPEED_NORMAL_PRICE_SKU); }, false},
  };
  for (const Case& c : cases) {
    // He can come again for each case, because these calls send him away without marking the offer
    // as bought in the save.
    ASSERT_TRUE(Arrive()) << c.name;
    c.act(*spawner_);
    EXPECT_EQ(spawner_->State() == "walkingOut", c.leaves) << c.name;
    // A case that leaves him standing is ended by hand, so that the next one starts with a new
    // arrival.
    if (!c.leaves) spawner_->Grant();
    WaitGone();
  }
}

// Raised where the shop raises them, with no wiring but the spawner's own.
TEST_F(DoubleSpeedManSpawnerTest, TheShopsMomentsReachHimThroughHisOwnSubscriptions) {
  // Leaving and being snoozed are separate results: a grant or a restoring mail sends him out
  // without a snooze, while closing his offer does both.
  struct Case {
    const char* name;
    std::function<void()> raise;
    bool leaves;
    bool snoozed;
  } cases[] = {
      {"granted: the offer",
       [] { IAP_Controller::onIAPPurchaseSuccess().Raise(SettingConst::DOUBLE_SPEED_OFFER_PRICE_SKU); }, true, false},
      {"granted: another product", [] { IAP_Controller::onIAPPurchaseSuccess().Raise("thornveil_builder_pack_01"); },
       false, false},
      {"mail: the normal price",
       [] { MailBoxItem::onRestoreIAP().Raise(SettingConst::DOUBLE_SPEED_NORMAL_PRICE_SKU, MailInfo{}); }, true, false},
      {"closed: his offer",
       [] { ShopInformationPanel::onDoubleSpeedManClose().Raise(ShopInformationPanel::Type::DoubleSpeedMan); }, true,
       true},
      {"closed: another seller's offer",
       [] { ShopInformationPanel::onDoubleSpeedManClose().Raise(ShopInformationPanel::Type::StarterPackMan); }, false,
       false},
      {"declined: the starter pack",
       [] { StarterPackManPanel::onIAPPanelDeclined().Raise(SettingConst::STARTER_PACK_UID()); }, false, false},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Arrive()) << c.name;
    c.raise();
    EXPECT_EQ(spawner_->State() == "walkingOut", c.leaves) << c.name;
    EXPECT_EQ(World().bubbleReductionInventory.GetData(ReductionType::DoubleSpeedMan) != nullptr, c.snoozed) << c.name;
    // The snooze would block the next Arrive(), so it is removed as soon as it has been checked.
    World().bubbleReductionInventory.Remove(ReductionType::DoubleSpeedMan, false);
    if (!c.leaves) spawner_->Grant();
    WaitGone();
  }
}

TEST_F(DoubleSpeedManSpawnerTest, DestroyingHimDropsEverySubscriptionAndHisInstance) {
  ASSERT_EQ(DoubleSpeedManSpawner::Instance.Get(), spawner_);
  // Counts are compared before and after instead of with zero, since other objects may listen to
  // the same static events.
  const std::size_t counts[] = {IAP_Controller::onIAPPurchaseSuccess().ListenerCount(),
                                MailBoxItem::onRestoreIAP().ListenerCount(),
                                ShopInformationPanel::onDoubleSpeedManClose().ListenerCount(),
                                StarterPackManPanel::onIAPPanelDeclined().ListenerCount(),
                                King::onWorkerCapacityChange.ListenerCount(),
                                World_Controller::onZoneSpawnDone().ListenerCount(),
                                IAP_Inventory::onTimeOut.ListenerCount(),
                                BubbleReductionInventory::onTimeOut.ListenerCount()};
  // Makes sure that he did subscribe to each event, and that taking 1 from the unsigned count
  // below cannot wrap round.
  for (std::size_t n : counts) ASSERT_GE(n, 1u);
  Destroy(&spawner_->gameObject());
  StepFrames(1);
  EXPECT_EQ(DoubleSpeedManSpawner::Instance.Get(), nullptr);
  const std::size_t after[] = {IAP_Controller::onIAPPurchaseSuccess().ListenerCount(),
                               MailBoxItem::onRestoreIAP().ListenerCount(),
                               ShopInformationPanel::onDoubleSpeedManClose().ListenerCount(),
                               StarterPackManPanel::onIAPPanelDeclined().ListenerCount(),
                               King::onWorkerCapacityChange.ListenerCount(),
                               World_Controller::onZoneSpawnDone().ListenerCount(),
                               IAP_Inventory::onTimeOut.ListenerCount(),
                               BubbleReductionInventory::onTimeOut.ListenerCount()};
  // Exactly one listener fewer per event: a higher count would mean a subscription left behind, a
  // lower one that somebody else's was dropped.
  for (std::size_t i = 0; i < std::size(counts); ++i) EXPECT_EQ(after[i], counts[i] - 1) << "event " << i;
  // Raising them now reaches nobody (a dangling listener would run on freed memory).
  IAP_Controller::onIAPPurchaseSuccess().Raise(SettingConst::DOUBLE_SPEED_OFFER_PRICE_SKU);
  ShopInformationPanel::onDoubleSpeedManClose().Raise(ShopInformationPanel::Type::DoubleSpeedMan);
  // A listener that was still attached would have answered the close event with a snooze, so the
  // missing row confirms that nobody did.
  EXPECT_EQ(World().bubbleReductionInventory.GetData(ReductionType::DoubleSpeedMan), nullptr);
}

TEST_F(DoubleSpeedManSpawnerTest, ATapOpensTheOfferWithTheBubblesCountdownAndEndsTheHint) {
  GameObject::Create("Panels")->AddComponent<PanelSpawner>();
  ASSERT_TRUE(Arrive());
  const IAP_Other_Data* shown = nullptr;
  // Starts at a value that is no countdown, so a hook that never ran cannot pass for one showing
  // the right time.
  float shownTimer = -1.0f;
  DoubleSpeedMan::showOffer = [&](const IAP_Other_Data* offer, float timer) {
    shown = offer;
    shownTimer = timer;
  };
  // The tap carries the bubble that was touched, so his own bubble object is passed.
  Touch_Tap::onDoubleSpeedManTap.Raise(Man()->BubbleObject());
  StepFrames(2);
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->uid, SettingConst::DOUBLE_SPEED_OFFER_PRICE_UID);
  // The offer opens with the time his bubble shows, so the player sees one countdown in both
  // places.
  EXPECT_NEAR(shownTimer, Man()->Timer(), 0.1f);
  const auto& done = S().hintTutorialInventory.doneHintTypes;
  EXPECT_NE(std::find(done.begin(), done.end(), hint_tutorial::HintType::DoubleSpeedMan), done.end());
  DoubleSpeedMan::showOffer = nullptr;
}

}  // namespace
}  // namespace thornveil
