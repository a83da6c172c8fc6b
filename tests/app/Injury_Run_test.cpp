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
#include "tests/support/Run_Process.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path INJURED = fs::path(TEST_SOURCE_ROOT) / "tests" / "app" / "fixtures" / "saves" / "world0_midgame_injured";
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
    const fs::path folder = data_.Path() / name;
    fs::copy(INJURED, folder, fs::copy_options::recursive);
    auto text = engine::Storage::Read(folder / "qen");
    EXPECT_TRUE(text);
    json save = json::parse(text ? *text : std::string("{}"), nullptr, false);
    json kept = json::array();
    for (const auto& key : save["unlockedFeatures"])
      if (key != "STAMINA") kept.push_back(key);
    save["unlockedFeatures"] = kept;
    const time_t now = ::time(nullptr);
    tm local{};
    localtime_r(&now, &local);
    char today[48];
    std::snprintf(today, sizeof today, "%04d/%02d/%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    save["save_Time_Inventory"]["dtOnDailyReset"] = today;
    EXPECT_TRUE(engine::Storage::Write(folder / "qen", save.dump()));
    return folder;
  }

  json Play(const fs::path& folder, int seconds) {
    const std::vector<std::string> args{std::string(TEST_BIN_DIR) + "/thornveil",
                                        "--headless",
                                        "--seconds",
                                        std::to_string(seconds),
                                        "--seed",
                                        "3",
                                        "--data-dir",
                                        folder.string(),
                                        "--auto-order"};
    testing::ProcessRun process = testing::RunProcess(args, scratch_.Path());
    EXPECT_TRUE(process.started);
    EXPECT_EQ(process.exitCode, 0) << process.err;
    std::string out = process.out;
    while (!out.empty() && out.back() == '\n') out.pop_back();
    const auto nl = out.rfind('\n');
    return json::parse(nl == std::string::npos ? out : out.substr(nl + 1), nullptr, false);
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
          EXPECT_EQ(group["orders"].get<int>(), 0) << "a hurt worker is never ordered";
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
    EXPECT_EQ(summary["bars"]["held"].get<int>(), 0) << "no bar is held at exit";
  }
}

}  // namespace
}  // namespace thornveil
