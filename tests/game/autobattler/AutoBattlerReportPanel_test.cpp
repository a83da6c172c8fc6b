/*
 * Drives the battle report from a finished fight to its settlement and checks what the player sees
 * and what the save keeps. The fight helpers fill the launch record and the static battle state
 * first, then hand rewards and fallen units to the panel's Setup; a tap or an advert result closes
 * the report and applies the consequences. Much of that state is static and outlives a test, so
 * the fixture and the helpers set it again before it is read. The pack offers are tested both
 * through a lost fight and by calling their check directly, without a report.
 */
#include "game/autobattler/AutoBattlerReportPanel.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/loc/Localization.hpp"
#include "game/autobattler/AutoBattlerController.hpp"
#include "game/autobattler/AutoBattlerData.hpp"
#include "game/beasts/Beast.hpp"
#include "game/beasts/Beast_Data.hpp"
#include "game/beasts/BossController.hpp"
#include "game/beasts/InvaderSpawner.hpp"
#include "game/data/Game_Database.hpp"
#include "game/data/Game_Settings.hpp"
#include "game/data/Resources_Drop_Data.hpp"
#include "game/data/Unlock_List.hpp"
#include "game/foundation/Inventory.hpp"
#include "game/foundation/Save.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Save_Data.hpp"
#include "game/foundation/Scriptable_Object_Holder.hpp"
#include "game/king/King.hpp"
#include "tests/support/New_Save.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using namespace engine;
using Reward = AutoBattlerSetupData::RewardData;
using UnitList = AutoBattlerReportPanel::UnitList;
using Character = autobattler_data::Character;

// Kept below the largest loss in the tests: 9 + 5 = 14 fallen units must overflow the twelve
// portraits while the amount text still says x14.
constexpr int PORTRAITS = 12;

