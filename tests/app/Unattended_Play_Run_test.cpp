// The core loop with nobody at the controls: ten game minutes of the mid-game village under
// automatic orders, the king tapped once a minute, then a short run after time away.
#include <gtest/gtest.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/storage/Storage.hpp"
#include "game/units/Worker_Group_Types.hpp"
#include "tests/support/Game_Run.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int PLAY_SECONDS = 600;

// "2026/01/15 09:00:05.123" (UTC) and back; nullopt-like -1 for text that is no stamp.
long long StampSeconds(const std::string& text) {
  tm t{};
  int ms = 0;
  if (std::sscanf(text.c_str(), "%d/%d/%d %d:%d:%d.%d", &t.tm_year, &t.tm_mon, &t.tm_mday, &t.tm_hour, &t.tm_min,
                  &t.tm_sec, &ms) < 6)
    return -1;
  t.tm_year -= 1900;
  t.tm_mon -= 1;
  return static_cast<long long>(timegm(&t));
}
std::string StampText(long long seconds) {
  const time_t s = static_cast<time_t>(seconds);
  tm t{};
  gmtime_r(&s, &t);
  char out[40];
  std::snprintf(out, sizeof out, "%04d/%02d/%02d %02d:%02d:%02d.000", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday,
                t.tm_hour, t.tm_min, t.tm_sec);
  return out;
}

class UnattendedPlayRun : public ::testing::Test {
 protected:
  UnattendedPlayRun() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }

  static json Save(const fs::path& folder) { return testing::ReadSave(folder); }
  static void WriteSave(const fs::path& folder, const json& save) { ASSERT_TRUE(testing::WriteSave(folder, save)); }

  // A copy of the mid-game village, with the stamina key locked or not, and its builders plain or
  // heroes. A plain builder carries one unit a trip, so a level upgrade (twice a building's cost)
  // outlasts ten minutes; a hero carries three.
  fs::path Village(const std::string& name, bool staminaLocked, bool heroBuilders = false) {
    const fs::path folder = testing::CopyFixtureSave("world0_midgame", data_.Path() / name);
    if (staminaLocked || heroBuilders) {
      json save = Save(folder);
      if (staminaLocked) testing::LockFeature(save, "STAMINA");
      if (heroBuilders)
        for (json& worker : save["datas"][0]["save_Workers"]["datas"])
          if (worker["worker_Group_Type"] == static_cast<int>(worker_group::Classes::Builder)) worker["isHero"] = true;
      WriteSave(folder, save);
    }
    return folder;
  }

  // The king tapped once a minute.
  fs::path KingTaps() {
    std::string text;
    for (int s = 60; s <= PLAY_SECONDS; s += 60) text += std::to_string(s) + " tapobject king_throne\n";
    return testing::WriteScript(scratch_.Path(), "king.script", text);
  }

  // The houses and farms a run left a level above the tier the village was saved at; each keeps
  // its pile's kind, its saved row holds the new level, and the pile it was raised from is back
  // at rest unless the next level's pile has already begun there.
  static int RisenLevels(const json& summary, const json& start, const json& saved) {
    auto tierIn = [](const json& save, const std::string& uid) {
      const json& rows = save["datas"][0]["save_Damaged_Resources"]["dictDamagedRes"];
      for (std::size_t i = 0; i < rows["_keys"].size(); ++i)
        if (rows["_keys"][i] == uid) return rows["_values"][i].value("tier", 0);
      return -1;
    };
    auto inProgress = [&](const std::string& uid) {
      for (const json& pile : summary["buildings"]["piles"])
        if (pile["uid"] == uid) return true;
      return false;
    };
    int risen = 0;
    for (const json& row : summary["buildings"]["levels"]) {
      const std::string uid = row["uid"];
      if (row["level"].get<int>() <= std::max(tierIn(start, uid), 0)) continue;
      ++risen;
      EXPECT_EQ(row["pile"], "BuildingUpgrade") << row.dump();
      EXPECT_EQ(tierIn(saved, uid), row["level"].get<int>()) << "the saved row holds the new level " << uid;
      if (inProgress(uid)) continue;
      bool recorded = false;
      for (const json& record : saved["datas"][0]["building_Inventory"]["datas"]) {
        if (record["uid"] != uid) continue;
        recorded = true;
        const json& pile = record["pileInventory"];
        EXPECT_FALSE(pile["isUsing"].get<bool>()) << record.dump();
        EXPECT_EQ(pile["deliveryAmount"].get<int>(), 0) << record.dump();
        EXPECT_EQ(pile["pileHit"].get<float>(), 0.0f) << record.dump();
        EXPECT_EQ(pile["timeLeft"].get<float>(), 0.0f) << record.dump();
      }
      EXPECT_TRUE(recorded) << uid;
    }
    return risen;
  }

  using Run = testing::GameRun;
  // A run started to play beside the test's other runs; FinishGame reads it.
  testing::StartedProcess Start(const fs::path& folder, const std::vector<std::string>& extra, int seconds,
                                int seed = 3) {
    return testing::StartGame(testing::HeadlessArgs(seconds, seed, folder, extra), scratch_.Path());
  }
  Run Play(const fs::path& folder, const std::vector<std::string>& extra, int seconds, int seed = 3) {
    testing::StartedProcess game = Start(folder, extra, seconds, seed);
    return testing::FinishGame(game);
  }

  testing::TempFolder scratch_, data_;
};

