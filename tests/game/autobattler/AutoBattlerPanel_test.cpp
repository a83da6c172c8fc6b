/*
 * Covers the battle panel from its boss bar to the placement cards and the countdown that reopens
 * them. A bare panel with two widgets serves the bar and the count of the fallen, while the other
 * tests build cards from a save on a small battlefield. Those follow a unit from the saved workers
 * to a card, by drag to a cell and back, and check the card's count after each move. Battle state,
 * refill limits and settings are set directly where a test needs a certain moment.
 */
#include "game/autobattler/AutoBattlerPanel.hpp"

#include <gtest/gtest.h>

#include "engine/input/Input.hpp"
#include "engine/loc/Localization.hpp"
#include "game/autobattler/AutoBattler.hpp"
#include "game/beasts/BossController.hpp"
#include "game/data/GameSettingData.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/presentation/input/RapidTapFix.hpp"
#include "tests/game/autobattler/fixtures/Placement_Cards.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;

// A panel with nothing wired but the boss bar's text and fill, enough for calls that need no
// cards.
class AutoBattlerPanelTest : public testing::EngineTest {
 protected:
  AutoBattlerPanelTest() {
    auto* o = GameObject::Create("Panel");
    text_ = GameObject::Create("BossHp", o)->AddComponent<Text>();
    fill_ = GameObject::Create("BossFill", o)->AddComponent<Image>();
    panel_ = o->AddComponent<AutoBattlerPanel>();
    panel_->_bossHpText = Handle<Text>(text_);
    panel_->_bossHpFill = Handle<Image>(fill_);
  }
  AutoBattlerPanel* panel_ = nullptr;
  Text* text_ = nullptr;
  Image* fill_ = nullptr;
};