// A village with a saved invader group 5, a boss "BEAST_009" on the map with its record, the
// boss director and the invader spawner, a database with a purple drop record, the battle pack
// records and every unlock row, and the report panel with its rows, twelve portraits a list,
// its texts and its two buttons.
class ReportPanelTest : public testing::EngineTest {
 protected:
  // The order matters: the texts and the save come first, then the database and settings, then the
  // actors that live in the village, and last the panel, which is activated once its fields are
  // wired.
  ReportPanelTest() {
    Localization::Reset();
    EXPECT_TRUE(Localization::LoadTableText(
        "Key,English\nCode,en\nsafe_injure,{0} safe left\nno_injure,None hurt\nsafe_dead,{0} safe left\n"
        "no_dead,None lost\n"));
    holder_ = testing::HolderWithNewSave([this] { StepFrames(1); });
    auto db = std::make_shared<Game_Database>();
    // Walks the enum from 0 up to and including BossChest, so a type with a higher value gets no
    // row here until the bound is moved.
    for (int t = 0; t <= static_cast<int>(Unlock_List::UnlockType::BossChest); ++t)
      db->unlock_List.datas.push_back(
          Unlock_List::Data{std::string(Unlock_List::KeyOf(static_cast<Unlock_List::UnlockType>(t))), {}});
    Resources_Drop_Data purple;
    // The dungeon test relies on this record for its chest icon: with it the chest row shows one
    // icon, while the boss chest, which has no record, shows none.
    purple.dropRarity = Resources_Drop_Data::DropRarity::purple;
    db->resources_Drop_Datas.push_back(purple);
    for (const char* uid : {"IAP_038", "IAP_038-2", "IAP_038-3", "IAP_038-4"}) {
      IAP_Pack_Data pack;
      pack.uid = uid;
      // The offer's timer starts from this value; the pack test expects 600 on the first loss and
      // 500 after 100 have passed.
      pack.showTimer = 600.0f;
      db->iap_Pack_Datas.push_back(pack);
    }
    AutoBattlerData hunter;
    hunter.character = Character::Hunter;
    db->autoBattlerDatas.push_back(hunter);
    holder_->GameDatabase = db;
    holder_->GameSetting->gameSettingData.safeRound = 3;
    auto& s = holder_->GameSetting->gameSettingData;
    // These floors count from 1, while AutoBattlerController::dungeonFloor is an index from 0.
    // Pack 2's floor 2 is therefore lost at index 1, pack 3's floor 3 in dungeon 2 at index 2, and
    // pack 4's floor 8 at index 7.
    s.autoBattlerPack2Dungeon1Id = 1;
    s.autoBattlerPack2Dungeon1Floor = 2;
    s.autoBattlerPack3Dungeon1Id = 1;
    s.autoBattlerPack3Dungeon1Floor = 5;
    s.autoBattlerPack3Dungeon2Id = 2;
    s.autoBattlerPack3Dungeon2Floor = 3;
    s.autoBattlerPack4Dungeon1Id = 2;
    s.autoBattlerPack4Dungeon1Floor = 8;

    king_ = GameObject::Create("King")->AddComponent<King>();
    bosses_ = GameObject::Create("Bosses")->AddComponent<BossController>();
    spawner_ = GameObject::Create("Invaders")->AddComponent<InvaderSpawner>();

    bossData_.level = 99;
    // The same uid ties together the beast, its inventory record, the boss reward and
    // currentBossUID. Change it in one place and a won boss fight no longer matches what it should
    // remove.
    bossData_.uid = "BEAST_009";
    bossData_.hp = 100.0f;
    boss_ = GameObject::Create("Boss")->AddComponent<Beast>();
    boss_->Initialize(&bossData_);
    king_->OnBeastSync(boss_);
    BossInventory::Data record;
    record.uid = "BEAST_009";
    World().bossInventory.datas.push_back(record);
    InvaderInventory::Data group;
    group.id = 5;
    group.isDead = true;
    // A lost invader fight offers its pack at this spot, so the position differs from the boss and
    // dungeon positions used elsewhere.
    group.standPosition = {7.0f, 0.0f, -3.0f};
    World().invaderInventory.datas.push_back(group);

    // The root starts inactive and is switched on after the wiring below, so the panel does not
    // become active with its buttons, row factory or texts still unset.
    GameObject* root = GameObject::Create("Report", nullptr, false);
    panel_ = root->AddComponent<AutoBattlerReportPanel>();
    panel_->_noAdButton = GameObject::Create("OkayButton", root)->AddComponent<Button>();
    panel_->_adButton = GameObject::Create("AdButton", root)->AddComponent<Button>();
    GameObject* rows = GameObject::Create("Rows", root);
    panel_->_rewardParent = rows;
    // Stands in for the row prefab: the panel calls it with the parent to fill and gets back a row
    // with an amount text, an advert hint and one icon slot. The row is created inactive, so it
    // counts as shown after the panel switches it on.
    panel_->_invaderReportItemPrefab = [](GameObject& parent) {
      GameObject* row = GameObject::Create("Row", &parent, false);
      auto* item = row->AddComponent<InvaderDisplayItem>();
      item->_amountText = GameObject::Create("Amount", row)->AddComponent<Text>();
      item->_adHintObject = GameObject::Create("AdHint", row);
      item->_displays.emplace_back(GameObject::Create("Icon", row)->AddComponent<ShopContentDisplay>());
      return item;
    };
    for (auto* portraits : {&panel_->_deadObjects, &panel_->_permanentDeadObjects})
      for (int i = 0; i < PORTRAITS; ++i)
        portraits->emplace_back(GameObject::Create("Portrait", root, false)->AddComponent<ShopContentDisplay>());
    for (auto* text : {&panel_->_deadAmountText, &panel_->_notHadDeadText, &panel_->_permanentDeadAmountText,
                       &panel_->_notHadPermanentDeadText})
      *text = GameObject::Create("Text", root)->AddComponent<Text>();
    // The two objects exclude each other: one is shown when units fell, the other when none did or
    // the safe battle spared them.
    panel_->_hadDeadObject = GameObject::Create("HadDead", root);
    panel_->_notHadDeadObject = GameObject::Create("NotHadDead", root);
    root->SetActive(true);
    StepFrames(1);
    // Static values survive from one test to the next, so those that the fight helpers leave alone
    // or set for one kind of fight are put back here.
    AutoBattlerController::isSafeRound = false;
    AutoBattlerController::dungeonId = 0;
    AutoBattlerController::isTrainingGround = false;
    AutoBattlerController::opponentData = std::nullopt;
  }
  // Runs before the base fixture's destructor, so the global save pointer and the text table are
  // dropped before the engine fixture is torn down.
  ~ReportPanelTest() override {
    SaveStatic::SetSave(nullptr);
    Localization::Reset();
  }
  Save::Data& World() { return *holder_->SaveData(); }
  Save& TheSave() { return holder_->Save(); }
  // A currency without a store counts as 0, so a test can compare amounts before and after even if
  // the store did not exist at first.
  int Stored(CurrencyType c) {
    const Inventory::Data* store = World().inventory.Store(c);
    return store ? store->StorageAmount() : 0;
  }
  // Features are kept as strings in the save, so the lookup goes through KeyOf, the same function
  // that built the unlock rows.
  bool IsReady(Unlock_List::UnlockType type) {
    const auto& ready = TheSave().readyToUnlockedFeatures;
    return std::find(ready.begin(), ready.end(), std::string(Unlock_List::KeyOf(type))) != ready.end();
  }
  // The rows shown, in order: "x" amount and whether it is the advert's.
  std::vector<std::pair<std::string, bool>> Rows() {
    // Null and inactive entries are passed over, so the result tells what is on screen and not how
    // many rows the panel holds.
    std::vector<std::pair<std::string, bool>> out;
    for (const auto& row : panel_->_rewardObjects)
      if (row && row->gameObject().ActiveSelf()) out.emplace_back(row->_amountText->text(), row->IsAdHint());
    return out;
  }
  // Counts active portraits and not units, so it stops at the list's length even when more units
  // fell.
  static int Shown(const std::vector<Handle<ShopContentDisplay>>& portraits) {
    return static_cast<int>(std::count_if(portraits.begin(), portraits.end(),
                                          [](const auto& p) { return p && p->gameObject().ActiveSelf(); }));
  }