TEST_F(UnattendedPlayRun, TenMinutesOfAutomaticOrdersGrowTheStorageOrderEveryGroupAndRaiseABuilding) {
  const fs::path folder = Village("locked", true, true);
  const json start = Save(folder);
  ASSERT_TRUE(start.is_object());
  const fs::path taps = KingTaps();
  // The level-upgrade run below plays its own copy: it starts beside this one.
  const fs::path heroes = Village("levels", true, true);
  testing::StartedProcess heroesGame = Start(heroes, {"--auto-order", "--script", taps.string()}, PLAY_SECONDS, 6);
  const Run run = Play(folder, {"--auto-order", "--script", taps.string()}, PLAY_SECONDS);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const json& summary = run.summary;
  ASSERT_TRUE(summary.is_object()) << "the run ended without its summary";

  const json& startInventory = start["datas"][0]["inventory"];
  const struct {
    const char* currency;
    const char* record;
  } stores[] = {{"Wood", "wood_Inventory"}, {"Stone", "stone_Inventory"}, {"Food", "food_Inventory"}};
  // Food pays the woodcutters' and miners' requests and the harvesters' stump clearing; the
  // harvesters, the farmers on the village's two farms and the hunters bring more of it home, so
  // every store grows. What the village holds is its storage and what lies delivered at the throne
  // for the king's next tap. Two prices turn stores into something else rather than spend them on
  // gathering: the hunts are paid in wood (and bring food), and the builders' sites in stone (they
  // become buildings); those are counted back.
  const json& spent = summary["spent"];
  auto spentBy = [&](const char* classes, const char* currency) {
    return spent.contains(classes) ? spent[classes].value(currency, 0) : 0;
  };
  auto holds = [&](const char* currency) {
    return summary["storage"][currency].get<int>() + summary["floor"][currency].get<int>();
  };
  const auto started = [&](const char* record) { return startInventory[record]["storageAmount"].get<int>(); };
  EXPECT_GT(holds("Wood") + spentBy("Hunter", "Wood"), started("wood_Inventory"))
      << summary["storage"].dump() << summary["floor"].dump() << spent.dump();
  EXPECT_GT(holds("Stone") + spentBy("Builder", "Stone"), started("stone_Inventory"))
      << summary["storage"].dump() << summary["floor"].dump() << spent.dump();
  EXPECT_GT(holds("Food"), started("food_Inventory")) << summary["storage"].dump() << summary["floor"].dump();
  int farmerGroups = 0;
  for (const json& group : summary["orders"])
    if (group["class"] == "Farmer") {
      ++farmerGroups;
      EXPECT_GE(group["orders"].get<int>(), 1) << "a farmer group found no farm: " << group.dump();
    }
  EXPECT_EQ(farmerGroups, 2) << "the village's two farmer groups are listed";
  EXPECT_GT(summary["beasts"]["killsByHunters"].get<int>(), 0) << summary["beasts"].dump();
  EXPECT_GT(summary["requestOrder"].get<int>(), start["requestOrder"].get<int>());

  int gathering = 0;
  for (const json& group : summary["orders"]) {
    const std::string classes = group["class"];
    if (classes == "Woodcutter" || classes == "Miner" || classes == "Harvester") {
      ++gathering;
      EXPECT_GE(group["orders"].get<int>(), 1) << group.dump();
    }
    EXPECT_FALSE(group["isUsingRequestPanel"].get<bool>()) << group.dump();
  }
  EXPECT_GE(gathering, 7) << "the village's woodcutter, miner and harvester groups are all listed";
  EXPECT_GT(summary["sceneObjects"].get<int>(), 0);

  // The builders: each group was sent at least once and at least one site was completed. The
  // village starts with its farms and its two raised houses counted, the sites saved built (the
  // level's free house is raised, not counted, in the run that raises it).
  int builtAtStart = 0;
  {
    const json& rows = start["datas"][0]["save_Damaged_Resources"]["dictDamagedRes"];
    for (std::size_t i = 0; i < rows["_keys"].size(); ++i)
      if (rows["_keys"][i].get<std::string>().rfind("RES_Builder", 0) == 0 && rows["_values"][i].value("isDead", false))
        ++builtAtStart;
  }
  ASSERT_EQ(builtAtStart, 4) << "the village's two farms and two raised houses stand built";
  int builders = 0;
  for (const json& group : summary["orders"])
    if (group["class"] == "Builder") {
      ++builders;
      EXPECT_GE(group["orders"].get<int>(), 1) << group.dump();
    }
  EXPECT_GE(builders, 2) << "the village's two builder groups are listed";
  int built = 0;
  for (const auto& [kind, count] : summary["buildings"]["built"].items()) built += count.get<int>();
  EXPECT_GT(built, builtAtStart) << summary["buildings"].dump();
  EXPECT_GE(summary["buildings"]["built"]["farm"].get<int>(), 2) << summary["buildings"].dump();
  EXPECT_GE(summary["buildings"]["built"]["house"].get<int>(), 2) << summary["buildings"].dump();

  // The completed site is saved built, and its pile record back at rest with its need kept.
  json saved = Save(folder);
  ASSERT_TRUE(saved.is_object());
  const json& damaged = saved["datas"][0]["save_Damaged_Resources"]["dictDamagedRes"];
  auto damageRow = [&](const std::string& uid) -> json {
    for (std::size_t i = 0; i < damaged["_keys"].size(); ++i)
      if (damaged["_keys"][i] == uid) return damaged["_values"][i];
    return json();
  };
  int completed = 0;
  for (const json& record : saved["datas"][0]["building_Inventory"]["datas"]) {
    const json row = damageRow(record["uid"].get<std::string>());
    if (!row.is_object() || !row.value("isDead", false)) continue;
    const json& pile = record["pileInventory"];
    // A built house or farm may carry a level or bed upgrade's pile under way; that is no rest.
    if (pile["pileType"].get<int>() != 0) continue;
    ++completed;
    EXPECT_FALSE(pile["isUsing"].get<bool>()) << record.dump();
    EXPECT_EQ(pile["deliveryAmount"].get<int>(), 0) << record.dump();
    EXPECT_EQ(pile["pileHit"].get<float>(), 0.0f) << record.dump();
    EXPECT_EQ(pile["timeLeft"].get<float>(), 0.0f) << record.dump();
    EXPECT_EQ(pile["maxTimeLeft"].get<float>(), 0.0f) << record.dump();
    EXPECT_GT(pile["maxCost"].get<int>(), 0) << record.dump();
  }
  EXPECT_GE(completed, 1) << "a built site in the saved damage rows with its pile record";

  // A level upgrade the builders proposed and finished: hero builders, whose ten minutes with this
  // seed leave time for one after the sites.
  {
    const Run again = testing::FinishGame(heroesGame);
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_GE(RisenLevels(again.summary, start, Save(heroes)), 1)
        << "no level upgrade completed " << again.summary["buildings"].dump();
  }

  const long long now =
      std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
  auto moveBack = [&](json& stamp, int seconds) {
    const long long was = StampSeconds(stamp.get<std::string>());
    ASSERT_GE(was, 0) << stamp;
    stamp = StampText(std::min(was, now) - seconds);
  };

  // Mid-construction and back two minutes later: each pile left in progress has carried on
  // while away, yet stays at least one delivery short (the last load and the hits are live).
  {
    const fs::path later = data_.Path() / "two_minutes_later";
    fs::copy(folder, later, fs::copy_options::recursive);
    json away = saved;
    moveBack(away["save_Time_Inventory"]["dtOnUnfocusGame"], 120);
    moveBack(away["datas"][0]["dtOnUnfocusGame"], 120);
    WriteSave(later, away);
    struct Pile {
      std::string uid;
      int delivered, needed;
    };
    std::vector<Pile> before;
    for (const json& record : saved["datas"][0]["building_Inventory"]["datas"]) {
      const json& pile = record["pileInventory"];
      if (pile["timeLeft"].get<float>() > 0.0f)
        before.push_back({record["uid"], pile["deliveryAmount"].get<int>(), pile["maxCost"].get<int>()});
    }
    ASSERT_FALSE(before.empty()) << "the run left a pile being carried to";
    // Just past the load: the hero builders sent back would bring the last load within seconds.
    const Run back = Play(later, {}, 2);
    ASSERT_EQ(back.exitCode, 0) << back.err;
    ASSERT_TRUE(back.summary.is_object());
    for (const Pile& p : before) {
      bool found = false;
      for (const json& pile : back.summary["buildings"]["piles"]) {
        if (pile["uid"] != p.uid) continue;
        found = true;
        EXPECT_EQ(pile["needed"].get<int>(), p.needed) << p.uid;
        EXPECT_GT(pile["delivered"].get<int>(), p.delivered) << p.uid;
        EXPECT_LT(pile["delivered"].get<int>(), p.needed) << p.uid;
      }
      EXPECT_TRUE(found) << p.uid << " " << back.summary["buildings"].dump();
    }
  }

  // Time away: the leave stamps are moved back ten minutes and the village is opened for five
  // seconds without automatic orders. The throne's floor then holds what was saved plus what the
  // work left running earned meanwhile, or the storage does: with offline income waiting, the
  // village start opens its panel with a whole tap on the king, which stores the floor.
  moveBack(saved["save_Time_Inventory"]["dtOnUnfocusGame"], PLAY_SECONDS);
  moveBack(saved["datas"][0]["dtOnUnfocusGame"], PLAY_SECONDS);
  WriteSave(folder, saved);
  const json& savedInventory = saved["datas"][0]["inventory"];
  const Run rerun = Play(folder, {}, 5);
  ASSERT_EQ(rerun.exitCode, 0) << rerun.err;
  const json& again = rerun.summary;
  ASSERT_TRUE(again.is_object());
  int offlineTotal = 0;
  for (const auto& s : stores) {
    const int offline = again["offline"][s.currency].get<int>();
    offlineTotal += offline;
    const int stored = again["storage"][s.currency].get<int>() - savedInventory[s.record]["storageAmount"].get<int>();
    EXPECT_GE(again["world"]["floorStorage"][s.currency].get<int>() + stored,
              savedInventory[s.record]["onTheFloorAmount"].get<int>() + offline)
        << s.currency << " " << again["offline"].dump() << " stored " << stored;
  }
  EXPECT_GT(offlineTotal, 0) << "the running work earned something while away";
  // A later load counts what stands built: the run's buildings and the level's free house.
  int builtOnLoad = 0;
  for (const auto& [kind, count] : again["buildings"]["built"].items()) builtOnLoad += count.get<int>();
  EXPECT_GE(builtOnLoad, built + 1) << again["buildings"].dump();
  EXPECT_GE(again["buildings"]["built"]["house"].get<int>(), 1) << again["buildings"].dump();
}