// Health is held between 0 and the maximum, and the text drops the fraction while the fill keeps
// it: 12.6 of 20 reads "12 / 20" but fills 0.63, not 0.6. A maximum of 0 must give an empty bar
// rather than a division by zero.
TEST_F(AutoBattlerPanelTest, TheBossBarFillsByItsShareAndReadsWholeNumbers) {
  struct Case {
    float hp, maxHp;
    const char* line;
    float fill;
  } cases[] = {
      {40.0f, 100.0f, "40 / 100", 0.4f},
      {12.6f, 20.0f, "12 / 20", 0.63f},
      {1234.9f, 5000.0f, "1234 / 5000", 0.24698f},
      {6000.0f, 5000.0f, "5000 / 5000", 1.0f},
      {0.0f, 0.0f, "0 / 0", 0.0f},
      {-5.0f, 50.0f, "0 / 50", 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    BossInventory::Data boss;
    boss.hp = c.hp;
    boss.maxHp = c.maxHp;
    panel_->BossHpBarUpdate(boss);
    EXPECT_EQ(text_->text(), c.line);
    EXPECT_NEAR(fill_->fillAmount, c.fill, 1e-5);
  }
}

// Two falls and one return of the same character leave one entry with 2 - 1 = 1, so repeats add to
// the entry instead of making new ones.
TEST_F(AutoBattlerPanelTest, EachCharactersCardCountsItsFallenAndTheSenseFindsThePanel) {
  AutoBattlerData archer;
  panel_->DeadAmountUpdate(archer, true);
  panel_->DeadAmountUpdate(archer, true);
  panel_->DeadAmountUpdate(archer, false);
  ASSERT_EQ(panel_->DeadAmounts().size(), 1u);
  EXPECT_EQ(panel_->DeadAmounts()[0].amount, 1);
  EXPECT_EQ(WorkerSense::BattlePanel(), panel_);
  Destroy(&panel_->gameObject());
  StepFrames(1);
  EXPECT_EQ(WorkerSense::BattlePanel(), nullptr) << "a panel that is gone is never told";
}

class PlacementCardsTest : public testing::Placement_Cards {
 protected:
  using Classes = worker_group::Classes;
  // Returned by reference, so a test changes the settings the panel itself reads.
  GameSettingData& Tuning() { return holder_->GameSetting->gameSettingData; }
};

// Workers of a kind are summed over both worlds: woodcutters give 2 + 1 = 3 fit and 1 + 1 = 2
// unfit. A kind with none fit still gets a card, as the commanders show with 0 and 2, whereas the
// pets get none.
TEST_F(PlacementCardsTest, TheRowHoldsEveryWorldsFightersByKindWithTheUnfitOnTheBadgeAndABlankAtEachEnd) {
  // The second world must exist before workers are added to it below.
  SaveStatic::Save()->InitializeWorldData(1, 0);
  AddWorkers(Classes::Woodcutter, 2, 1);
  AddWorkers(Classes::Woodcutter, 1, 1, 1);
  AddWorkers(Classes::Commander, 0, 2, 1);
  AddWorkers(Classes::Pet, 3, 0);
  AddWorkers(Classes::Harvester, 1, 0, 1);
  AddWorkers(Classes::Miner, 4, 0);  // no fighter record: no card
  BuildCards();
  struct Expect {
    Classes kind;
    int amount, dead;
  } row[] = {{Classes::Null, 1, 0},
             {Classes::Harvester, 1, 0},
             {Classes::Woodcutter, 3, 2},
             {Classes::Commander, 0, 2},
             {Classes::Null, 1, 0}};
  const auto& cards = panel_->CardObjects();
  ASSERT_EQ(cards.size(), std::size(row));
  for (std::size_t i = 0; i < cards.size(); ++i) {
    SCOPED_TRACE(i);
    const AutoBattlerHandler* handler = cards[i]->GetAutoBattlerHandler();
    EXPECT_EQ(handler->CardData.classes, row[i].kind);
    EXPECT_EQ(handler->amount, row[i].amount);
    EXPECT_EQ(handler->deadAmount, row[i].dead);
  }
  EXPECT_TRUE(cards.front()->IsBlankCard());
  EXPECT_TRUE(cards.back()->IsBlankCard());
  // 1 harvester and 3 woodcutters; the two blanks carry an amount of 1 each and would make it 6 if
  // counted.
  EXPECT_EQ(panel_->GetPlaceableAmount(), 4) << "the blanks add nothing";
  EXPECT_EQ(panel_->GetNormalUnitLeft(), 4);
  EXPECT_EQ(panel_->GetSpecialUnitLeft(), 0);
}

// With one unit per kind, the first saved worker decides whether the card holds 1 or 0, and later
// fit ones change nothing. The unfit are still all counted: one fit before two unfit gives 1 and
// 2, while one unfit before two fit gives 0 and 1.
TEST_F(PlacementCardsTest, OneUnitPerKindKeepsTheFirstWorkersVerdict) {
  Tuning().isOneAmountPerUnit = true;
  struct Case {
    const char* what;
    int fit, unfit;  // the fit are saved first
    bool unfitFirst;
    int amount, dead;
  } cases[] = {
      {"three fit", 3, 0, false, 1, 0},
      {"fit first", 1, 2, false, 1, 2},
      {"unfit first", 2, 1, true, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SaveStatic::Save()->GetWorldData(0)->save_Workers.datas.clear();
    // Save order is what matters here, so the unfit go in by a call of their own before the fit
    // ones.
    if (c.unfitFirst) AddWorkers(Classes::Woodcutter, 0, c.unfit);
    AddWorkers(Classes::Woodcutter, c.fit, c.unfitFirst ? 0 : c.unfit);
    panel_->CreateCardFromSave();
    // Two blanks with the woodcutter between them, hence index 1 below.
    ASSERT_EQ(panel_->CardDatas().size(), 3u);
    EXPECT_EQ(panel_->CardDatas()[1].amount, c.amount);
    EXPECT_EQ(panel_->CardDatas()[1].startDeadAmount, c.dead);
  }
}

TEST_F(PlacementCardsTest, ACardEmptiedByDragsKeepsItsFallenOnTheBadgeAndTheFallenReturnToIt) {
  AddWorkers(Classes::Woodcutter, 1, 0);
  BuildCards();
  AutoBattlerHandler* woodcutter = Card(C::Woodcutter);
  // Takes the unit off the card as a drag would, without moving a finger.
  panel_->DecreaseAmount(C::Woodcutter);
  EXPECT_EQ(woodcutter->amount, 0);
  EXPECT_EQ(panel_->GetPlaceableAmount(), 0);
  // The fallen and the returning are reported by fighter record and a unit taken off by kind; both
  // must end at the same card.
  const AutoBattlerData& record = *woodcutter->CardData.autoBattlerData;
  WorkerSense::BattlePanel()->DeadAmountUpdate(record, true);
  EXPECT_EQ(woodcutter->deadAmount, 1) << "a fall of the kind reaches its card through the senses";
  WorkerSense::BattlePanel()->IncreaseAmount(record);
  EXPECT_EQ(woodcutter->amount, 1) << "a fighter back from the field is on its card again";
  EXPECT_EQ(Card(C::Harvester), nullptr) << "no card for a kind nobody has";
}

// The number shown is the maximum less the units placed, so 1 of 3 reads 2. English takes the
// singular for 1 and also for 0.
TEST_F(PlacementCardsTest, TheLimitTextsCountWhatIsLeftWithTheEnglishPluralsUpperCased) {
  ASSERT_TRUE(Localization::LoadTable(std::string(TEST_SOURCE_ROOT) + "/assets/localization/battle_placement.csv"));
  Text* normal = GameObject::Create("Normal")->AddComponent<Text>();
  Text* special = GameObject::Create("Special")->AddComponent<Text>();
  panel_->_normalUnitLimitationText = Handle<Text>(normal);
  panel_->_specialUnitLimitationText = Handle<Text>(special);
  struct Case {
    const char* language;
    int normal, maxNormal, special, maxSpecial;
    const char *normalText, *specialText;
  } cases[] = {
      {"English", 1, 3, 0, 2, "2 WORKERS", "2 HEROES"},
      {"English", 2, 3, 0, 1, "1 WORKER", "1 HERO"},
      {"English", 3, 3, 1, 1, "0 WORKER", "0 HERO"},
      {"German", 0, 2, 0, 2, "2 ARBEITER", "2 HELDEN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.normalText);
    // The language is set before the update because the text is built in the language current at
    // that moment.
    Localization::SetLanguageAndCode(c.language, Localization::GetLanguageCode(c.language));
    panel_->TextUpdate(c.normal, c.maxNormal, c.special, c.maxSpecial, false, false);
    EXPECT_EQ(normal->text(), c.normalText);
    EXPECT_EQ(special->text(), c.specialText);
  }
}

// Follows one round through the countdown's states: started by Fight, open and waiting, closed by
// the last allowed unit, running on with empty cards, and stopped when the battle ends. The steps
// build on each other's counts, so their order matters.
TEST_F(PlacementCardsTest, ABossFightsCountdownReopensTheCardsEvery10sOfGameTimeWhileAnyCardHoldsAUnit) {
  AddWorkers(Classes::Woodcutter, 3, 0);
  BuildCards();
  AutoBattlerController::isFocusBosses = true;
  BossInventory::Data boss;
  // The boss is looked up by this id, so the saved entry and the current boss must carry the same
  // one.
  boss.uid = boss.bossUID = "BOSS_1";
  boss.hp = 1234.9f;
  boss.maxHp = 5000.0f;
  holder_->SaveData()->bossInventory.datas.push_back(boss);
  BossController::currentBossUID = std::string("BOSS_1");
  ASSERT_TRUE(Spawn(true, C::Woodcutter));
  ASSERT_TRUE(Spawn(false, C::Woodcutter));
  panel_->OnFightButtonTap();
  EXPECT_EQ(battle_->CurrentState(), State::Placement) << "Fight waits for a full line-up";
  // The second unit on the player's side completes the line-up. Units spawned this way are not
  // taken off the card, which still holds 3.
  ASSERT_TRUE(Spawn(true, C::Woodcutter));
  panel_->OnFightButtonTap();
  ASSERT_EQ(battle_->CurrentState(), State::Battle);
  EXPECT_EQ(panel_->BossHpLine(), "1234 / 5000") << "a boss fight's start shows the boss the village is after";
  battle_->CancelInvoke("OnBattleStart");  // the fighters stand still: the round outlasts the countdown
  ASSERT_TRUE(panel_->IsReinforcementRunning());
  EXPECT_FALSE(panel_->IsOn());
  StepSeconds(9.9);
  EXPECT_FALSE(panel_->IsOn());
  StepSeconds(0.2);
  ASSERT_TRUE(panel_->IsOn()) << "10 s of game time reopen the cards";
  // Longer than two full countdowns, so a timer that ran on while the cards are open would have
  // moved.
  StepSeconds(25.0);
  EXPECT_TRUE(panel_->IsOn());
  EXPECT_FLOAT_EQ(panel_->ReinforcementTimer(), AutoBattlerPanel::REINFORCEMENT_TIMER) << "it waits while open";

  // The last unit the refill allows closes the cards again.
  AutoBattlerController::normalUnitRefillAmount = 1;
  Card(C::Woodcutter)->Tap(false, nullptr);
  // Dropped on a player cell, the unit joins the two already there and leaves 3 - 1 = 2 on the
  // card.
  dragger_->OnDragStopAt(ScreenOf(field_.player[0]->transform().Position()));
  EXPECT_EQ(battle_->playerUnits.size(), 3u);
  EXPECT_EQ(Card(C::Woodcutter)->amount, 2);
  EXPECT_FALSE(panel_->IsOn());

  // Cards without a unit to place are never reopened, the blanks included.
  panel_->DecreaseAmount(C::Woodcutter);
  panel_->DecreaseAmount(C::Woodcutter);
  ASSERT_EQ(panel_->GetPlaceableAmount(), 0);
  // Time for the countdown to run out twice, so the cards stay shut for lack of units and not for
  // lack of time.
  StepSeconds(25.0);
  EXPECT_FALSE(panel_->IsOn());
  EXPECT_TRUE(panel_->IsReinforcementRunning()) << "the countdown goes on";
  battle_->_currentState = State::Ending;
  StepFrames(2);
  EXPECT_FALSE(panel_->IsReinforcementRunning()) << "the countdown ends with the round";
}

TEST_F(PlacementCardsTest, FightShowsOnceTheLineUpIsFullAndGoesASecondAfterItIsNot) {
  AddWorkers(Classes::Woodcutter, 3, 0);
  BuildCards();
  GameObject* fight = GameObject::Create("Fight", nullptr, false);
  panel_->_fightObject = Handle<GameObject>(fight);
  ASSERT_TRUE(Spawn(false, C::Woodcutter));
  for (int i = 0; i < 2; ++i) {
    Card(C::Woodcutter)->Tap(false, nullptr);
    // The two drops go to different cells, 0 and 1, and bring the card from 3 to 1.
    dragger_->OnDragStopAt(ScreenOf(field_.player[static_cast<std::size_t>(i)]->transform().Position()));
  }
  EXPECT_EQ(Card(C::Woodcutter)->amount, 1);
  EXPECT_TRUE(fight->ActiveSelf()) << "two normal units are the launch's limit";
  // Ends the block left by the earlier taps, so the tap on the fighter below is not swallowed.
  RapidTapFix::tapBlockTimer = 0.0f;
  AutoBattler* part = battle_->playerUnits[0]->Body()->gameObject().GetComponentInChildren<AutoBattler>(true);
  // Tapping a placed fighter picks it up again; letting it go over its own card takes it off the
  // field and raises the count from 1 to 2.
  part->OnAutoBattlerTap(&battle_->playerUnits[0]->Body()->gameObject());
  dragger_->OnDragStopAt(CardPoint(C::Woodcutter));
  EXPECT_EQ(Card(C::Woodcutter)->amount, 2);
  StepSeconds(0.9);
  EXPECT_TRUE(fight->ActiveSelf());
  StepSeconds(0.2);
  EXPECT_FALSE(fight->ActiveSelf()) << "a unit back on its card hides Fight after its animation";
}

}  // namespace
}  // namespace thornveil
