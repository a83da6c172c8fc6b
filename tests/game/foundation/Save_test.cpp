/*
 * Checks the save as a JSON document and the rules of the Save object behind it. The document
 * tests write a save with ToJSON and read it with CreateFromJSON, comparing texts, so a lost,
 * renamed or reordered member shows up as a difference. FillAll supplies a save with its members
 * moved off their defaults, because a member still at its default would look the same whether it
 * was read or lost. The later tests call Save directly for world records, ad cooldowns and the
 * daily reset. Those that need the local date run on the engine fixture and its clock.
 */
#include "game/foundation/Save.hpp"

#include <gtest/gtest.h>

#include <simdjson.h>

#include <limits>

#include "engine/prefs/Prefs.hpp"
#include "engine/storage/Storage.hpp"
#include "game/foundation/SaveStatic.hpp"
#include "game/foundation/Saved_Counter.hpp"
#include "tests/game/foundation/Save_Filler.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using testing::FillAll;

// simdjson walks an object in document order, so the result shows the order of writing. The keys
// are copied because the views point into memory of the parser.
std::vector<std::string> Keys(simdjson::dom::object o) {
  std::vector<std::string> out;
  for (auto f : o) out.emplace_back(f.key);
  return out;
}

// Member names of an object, and each member's JSON text.
std::vector<std::pair<std::string, std::string>> Members(simdjson::dom::object o) {
  // Values are kept as compact text, so members of different types can be compared in the same
  // way.
  std::vector<std::pair<std::string, std::string>> out;
  for (auto f : o) out.emplace_back(std::string(f.key), simdjson::minify(f.value));
  return out;
}

// Also gives the save a world record, which a new Save does not have; the tests that read datas at
// 0 rely on it.
Save Filled() {
  Save s;
  FillAll(s);
  return s;
}

// Names and order are both fixed here, for the root and for a world record. A new member has to be
// added to the matching list at the place where it is written.
TEST(SaveDocument, RootMembersAreWrittenInTheirOrder) {
  std::vector<std::string> expected = {
      "isInitialize", "datas", "iap_Inventory", "portal_Inventory", "save_Time_Inventory", "tutorial_Inventory",
      "dailyman_Text_Inventory", "museum_Inventory", "isMuseumMigrated", "dungeon_Inventory", "reviewManInventory",
      "isReview5Star", "gem", "bean", "isGemMigrated", "portalToken", "isSpeedBoostActive", "freeSpeedBoostTimer",
      "freeSpeedBoostCooldown", "freeSpeedBoostUsedToday", "mail_Box_Inventory", "socialMediaFollowed",
      "restore_Purchase", "facebookInventory", "isVIPJoin", "bossPieceInventory", "hintTutorialInventory",
      "museumEntranceRewardInventory", "godModeInventory", "museumBuffInventory", "dismissInventory",
      "accountIAPSeenInventory", "currentWorld", "passiveIncomeSecondStack", "isPassiveIncomeMigrated",
      "cutSceneWatched", "requestOrder", "loginCount", "invaderWinCount", "tutorialFunnel",
      "additioncalCurrenctHasOpened", "isShowUpperPanelFirstTime", "isFirstWisemanPass", "isFirstWisemanSpeedPass",
      "isFirstAggressiveBeastPass", "isStoneIconSeen", "isMarbleIconSeen", "isGemIconSeen", "isBeanIconSeen",
      "wisemanTutorial", "explorerTutorial", "museumTutorial", "iapMerchantTutorial", "aggBeastTutorial",
      "restTutorial", "wisemanHealerTutorial", "wisemanSpeedTutorial", "isDragAndDropTutorialDone",
      "readyToUnlockedFeatures", "unlockedFeatures", "emergencyFundCooldown", "explorerCount", "isExplorerMigrated",
      "isMuseumUnlockedShow", "firstHouseBuiltUID", "isFirstHouseBuiltUIDMigrated", "isFreeMinerGet",
      "isTwoNewWorkerTutorialSeen", "isFreeCommanderUsed", "isShopSeen", "isFreeGemTotemPanelSeen",
      "isSecondGachapon", "isFirstStatue", "isHotspringReveal", "isFirstDinoEgg", "isFacebookLoginBarTap",
      "isFacebookLoginSeen", "isFacebookLoginAutoPop", "isSaveOnPersistanceDataPath", "isDuplicateDungeonChestCheck",
      "autoBattlerSafeRound", "firstTimeVersion", "adWatched", "isFreeSpecialHiringBoard", "globalAdCooldown",
      "passiveIncomeAdWatched", "passiveIncomeAdCooldown", "wisemanAdWatched", "wisemanAdCooldown",
      "isSpawnWisemanHealer", "freeFromAdDuration", "skipAdDuration", "countryCode", "grantedTransactionIds",
      "saveGeneration"};
  std::vector<std::string> world = {
      "world", "save_Workers", "save_Damaged_Resources", "inventory", "save_Work_Lists", "fog_Of_War_Inventory",
      "wiseman_Inventory", "invisible_Built_Inventory", "building_Inventory", "save_Piles", "farm_Inventory",
      "iap_Buy_Count_Per_Map_Inventory", "iap_Seen_Inventory", "stamina_Inventory", "lastEnabledZone",
      "aggressiveBeastTimer", "isSpawnedIAPWorker", "farestDistance", "iapWorkersToSpawn", "lastNotChooseType",
      "lastChooseType", "freeStaminaRequest", "rewardedRequestCooldown", "isFirstRewardedRequestPass",
      "explorerWorkers", "museum_Inventory", "firstHouseBuiltUID", "discoveryPercentage", "hotspringBought",
      "requestProcessInventory", "statueInventory", "bossInventory", "dtOnUnfocusGame", "passiveIncomeSecondStack",
      "commanderInventory", "pinkBeanSpawnInventory", "decorationBonusInventory", "floorDropHelper",
      "hiringBoardInventory", "buffCasterInventory", "dinoEggInventory", "petInventory", "rewardConfirmInventory",
      "replenishRainInventory", "godInventory", "freeGemInventory", "freeShopInventory", "invaderInventory",
      "bubbleReductionInventory", "abPack1Position", "abPack2Position", "abPack3Position", "abPack4Position",
      "leftClassNormal", "rightClassNormal", "leftClassSpecial", "rightClassSpecial", "specialUnitCooldown"};
  std::string text = Filled().ToJSON();
  simdjson::dom::parser p;
  auto root = p.parse(text).get_object().value();
  EXPECT_EQ(Keys(root), expected);
  EXPECT_EQ(Keys(root["datas"].get_array().at(0).get_object().value()), world);
}

