// Kills a real headless game at random moments while it buys and confirms gems every few
// seconds, then checks that no paid purchase is lost or granted twice: the save's gems always
// match the ids it holds, a paid id stays in the ledger or the save, and a last clean start
// grants every paid id exactly once and empties the ledger.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/sdk/SandboxStore.hpp"
#include "engine/storage/Storage.hpp"
#include "game/foundation/Save_Loader.hpp"
#include "tests/support/Live_Process.hpp"
#include "tests/support/Run_Process.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr int KILLS = 200;
constexpr int GEMS_PER_BUY = 55;  // the pouch: 50 gems and its bonus of 5
const char* GEMS_SKU = "thornveil_gems_small";
// World 0's gems stored from before gems were the account's: a grant made before the account takes
// them over would be lost to it.
const fs::path VILLAGE = fs::path(TEST_SOURCE_ROOT) / "tests" / "app" / "fixtures" / "saves" / "world0_zone2_gems";

// The game with its log lines on a pipe, read line by line; standard output is dropped.
class GameProcess : public testing::LiveProcess {
 public:
  GameProcess(const fs::path& data, const fs::path& script, int seed)
      : LiveProcess({std::string(TEST_BIN_DIR) + "/thornveil", "--headless", "--seconds", "100000", "--seed",
                     std::to_string(seed), "--data-dir", data.string(), "--script", script.string(), "--store-answer",
                     "confirm", "--verbose"},
                    2) {}
};

struct DiskState {
  int gems = 0;
  std::vector<std::string> grantedIds;
  std::set<std::string> ledgerIds;
};

// What a restart would find: the save the loader picks and the store's ledger.
DiskState Read(const fs::path& data) {
  DiskState s;
  Save_Loader::Result loaded = Save_Loader::Load(data);
  // The account's gems, whatever the world, as the next start reads them: a save that was never
  // started holds them in world 0 still.
  loaded.save.MigrateGem();
  s.gems = loaded.save.gem;
  s.grantedIds = loaded.save.grantedTransactionIds;
  const auto text = engine::Storage::Read(data / engine::SandboxStore::LEDGER_FILE);
  if (text) {
    const json ledger = json::parse(*text, nullptr, false);
    EXPECT_TRUE(ledger.is_object()) << "a kill left a torn ledger: " << *text;
    if (ledger.is_object())
      for (const auto& t : ledger["transactions"]) s.ledgerIds.insert(t["id"].get<std::string>());
  }
  return s;
}

TEST(StoreKill, APaidPurchaseIsGrantedExactlyOnceWhereverTheGameIsKilled) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  testing::TempFolder scratch, home;
  const fs::path data = home.Path() / "village";
  fs::copy(VILLAGE, data, fs::copy_options::recursive);
  // A purchase every two seconds of play, each confirmed by the standing answer.
  std::string script;
  for (int t = 1; t < 600; t += 2) script += std::to_string(t) + " store buy " + GEMS_SKU + "\n";
  const fs::path scriptFile = scratch.Path() / "buy.script";
  ASSERT_TRUE(engine::Storage::Write(scriptFile, script));

  const int startGems = Read(data).gems;
  std::mt19937 rng(20261229);
  std::set<std::string> paid;  // every id the store ever confirmed, as seen on disk after a kill
  DiskState before = Read(data);
  int grantsSeen = 0;
  for (int run = 0; run < KILLS; ++run) {
    {
      GameProcess game(data, scriptFile, run + 1);
      ASSERT_TRUE(game.Started());
      // Kill after a random number of log lines: during the load, a take-up, a purchase, a grant
      // or the save that follows it.
      const int wait = static_cast<int>(rng() % 24);
      std::string line;
      for (int seen = 0; seen < wait && game.Line(line); ++seen)
        if (line.find("BuyProductID: PASS") != std::string::npos) ++grantsSeen;
      game.Kill();
    }
    const DiskState after = Read(data);
    SCOPED_TRACE("after kill " + std::to_string(run));
    const std::set<std::string> granted(after.grantedIds.begin(), after.grantedIds.end());
    ASSERT_EQ(granted.size(), after.grantedIds.size()) << "an id was granted twice";
    // The saved gems are the saved grants: a save never holds a grant without its id or an id
    // without its grant.
    ASSERT_EQ(after.gems, startGems + GEMS_PER_BUY * static_cast<int>(after.grantedIds.size()));
    for (const auto& id : before.grantedIds) ASSERT_TRUE(granted.count(id)) << id << " left the save";
    for (const auto& id : before.ledgerIds)
      ASSERT_TRUE(granted.count(id) || after.ledgerIds.count(id)) << "paid " << id << " was lost";
    paid.insert(after.ledgerIds.begin(), after.ledgerIds.end());
    paid.insert(granted.begin(), granted.end());
    before = after;
  }
  EXPECT_GT(grantsSeen, 0) << "no run lived long enough to grant";
  EXPECT_GT(paid.size(), 10u);

  // A clean start takes up whatever the last kill left and quits normally.
  const testing::ProcessRun last = testing::RunProcess({std::string(TEST_BIN_DIR) + "/thornveil", "--headless",
                                                        "--seconds", "5", "--seed", "7", "--data-dir", data.string()},
                                                       scratch.Path());
  ASSERT_EQ(last.exitCode, 0) << last.err;
  const DiskState end = Read(data);
  EXPECT_TRUE(end.ledgerIds.empty()) << "the ledger empties";
  const std::set<std::string> granted(end.grantedIds.begin(), end.grantedIds.end());
  EXPECT_EQ(granted.size(), end.grantedIds.size());
  EXPECT_EQ(granted, paid) << "every paid id granted, and nothing else";
  EXPECT_EQ(end.gems, startGems + GEMS_PER_BUY * static_cast<int>(paid.size()));
  EXPECT_TRUE(Save_Loader::LeftoverFiles(data, true, false).empty()) << "a write left an unreadable file";
}

}  // namespace
}  // namespace thornveil