  // Reports an invader fight for 40 wood. On a loss the launch record still holds the reward, but
  // Setup gets an empty list, which is why a lost fight shows no rows. The numbers passed to the
  // launch are 3 normal units, 1 special unit, 1 stage, 1 life and, last, 3 opponents.
  void InvaderFight(bool won, UnitList dead = {}, UnitList lost = {}) {
    const std::vector<Reward> rewards = {{CurrencyType::Wood, 40, "", ""}};
    holder_->SetupAutoBattler("", "", 3, 1, 1, 1, rewards, 3);
    AutoBattlerController::invaderId = 5;
    // Takes the first stored group as it is at this moment, so a test must change the group before
    // calling this helper, and the inventory must not be empty.
    AutoBattlerController::opponentData = World().invaderInventory.datas[0];
    AutoBattlerController::isFocusInvader = true;
    AutoBattlerController::isFocusBosses = false;
    AutoBattlerController::isPlayerWinAutoBattler = won;
    // An empty uid means no boss is being fought. It is written each time because an earlier fight
    // may have left its own uid in the static.
    BossController::currentBossUID = std::string();
    panel_->Setup(won ? rewards : std::vector<Reward>{}, dead, lost);
  }
  // Reports a boss fight with two rewards. The first names the boss, so it stands for a chest and
  // its Wood currency is not paid out; the second is a plain 25 gems. As with invaders, a loss
  // passes no rewards to Setup.
  void BossFight(bool won) {
    const std::vector<Reward> rewards = {{CurrencyType::Wood, 1, "", "BEAST_009"}, {CurrencyType::Gem, 25, "", ""}};
    holder_->SetupAutoBattler("Boss", "", 3, 3, 1, 1, rewards, 0);
    AutoBattlerController::invaderId = 0;
    AutoBattlerController::isFocusBosses = true;
    AutoBattlerController::isPlayerWinAutoBattler = won;
    // A lost boss fight places its pack offer here, so the point must be set along with the uid.
    AutoBattlerController::bossPosition = glm::vec3(4.0f, 0.0f, 9.0f);
    BossController::currentBossUID = std::string("BEAST_009");
    panel_->Setup(won ? rewards : std::vector<Reward>{}, {}, {});
  }

  Scriptable_Object_Holder* holder_ = nullptr;
  King* king_ = nullptr;
  BossController* bosses_ = nullptr;
  InvaderSpawner* spawner_ = nullptr;
  // The beast is initialised with the address of this record, so the record is a fixture member
  // and not a local of the constructor.
  Beast_Data bossData_;
  // A settled boss win destroys this beast and leaves the raw pointer dangling. Tests that look at
  // it afterwards take a Handle first, which then turns false.
  Beast* boss_ = nullptr;
  AutoBattlerReportPanel* panel_ = nullptr;
};