TEST(SaveDocument, EveryMemberAwayFromItsDefaultRoundTripsByteForByte) {
  Save filled = Filled();
  std::string text = filled.ToJSON();
  std::string defaults = Save().ToJSON();

  // The fill really moved every member of the root and of the world record.
  simdjson::dom::parser p1, p2;
  // A parser holds only the document it read last, so each text that is still in use needs a
  // parser of its own.
  auto a = p1.parse(text).get_object().value();
  auto b = p2.parse(defaults).get_object().value();
  auto am = Members(a), bm = Members(b);
  ASSERT_EQ(am.size(), bm.size());
  // Guards the round trip below. Reading fills a missing member with its default, so a member that
  // FillAll left alone could vanish from the document without any difference in the final text.
  for (std::size_t i = 0; i < am.size(); ++i) EXPECT_NE(am[i].second, bm[i].second) << am[i].first;
  // A default save has no world to compare with, so the baseline for the world members is a record
  // serialised by itself.
  Save::Data freshWorld;
  std::string freshWorldText = engine::json::ToJson(freshWorld);
  simdjson::dom::parser p3;
  auto fw = Members(p3.parse(freshWorldText).get_object().value());
  auto w = Members(a["datas"].get_array().at(0).get_object().value());
  ASSERT_EQ(w.size(), fw.size());
  for (std::size_t i = 0; i < w.size(); ++i) EXPECT_NE(w[i].second, fw[i].second) << "datas[0]." << w[i].first;

  std::string error;
  auto back = Save::CreateFromJSON(text, true, &error);
  ASSERT_TRUE(back) << error;
  // Comparing the text written again covers values, member order and number formatting at once,
  // without an equality operator for each type.
  EXPECT_EQ(back->ToJSON(), text);
}

