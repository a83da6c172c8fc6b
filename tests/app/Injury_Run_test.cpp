// The mid-game village after a fight, under automatic orders with the stamina key locked: two
// hurt workers (one still healing) and one wearing a caster's speed and damage buffs for 30 s
// and 90 s.
#include <gtest/gtest.h>

#include <time.h>

#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/storage/Storage.hpp"
#include "tests/support/Game_Run.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The fixture's records: the hurt woodcutter (no heal time), the buffed woodcutter, the hurt
// miner (two minutes of healing left).
const char* const HURT_WITHOUT_TIMER = "WORKER_0";
const char* const BUFFED = "WORKER_1";
const char* const HURT_HEALING = "WORKER_3";

class InjuryRun : public ::testing::Test {
 protected:
  InjuryRun() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }

  // A copy of the village with the stamina key locked, last reset today so that no new day heals
  // everybody at the start.
  fs::path Village(const std::string& name) {
    const fs::path folder = testing::CopyFixtureSave("world0_midgame_injured", data_.Path() / name);
    json save = testing::ReadSave(folder);
    EXPECT_TRUE(save.is_object());
    testing::LockFeature(save, "STAMINA");
    const time_t now = ::time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    char today[48];
    std::snprintf(today, sizeof today, "%04d/%02d/%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    save["save_Time_Inventory"]["dtOnDailyReset"] = today;
    EXPECT_TRUE(testing::WriteSave(folder, save));
    return folder;
  }

  json Play(const fs::path& folder, int seconds) {
    testing::GameRun run =
        testing::RunGame(testing::HeadlessArgs(seconds, 3, folder, {"--auto-order"}), scratch_.Path());
    EXPECT_TRUE(run.started);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.summary;
  }

  static const json* Entry(const json& summary, const std::string& name) {
    for (const json& e : summary["injury"])
      if (e["name"] == name) return &e;
    return nullptr;
  }
  static json Colour(const json& c) { return json::array({c["r"], c["g"], c["b"]}); }
  static bool Near(const json& a, const json& b) {
    for (int i = 0; i < 3; ++i)
      if (std::abs(a[i].get<double>() - b[i].get<double>()) > 0.01) return false;
    return true;
  }

  // The tints the database gives.
  json Database() {
    auto text = engine::Storage::Read(fs::path(TEST_SOURCE_ROOT) / "assets" / "records" / "Game_Database.json");
    return text ? json::parse(*text, nullptr, false) : json();
  }

  testing::TempFolder scratch_, data_;
};

TEST_F(InjuryRun, HurtWorkersWaitRedAndUnorderedWhileTheCasterBuffRunsOutAtNinetySeconds) {
  const json db = Database();
  ASSERT_TRUE(db.is_object());
  const json red = Colour(db["redColor"]);
  const json caster = Colour(db["buffCasterBuffColor"]);

  for (int seconds : {60, 100}) {
    SCOPED_TRACE(seconds);
    const json summary = Play(Village("village_" + std::to_string(seconds)), seconds);
    ASSERT_TRUE(summary.is_object()) << "the run ended without its summary";

    for (const char* name : {HURT_WITHOUT_TIMER, HURT_HEALING}) {
      const json* hurt = Entry(summary, name);
      ASSERT_NE(hurt, nullptr) << name;
      EXPECT_TRUE((*hurt)["hurt"].get<bool>()) << name;
      EXPECT_TRUE(Near((*hurt)["tint"], red)) << (*hurt).dump();
      bool inHurtGroup = false;
      for (const json& group : summary["orders"])
        if (group["name"] == std::string("Hurted Temporary Group for ") + name) {
          inHurtGroup = true;
          // Sent to rest in a house when one has room, never sent to work.
          EXPECT_EQ(group["orders"].get<int>() - group["heals"].get<int>(), 0) << "a hurt worker is never ordered";
        }
      EXPECT_TRUE(inHurtGroup) << name;
    }

    const json* buffed = Entry(summary, BUFFED);
    ASSERT_NE(buffed, nullptr);
    EXPECT_FALSE((*buffed)["hurt"].get<bool>());
    if (seconds < 90) {
      EXPECT_TRUE(Near((*buffed)["tint"], caster)) << buffed->dump();
      ASSERT_EQ((*buffed)["casterBuffs"].size(), 1u) << "the 30 s speed buff is over, the damage one is not";
      EXPECT_EQ((*buffed)["casterBuffs"][0]["type"], 2);
    } else {
      EXPECT_FALSE(Near((*buffed)["tint"], caster)) << buffed->dump();
      EXPECT_TRUE((*buffed)["casterBuffs"].empty());
    }

    EXPECT_EQ(summary["roster"]["live"].get<std::size_t>(), summary["injury"].size())
        << "the roster lists every live worker once";
    // The hunter group may be in a fight at exit: its hunters and their beast show their bars.
    EXPECT_EQ(summary["bars"]["held"].get<int>(), summary["bars"]["inFight"].get<int>())
        << "no bar is held at exit outside a fight";
    if (summary["beasts"]["huntsRunning"].get<int>() == 0) {
      EXPECT_EQ(summary["bars"]["held"].get<int>(), 0);
    }
  }
}

