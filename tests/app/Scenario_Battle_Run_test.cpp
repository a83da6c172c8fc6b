// Battle scenarios: each file under fixtures/scenarios/battle/ launches a practice match from the
// village with both line-ups fixed, played for two minutes with the fights' outcome left to the
// fighters. The match shows the file's fighters placed on its first round, the abilities its
// family is there to show cast in the slots that launch them, and every effect back in its pool
// once each round's end is handled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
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

const fs::path BATTLES = fs::path(TEST_SOURCE_ROOT) / "tests/app/fixtures/scenarios/battle";

struct Shown {
  const char* ability;
  const char* slot;
};
// What each family's file is there to show: an ability and the slot of one of its own fighters
// that launches it.
const std::map<std::string, std::vector<Shown>> SHOWN = {
    {"direct",
     {{"Frenzy", "charge"},
      {"Taunt", "charge"},
      {"BowlingBash", "charge"},
      {"BowlingBashStrong", "charge"},
      {"Madness", "charge"},
      {"Block", "charge"},
      {"CallPet", "charge"},
      {"CallPet", "start"},
      {"CallMedChicken", "charge"},
      {"CallMedChicken", "start"},
      {"ReflectShield", "charge"},
      {"SplitShot", "charge"},
      {"TriangleShot", "charge"},
      {"Hit", "charge"},
      {"Escape", "charge"},
      {"Backstage", "start"},
      {"Hunt", "start"},
      {"Hunt", "kill"},
      {"Rocks", "start"},
      {"Moxie", "kill"},
      {"DeathArrows", "dead"}}},
    {"thrown",
     {{"Carrot", "charge"}, {"Carrot", "start"}, {"Egg", "charge"}, {"FireBomb", "charge"}, {"HealBomb", "charge"}}},
    {"beam",
     {{"FreezeLineFF", "start"}, {"ShrinkBeam", "charge"}, {"ReflectShield", "charge"}, {"PierceShot", "charge"}}},
    {"area", {{"CircleHeal", "charge"}, {"ShieldRound", "dead"}, {"ShrinkRound", "kill"}}},
    {"front",
     {{"Duel", "start"},
      {"ShrinkFront", "start"},
      {"SideBuff", "start"},
      {"Rocks", "start"},
      {"DropRocks", "start"},
      {"DropRocks", "kill"}}},
    {"charge",
     {{"ChargeForward", "start"},
      {"DropRocks", "start"},
      {"RockOnKiller", "dead"},
      {"Zombify", "kill"},
      {"Moxie", "kill"},
      {"BowlingBash", "charge"},
      {"Cleave", "hit"},
      {"Madness", "hit"}}},
};

// The fighter records' field of each slot.
const std::map<std::string, const char*> SLOT_FIELDS = {{"charge", "chargeAbility"},
                                                        {"start", "initializeAbility"},
                                                        {"kill", "onKillAbility"},
                                                        {"hit", "onHitAbility"},
                                                        {"dead", "deadAbility"}};

// Whether a fighter of the file carries the ability in the slot, in the design data of this build.
bool IsCarried(const json& records, const json& battle, const Shown& s) {
  for (const char* side : {"player", "opponent"})
    for (const json& f : battle[side])
      for (const json& r : records)
        if (r["character"] == f["character"] && r.value(SLOT_FIELDS.at(s.slot), "") == s.ability) return true;
  return false;
}

std::vector<std::string> BattleFiles() {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(BATTLES, ec))
    if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

class ScenarioBattleRun : public ::testing::TestWithParam<std::string> {
 protected:
  ScenarioBattleRun() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  testing::TempFolder scratch_;
};

std::vector<std::string> Characters(const json& side) {
  std::vector<std::string> out;
  for (const json& f : side) out.push_back(f["character"].get<std::string>());
  std::sort(out.begin(), out.end());
  return out;
}

TEST_P(ScenarioBattleRun, TheFilesFightersFightAndCastWhatTheirFamilyShows) {
  const fs::path file = BATTLES / (GetParam() + ".json");
  const json scenario = json::parse(*engine::Storage::Read(file));
  testing::GameRun run = testing::RunGame(
      {"--headless", "--seconds", "120", "--seed", "1", "--battle-outcome", "play", "--scenario", file.string()},
      scratch_.Path());
  ASSERT_TRUE(run.started);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const json& battles = run.summary["battles"];
  ASSERT_FALSE(battles.empty()) << run.err;
  const json& battle = battles[0];
  EXPECT_EQ(battle["kind"], "training") << battle.dump();
  ASSERT_FALSE(battle["rounds"].empty()) << battle.dump();

  std::vector<std::string> firstRound;
  for (const json& p : battle["placed"])
    if (p["round"] == 0) firstRound.push_back(p["character"].get<std::string>());
  std::sort(firstRound.begin(), firstRound.end());
  EXPECT_EQ(firstRound, Characters(scenario["battle"]["player"])) << "the file's line-up, and only it";

  const auto shown = SHOWN.find(GetParam());
  ASSERT_NE(shown, SHOWN.end()) << "a battle file of a family the table names";
  const json records = json::parse(
      *engine::Storage::Read(fs::path(TEST_BIN_DIR).parent_path() / "data" / "Game_Database.json"))["autoBattlerDatas"];
  for (const Shown& s : shown->second) {
    SCOPED_TRACE(std::string(s.ability) + " " + s.slot);
    const auto& casts = battle["casts"];
    const bool cast = std::any_of(casts.begin(), casts.end(), [&](const json& c) {
      return c["ability"] == s.ability && c["slot"] == s.slot && c["count"].get<int>() > 0;
    });
    EXPECT_TRUE(IsCarried(records, scenario["battle"], s)) << "no fighter of the file carries it there";
    EXPECT_TRUE(cast) << casts.dump();
  }
  for (const json& round : battle["rounds"]) EXPECT_TRUE(round["effectsOut"].empty()) << round.dump();
  for (const json& pool : battle["effects"])
    EXPECT_LE(pool["returned"].get<int>(), pool["taken"].get<int>()) << pool.dump();
}

INSTANTIATE_TEST_SUITE_P(Families, ScenarioBattleRun, ::testing::ValuesIn(BattleFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

}  // namespace
}  // namespace thornveil