// The text a write checks as it serialises is the text of ToJSON, and a parse agrees with the
// check: a new save, one with every member moved, and one holding what the writer has to mend.
TEST(SaveDocument, TheTextCheckedWhileSerialisingIsTheSavedTextAndReadsBack) {
  // These are values that JSON text cannot carry as they are or that sit at the edge of a range:
  // NaN has no JSON form, the byte FF is not valid UTF-8, and quotes, line ends and NUL need
  // escaping.
  Save mended = Filled();
  mended.gem = std::numeric_limits<int>::min();
  mended.freeSpeedBoostTimer = std::numeric_limits<float>::quiet_NaN();
  mended.countryCode = "T\xFF\"\n";
  mended.unlockedFeatures.push_back(std::string("nul") + '\0');
  const Save saves[] = {Save(), Filled(), mended};
  for (const Save& s : saves) {
    // The buffer starts with old content, so the comparison fails if the writer appends to it
    // instead of replacing it.
    std::string text = "left over";
    auto check = s.ToCheckedJSON(text);
    EXPECT_TRUE(check) << check.ToString();
    EXPECT_EQ(text, s.ToJSON());
    EXPECT_TRUE(engine::json::Check<Save>(text));
  }
}

TEST(SaveDocument, IsCompactUtf8WithoutByteOrderMark) {
  std::string text = Filled().ToJSON();
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.front(), '{');
  // A line end inside a string is written as an escape, so a raw one could only come from pretty
  // printing.
  EXPECT_EQ(text.find('\n'), std::string::npos);
  EXPECT_NE(text.rfind("\xEF\xBB\xBF", 0), 0u);
  EXPECT_NE(text.find("\"abPack1Position\":{\"x\":"), std::string::npos);
  // A dictionary is stored as two parallel lists, _keys and _values, which must have the same
  // length to be read back.
  EXPECT_NE(text.find("\"dictDamagedRes\":{\"_keys\":["), std::string::npos);
}

// An empty document, members set to null and an empty nested record must all read as a new save.
// This lets older files load after members have been added.
TEST(SaveDocument, MissingMembersKeepTheConstructorDefaults) {
  struct Case {
    const char* json;
  } cases[] = {{"{}"}, {"{\"datas\":null,\"iap_Inventory\":null}"}, {"{\"save_Time_Inventory\":{}}"}};
  for (auto& c : cases) {
    auto s = Save::CreateFromJSON(c.json, true);
    ASSERT_TRUE(s) << c.json;
    EXPECT_EQ(s->ToJSON(), Save().ToJSON()) << c.json;
  }
  // Only gem and the world number are given, so the rest must come from the constructor, including
  // defaults that are not zero or false, such as requestOrder at 1.
  auto s = Save::CreateFromJSON("{\"gem\":5,\"datas\":[{\"world\":1}]}", true);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->gem, 5);
  EXPECT_TRUE(s->isPassiveIncomeMigrated);
  EXPECT_EQ(s->requestOrder, 1);
  EXPECT_EQ(s->countryCode, "US");
  ASSERT_EQ(s->datas.size(), 1u);
  // Only NewWorldInitialize sets a new world's values; a read record keeps the plain defaults.
  EXPECT_EQ(s->datas[0].lastEnabledZone, 0);
  EXPECT_EQ(s->datas[0].farestDistance, 0.0f);
  EXPECT_EQ(s->datas[0].rewardedRequestCooldown, 0.0f);
  EXPECT_EQ(s->datas[0].lastChooseType, worker_group::Classes::Miner);
}

// Unknown members stand before, inside and after known ones; skipping them must not lose gem or
// the world number.
TEST(SaveDocument, UnknownMembersAreIgnored) {
  auto s = Save::CreateFromJSON(
      "{\"somethingNew\":[1,{\"a\":2}],\"gem\":9,\"datas\":[{\"world\":2,\"futureRecord\":{\"x\":1}}],\"z\":null}", true);
  ASSERT_TRUE(s);
  EXPECT_EQ(s->gem, 9);
  ASSERT_EQ(s->datas.size(), 1u);
  EXPECT_EQ(s->datas[0].world, 2);
}

