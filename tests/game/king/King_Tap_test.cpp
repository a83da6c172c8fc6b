/*
 * Checks what a tap on the king does: the camera glide, the workers' answer, the opening of
 * waiting offline income, and the move of the floor's piles into storage. Taps come in through
 * Touch_Tap::onKingTap, through the closing events of two other panels, through the one-second
 * tick, or by calling OnTap directly with its doubling flag. The fixture counts the two events
 * King_Tap raises, one for a collection and one for a bare floor. Storage and the piles record
 * live in the save, so a loop that needs clean amounts installs a new save for each case.
 */
#include "game/king/King_Tap.hpp"

#include <gtest/gtest.h>

#include "engine/render/TouchCamera.hpp"
#include "game/king/DoublePileResourcesPanel.hpp"
#include "game/presentation/camera/Camera_Lerp_To_Target.hpp"
#include "game/presentation/effects/FlyEffectController.hpp"
#include "game/presentation/panels/PanelSpawner.hpp"
#include "game/presentation/input/Touch_Tap.hpp"
#include "game/services/MoreGamesPanel.hpp"
#include "game/services/WhatNewPanel.hpp"
#include "tests/game/king/King_Fixture.hpp"

namespace thornveil {
namespace {

using namespace engine;
using worker_group::Classes;

class KingTapTest : public testing::KingTest {
 protected:
  // The singletons are cleared before new components are added, so that none left by an earlier
  // test is taken for the current one.
  KingTapTest() {
    Camera_Lerp_To_Target::Instance.Reset();
    PanelSpawner::Instance.Reset();
    FlyEffectController::Instance.Reset();
    camera_->gameObject().AddComponent<TouchCamera>();
    lerp_ = camera_->gameObject().AddComponent<Camera_Lerp_To_Target>();
    tap_ = king_->AddComponent<King_Tap>();
    noPiles_ = King_Tap::onKingTapNoPiles().Subscribe([this] { ++noPilesCount_; });
    tapped_ = King_Tap::onTapEvent().Subscribe([this] { ++tapEventCount_; });
  }
  void MakeSpawner() { GameObject::Create("Spawner")->AddComponent<PanelSpawner>(); }
  // Fills the floor store and the piles record together, since a collection must empty both. Food
  // is recorded as tomato alone, and gems get no entry in the record.
  void LayFloor(int wood, int stone, int food, int gem) {
    Inv().FloorStore(wood, CurrencyType::Wood);
    Inv().FloorStore(stone, CurrencyType::Stone);
    Inv().FloorStore(food, CurrencyType::Food);
    Inv().FloorStore(gem, CurrencyType::Gem);
    World().save_Piles.wood = wood;
    World().save_Piles.stone = stone;
    World().save_Piles.tomato = food;
  }

