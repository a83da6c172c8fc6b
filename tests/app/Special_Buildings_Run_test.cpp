// The mid-game village with its special buildings under automatic orders: a tap on the
// woodcutters' statue throws five beans and buffs the woodcutters; a tap on the bean shrine's
// ready bubble collects its beans and starts it again. Two hours away then ready the flowerbed
// and leave the statue's time as it was. The whole round adds the gem totem, its merchant and the
// hotspring.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/storage/Storage.hpp"
#include "tests/support/Game_Run.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The first-statue hint glides the camera to the statue; once it rests there the statue is
// tapped. Then the camera is dragged south to the shrine, whose ready bubble is tapped.
const char* const TAPS =
    "6 watch tag Statue\n"
    "10 pan -43 -156\n"
    "12 watch tag DecorationBonusBubble\n";

class SpecialBuildingsRun : public ::testing::Test {
 protected:
  SpecialBuildingsRun() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  json Run(const fs::path& folder, int seconds, std::vector<std::string> extra) {
    extra.insert(extra.begin(), "--auto-order");
    testing::GameRun run = testing::RunGame(testing::HeadlessArgs(seconds, 7, folder, extra), scratch_.Path());
    EXPECT_TRUE(run.started);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return run.summary;
  }
  json Play(const fs::path& folder, int seconds, std::vector<std::string> extra) {
    return Run(folder, seconds, std::move(extra))["specialBuildings"];
  }
  static const json* Find(const json& list, const char* key, const std::string& value) {
    for (const json& e : list)
      if (e.value(key, std::string()) == value) return &e;
    return nullptr;
  }
  testing::TempFolder scratch_, data_;
};

TEST_F(SpecialBuildingsRun, TheStatueTakesFiveBeansAndTheShrineStartsAgainThenTimeAwayCountsOnlyForTheShrines) {
  const fs::path folder = testing::CopyFixtureSave("world0_midgame_special", data_.Path() / "village");
  const fs::path script = testing::WriteScript(scratch_.Path(), "special.script", TAPS);
  const json special = Play(folder, 20, {"--script", script.string()});
  ASSERT_TRUE(special.is_object());

  const json* statue = Find(special["statues"], "class", "Woodcutter");
  ASSERT_NE(statue, nullptr) << special.dump();
  EXPECT_EQ((*statue)["beansTaken"], 5) << special.dump();
  EXPECT_TRUE((*statue)["buff"].get<bool>());
  const double timeLeft = (*statue)["timeLeft"].get<double>();
  EXPECT_GT(timeLeft, 250.0);
  EXPECT_LE(timeLeft, 300.0);
  EXPECT_GT((*statue)["buffedWorkers"].get<int>(), 0) << "the woodcutters carry the buff";
  for (const json& s : special["statues"])
    EXPECT_TRUE(&s == statue || !s["buff"].get<bool>()) << "only the woodcutters' statue: " << s.dump();
  const json* shrine = Find(special["decorations"], "currency", "Bean");
  ASSERT_NE(shrine, nullptr) << special.dump();
  EXPECT_GE((*shrine)["collected"].get<int>(), 1) << shrine->dump();
  EXPECT_LE((*shrine)["collected"].get<int>(), 3);
  EXPECT_FALSE((*shrine)["ready"].get<bool>());
  EXPECT_GT((*shrine)["timer"].get<double>(), 280.0) << "a full production again";
  const json* flowerbed = Find(special["decorations"], "uid", "RES_Builder_20_0_-12");
  ASSERT_NE(flowerbed, nullptr) << special.dump();
  EXPECT_FALSE((*flowerbed)["ready"].get<bool>());

  testing::AwayFor(folder, 7200, scratch_.Path());
  const json again = Play(folder, 3, {});
  ASSERT_TRUE(again.is_object());
  const json* bed = Find(again["decorations"], "uid", "RES_Builder_20_0_-12");
  ASSERT_NE(bed, nullptr);
  EXPECT_TRUE((*bed)["ready"].get<bool>()) << bed->dump();
  const json* statueAgain = Find(again["statues"], "class", "Woodcutter");
  ASSERT_NE(statueAgain, nullptr);
  EXPECT_LE((*statueAgain)["timeLeft"].get<double>(), timeLeft);
  EXPECT_GT((*statueAgain)["timeLeft"].get<double>(), timeLeft - 5.0) << "time away leaves the buff";
}

// The whole round of the special buildings, played as a player would, with the store confirming
// and the network up. The camera starts on the woodcutters' statue (the first-statue hint), the
// totem beside it, where the merchant walks up; the later buildings are brought on screen by
// focusing them, since the totem's hint and taps glide the camera. A panel's button is clicked
// once the panel has opened after its bubble's tap. The fixture's miners tire during the run and
// rest in the hotspring, bought by then.
const char* const ROUND =
    "6 watch tag Statue\n"
    "7 watch tag FreeGem\n"
    "8 click HudCanvas/panel_free_gem/Window/FreeButton\n"
    "9 watch tag ShopMan\n"  // tapped once he stands with his bubble
    "13 click HudCanvas/panel_gem_totem_upgrade/Window/BuyButton\n"
    "15 watch tag FreeGem\n"  // a fresh watch: the totem again, its claim back with the upgrade
    "16 click HudCanvas/panel_free_gem/Window/FreeButton\n"
    "17 focus World_Controller/RES_Builder_-6_0_-53\n"  // the bean shrine
    "18 watch tag DecorationBonusBubble\n"
    "20 focus World_Controller/RES_Builder_-43_0_-12\n"  // the hotspring
    "21 watch tag HotspringBubble\n"
    "23 click HudCanvas/panel_hotspring/Window/BuyButton\n"
    "141 focus World_Controller/RES_Builder_20_0_-12\n";  // the flowerbed, ready by then, which the shrine's watch
                                                          // collects