// Values outside a range are pulled to its nearest end: requestOrder -5 becomes 1, and
// explorerCount two billion becomes 1000. A file can hold the largest int, so raising has to stop
// there; a plain increment would overflow, which is undefined for a signed int.
TEST(SaveDocument, CountersTheGameRaisesAreReadIntoTheirRangesAndNeverWrap) {
  struct Case {
    const char* json;
    // A pointer to member lets one table cover several counters of the same type.
    int Save::*field;
    int read;
  } cases[] = {
      {"{\"requestOrder\":2147483647}", &Save::requestOrder, 2147483647},
      {"{\"requestOrder\":-5}", &Save::requestOrder, 1},
      {"{\"loginCount\":-1}", &Save::loginCount, 0},
      {"{\"adWatched\":-2147483648}", &Save::adWatched, 0},
      // The explorer migration adds one worker per count: two billion would never finish.
      {"{\"explorerCount\":2000000000,\"isExplorerMigrated\":false}", &Save::explorerCount, 1000},
  };
  for (auto& c : cases) {
    auto s = Save::CreateFromJSON(c.json, true);
    ASSERT_TRUE(s) << c.json;
    EXPECT_EQ((*s).*c.field, c.read) << c.json;
    saved_counter::Raise((*s).*c.field);
    // At least the read value is asked for, not one more, because a counter at its limit stays
    // where it is.
    EXPECT_GE((*s).*c.field, c.read) << c.json << " wrapped when raised";
  }
  auto dismissed =
      Save::CreateFromJSON("{\"dismissInventory\":{\"datas\":[{\"uid\":\"a\",\"dismissCount\":2147483647}]}}", true);
  ASSERT_TRUE(dismissed);
  // The same limit has to hold when the count is raised through the inventory's own method.
  dismissed->dismissInventory.Add("a");
  EXPECT_EQ(dismissed->dismissInventory.datas.at(0).dismissCount, 2147483647);
}

// A bad document gives no save at all, not one with defaults in place of the bad parts. The error
// carries the path from the root, with array indexes, so a broken entry deep in a world can be
// found.
TEST(SaveDocument, BadDocumentsNameTheMemberAndTheProblem) {
  struct Case {
    const char* json;
    const char* fragment;
  } cases[] = {
      {"", "not valid JSON"},
      {"{\"gem\":\"many\"}", "$.gem: expected a number"},
      {"{\"gem\":1e20}", "$.gem"},
      {"{\"datas\":[{\"save_Damaged_Resources\":{\"dictDamagedRes\":{\"_keys\":[\"a\"],\"_values\":[]}}}]}",
       "$.datas[0].save_Damaged_Resources.dictDamagedRes: _keys has 1 entries but _values has 0"},
      {"[1,2]", "expected an object"},
      {"{\"gem\":1", "not valid JSON"},
  };
  for (auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Save::CreateFromJSON(c.json, true, &error)) << c.json;
    EXPECT_NE(error.find(c.fragment), std::string::npos) << c.json << " -> " << error;
  }
}

TEST(SaveDocument, DamagedResourcesKeepTheirOrder) {
  Save s;
  s.InitializeWorldData(0, 3);
  auto& dr = s.GetWorldData(0)->save_Damaged_Resources;
  for (const char* uid : {"TREE_9_1", "ROCK_-3_4", "BUSH_0_0", "AAA_1_1"}) dr.StoreDamagedResources(uid, 1, 0, false);
  // Removing a key and storing it again moves it to the end. ROCK_-3_4 was second and comes back
  // last, so a container that refills the gap, or one that sorts its keys, would fail here.
  dr.RemoveFromList("ROCK_-3_4");
  dr.StoreDamagedResources("ROCK_-3_4", 2, 0, false);
  auto back = Save::CreateFromJSON(s.ToJSON(), true);
  ASSERT_TRUE(back);
  std::vector<std::string> keys;
  for (auto& [k, v] : back->GetWorldData(0)->save_Damaged_Resources.dictDamagedRes) keys.push_back(k);
  EXPECT_EQ(keys, (std::vector<std::string>{"TREE_9_1", "BUSH_0_0", "AAA_1_1", "ROCK_-3_4"}));
}

// The member itself is still written, only without its text, while isLogin from the same record
// survives.
TEST(SaveDocument, FacebookTokenIsNeverStored) {
  auto s = Save::CreateFromJSON("{\"facebookInventory\":{\"isLogin\":true,\"userId\":\"u1\",\"token\":\"SECRET\"}}", true);
  ASSERT_TRUE(s);
  std::string text = s->ToJSON();
  EXPECT_EQ(text.find("SECRET"), std::string::npos);
  EXPECT_NE(text.find("\"token\":\"\""), std::string::npos);
  EXPECT_TRUE(s->facebookInventory.isLogin);
}

// ---------------------------------------------------------------- worlds and flags