  Camera_Lerp_To_Target* lerp_ = nullptr;
  King_Tap* tap_ = nullptr;
  int noPilesCount_ = 0;
  int tapEventCount_ = 0;
  Subscription noPiles_, tapped_;
};

TEST_F(KingTapTest, ATapByWhatLiesAtTheThroneAndWhetherOfflineIncomeWaits) {
  struct Case {
    const char* name;
    bool piles;
    bool incomeWaiting;
    bool spawner;
  };
  const Case cases[] = {
      {"empty floor, no income", false, false, true},
      {"empty floor, income waiting", false, true, true},
      {"piles, no income", true, false, true},
      {"piles, income waiting", true, true, true},
      // Without a spawner no offer can be asked: the piles are collected at once all the same.
      {"piles, no spawner", true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      // A new save puts storage and floor back to zero, so the amounts expected below belong to
      // this case alone.
      Save save;
      save.InitializeWorldData(save.currentWorld, 0);
      holder_->SetSave(std::move(save));
    }
    // Sound counts run on across cases, so each case compares with the count taken just before its
    // tap.
    const std::size_t responses = Count("sfx_worker_response"), kingTaps = Count("sfx_king_tap");
    noPilesCount_ = tapEventCount_ = 0;
    if (c.spawner) MakeSpawner();
    AddWorkers(Classes::Woodcutter, 2);
    // The waiting time must be in the save before the panel is made: the ASSERT reads the panel's
    // answer straight after its creation.
    World().passiveIncomeSecondStack = c.incomeWaiting ? 3600 : 0;
    Passive_Income_Panel* panel = MakeIncomePanel();
    ASSERT_EQ(panel->IsShowSpecialKingPiles(), c.incomeWaiting);
    if (c.piles) LayFloor(5, 3, 7, 2);
    const int gemBefore = S().gem;

    Touch_Tap::onKingTap.Raise(king_);

    EXPECT_TRUE(lerp_->IsGliding());
    EXPECT_FLOAT_EQ(lerp_->lerpTimer, 1.0f);
    EXPECT_EQ(Count("sfx_worker_response"), responses + 1);
    // Waiting income opens its panel only when a spawner exists, and it opens whether or not piles
    // lie on the floor.
    EXPECT_EQ(panel->IsAnyPanelOpen(), c.incomeWaiting && c.spawner);
    EXPECT_EQ(noPilesCount_, c.piles ? 0 : 1);
    EXPECT_EQ(tapEventCount_, c.piles ? 1 : 0);
    EXPECT_EQ(Count("sfx_king_tap"), kingTaps + (c.piles ? 1u : 0u));
    EXPECT_EQ(Inv().GetOnTheFloorResource(), 0);
    EXPECT_EQ(Inv().GetStorageAmount(CurrencyType::Wood), c.piles ? 5 : 0);
    EXPECT_EQ(Inv().GetStorageAmount(CurrencyType::Stone), c.piles ? 3 : 0);
    EXPECT_EQ(Inv().GetStorageAmount(CurrencyType::Food), c.piles ? 7 : 0);
    // Gems go to the save's own counter and not to the world's storage, and that counter need not
    // start at 0, so the gain is measured against the earlier value.
    EXPECT_EQ(S().gem, gemBefore + (c.piles ? 2 : 0));
    EXPECT_EQ(World().save_Piles.wood, 0);
    EXPECT_EQ(World().save_Piles.tomato, 0);

    Destroy(&panel->gameObject());
    if (PanelSpawner::Instance) Destroy(&PanelSpawner::Instance->gameObject());
    // Ends the glide, so that IsGliding in the next case can only come from that case's own tap.
    lerp_->StopAll();
    StepFrames(1);
  }
}

TEST_F(KingTapTest, ADoubleCollectionMovesTwiceOrFourTimesTheFloorByTheAdMultiplier) {
  struct Case {
    bool isMultiplierBought;
    int factor;
  } cases[] = {{false, 2}, {true, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.factor);
    Save save;
    save.InitializeWorldData(save.currentWorld, 0);
    // With this purchase marked, a doubled collection gives four times the floor: 5 wood become
    // 20, where 10 are stored without it.
    if (c.isMultiplierBought) save.iap_Inventory.MarkAsBought("IAP_044");
    holder_->SetSave(std::move(save));
    Inv().FloorStore(5, CurrencyType::Wood);
    Inv().FloorStore(3, CurrencyType::Marble);
    Inv().FloorStore(1, CurrencyType::Bean);
    const int beanBefore = S().bean;

    tap_->OnTap(true);

    EXPECT_EQ(Inv().GetStorageAmount(CurrencyType::Wood), 5 * c.factor);
    EXPECT_EQ(Inv().GetStorageAmount(CurrencyType::Marble), 3 * c.factor);
    EXPECT_EQ(S().bean, beanBefore + c.factor);
    EXPECT_EQ(Inv().GetOnTheFloorResource(), 0);
  }
}

TEST_F(KingTapTest, EveryCollectionEmptiesThePilesRecordWithOrWithoutFlyingIcons) {
  for (bool withFlyEffects : {false, true}) {
    SCOPED_TRACE(withFlyEffects);
    GameObject* fly = nullptr;
    if (withFlyEffects) fly = GameObject::Create("Fly", canvas_);
    if (fly) fly->AddComponent<FlyEffectController>();
    LayFloor(4, 2, 6, 0);
    World().save_Piles.copper = 1;
    World().save_Piles.bean = 2;
    tap_->OnTap(false);
    const Save_Piles& p = World().save_Piles;
    EXPECT_EQ(p.wood + p.stone + p.tomato + p.carrot + p.meat + p.copper + p.bean, 0);
    // A second tap finds nothing and flies no stale counts.
    tap_->OnTap(false);
    // The counter is not reset between passes, so two taps a pass make 2 and then 4. OnTap raises
    // the event even over an empty floor, while the touch path above raises the no-piles event
    // instead.
    EXPECT_EQ(tapEventCount_, withFlyEffects ? 4 : 2);
    if (fly) Destroy(fly);
    StepFrames(1);
  }
}

TEST_F(KingTapTest, AnOfferPanelThatCannotBeMadeStillCollectsAtOnce) {
  // The spawner knows the offer's type, but its template cannot be loaded.
  auto* spawner = GameObject::Create("Spawner", nullptr, false)->AddComponent<PanelSpawner>();
  spawner->_editorDatas.push_back({PanelSpawner::PanelType::DoublePileResources, AssetReference{"no_such_panel", ""}});
  spawner->gameObject().SetActive(true);
  LayFloor(6, 0, 0, 0);
  Touch_Tap::onKingTap.Raise(king_);
  StepFrames(5);
  EXPECT_EQ(DoublePileResourcesPanel::Instance.Get(), nullptr);
  EXPECT_EQ(Inv().GetStorageAmount(CurrencyType::Wood), 6);
  EXPECT_EQ(Inv().GetOnTheFloorResource(), 0);
}

TEST_F(KingTapTest, TheWhatsNewAndMoreGamesClosingsOpenWaitingIncomeAsAWholeTap) {
  MakeSpawner();
  AddWorkers(Classes::Miner, 2);
  World().passiveIncomeSecondStack = 3600;
  Passive_Income_Panel* panel = MakeIncomePanel();
  LayFloor(3, 0, 0, 0);
  WhatNewPanel::onAutoOpenPassiveIncomePanel().Raise();
  EXPECT_TRUE(panel->IsAnyPanelOpen());
  EXPECT_EQ(Inv().GetStorageAmount(CurrencyType::Wood), 3);
  EXPECT_TRUE(lerp_->IsGliding());

  // Closed again first, so that an open panel afterwards can only be the work of the second event.
  panel->HideNow();
  const std::size_t responses = Count("sfx_worker_response");
  MoreGamesPanel::onAutoOpenPassiveIncomePanel().Raise();
  EXPECT_TRUE(panel->IsAnyPanelOpen());
  EXPECT_EQ(Count("sfx_worker_response"), responses + 1);
}

TEST_F(KingTapTest, AutomaticOpeningWithoutIncomeWaitingDoesNothing) {
  MakeSpawner();
  Passive_Income_Panel* panel = MakeIncomePanel();
  LayFloor(3, 0, 0, 0);
  WhatNewPanel::onAutoOpenPassiveIncomePanel().Raise();
  EXPECT_FALSE(panel->IsAnyPanelOpen());
  EXPECT_FALSE(lerp_->IsGliding());
  // The piles stay where they are: on this path waiting income decides whether the tap happens at
  // all, and laid resources alone are not enough.
  EXPECT_EQ(Inv().Store(CurrencyType::Wood)->FloorAmount(), 3);
}

TEST_F(KingTapTest, UnattendedOrdersCollectTheFloorEveryHintTimerSeconds) {
  // kingTapHintTimer is 4 in this village.
  LayFloor(3, 0, 0, 0);
  for (int second = 1; second <= 3; ++second) tap_->OnOneSecondPass();
  EXPECT_EQ(tap_->DelayCount(), 0);  // counts only under automatic orders
  settings_->gameSettingData.isAutomaticOrder = true;
  // Three passes reach a count of 3 and collect nothing; the fourth reaches 4, collects the 3 wood
  // and puts the count back to 0.
  for (int second = 1; second <= 3; ++second) tap_->OnOneSecondPass();
  EXPECT_EQ(Inv().GetStorageAmount(CurrencyType::Wood), 0);
  tap_->OnOneSecondPass();
  EXPECT_EQ(Inv().GetStorageAmount(CurrencyType::Wood), 3);
  EXPECT_EQ(tap_->DelayCount(), 0);
  settings_->gameSettingData.isAutomaticOrder = false;
}

}  // namespace
}  // namespace thornveil
