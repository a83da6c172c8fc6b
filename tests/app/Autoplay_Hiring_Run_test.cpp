// The playtest instrument at the merchant's two offers: a hero it cannot pay for on the left, an
// advanced worker it can on the right. A player takes the one in reach; so must the instrument,
// or a village whose saved left offer is out of reach never hires from the merchant again.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "tests/support/Game_Run.hpp"
#include "tests/support/Test_Engine.hpp"

namespace thornveil {
namespace {

using nlohmann::json;

constexpr int HERO_HUNTER = 13;     // 30 gems
constexpr int ADVANCED_HUNTER = 7;  // 10 gems
constexpr int HUNTER = 5;

int Hunters(const json& save, const char* tier) {
  int n = 0;
  for (const auto& w : save["datas"][0]["save_Workers"]["datas"])
    if (w.value("worker_Group_Type", -1) == HUNTER && w.value(tier, false) && !w.value("isGone", false)) ++n;
  return n;
}

TEST(AutoplayHiringRun, TheMerchantsOfferInReachIsTakenWhenTheFirstIsNot) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 1);
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  testing::TempFolder scratch, data;
  const auto folder = testing::CopyFixtureSave("world0_midgame", data.Path() / "village");
  json save = testing::ReadSave(folder);
  ASSERT_TRUE(save.is_object());
  // Rated, the review visitor stays away and does not hold the newcomers back.
  save["isReview5Star"] = true;
  save["isFreeSpecialHiringBoard"] = true;
  save["datas"][0]["inventory"]["gem_Inventory"]["storageAmount"] = 12;
  save["datas"][0]["leftClassSpecial"] = HERO_HUNTER;
  save["datas"][0]["rightClassSpecial"] = ADVANCED_HUNTER;
  save["datas"][0]["specialUnitCooldown"] = 0;
  const int advanced = Hunters(save, "isAdvanced"), heroes = Hunters(save, "isHero");
  ASSERT_TRUE(testing::WriteSave(folder, save));

  const auto run = testing::RunGame(
      testing::HeadlessArgs(90, 1, folder, {"--autoplay", "--auto-order", "--battle-outcome", "lose"}), scratch.Path());
  ASSERT_TRUE(run.started);
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const json after = testing::ReadSave(folder);
  EXPECT_EQ(Hunters(after, "isAdvanced"), advanced + 1) << run.summary["autoplay"].dump();
  EXPECT_EQ(Hunters(after, "isHero"), heroes);
  EXPECT_GE(run.summary["autoplay"].value("hireChoice", 0), 2) << run.summary["autoplay"].dump();
}

}  // namespace
}  // namespace thornveil