// Before the village has a farm its farmers are told so and sent away; the snooze that sends them
// away runs out and they ask again, so once the builders raise a farm they work it.
TEST_F(UnattendedPlayRun, FarmersWithoutAFarmAskAgainAndWorkTheFarmOnceOneIsRaised) {
  // The builders may take a newly raised farm straight into a level upgrade, which keeps the farmers
  // off it for the rest of the run; with this seed the raised farm stands free.
  const fs::path folder = Village("no_farm", true);
  json save = Save(folder);
  json& world = save["datas"][0];
  world["save_Damaged_Resources"]["dictDamagedRes"] = {{"_keys", json::array()}, {"_values", json::array()}};
  world["invisible_Built_Inventory"]["builtObjects"] = json::array();
  WriteSave(folder, save);
  const Run run = Play(folder, {"--auto-order", "--script", KingTaps().string()}, PLAY_SECONDS, 1);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_TRUE(run.summary.is_object()) << "the run ended without its summary";
  bool freeFarm = false;
  for (const json& row : run.summary["buildings"]["levels"])
    freeFarm = freeFarm || (row["kind"] == "farm" && row["pile"] != "BuildingUpgrade");
  ASSERT_TRUE(freeFarm) << "the raised farm went into a level upgrade " << run.summary["buildings"].dump();
  ASSERT_GE(run.summary["buildings"]["built"]["farm"].get<int>(), 1) << run.summary["buildings"].dump();
  int asked = 0, ordered = 0;
  for (const json& group : run.summary["groups"])
    if (group["class"] == "Farmer") asked += group["bubble"]["requestsOpened"].get<int>();
  for (const json& group : run.summary["orders"])
    if (group["class"] == "Farmer") ordered += group["orders"].get<int>();
  EXPECT_GT(asked, 2) << "each of the two farmer groups was asked once at the start";
  EXPECT_GE(ordered, 1) << run.summary["groups"].dump() << run.summary["buildings"].dump();
}