TEST_F(ReportPanelTest, TheOkayOfAWonInvaderFightRemovesTheGroupAndEndsItsFocus) {
  InvaderFight(true);
  EXPECT_TRUE(AutoBattlerReportPanel::isShowing);
  EXPECT_FALSE(panel_->_isBoss);
  panel_->_noAdButton->Click();
  EXPECT_FALSE(AutoBattlerReportPanel::isShowing);
  EXPECT_EQ(World().invaderInventory.GetData(5), nullptr);
  EXPECT_FALSE(AutoBattlerController::isFocusInvader);
  Handle<Beast> boss(boss_);
  // A killed boss is gone after one frame in the boss test, so two frames give a wrong kill time
  // to show itself.
  StepFrames(2);
  EXPECT_TRUE(static_cast<bool>(boss));
  EXPECT_EQ(World().bossInventory.datas.size(), 1u) << "an invader fight leaves the boss alone";
  EXPECT_FALSE(King::isRespawnAtBoss);
  EXPECT_FALSE(King::isRespawnAtDungeon);
}

TEST_F(ReportPanelTest, TheOkayOfALostInvaderFightKeepsTheGroupAndOffersThePackAtIt) {
  // Must come before InvaderFight, which reads the group into opponentData; the fixture stores it
  // as dead, which does not fit a lost fight.
  World().invaderInventory.datas[0].isDead = false;
  InvaderFight(false);
  EXPECT_TRUE(Rows().empty());
  EXPECT_FALSE(panel_->_adButton->gameObject().ActiveSelf()) << "nothing to double";
  panel_->OnOkayButtonTap();
  ASSERT_NE(World().invaderInventory.GetData(5), nullptr);
  EXPECT_FALSE(AutoBattlerController::isFocusInvader);
  // The offer stands where the group stood, and IAP_038 is the pack for a lost invader fight.
  EXPECT_EQ(World().abPack1Position, glm::vec3(7.0f, 0.0f, -3.0f));
  EXPECT_NE(TheSave().iap_Inventory.GetData("IAP_038"), nullptr);
}

TEST_F(ReportPanelTest, AWonBossFightShowsItsChestAndGemsAndTheAdvertDoublesTheGemsOnly) {
  const int gemsBefore = Stored(CurrencyType::Gem);
  const int woodBefore = Stored(CurrencyType::Wood);
  // The panel writes its summary into the last battle log, so one blank entry has to exist before
  // Setup runs.
  AutoBattlerController::battleLogs.Get().assign(1, AutoBattlerController::BattleLog{});
  BossFight(true);
  EXPECT_TRUE(panel_->IsBoss());
  EXPECT_FALSE(panel_->IsDungeon());
  // The boss has no drop record here: its chest row shows its amount only.
  const std::vector<std::pair<std::string, bool>> rows = {{"x1", false}, {"x25", false}, {"x25", true}};
  // Two rewards give three rows: the chest x1, the gems x25, and the gems once more as the
  // advert's row. The chest gets no advert row because it is not a currency.
  EXPECT_EQ(Rows(), rows);
  EXPECT_EQ(panel_->_rewardObjects[0]->ShownIcons(), 0);
  EXPECT_EQ(panel_->_rewardObjects[1]->ShownIcons(), 1);
  EXPECT_TRUE(panel_->_adButton->gameObject().ActiveSelf());

  Handle<Beast> boss(boss_);
  // Settles the won fight as well as paying the extra gems, so no okay tap is needed before the
  // consequences below are checked.
  panel_->OnAdSuccess(true);
  EXPECT_EQ(Stored(CurrencyType::Gem), gemsBefore + 25) << "the advert stores each amount once more";
  EXPECT_EQ(Stored(CurrencyType::Wood), woodBefore) << "the chest entry is no currency";
  EXPECT_TRUE(panel_->_isDouble);
  // The beast is destroyed in the course of a frame, so its handle is checked after one has
  // passed.
  StepFrames(1);
  EXPECT_FALSE(static_cast<bool>(boss));
  EXPECT_TRUE(World().bossInventory.datas.empty());
  EXPECT_TRUE(IsReady(Unlock_List::UnlockType::BossChest));
  EXPECT_FALSE(IsReady(Unlock_List::UnlockType::DungeonChest));
  EXPECT_TRUE(King::isRespawnAtBoss);
  EXPECT_FALSE(King::isRespawnAtDungeon);
  EXPECT_TRUE(BossController::currentBossUID.Get().empty());
  EXPECT_FALSE(AutoBattlerController::isFocusBosses);
  EXPECT_EQ(TheSave().iap_Inventory.GetData("IAP_038"), nullptr) << "a win offers no pack";

  // The run summary's entry of the match.
  const auto& log = AutoBattlerController::battleLogs.Get().back();
  ASSERT_TRUE(log.hasReport);
  EXPECT_EQ(log.report.title, "victory");
  ASSERT_EQ(log.report.rows.size(), 3u);
  EXPECT_EQ(log.report.rows[2].amount, "x25");
  EXPECT_TRUE(log.report.rows[2].isAd);
  EXPECT_TRUE(log.report.isDouble);
  EXPECT_TRUE(log.report.isSettled);
  // The log list is static; clearing it keeps this match out of later tests.
  AutoBattlerController::battleLogs.Get().clear();
}