TEST(Save, NewWorldRecordAndLookUp) {
  Save s;
  s.InitializeWorldData(1, 4);
  // Were the second call to take effect, freeStaminaRequest would be 9 instead of 4 or there would
  // be two records.
  s.InitializeWorldData(1, 9);  // exists: nothing
  ASSERT_EQ(s.datas.size(), 1u);
  auto* d = s.GetWorldData(1);
  ASSERT_TRUE(d);
  EXPECT_EQ(d->lastEnabledZone, 2);
  EXPECT_EQ(d->farestDistance, 10.0f);
  EXPECT_EQ(d->rewardedRequestCooldown, -1.0f);
  EXPECT_EQ(d->lastChooseType, worker_group::Classes::Null);
  EXPECT_EQ(d->lastNotChooseType, worker_group::Classes::Null);
  EXPECT_EQ(d->freeStaminaRequest, 4);
  // -1 asks for the world in currentWorld. The result is null while that world has no record, so a
  // caller has to check it.
  EXPECT_EQ(s.GetWorldData(-1), nullptr);  // currentWorld 0 has no record
  s.currentWorld = 1;
  EXPECT_EQ(s.GetWorldData(-1), d);
  s.SetFirstHouseBuiltUID("HOUSE_1");
  EXPECT_EQ(s.FirstHouseBuiltUID(), "HOUSE_1");
}

TEST(Save, IconSeen) {
  Save s;
  // Food and wood count as seen in a new save; gem and stone do not, and gem follows its own flag.
  EXPECT_TRUE(s.IsIconSeen(CurrencyType::Food));
  EXPECT_TRUE(s.IsIconSeen(CurrencyType::Wood));
  EXPECT_FALSE(s.IsIconSeen(CurrencyType::Gem));
  EXPECT_FALSE(s.IsIconSeen(CurrencyType::Stone));
  s.isGemIconSeen = true;
  EXPECT_TRUE(s.IsIconSeen(CurrencyType::Gem));
}

TEST(Save, WorldLeaveTimeFallsBackToTheSaveWideOne) {
  Save s;
  s.save_Time_Inventory.dtOnUnfocusGame = "2026/01/15 08:00:00.000";
  s.InitializeWorldData(0, 0);
  // A world record is asked for its time without being given the save, so the save-wide time is
  // reached through SaveStatic.
  SaveStatic::SetSave(&s);
  EXPECT_EQ(s.GetWorldData(0)->DateTimeOnUnfocusGame(), "2026/01/15 08:00:00.000");
  s.GetWorldData(0)->SetDateTimeOnUnfocusGame("2026/01/15 08:30:00.000");
  EXPECT_EQ(s.GetWorldData(0)->DateTimeOnUnfocusGame(), "2026/01/15 08:30:00.000");
  // The save is a local of this test, and SaveStatic would otherwise keep pointing at it after its
  // end.
  SaveStatic::SetSave(nullptr);
}

// A cooldown that runs out stops at 0, clears its watch count and raises onAdCooldownEnd. The
// first 6 seconds end the passive income one, 5 to 0, and leave 4 on the wiseman one; the next 6
// end that.
TEST(Save, AdAllowances) {
  Save s;
  int ended = 0;
  auto sub = Save::onAdCooldownEnd.Subscribe([&] { ++ended; });
  s.AdWatched(Save::AdType::Wiseman);
  EXPECT_EQ(s.wisemanAdWatched, 1);
  EXPECT_FALSE(s.IsMaximumAdReach(Save::AdType::Wiseman));
  s.wisemanAdCooldown = 10;
  s.passiveIncomeAdWatched = 3;
  s.passiveIncomeAdCooldown = 5;
  s.freeFromAdDuration = 8;
  s.skipAdDuration = 8;
  EXPECT_TRUE(s.IsMaximumAdReach(Save::AdType::PassiveIncome));
  // With false, freeFromAdDuration stays at 8 while skipAdDuration still drops to 2. With true it
  // is reduced as well, 8 to 2.
  s.AdCooldownUpdate(6, false);  // time away: ad-free time stays
  EXPECT_EQ(s.passiveIncomeAdCooldown, 0.0f);
  EXPECT_EQ(s.passiveIncomeAdWatched, 0);
  EXPECT_EQ(s.wisemanAdCooldown, 4.0f);
  EXPECT_EQ(s.freeFromAdDuration, 8.0f);
  EXPECT_EQ(s.skipAdDuration, 2.0f);
  EXPECT_EQ(ended, 1);
  s.AdCooldownUpdate(6, true);
  EXPECT_EQ(s.wisemanAdWatched, 0);
  EXPECT_EQ(s.freeFromAdDuration, 2.0f);
  // The count is 2 and not 3: the passive income cooldown was already at 0 and does not end again.
  EXPECT_EQ(ended, 2);
  EXPECT_EQ(s.GetAdCooldown(Save::AdType::None), 0.0f);
  EXPECT_FALSE(s.IsMaximumAdReach(Save::AdType::None));
}