// With a house standing, the two hurt workers are sent to it, heal there in one batch under one
// countdown and come out well, back in their own groups: their hurt groups are gone.
TEST_F(InjuryRun, HurtWorkersHealInAHouseAndRejoinTheirGroups) {
  const json early = Play(Village("house_early"), 60);
  ASSERT_TRUE(early.is_object());
  int inside = 0;
  for (const json& house : early["healing"]["houses"]) {
    inside += house["inside"].get<int>();
    if (house["inside"].get<int>() > 0) {
      EXPECT_GT(house["timer"].get<double>(), 0.0) << "under one countdown";
    }
  }
  EXPECT_EQ(inside, 2) << early["healing"].dump();
  EXPECT_EQ(early["healing"]["batchesEnded"].get<int>(), 0);

  const json late = Play(Village("house_late"), 240);
  ASSERT_TRUE(late.is_object());
  EXPECT_GE(late["healing"]["batchesEnded"].get<int>(), 1) << late["healing"].dump();
  EXPECT_GE(late["healing"]["workersHealed"].get<int>(), 2);
  for (const char* name : {HURT_WITHOUT_TIMER, HURT_HEALING}) {
    SCOPED_TRACE(name);
    const json* worker = Entry(late, name);
    ASSERT_NE(worker, nullptr);
    EXPECT_FALSE((*worker)["hurt"].get<bool>());
    for (const json& group : late["orders"])
      EXPECT_NE(group["name"], std::string("Hurted Temporary Group for ") + name) << "handed back to its group";
  }
}

// The fixture as generated: its daily reset is done for its own day, so a run on that day keeps
// the hurt workers hurt, and a run on the next day heals them for the new day.
TEST_F(InjuryRun, TheFixtureKeepsItsHurtWorkersOnItsOwnDayAndANewDayHealsThem) {
  struct Case {
    const char* date;
    bool stillHurt;
  } cases[] = {{"2026/01/15", true}, {"2026/01/16", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    const fs::path folder =
        testing::CopyFixtureSave("world0_midgame_injured", data_.Path() / (std::string("as_generated_") + c.date[9]));
    testing::GameRun run = testing::RunGame(testing::HeadlessArgs(3, 3, folder, {"--date", c.date}), scratch_.Path());
    ASSERT_TRUE(run.started);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    ASSERT_TRUE(run.summary.is_object());
    for (const char* name : {HURT_WITHOUT_TIMER, HURT_HEALING}) {
      const json* hurt = Entry(run.summary, name);
      ASSERT_NE(hurt, nullptr) << name;
      EXPECT_EQ((*hurt)["hurt"].get<bool>(), c.stillHurt) << name;
    }
  }
}

}  // namespace
}  // namespace thornveil