TEST_F(ReportPanelTest, AWonDungeonFightShowsThePurpleChestAndReadiesTheDungeonChest) {
  // The chest uid makes this a dungeon reward. Its amount of 2 shows as x2 with no advert row, as
  // the Wood currency beside a chest uid is no payment.
  const std::vector<Reward> rewards = {{CurrencyType::Wood, 2, "CHEST_1", ""}};
  holder_->SetupAutoBattler("Dungeon", "", 3, 3, 1, 1, rewards, 0);
  AutoBattlerController::isPlayerWinAutoBattler = true;
  AutoBattlerController::isFocusBosses = false;
  BossController::currentBossUID = std::string();
  panel_->Setup(rewards, {}, {});
  EXPECT_TRUE(panel_->IsDungeon());
  EXPECT_EQ(Rows(), (std::vector<std::pair<std::string, bool>>{{"x2", false}}));
  EXPECT_EQ(panel_->_rewardObjects[0]->ShownIcons(), 1);
  // Declining the advert settles the fight just as the okay does: the dungeon chest becomes ready
  // and the respawn is set to the dungeon.
  panel_->OnNoAdButtonTap();
  EXPECT_TRUE(IsReady(Unlock_List::UnlockType::DungeonChest));
  EXPECT_TRUE(King::isRespawnAtDungeon);
  EXPECT_FALSE(King::isRespawnAtBoss);
}

// Automatic orders tap without the tap blocker and an advert may end after the close: whatever
// the order, the fight is paid and settled once.
TEST_F(ReportPanelTest, TheConsequencesApplyOnceWhateverClosesTheReportAndWhateverFollows) {
  enum class Step { Okay, NoAd, AdSuccess };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    // A plain okay adds 0 because the panel does not store the first payment; the advert adds the
    // 25 gems a second time. After an okay the advert comes too late and adds nothing.
    int paidTwice;  // the extra gems of the advert
  } cases[] = {
      {"two okays", {Step::Okay, Step::Okay}, 0},
      {"okay then advert", {Step::Okay, Step::AdSuccess}, 0},
      {"advert then okay", {Step::AdSuccess, Step::Okay}, 25},
      {"advert then no advert", {Step::AdSuccess, Step::NoAd}, 25},
      {"two adverts", {Step::AdSuccess, Step::AdSuccess}, 25},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh boss and record each time.
    World().bossInventory.datas.assign(1, BossInventory::Data{});
    World().bossInventory.datas[0].uid = "BEAST_009";
    // Both lists are emptied so that the chest can become ready again in each case; otherwise the
    // count of 1 below would reflect the case before.
    TheSave().readyToUnlockedFeatures.clear();
    TheSave().unlockedFeatures.clear();
    const int gems = Stored(CurrencyType::Gem);
    int settled = 0;
    // The counter and its subscription are made anew for each case, so the expected 1 covers both
    // steps of one case.
    auto sub = AutoBattlerReportPanel::onSettled.Subscribe([&](bool) { ++settled; });
    BossFight(true);
    for (Step s : c.steps) {
      if (s == Step::Okay) panel_->OnOkayButtonTap();
      if (s == Step::NoAd) panel_->OnNoAdButtonTap();
      if (s == Step::AdSuccess) panel_->OnAdSuccess(true);
      // Whatever the next tap finds, it must not kill a boss of its own.
      BossController::currentBossUID = std::string("BEAST_009");
    }
    EXPECT_EQ(Stored(CurrencyType::Gem), gems + c.paidTwice);
    EXPECT_EQ(settled, 1);
    EXPECT_EQ(TheSave().readyToUnlockedFeatures.size(), 1u);
    EXPECT_EQ(BossController::currentBossUID.Get(), "BEAST_009") << "no later step cleared the boss again";
  }
}