TEST_F(UnattendedPlayRun, WithTheStaminaKeyUnlockedTheSameRunEndsCleanly) {
  const fs::path folder = Village("unlocked", false);
  const Run run = Play(folder, {"--auto-order", "--script", KingTaps().string()}, PLAY_SECONDS);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_TRUE(run.summary.is_object()) << "the run ended without its summary";
  EXPECT_GT(run.summary["requestOrder"].get<int>(), 1);
}

// The fog in play: walking workers uncover land and objects under automatic orders, the save keeps
// every tile's mask, and the next run starts with all of it uncovered before anyone walks.
TEST_F(UnattendedPlayRun, TheRunUncoversTheFogAndTheNextRunStartsWithItsReveals) {
  const fs::path folder = Village("fog", false);
  const json start = Save(folder)["datas"][0];
  const std::size_t revealedAtStart = start["fog_Of_War_Inventory"]["datas"]["_keys"].size();
  ASSERT_GT(revealedAtStart, 0u) << "the fixture's open zones are on record";
  const double farestAtStart = start["farestDistance"].get<double>();
  // The discovery the village loads with, from a copy that plays just past its loading, beside the
  // run on the village itself.
  testing::StartedProcess openingGame = Start(Village("fog_opening", false), {}, 4);
  testing::StartedProcess game = Start(folder, {"--auto-order", "--script", KingTaps().string()}, PLAY_SECONDS);
  const Run opening = testing::FinishGame(openingGame);
  ASSERT_EQ(opening.exitCode, 0) << opening.err;
  ASSERT_TRUE(opening.summary["fog"].is_object()) << opening.summary.dump();
  const double discoveryAtStart = opening.summary["fog"]["discovery"].get<double>();
  EXPECT_GT(discoveryAtStart, 0.0) << "the open zones count as discovered";

  const Run run = testing::FinishGame(game);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  ASSERT_TRUE(run.summary.is_object()) << "the run ended without its summary";
  const json& fog = run.summary["fog"];
  ASSERT_TRUE(fog.is_object()) << run.summary.dump();
  EXPECT_GT(fog["revealed"].get<std::size_t>(), revealedAtStart);
  EXPECT_GT(fog["discovery"].get<double>(), discoveryAtStart);
  EXPECT_GE(fog["farestDistance"].get<double>(), farestAtStart - 1e-4);
  EXPECT_GT(fog["tiles"].get<int>(), 0);
  EXPECT_EQ(fog["savedMasks"], fog["tiles"]) << "a mask for every tile";
  EXPECT_GT(fog["uncoveredPixels"].get<long long>(), 0);
  EXPECT_EQ(fog["hiddenRevealed"], 0);
  EXPECT_GT(run.summary["requestOrder"].get<int>(), 1) << "the core loop still runs under the fog";

  const json saved = Save(folder)["datas"][0];
  EXPECT_EQ(saved["fog_Of_War_Inventory"]["datas"]["_keys"].size(), fog["revealed"].get<std::size_t>());
  EXPECT_GT(saved["discoveryPercentage"].get<double>(), 0.0);

  // Long enough for the village to load, too short for a worker to reach a new tile.
  const Run again = Play(folder, {}, 4);
  ASSERT_EQ(again.exitCode, 0) << again.err;
  ASSERT_TRUE(again.summary.is_object());
  const json& back = again.summary["fog"];
  EXPECT_EQ(back["revealed"], fog["revealed"]);
  EXPECT_DOUBLE_EQ(back["discovery"].get<double>(), fog["discovery"].get<double>());
  EXPECT_EQ(back["hiddenRevealed"], 0) << "every object on record shows at once";
  EXPECT_GT(back["shownObjects"].get<int>(), 0);
  EXPECT_GE(back["uncoveredPixels"].get<long long>(), fog["uncoveredPixels"].get<long long>())
      << "the uncovered land came back from the saved masks";
}

}  // namespace
}  // namespace thornveil