// ---------------------------------------------------------------- daily reset

class SaveDailyReset : public testing::EngineTest {};

// Each world gets running timers and a hurt worker first, so a reset that touched only the current
// world would leave values behind in the others.
TEST_F(SaveDailyReset, ResetsEveryWorldAndRecordsTheLocalDate) {
  Save s;
  s.freeSpeedBoostCooldown = 5;
  s.freeSpeedBoostUsedToday = 2;
  s.museumEntranceRewardInventory.datas.push_back({0, 500.0f, CurrencyType::Gem});
  for (int w : {0, 1, 2}) {
    s.InitializeWorldData(w, 0);
    auto* d = s.GetWorldData(w);
    d->bossInventory.timeToSpawnBoss = 100;
    d->pinkBeanSpawnInventory.timeToSpawnPinkBean = 100;
    auto& worker = d->save_Workers.AddWorker(worker_group::Classes::Miner, "0", "g", false, "", false, false,
                                             worker_group::SubClasses::None);
    worker.isHurt = worker.isTire = true;
    worker.healTimer = 30;
    d->freeShopInventory.datas.push_back({});
    d->freeShopInventory.datas.back().cooldown = 40;
    d->commanderInventory.commanderDatas.push_back({});
    d->commanderInventory.commanderDatas.back().timeToWatchAds = 9;
  }
  s.DayChanged();
  EXPECT_EQ(s.freeSpeedBoostCooldown, 0.0f);
  EXPECT_EQ(s.freeSpeedBoostUsedToday, 0);
  EXPECT_EQ(s.museumEntranceRewardInventory.datas[0].cooldown, 0.0f);
  for (auto& d : s.datas) {
    EXPECT_EQ(d.bossInventory.timeToSpawnBoss, 0.0f);
    EXPECT_EQ(d.pinkBeanSpawnInventory.timeToSpawnPinkBean, 0.0f);
    EXPECT_FALSE(d.save_Workers.datas[0].isHurt);
    EXPECT_EQ(d.save_Workers.datas[0].healTimer, 0.0f);
    EXPECT_EQ(d.freeShopInventory.datas[0].cooldown, 0.0f);
    EXPECT_EQ(d.commanderInventory.commanderDatas[0].timeToWatchAds, 0.0f);
  }
  // The reset leaves the date of the local calendar behind, which is what the next due check
  // compares with.
  EXPECT_EQ(s.save_Time_Inventory.dtOnDailyReset, Save_Time_Inventory::FormatDate(engine::Clock::LocalCivil()));
}

// The full date decides when there is one, so the 15th of the next month or year is due again.
// Without a date only the stored day is compared: 15 on the 15th is not due, 14 or 0 is.
TEST_F(SaveDailyReset, OneResetPerLocalDateEvenAMonthApart) {
  struct Case {
    const char* lastReset;  // empty: an older file with only the day of month
    int day;
    engine::CivilTime today;
    bool due;
  } cases[] = {
      {"2026/01/15", 15, {2026, 1, 15}, false},
      {"2026/01/15", 15, {2026, 1, 16}, true},
      {"2026/01/15", 15, {2026, 2, 15}, true},  // same day of month, a month later
      {"2025/01/15", 15, {2026, 1, 15}, true},
      {"", 15, {2026, 1, 15}, false},
      {"", 14, {2026, 1, 15}, true},
      {"", 0, {2026, 1, 15}, true},
  };
  for (auto& c : cases) {
    Save s;
    s.save_Time_Inventory.dtOnDailyReset = c.lastReset;
    s.save_Time_Inventory.day = c.day;
    EXPECT_EQ(s.IsDailyResetDue(c.today), c.due) << c.lastReset << " " << c.day;
  }
  // At game start and at midnight the same rule holds: the second call the same day does nothing.
  Save s;
  // The first call on a new save is due and records the day, which is why the next call leaves the
  // 3 alone.
  EXPECT_TRUE(s.DailyResetIfDue());
  s.freeSpeedBoostUsedToday = 3;
  EXPECT_FALSE(s.DailyResetIfDue());
  EXPECT_EQ(s.freeSpeedBoostUsedToday, 3);
  // 86400 seconds take the test clock to the next date.
  clock_->Advance(86400);
  EXPECT_TRUE(s.DailyResetIfDue());
  EXPECT_EQ(s.freeSpeedBoostUsedToday, 0);
}

}  // namespace
}  // namespace thornveil