TEST_F(ReportPanelTest, AFailedAdvertLeavesTheReportOpen) {
  BossFight(true);
  // Read after Setup, so the comparison isolates what the failed advert does.
  const int gems = Stored(CurrencyType::Gem);
  panel_->OnAdSuccess(false);
  EXPECT_TRUE(AutoBattlerReportPanel::isShowing);
  EXPECT_FALSE(panel_->IsSettled());
  EXPECT_EQ(Stored(CurrencyType::Gem), gems);
}

TEST_F(ReportPanelTest, TheFallenAreCountedInFullPastThePreparedPortraitsAndSparedInASafeBattle) {
  struct Case {
    const char* name;
    bool isSafe;
    UnitList dead, lost;
    int deadShown, lostShown;
    std::string deadAmount, lostAmount, deadText, lostText;
    bool hadDead;
  } cases[] = {
      {"fourteen lost over twelve portraits",
       false,
       {{Character::Hunter, 2}},
       {{Character::Hunter, 9}, {Character::None, 5}},
       2,
       PORTRAITS,
       "x2",
       "x14",
       "None hurt",
       "None lost",
       true},
      {"a safe battle spares them",
       true,
       {{Character::Hunter, 2}},
       {{Character::Hunter, 3}},
       0,
       0,
       "x0",
       "x0",
       "2 safe left",
       "2 safe left",
       false},
      {"nobody fell", false, {}, {}, 0, 0, "x0", "x0", "None hurt", "None lost", false},
  };
  // With safeRound at 3 and 1 safe round here, the safe case reads 3 - 1 = 2 left. The 2 is not
  // the number of fallen: the lost list of that case has 3 units and its text says 2 as well.
  TheSave().autoBattlerSafeRound = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AutoBattlerController::isSafeRound = c.isSafe;
    // Both unit lists are summed over their entries: 9 hunters and 5 of None make x14 with 12
    // portraits shown. In a safe battle the same kind of list gives x0 and no portraits.
    InvaderFight(true, c.dead, c.lost);
    EXPECT_EQ(Shown(panel_->_deadObjects), c.deadShown);
    EXPECT_EQ(Shown(panel_->_permanentDeadObjects), c.lostShown);
    EXPECT_EQ(panel_->_deadAmountText->text(), c.deadAmount);
    EXPECT_EQ(panel_->_permanentDeadAmountText->text(), c.lostAmount);
    // The text for no fallen units is filled in even when some fell, as the first case shows;
    // which of the two objects is active decides what applies.
    EXPECT_EQ(panel_->_notHadDeadText->text(), c.deadText);
    EXPECT_EQ(panel_->_notHadPermanentDeadText->text(), c.lostText);
    EXPECT_EQ(panel_->_hadDeadObject->ActiveSelf(), c.hadDead);
    EXPECT_EQ(panel_->_notHadDeadObject->ActiveSelf(), !c.hadDead);
    panel_->OnOkayButtonTap();
  }
}

TEST_F(ReportPanelTest, OnlyTheFirstTwoWonInvaderFightsBringANewGroupAtOnce) {
  for (int wins : {1, 2, 3}) {
    SCOPED_TRACE(wins);
    TheSave().invaderWinCount = wins;
    // Any value other than 0 would do: after wins 1 and 2 the timer must read 0, after win 3 it
    // must not.
    World().invaderInventory.timeToSpawn = 99.0f;
    InvaderFight(true);
    panel_->OnOkayButtonTap();
    // A spawn asked for at once restarts the wait for the next group.
    EXPECT_EQ(World().invaderInventory.timeToSpawn == 0.0f, wins <= 2);
  }
}