// The fixture's daily reset is done for this day: on it the tired workers stay tired.
const char* const DAY = "2026/01/15";

TEST_F(SpecialBuildingsRun, TheWholeRoundPaysEachBuildingOnceAndTwoHoursAwayCountOnlyForTheTimersThatRunAway) {
  const fs::path folder = testing::CopyFixtureSave("world0_midgame_special", data_.Path() / "village");
  const fs::path script = testing::WriteScript(scratch_.Path(), "round.script", ROUND);
  const json summary =
      Run(folder, 170, {"--script", script.string(), "--store-answer", "confirm", "--network", "up", "--date", DAY});
  const json& special = summary["specialBuildings"];
  ASSERT_TRUE(special.is_object()) << "the run ended without its summary";

  // The statue took one throw of five beans: 300 s, running down since.
  const json* statue = Find(special["statues"], "class", "Woodcutter");
  ASSERT_NE(statue, nullptr) << special.dump();
  EXPECT_EQ((*statue)["beansTaken"], 5) << statue->dump();
  EXPECT_TRUE((*statue)["buff"].get<bool>());
  const double timeLeft = (*statue)["timeLeft"].get<double>();
  EXPECT_GT(timeLeft, 300.0 - 170.0);
  EXPECT_LT(timeLeft, 300.0 - 150.0);
  EXPECT_GT((*statue)["buffedWorkers"].get<int>(), 0);

  // The bean shrine paid its beans and produces again; the flowerbed likewise, late in the run.
  const json* shrine = Find(special["decorations"], "currency", "Bean");
  ASSERT_NE(shrine, nullptr) << special.dump();
  EXPECT_GE((*shrine)["collected"].get<int>(), 1) << shrine->dump();
  EXPECT_FALSE((*shrine)["ready"].get<bool>());
  const json* bed = Find(special["decorations"], "uid", "RES_Builder_20_0_-12");
  ASSERT_NE(bed, nullptr) << special.dump();
  EXPECT_GE((*bed)["collected"].get<int>(), 1) << bed->dump();
  EXPECT_FALSE((*bed)["ready"].get<bool>());
  // 20 beans, five thrown at the statue, the shrine's back.
  EXPECT_EQ(summary["storage"]["Bean"].get<int>(), 20 - 5 + (*shrine)["collected"].get<int>()) << summary["storage"];

  // Two claims: the first free one of 10 gems, then with the upgrade 100; each once.
  EXPECT_EQ(summary["storage"]["Gem"], 50 + 10 + 100) << summary["storage"];
  ASSERT_EQ(special["totems"].size(), 1u) << special.dump();
  const json& totem = special["totems"][0];
  EXPECT_EQ(totem["claims"], 1) << totem.dump();
  EXPECT_TRUE(totem["upgraded"].get<bool>());
  const double cooldown = totem["cooldown"].get<double>();
  EXPECT_GT(cooldown, 36000.0 - 170.0) << "the upgraded claim's ten hours";
  EXPECT_LE(cooldown, 36000.0);
  // The merchant sold the upgrade and walked off; nobody dismissed him.
  EXPECT_EQ(special["merchant"]["state"], "idle") << special["merchant"].dump();
  EXPECT_EQ(special["merchant"]["dismissals"], 0);
  std::vector<std::string> skus;
  for (const json& g : summary["shop"]["granted"]) skus.push_back(g["sku"].get<std::string>());
  EXPECT_EQ(skus, (std::vector<std::string>{"thornveil_gem_totem_upgrade", "thornveil_resting_building"}));

  // The hotspring was bought, built by its scene and rests the first tired workers.
  const json& spring = special["hotspring"];
  EXPECT_TRUE(spring["bought"].get<bool>()) << spring.dump();
  EXPECT_FALSE(spring["building"].get<bool>());
  EXPECT_GT(spring["queueUsers"].get<int>(), 0) << summary["healing"].dump();
  // Its builders' swings are heard: their animation's sound event finds an answer.
  const auto log = engine::Storage::Read(folder / "thornveil.log");
  ASSERT_TRUE(log);
  EXPECT_EQ(log->find("Animator on HotspringBuilder: nothing answers"), std::string::npos);

  // Two hours away (the stamps go back from the end of this run, and the next run's clock starts
  // at noon again, so a little less than two hours count): the decorations and the totem's rest
  // run away from the game, the statue only on screen.
  testing::AwayFor(folder, 7200, scratch_.Path());
  const json again = Play(folder, 3, {"--date", DAY});
  ASSERT_TRUE(again.is_object());
  const json* bedAgain = Find(again["decorations"], "uid", "RES_Builder_20_0_-12");
  ASSERT_NE(bedAgain, nullptr);
  EXPECT_TRUE((*bedAgain)["ready"].get<bool>()) << bedAgain->dump();
  const json* statueAgain = Find(again["statues"], "class", "Woodcutter");
  ASSERT_NE(statueAgain, nullptr);
  EXPECT_LE((*statueAgain)["timeLeft"].get<double>(), timeLeft);
  EXPECT_GT((*statueAgain)["timeLeft"].get<double>(), timeLeft - 5.0) << "time away leaves the buff";
  ASSERT_EQ(again["totems"].size(), 1u);
  const double rested = cooldown - again["totems"][0]["cooldown"].get<double>();
  EXPECT_GT(rested, 7200.0 - 170.0 - 5.0) << again["totems"][0].dump();
  EXPECT_LT(rested, 7200.0 + 5.0);
  EXPECT_EQ(again["totems"][0]["claims"], 1) << "still resting";
}

}  // namespace
}  // namespace thornveil