TEST_F(ReportPanelTest, ALossOffersThePackThatFitsTheFightAndStartsItsTimerOnce) {
  struct Case {
    const char* name;
    int dungeonId, floor;  // the floor index lost, 0 for the first
    bool isBoss;
    const char* uid;
    // A pointer to the save's member lets one loop check that each pack writes its own position
    // field.
    glm::vec3 Save::Data::*position;
    glm::vec3 expected;
  } cases[] = {
      {"a boss fight", 0, 0, true, "IAP_038", &Save::Data::abPack1Position, {4.0f, 0.0f, 9.0f}},
      {"pack 3's second pair", 2, 2, false, "IAP_038-3", &Save::Data::abPack3Position, {1.0f, 2.0f, 3.0f}},
      {"pack 4 before pack 3", 2, 7, false, "IAP_038-4", &Save::Data::abPack4Position, {1.0f, 2.0f, 3.0f}},
      {"pack 2's first pair", 1, 1, false, "IAP_038-2", &Save::Data::abPack2Position, {1.0f, 2.0f, 3.0f}},
      {"a floor of no pack", 1, 0, false, "IAP_038", &Save::Data::abPack1Position, {1.0f, 2.0f, 3.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each case, since an offer left from the case before would break the counts of
    // one offer and one unseen pack.
    TheSave().iap_Inventory = IAP_Inventory{};
    TheSave().accountIAPSeenInventory = IAP_Seen_Inventory{};
    // One snooze for each of the four sellers goes in, and the offer removes its own seller's,
    // which leaves 4 - 1 = 3.
    for (auto kind : {BubbleReductionInventory::ReductionType::AutoBattlerPackMan1,
                      BubbleReductionInventory::ReductionType::AutoBattlerPackMan2,
                      BubbleReductionInventory::ReductionType::AutoBattlerPackMan3,
                      BubbleReductionInventory::ReductionType::AutoBattlerPackMan4})
      World().bubbleReductionInventory.datas.push_back({kind, "", 300.0f, false, false});
    AutoBattlerController::isPlayerWinAutoBattler = false;
    AutoBattlerController::dungeonId = c.dungeonId;
    AutoBattlerController::dungeonFloor = c.floor;
    AutoBattlerController::dungeonPosition = glm::vec3(1.0f, 2.0f, 3.0f);
    // Both positions are set in every case and differ, so the saved position shows which one the
    // check chose: the boss's when a boss uid is set, otherwise the dungeon's.
    AutoBattlerController::bossPosition = glm::vec3(4.0f, 0.0f, 9.0f);
    BossController::currentBossUID = std::string(c.isBoss ? "BEAST_009" : "");
    AutoBattlerReportPanel::CheckAutoBattlerIAP();
    EXPECT_EQ(World().*c.position, c.expected);
    const Base_Timer_Inventory::Data* timer = TheSave().iap_Inventory.GetData(c.uid);
    ASSERT_NE(timer, nullptr);
    EXPECT_FLOAT_EQ(timer->timeLeft, 600.0f);
    EXPECT_EQ(TheSave().accountIAPSeenInventory.GetUnseenAmount(), 1);
    EXPECT_EQ(World().bubbleReductionInventory.datas.size(), 3u) << "the seller's snooze is gone";
    EXPECT_EQ(TheSave().iap_Inventory.datas.size(), 1u) << "one offer";

    // Losing there again leaves the running timer as it is.
    TheSave().iap_Inventory.OnTimePass(100.0f);
    // A second loss at the same place must not restart the offer: 600 - 100 = 500 stays, where a
    // restart would show 600 again.
    AutoBattlerReportPanel::CheckAutoBattlerIAP();
    EXPECT_FLOAT_EQ(TheSave().iap_Inventory.GetData(c.uid)->timeLeft, 500.0f);
    // The three snoozes left over would otherwise add to the next case's four and upset its count.
    World().bubbleReductionInventory.datas.clear();
  }
  // Neither a win nor the training ground offers anything.
  TheSave().iap_Inventory = IAP_Inventory{};
  // The last case left the fight lost, so the training ground flag alone has to stop the offer. It
  // is lowered again before the win is tried, so that the win is tested on its own too.
  AutoBattlerController::isTrainingGround = true;
  AutoBattlerReportPanel::CheckAutoBattlerIAP();
  AutoBattlerController::isTrainingGround = false;
  AutoBattlerController::isPlayerWinAutoBattler = true;
  AutoBattlerReportPanel::CheckAutoBattlerIAP();
  EXPECT_TRUE(TheSave().iap_Inventory.datas.empty());
}

}  // namespace
}  // namespace thornveil
